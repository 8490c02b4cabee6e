/*
 * Turns the window's dates, wheels and counts into one long calculation, and shows, saves,
 * reopens, compares and prints its outcome. A run or an opened file fills Corrente, and
 * VisualizzaRisultati builds Vista from it, which feeds the lists, the summary and the printouts.
 * FileDellaCorsa and IntestazioneMostrata are copies taken when a result is complete, so saving
 * and printing don't depend on what the boxes hold later. PulisciRisultati drops the view when a
 * date or the tabulato wheel changes. InCaricamento, BloccoSede and BloccoSincronizza hold
 * handlers back while the code itself changes the controls.
 */
#include "rational/lunghette/frmLunghette.h"

#include "rational/followup/ValoriControlli.h"
#include "rational/lunghette/ControlliTabulati.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/lunghette/TabulatoLibero.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace rational::lunghette {

namespace {
// The compared columns are headed by the compared file's dates; with no comparison on
// screen they say what they are for (the printout and report keep their blank headings).
constexpr const char* OmniaConfronto = "Omnia confr.";
constexpr const char* TabulatiConfronto = "Tabulati confr.";

constexpr ui::Color Grigio = 0xE0E0E0, Bianco = 0xFFFFFF;
constexpr const char* Ini = "Quintara11";
constexpr const char* FiltroLunghette = "File Lunghette Quintara (*.LZQ)|*.LZQ";

// A view of the archive held by the shared context, not a copy. Draws are numbered from 1 in this
// window, so draw d is element d - 1.
std::span<const common::RecordEstrazione> Archivio() { return common::ctx().Estrazioni.Tutti(); }

std::filesystem::path Cartella() { return common::PercorsoFile(CartellaLunghette); }

std::string Data(const ui::DatePicker& p) { return vb::FormatData(p.Value()); }

// A box's whole number as the run reads it, or 0 for a text that is no whole number in range
// ("1a" is none: it is refused as an empty box is, not read as 1).
int Intero(const std::string& testo) {
    // Blank and malformed texts give 0, and so does a conversion that throws. Callers can then
    // refuse them all with one test for a value below 1.
    if (!common::TestoIntero(testo)) return 0;
    try {
        return vb::ValTroncato(testo, 1e9);
    } catch (...) {
        return 0;
    }
}

void Errore(const std::string& testo, int icona) { ui::MsgBox(testo, icona, "Errore"); }

} // namespace

