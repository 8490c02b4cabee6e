/*
 * Counts how often each allowed number came out in each of the five positions and in total, and
 * shows the counts in six lists. cmdCalcola_Click reads the period, the stored wheel selection and
 * the number filter, fills the lists along with their parallel rows in righe_, and keeps the
 * heading in corsa_. Printout and report both start from Mostrate, which joins that heading with
 * the rows in display order. Changing a wheel or the ordering empties lists, rows and heading
 * together.
 */
#include "stats/pairings/frmFreqPosDet.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/pairings/FrequenzePosizione.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

namespace stats {

namespace {

// Serves both as the combo entry and as the text compared in cmdCalcola_Click, so the choice is
// recognised only while the two are the same string.
const char* const PerNumero = "Ordina per numero";

} // namespace

frmFreqPosDet::frmFreqPosDet() : ui::Form(FormName) {
    SetCaption("Quintara - Frequenze in posizione determinata");
    SetClientSize(9240, 7560);
    cboOrdinamento.Style = 2;
    cboOrdinamento.AddItem("Ordina per frequenza");
    cboOrdinamento.AddItem(PerNumero);
    cboOrdinamento.SetToolTipText("Tipo di ordinamento");
    for (int i = 0; i <= 5; ++i) {
        ListView[i].AddColumn("N.", 600, 1);
        ListView[i].AddColumn("Freq.", 720, 1);
        ListView[i].ColumnClick = [this, i](int colonna) { OrdinaAlClic(ListView[i], colonna); };
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    // The chosen ordering is applied during a calculation, so a new choice empties the lists until
    // the next one.
    cboOrdinamento.Click = [this] { SvuotaListe(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4110); };
}

// Selects the frequency ordering, the first entry of the combo. The sort settings made here are
// provisional, since each calculation sets key and order again for all six lists.
void frmFreqPosDet::Form_Load() {
    cboOrdinamento.SetListIndex(0);
    for (int i = 0; i <= 4; ++i) ListView[i].SetSortOrder(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
}

void frmFreqPosDet::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuota(*this, i);
    SvuotaListe();
}

// The stored rows mirror the lists and the kept heading describes them, so none of the three may
// outlive the others.
void frmFreqPosDet::SvuotaListe() {
    for (int i = 0; i <= 5; ++i) {
        ListView[i].Clear();
        righe_[static_cast<std::size_t>(i)].Svuota();
    }
    corsa_.Svuota();
}

void frmFreqPosDet::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    common::Periodo periodo;
    // Leaves before SvuotaListe, so an unusable period keeps the previous results on screen.
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    // The shared search indexes stay as they are: other windows start from them.
    auto& c = common::ctx();

    ParametriFrequenzePosizione parametri;
    parametri.Periodo = periodo;
    // The stored selection, which every multi-wheel window writes, decides the wheels.
    const std::string ruote = common::LeggiIni("Quintara11", "Settings", "Ruote", "YYYYYYYYYYN");
    // Character w - 1 stands for wheel w, and only 'Y' selects it. The default text takes the
    // first ten wheels and leaves out the eleventh; a text that is too short leaves the remaining
    // wheels off.
    for (std::size_t w = 1; w <= 11; ++w) parametri.Ruote[w] = ruote.size() >= w && ruote[w - 1] == 'Y';
    parametri.Filtro = common::FiltroCorrente();

    const bool perNumero = cboOrdinamento.Text() == PerNumero;
    SvuotaListe();
    // Sorting is set up before the rows go in. Column 0 holds the number and column 1 the
    // frequency, and the same choice applies to all six lists.
    for (int i = 0; i <= 5; ++i) {
        ListView[i].SetSortKey(perNumero ? 0 : 1);
        ListView[i].SetSortOrder(perNumero ? 0 : 1);
        ListView[i].SetSorted(true);
    }
    const FrequenzePosizione f = CalcolaFrequenzePosizione(c.Estrazioni.Tutti(), parametri);
    for (std::size_t lista = 0; lista <= 5; ++lista) {
        // The result keeps the sum in row 0 and the positions in rows 1 to 5, while the window
        // shows the sum last: list 2 takes row 3, list 5 takes row 0.
        const std::size_t riga = lista == 5 ? 0 : lista + 1;
        for (int n = 1; n <= 90; ++n) {
            // Numbers outside the restriction are left out altogether, whereas an allowed number
            // that never came out is listed with a count of 0.
            if (!parametri.Filtro.NumeroConsentito(n)) continue;
            std::pair<std::string, std::string> mostrata{vb::ADestra(std::to_string(n), 2),
                                                         vb::ADestra(std::to_string(f[riga][static_cast<std::size_t>(n)]), 4)};
            // Copies made before the pair is moved into the store, because the same call also
            // needs both texts for the list's cells.
            const std::string numero = mostrata.first, frequenza = mostrata.second;
            righe_[lista].Aggiungi(ListView[static_cast<int>(lista)], std::move(mostrata), numero, {frequenza})
                .SetCellColor(1, ui::Rosso);
        }
    }
    // Fixes the heading at the end of the run, so later changes to the date pickers, which empty
    // nothing, do not reach the outputs.
    corsa_.Tieni(TestataControlli());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

FreqPosDetMostrate frmFreqPosDet::Mostrate() {
    FreqPosDetMostrate m = corsa_.Oppure([this] { return TestataControlli(); });
    // Follows the order each list has now, including one set by a click on a column.
    for (int i = 0; i <= 5; ++i) m.Liste[static_cast<std::size_t>(i)] = righe_[static_cast<std::size_t>(i)].InOrdine(ListView[i]);
    return m;
}

FreqPosDetMostrate frmFreqPosDet::TestataControlli() {
    FreqPosDetMostrate m;
    m.Testata.DataFine = vb::FormatData(DTPickerA.Value());
    m.Testata.Tutte = chkRuota[0].Value() == ui::vbChecked;
    // The wheel abbreviations are gathered only when the "all" box is not ticked; otherwise they
    // stay empty.
    if (!m.Testata.Tutte) m.Testata.Sigle = SigleRuoteSpuntate(chkRuota);
    m.Testata.Restrizioni = common::DescrizioneRestrizioni(false);
    m.DataInizio = vb::FormatData(DTPickerDa.Value());
    const common::Filtro filtro = common::FiltroCorrente();
    // The field defaults to 90, so it has to be cleared before counting; with no number excluded
    // the loop brings it back to 90.
    m.NumeriConsentiti = 0;
    for (int n = 1; n <= 90; ++n) m.NumeriConsentiti += filtro.NumeroConsentito(n) ? 1 : 0;
    return m;
}

void frmFreqPosDet::cmdStampa_Click() {
    if (!cmdStampa.Enabled()) return;
    common::ctx().FormCorrente = this;
    const FreqPosDetMostrate m = Mostrate();
    // Time and rows are fixed before the dialog opens, so all copies carry the same title.
    const std::string dataOra = common::DataOraTitolo();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaFreqPosDet(p, copie, m, dataOra); });
}

void frmFreqPosDet::cmdPrintToFile_Click() {
    if (!cmdPrintToFile.Enabled()) return;
    const FreqPosDetMostrate m = Mostrate();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoFreqPosDet(m));
    if (file.empty()) return;
    // Here the title's time is taken after the file has been chosen, not at the click as for the
    // printout.
    common::ScriviRapporto(file, RapportoFreqPosDet(m, common::DataOraTitolo()));
}

} // namespace stats
