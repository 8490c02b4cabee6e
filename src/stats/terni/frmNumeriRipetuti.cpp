/*
 * Runs the search for numbers, pairs, ambetti or terzine that repeat over a period, in one window
 * class that serves both the Lotto and the SuperEnalotto through its Super flag. A search reads
 * the controls into parameters, fills the upper-level list of formations and keeps the parameters
 * in Ultimi. Clicking a formation uses Ultimi to list the draws where it came out. Changing the
 * period, wheels, sorte or positions clears both lists, their stored rows and the kept headings.
 * Printing and saving take a snapshot of what is listed, after a small panel has asked which of
 * the two lists is wanted.
 */
#include "stats/terni/frmNumeriRipetuti.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Color.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

namespace {

constexpr ui::Color VerdeScuro = ui::RGB(0, 64, 0), RossoPieno = ui::RGB(255, 0, 0), Blu = ui::RGB(0, 0, 255);

// Pads each number to two characters so that the formations line up: 5, 12 and 90 become "
// 5-12-90". Only the first Quanti entries of Numeri are read.
std::string TestoFormazione(const FormazioneRipetuta& f) {
    std::string t;
    for (int q = 0; q < f.Quanti; ++q)
        t += (q ? "-" : "") + vb::ADestra(std::to_string(f.Numeri[static_cast<std::size_t>(q)]), 2);
    return t;
}

// Both searches stop on Esc or the close box, with the window's bar.
common::OpzioniEsecuzione OpzioniRicerca(common::BarraAvanzamento& barra) {
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &barra;
    return o;
}

} // namespace

// Super is fixed for the life of the window and decides which columns and controls exist, so later
// code that addresses cells by index must follow the same flag.
FinestraNumeriRipetuti::FinestraNumeriRipetuti(const char* nome, bool super) : ui::Form(nome), Super(super) {
    SetCaption(Super ? "Quintara - Numeri/Coppie/Terzine ripetute SuperEnalotto"
                     : "Quintara - Ricerca Numeri/Coppie/Terzine ripetute");
    SetClientSize(11640, 7680);
    txtNumeroEstrazioni.MaxLength = 4;
    txtNumeroEstrazioni.Alignment = 2;
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    cboSorte.Style = 2;
    // Leaving out "Ambetti" shifts "Terzine" from index 3 to index 2, which is why the index must
    // be read through SorteScelta and not cast directly.
    for (const char* s : {"Numeri", "Coppie", "Ambetti", "Terzine"})
        if (!Super || std::string_view(s) != "Ambetti") cboSorte.AddItem(s);
    ListView2.AddColumn("Ricorrenze", 1300);
    ListView2.AddColumn("Numeri", 1200);
    if (!Super) ListView2.AddColumn("Ruote", 900, 2);
    // Both layouts come to eight columns: date, five numbers, wheel and progressive, or date, six
    // numbers and progressive. "Prog." is therefore at index 7 in either window, which the sorting
    // by date relies on.
    ListView1.AddColumn("Data", 1200);
    for (const char* s : {"1°", "2°", "3°", "4°", "5°", "6°"})
        if (Super || std::string_view(s) != "6°") ListView1.AddColumn(s, 500, 2);
    if (!Super) ListView1.AddColumn("Ruota", 1200);
    ListView1.AddColumn("Prog.", 700, 1);
    if (Super) {
        // The sestina of a draw: no wheels, no positions, no best pair of wheels.
        for (int i = 0; i <= 11; ++i) chkRuota[i].SetVisible(false);
        chkPosDet.SetVisible(false);
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetVisible(false);
        cmdBest.SetVisible(false);
        Frame7.Move(Frame7.Left(), Frame7.Top(), Frame7.Width(), 700);
    }
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    frameSceltaStampa.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 0; i <= 3; ++i) optPeriodo[i].Click = [this, i] { optPeriodo_Click(i); };
    // FormCorrente is set before the shared wheel routine runs, and the results go last because
    // they belong to the former choice of wheels.
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
            AzzeraRisultati();
        };
    cboSorte.Click = [this] { cboSorte_Click(); };
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(chkPosDet.Value() == ui::vbChecked);
        AzzeraRisultati();
    };
    for (int p = 1; p <= 5; ++p) chkPosizione[p].Click = [this] { AzzeraRisultati(); };
    // One handler serves all three controls, since a different stretch makes the listed results
    // stale.
    DTPickerDa.Change = DTPickerA.Change = txtNumeroEstrazioni.Change = [this] { AzzeraRisultati(); };
    txtNumeroEstrazioni.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdBest.Click = [this] { cmdBest_Click(); };
    // The two output buttons only open the choice panel and record whether to print or save. The
    // panel's own buttons read stampa_ when clicked, so one pair of buttons serves both purposes.
    cmdStampa.Click = [this] { MostraScelta(true); };
    cmdPrintToFile.Click = [this] { MostraScelta(false); };
    CollegaSceltaStampa(frameSceltaStampa, cmdAnnulla);
    cmdStampaListaRipetuti.Click = [this] { StampaOSalva(true, stampa_); };
    cmdStampaListaEstrazioni.Click = [this] { StampaOSalva(false, stampa_); };
    ListView2.ItemClick = [this](int riga) { ListView2_Click(riga); };
    // The clicked column counts from 1 and the sort key from 0. Clicking "Data" sorts on key 7,
    // because dates as text would not follow the calendar, while the progressive does. Each click
    // also reverses the direction, even when it moves to another column.
    for (ui::ListView* l : {&ListView1, &ListView2})
        l->ColumnClick = [this, l](int colonna) {
            // "Data" orders the draws by their running number, that is by date.
            l->SetSortKey(l == &ListView1 && colonna == 1 ? 7 : colonna - 1);
            l->SetSorted(true);
            l->SetSortOrder(l->SortOrder() == 1 ? 0 : 1);
        };
    cmdGioca.Click = [this] {
        if (Super) MostraGiocateGioco(Gioco::SuperEnalotto);
        else bets::MostraGiocate();
    };
    cmdHelp.Click = [] {
        if (!common::ctx().ElaborazioneInCorso()) common::ctx().Guida.HelpContext(4040);
    };
}

