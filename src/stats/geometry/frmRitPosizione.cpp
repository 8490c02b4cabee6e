/*
 * Runs the window that lists numbers with their delay, their delay by position and the ratio of
 * the two. The box chkRuota[0] chooses between two calculations: CapolistaRuote over wheels 1 to
 * 10 when ticked, ClassificaPosizione on the ticked wheels otherwise; it also sets the column
 * widths and the wheel text. cmdCalcola_Click checks the input, runs the chosen one and fills the
 * list and righe_, then keeps the heading in corsa_. Mostrati joins heading and rows for both the
 * printout and the text file.
 */
#include "stats/geometry/frmRitPosizione.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/geometry/RitardiDiPosizione.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

namespace {

// Right-aligned on six characters, so that comparing the texts gives number order: "    12" comes
// before "   105", while "105" would come before "12".
std::string Sei(std::int32_t v) { return vb::FormatText(std::to_string(v), "@@@@@@"); }

} // namespace

frmRitPosizione::frmRitPosizione() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi di posizione");
    SetClientSize(8220, 7560);
    // The strings built in cmdCalcola_Click follow this column order, and LarghezzeColonne reaches
    // Ruota and Ritardo by index 1 and 2.
    ListView1.AddColumn("Numero", 1000, 0);
    ListView1.AddColumn("Ruota", 750, 2);
    ListView1.AddColumn("Ritardo", 1000, 2);
    ListView1.AddColumn("Ritardo di posizione", 2000, 2);
    ListView1.AddColumn("Rapporto", 1200, 2);
    txtDataFine.SetToolTipText("Data fine ricerca");

    FormLoad = [this] { Form_Load(); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    ListView1.ColumnClick = [this](int c) { ListView1_ColumnClick(c); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4180); };
}

void frmRitPosizione::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(false);
    // The widths depend on chkRuota[0], so they are set after the settings load.
    LarghezzeColonne();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    common::ImpostaColoriForm(*this);
    // ListView1_ColumnClick flips the order, so starting from 1, descending, makes the first click
    // sort ascending.
    ListView1.SetSortOrder(1);
    // Called directly to bring the five position boxes in line with chkPosDet before any click.
    chkPosDet_Click();
}

// With a single classification the wheel column is hidden by a width of 0, and the delay column
// takes 1300 instead of 1000.
void frmRitPosizione::LarghezzeColonne() {
    const bool tutte = chkRuota[0].Value() == ui::vbChecked;
    ListView1.ColumnHeaders()[1].Width = tutte ? 750 : 0;
    ListView1.ColumnHeaders()[2].Width = tutte ? 1000 : 1300;
}

void frmRitPosizione::chkRuota_Click(int Index) {
    common::CambiaModificaCancellaRuota(*this, Index);
    // The rows belong to the wheels chosen before, so they go as soon as the choice changes.
    ListView1.Clear();
    LarghezzeColonne();
}

void frmRitPosizione::chkPosDet_Click() {
    const bool attivo = chkPosDet.Value() == ui::vbChecked;
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(attivo);
}

