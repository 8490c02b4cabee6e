/*
 * Calculates, for an end draw and the chosen positions, a table of 90 numbers by ten spaces, or a
 * list of historical maxima, and prints or saves either one. Both go through cmdCalcola_Click:
 * ModoMassimiStorici decides the start draw, the run record used (tabella_ or storici_) and the
 * list filled. Each record keeps the heading taken when its run was started, and the outputs build
 * their titles from it, so controls changed later do not alter them. Choosing a historical entry
 * sets its draw as the end date and calculates the table.
 */
#include "stats/delays/frmSpaziDeterminati.h"

#include "common/StampaProtetta.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "stats/delays/SpaziDeterminati.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"


namespace stats {

namespace {

using ui::Blu, ui::RossoScuro;
// List cells are right-aligned wide enough that text order is numeric order for delays
// of up to five digits: a column sort compares the text.
constexpr int LarghezzaCella = 5;


} // namespace

frmSpaziDeterminati::frmSpaziDeterminati() : ui::Form(FormName) {
    SetCaption("Quintara - Spazi determinati");
    SetClientSize(17940, 8220);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    // The position boxes follow chkPosDet, which chkPosDet_Click keeps up afterwards.
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    ListView1.AddColumn("N.", 500);
    ListView1.AddColumn("|", 180);
    // Each space s takes four columns: RS at 4s - 2, the wheel at 4s - 1, RC at 4s and a bar at 4s
    // + 1. Space 1 fills columns 2 to 5 and space 10 columns 38 to 41. The colouring in
    // cmdCalcola_Click depends on this layout.
    for (int s = 1; s <= 10; ++s) {
        ListView1.AddColumn("RS", 550);
        ListView1.AddColumn("", 550, ui::vbCenter);
        ListView1.AddColumn("RC", 550);
        ListView1.AddColumn("|", 40);
    }
    lstStorici.SetFont(ui::Font{"Courier New", 9});
    fraStorici.SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdMaxStorici.Click = [this] { cmdMaxStorici_Click(); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    ListView1.ColumnClick = [this](int c) { ListView1_ColumnClick(c); };
    lstStorici.Click = [this] { lstStorici_Click(); };
    Command1.Click = [this] { fraStorici.SetVisible(false); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2050); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdStampaStorici.Click = [this] { cmdStampaStorici_Click(); };
    // A date typed or picked: no table of another draw stays beside it.
    data_.Collega(DTPickerA, [this] { ListView1.Clear(); });
    cmdPrintTofileStorici.Click = [this] { cmdPrintTofileStorici_Click(); };
}

void frmSpaziDeterminati::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
}

void frmSpaziDeterminati::chkPosDet_Click() {
    // Only the use of the boxes changes here. The calculation looks at their ticks only while
    // chkPosDet is ticked, so a tick on a disabled box has no effect.
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(chkPosDet.Value() == ui::vbChecked);
}

std::string frmSpaziDeterminati::DataFine() const { return vb::FormatData(DTPickerA.Value()); }

void frmSpaziDeterminati::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    // Only the end is chosen: the start follows from the positions below.
    common::Periodo periodo;
    if (!common::LeggiPeriodo(nullptr, DTPickerA, periodo, {.SpostaPicker = true})) return;
    const std::int32_t fine = periodo.Fine;
    c.IndiceFineRicerca = fine;

    std::array<bool, 6> posizioni{};
    int scelte = 0;
    // Left empty when all five positions count, which is how the caption of the historical list
    // tells the two cases apart.
    TestoPosizioni.clear();
    if (chkPosDet.Value() == ui::vbChecked) {
        std::string elenco;
        for (int p = 1; p <= 5; ++p)
            if (chkPosizione[p].Value() == ui::vbChecked) {
                posizioni[static_cast<std::size_t>(p)] = true;
                ++scelte;
                elenco += " " + std::to_string(p);
            }
        if (scelte == 0) {
            ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
            return;
        }
        TestoPosizioni = "posizione " + elenco;
    } else {
        posizioni.fill(true);
        scelte = 5;
    }