// The lists are filled and the defaults set before any handler is attached further down, so none
// of these changes can run a handler on a half-built window.
frmLunghette::frmLunghette() : ui::Form(FormName) {
    SetCaption("Lunghette");
    SetClientSize(15420, 12600); // room for the synchronise box beside the date buttons
    for (const char* nome : {"BARI", "CAGLIARI", "FIRENZE", "GENOVA", "MILANO", "NAPOLI", "PALERMO", "ROMA", "TORINO",
                             "VENEZIA", "NAZIONALE"})
        cboRuota.AddItem(nome);
    cboRuota.Style = 2;
    cboDecQui.Style = 2;
    cboDecQui.AddItem("Decine");
    cboDecQui.AddItem("Quindicine");
    cboTutti90.Style = 2;
    cboTutti90.AddItem("NO");
    cboTutti90.AddItem("Si");
    cboPercMinima.Style = 2;
    for (auto p : PercentualiMinime) cboPercMinima.AddItem(std::string(p));
    CboSceltaVisualizzazione.Style = 2;
    CboSceltaVisualizzazione.AddItem("Totale");
    CboSceltaVisualizzazione.AddItem("Singola ruota");
    chkSincronizza.SetValue(ui::vbChecked);
    chkUnica.SetValue(ui::vbChecked);
    chkLibro.SetValue(ui::vbChecked);
    chkCorrelati.SetValue(ui::vbChecked);
    chkScompensati.SetValue(ui::vbChecked);
    optColpi[0].SetValue(true);
    for (int k = 0; k <= 3; ++k) chkEstraMeno[k].SetValue(ui::vbChecked);
    // The options frame has no way to be opened: its boxes keep the offsets 0 to 3.
    cmdOpzioni.SetVisible(false);
    cmdOpzioni.SetEnabled(false);
    cmdOpzioni.SetBackColor(Grigio);
    fraOpzioni.SetVisible(false);
    cmdCalcolaOmnia.SetVisible(false);
    cmdConfrontaEstrazionePrecedente.SetVisible(false);
    cmdConfronta.SetEnabled(false);
    cmdSalva.SetEnabled(false);
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    cmdGeneraLunghetta.SetToolTipText("Genera la lunghetta");
    cmdStampa.SetToolTipText("Stampa");
    cmdPrintToFile.SetToolTipText("Salva su file");
    cmdReset.SetToolTipText("Cancella tutto e resetta i valori di default");
    File1.SetPattern("*.LZQ");
    // The order matters: PulisciRisultati and VisualizzaRisultati rename the compared columns by
    // position, 2 and 4 counting from 0. A column inserted before them would shift the headings.
    for (int l = 0; l <= 1; ++l) {
        ListView1[l].AddColumn("N.", 500);
        ListView1[l].AddColumn("Omnia", 1500);
        ListView1[l].AddColumn(OmniaConfronto, 1500);
        ListView1[l].AddColumn("Tabulati", 1500);
        ListView1[l].AddColumn(TabulatiConfronto, 1500);
        ListView1[l].AddColumn("Tab.Sort.", 800);
    }

    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdGeneraLunghetta.Click = [this] { cmdGeneraLunghetta_Click(); };
    // The first argument picks the date, false for the search and true for the tabulato. The
    // second is the direction: -1 the draw before, 1 the one after, 0 the last in the archive.
    cmdDataPrec.Click = [this] { Passo(false, -1); };
    cmdDataSucc.Click = [this] { Passo(false, 1); };
    cmdUltima.Click = [this] { Passo(false, 0); };
    cmdDataPrecTab.Click = [this] { Passo(true, -1); };
    cmdDataSuccTab.Click = [this] { Passo(true, 1); };
    cmdUltimaTab.Click = [this] { Passo(true, 0); };
    // A date typed or picked by hand is first brought to the draw found for it, then the results
    // are cleared because they belong to the former date.
    DTPickerA.LostFocus = [this] {
        MostraNumeriEstrazione(false);
        PulisciRisultati();
    };
    DTPickerTab.LostFocus = [this] {
        MostraNumeriEstrazione(true);
        PulisciRisultati();
    };
    cboRuota.Click = [this] { cboRuota_Click(); };
    cboDecQui.Click = [this] { cboDecQui_Click(); };
    chkLibro.Click = [this] { chkLibro_Click(); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 2; ++i) cmdSede[i].Click = [this, i] { cmdSede_Click(i); };
    // The first three characters are selected on entry, so typing over a count such as 27 replaces
    // it instead of adding to it.
    for (auto* t : {&txtTabulati, &txtNumeroVolte})
        t->GotFocus = [t] {
            t->SelStart = 0;
            t->SelLength = 3;
        };
    // The key code comes by reference, so what the filter returns takes the place of the key
    // pressed.
    txtTabulati.KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k, false, false); };
    cmdOpzioni.Click = [this] { fraOpzioni.SetVisible(true); };
    cmdOk.Click = [this] { fraOpzioni.SetVisible(false); };
    cmdSalva.Click = [this] { cmdSalva_Click(); };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdConfronta.Click = [this] { cmdConfronta_Click(); };
    cmdConfrontaEstrazionePrecedente.Click = [this] { cmdConfrontaEstrazionePrecedente_Click(); };
    cmdReset.Click = [this] { cmdReset_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// InCaricamento stays set while the controls get their starting values: Form_Resize returns at
// once and chkRuota_Click counts the wheels by itself. It is cleared before the folder is
// examined, and the closing Form_Resize then does the layout once with everything in place.
void frmLunghette::Form_Load() {
    InCaricamento = true;
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    // The height is the one Form_Unload stores under the same key. A zero or negative value is
    // ignored and the window keeps its own height.
    const int altezza = common::LeggiInteroIni("Settings", "LunghetteHeight", 13000, true);
    if (altezza > 0) Move(Left(), Top(), Width(), altezza);
    common::CaricaRuoteConNazionale();
    // The tabulato picker starts on the search date, before the wheel shows the numbers of both.
    DTPickerTab.SetValue(DTPickerA.Value());
    // Once more on the whole saved choice, which the loader ticked box by box.
    chkRuota_Click(-1);
    common::ImpostaColoriForm(*this);
    cboDecQui.SetListIndex(1);
    CboSceltaVisualizzazione.SetListIndex(1);
    cboPercMinima.SetListIndex(4);
    // The combo starts on the first ticked wheel. With boxes 5 and 8 ticked, ruota is 5 and entry
    // 4, MILANO, is chosen. With the all-wheels box ticked, or no box at all, ruota is 0 and the
    // maximum with 1 leads to entry 0, BARI.
    int ruota = 0;
    for (int i = 1; i <= 11 && ruota == 0; ++i)
        if (Spuntata(chkRuota[i])) ruota = i;
    if (Spuntata(chkRuota[0])) ruota = 0;
    cboRuota.SetListIndex(std::max(ruota, 1) - 1);
    cboTutti90.SetListIndex(0);
    InCaricamento = false;
    // The folder of the saved lunghette, made when missing. One that can't be read leaves the
    // window whole, without the comparison with the previous draw's file.
    std::error_code ec;
    common::CreaCartella(Cartella());
    // Opening an iterator is the test for a readable folder. The error_code form reports a failure
    // in ec instead of throwing, and FileLunghette then returns an empty list for as long as the
    // window lives.
    std::filesystem::directory_iterator prova(Cartella(), ec);
    CartellaIlleggibile = static_cast<bool>(ec);
    if (CartellaIlleggibile) ui::MsgBox("Impossibile leggere la cartella Lunghette", ui::vbExclamation, "Errore");
    else File1.SetPath(Cartella().string());
    // Both pickers hold the same date here, so the two calls that follow look up the same draw.
    DTPickerTab.SetValue(DTPickerA.Value());
    MostraNumeriEstrazione(true);
    MostraNumeriEstrazione(false);
    Form_Resize();
}

// Everything below the lists hangs from the bottom edge, and each position is worked out from the
// control moved just before, so the order of the moves matters. At height 13000 the bar goes to
// 8920, the summary to 9300, the file buttons to 11600 and the reset button to 11800. The maxima
// with 0 keep a very low window from giving negative positions or heights.
void frmLunghette::Form_Resize() {
    if (InCaricamento) return;
    const int h = Height();
    auto& barra = ProgressBar1.Controllo();
    barra.Move(barra.Left(), std::max(h - 4080, 0));
    // The lists end just above the progress bar, below the window's taller parameter rows.
    for (int l = 0; l <= 1; ++l)
        ListView1[l].Move(ListView1[l].Left(), ListView1[l].Top(), ListView1[l].Width(),
                          std::max(barra.Top() - 40 - ListView1[l].Top(), 0));
    ListViewRiepiloghi.Move(ListViewRiepiloghi.Left(), barra.Top() + 380);
    fraPulsantiFile.Move(fraPulsantiFile.Left(), ListViewRiepiloghi.Top() + 2300);
    cmdConfrontaEstrazionePrecedente.Move(cmdConfrontaEstrazionePrecedente.Left(), ListViewRiepiloghi.Top() + 2450);
    cmdReset.Move(cmdReset.Left(), fraPulsantiFile.Top() + 200);
    lblReset.Move(lblReset.Left(), cmdReset.Top() + 110);
    File1.Move(File1.Left(), fraPulsantiFile.Top());
}

void frmLunghette::Form_Unload() {
    // In window state 1 nothing is written, so the position and height stored earlier stay as they
    // are.
    if (WindowState() == 1) return;
    common::SalvaPosizioneForm(*this, false);
    common::ScriviIni(Ini, "Settings", "LunghetteHeight", std::to_string(Height()));
}

int frmLunghette::LimiteColpi() const {
    return seguito::LimiteColpi(optColpi);
}

// Shows the five numbers of the draw found for one of the two dates, on the wheel of cboRuota, and
// moves that picker onto the draw's own date. After a date error both the picker and the labels
// stay as they were.
void frmLunghette::MostraNumeriEstrazione(bool tabulato) {
    auto& picker = tabulato ? DTPickerTab : DTPickerA;
    const auto r = common::CercaEstrazione(Data(picker), true);
    if (r.ErroreData) return;
    picker.SetValue(common::SerialeEstrazione(r.EstrazioneTrovata));
    // With no entry selected the list index is -1, which would give wheel 0. The clamp makes it 1,
    // so the index w - 1 below can't go under zero.
    const int w = std::clamp(cboRuota.ListIndex() + 1, 1, 11);
    const auto a = Archivio();
    for (int p = 1; p <= 5; ++p) {
        // The draw number is checked against the archive before it is used as an index. A number
        // outside it, as with an empty archive, shows five zeros.
        const int n = r.EstrazioneTrovata >= 1 && r.EstrazioneTrovata <= static_cast<std::int32_t>(a.size())
                          ? a[static_cast<std::size_t>(r.EstrazioneTrovata - 1)].Ruote[w - 1][p - 1]
                          : 0;
        (tabulato ? lblNumeroTabulati[p] : lblNumero[p]).SetCaption(std::to_string(n));
    }
}

// Each date steps from its own draw, so synchronised dates keep their distance: draws 100 and 90
// become 101 and 91. A date already at the first or last draw stays there. If it is the one whose
// button was pressed, the method returns before the other is moved; if it is the other one, only
// the distance changes. Direction 0 takes both to the last draw.
void frmLunghette::Passo(bool tabulato, int verso) {
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    if (ultima < 1) return;
    auto& picker = tabulato ? DTPickerTab : DTPickerA;
    std::int32_t d = ultima;
    if (verso != 0) {
        // A date the search refuses has had its message; the step does nothing.
        const auto r = common::CercaEstrazione(Data(picker), true);
        if (r.ErroreData) return;
        if (verso < 0) {
            if (r.EstrazioneTrovata < 2) return;
            d = r.EstrazioneTrovata - 1;
        } else {
            if (r.EstrazioneTrovata >= ultima) return;
            d = r.EstrazioneTrovata + 1;
        }
    }
    // Only the search date has a text box behind it, the one cmdGeneraLunghetta_Click hands to
    // LeggiPeriodo as the end of the period.
    if (!tabulato) txtDataFine.SetText(common::DataEstrazione(d));
    picker.SetValue(common::SerialeEstrazione(d));
    MostraNumeriEstrazione(tabulato);
    PulisciRisultati();
    // The other date is moved by a second call of this same method. The flag makes that inner call
    // stop after its own step; without it the two dates would go on calling each other.
    if (Spuntata(chkSincronizza) && !BloccoSincronizza) {
        BloccoSincronizza = true;
        Passo(!tabulato, verso);
        BloccoSincronizza = false;
    }
}

void frmLunghette::cboRuota_Click() {
    // Wheels count from 1 and list entries from 0. The value 0 means no wheel chosen, and the
    // saving and report methods test for it.
    RuotaTabulato = cboRuota.ListIndex() + 1;
    MostraNumeriEstrazione(false);
    MostraNumeriEstrazione(true);
    PulisciRisultati();
}

// The book option goes only with groups of fifteen. Choosing Decine unticks and disables it, while
// going back to Quindicine enables it but leaves it unticked.
void frmLunghette::cboDecQui_Click() {
    if (cboDecQui.ListIndex() == 0) {
        AmpiezzaGruppo = 10;
        chkLibro.SetValue(ui::vbUnchecked);
        chkLibro.SetEnabled(false);
    } else {
        AmpiezzaGruppo = 15;
        chkLibro.SetEnabled(true);
    }
    IntestaRiepiloghi();
}

void frmLunghette::chkLibro_Click() {
    UsaLibro = Spuntata(chkLibro);
    // The two handlers can call each other but not without end: Decine unticks the box, which
    // makes this condition false, and the switch to entry 1 made here doesn't touch the box's
    // value.
    if (UsaLibro && cboDecQui.ListIndex() != 1) cboDecQui.SetListIndex(1);
}

// A negative i works the state out again from the boxes as they stand, without treating any of
// them as just clicked. While BloccoSede is set nothing happens, which lets ApplicaMaschera tick
// many boxes as one change.
void frmLunghette::chkRuota_Click(int i) {
    if (BloccoSede) return;
    common::ctx().FormCorrente = this;
    if (i >= 0) common::CambiaRuotaConNazionale(*this, i);
    // Place 0 of the array is no wheel, so the count starts from place 1.
    const auto ruote = common::RuoteSelezionate(*this);
    // While the loader ticks the saved wheels one by one, an empty choice on the way is no error.
    NumeroRuote = InCaricamento || i < 0 ? static_cast<int>(std::count(ruote.begin() + 1, ruote.end(), true))
                                         : common::ContaRuoteSelezionate(*this);
    cmdOpzioni.SetEnabled(NumeroRuote == 1);
    cmdOpzioni.SetBackColor(NumeroRuote == 1 ? Bianco : Grigio);
    std::array<bool, 12> caselle{};
    for (int w = 0; w <= 11; ++w) caselle[static_cast<std::size_t>(w)] = Spuntata(chkRuota[w]);
    DescrizioneRuote = DescriviRuote(chkRuota, RuotaSingola);
    if (!RuoteSingolaOSede(caselle)) PulisciRisultati();
}

void frmLunghette::cmdSede_Click(int i) {
    DescrizioneRuote = SpuntaSede(chkRuota, i, BloccoSede);
    // The results go whichever seat is chosen, while a click on a single box keeps them if the
    // choice is still one wheel or a seat.
    PulisciRisultati();
}

// The columns are rebuilt, not just refilled, because their number and widths depend on the group
// size. The rows come from the function of the same name in the namespace; the qualified call is
// needed because this member would hide it.
void frmLunghette::IntestaRiepiloghi() {
    AmpiezzaGruppo = cboDecQui.ListIndex() == 0 ? 10 : 15;
    ListViewRiepiloghi.Clear();
    ListViewRiepiloghi.ClearColumns();
    const auto colonne = ColonneRiepilogo(AmpiezzaGruppo);
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        // True for the last two columns, which have their own widths and alignment. With 9 columns
        // these are k = 7, 1600 wide, and k = 8, 1100 wide.
        const bool ultime = k + 2 >= colonne.size();
        const int larga = k == 0   ? 1150
                          : ultime ? (k + 1 == colonne.size() ? 1100 : 1600)
                                   : (AmpiezzaGruppo == 10 ? 1260 : 1830);
        ListViewRiepiloghi.AddColumn(colonne[k], larga, ultime ? 2 : 0);
    }
    for (const auto& r : lunghette::IntestaRiepiloghi(AmpiezzaGruppo)) {
        std::vector<std::string> celle;
        for (const auto& c : r.Celle) celle.push_back(c.Testo);
        ListViewRiepiloghi.Add(r.Testo.Testo, celle);
    }
}

