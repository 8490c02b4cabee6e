#pragma once
// What the tests that walk every window share: the game a window is opened in, as its menu
// entry offers it, what a user types or picks in a window that refuses the settings it opens
// with, and the button that runs its calculation.
#include "shell/MenuTable.h"
#include "shell/frmMain.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The game whose menu entry opens the window, as the main window's selector numbers it
// (0 Lotto, 1 10eLotto, 2 SuperEnalotto): the entry's first game; the Lotto for a window
// that no entry opens.
inline int GiocoDellaFinestra(std::string_view finestra) {
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (e.window != finestra) continue;
        if (e.games & shell::SoloLotto) return 0;
        return e.games & shell::Solo10eLotto ? 1 : 2;
    }
    return 0;
}

// The registered windows game by game, in the order of the games' numbers (a change of game
// reloads the archives, so each is changed once).
inline std::vector<std::string> FinestrePerGioco() {
    std::vector<std::string> nomi = ui::app().FormNames();
    std::stable_sort(nomi.begin(), nomi.end(),
                     [](const std::string& a, const std::string& b) { return GiocoDellaFinestra(a) < GiocoDellaFinestra(b); });
    return nomi;
}

// The first of the usual calculate buttons that is shown and enabled, or null.
inline ui::Control* PulsanteCalcolo(ui::Form& form) {
    for (const char* name : {"cmdCalcola", "cmdRileva", "cmdElabora", "cmdRicerca", "cmdCerca", "cmdAvvia", "cmdPrevisione",
                             "cmdGeneraLunghetta", "cmdPresenze"}) {
        for (int index : {-1, 0}) {
            ui::Control* c = form.FindControl(name, index);
            if (c && c->Enabled() && c->Visible()) return c;
        }
    }
    return nullptr;
}

// What a user can press in a window: its calculate button first, then every other button and
// every menu entry that opens no submenu, each once.
inline std::vector<ui::Control*> PulsantiPremibili(ui::Form& form) {
    std::vector<ui::Control*> pulsanti;
    if (ui::Control* calcola = PulsanteCalcolo(form)) pulsanti.push_back(calcola);
    for (ui::Control* c : form.Controls()) {
        const auto* voce = dynamic_cast<const ui::Menu*>(c);
        const bool premibile = dynamic_cast<ui::CommandButton*>(c) || (voce && voce->Items().empty() && !voce->IsSeparator());
        if (premibile && std::find(pulsanti.begin(), pulsanti.end(), c) == pulsanti.end()) pulsanti.push_back(c);
    }
    return pulsanti;
}