    // The historical search starts at a fixed draw. The table goes back from the end by a length
    // that depends on how many positions are chosen, so scelte must be final by now.
    const std::int32_t inizio = ModoMassimiStorici ? InizioMassimiStorici : fine - LunghezzaFinestraSpazi(scelte);
    c.IndiceInizioRicerca = inizio;
    // The walk needs a start inside the archive and before the end, which also keeps the bar's
    // maximum at 1 or more. If the window were 100 draws long, an end at draw 100 would give start
    // 0 and be refused, while 101 would give 1 and pass.
    if (inizio < 1 || inizio >= fine) {
        ui::MsgBox("Data non permessa - Scegliere una data superiore!", ui::vbCritical, "Errore");
        return;
    }

    ProgressBar1.SetMax(fine - inizio);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.StopTienePrecedente = true;
    auto& corsa = ModoMassimiStorici ? storici_ : tabella_;
    // A copy, not a reference: the run writes to the record itself, and a historical search that
    // finds nothing has to put the earlier one back.
    const auto corsaPrima = corsa;
    // TestataOra is evaluated before the walk begins and reads TestoPosizioni, so the positions
    // must have been settled above.
    const auto esito = common::Esegui(*this, o, corsa, TestataOra(), [&](common::Esecuzione& e, const Testata&) {
        return CalcolaSpaziDeterminati(c.Estrazioni.Tutti(), inizio, fine, posizioni, ModoMassimiStorici,
                                       common::FiltroCorrente(), [&e](std::int32_t v) { e.Progresso(v); },
                                       [&e] { return e.Stop(); });
    });
    // A stopped walk leaves what the window showed before.
    if (!esito.Mostrabile() || esito.Righe.Interrotta) return;
    const RisultatoSpazi& r = esito.Righe;

    if (ModoMassimiStorici) {
        if (r.Candidati.empty()) {
            // The list of the run before stays, and so does its heading.
            corsa = corsaPrima;
            ui::MsgBox("Nessuna informazione disponibile.", ui::vbInformation);
            return;
        }
        // The list and the two vectors are emptied and filled in step, because lstStorici_Click
        // uses the row index to find the draw and the printout takes the texts in the same order.
        lstStorici.Clear();
        EstrazioniStorici.clear();
        TestiStorici.clear();
        fraStorici.SetCaption(TestoPosizioni.empty() ? "Massimi storici" : "Massimi storici in " + TestoPosizioni);
        fraStorici.SetVisible(true);
        for (const VoceStorica& v : ElencoMassimiStorici(c.Estrazioni.Tutti(), r.Candidati)) {
            lstStorici.AddItem(v.Testo);
            EstrazioniStorici.push_back(v.Estrazione);
            TestiStorici.push_back(v.Testo);
        }
        return;
    }

    const TabellaSpazi& t = r.Tabella;
    const MassimoSpazi massimo = MassimoRitardoSpazio(t);
    ListView1.Clear();
    // righe_ keeps the printable form of each row, which RigheTabella later returns in the order
    // the list shows, so it starts afresh together with the list.
    righe_.Svuota();
    for (int n = 1; n <= 90; ++n) {
        RigaStampaSpazi riga;
        riga.Numero = vb::ADestra(n, 2);
        std::vector<std::string> celle{"|"};
        for (int s = 1; s <= RuoteSpazi; ++s) {
            const SpazioNumero& sp = t.Spazi[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)];
            const auto k = static_cast<std::size_t>(s - 1);
            riga.RS[k] = vb::ADestra(sp.RitardoSpazio, LarghezzaCella);
            riga.Sigla[k] = c.SigleRuote[static_cast<std::size_t>(sp.Ruota)];
            riga.RC[k] = vb::ADestra(t.RitardoCorrente(n, s), LarghezzaCella);
            celle.insert(celle.end(), {riga.RS[k], riga.Sigla[k], riga.RC[k], "|"});
        }
        // Copied first because riga is moved in the call below, and the order in which arguments
        // are evaluated is not fixed: reading riga.Numero there could find a string already
        // emptied.
        const std::string numero = riga.Numero;
        auto& voce = righe_.Aggiungi(ListView1, std::move(riga), numero, celle);
        voce.SetCellBold(0, true);
        voce.SetCellColor(0, RossoScuro);
        for (int s = 1; s <= RuoteSpazi; ++s) {
            const SpazioNumero& sp = t.Spazi[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)];
            // Neighbouring spaces alternate in colour over their three cells: space 2 has columns
            // 6 to 8 in blue, space 3 columns 10 to 12 in colour 0.
            const ui::Color colore = s % 2 ? 0 : Blu;
            for (int k = 4 * s - 2; k <= 4 * s; ++k) voce.SetCellColor(k, colore);
            voce.SetCellBold(4 * s - 1, true);
            // Every cell that equals the maximum is marked, so ties all show. This has to follow
            // the loop above, which would otherwise paint over the red.
            if (sp.RitardoSpazio == massimo.Valore) {
                voce.SetCellBold(4 * s - 2, true);
                voce.SetCellColor(4 * s - 2, RossoScuro);
            }
        }
    }
    lblMax.SetCaption(TestoMassimoSpazi(t, massimo, c.SigleRuote));
    ProgressBar1.SetValue(ProgressBar1.Max());
}