// Corrente, FileDellaCorsa and IntestazioneMostrata are left alone. Saving and printing are held
// back because they test for empty lists, and printing for a missing Vista too, so a caller that
// must forget the run itself has to reset those members as cmdReset_Click does.
void frmLunghette::PulisciRisultati() {
    for (int l = 0; l <= 1; ++l) {
        ListView1[l].Clear();
        ListView1[l].ColumnHeaders()[2].Text = OmniaConfronto;
        ListView1[l].ColumnHeaders()[4].Text = TabulatiConfronto;
    }
    Vista.reset();
    IntestaRiepiloghi();
}

// Draws everything again from Corrente, which a comparison doesn't change, so comparing with a
// second file replaces the first comparison instead of adding to it. The pointer confrontata
// counts only when confronto is true.
void frmLunghette::VisualizzaRisultati(bool confronto, const DatiLunghetta* confrontata) {
    OpzioniVista o;
    o.Ampiezza = cboDecQui.ListIndex() == 0 ? 10 : 15;
    o.Correlati = Spuntata(chkCorrelati);
    o.Scompensati = Spuntata(chkScompensati);
    Vista = lunghette::VisualizzaRisultati(Corrente, confronto ? confrontata : nullptr, o);
    for (int l = 0; l <= 1; ++l) {
        auto& lv = ListView1[l];
        lv.Clear();
        // The headings come back empty when there is nothing to compare with, and the columns then
        // keep their general names.
        lv.ColumnHeaders()[2].Text = Vista->Intestazioni[2].empty() ? OmniaConfronto : Vista->Intestazioni[2];
        lv.ColumnHeaders()[4].Text = Vista->Intestazioni[4].empty() ? TabulatiConfronto : Vista->Intestazioni[4];
        for (const auto& r : Vista->Liste[static_cast<std::size_t>(l)]) {
            if (r.Separatore) {
                lv.Add(" ");
                continue;
            }
            std::vector<std::string> celle;
            for (const auto& c : r.Celle) celle.push_back(c.Testo);
            auto& item = lv.Add(r.Numero.Testo, celle);
            item.SetCellStyle(0, r.Numero.Colore, r.Numero.Grassetto);
            // Cell 0 of a list row is the number itself, so the cell at c in the row's data is c +
            // 1 on screen. The summary below follows the same rule.
            for (std::size_t c = 0; c < r.Celle.size(); ++c)
                if (r.Celle[c].Colorata) item.SetCellStyle(static_cast<int>(c + 1), r.Celle[c].Colore, false);
        }
    }
    // Called for the columns, which must fit the present group size. The blank rows it adds are
    // removed at once to make room for the real ones.
    IntestaRiepiloghi();
    ListViewRiepiloghi.Clear();
    for (const auto& r : Vista->Riepilogo) {
        std::vector<std::string> celle;
        for (const auto& c : r.Celle) celle.push_back(c.Testo);
        auto& item = ListViewRiepiloghi.Add(r.Testo.Testo, celle);
        if (r.Testo.Colorata) item.SetCellStyle(0, r.Testo.Colore, r.Testo.Grassetto);
        for (std::size_t c = 0; c < r.Celle.size(); ++c)
            if (r.Celle[c].Colorata)
                item.SetCellStyle(static_cast<int>(c + 1), r.Celle[c].Colore, r.Celle[c].Grassetto);
    }
    cmdConfronta.SetEnabled(true);
}