// A control as a scenario line names it: "frmX.cmdY", "frmX.cmdY(2)" for one of an array.
inline std::string NomeNelCopione(const std::string& finestra, const ui::Control& c) {
    return finestra + "." + c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

// A step a user takes in a window, as a scenario line has it: "set" a value, "type" a text,
// "leave" a box for the next control, "click" a control (with a value, the row of a list view
// or the cell of a label grid), "wait" so many milliseconds for the window's timers. The
// control is the window's own ("txtNumero(1)") or another loaded window's ("frmX.cmdCalcola").
struct Passo {
    std::string_view azione, controllo, valore;
};

// The steps that bring a window to a calculation where the settings it opens with are
// refused (no number chosen, no wheel ticked, an empty box) or leave its calculate button
// disabled: "prima" before its calculate button, "dopo" after it (a panel shown over the
// results, a result window opened and calculated in its turn). Few numbers and short runs,
// so that the walks stay quick.
struct Scenario {
    Scenario(std::vector<Passo> p = {}, std::vector<Passo> d = {}) : prima(std::move(p)), dopo(std::move(d)) {}
    std::vector<Passo> prima, dopo;
};

inline const Scenario& ScenarioDi(std::string_view finestra) {
    static const std::map<std::string_view, Scenario> scenari = {
        {"frmEquilibrioInstabile", {{{"click", "lblTabella(0)", ""}, {"click", "lblTabella(1)", ""}, {"click", "lblTabella(2)", ""}}}},
        {"frmRitardiConsecutivi", {{{"click", "lblTabella(0)", ""}, {"click", "lblTabella(1)", ""}, {"click", "lblTabella(2)", ""},
                                    {"click", "lblTabella(3)", ""}, {"click", "lblTabella(4)", ""}}}},
        {"frmFormazioniClassiche10eLotto", {{{"set", "chkDecina(0)", "1"}, {"set", "cboSorte", "Uno"}}}},
        {"frmFormazioniClassiche10eLottoOttNovDec", {{{"set", "chkDecina(0)", "1"}, {"set", "cboSorte", "Uno"}}}},
        {"frmGeneraTabellaSedi", {{{"click", "cmdSede(0)", ""}}}},
        {"frmGrafico", {{{"set", "txtEstratto(1)", "7"}}}},
        {"frmGraficoSuper", {{{"set", "txtEstratto(1)", "7"}}}},
        {"frmIsotopiaInDistanza2", {{{"click", "cmdRileva", ""}}}},
        {"frmQuindicineCompleteGaruzziSedi", {{{"set", "cboOrizz", "#1"}, {"set", "cboVert", "#1"}}}},
        {"frmRicercaNumeriLaterali", {{{"set", "txtNumero(1)", "10"}}}},
        {"frmRicercaNumeriPravello", {{{"set", "chkMese(2)", "1"}, {"set", "txtEstratto(1)", "7"}}}},
        {"frmRilieviGeometrici", {{{"click", "lblTabella(0)", ""}}}},
        {"frmRitardiCaselle", {{{"set", "chkRuota(0)", "0"}, {"set", "chkRuota(1)", "1"}}}},
        // The box is left for the button: the count of sums to find comes from the boxes filled.
        {"frmSommeSpia", {{{"set", "txtSommaTot(1)", "45"}, {"leave", "txtSommaTot(1)", ""}}}},
        {"frmSpia", {{{"set", "txtSpia", "5"}, {"set", "txtSpiato", "7"}}}},
        {"frmVantesi3", {{{"set", "txtNumero(1)", "3"}, {"set", "txtNumero(2)", "5"}, {"set", "txtNumero(3)", "6"}}}},
        {"frmRicercaNumeri10eLotto", {{{"click", "lblTabella(0)", ""}}}},
        {"frmRicercaNumeriSuperEnalotto", {{{"click", "lblTabella(0)", ""}}}},
        {"frmRicercaFigure", {{{"click", "lblTabella(2)", ""}}}},
        // Then again wheel by wheel, into the report of the ten wheels.
        {"frmRicercaNumeri", {{{"click", "lblTabella(4)", ""}, {"set", "cboSorte", "Estratti"}},
                              {{"set", "chkRuota(0)", "1"}, {"set", "cboSceltaElaboraz", "Ruote distinte"},
                               {"click", "cmdCalcola", ""}}}},
        {"frmRicercaNumeriAmpia", {{{"click", "lblTabella(4)", ""}}}},
        {"frmSistemi", {{{"set", "optNumeri(2)", "1"}, {"set", "cboNumeroNumeri(2)", "10"}, {"click", "cmdInserisci(2)", ""},
                         {"set", "cboSviluppo", "Quartine"}, {"set", "cboGaranzia", "Terno"}}}},
        {"frmSistemiOrtogonali", {{{"click", "lblTabella(0)", ""}, {"click", "lblTabella(1)", ""}, {"click", "lblTabella(2)", ""},
                                   {"click", "lblTabella(3)", ""}, {"click", "lblTabella(4)", ""}, {"click", "lblTabella(5)", ""},
                                   {"click", "lblTabella(6)", ""}, {"click", "lblTabella(7)", ""}, {"click", "lblTabella(8)", ""},
                                   {"click", "lblTabella(9)", ""}, {"click", "lblTabella(10)", ""}, {"type", "txtEur", "1,0"}}}},
        // Its signals leave out numbers drawn lately; a user who finds none lets them in.
        {"frmVerificaSegnalazioni", {{{"set", "chkNonSegnalare", "0"}}}},
        // The searches over every formation, where a few draws leave thousands of triples
        // tied (seconds under the sanitizer): the total delay, quick on a few draws as on the
        // whole archive, and the formations of one capogioco.
        {"frmTerzineAmbo", {{{"set", "cboAnalisi", "#1"}}}},
        {"frmFormazioniTerno", {{{"set", "chkCapo", "1"}, {"set", "txtNumeroDefinito", "7"}}}},
        {"frmGruppiFormazione", {{}, {{"click", "cmdRiepilogo", ""}}}},
        // The summary of signals at its lowest threshold, where its rows are longest.
        {"frmSestineLumiraCompleteTutte", {{}, {{"set", "cboPercentualeRiepilogo", "10"}, {"click", "cmdRiepilogo", ""}}}},
        // The sum boards: two places of the board or two wheels chosen, then their report.
        {"frmMetodoSommativo", {{{"click", "lblEstratto(1)", ""}, {"click", "lblEstratto(6)", ""}},
                                {{"click", "cmdReport", ""}, {"click", "frmReportMetodoSommativo.cmdCalcola", ""}}}},
        {"frmSommeInterne", {{{"click", "lblEstratto(6)", ""}, {"click", "lblEstratto(1)", ""}},
                             {{"click", "cmdReport", ""}, {"click", "frmReportSommeInterne.cmdCalcola", ""}}}},
        {"frmSommeRuote", {{{"click", "cmdRuota(1)", ""}, {"click", "cmdRuota(2)", ""}},
                           {{"click", "cmdReport", ""}, {"click", "frmReportSommeRuote.cmdCalcola", ""}}}},
        {"frmSommeRuotaSingola", {{{"click", "cmdRuota(1)", ""}},
                                  {{"click", "cmdReport", ""}, {"click", "frmReportSommeRuotaSingola.cmdCalcola", ""}}}},
        // The free searches' reports, with the numbers a formula hands over typed in.
        {"frmReportRicercaLiberaSingola", {{{"set", "txtNumeroDaCercare(1)", "12"}, {"set", "txtNumeroDaGiocare(1)", "42"}}}},
        {"frmReportRicercaLibera", {{{"set", "txtNumeroDaCercare(1)", "12"}, {"set", "txtNumeroDaCercare(2)", "30"},
                                     {"set", "txtNumeroDaGiocare(1)", "42"}}}},
        {"frmReportRicercaLiberaTre", {{{"set", "txtNumeroDaCercare(1)", "12"}, {"set", "txtNumeroDaCercare(2)", "30"},
                                        {"set", "txtNumeroDaCercare(3)", "45"}, {"set", "txtNumeroDaGiocare(1)", "42"}}}},
        {"frmReportRicercaLiberaQuattro", {{{"set", "txtNumeroDaCercare(1)", "12"}, {"set", "txtNumeroDaCercare(2)", "30"},
                                            {"set", "txtNumeroDaCercare(3)", "45"}, {"set", "txtNumeroDaCercare(4)", "60"},
                                            {"set", "txtNumeroDaGiocare(1)", "42"}}}},
        // Windows that calculate as they open, filled further: the ambi of one decina, both
        // lists; the spy numbers of 1, 2 and 3, picked in their table.
        // Its button comes on when its timer finds the parameters complete.
        {"frmProgressioni", {{{"set", "cmbQuantita", "1"}, {"set", "optSorte(1)", "1"}, {"type", "txtPuntata", "1"},
                              {"set", "cmbDurata", "10"}, {"wait", "", "600"}}}},
        {"frmAmbi", {{{"click", "cmdFormazione(0)", ""}, {"click", "cmdNumero(3)", ""}}, {{"click", "cmdCalcola(1)", ""}}}},
        {"frmNumeriSimpatici", {{{"click", "lblTabella(0)", ""}, {"click", "lblTabella(1)", ""}, {"click", "lblTabella(2)", ""}}}},
        {"frmNumeriSimpatici10eLotto", {{{"click", "lblTabella(0)", ""}, {"click", "lblTabella(1)", ""}, {"click", "lblTabella(2)", ""}}}},
        {"frmNumeriSimpaticiSuperEnalotto", {{{"click", "lblTabella(0)", ""}, {"click", "lblTabella(1)", ""}, {"click", "lblTabella(2)", ""}}}},
        // The bet windows with one bet in their list, whose row shows its detail.
        {"frmGiocate", {{}, {{"set", "txtEstratto(1)", "5"}, {"set", "txtEstratto(2)", "6"}, {"set", "chkRuota(1)", "1"},
                             {"set", "txtImporto(2)", "1"}, {"click", "cmdAggiungi", ""}}}},
        {"frmGiocate10eLotto", {{}, {{"set", "txtEstratto(1)", "5"}, {"set", "txtEstratto(2)", "6"},
                                     {"set", "optImporto(2)", "1"}, {"click", "cmdAggiungi", ""}}}},
        {"frmGiocateSuper", {{}, {{"set", "txtEstratto(1)", "1"}, {"set", "txtEstratto(2)", "2"}, {"set", "txtEstratto(3)", "3"},
                                  {"set", "txtEstratto(4)", "4"}, {"set", "txtEstratto(5)", "5"}, {"set", "txtEstratto(6)", "6"},
                                  {"click", "cmdAggiungi", ""}}}},
    };
    static const Scenario nessuno;
    const auto it = scenari.find(finestra);
    return it == scenari.end() ? nessuno : it->second;
}

// Takes the step in the window; what went wrong, or "" (the control is missing, or refused it).
// The walk's own clock waits: the program's timers run on the screen's clock or the script's.
inline std::string Esegui(ui::Form& form, const Passo& passo, const std::function<void(int)>& attendi) {
    if (passo.azione == "wait") {
        attendi(int(vb::Val(std::string(passo.valore))));
        return "";
    }
    std::string nome(passo.controllo);
    ui::Form* dove = &form;
    if (const auto punto = nome.find('.'); punto != std::string::npos) {
        dove = ui::app().FindLoaded(nome.substr(0, punto));
        if (!dove) return nome.substr(0, punto) + " is not loaded";
        nome = nome.substr(punto + 1);
    }
    int indice = -1;
    if (const auto aperta = nome.find('('); aperta != std::string::npos) {
        indice = int(vb::Val(nome.substr(aperta + 1)));
        nome = nome.substr(0, aperta);
    }
    ui::Control* c = dove->FindControl(nome, indice);
    if (!c) return dove->Name() + "." + std::string(passo.controllo) + " is missing";
    const std::string valore(passo.valore);
    ui::HandlerFrame frame;
    bool preso = false;
    if (passo.azione == "set") preso = c->UserSet(valore);
    else if (passo.azione == "leave") preso = c->UserLeave();
    else if (passo.azione == "type")
        preso = dynamic_cast<ui::TextBox*>(c) && static_cast<ui::TextBox*>(c)->UserType(valore);
    else if (!valore.empty() && dynamic_cast<ui::ListView*>(c))
        preso = static_cast<ui::ListView*>(c)->UserClickItem(int(vb::Val(valore)));
    else if (!valore.empty() && dynamic_cast<ui::LabelGrid*>(c))
        preso = static_cast<ui::LabelGrid*>(c)->UserClickCell(int(vb::Val(valore)));
    else preso = c->UserClick();
    return preso ? "" : form.Name() + ": " + std::string(passo.azione) + " " + std::string(passo.controllo) + " refused";
}

// Unloads every window but the main one. A window unloaded can take the ones it opened with
// it: each is looked up again.
inline void ChiudiAltreFinestre() {
    const std::vector<ui::Form*> aperte = ui::app().Forms();
    for (ui::Form* g : aperte) {
        const std::vector<ui::Form*> ora = ui::app().Forms();
        if (std::find(ora.begin(), ora.end(), g) != ora.end() && g->Name() != shell::frmMain::FormName)
            g->Unload(ui::vbFormCode);
    }
}

} // namespace testsupport