void frmSpaziDeterminati::cmdMaxStorici_Click() {
    ModoMassimiStorici = true;
    // Reset on every way out, so a failed run leaves the next calculation in normal mode.
    struct Ripristina {
        bool& modo;
        ~Ripristina() { modo = false; }
    } ripristina{ModoMassimiStorici};
    // The handler reads the flag while it runs, so it has to be raised inside this scope, before
    // ripristina lowers the flag again.
    cmdCalcola.Raise(cmdCalcola.Click);
}

// Moves the end date by one draw without recalculating; the table is only emptied.
void frmSpaziDeterminati::Sposta(int passo) {
    auto& c = common::ctx();
    // The draw shown is found first: the shared draw index may have been moved by another window.
    const auto trovata = common::CercaEstrazione(DataFine(), true);
    if (trovata.ErroreData) return;
    c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    const std::int32_t n = c.EstrazioneTrovata + passo;
    // At either end of the archive nothing changes: with 1000 draws and the last one shown, +1
    // gives 1001 and the table and date stay as they are.
    if (n < 1 || n > c.NumeroEstrazioni) return;
    c.EstrazioneTrovata = n;
    ListView1.Clear();
    DTPickerA.SetValue(common::SerialeEstrazione(n));
}

void frmSpaziDeterminati::cmdUltima_Click() {
    auto& c = common::ctx();
    const auto trovata = common::CercaEstrazione(DataFine(), true);
    if (!trovata.ErroreData) c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    // Already on the last draw, the table is kept. A date that cannot be searched does not stop
    // the jump here, whereas Sposta gives up on it.
    if (!trovata.ErroreData && c.EstrazioneTrovata == c.NumeroEstrazioni) return;
    c.EstrazioneTrovata = c.NumeroEstrazioni;
    ListView1.Clear();
    DTPickerA.SetValue(common::SerialeEstrazione(c.NumeroEstrazioni));
}

void frmSpaziDeterminati::ListView1_ColumnClick(int colonna) {
    // Read before the reset below sets the order back to 0. The direction flips on each click
    // whichever column is clicked, so a different column does not start over in ascending order.
    const int ordine = ListView1.SortOrder() == 0 ? 1 : 0;
    // Rows of equal value stay in number order whatever was sorted before: the list is
    // put back in number order first, and its sort keeps the order of equal rows.
    ListView1.SetSortKey(0);
    ListView1.SetSortOrder(0);
    ListView1.SetSorted(true);
    if (ListView1.Count() > 0) ListView1.Item(1);
    // Columns are counted from 1 here and sort keys from 0: the first column, N., is key 0.
    ListView1.SetSortKey(colonna - 1);
    ListView1.SetSortOrder(ordine);
}