void FinestraNumeriRipetuti::Form_Load() {
    cboSorte.SetListIndex(0);
    optPeriodo[0].SetValue(true);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    if (Super) common::CaricaSettaggiRicerca(false);
    else common::CaricaRuoteConNazionale();
    AzzeraRisultati();
}

// Lists, stored rows, the chosen line and the headings must be emptied together, or an output
// could mix two searches. In Ultimi only the wheels and positions are reset; a search that
// succeeds replaces the whole of it.
void FinestraNumeriRipetuti::AzzeraRisultati() {
    ListView1.Clear();
    ListView2.Clear();
    ripetuti_.Svuota();
    estrazioni_.Svuota();
    rigaScelta_.clear();
    corsa_.Svuota();
    frameSceltaStampa.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    Ultimi.Ruote.fill(false);
    Ultimi.Posizioni.fill(false);
}

// Option 0 counts back a number of draws and option 3 takes two dates; options 1 and 2 need no
// input, so they leave both kinds of field disabled.
void FinestraNumeriRipetuti::optPeriodo_Click(int i) {
    txtNumeroEstrazioni.SetEnabled(i == 0);
    DTPickerDa.SetEnabled(i == 3);
    DTPickerA.SetEnabled(i == 3);
    AzzeraRisultati();
}

SorteRipetuti FinestraNumeriRipetuti::SorteScelta() const {
    const int i = std::max(0, cboSorte.ListIndex());
    // The SuperEnalotto list has no "Ambetti": its third entry is "Terzine".
    return Super && i == 2 ? SorteRipetuti::Terzine : static_cast<SorteRipetuti>(i);
}

// Fixed positions apply to single numbers only. Position boxes need both that sorte and the ticked
// chkPosDet, so returning to "Numeri" restores them if the tick is still there.
void FinestraNumeriRipetuti::cboSorte_Click() {
    const bool numeri = cboSorte.ListIndex() == 0;
    chkPosDet.SetEnabled(numeri);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(numeri && chkPosDet.Value() == ui::vbChecked);
    AzzeraRisultati();
}

