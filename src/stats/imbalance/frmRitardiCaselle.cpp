/*
 * Ranks the 90 numbers by delay over a period and shows them in 90 boxes. cmdCalcola_Click empties
 * the grid, checks the period, wheels and positions, runs the scan through common::Esegui, then
 * stores the outcome in Risultato and raises RisultatiPronti. The grid, the printout, the report
 * and the file of thirty numbers all put that stored result in the combo's current order, so a new
 * order needs no new scan. corsa_ keeps the heading taken when the run began, so the printed
 * period, wheels and positions stay those of the computed result. A click on a position, or on a
 * wheel once the settings are loaded, drops the result.
 */
#include "stats/imbalance/frmRitardiCaselle.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "common/Esecuzione.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The place in this list is the order code: the combo's ListIndex goes straight to OrdinaCaselle,
// so moving an entry here changes the order it asks for. "Ordina per numero", for instance, is
// passed as 3.
const char* const Ordini[] = {"Ordina per ritardo attuale dei numeri", "Ordina per ritardo storico dei numeri",
                              "Ordina per rapporto storico/attuale",   "Ordina per numero",
                              "Ordina per frequenza della posizione",  "Ordina per ritardo della posizione"};
constexpr ui::Color TestoNumero = ui::BluMedio, SfondoEvidenza = ui::Rosso, TestoEvidenza = ui::Giallo;

std::string Campo(std::int32_t v, std::size_t larghezza) { return vb::ADestra(v, larghezza); }

} // namespace

