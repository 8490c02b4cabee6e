/*
 * Runs the period report for four methods with one form class. Metodo, ConRuote and Offset, fixed
 * at construction, decide which inputs a window offers and which checks it makes. On loading,
 * marks and offsets are copied from the method's board window if it is open; from then on Segni
 * and the captions hold the choices. cmdCalcola_Click gathers them into ParametriSommativo, runs
 * ReportSommativo under common::Esegui and keeps the finished lines in righe_, the source for the
 * list, the printout and the saved file.
 */
#include "cyclometry/sums/frmReportMetodoSommativo.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/Periodo.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/ReportPeriodo.h"
#include "cyclometry/sums/FinestraAmbata.h"
#include "cyclometry/sums/FinestraVenticinque.h"
#include "cyclometry/sums/MetodiSommativi.h"
#include "cyclometry/sums/ReportSommativo.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

// The name is used both to register a variant and to build its ui::Form, so the two agree by
// coming from here. Sommativo leaves the switch and takes the class's own FormName.
const char* frmReportMetodoSommativo::NomeFinestra(somme::MetodoReport metodo) {
    switch (metodo) {
    case somme::MetodoReport::SommeInterne: return "frmReportSommeInterne";
    case somme::MetodoReport::SommeRuote: return "frmReportSommeRuote";
    case somme::MetodoReport::RuotaSingola: return "frmReportSommeRuotaSingola";
    case somme::MetodoReport::Sommativo: break;
    }
    return FormName;
}

// Gives the name under which Form_Load looks for the open board, taken from the board classes so
// that a renamed window is still found.
const char* frmReportMetodoSommativo::NomeTavola(somme::MetodoReport metodo) {
    switch (metodo) {
    case somme::MetodoReport::SommeInterne: return frmSommeInterne::FormName;
    case somme::MetodoReport::SommeRuote: return frmSommeRuote::FormName;
    case somme::MetodoReport::RuotaSingola: return frmSommeRuotaSingola::FormName;
    case somme::MetodoReport::Sommativo: break;
    }
    return frmMetodoSommativo::FormName;
}

// Sommativo is not in the list because the class itself is registered for it with the folder's
// other windows. The factory lambda captures metodo by value, since it can be called after the
// loop has ended.
void RegistraVariantiReportSommativo() {
    for (const auto metodo :
         {somme::MetodoReport::SommeInterne, somme::MetodoReport::SommeRuote, somme::MetodoReport::RuotaSingola})
        ui::app().RegisterForm(frmReportMetodoSommativo::NomeFinestra(metodo), ui::Instancing::Single,
                               [metodo] { return std::make_unique<frmReportMetodoSommativo>(metodo); });
}