// Checks the period, the repetitions, the wheels, the number of tabulati and the tabulato date, in
// that order, before it starts. The earlier result goes only when all of them pass, or when one of
// the two counts is refused. Any other refusal leaves it on screen.
void frmLunghette::cmdGeneraLunghetta_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::Periodo periodo;
    common::ModoPeriodo modo;
    modo.SpostaPicker = true;
    modo.Fuoco = true;
    modo.Ordine = true;
    modo.TestoDa = &txtDataInizio;
    modo.TestoA = &txtDataFine;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, modo)) {
        IndiceEstrazioneTesto.clear();
        Errore("Errore nel calcolo della data!", ui::vbCritical);
        return;
    }
    // Kept as text because it is written to the file in this form. CercaFilePrecedente later gets
    // it through Intero, so an empty text becomes 0 and finds nothing.
    IndiceEstrazioneTesto = std::to_string(periodo.Fine);
    UsaLibro = Spuntata(chkLibro);
    // The box is unticked for the run and gets this value back on both ways out, whether the run
    // can be shown or not.
    const int sincronizza = chkSincronizza.Value();
    // The counts of the window are 16-bit: larger values are refused as the empty box is.
    const int volte = Intero(txtNumeroVolte.Text());
    // A count refused takes the lunghetta of the run before away, as a run that starts does: it
    // came from another count than the box holds now, and File and Stampa would give it out.
    const auto azzera = [this] {
        PulisciRisultati();
        cmdConfronta.SetEnabled(false);
    };
    if (volte < 1 || volte > 32767) {
        azzera();
        Errore("Inserire il n. di ripetizioni da valutare!", ui::vbExclamation);
        ui::Fuoco(txtNumeroVolte);
        return;
    }
    RuotaTabulato = cboRuota.ListIndex() + 1;
    NumeroRuote = common::ContaRuoteSelezionate(*this);
    if (NumeroRuote == 0) return;
    const auto ruote = common::RuoteSelezionate(*this);
    // The combo's wheel must also be ticked among the calculation wheels. With ROMA selected,
    // entry 7, RuotaTabulato is 8 and place 8 must be true. A combo with no selection gives 0 and
    // is refused by the first test, before the array is read.
    if (RuotaTabulato < 1 || !ruote[static_cast<std::size_t>(RuotaTabulato)]) {
        ui::MsgBox("La ruota scelta " + cboRuota.Text() + " deve fare parte delle ruote di calcolo!", ui::vbInformation,
                   "Errore");
        return;
    }
    // The box shows the counter while the run goes on; a run stopped or refused gives it back as typed.
    const std::string tabulatiDigitati = txtTabulati.Text();
    const int numero = Intero(tabulatiDigitati);
    if (numero < 1 || numero > 32767) {
        azzera();
        Errore("Inserire il n. di tabulati da valutare!", ui::vbExclamation);
        ui::Fuoco(txtTabulati);
        return;
    }
    const auto tab = common::CercaEstrazione(Data(DTPickerTab), true);
    if (tab.ErroreData) return;

    ParametriLunghetta p;
    p.Opzioni.Ruota = RuotaTabulato;
    p.Opzioni.Volte = volte;
    p.Opzioni.LimiteColpi = LimiteColpi();
    p.Opzioni.Ampiezza = cboDecQui.ListIndex() == 0 ? 10 : 15;
    p.Opzioni.Tutti90 = cboTutti90.ListIndex() == 1;
    p.Opzioni.Libro = UsaLibro;
    p.Ruote = ruote;
    p.NumeroRuote = NumeroRuote;
    forecast::pairingsearch::Scostamenti caselle{};
    for (int k = 0; k <= 9; ++k) caselle[static_cast<std::size_t>(k)] = Spuntata(chkEstraMeno[k]);
    p.Scostamenti = forecast::pairingsearch::ScostamentiAnalizzati(NumeroRuote, caselle);
    p.Inizio = periodo.Inizio;
    p.Ricerca = periodo.Fine;
    p.Tabulato = tab.EstrazioneTrovata;
    p.NumeroTabulati = numero;
    p.Unica = Spuntata(chkUnica);
    p.Totale = CboSceltaVisualizzazione.ListIndex() == 0;
    // Passed on counting from 1: the default entry 4 becomes 5.
    p.IndicePercMinima = cboPercMinima.ListIndex() + 1;

    chkSincronizza.SetValue(ui::vbUnchecked);
    PulisciRisultati();
    cmdConfronta.SetEnabled(false);
    PercorsoFile.clear();
    FilePrecedente.clear();
    // Two steps for each wheel of each tabulato: 5 tabulati on 11 wheels make 110.
    ProgressBar1.SetMax(static_cast<double>(numero) * NumeroRuote * 2);
    ProgressBar1.SetValue(0);
    const auto tabella = TabellaArchivio();

    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdGeneraLunghetta,
                  &cboRuota,
                  &DTPickerDa,
                  &DTPickerA,
                  &cmdDataPrec,
                  &cmdDataSucc,
                  &cmdUltima,
                  &DTPickerTab,
                  &cmdDataPrecTab,
                  &cmdDataSuccTab,
                  &cmdUltimaTab,
                  &chkSincronizza,
                  &txtTabulati,
                  &txtNumeroVolte,
                  &fraColpi,
                  &cboDecQui,
                  &cboTutti90,
                  &cboPercMinima,
                  &chkUnica,
                  &chkLibro,
                  &chkCorrelati,
                  &chkScompensati,
                  &CboSceltaVisualizzazione,
                  &fraPulsantiFile,
                  &cmdConfrontaEstrazionePrecedente,
                  &cmdReset,
                  &cmdStampa,
                  &cmdPrintToFile};
    for (int i = 0; i <= 11; ++i) o.Ingressi.push_back(&chkRuota[i]);
    for (int i = 0; i <= 2; ++i) o.Ingressi.push_back(&cmdSede[i]);
    o.Stop = common::FinestraStop::Stoppa;
    o.Barra = &ProgressBar1;
    // The calculation knows nothing of the window and reaches it through three callbacks: one
    // moves the bar, one asks whether to stop, and one shows the tabulato in hand. The last writes
    // over the count box, both dates and the drawn numbers, so the run must take its values from p
    // and never read them back from the controls.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return GeneraLunghetta(
            Archivio(), tabella, p, [&](double v) { e.Progresso(v); }, [&] { return e.Stop(); },
            [&](const PassoLunghetta& s) {
                txtTabulati.SetText(std::to_string(s.Contatore));
                txtDataFine.SetText(common::DataEstrazione(s.Ricerca));
                DTPickerA.SetValue(common::SerialeEstrazione(s.Ricerca));
                DTPickerTab.SetValue(common::SerialeEstrazione(s.Tabulato));
                for (int k = 1; k <= 5; ++k)
                    lblNumero[k].SetCaption(std::to_string(s.Numeri[static_cast<std::size_t>(k - 1)]));
                e.Aggiorna();
            });
    });
    if (!esito.Mostrabile()) {
        chkSincronizza.SetValue(sincronizza);
        return;
    }
    const Lunghetta& l = esito.Righe;
    // Both copies are dropped together with the old data. A run that ends early therefore leaves
    // nothing that cmdSalva_Click or the printing methods would accept.
    Corrente = DatiLunghetta{};
    FileDellaCorsa.reset();
    IntestazioneMostrata.reset();
    Corrente.Testi = l.Testi;
    Corrente.NumeroVolte = std::to_string(volte);
    Corrente.NumeroRuoteTesto = std::to_string(NumeroRuote);
    Corrente.NumeroTabulati = std::to_string(numero);
    Corrente.PercMinima = cboPercMinima.Text();
    Corrente.UsaLibro = UsaLibro;
    // The pickers stand where the run left them: back at their dates after a whole run.
    txtDataFine.SetText(common::DataEstrazione(l.Ricerca));
    DTPickerA.SetValue(common::SerialeEstrazione(l.Ricerca));
    DTPickerTab.SetValue(common::SerialeEstrazione(l.Tabulato));
    MostraNumeriEstrazione(false);
    MostraNumeriEstrazione(true);
    chkSincronizza.SetValue(sincronizza);
    // An incomplete run, such as 3 tabulati done out of 5, is not shown: Corrente keeps its texts,
    // but the lists stay empty and Salva is not enabled.
    if (l.ErroreData || l.Fermata || l.Fatti < numero) {
        // The tabulati done so far stay in the window's state. The refusal is told while the box
        // shows the tabulato refused; then the box gets back what was typed.
        if (l.ErroreData) {
            ui::MsgBox("Data fine minore della data inizio", ui::vbCritical, "Errore data");
            Errore("Errore nel calcolo della data!", ui::vbCritical);
        }
        txtTabulati.SetText(tabulatiDigitati);
        return;
    }
    // Read only now that the pickers are back on the dates returned by the run; during it they
    // showed those of each step.
    Corrente.DataRicerca = Data(DTPickerA);
    Corrente.DataTabulato = Data(DTPickerTab);
    FileLunghetta f;
    f.Sigla = std::string(common::SigleRuoteLotto[static_cast<std::size_t>(RuotaTabulato)]);
    f.Segnalazioni = Corrente.Testi.Segnalazioni;
    f.DataRicerca = Corrente.DataRicerca;
    f.Tabulati = Corrente.NumeroTabulati;
    f.Volte = Corrente.NumeroVolte;
    f.PercMinima = Corrente.PercMinima;
    f.NumeroRuote = Corrente.NumeroRuoteTesto;
    f.Tutti90 = p.Opzioni.Tutti90 ? 1 : 0;
    // Twelve characters, one for each box from 0 to 11, with 1 for a ticked box. ROMA alone, box
    // 8, gives 000000001000. ApplicaMaschera reads it back by the same positions.
    for (int k = 0; k <= 11; ++k) f.Maschera += Spuntata(chkRuota[k]) ? '1' : '0';
    f.IndiceEstrazione = IndiceEstrazioneTesto;
    f.Testi = Corrente.Testi;
    f.DataTabulato = Corrente.DataTabulato;
    f.Libro = UsaLibro ? 1 : 0;
    FileDellaCorsa = std::move(f);
    // Built from the controls, so it has to be taken here, while they still show the values of
    // this run.
    IntestazioneMostrata = Intestazione();
    VisualizzaRisultati(false);
    cmdSalva.SetEnabled(true);
}