void frmSpaziDeterminati::lstStorici_Click() {
    const int i = lstStorici.ListIndex();
    // The index is negative when no row is selected.
    if (i < 0 || i >= static_cast<int>(EstrazioniStorici.size())) return;
    const std::int32_t k = EstrazioniStorici[static_cast<std::size_t>(i)];
    if (k < 1 || k > common::ctx().NumeroEstrazioni) return;
    DTPickerA.SetValue(common::SerialeEstrazione(k));
    // ModoMassimiStorici is down again by now, so this fills the table and leaves the historical
    // list as it is.
    cmdCalcola.Raise(cmdCalcola.Click);
}

std::vector<RigaStampaSpazi> frmSpaziDeterminati::RigheTabella() const { return righe_.InOrdine(ListView1); }

std::vector<std::string> frmSpaziDeterminati::VociStorici() const { return TestiStorici; }

frmSpaziDeterminati::Testata frmSpaziDeterminati::TestataOra() const {
    return {DataFine(), TestoPosizioni, common::DescrizioneRestrizioni(false)};
}

void frmSpaziDeterminati::cmdStampa_Click() {
    // The two tests cover different cases: a date change or a step empties the list while tabella_
    // still holds its run, and before the first run there is no heading at all. A full table has
    // one row for each of the 90 numbers.
    if (common::RifiutaStampaVuota(ListView1.Count() != 90 || tabella_.Vuoto())) return;
    const std::string titolo = TitoloSpazi(tabella_->DataFine, tabella_->Posizioni);
    const auto restrizioni = RigheRestrizioni(tabella_->Restrizioni);
    // Title, restrictions and rows are gathered before the dialog opens, so the printout shows the
    // table as it stood at the click, in its current sort order.
    const auto righe = RigheTabella();
    common::StampaConDialogo(
        [&](ui::Printer& p, int copie) { StampaSpazi(p, copie, titolo, restrizioni, righe); });
    // Whatever happened, the next print starts portrait.
    try {
        ui::ThePrinter().SetOrientation(ui::vbPRORPortrait);
    } catch (const ui::PrinterError&) {
    }
}

void frmSpaziDeterminati::cmdPrintToFile_Click() {
    // The file name is worked out even when there is nothing to save, so it needs Oppure, which
    // supplies the heading of the moment if no run is recorded.
    const std::string file =
        common::ChiediFileRapporto(ListView1.Count() != 90 || tabella_.Vuoto(),
                                   NomeRapportoSpazi(tabella_.Oppure([this] { return TestataOra(); }).DataFine));
    // An empty name ends the export. The direct uses of tabella_ below count on this when the
    // record holds no run.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoSpazi(TitoloSpazi(tabella_->DataFine, tabella_->Posizioni),
                                               RigheRestrizioni(tabella_->Restrizioni), RigheTabella()));
}

void frmSpaziDeterminati::cmdStampaStorici_Click() {
    // The number of historical entries varies, so here one row is enough, unlike the fixed 90 of
    // the table.
    if (common::RifiutaStampaVuota(lstStorici.ListCount() == 0 || storici_.Vuoto())) return;
    const std::string titolo = TitoloStoriciSpazi(storici_->DataFine, storici_->Posizioni);
    const auto restrizioni = RigheRestrizioni(storici_->Restrizioni);
    const auto voci = VociStorici();
    common::StampaConDialogo(
        [&](ui::Printer& p, int copie) { StampaStoriciSpazi(p, copie, titolo, restrizioni, voci); });
}

void frmSpaziDeterminati::cmdPrintTofileStorici_Click() {
    // As with the table, the proposed name falls back on the current heading when storici_ has no
    // run.
    const std::string file =
        common::ChiediFileRapporto(lstStorici.ListCount() == 0 || storici_.Vuoto(),
                                   NomeRapportoStoriciSpazi(storici_.Oppure([this] { return TestataOra(); }).DataFine));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoStoriciSpazi(TitoloStoriciSpazi(storici_->DataFine, storici_->Posizioni),
                                                      RigheRestrizioni(storici_->Restrizioni), VociStorici()));
}

} // namespace stats