frmReportMetodoSommativo::frmReportMetodoSommativo(somme::MetodoReport metodo)
    : ui::Form(NomeFinestra(metodo)), Metodo(metodo), ConRuote(somme::VentiCinque(metodo)),
      Offset(metodo == somme::MetodoReport::Sommativo ? 4 : metodo == somme::MetodoReport::SommeInterne ? 8 : 0) {
    // Indexed by the enum's value, so the titles must keep the order of MetodoReport: RuotaSingola
    // is 3 and takes the fourth.
    static const char* const titoli[] = {" Report Metodo sommativo", " Report Somme interne",
                                         " Report Somma estratti tra 2 ruote",
                                         " Report somma/differenza estratti ruota singola in 2 estrazioni consecutive"};
    SetCaption(titoli[static_cast<int>(metodo)]);
    SetClientSize(11120, 4940);
    // Built just for the methods that mark extracts; in the wheel methods the pointer stays empty.
    if (!ConRuote)
        lblNazionale =
            std::make_unique<ui::Label>(&Frame1, "lblNazionale", ui::Rect{120, 3840, 850, 255}, "Nazionale");
    ImpostaColpi(UpDown2, lblColpiDa, UpDown1, lblColpi);
    UpDown2.Change = [this] { lblColpiDa.SetCaption(std::to_string(UpDown2.Value())); };
    UpDown1.Change = [this] { lblColpi.SetCaption(std::to_string(UpDown1.Value())); };
    // Offset is 4, 8 or 0, so for the wheel methods this loop does nothing.
    for (int i = 1; i <= Offset; ++i) {
        UpDown[i].SetMin(-89);
        UpDown[i].SetMax(89);
        UpDown[i].Buddy = &lblNumInGioco[i];
        UpDown[i].Change = [this, i] {
            const int v = UpDown[i].Value();
            lblNumInGioco[i].SetCaption((v > 0 ? "+" : "") + std::to_string(v));
        };
    }
    if (Metodo == somme::MetodoReport::RuotaSingola) optOperazione[0].SetValue(true);
    lstReport.AddColumn("Report", 7200);
    lstCasiValidi.AddColumn("Combinazione", 1400);
    lstCasiValidi.SetVisible(false);
    cmdCalcola.SetToolTipText("Calcola");
    cmdStampa.SetToolTipText("Stampa");
    cmdPrintToFile.SetToolTipText("Salva su file");
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // The wheel methods' cells only show the marks their buttons set.
    if (!ConRuote)
        for (int e = 1; e <= 55; ++e) lblEstratto[e].Click = [this, e] { lblEstratto_Click(e); };
    for (int w = 1; ConRuote && w <= 11; ++w) cmdRuota[w].Click = [this, w] { cmdRuota_Click(w); };
    FormLoad = [this] { Form_Load(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// Places offset i's caption when dx is 0, otherwise its spin button, dx to the right and 30
// higher. Eight offsets stand in two rows of four: i = 6 has column (6 - 1) % 4 = 1, so left 5180
// and top 1410. Four offsets share one row: i = 3 gives left 3600 + 1560 = 5160.
ui::Rect frmReportMetodoSommativo::PostoOffset(int i, int dx) const {
    const ui::Rect r = Offset == 8 ? ui::Rect{4400 + 780 * ((i - 1) % 4), i <= 4 ? 1050 : 1410, 480, 255}
                                   : ui::Rect{3600 + 780 * (i - 1), 1320, 480, 255};
    if (dx == 0) return r;
    return {r.Left + dx, r.Top - 30, 255, 315};
}

void frmReportMetodoSommativo::Form_Load() {
    auto& c = common::ctx();
    common::ImpostaColoriForm(*this);
    // Colpi beyond the report's table are brought within it; a colpo A below 1 stays, so
    // that the calculation refuses it with its message.
    const int colpi =
        std::min(common::LeggiInteroIni("Options", "NumeroColpi", 9, true), ColpoMassimo);
    UpDown1.SetValue(std::clamp(colpi, 1, ColpoMassimo));
    lblColpi.SetCaption(std::to_string(colpi));
    // Reads a saved draw number and brings it within 1..NumeroEstrazioni. The clamp is done on the
    // double, before the cast, so a huge saved value cannot overflow the 32-bit integer. The inner
    // max keeps the upper bound from falling below 1, which std::clamp requires.
    const auto indice = [&c](const char* chiave, std::int32_t predefinito) {
        const double v = common::LeggiNumeroIni("Settings", chiave, predefinito);
        return static_cast<std::int32_t>(std::clamp(v, 1.0, static_cast<double>(std::max(c.NumeroEstrazioni, 1))));
    };
    if (c.NumeroEstrazioni > 0) {
        const std::int32_t inizio = indice("InizioRicerca", 1), fine = indice("FineRicerca", c.NumeroEstrazioni);
        DTPickerDa.MinDate = DTPickerA.MinDate = vb::DateSerial(1871, 1, 7);
        const std::int32_t ultima = common::SerialeEstrazione(fine);
        // The maximum is kept from falling below the minimum, as the std::clamp on the start date
        // needs ordered bounds.
        DTPickerDa.MaxDate = DTPickerA.MaxDate = std::max(ultima, DTPickerDa.MinDate);
        // A saved start after the saved end opens on the end: the pickers hold no later date.
        DTPickerDa.SetValue(std::clamp(common::SerialeEstrazione(inizio), DTPickerDa.MinDate, DTPickerDa.MaxDate));
        DTPickerA.SetValue(DTPickerA.MaxDate);
    }
    lblColpi.SetBackColor(ui::Bianco);
    lblColpiDa.SetBackColor(ui::Bianco);
    ColoreEstratti = static_cast<ui::Color>(common::LeggiInteroIni(common::SezioneSettings(), "ColoreListe", 11533048, true));
    // The board's marks and offsets come over once; later changes on either side stay there.
    if (auto* tavola = dynamic_cast<FinestraSomme*>(ui::app().FindLoaded(NomeTavola(Metodo)))) {
        Segni = tavola->Tavola.Segni;
        // Offsets are copied only from a board that has as many as this window, so the indexes
        // 1..Offset fit both.
        if (auto* ambata = dynamic_cast<FinestraAmbata*>(tavola); ambata && ambata->Offset == Offset)
            for (int i = 1; i <= Offset; ++i) {
                const std::string v = ambata->lblNumInGioco[i].Caption();
                // The spin value is held to -89..89. The caption follows it and takes the board's
                // text unchanged, and the calculation reads the caption.
                UpDown[i].SetValue(std::clamp(vb::ValTroncato(v, 1e6), -89, 89));
                lblNumInGioco[i].SetCaption(v);
            }
    }
    MostraSegni();
}

void frmReportMetodoSommativo::MostraSegni() {
    for (int e = 1; e <= 55; ++e)
        lblEstratto[e].SetBackColor(Segni[static_cast<std::size_t>(e)] ? ui::Rosso : ColoreEstratti);
}

// Clicking a marked cell frees it; a new mark is ignored while two stand.
void frmReportMetodoSommativo::lblEstratto_Click(int k) {
    auto& segno = Segni[static_cast<std::size_t>(k)];
    if (!segno && std::count(Segni.begin(), Segni.end(), true) >= 2) return;
    segno = !segno;
    lblEstratto[k].SetBackColor(segno ? ui::Rosso : ColoreEstratti);
}

// SegnaRuota receives the whole mark array, so the whole board is repainted rather than the five
// cells of wheel w.
void frmReportMetodoSommativo::cmdRuota_Click(int w) {
    somme::SegnaRuota(Segni, w, Metodo == somme::MetodoReport::RuotaSingola);
    MostraSegni();
}

// Handed to Esegui as the switch for the inputs. The two loops cover what the variant has, and do
// nothing where it has no offsets or no operation buttons.
void frmReportMetodoSommativo::AbilitaIngressi(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCalcola, &DTPickerDa, &DTPickerA, &UpDown1, &UpDown2,
                                                               &Frame1})
        c->SetEnabled(abilita);
    for (int i = 1; i <= Offset; ++i) UpDown[i].SetEnabled(abilita);
    for (auto& [i, o] : optOperazione) o->SetEnabled(abilita);
}

void frmReportMetodoSommativo::cmdCalcola_Click() {
    // Leaving before anything is cleared keeps a second click from emptying righe_ under a
    // calculation in progress.
    if (common::Esecuzione::InCorso()) return;
    const int da = vb::ValTroncato(lblColpiDa.Caption(), 1e6), a = vb::ValTroncato(lblColpi.Caption(), 1e6);
    // Equal ends pass: from 3 to 3 counts a single colpo.
    if (a < da) {
        ui::MsgBox("Verificare i colpi successivi <Da - A> minore di zero!", ui::vbExclamation);
        return;
    }
    // The old report goes before the remaining checks. An input refused further down therefore
    // leaves an empty list with printing and saving off, never old lines beside new choices.
    lstReport.Clear();
    righe_.clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    somme::ParametriSommativo p;
    p.Metodo = Metodo;
    if (Metodo == somme::MetodoReport::Sommativo) {
        std::array<std::string, 4> didascalie;
        for (int i = 1; i <= 4; ++i) {
            // The caption is kept twice: as text for ControllaOffset and as a number for the
            // calculation.
            didascalie[static_cast<std::size_t>(i - 1)] = lblNumInGioco[i].Caption();
            p.Offset[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(lblNumInGioco[i].Caption(), 1e6);
        }
        if (const std::string m = somme::ControllaOffset(didascalie); !m.empty()) {
            ui::MsgBox(m, ui::vbOKOnly);
            return;
        }
    }
    if (ConRuote) {
        // The first cell of each wheel tells whether the wheel is marked; the two-wheel
        // method takes the first marked wheel and the last one after it.
        for (int w = 1; w <= 11; ++w) {
            // Wheel 3, for instance, is tested at cell (3 - 1) * 5 + 1 = 11.
            if (!Segni[static_cast<std::size_t>((w - 1) * 5 + 1)]) continue;
            (p.Ruota1 == 0 ? p.Ruota1 : p.Ruota2) = w;
        }
        const bool due = Metodo == somme::MetodoReport::SommeRuote;
        // A missing wheel, or a colpo A of 0, ends the calculation without a message.
        if (p.Ruota1 == 0 || (due && p.Ruota2 == 0) || a == 0) return;
        // The loop above fills Ruota2 whenever a second wheel is marked; the one-wheel method must
        // not carry it along.
        if (!due) p.Ruota2 = 0;
        // Has(1) is asked first because not every variant has the operation buttons; without them
        // the operation is the sum.
        const bool differenza = optOperazione.Has(1) && optOperazione[1].Value();
        p.Op = differenza ? somme::Operazione::Differenza : somme::Operazione::Somma;
    } else {
        // The scan runs in board order, so Estratto1 is the lower position whichever was clicked
        // first, and it ends at the second mark.
        for (int e = 1; e <= 55; ++e) {
            if (!Segni[static_cast<std::size_t>(e)]) continue;
            (p.Estratto1 == 0 ? p.Estratto1 : p.Estratto2) = e;
            if (p.Estratto2 != 0) break;
        }
        if (p.Estratto2 == 0) {
            ui::MsgBox("Selezionare la posizione di 2 estratti nel tabellone!", ui::vbOKOnly);
            return;
        }
        // Just the method with eight offsets fills these; for Sommativo they stay at 0. Captions
        // count from 1, the array from 0.
        for (int i = 1; i <= 8 && Offset == 8; ++i)
            p.OffsetInterne[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(lblNumInGioco[i].Caption(), 1e6);
    }
    // The start takes the draw on or after its date, the end the draw on or before it;
    // a date the search refuses has been told and stops the report.
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    p.Periodo = {periodo, da, a};

    common::CMouse mouse;
    mouse.SetPointer(11);
    // The maximum is set on both sides of the minimum because the bar still holds the last period:
    // the new start may lie above the old maximum, and the new end below the old minimum.
    ProgressBar1.SetMax(periodo.Fine);
    ProgressBar1.SetMin(periodo.Inizio);
    ProgressBar1.SetMax(periodo.Fine);
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Stoppa;
    o.DisabilitaStampaAlloStop = true;
    o.Abilita = [this](bool si) { AbilitaIngressi(si); };
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return somme::ReportSommativo(ArchivioLotto(), p, [&](std::int32_t d) {
            // The wheel methods move the bar every 50 draws only.
            if (!ConRuote || d % 50 == 0) e.Progresso(d);
            // Fermata is asked at every draw, Stop at every fiftieth. A true answer makes
            // ReportSommativo give up.
            return e.Fermata() || (d % 50 == 0 && e.Stop());
        });
    });
    // A run that did not start or was stopped writes nothing, so the list stays empty and the two
    // buttons stay off.
    if (!esito.Avviata || esito.Fermata) return;
    const RisultatoReport& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    for (const auto& riga :
         somme::IntestazioneSommativo(p, vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value())))
        righe_.push_back(riga);
    righe_.insert(righe_.end(), r.Righe.begin(), r.Righe.end());
    // ComeSulloSchermo is applied to the list's copy alone; righe_ keeps the lines as the report
    // made them, for printing and saving.
    for (const auto& riga : righe_) lstReport.Add(vb::ComeSulloSchermo(riga));
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// Hands out the member itself, not a copy: the reference lasts as long as the window, and the next
// calculation changes what it shows.
const std::vector<std::string>& frmReportMetodoSommativo::Righe() const { return righe_; }

void frmReportMetodoSommativo::cmdStampa_Click() { StampaListaReport(righe_); }

void frmReportMetodoSommativo::cmdPrintToFile_Click() { SalvaListaReport(righe_); }

} // namespace cyclometry