frmRitardiCaselle::frmRitardiCaselle() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi");
    SetClientSize(12540, 8580);
    // Style 2 is the drop-down list without free typing, so the choice is one of the entries of
    // Ordini.
    cboOrdinamento.Style = 2;
    for (const char* o : Ordini) cboOrdinamento.AddItem(o);
    cboOrdinamento.SetToolTipText("Tipo di ordinamento");
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    // A finished calculation enables these two buttons, and emptying the grid later does not
    // disable them again. That is why both handlers test RisultatiPronti themselves.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    picEvidenzia.SetVisible(false);
    for (int i = 1; i <= 5; ++i) {
        txtEstratto[i].MaxLength = 2;
        txtEstratto[i].SetToolTipText(vb::Ordinale(i) + " numero da evidenziare");
        // The key arrives by reference, so what the filter returns replaces the key typed.
        txtEstratto[i].KeyPress = [](int& tasto) {
            tasto = common::FiltraTastoNumerico(tasto);
        };
        // Selecting both digits on entry lets the next key typed replace the old number instead of
        // being held back by MaxLength.
        txtEstratto[i].GotFocus = [this, i] {
            if (txtEstratto[i].Locked) return;
            txtEstratto[i].SelStart = 0;
            txtEstratto[i].SelLength = 2;
        };
    }
    for (int k = 0; k <= 89; ++k)
        for (auto* a : {&lblPosizione, &lblNumero, &lblFrequenza, &lblValore, &lblStorico, &lblRapporto}) {
            (*a)[k].Alignment = ui::vbCenter;
            (*a)[k].BorderStyle = 1;
        }

    FormLoad = [this] { Form_Load(); };
    // Lowering the flag is enough to retire the result: MostraCaselle, VociMostrate and both
    // output handlers test it before they use Risultato. A combo click during the next load
    // therefore draws nothing old.
    FormUnload = [this](int&) {
        common::SalvaPosizioneForm(*this);
        RisultatiPronti = false;
    };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    // The stored result was computed for the positions ticked at the time, so a change here
    // discards it instead of redrawing it.
    chkPosizione.On(&ui::Control::Click, [this](int) {
        AzzeraCaselle();
        ui::Fuoco(cboOrdinamento);
    });
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    cboOrdinamento.Click = [this] { MostraCaselle(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdTrova.Click = [this] {
        picEvidenzia.SetVisible(true);
        ui::Fuoco(txtEstratto[1]);
    };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdAnnulla.Click = [this] { cmdAnnulla_Click(); };
    cmdHelp.Click = [this] {
        common::ctx().Guida.HelpContext(4060);
        ui::Fuoco(cboOrdinamento);
    };
}

// Sets the window up at opening: first order chosen, position and colours applied, search settings
// loaded. The highlight slots are zeroed, so numbers highlighted before do not come back with the
// next result.
void frmRitardiCaselle::Form_Load() {
    cboOrdinamento.SetListIndex(0);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    NumeriEvidenziati.fill(0);
    cmdTrova.SetToolTipText("Evidenzia fino a 5 numeri nell'elenco");
    RipristinaColoriNumeri();
}

void frmRitardiCaselle::chkRuota_Click(int Index) {
    // While the settings are being loaded the boxes change by code and not by the user; leaving
    // here avoids emptying the grid and moving the focus for those changes.
    if (common::ctx().CaricamentoImpostazioni) return;
    common::CambiaModificaCancellaRuota(*this, Index);
    AzzeraCaselle();
    ui::Fuoco(cboOrdinamento);
}

void frmRitardiCaselle::chkPosDet_Click() {
    const bool si = chkPosDet.Value() == ui::vbChecked;
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(si);
    RipristinaColoriNumeri();
    EvidenziaNumeri();
    ui::Fuoco(cboOrdinamento);
}

// Clears what the boxes show but leaves Risultato and RisultatiPronti alone, so MostraCaselle can
// call it before redrawing the same result. AzzeraCaselle is the full reset.
void frmRitardiCaselle::PulisciCaselle() {
    for (int k = 0; k <= 89; ++k)
        for (auto* a : {&lblPosizione, &lblNumero, &lblFrequenza, &lblValore, &lblStorico, &lblRapporto}) {
            (*a)[k].SetCaption("");
            (*a)[k].SetToolTipText("");
        }
    // NumeriMostrati must follow the captions, because EvidenziaNumeri searches it and not the
    // labels.
    NumeriMostrati = {};
    RipristinaColoriNumeri();
}

// Forgets the result as well as its display: boxes, bar, line of draws, Risultato and the flag.
// EstrazioniMostrate is cleared with its label because the headings are filled from the string.
void frmRitardiCaselle::AzzeraCaselle() {
    PulisciCaselle();
    ProgressBar1.SetValue(0);
    EstrazioniMostrate.clear();
    lblEstrazioni.SetCaption("");
    Risultato = {};
    RisultatiPronti = false;
}

void frmRitardiCaselle::RipristinaColoriNumeri() {
    for (int k = 0; k <= 89; ++k) {
        lblNumero[k].SetBackColor(BackColor());
        lblNumero[k].SetForeColor(TestoNumero);
    }
}

// Paints the boxes whose number is in one of the five slots. It does not remove earlier
// highlights, so callers restore the plain colours first. The box is searched for because it
// depends on the order: with 45 in a slot and NumeriMostrati[7] equal to 45, box 7 is painted.
void frmRitardiCaselle::EvidenziaNumeri() {
    for (int s = 1; s <= 5; ++s) {
        const int n = NumeriEvidenziati[static_cast<std::size_t>(s)];
        // Zero means a free slot here and an empty box in NumeriMostrati; without this skip a free
        // slot would light up the whole empty grid.
        if (n <= 0) continue;
        for (int k = 0; k <= 89; ++k)
            if (NumeriMostrati[static_cast<std::size_t>(k)] == n) {
                lblNumero[k].SetBackColor(SfondoEvidenza);
                lblNumero[k].SetForeColor(TestoEvidenza);
            }
    }
}

void frmRitardiCaselle::cmdOk_Click() {
    for (int i = 1; i <= 5; ++i) {
        const double v = vb::Val(txtEstratto[i].Text());
        // Val gives 0 for an empty box, so 0 passes this check and the slot is not written below.
        if (v < 0 || v > 90) {
            ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation);
            ui::Fuoco(txtEstratto[i]);
            return;
        }
        if (v > 0) NumeriEvidenziati[static_cast<std::size_t>(i)] = static_cast<int>(v);
    }
    RipristinaColoriNumeri();
    EvidenziaNumeri();
    picEvidenzia.SetVisible(false);
    ui::Fuoco(cboOrdinamento);
}

// Clears the text boxes and the slots together, then the colours; the panel stays open for new
// numbers.
void frmRitardiCaselle::cmdAnnulla_Click() {
    for (int i = 1; i <= 5; ++i) txtEstratto[i].SetText("");
    NumeriEvidenziati.fill(0);
    RipristinaColoriNumeri();
}

// Wheel text for the numbers file: "Tutte" when box 0 is ticked, otherwise the ticked codes with a
// space after each, the last included.
std::string frmRitardiCaselle::TestoRuote() const {
    if (chkRuota[0].Value() == ui::vbChecked) return "Tutte";
    std::string s;
    for (const std::string& c : SigleRuoteSpuntate(chkRuota)) s += c + " ";
    return s;
}

void frmRitardiCaselle::AbilitaInput(bool si) {
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(si);
    chkPosDet.SetEnabled(si);
    // Giving the inputs back must not enable the positions when chkPosDet is off, hence the double
    // condition.
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(si && chkPosDet.Value() == ui::vbChecked);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cboOrdinamento, &DTPickerDa, &DTPickerA, &cmdTrova, &picEvidenzia})
        c->SetEnabled(si);
}

