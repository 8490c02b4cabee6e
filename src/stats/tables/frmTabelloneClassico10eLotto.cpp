/*
 * Calculates the classic 10eLotto table up to a chosen end date, lists it, and prints it or writes
 * it to a text report. A calculation fills voci_, OrdinaClassico sorts it and Riempi copies it
 * into the list; print and report read voci_ too, so they follow the order on screen. corsa_ keeps
 * the date of the run for their titles. Both output buttons are enabled only after a completed
 * calculation and go off again when the list is cleared.
 */
#include "stats/tables/frmTabelloneClassico10eLotto.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/tables/StampaCarta.h"
#include "stats/tables/StampaTabelloneClassico.h"
#include "ui/Platform.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// Widths by column index: 0 is RC, 1 to 20 the levels, 21 RLS, 22 RLS/RC, 23 the date.
// PreparaLista applies them again after each refill.
constexpr int LarghezzeClassico[24] = {600, 450, 450, 450, 450, 450, 450, 450, 450, 450, 540, 540,
                                       540, 540, 540, 540, 540, 540, 540, 540, 540, 600, 930, 1200};

// The list is sorted descending on one cell's text, whose padding makes it the numeric
// order; rows with equal keys keep the oldest first.
void OrdinaClassico(std::vector<VoceTabelloneClassico>& voci, int ordine) {
    // Index 1 picks RLS and 2 the ratio; anything else, including no selection, falls back to RC.
    // The explicit return type hands back a reference, so comparing does not copy strings.
    auto chiave = [ordine](const VoceTabelloneClassico& v) -> const std::string& {
        return ordine == 1 ? v.RLS : ordine == 2 ? v.Rapporto : v.RC;
    };
    // The comparison has to stay strict: with >= two equal keys would each come before the other,
    // which the sort does not allow.
    std::stable_sort(voci.begin(), voci.end(),
                     [&](const VoceTabelloneClassico& a, const VoceTabelloneClassico& b) { return chiave(a) > chiave(b); });
}

} // namespace

frmTabelloneClassico10eLotto::frmTabelloneClassico10eLotto() : ui::Form(FormName) {
    SetCaption("Quintara - Tabellone analitico classico 10eLotto");
    SetClientSize(13560, 6720);
    cboOrdinamento.Style = 2;
    for (const char* v : {"Per ritardo cronologico", "Per ritardo di liv. sincrono", "Per rapporto RLS/RC"})
        cboOrdinamento.AddItem(v);
    ListView.SetFont(ui::Font{"Arial", 8});
    ListView.AddColumn("RC", LarghezzeClassico[0]);
    for (int k = 1; k <= 20; ++k)
        ListView.AddColumn("L " + std::to_string(k), LarghezzeClassico[k], k <= 7 ? ui::vbCenter : 0);
    ListView.AddColumn("RLS", LarghezzeClassico[21], ui::vbCenter);
    ListView.AddColumn("RLS/RC", LarghezzeClassico[22], ui::vbCenter);
    ListView.AddColumn("QUANDO", LarghezzeClassico[23], ui::vbCenter);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    for (int k = 1; k <= 20; ++k)
        cmdLivello[k].Click = [this, k] {
            // cmdCalcola_Click reads the level from this member and returns only when the run is
            // over. The reset to 0 happens here, so it also follows a calculation that gave up
            // early, and a later press of Calcola does not inherit the level.
            LivelloRichiesto = k;
            cmdCalcola_Click();
            LivelloRichiesto = 0;
        };
    cboOrdinamento.Click = [this] { cboOrdinamento_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(11030); };
    cmdMaxStorici.Click = [this] { cmdMaxStorici_Click(); };
}

void frmTabelloneClassico10eLotto::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    cboOrdinamento.SetListIndex(0);
}

void frmTabelloneClassico10eLotto::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    // Cleared only while it still points here, so a window that has since become the current one
    // keeps its place.
    if (common::ctx().FormCorrente == this) common::ctx().FormCorrente = nullptr;
}

// With svuota the rows go and both outputs are turned off together, so nothing can be printed from
// an emptied table. Without it only the widths are put back, as Riempi needs after filling.
void frmTabelloneClassico10eLotto::PreparaLista(bool svuota) {
    if (svuota) {
        voci_.clear();
        ListView.Clear();
        cmdStampa.SetEnabled(false);
        cmdPrintToFile.SetEnabled(false);
    }
    auto& colonne = ListView.ColumnHeaders();
    for (std::size_t i = 0; i < colonne.size() && i < std::size(LarghezzeClassico); ++i) colonne[i].Width = LarghezzeClassico[i];
}

