/*
 * Runs a window that scores a chosen set of numbers against the draws of a period, as a base
 * shared by two games, followed by the 10eLotto's own search, statistics and outputs. The choice
 * lives in the colours of the grid labels: clicks and group buttons recolour them, a recount
 * refreshes the stored count and the minimum categories, and the calculation reads the numbers
 * back from the colours. The base checks the input and clears the old results, then hands over to
 * the virtual Cerca, which fills the list, the statistics and the heading kept for the outputs.
 * Printing and the report work from those kept values, so changes to the pickers or the grid after
 * a search don't reach them.
 */
#include "stats/pairings/frmRicercaNumeri10eLotto.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/pairings/RicercaNumeri10eLotto.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Color.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <utility>

namespace stats {

namespace {

// CianoChiaro and Giallo are more than decoration: the background of a grid label is the only
// record of whether its number is selected. They must stay different, and other code must not
// repaint the labels.
constexpr ui::Color CianoChiaro = ui::RGB(192, 255, 255), Blu = ui::RGB(0, 0, 128), Giallo = ui::RGB(255, 255, 0),
                    RossoPieno = ui::RGB(255, 0, 0), VerdeScuro = ui::RGB(0, 64, 0);
// The same texts fill cboSorte and are compared with its text when a search starts, and the
// position in the table gives the score: "Quattro" is at index 3 and stands for 4.
constexpr const char* NomiSorte[] = {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci"};
// The SuperEnalotto's minimum categories: its fifth takes Cinque + 1 too.
constexpr const char* NomiSorteSuper[] = {"Uno", "Due", "Tre", "Quattro", "Cinque o cinque + 1", "Sei"};

} // namespace

// The constructor only sets up controls and handlers. It calls none of the pure virtual methods,
// since the derived part doesn't exist yet; the handlers reach them later, when the window is in
// use.
FinestraRicercaNumeri::FinestraRicercaNumeri(const char* nome, Gioco gioco) : ui::Form(nome), GiocoFinestra(gioco) {
    SetClientSize(12360, 8460);
    for (int i = 0; i <= 89; ++i) {
        ui::Font f = lblTabella[i].Font();
        f.Name = "Arial";
        f.Size = 12;
        f.Bold = true;
        lblTabella[i].SetFont(f);
        lblTabella[i].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        lblTabella[i].Click = [this, i] { lblTabella_Click(i); };
    }
    for (int d = 0; d <= 9; ++d) {
        // The digits mean nothing until a kind of group is chosen, so they stay disabled until
        // cmdFormazione_Click enables them.
        cmdNumero[d].SetEnabled(false);
        cmdNumero[d].SetBackColor(ui::RGB(192, 255, 192));
        cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    }
    for (int i = 0; i <= 2; ++i) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    cboSorte.Style = 2;
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    ListView1.SetToolTipText("Elenco risultati");
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    CollegaSceltaStampa(frameSceltaStampa, cmdAnnulla);
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdStampaAnalitica.Click = [this] { StampaScelta(true); };
    cmdStampaSintetica.Click = [this] { StampaScelta(false); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    // One handler serves both events: changing the minimum closes the print choice if it is open.
    cboSorte.Click = cboSorte.Change = [this] { frameSceltaStampa.SetVisible(false); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdGioca.Click = [this] {
        if (Super()) MostraGiocateGioco(Gioco::SuperEnalotto);
        else bets::MostraGiocate10eLotto();
    };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(Super() ? 22070 : 14040); };
    // Columns are counted from 1 and sort keys from 0, so a click on the fifth column sorts by key
    // 4. Keys 8 and 21 are the positions of "Prog." in the two games' lists and must follow any
    // change to the columns.
    ListView1.ColumnClick = [this](int colonna) {
        // "Data" orders the rows by their ordinal, that is by date.
        ListView1.SetSortKey(colonna == 1 ? (Super() ? 8 : 21) : colonna - 1);
        ListView1.SetSorted(true);
        // The direction flips at every click, even on a different column. Form_Load starts it at
        // 1, so the first click sets 0.
        ListView1.SetSortOrder(ListView1.SortOrder() == 1 ? 0 : 1);
    };
}

frmRicercaNumeri10eLotto::frmRicercaNumeri10eLotto() : FinestraRicercaNumeri(FormName, Gioco::DieciELotto) {
    SetCaption("Quintara - Ricerca numeri 10eLotto");
    cboSorte.AddItem("Due");
    cboSorte.AddItem("Tre");
    lblNumeroEstrazioni.SetToolTipText(SuggerimentoEstrazioniAnalizzate);
    // The statistics' two headed columns need the window's width: the frame takes a row of
    // its own above the list, and the print choice and the count move up beside the grid.
    SetClientSize(12360, 10320);
    frameSceltaStampa.Move(5640, 2400);
    lblNumeroEstrazioni.Move(5640, 3000);
    Frame5.Move(120, 4380, 12120, 2340);
    ListView1.Move(120, 6780);
    ProgressBar1.Controllo().Move(120, 9900);
    ListView1.AddColumn("Data", 1100);
    // The twenty numbers take cells 1 to 20, after the date in cell 0, which leaves "Prog." in
    // cell 21, where the sort by date looks for it.
    for (int p = 1; p <= 20; ++p) ListView1.AddColumn(vb::Ordinale(p), 420, 1);
    ListView1.AddColumn("Prog.", 600, 1);
}

void FinestraRicercaNumeri::Form_Load() {
    const common::Filtro filtro = common::FiltroCorrente();
    for (int n = 1; n <= 90; ++n) {
        // Each label needs one of the two state colours before the first click. With another
        // background, a click would find neither state and only paint it as unselected.
        Seleziona(n - 1, false);
        // Numbers the current filter excludes are hidden, not removed, so index n - 1 still stands
        // for number n throughout the grid.
        if (!filtro.NumeroConsentito(n)) lblTabella[n - 1].SetVisible(false);
    }
    ListView1.SetSortOrder(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    if (Super()) {
        // The dates of the analysis-period panel.
        auto& dati = ui::form<common::frmDati>();
        DTPickerDa.SetValue(dati.dtpDataInizio.Value());
        DTPickerA.SetValue(dati.dtpDataFine.Value());
    } else {
        common::CaricaSettaggiRicerca(false);
    }
    cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    for (int i = 0; i <= 2; ++i) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
    cmdStampaAnalitica.SetToolTipText("Stampa il risultato dell'elaborazione");
    cmdStampaSintetica.SetToolTipText("Stampa solo statistiche finali");
}

// Changes the colours only. After a run of calls the caller must refresh the count, through
// ContaNumeriScelti or MostraScelti, or the label, the categories and the next search would use
// the old one.
void FinestraRicercaNumeri::Seleziona(int i, bool scelto) {
    lblTabella[i].SetBackColor(scelto ? Giallo : CianoChiaro);
    lblTabella[i].SetForeColor(scelto ? RossoPieno : Blu);
}

// Reads the selection from the grid on each call. Going through the labels by index gives the
// ascending order the callers get.
std::vector<int> FinestraRicercaNumeri::NumeriScelti() const {
    std::vector<int> n;
    for (int i = 0; i <= 89; ++i)
        if (lblTabella[i].BackColor() == Giallo) n.push_back(i + 1);
    return n;
}

void FinestraRicercaNumeri::lblTabella_Click(int i) {
    // The grid is the search's input: it stays as the search took it until the search ends.
    if (common::Esecuzione::InCorso(*this)) return;
    frameSceltaStampa.SetVisible(false);
    // Toggles: an unselected label becomes selected, and a selected one is released.
    Seleziona(i, lblTabella[i].BackColor() == CianoChiaro);
    ContaNumeriScelti();
}

// Recounts the grid and rebuilds the categories only if the displayed text changes, so a group
// click that adds nothing new keeps the user's chosen minimum. The text here has a leading space
// while the initial and cleared text is a plain "0", so the first recount after either one
// rebuilds the categories even with no number selected.
void FinestraRicercaNumeri::ContaNumeriScelti() {
    const std::string prima = testoScelti_;
    const int scelti = static_cast<int>(NumeriScelti().size());
    MostraScelti(scelti, " " + std::to_string(scelti));
    // The SuperEnalotto search can start only with a number to look for.
    if (Super()) cmdCalcola.SetEnabled(scelti > 0);
    if (testoScelti_ != prima) RicostruisciSorte();
}

void FinestraRicercaNumeri::MostraScelti(int scelti, std::string testo) {
    scelti_ = scelti;
    testoScelti_ = std::move(testo);
    lblSelezionati.SetCaption(testoScelti_);
}

// Offers one category per selected number, up to the game's limit; with none selected, or more
// than the limit, it offers them all. Four numbers give "Uno" to "Quattro"; twelve give all ten
// for the 10eLotto, and eight give all six for the SuperEnalotto. The default is the third entry,
// or the last one when only one or two exist. It reads scelti_, which must be up to date.
void FinestraRicercaNumeri::RicostruisciSorte() {
    const int n = scelti_;
    const int massimo = Super() ? 6 : 10;
    const int voci = n >= 1 && n <= massimo ? n : massimo;
    cboSorte.Clear();
    for (int k = 0; k < voci; ++k) cboSorte.AddItem(Super() ? NomiSorteSuper[k] : NomiSorte[k]);
    cboSorte.SetListIndex(n == 1 ? 0 : n == 2 ? 1 : 2);
}

void FinestraRicercaNumeri::cmdFormazione_Click(int i) {
    frameSceltaStampa.SetVisible(false);
    TipoGruppo = static_cast<std::int16_t>(i);
    // Only the first kind has a group 0; the other two are counted from 1, so their digit 0 would
    // match nothing.
    cmdNumero[0].SetEnabled(i == 0);
    for (int d = 1; d <= 9; ++d) cmdNumero[d].SetEnabled(true);
    ContaNumeriScelti();
}

// Adds to the selection every permitted number whose group label equals the digit. It never
// deselects, so successive clicks, even with different kinds of group, build up a union.
void FinestraRicercaNumeri::cmdNumero_Click(int d) {
    if (common::ctx().ElaborazioneInCorso()) return;
    frameSceltaStampa.SetVisible(false);
    // The kinds of the group buttons by index, the decine counted from 1.
    static constexpr struct {
        common::TipoGruppi tipo;
        int prima;
    } tipi[] = {
        {common::TipoGruppi::Cadenza, 0}, {common::TipoGruppi::DecinaNaturale, 1}, {common::TipoGruppi::Figura, 1}};
    // TipoGruppo is a public field, so it is checked before it indexes the table of three kinds.
    if (TipoGruppo < 0 || TipoGruppo > 2) return;
    const common::Filtro filtro = common::FiltroCorrente();
    for (int n = 1; n <= 90; ++n) {
        // The filter is applied here too, because a hidden number selected by its group would
        // enter the search without being visible.
        if (!filtro.NumeroConsentito(n)) continue;
        if (common::EtichettaDi(tipi[TipoGruppo].tipo, n, tipi[TipoGruppo].prima) == d) Seleziona(n - 1, true);
    }
    ContaNumeriScelti();
}

void FinestraRicercaNumeri::cmdCancella_Click() {
    for (int i = 0; i <= 89; ++i) Seleziona(i, false);
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    // The stored count must be zero before the categories are rebuilt, since RicostruisciSorte
    // reads it to offer the full set again.
    MostraScelti(0, "0");
    RicostruisciSorte();
    PulisciRisultati();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    if (Super()) cmdCalcola.SetEnabled(false);
}

// Empties the list, the count line and, through the derived window, the statistics. It leaves the
// selected numbers, the period and the minimum as they are.
void FinestraRicercaNumeri::PulisciRisultati() {
    frameSceltaStampa.SetVisible(false);
    MostraConteggio("");
    ListView1.Clear();
    PulisciStatistiche();
}

// Checks the selection, the period and the minimum in that order, and stops at the first that
// fails. The old results are cleared before the checks, so a refused search leaves an empty list
// rather than rows that no longer match the input.
void FinestraRicercaNumeri::cmdCalcola_Click() {
    // While another window calculates, a click changes nothing here.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    PulisciRisultati();
    const int n = scelti_;
    if (n <= 0) {
        ui::MsgBox("E' necessario selezionare almeno un numero !", ui::vbExclamation);
        return;
    }
    // The shared search indexes stay as they are: other windows start from them.
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SuperEnalotto = Super()})) return;
    int minimo = 0;
    // Turns the chosen text back into a score by its place in the game's table: "Cinque o cinque +
    // 1" gives 5. No match leaves 0, which is refused below.
    for (int k = 0; k < (Super() ? 6 : 10); ++k)
        if (cboSorte.Text() == (Super() ? NomiSorteSuper[k] : NomiSorte[k])) minimo = k + 1;
    if (minimo == 0) {
        ui::MsgBox("E' necessario selezionare la sorte minima da rilevare !", ui::vbExclamation);
        return;
    }
    PulisciRisultati();
    ProgressBar1.SetMax(periodo.Fine - periodo.Inizio);
    // Both the numbers and their count go in: the numbers drive the search, while the count
    // decides which statistics apply.
    if (!Cerca(periodo, NumeriScelti(), minimo, n)) {
        // Stopped: the cleared results are nothing to print.
        cmdStampa.SetEnabled(false);
        cmdPrintToFile.SetEnabled(false);
        return;
    }
    if (ListView1.Count() > 1) {
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
    ui::Fuoco(cmdHelp);
}

common::OpzioniEsecuzione FinestraRicercaNumeri::OpzioniRicerca() {
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    return o;
}

// Formats the heading as text at once, so a kept copy can't change with the controls.
FinestraRicercaNumeri::TestataRicerca FinestraRicercaNumeri::TestataOra() const {
    return {vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value()), LineaNumeri(NumeriScelti())};
}

void FinestraRicercaNumeri::MostraConteggio(const std::string& testo) {
    conteggio_ = testo;
    lblNumeroEstrazioni.SetCaption(testo);
}

// Stores the three texts and shows them in one step. The outputs read the stored ones, so a value
// written straight to a label would be missing from them. An index outside the array throws before
// any label is touched.
void frmRicercaNumeri10eLotto::MostraStatistica(int k, const std::array<std::string, 3>& valori) {
    statistiche_.at(static_cast<std::size_t>(k)) = valori;
    lblFreq[k].SetCaption(valori[0]);
    lblRitardo[k].SetCaption(valori[1]);
    lblRitardoMax[k].SetCaption(valori[2]);
}

void frmRicercaNumeri10eLotto::PulisciStatistiche() {
    for (int k = 0; k <= 10; ++k) MostraStatistica(k, {"0", "0", "0"});
}

bool frmRicercaNumeri10eLotto::Cerca(const common::Periodo& periodo, const std::vector<int>& scelti, int minimo,
                                     int n) {
    const ArchivioGioco archivio = ArchivioCorrente(Gioco::DieciELotto);
    // TestataOra is evaluated before the search starts, so the heading kept in corsa_ describes
    // the input used. The two callbacks let the search report its progress and ask whether to
    // stop.
    const auto esito = common::Esegui(*this, OpzioniRicerca(), corsa_, TestataOra(), [&](common::Esecuzione& e, const auto&) {
        return CercaNumeri10eLotto(
            archivio, periodo.Inizio, periodo.Fine, scelti, minimo, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    // A search that didn't start or was stopped returns before anything is displayed, so partial
    // results never reach the list.
    if (!esito.Avviata || esito.Fermata) return false;
    const RisultatoRicerca10eLotto& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    MostraConteggio("Estrazioni analizzate : " + std::to_string(r.Analizzate));
    for (int k = 0; k <= 10; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A score above the count of selected numbers can't occur: with four numbers, scores 5 to
        // 10 show "N.d." and 0 to 4 show their values.
        const auto testo = [k, n](auto v) { return k > n ? std::string("N.d.") : std::to_string(v); };
        MostraStatistica(k, {testo(r.Frequenza[i]), testo(r.Ritardo[i]), testo(r.RitardoStorico[i])});
    }
    int prog = 0;
    // The caller has already cleared the list; the kept rows are emptied here so that both start
    // again together.
    righe_.Svuota();
    for (const RigaRicerca10eLotto& riga : r.Righe) {
        RigaRicercaMostrata mostrata;
        mostrata.Data = vb::FormatData(common::SerialeEstrazione(riga.Indice));
        std::vector<std::string> celle;
        for (std::size_t p = 0; p < 20; ++p) {
            mostrata.Numeri[p] = vb::ADestra(std::to_string(riga.Numeri[p]), 2);
            mostrata.Scelto[p] = riga.Colpito[p];
            celle.push_back(mostrata.Numeri[p]);
        }
        celle.push_back(vb::ADestra(std::to_string(++prog), 4));
        // Copied first because mostrata is moved in the call below, which could leave its own Data
        // empty by the time it is read.
        const std::string data = mostrata.Data;
        ui::ListItem& item = righe_.Aggiungi(ListView1, std::move(mostrata), data, celle);
        item.SetCellColor(0, VerdeScuro);
        for (std::size_t p = 0; p < 20; ++p)
            if (riga.Colpito[p]) {
                // Cell 0 holds the date, so the number at position p sits in cell p + 1.
                item.SetCellColor(static_cast<int>(p + 1), RossoPieno);
                item.SetCellBold(static_cast<int>(p + 1), true);
            }
    }
    return true;
}

Ricerca10eLottoMostrata frmRicercaNumeri10eLotto::Mostrata() {
    Ricerca10eLottoMostrata m;
    // Headed by the search shown, whatever the pickers and the numbers show since.
    const TestataRicerca t = corsa_.Oppure([this] { return TestataOra(); });
    m.DataDa = t.DataDa;
    m.DataA = t.DataA;
    m.Numeri = t.Numeri;
    m.Conteggio = conteggio_;
    for (std::size_t k = 0; k <= 10; ++k) {
        const std::string nome = Categorie[k];
        // Drops the final " :" from the row title, so "Tre :" is output as "Tre". Every title must
        // keep those two characters at its end.
        m.Statistiche[k] = {nome.substr(0, nome.size() - 2), statistiche_[k][0], statistiche_[k][1],
                            statistiche_[k][2]};
    }
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void FinestraRicercaNumeri::cmdStampa_Click() {
    if (!cmdStampa.Enabled() || common::RifiutaStampaVuota(corsa_.Vuoto())) return;
    // The caption is rebuilt at each opening, because the page count depends on the rows now
    // listed.
    cmdStampaAnalitica.SetCaption(DidascaliaStampaTutto("Stampa la lista", Pagine()));
    ui::ApriRiquadro(frameSceltaStampa);
}

void FinestraRicercaNumeri::StampaScelta(bool analitica) {
    frameSceltaStampa.SetVisible(false);
    ProgressBar1.Controllo().SetVisible(false);
    common::StampaConDialogo([&](ui::Printer& p, int copie) { Stampa(p, copie, analitica); });
    // Back whether the printout went out, was cancelled or failed.
    ProgressBar1.Controllo().SetVisible(true);
}

void FinestraRicercaNumeri::cmdPrintToFile_Click() {
    if (!cmdPrintToFile.Enabled()) return;
    const std::string file =
        common::ChiediFileRapporto(corsa_.Vuoto(), Super() ? "Ricerca_numeri_superenalotto" : "Ricerca_numeri_10eLotto");
    // An empty name means there is no file to write, so the report isn't built.
    if (file.empty()) return;
    common::ScriviRapporto(file, Rapporto());
}

// Builds the whole displayed result to count its pages, so the count follows the same content as
// the full printout.
int frmRicercaNumeri10eLotto::Pagine() { return PagineAnalitica(Mostrata()); }

void frmRicercaNumeri10eLotto::Stampa(ui::Printer& p, int copie, bool analitica) {
    const Ricerca10eLottoMostrata m = Mostrata();
    if (analitica) StampaAnalitica10eLotto(p, copie, m);
    else StampaSintetica10eLotto(p, copie, m);
}

std::vector<std::string> frmRicercaNumeri10eLotto::Rapporto() { return RapportoRicerca10eLotto(Mostrata()); }

} // namespace stats