void frmRitPosizione::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::Periodo periodo;
    common::ModoPeriodo modo;
    modo.SpostaPicker = true;
    // There is no start picker, since only the end draw is used. A refused period returns before
    // the list is emptied, so the former rows stay.
    if (!common::LeggiPeriodo(nullptr, DTPickerA, periodo, modo)) return;
    ListView1.Clear();
    corsa_.Svuota();

    ParametriRitardiDiPosizione p;
    p.Fine = periodo.Fine;
    const bool tutte = chkRuota[0].Value() == ui::vbChecked;
    int quante = 0;
    for (int w = 1; w <= 11; ++w) {
        // All wheels means 1 to 10; wheel 11 is left out, which agrees with the bar's maximum of
        // 10.
        p.Ruote[static_cast<std::size_t>(w)] = tutte ? w <= 10 : chkRuota[w].Value() == ui::vbChecked;
        if (p.Ruote[static_cast<std::size_t>(w)]) ++quante;
    }
    if (quante == 0) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
        return;
    }
    const bool determinate = chkPosDet.Value() == ui::vbChecked;
    int posizioni = 0;
    for (int k = 1; k <= 5; ++k) {
        // Without chkPosDet all five positions count, whatever their boxes hold; with it, each box
        // in a state other than unchecked counts.
        p.Posizioni[static_cast<std::size_t>(k)] = !determinate || chkPosizione[k].Value() != ui::vbUnchecked;
        if (p.Posizioni[static_cast<std::size_t>(k)]) ++posizioni;
    }
    if (posizioni == 0) {
        ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
        return;
    }
    p.Filtro = common::FiltroCorrente();
    const auto& archivio = c.Estrazioni.Tutti();

    if (tutte) ProgressBar1.SetMax(10);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // Both calculations can be stopped, but only the one over all wheels moves the bar, wheel by
    // wheel. Its bare rows are wrapped in the same result type so that the code below reads either
    // alike; ArchivioSufficiente then keeps its default.
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        const auto stop = [&e] { return e.Stop(); };
        if (!tutte) return ClassificaPosizione(archivio, p, stop);
        RisultatoClassificaPosizione r;
        r.Righe = CapolistaRuote(archivio, p, [&e](int w) { e.Progresso(w); }, stop);
        return r;
    });
    // A stopped calculation lists nothing: the list stays empty, as the run found it.
    if (!esito.Avviata || esito.Fermata) return;
    if (!esito.Righe.ArchivioSufficiente) {
        // Either backward scan may run out of draws; both say why the list stays empty.
        ui::MsgBox("Le impostazioni di restrizione oppure il periodo di ricerca troppo ridotto\r\n"
                   "non consentono il corretto svolgimento di questa statistica",
                   ui::vbOKOnly, "Errore");
        return;
    }
    const std::vector<RigaRitardoDiPosizione>& righe = esito.Righe.Righe;
    righe_.Svuota();
    for (const auto& r : righe) {
        // One text per column; the first becomes the entry itself and the other four its further
        // cells. The hidden wheel column gets a blank.
        const std::array<std::string, 5> mostrata{
            Sei(r.Numero),
            tutte ? vb::FormatText(std::string(common::SigleRuoteLotto[static_cast<std::size_t>(r.Ruota)]), "@@")
                  : std::string(" "),
            Sei(r.Ritardo), Sei(r.RitardoPosizione), RapportoPosizione(r.RitardoPosizione, r.Ritardo)};
        righe_.Aggiungi(ListView1, mostrata, mostrata[0], {mostrata.begin() + 1, mostrata.end()});
    }
    // The heading is taken as the run ends, so controls changed later do not alter what is printed
    // over these rows.
    corsa_.Tieni(Impostazioni());
    if (ListView1.Count() > 0) {
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
}

void frmRitPosizione::ListView1_ColumnClick(int colonna) {
    // Columns are counted from 1 in the click and from 0 in the sort key: a click on the third
    // column sorts by key 2, Ritardo.
    ListView1.SetSortKey(colonna - 1);
    ListView1.SetSorted(true);
    // The direction flips at each click, also when a different column is clicked.
    ListView1.SetSortOrder(ListView1.SortOrder() == 0 ? 1 : 0);
}

common::IntestazioneAnalisi frmRitPosizione::Impostazioni() {
    return IntestazioneDeiControlli(*this, DTPickerA, chkRuota);
}

RitardiDiPosizioneMostrati frmRitPosizione::Mostrati() {
    RitardiDiPosizioneMostrati m;
    // The heading kept from the run comes first; the controls are read only when there is none.
    m.Testata = corsa_.Oppure([this] { return Impostazioni(); });
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void frmRitPosizione::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    const RitardiDiPosizioneMostrati m = Mostrati();
    // Date and time are read once, before the dialog, so that all copies carry the same ones.
    const std::string dataOra = common::DataOraTitolo();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaRitardiDiPosizione(p, copie, m, dataOra); });
}

void frmRitPosizione::cmdPrintToFile_Click() {
    const RitardiDiPosizioneMostrati m = Mostrati();
    const std::string file =
        common::ChiediFileRapporto(ListView1.Count() == 0, NomeRapportoRitardiDiPosizione(m.Testata));
    // An empty name ends here without writing; the report's date and time are read only after this
    // point.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRitardiDiPosizione(m, common::DataOraTitolo()));
}

} // namespace stats