void frmTabelloneClassico10eLotto::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Clearing comes before the checks below, so a rejected date leaves an empty list and not the
    // rows of the previous date.
    PreparaLista(true);
    const auto& c = common::ctx();
    common::Periodo periodo;
    // The archive count is tested first, so the pickers are not read when there are no draws.
    if (c.NumeroEstrazioni < 1 || !common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    // The table looks back 250 draws from its end: an earlier end would read before draw 1.
    if (periodo.Fine < DrawsTabelloneClassico) {
        ui::MsgBox("Il tabellone richiede almeno 250 estrazioni fino alla data finale !", ui::vbOKOnly);
        return;
    }
    // One step through the runner, which keeps the date that titles the table.
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    auto esito = common::Esegui(*this, o, corsa_, vb::FormatData(DTPickerA.Value()), [&](common::Esecuzione&, const auto&) {
        // Only the end of the period enters the calculation: 250 is the earliest end accepted, and
        // moving the start date does not change this table. LivelloRichiesto is 0 unless a level
        // button started the run.
        return CalcolaTabelloneClassico10eLotto(c.Estrazioni.Tutti(), periodo.Fine, LivelloRichiesto);
    });
    // A run out of memory lists nothing, and its outputs stay off.
    if (!esito.Avviata || esito.Fermata) return;
    voci_ = std::move(esito.Righe);
    OrdinaClassico(voci_, cboOrdinamento.ListIndex());
    Riempi();
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void frmTabelloneClassico10eLotto::Riempi() {
    ListView.Clear();
    for (const auto& v : voci_) {
        auto& voce = ListView.Add(v.RC);
        voce.SetCellStyle(0, ui::RossoScuro);
        // The bound of 20 keeps a longer Residui from spilling into the RLS column: entry 19 goes
        // to cell 20, the last level.
        for (std::size_t k = 0; k < v.Residui.size() && k < 20; ++k) {
            const int colonna = static_cast<int>(k) + 1;
            voce.SetSubItem(colonna, v.Residui[k]);
            voce.SetCellStyle(colonna, ui::BluScuro);
        }
        voce.SetSubItem(21, v.RLS);
        voce.SetCellStyle(21, ui::RossoScuro);
        voce.SetSubItem(22, v.Rapporto);
        voce.SetCellStyle(22, ui::VerdeScuro);
        voce.SetSubItem(23, v.Data);
    }
    PreparaLista(false);
}

void frmTabelloneClassico10eLotto::cboOrdinamento_Click() {
    // Reorders the rows already calculated, with no new run; with no rows the list simply stays
    // empty.
    OrdinaClassico(voci_, cboOrdinamento.ListIndex());
    Riempi();
}

void frmTabelloneClassico10eLotto::cmdStampa_Click() {
    // Both tests come before *corsa_ is read for the title, so printing needs a run that left
    // something to print.
    if (!cmdStampa.Enabled() || common::RifiutaStampaVuota(corsa_.Vuoto())) return;
    // The lines are built once, before the dialog opens, and the callback uses them by reference
    // while printing.
    const auto righe = RigheStampaTabelloneClassico(TitoloTabelloneClassico(*corsa_), voci_);
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaOrizzontale(p, copie, 10, true, {righe}); });
}

void frmTabelloneClassico10eLotto::cmdPrintToFile_Click() {
    if (!cmdPrintToFile.Enabled()) return;
    const std::string file = common::ChiediFileRapporto(corsa_, "TabelloneAnalitico_10eLotto");
    // An empty name means there is no file to write, so the report is dropped without a message
    // here.
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheReportTabelloneClassico(TitoloTabelloneClassico(*corsa_), voci_));
}

void frmTabelloneClassico10eLotto::cmdMaxStorici_Click() {
    // The maxima window reads this window's pickers when it calculates: nothing to hand over.
    if (!ui::app().HasForm("frmMaxStorici10eLotto")) return;
    // The maxima window looks this one up each time it calculates, so dates changed after it opens
    // still count, as long as this window stays loaded.
    ui::app().OpenForm("frmMaxStorici10eLotto").Show(0, this);
}

} // namespace stats