// Fills p from the controls and returns false after a refusal, in which case p may be partly
// filled and must not be used. It can also move the date pickers, whose Change handler clears the
// results, so it has to run before rows are listed or Ultimi is set.
bool FinestraNumeriRipetuti::LeggiParametri(ParametriRipetuti& p) {
    const auto Cerca = Super ? common::CercaEstrazioneSuperEnalotto : common::CercaEstrazione;
    std::int32_t inizio = p.Periodo.Inizio, fine = p.Periodo.Fine;
    int opzione = 0;
    for (int i = 0; i <= 3; ++i)
        if (optPeriodo[i].Value()) opzione = i;
    // Options 0 to 2 end at the draw selected in frmDati, and only the start is worked out here.
    if (opzione < 3) {
        auto& dati = ui::form<common::frmDati>();
        fine = dati.Indice(false);
        if (opzione == 0) {
            // The text is converted with an upper limit that fits 32 bits; empty or zero input
            // falls below 1 and is refused with the focus put back on the field.
            const std::int32_t n = vb::ValArrotondato(txtNumeroEstrazioni.Text(), 2147483647.0);
            if (n < 1) {
                ui::MsgBox("Inserire un numero valido!");
                ui::Fuoco(txtNumeroEstrazioni);
                return false;
            }
            // A stretch longer than the archive starts at its first draw.
            inizio = std::max(1, fine - n + 1);
        } else {
            int anno = 0, mese = 0, giorno = 0;
            vb::SplitDate(dati.dtpDataFine.Value(), anno, mese, giorno);
            // Option 1 starts on the same day one year before the end date, option 2 on 1 January
            // of the end date's year. For an end on 15 May 2020 these are 15 May 2019 and 1
            // January 2020.
            const std::int32_t da = opzione == 1 ? vb::DateSerial(anno - 1, mese, giorno) : vb::DateSerial(anno, 1, 1);
            const auto r = Cerca(vb::FormatData(da), false);
            if (r.ErroreData) return false;
            inizio = r.EstrazioneTrovata;
        }
    } else {
        const auto da = Cerca(vb::FormatData(DTPickerDa.Value()), false);
        if (da.ErroreData) return false;
        inizio = da.EstrazioneTrovata;
        // The picker is moved to the date of the draw actually found, so the window and the title
        // built later show the stretch really searched.
        DTPickerDa.SetValue(da.DataEstrazioneTrovata);
        const auto a = Cerca(vb::FormatData(DTPickerA.Value()), true);
        if (a.ErroreData) return false;
        fine = a.EstrazioneTrovata;
        DTPickerA.SetValue(a.DataEstrazioneTrovata);
    }
    // Equal ends are accepted and give a stretch of a single draw.
    if (fine < inizio) {
        ui::MsgBox("Data finale minore della data iniziale !", ui::vbExclamation);
        return false;
    }
    p.Periodo = common::PeriodoEstrazioni(Super, inizio, fine);
    p.Sorte = SorteScelta();
    const bool posDet = chkPosDet.Value() == ui::vbChecked && p.Sorte == SorteRipetuti::Numeri;
    // Without fixed positions all five are marked, so the search needs no separate case for "any
    // position". Entry 0 is unused, hence the check below starts from the second element.
    for (std::size_t k = 1; k <= 5; ++k) p.Posizioni[k] = !posDet || chkPosizione[static_cast<int>(k)].Value() == ui::vbChecked;
    if (posDet && std::find(p.Posizioni.begin() + 1, p.Posizioni.end(), true) == p.Posizioni.end()) {
        ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
        return false;
    }
    // Box 0 stands for wheels 1 to 10 and leaves out wheel 11, which counts only if its own box is
    // ticked. With box 0 alone ticked, entries 1 to 10 are true and 11 is false.
    for (std::size_t w = 1; w <= 11; ++w)
        p.Ruote[w] = chkRuota[static_cast<int>(w)].Value() == ui::vbChecked ||
                     (w <= 10 && chkRuota[0].Value() == ui::vbChecked);
    p.Filtro = common::FiltroCorrente();
    return true;
}