void frmRitardiCaselle::cmdCalcola_Click() {
    // The window still handles events during a scan, so a second click can arrive; it is turned
    // away before the grid is emptied.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Emptied before the checks, so a refusal further down leaves an empty grid and not the
    // figures of earlier choices.
    AzzeraCaselle();
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::Periodo periodo;
    common::ModoPeriodo modo;
    modo.SpostaPicker = true;
    modo.Ordine = true;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, modo)) return;
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;
    ParametriCaselle p;
    p.Periodo = periodo;
    // The bar's range never empties, whatever the period.
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio + 1));
    // Box 0 stands for wheels 1 to 10. Wheel 11 is not part of it and enters when its own box is
    // ticked while box 0 is not.
    if (chkRuota[0].Value() == ui::vbChecked) {
        for (int w = 1; w <= 10; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    } else {
        for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = chkRuota[w].Value() == ui::vbChecked;
    }
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        // A wheel needs its first draw at least 200 draws before the period starts. With a start
        // at 1000, a first draw at 800 is accepted and one at 801 is refused.
        if (c.PrimaEstrazioneRuota[static_cast<std::size_t>(w)] > p.Periodo.Inizio - 200) {
            ui::MsgBox("La ruota " + c.SigleRuote[static_cast<std::size_t>(w)] +
                           " non dispone di estrazioni sufficienti.\r\nE' necessario rivedere la data di inizio. "
                           "Ricerca impossibile!",
                       ui::vbOKOnly);
            return;
        }
    }
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    p.Filtro = common::FiltroCorrente();
    RipristinaColoriNumeri();

    // While the scan yields, the choices it reads stay as they are; Esc stops it.
    ProgressBar1.SetCaptionEsc();
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.Abilita = [this](bool abilita) { AbilitaInput(abilita); };
    // Intestazione() is evaluated before the scan starts, so the heading kept in corsa_ describes
    // the inputs of this run. Its count of draws is still empty then; IntestazioneMostrata fills
    // it in later.
    auto esito = common::Esegui(*this, o, corsa_, Intestazione(), [&](common::Esecuzione& e, const auto&) {
        // One callback does two jobs: it moves the bar and carries the Esc request back to the
        // scan.
        return CalcolaRitardiCaselle(c.Estrazioni.Tutti(), p, [&](std::int32_t letti) {
            e.Progresso(letti);
            return e.Stop();
        });
    });
    ProgressBar1.SetCaption("");
    if (!esito.Mostrabile()) return;
    RisultatoCaselle& r = esito.Righe;
    if (r.Esito == EsitoCaselle::Impossibile) {
        ui::MsgBox("Ricerca impossibile. Rivedere le date di inizio-fine ricerca.", ui::vbExclamation, "Errore");
        return;
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    // A stopped scan leaves before anything is stored, so the grid stays empty and RisultatiPronti
    // stays false.
    if (r.Esito == EsitoCaselle::Fermato) return;

    EstrazioniMostrate = "Totale estrazioni analizzate: " + std::to_string(r.Analizzate);
    lblEstrazioni.SetCaption(EstrazioniMostrate);
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    // Result and flag must both be set before MostraCaselle, which returns at once while the flag
    // is down.
    Risultato = r;
    RisultatiPronti = true;
    MostraCaselle();

    common::ElencoNumeriDat elenco;
    elenco.Ruote = TestoRuote();
    elenco.Date = {vb::FormatData(DTPickerA.Value())};
    // The first 30 numbers in the order the boxes show them.
    const auto ordine = OrdinaCaselle(Risultato, cboOrdinamento.ListIndex());
    for (std::size_t k = 0; k < 30; ++k) elenco.Numeri.push_back(ordine[k]);
    // A failed write is reported and nothing else is undone: the result stays on show and can
    // still be printed.
    if (!common::ScriviElencoNumeri(common::FileRitardi, elenco))
        ui::MsgBox(common::MessaggioNonScritto("Impossibile scrivere il file", common::PercorsoFile(common::FileRitardi)),
                   ui::vbExclamation, "Errore");
    ui::Fuoco(cboOrdinamento);
}