// The folder is read again at each call, so files added since the last one are found. The result
// holds full paths in the order of the file list.
std::vector<std::string> frmLunghette::FileLunghette() {
    if (CartellaIlleggibile) return {};
    File1.Refresh();
    std::vector<std::string> v;
    for (int i = 0; i < File1.ListCount(); ++i) v.push_back((Cartella() / File1.List(i)).string());
    return v;
}

// Returns the first file in list order whose header line fits the wheel, the draw and the number
// of tabulati, or an empty string. Only the first line of each file is read. FilePrecedente is
// cleared at the start, so a failed search leaves no old path behind.
std::string frmLunghette::CercaFilePrecedente(std::int32_t indice) {
    FilePrecedente.clear();
    if (indice <= 0 || RuotaTabulato < 1 || RuotaTabulato > 11) return {};
    const auto sigla = common::SigleRuoteLotto[static_cast<std::size_t>(RuotaTabulato)];
    // The previous draw's lunghetta of as many tabulati as the one on screen, whatever the box holds now.
    const int tabulati = Intero(Corrente.NumeroTabulati);
    for (const auto& f : FileLunghette()) {
        std::ifstream in(f, std::ios::binary);
        std::string riga;
        // A header is a few hundred characters: a longer first line names no lunghetta.
        riga.resize(4096);
        in.getline(riga.data(), static_cast<std::streamsize>(riga.size()));
        // Skips a file that didn't open, and one whose first line doesn't fit the buffer: both set
        // the fail bit without reaching the end. A file of a single line without a line break does
        // reach the end and is still examined.
        if (!in && !in.eof()) continue;
        // The count includes the line break taken from the stream, but there is none when the file
        // ended first. The line abc counts 4 with its break and 3 without, and riga is 3 long
        // either way. An empty file gives 0.
        riga.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount() - (in.eof() ? 0 : 1), 0)));
        if (FilePrecedenteDi(riga, sigla, indice, tabulati)) return f;
    }
    return {};
}