void FinestraNumeriRipetuti::cmdCalcola_Click() {
    auto& c = common::ctx();
    if (c.ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Sorting is switched off so that the rows stay in the order they are added. A sort left from
    // an earlier click would separate the count headings from the formations below them.
    ListView2.SetSorted(false);
    AzzeraRisultati();
    ParametriRipetuti p;
    if (!LeggiParametri(p)) return;
    ProgressBar1.SetMax(p.Periodo.Fine - p.Periodo.Inizio);
    // TestataOra is called after LeggiParametri, so the headings pick up any dates it has moved.
    // They are taken before the count starts and describe the settings it was started with.
    const auto esito = common::Esegui(
        *this, OpzioniRicerca(ProgressBar1), corsa_, TestataOra(), [&](common::Esecuzione& e, const Testata&) {
            const auto avanzamento = [&e](std::int32_t v) { e.Progresso(v); };
            const auto stop = [&e] { return e.Stop(); };
            return Super
                       ? CalcolaRipetuti(ArchivioCorrente(Gioco::SuperEnalotto), p.Periodo, p.Sorte, avanzamento, stop)
                       : CalcolaRipetuti(c.Estrazioni.Tutti(), p, avanzamento, stop);
        });
    // A stopped count lists nothing: the lists stay empty, as the run left them.
    if (esito.Fermata) corsa_.Svuota();
    if (!esito.Avviata || esito.Fermata) return;
    const std::vector<FormazioneRipetuta>& elenco = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    // Kept for ListView2_Click, which must look up the draws with the period, wheels, positions
    // and filter of this search.
    Ultimi = p;
    // No count is -1, so the first formation always gets a heading. Counts 7, 7, 6 give "7 volte",
    // a blank and "6 volte"; this works as one heading per count only while equal counts arrive
    // next to each other.
    std::int32_t gruppo = -1;
    for (const FormazioneRipetuta& f : elenco) {
        const std::string testa =
            f.Conteggio != gruppo ? vb::ADestra(std::to_string(f.Conteggio), Super ? 3 : 4) + " volte : " : " ";
        gruppo = f.Conteggio;
        // The two zeros mean that no pair of wheels belongs to the row, and a click on it then
        // uses all the wheels of the search.
        RigaRipetuta riga{f, 0, 0, {testa, TestoFormazione(f), Super ? "" : " "}};
        const std::vector<std::string> celle =
            Super ? std::vector<std::string>{riga.Testo.Numeri} : std::vector<std::string>{riga.Testo.Numeri, riga.Testo.Ruote};
        ripetuti_.Aggiungi(ListView2, std::move(riga), testa, celle);
    }
    cmdStampa.SetEnabled(ListView2.Count() > 0);
    cmdPrintToFile.SetEnabled(ListView2.Count() > 0);
}

void FinestraNumeriRipetuti::cmdBest_Click() {
    auto& c = common::ctx();
    if (c.ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    ParametriRipetuti p;
    int ruote = 0;
    // Counts the wheels by the same rule as LeggiParametri, box 0 standing for ten. The check
    // comes before the clearing, so a refusal here leaves the present results on screen. Two
    // wheels would form a single pair, with nothing to compare it to.
    for (std::size_t w = 1; w <= 11; ++w)
        ruote += chkRuota[static_cast<int>(w)].Value() == ui::vbChecked || (w <= 10 && chkRuota[0].Value() == ui::vbChecked);
    if (ruote < 3) {
        ui::MsgBox("Selezionare almeno 3 ruote!", ui::vbExclamation, "Errore");
        return;
    }
    ListView2.SetSorted(false);
    AzzeraRisultati();
    // The stretch is read once, so a refusal is told once and not for every pair of wheels.
    if (!LeggiParametri(p)) return;
    // One step for each unordered pair of wheels: 3 wheels make 3 pairs, 10 make 45 and all 11
    // make 55.
    ProgressBar1.SetMax(ruote * (ruote - 1) / 2);
    ProgressBar1.SetValue(0);
    const auto esito = common::Esegui(
        *this, OpzioniRicerca(ProgressBar1), corsa_, TestataOra(), [&](common::Esecuzione& e, const Testata&) {
            return MiglioreCoppiaRuote(
                c.Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
        });
    // A stopped search lists nothing: the lists stay empty, as the run left them.
    if (esito.Fermata) corsa_.Svuota();
    if (!esito.Avviata || esito.Fermata) return;
    const std::vector<RipetutaSuCoppia>& righe = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    Ultimi = p;
    for (const RipetutaSuCoppia& r : righe) {
        const auto j = static_cast<std::size_t>(r.Ruota1), k = static_cast<std::size_t>(r.Ruota2);
        // Here each row carries its own count and its two wheels, which are stored as numbers for
        // the later lookup and as text for the list.
        RigaRipetuta riga{r.Formazione, r.Ruota1, r.Ruota2,
                          {vb::ADestra(std::to_string(r.Formazione.Conteggio), 4) + " volte :", TestoFormazione(r.Formazione),
                           std::string(c.SigleRuote[j]) + "-" + std::string(c.SigleRuote[k])}};
        // The texts are copied out first because riga is moved into the store by the same call
        // that needs them.
        const std::string testo = riga.Testo.Testo;
        const std::vector<std::string> celle{riga.Testo.Numeri, riga.Testo.Ruote};
        ripetuti_.Aggiungi(ListView2, std::move(riga), testo, celle);
    }
    // The print buttons follow the final list.
    cmdStampa.SetEnabled(ListView2.Count() > 0);
    cmdPrintToFile.SetEnabled(ListView2.Count() > 0);
}

// Rows count from 1, and a click outside the list is ignored. Only the draws are cleared here; the
// formations stay, so the reference to the chosen row remains valid throughout. DellaVoce finds
// the stored row from the list item, which matters once the list has been sorted.
void FinestraNumeriRipetuti::ListView2_Click(int riga) {
    if (ListView2.Count() == 0 || riga < 1 || riga > ListView2.Count()) return;
    ListView1.Clear();
    estrazioni_.Svuota();
    const RigaRipetuta& scelta = ripetuti_.DellaVoce(ListView2, riga);
    const FormazioneRipetuta& f = scelta.Formazione;
    std::array<bool, 12> ruote = Ultimi.Ruote;
    // A row from the best pair search is looked up only on its two wheels: for wheels 2 and 7,
    // just those entries are true. Other rows keep the wheels saved in Ultimi.
    if (scelta.Ruota1 != 0) {
        ruote.fill(false);
        ruote[static_cast<std::size_t>(scelta.Ruota1)] = true;
        ruote[static_cast<std::size_t>(scelta.Ruota2)] = true;
    }
    ParametriRipetuti p = Ultimi;
    p.Sorte = SorteScelta();
    int prog = 0;
    const auto& c = common::ctx();
    const ArchivioGioco super = ArchivioCorrente(Gioco::SuperEnalotto);
    for (const UscitaRipetuta& u : Super ? UsciteFormazione(super, p.Periodo, f)
                                         : UsciteFormazione(c.Estrazioni.Tutti(), p, ruote, f)) {
        RipetutiMostrati::Estrazione e;
        e.Data = Super ? super.Data(u.Indice) : vb::FormatData(common::SerialeEstrazione(u.Indice));
        std::vector<std::string> celle;
        for (std::size_t k = 0; k < static_cast<std::size_t>(u.Quanti); ++k) {
            e.Numeri[k] = vb::ADestra(std::to_string(u.Numeri[k]), 2);
            e.Colpito[k] = u.Colpito[k];
            celle.push_back(e.Numeri[k]);
        }
        if (!Super) {
            e.Ruota = c.NomiRuote[static_cast<std::size_t>(u.Ruota)];
            celle.push_back(e.Ruota);
        }
        // Right-aligned, so that its text order is its numeric order.
        e.Prog = vb::ADestra(std::to_string(++prog), 5);
        celle.push_back(e.Prog);
        // Copied before e is moved into the store, as the list still needs it for the first cell.
        const std::string data = e.Data;
        ui::ListItem& riga1 = estrazioni_.Aggiungi(ListView1, std::move(e), data, celle);
        riga1.SetCellColor(0, VerdeScuro);
        // Blue marks the wheel name at index 6, or the progressive at index 7 for the
        // SuperEnalotto, which has its sixth number at index 6.
        riga1.SetCellColor(Super ? 7 : 6, Blu);
        for (std::size_t k = 0; k < static_cast<std::size_t>(u.Quanti); ++k)
            if (u.Colpito[k]) {
                // Cell 0 holds the date, so the number at k is in cell k + 1.
                riga1.SetCellColor(static_cast<int>(k + 1), RossoPieno);
                riga1.SetCellBold(static_cast<int>(k + 1), true);
            }
    }
    // The SuperEnalotto line takes its count from the draws just listed; the other window joins
    // the first two cells of the chosen row. Mostrati passes this line to the outputs.
    rigaScelta_ = Super ? std::to_string(ListView1.Count()) + " volte :  " + scelta.Testo.Numeri
                        : scelta.Testo.Testo + " " + scelta.Testo.Numeri;
}

// Reads the headings from the controls as they stand at the call. Searches hand them to Esegui,
// and Mostrati falls back on them when no run is kept.
FinestraNumeriRipetuti::Testata FinestraNumeriRipetuti::TestataOra() {
    Testata t;
    int opzione = 0;
    for (int i = 0; i <= 3; ++i)
        if (optPeriodo[i].Value()) opzione = i;
    t.Titolo = TitoloRipetuti(cboSorte.Text(), opzione, txtNumeroEstrazioni.Text(), vb::FormatData(DTPickerDa.Value()),
                              vb::FormatData(DTPickerA.Value()), Super);
    if (Super) {
        // Neither wheels nor positions.
    } else if (chkRuota[0].Value() == ui::vbChecked) {
        t.Ruote = "Tutte";
    } else {
        // The separator is added only once something is in the text, so a single wheel appears
        // without a comma.
        for (std::size_t w = 1; w <= 11; ++w)
            if (chkRuota[static_cast<int>(w)].Value() == ui::vbChecked)
                t.Ruote += (t.Ruote.empty() ? "" : ", ") + std::string(common::ctx().SigleRuote[w]);
    }
    t.Restrizioni = common::DescrizioneRestrizioni(false);
    if (!Super) t.Posizioni = common::DescrizionePosizioniDeterminate(*this);
    return t;
}

// Builds the snapshot for all four outputs. Both lists are read in their displayed order, so a
// sort made by the user carries over to paper and file.
RipetutiMostrati FinestraNumeriRipetuti::Mostrati() {
    RipetutiMostrati m;
    const Testata t = corsa_.Oppure([this] { return TestataOra(); });
    m.Super = Super;
    m.Titolo = t.Titolo;
    m.Ruote = t.Ruote;
    m.Restrizioni = t.Restrizioni;
    m.Posizioni = t.Posizioni;
    m.RigaScelta = rigaScelta_;
    for (const RigaRipetuta& r : ripetuti_.InOrdine(ListView2)) m.Ripetuti.push_back(r.Testo);
    m.Estrazioni = estrazioni_.InOrdine(ListView1);
    return m;
}

void FinestraNumeriRipetuti::MostraScelta(bool stampa) {
    stampa_ = stampa;
    cmdStampaListaRipetuti.SetCaption(stampa ? "Stampa lista ripetuti" : "Salva lista ripetuti");
    cmdStampaListaEstrazioni.SetCaption(stampa ? "Stampa lista estrazioni" : "Salva lista estrazioni");
    ui::ApriRiquadro(frameSceltaStampa);
}

// The first flag selects formations or draws, the second printing or saving. The panel is hidden
// first, so it closes even when the list turns out to be empty. The list of draws is empty until a
// formation has been clicked.
void FinestraNumeriRipetuti::StampaOSalva(bool ripetuti, bool stampa) {
    frameSceltaStampa.SetVisible(false);
    const RipetutiMostrati m = Mostrati();
    const bool vuota = ripetuti ? m.Ripetuti.empty() : m.Estrazioni.empty();
    const char* const nessuna = ripetuti ? "Nessuna lista da stampare!" : "Nessuna estrazione da stampare!";
    if (stampa) {
        common::StampaConDialogo([&](ui::Printer& p, int copie) {
            // The list is checked once the printer is chosen, as the window always did.
            if (vuota) {
                ui::MsgBox(nessuna);
                return;
            }
            if (ripetuti) StampaRipetuti(p, copie, m);
            else StampaEstrazioniRipetute(p, copie, m);
        });
        return;
    }
    // For a file the check comes before the name is asked, so an empty list never opens the file
    // dialog.
    if (vuota) {
        ui::MsgBox(nessuna);
        return;
    }
    const std::string base = ripetuti ? "NumeriRipetuti" : "Estrazioni_NumeriRipetuti";
    const std::string file = common::ChiediFileRapporto(false, Super ? base + "_Superenalotto" : base);
    // An empty name means no file was chosen, and nothing is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, ripetuti ? RapportoRipetuti(m) : RapportoEstrazioniRipetute(m));
}

} // namespace stats