void frmRitardiCaselle::MostraCaselle() {
    if (!RisultatiPronti) return;
    PulisciCaselle();
    const auto ordine = OrdinaCaselle(Risultato, cboOrdinamento.ListIndex());
    for (int k = 0; k < 90; ++k) {
        const int n = ordine[static_cast<std::size_t>(k)];
        // Numeri is indexed by the number itself, not by the box: k is the place on the grid, n
        // the number that the order puts there.
        const NumeroCaselle& v = Risultato.Numeri[static_cast<std::size_t>(n)];
        lblPosizione[k].SetCaption(std::to_string(v.Casella));
        lblPosizione[k].SetToolTipText("Ritardo della posiz. " + std::to_string(v.Casella) + ": " +
                                       std::to_string(v.RitardoCasella));
        NumeriMostrati[static_cast<std::size_t>(k)] = n;
        lblNumero[k].SetCaption(std::to_string(n));
        lblNumero[k].SetToolTipText("Frequenza del n. " + std::to_string(n) + ": " + std::to_string(v.Frequenza));
        lblFrequenza[k].SetCaption(std::to_string(v.FrequenzaCasella));
        lblValore[k].SetCaption(std::to_string(v.Ritardo));
        lblStorico[k].SetCaption(std::to_string(v.Storico));
        // Rapporto is held in hundredths: 250 is shown as 2.5 with two decimals.
        lblRapporto[k].SetCaption(vb::Format(v.Rapporto / 100.0, "0.00", true));
    }
    // Has to follow the loop, since it looks up the numbers just written to NumeriMostrati.
    EvidenziaNumeri();
    ui::Fuoco(cboOrdinamento);
}

IntestazioneCaselle frmRitardiCaselle::Intestazione() {
    IntestazioneCaselle t;
    t.Dal = vb::FormatData(DTPickerDa.Value());
    t.Al = vb::FormatData(DTPickerA.Value());
    t.Tutte = chkRuota[0].Value() == ui::vbChecked;
    if (!t.Tutte) t.Sigle = SigleRuoteSpuntate(chkRuota);
    t.Ordinamento = cboOrdinamento.Text();
    t.Estrazioni = EstrazioniMostrate;
    t.Posizioni = common::DescrizionePosizioniDeterminate(*this);
    return t;
}

std::vector<VoceCaselle> frmRitardiCaselle::VociMostrate() const {
    // The 90 boxes as they show the result, in their order; empty boxes before any result.
    std::vector<VoceCaselle> voci(90);
    if (!RisultatiPronti) return voci;
    const auto ordine = OrdinaCaselle(Risultato, cboOrdinamento.ListIndex());
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const int n = ordine[k];
        const NumeroCaselle& r = Risultato.Numeri[static_cast<std::size_t>(n)];
        // The order of these fields is that of VoceCaselle. The delay of the position and the
        // frequency of the number, which the grid keeps in tooltips, become columns of their own
        // here.
        voci[k] = {std::to_string(r.Casella),
                   std::to_string(n),
                   std::to_string(r.FrequenzaCasella),
                   Campo(r.RitardoCasella, 4),
                   Campo(r.Frequenza, 4),
                   Campo(r.Ritardo, 4),
                   Campo(r.Storico, 4),
                   vb::Format(r.Rapporto / 100.0, "0.00", true)};
    }
    return voci;
}

// Needs a run kept in corsa_, which it dereferences; both callers test corsa_.Vuoto() beforehand.
IntestazioneCaselle frmRitardiCaselle::IntestazioneMostrata() const {
    // The run's period, wheels and positions, in the order the boxes show now.
    IntestazioneCaselle t = *corsa_;
    t.Ordinamento = cboOrdinamento.Text();
    t.Estrazioni = EstrazioniMostrate;
    return t;
}

void frmRitardiCaselle::cmdStampa_Click() {
    // The running scan is tested first, so the check for an empty printout is not reached while
    // one is in progress.
    if (common::Esecuzione::InCorso(*this) || common::RifiutaStampaVuota(!RisultatiPronti || corsa_.Vuoto())) return;
    const IntestazioneCaselle t = IntestazioneMostrata();
    const auto voci = VociMostrate();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaCaselle(p, copie, t, voci); });
}

void frmRitardiCaselle::cmdPrintToFile_Click() {
    if (common::Esecuzione::InCorso(*this)) return;
    // With no result there is no kept heading to read, so the proposed file name comes from the
    // window's present choices instead.
    const bool vuoto = !RisultatiPronti || corsa_.Vuoto();
    const std::string file = common::ChiediFileRapporto(vuoto, NomeRapportoCaselle(vuoto ? Intestazione() : *corsa_));
    // An empty name ends the command before IntestazioneMostrata reads *corsa_.
    if (file.empty()) return;
    const IntestazioneCaselle t = IntestazioneMostrata();
    common::ScriviRapporto(file, RapportoCaselle(t, VociMostrate()));
}

} // namespace stats