// An empty result means that the user cancelled the dialog or didn't confirm the overwriting, and
// the callers stop without a message. When saving, the content found at confirmation goes out
// through confermato, which may be null.
std::string frmLunghette::ChiediFileLunghetta(const std::string& titolo, const std::string& proposto, bool salva,
                                              common::ContenutoLetto* confermato) {
    ui::FileDialogRequest r;
    r.DialogTitle = titolo;
    r.Filter = FiltroLunghette;
    r.DefaultExt = EstensioneLunghette;
    r.InitDir = Cartella().string();
    r.FileName = proposto;
    std::string file = salva ? ui::app().platform().ShowSave(r) : ui::app().platform().ShowOpen(r);
    if (file.empty() || !salva) return file;
    // The extension is added before the overwrite question, so the question is about the file that
    // will really be written.
    if (std::filesystem::path(file).extension().empty()) file += std::string(".") + EstensioneLunghette;
    common::ContenutoLetto letto;
    if (!common::ConfermaSovrascrittura(file, letto)) return {};
    if (confermato) *confermato = std::move(letto);
    return file;
}

void frmLunghette::cmdSalva_Click() {
    if ((ListView1[0].Count() == 0 && ListView1[1].Count() == 0) || RuotaTabulato == 0 || !FileDellaCorsa) return;
    // The file holds the run on screen with the values it was made with, not what the boxes,
    // lists and wheels were given since.
    const FileLunghetta& f = *FileDellaCorsa;
    const std::string proposto =
        (Cartella() / common::NomeFileValido(NomeLunghetta(f.Sigla, f.DataRicerca, f.Tutti90 == 1, f.Tabulati))).string();
    common::ContenutoLetto confermato;
    const std::string file = ChiediFileLunghetta("Salva risultati su file", proposto, true, &confermato);
    if (file.empty()) return;
    // The content seen at confirmation goes along with the new text. If the writing fails, the
    // method returns with Salva still enabled, so another name or folder can be tried.
    if (!common::SalvaFileLetto(file, TestoFileLunghetta(f), confermato)) {
        Errore(common::MessaggioNonScritto("Impossibile salvare il file", file), ui::vbExclamation);
        return;
    }
    if (!CartellaIlleggibile) File1.Refresh();
    ui::MsgBox("Memorizzazione del file " + file + " effettuata!", ui::vbOKOnly);
    // The search follows the saving because only now is the run on file and worth comparing with
    // the draw before. The button appears only if a file was found.
    FilePrecedente = CercaFilePrecedente(Intero(IndiceEstrazioneTesto));
    cmdConfrontaEstrazionePrecedente.SetVisible(!FilePrecedente.empty());
    cmdSalva.SetEnabled(false);
}

// The flag tells a file that couldn't be read from one that is empty, since the text is empty in
// both cases.
std::string frmLunghette::LeggiFile(const std::string& percorso, bool& letto) {
    std::string testo;
    letto = common::LeggiFileIntero(percorso, testo, DimensioneMassimaLunghetta);
    return testo;
}

// The string must have at least 12 characters, because the positions are read without a length
// check. BloccoSede keeps chkRuota_Click out while the boxes pass through states that belong to
// neither the old choice nor the new one.
void frmLunghette::ApplicaMaschera(const std::string& m) {
    BloccoSede = true;
    for (int k = 0; k <= 11; ++k) chkRuota[k].SetValue(ui::vbUnchecked);
    if (m[0] == '1') {
        chkRuota[0].SetValue(ui::vbChecked);
        if (m[11] == '1') chkRuota[11].SetValue(ui::vbChecked);
    }
    for (int k = 1; k <= 11; ++k)
        if (m[static_cast<std::size_t>(k)] == '1') chkRuota[k].SetValue(ui::vbChecked);
    BloccoSede = false;
}

// Reading, checks and the question to the user come before the first change, so a refused file or
// a No leaves the window as it was. After that the order counts: controls first, then the heading
// taken from them, then the view.
void frmLunghette::cmdApri_Click() {
    const std::string file = ChiediFileLunghetta("Carica file...", "", false);
    if (file.empty()) return;
    bool letto = false;
    const std::string testo = LeggiFile(file, letto);
    // A file that couldn't be read is turned into a reading that carries an error, so one test
    // below covers both cases.
    const auto lettura = letto ? LeggiFileLunghetta(testo, ModoLettura::Apri, common::ctx().NumeroEstrazioni)
                               : LetturaLunghetta{{}, "File incongruente! Caricamento impossibile (N. records)", false};
    if (!lettura.Errore.empty()) {
        Errore(lettura.Errore, ui::vbExclamation);
        return;
    }
    // A calendar date the pickers can't show (a year before 1601) is refused as the other values
    // the boxes would refuse, before anything of the window changes.
    const DatiLunghetta dati = DatiDelFile(lettura.File, ModoLettura::Apri);
    const auto accetta = [](const ui::DatePicker& p, const std::string& data) {
        std::int32_t seriale = 0;
        return vb::ParseData(data, seriale) && seriale >= p.MinDate && seriale <= p.MaxDate;
    };
    if (!accetta(DTPickerA, lettura.File.DataRicerca) || !accetta(DTPickerTab, dati.DataTabulato)) {
        Errore("File incongruente! Caricamento impossibile (N. records)", ui::vbExclamation);
        return;
    }
    // More than three summary rows are taken to mean that a result is on screen. The second button
    // is the default, so pressing Enter keeps the present result.
    if (ListViewRiepiloghi.Count() > 3 &&
        ui::MsgBox("Sostituire il risultato presente con quello caricato?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    const FileLunghetta& f = lettura.File;
    PercorsoFile = file;
    cmdSalva.SetEnabled(false);
    cboTutti90.SetListIndex(f.Tutti90);
    txtTabulati.SetText(f.Tabulati);
    txtNumeroVolte.SetText(f.Volte);
    // A percentage that isn't in the list changes nothing, and the combo stays on its present
    // entry.
    for (int i = 0; i < cboPercMinima.ListCount(); ++i)
        if (cboPercMinima.List(i) == f.PercMinima) cboPercMinima.SetListIndex(i);
    ApplicaMaschera(f.Maschera);
    Corrente = dati;
    // An opened lunghetta leaves nothing to save: it is already on file, and FileDellaCorsa
    // belongs only to a run made in this window.
    FileDellaCorsa.reset();
    // The date is cut by position as day, month and year: 12/03/2005 gives 2005 from place 6, 03
    // from place 3 and 12 from place 0.
    DTPickerTab.SetValue(vb::DateSerial(std::stoi(Corrente.DataTabulato.substr(6, 4)),
                                        std::stoi(Corrente.DataTabulato.substr(3, 2)),
                                        std::stoi(Corrente.DataTabulato.substr(0, 2))));
    MostraNumeriEstrazione(true);
    // When the file doesn't carry a usable value, the box and UsaLibro keep what they have.
    if (f.Libro >= 0 && f.CampiRiga3 == 93) {
        chkLibro.SetValue(f.Libro);
        UsaLibro = f.Libro == 1;
    }
    DTPickerA.SetValue(vb::DateSerial(std::stoi(f.DataRicerca.substr(6, 4)), std::stoi(f.DataRicerca.substr(3, 2)),
                                      std::stoi(f.DataRicerca.substr(0, 2))));
    MostraNumeriEstrazione(false);
    // Changing the wheel can run cboRuota_Click, which clears the lists and Vista but not
    // Corrente. The results must therefore be drawn after this loop.
    for (int w = 1; w <= 11; ++w)
        if (f.Sigla == common::SigleRuoteLotto[static_cast<std::size_t>(w)]) cboRuota.SetListIndex(w - 1);
    RuotaTabulato = cboRuota.ListIndex() + 1;
    IntestazioneMostrata = Intestazione();
    VisualizzaRisultati(false);
    FilePrecedente = CercaFilePrecedente(Intero(f.IndiceEstrazione));
    cmdConfrontaEstrazionePrecedente.SetVisible(!FilePrecedente.empty());
}

// Takes the file from FileDaConfrontare when cmdConfrontaEstrazionePrecedente_Click has set it,
// otherwise asks for one. The file read is only placed beside Corrente and never replaces it.
void frmLunghette::cmdConfronta_Click() {
    RuotaTabulato = cboRuota.ListIndex() + 1;
    std::string file = FileDaConfrontare;
    if (file.empty()) file = ChiediFileLunghetta("Confronta con...", "", false);
    if (file.empty()) return;
    bool letto = false;
    const std::string testo = LeggiFile(file, letto);
    const auto lettura = letto ? LeggiFileLunghetta(testo, ModoLettura::Confronta, common::ctx().NumeroEstrazioni)
                               : LetturaLunghetta{{}, "File incongruente! Caricamento impossibile (N. records)", false};
    // Errors are told in two stages. Those found before the wheel stop here; those marked
    // ErroreDopoRuota wait until the user has accepted a file of another wheel, so a refusal of
    // the wheel ends the matter without a second message.
    if (!lettura.Errore.empty() && !lettura.ErroreDopoRuota) {
        Errore(lettura.Errore, ui::vbExclamation);
        return;
    }
    const std::string sigla = lettura.File.Sigla;
    if (RuotaTabulato >= 1 && RuotaTabulato <= 11 &&
        sigla != common::SigleRuoteLotto[static_cast<std::size_t>(RuotaTabulato)] &&
        ui::MsgBox("Attenzione! il file confrontato \xC3\xA8 stato generato sulla ruota di " + sigla + ". Confermi?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    if (!lettura.Errore.empty()) {
        Errore(lettura.Errore, ui::vbExclamation);
        return;
    }
    const DatiLunghetta confrontata = DatiDelFile(lettura.File, ModoLettura::Confronta);
    cmdSalva.SetEnabled(false);
    VisualizzaRisultati(true, &confrontata);
    cmdConfrontaEstrazionePrecedente.SetVisible(false);
    PercorsoFile.clear();
    FilePrecedente.clear();
}

void frmLunghette::cmdConfrontaEstrazionePrecedente_Click() {
    // The path is lent for this one call and cleared afterwards, so the next use of cmdConferma's
    // sibling button asks for a file again. If the comparison is refused, FilePrecedente is still
    // there and the button stays visible.
    FileDaConfrontare = FilePrecedente;
    if (!FileDaConfrontare.empty()) cmdConfronta_Click();
    FileDaConfrontare.clear();
}

void frmLunghette::cmdReset_Click() {
    DescrizioneRuote.clear();
    // The group size comes before the book box: ticking that box while Decine is selected would
    // change the group size by itself.
    cboDecQui.SetListIndex(1);
    CboSceltaVisualizzazione.SetListIndex(1);
    cboPercMinima.SetListIndex(4);
    chkRuota[11].SetValue(ui::vbUnchecked);
    chkRuota[0].SetValue(ui::vbChecked);
    cboRuota.SetListIndex(0);
    RuotaTabulato = 1;
    cboTutti90.SetListIndex(0);
    InCaricamento = false;
    // Ticked before the step, so that the single call takes both dates to the last draw. With an
    // empty archive Passo returns at once, which is why the results are also cleared at the end.
    chkSincronizza.SetValue(ui::vbChecked);
    Passo(false, 0);
    Corrente = DatiLunghetta{};
    FileDellaCorsa.reset();
    IntestazioneMostrata.reset();
    chkCorrelati.SetValue(ui::vbChecked);
    chkScompensati.SetValue(ui::vbChecked);
    chkLibro.SetValue(ui::vbChecked);
    UsaLibro = true;
    txtTabulati.SetText("5");
    txtNumeroVolte.SetText("27");
    FileDaConfrontare.clear();
    optColpi[0].SetValue(true);
    cmdConfrontaEstrazionePrecedente.SetVisible(false);
    PulisciRisultati();
}

// Reads the controls as they are at the moment of the call. Callers keep the returned copy, so a
// heading printed later still describes the result on screen.
IntestazioneLunghetta frmLunghette::Intestazione() const {
    IntestazioneLunghetta t;
    t.DataRicerca = Data(DTPickerA);
    t.DataTabulato = Data(DTPickerTab);
    t.Ruota = vb::Trim(cboRuota.Text());
    t.Tutte = Spuntata(chkRuota[0]);
    t.ConNazionale = Spuntata(chkRuota[11]);
    for (int w = 1; w <= 11; ++w) t.Ruote[static_cast<std::size_t>(w)] = Spuntata(chkRuota[w]);
    t.Tabulati = txtTabulati.Text();
    t.LimiteColpi = LimiteColpi();
    t.Tutti90 = cboTutti90.ListIndex() == 1;
    t.PercMinima = cboPercMinima.Text();
    return t;
}

void frmLunghette::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1[0].Count() == 0 || cboRuota.ListCount() == 0 || !Vista || !IntestazioneMostrata)) return;
    // The page is composed before the dialog opens, from the stored heading and view, so the
    // callback only has to lay out finished text.
    const StampaLunghetta s = PaginaLunghetta(*IntestazioneMostrata, *Vista);
    common::StampaConDialogo([&](ui::Printer& pr, int) {
        // One copy, whatever the dialog asked for.
        pr.Font.Name = "Courier New";
        pr.Font.Size = 8;
        pr.ForeColor = 0;
        pr.Print();
        pr.Print();
        pr.Font.Bold = true;
        for (const auto& h : s.Intestazione) {
            pr.Tab(3);
            pr.Print(h);
        }
        pr.Print();
        pr.Print(s.IntestazioneListe);
        pr.Print();
        pr.Font.Bold = false;
        for (const auto& riga : s.Liste) {
            // A line is made of pieces, each with its own column, colour and weight, printed
            // without a line end. The empty Print after the loop closes the line.
            for (const auto& pezzo : riga) {
                pr.Tab(pezzo.Colonna);
                pr.ForeColor = pezzo.Colore;
                pr.Font.Bold = pezzo.Grassetto;
                pr.PrintInline(pezzo.Testo);
            }
            pr.Print();
        }
        pr.Print();
        pr.Print();
        // The last piece of the lists may have left another colour set, so black is restored
        // before the summary heading.
        pr.ForeColor = 0;
        pr.Font.Bold = true;
        pr.Print();
        pr.Print();
        pr.Print(s.IntestazioneRiepilogo);
        pr.Print();
        for (const auto& [riga, rossa] : s.Riepilogo) {
            pr.ForeColor = rossa ? Rosso : Nero;
            pr.Print(riga);
        }
        pr.Font.Bold = false;
    });
}

void frmLunghette::cmdPrintToFile_Click() {
    // RuotaTabulato is tested here, unlike in cmdStampa_Click, because it picks the wheel code for
    // the file name. It still matches the result, since cboRuota_Click clears Vista whenever the
    // wheel changes.
    if (common::RifiutaStampaVuota(ListView1[0].Count() == 0 || cboRuota.ListCount() == 0 || RuotaTabulato == 0 ||
                                   !Vista || !IntestazioneMostrata))
        return;
    const IntestazioneLunghetta& t = *IntestazioneMostrata;
    const auto sigla = common::SigleRuoteLotto[static_cast<std::size_t>(RuotaTabulato)];
    // The table was checked above, before its heading was read.
    const std::string file =
        common::ChiediFileRapporto(false, NomeLunghetta(sigla, t.DataRicerca, t.Tutti90, t.Tabulati) + ".txt");
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoLunghetta(t, *Vista));
}

} // namespace rational::lunghette
