/*
 * Runs the scoring window of the three games in one form, gioco_ choosing the archive, files,
 * texts and shown rows. A run goes from the grid through ScriviParametriKestrel to EseguiKestrel;
 * its parameters and ranking are then written as a pair, and the results page, the printout and
 * the stored play are built from those same bytes, held in memory when the write failed. Stored
 * plays live in a file of fixed records that is read again for each action; RecordElencati ties a
 * list row to its record number. Picker limits must be set before picker values, because Imposta
 * ignores a date outside them.
 */
#include "forecast/scoring/FinestraKestrel.h"

#include "bets/wagers/GiocaNumeri.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/GestisciErrore.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/scoring/GiocateKestrel.h"
#include "forecast/scoring/StampaKestrel.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <optional>

namespace forecast {

namespace {

// The highest count each row accepts, indexed by row number 1 to 14; element 0 is a filler so that
// the index needs no shift. The captions, the starting counts, the key filter and the check before
// a run all read this table, so a change here moves all four together.
constexpr int MassimoRiga[15] = {0, 15, 15, 2, 15, 15, 10, 9, 10, 10, 9, 10, 15, 15, 5};

// What the three games' windows do otherwise, where it is a constant.
struct ProfiloKestrel {
    const char* Caption;
    // The section of the settings file this game reads its own values from, such as the colours
    // and the start of the search.
    const char* Sezione;
    std::int32_t ContestoAiuto;
    int MesiIndietro;      // every start date: the forecast date this many months back...
    const char* Soglia;    // ...unless this date is on or after it: then "04/01/1947"
    int MesiIndietroRiga5; // the start of row 5
};

// The profiles are static, so the reference returned stays good for the whole program and callers
// may keep it.
const ProfiloKestrel& Profilo(GiocoKestrel gioco) {
    static const ProfiloKestrel lotto{"Quintara - Metodo Kestrel per il Lotto", "Settings", 6100, 60, "07/01/1971", 24};
    static const ProfiloKestrel dieci{
        "Quintara - Metodo Kestrel per 10eLotto", "Settings10", 16100, 6, "04/01/1947", 2};
    static const ProfiloKestrel super{
        "Quintara - Metodo Kestrel per SuperEnalotto", "SettingsSuper", 16100, 60, "04/01/1947", 24};
    return gioco == GiocoKestrel::Lotto ? lotto : gioco == GiocoKestrel::DieciELotto ? dieci : super;
}

// Meant for the constant dates written in this file: no failure is told, and the result starts
// from 0.
std::int32_t Data(const char* testo) {
    std::int32_t s = 0;
    vb::ParseData(testo, s);
    return s;
}

// The date some calendar months earlier; a day the month lacks becomes its last day.
std::int32_t MesiPrima(std::int32_t data, int mesi) {
    // The months are counted as one number so that the year borrows by itself. For 31/03/2024 and
    // 1 month: 2024 * 12 + 2 - 1 = 24289, which gives year 2024 and remainder 1, so February; its
    // 29 days cut the 31 down to 29/02/2024.
    int y = 0, m = 0, d = 0;
    vb::SplitDate(data, y, m, d);
    int totale = y * 12 + (m - 1) - mesi;
    y = totale / 12;
    m = totale % 12 + 1;
    return vb::DateSerial(y, m, std::min(d, vb::DaysInMonth(y, m)));
}

// A value outside the picker's limits leaves it as it is.
void Imposta(ui::DatePicker& p, std::int32_t data) {
    if (data >= p.MinDate && data <= p.MaxDate) p.SetValue(data);
}
// New limits; a value beyond them moves to the nearest one.
void Limiti(ui::DatePicker& p, std::optional<std::int32_t> minimo, std::optional<std::int32_t> massimo) {
    if (minimo) p.MinDate = *minimo;
    if (massimo) p.MaxDate = *massimo;
    // The two limits may have crossed, since a caller can move just one of them. The start limit
    // gives way to the end limit, because std::clamp below is undefined when its lower bound is
    // above the upper one.
    if (p.MinDate > p.MaxDate) p.MinDate = p.MaxDate;
    p.SetValue(std::clamp(p.Value(), p.MinDate, p.MaxDate));
}

// The run's parameters and its ranking belong together (a stored play takes its wheel
// from one and its numbers from the other): both change in one journalled write, or neither.
// Held as every write, but not checked against what they held: each run writes them anew from
// its own grid, whatever another run left there, and nothing of theirs is read into them.
bool ScriviParametriEClassifica(const std::filesystem::path& parametri, std::string bytesParametri,
                                const std::filesystem::path& classifica, std::string bytesClassifica) {
    // The journal sits in the folder of the parameters file. Both replacements are queued first
    // and carried out by the single Esegui, whose result stands for the pair.
    common::ScritturaGiornale scrittura(parametri.parent_path() / common::NomeGiornale);
    scrittura.Sostituisci(parametri, std::move(bytesParametri));
    scrittura.Sostituisci(classifica, std::move(bytesClassifica));
    return scrittura.Esegui();
}

// The first row the game scores whose count lies outside its range (an empty box is no
// count), 0 for none. The keys typed are held to the range already; a pasted count, or one
// reloaded from a damaged file, is not, and past the range a criterion would rank more
// places than it has or read past the numbers of a draw.
int ContoFuoriMisura(FinestraKestrel& f) {
    for (int k = 1; k <= 14; ++k) {
        // A row the game does not score, or one at weight 0, may hold any count: it takes no part
        // in the run.
        if (!CriterioAttivo(f.Gioco(), k) || vb::Val(f.txtPeso[k].Text()) == 0) continue;
        const double conto = vb::Val(f.txtNumeri[k].Text());
        // The range is tested before the cast, so the conversion to int is made on a small number.
        // The last test refuses fractions: "2.5" becomes 2 and differs. An empty box reads as 0
        // and passes here; AbilitaCalcola is what looks at empty counts.
        if (conto < 0 || conto > MassimoRiga[k] || conto != static_cast<int>(conto)) return k;
    }
    return 0;
}

// The result list's banded background, drawn in the hidden picture box: bands as high as a
// row of the list (its text and 4 pixels), white first, then pale green and white in turn,
// over the list's height or twice the rows' text when that is more.
void SfondoAStrisce(ui::PictureBox& pic, ui::ListView& lista) {
    ui::DrawingSurface& s = pic.Surface();
    pic.BorderStyle = 0;
    s.Font = lista.Font();
    // Pixels are chosen before the text is measured, so that h and the bands below are in the same
    // unit.
    s.ScaleMode = ui::vbPixels;
    const double h = s.TextHeight("|");
    const double righe = h * ui::TwipsPerPixel * 2 * lista.Count();
    // The box is resized before it is cleared and drawn, because the loop below runs to its
    // ScaleHeight.
    pic.Move(pic.Left(), pic.Top(), lista.Width(), std::max(lista.Height(), static_cast<int>(righe)));
    pic.Cls();
    const double banda = h + 4;
    bool verde = false;
    // With a text height of 13 the bands are 17 pixels high: white from 0 to 16, pale green from
    // 17 to 33, white again from 34. The colour flips in the loop's own step, together with the
    // move down.
    for (double y = 0; y < s.ScaleHeight(); y += banda, verde = !verde)
        s.Line(0, y, s.ScaleWidth() - 1, y + banda - 1, verde ? ui::RGB(227, 241, 226) : ui::vbWhite,
               ui::LineBox::BF);
    lista.SetPicture(pic.Ops());
}

// A file that does not exist counts as read, with no bytes. The bytes are emptied first, so that
// nothing from an earlier read can pass for this file's content.
bool Leggi(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    return common::LeggiFileIntero(file, bytes);
}

} // namespace

// Builds the controls' starting state and ties the events to the methods. Dates, wheels and
// colours are left to Form_Load, since they depend on the archive and on the settings.
FinestraKestrel::FinestraKestrel(const char* nome, GiocoKestrel gioco) : ui::Form(nome), gioco_(gioco) {
    SetCaption(Profilo(gioco).Caption);
    SetClientSize(10940, 8460);
    const bool lotto = gioco == GiocoKestrel::Lotto;
    cboRuota.Style = 2;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblRuota, &cboRuota, &cmdPrintToFile})
        c->SetVisible(lotto);
    ListView1.AddColumn("Numero", 1500);
    ListView1.AddColumn("Punteggio acquisito", 1900);
    ListView2.AddColumn("Data", 1300);
    // The wheel column exists on Lotto alone and sits between date and numbers.
    // ElencaGiocateKestrel fills the cells in this same order and must change with it.
    if (lotto) ListView2.AddColumn("Ruota", 1300);
    ListView2.AddColumn("Numeri giocati", 2700);
    lstOrdin.Sorted = true;
    lstOrdin.SetVisible(false);
    lstNumeriRecord.SetVisible(false);
    picGreenBar.SetVisible(false);
    txtSpoglio.Locked = true;
    // The other games always verify all ten numbers: the play size is not shown.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblGiocataDi, &txtSpoglio, &lblNumeri, &cmdPrecedente[0],
                                                              &cmdSuccessiva[0]})
        c->SetVisible(lotto);
    for (int k = 1; k <= 14; ++k) {
        lblDescrizioneJob[k].SetCaption(DescrizioneCriterio(gioco, k));
        lblQuanti[k].SetCaption(k == 3 ? "( 1<--->2)" : "( 1<--->" + std::to_string(MassimoRiga[k]) + " )");
        // A new window starts with the highest count in each row, for example 15 in row 1 and 2 in
        // row 3.
        txtNumeri[k].SetText(std::to_string(MassimoRiga[k]));
        txtNumeri[k].MaxLength = 2;
        txtNumeri[k].Alignment = 2;
        // The weight is not typed: the arrows move it through CambiaPeso, which holds it within
        // its range.
        txtPeso[k].Locked = true;
        txtPeso[k].Alignment = 2;
        // The other games never score rows 2, 12 and 13: they are kept, hidden, at weight 0.
        if (!CriterioAttivo(gioco, k)) {
            txtPeso[k].SetText("0");
            for (ui::Control* c :
                 std::initializer_list<ui::Control*>{&lblDescrizioneJob[k], &cmdPrecedente[k], &txtPeso[k],
                                                     &cmdSuccessiva[k], &txtNumeri[k], &lblQuanti[k]})
                c->SetVisible(false);
            // Pickers exist for the dated rows alone, so the index is tested before it is used.
            if (DTPickerDa.Has(k)) {
                DTPickerDa[k].SetVisible(false);
                DTPickerA[k].SetVisible(false);
            }
        }
    }
    lblNull[9].SetVisible(lotto);
    lblNull[10].SetVisible(lotto);
    // The bar counts criteria: the run reports the number of the row it has reached, up to 14.
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(14);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    // The button's index is also the page's index. Page 2 lists the stored plays as it opens, so
    // the list is read from the file at that moment.
    cmdComandi.On(&ui::Control::Click, [this](int i) {
        MostraPagina(i);
        if (i == 2) cmdVediGiocate_Click();
    });
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(Profilo(gioco_).ContestoAiuto); };
    // Lotto reacts when the user leaves the forecast date, the other games at each change of it.
    // In the second case a value set by code raises the event as well, which is why inReazione_
    // exists.
    DTPPrevisione.LostFocus = [this] {
        if (gioco_ == GiocoKestrel::Lotto) DTPPrevisione_Reazione();
    };
    DTPPrevisione.Change = [this] {
        if (gioco_ != GiocoKestrel::Lotto) DTPPrevisione_Reazione();
    };
    cmdPrecedente.On(&ui::Control::Click, [this](int k) { CambiaPeso(k, -1); });
    cmdSuccessiva.On(&ui::Control::Click, [this](int k) { CambiaPeso(k, 1); });
    for (int k = 1; k <= 14; ++k) {
        ui::TextBox& t = txtNumeri[k];
        // t is a reference to the control itself, so the captured reference stays good after the
        // loop's turn ends. Selecting the whole text on entry makes the first digit typed replace
        // the old count, through the selection branch of txtNumeri_KeyPress.
        t.GotFocus = [&t] {
            t.SelStart = 0;
            t.SelLength = static_cast<int>(t.Text().size());
        };
        t.KeyPress = [this, k](int& tasto) { txtNumeri_KeyPress(k, tasto); };
        // The 10eLotto window has no test of the counts at all.
        if (gioco != GiocoKestrel::DieciELotto) t.Change = [this] { AbilitaCalcola(); };
    }
    // k is captured by value: the handlers run long after this loop has ended.
    for (int k : IndiciDatati()) {
        DTPickerDa[k].GotFocus = [this, k] { DTPicker_GotFocus(k, false); };
        DTPickerA[k].GotFocus = [this, k] { DTPicker_GotFocus(k, true); };
        DTPickerDa[k].LostFocus = [this, k] { DTPicker_LostFocus(k, false); };
        DTPickerA[k].LostFocus = [this, k] { DTPicker_LostFocus(k, true); };
    }
    Check1.Click = [this] { Check1_Click(); };
    cmdOrdina.Click = [this] { cmdOrdina_Click(); };
    cmdGioca.Click = [this] { cmdGioca_Click(); };
    cmdStampaElaborazione.Click = [this] { cmdStampaElaborazione_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdMemoGiocata.Click = [this] { cmdMemoGiocata_Click(); };
    cmdVediGiocate.Click = [this] { cmdVediGiocate_Click(); };
    ListView2.ItemClick = [this](int i) { ListView2_ItemClick(i); };
    cmdCancellaGiocata.Click = [this] { cmdCancellaGiocata_Click(); };
    cmdCancellaArcGiocate.Click = [this] { cmdCancellaArcGiocate_Click(); };
    cmdVediParametri.Click = [this] { cmdVediParametri_Click(); };
}

// Makes one arrow button, its side decided by the first character of its text. Element 0 belongs
// to the play size and goes on the stored plays page; elements 1 to 14 stand beside their weight
// on the grid page.
std::unique_ptr<ui::CommandButton> FinestraKestrel::Freccia(const char* nome, int k, const char* testo) {
    const bool sinistra = testo[0] == '<';
    if (k == 0)
        return std::make_unique<ui::CommandButton>(&FrameKestrel[2], nome,
                                                   ui::Rect{sinistra ? 6600 : 7440, 1340, 300, 315}, testo, 0);
    return std::make_unique<ui::CommandButton>(&FrameKestrel[0], nome,
                                               ui::Rect{sinistra ? 3780 : 4520, Riga(k), 300, 315}, testo, k);
}

// Column 0 is the start date and column 1 the end date, 1600 units to the right: 4900 and 6500 on
// the grid. Index 15 is the date range of the stored plays list, on another page, and not a
// criterion of the run.
std::unique_ptr<ui::DatePicker> FinestraKestrel::Picker(const char* nome, int k, int colonna) {
    if (k == 15)
        return std::make_unique<ui::DatePicker>(&FrameKestrel[2], nome, ui::Rect{colonna ? 3460 : 1560, 120, 1500, 315},
                                                k);
    return std::make_unique<ui::DatePicker>(&FrameKestrel[0], nome, ui::Rect{4900 + 1600 * colonna, Riga(k), 1500, 315},
                                            k);
}

// --- The game's files, settings and archive ------------------------------------------------

std::filesystem::path FinestraKestrel::Percorso(const char* file) const { return common::PercorsoFile(file); }

std::string FinestraKestrel::Sezione() const { return Profilo(gioco_).Sezione; }

// The number of the last draw, which is also the highest valid index. Lotto and 10eLotto share one
// archive; SuperEnalotto has its own, with its own count.
std::int32_t FinestraKestrel::UltimaEstrazione() const {
    const auto& c = common::ctx();
    return gioco_ == GiocoKestrel::SuperEnalotto ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni;
}

// The first draw the game's default dates start from: the archive's own, not the start of
// the search another window ran last.
std::int32_t FinestraKestrel::PrimaEstrazione() const {
    // The 1947 index is capped by the last draw, so a shorter archive still gives an index it
    // holds. With an empty archive the result is 0, for which DataDi returns 0.
    return gioco_ == GiocoKestrel::Lotto ? 1 : std::min(common::EstrazioneInizio1947, UltimaEstrazione());
}

// The date of a draw by its index, starting from 1, with 0 meaning no date: an index outside the
// archive or a record whose date can't be read. Callers test for 0 before they trust the result.
std::int32_t FinestraKestrel::DataDi(std::int32_t indice) const {
    const auto& c = common::ctx();
    std::int32_t s = 0;
    if (indice < 1 || indice > UltimaEstrazione()) return 0;
    const bool ok = gioco_ == GiocoKestrel::SuperEnalotto ? common::DataRecord(c.SuperEnalotto[indice], s)
                                                          : common::DataRecord(c.Estrazioni[indice], s);
    return ok ? s : 0;
}

// Finds the draw for a date; on a day without a draw, precedente takes the earlier one and
// otherwise the later one. False means that the search refused the date, and then indice and data
// keep what they held. True can still come with an index of 0, so RegolaInizi tests that too.
bool FinestraKestrel::Cerca(std::int32_t serial, bool precedente, std::int32_t& indice, std::int32_t& data) const {
    const std::string testo = vb::FormatData(serial);
    const common::RisultatoCercaEstrazione r = gioco_ == GiocoKestrel::SuperEnalotto
                                                   ? common::CercaEstrazioneSuperEnalotto(testo, precedente)
                                                   : common::CercaEstrazione(testo, precedente);
    if (r.ErroreData) return false;
    indice = r.EstrazioneTrovata;
    data = r.DataEstrazioneTrovata;
    return true;
}

EstrazioneKestrel FinestraKestrel::EstrazioneDi(std::int32_t d, int ruota) const {
    const auto& c = common::ctx();
    // An index outside the archive gives an empty draw instead of a read past its end.
    // VerificaGiocata asks for draws through this method.
    if (d < 1 || d > UltimaEstrazione()) return {};
    switch (gioco_) {
    case GiocoKestrel::Lotto: return EstrazioneLotto(c.Estrazioni[d], ruota);
    case GiocoKestrel::DieciELotto: return Estrazione10eLotto(c.Estrazioni[d]);
    // This game leaves the switch and takes the return below, so that each path of the function
    // ends in a return.
    case GiocoKestrel::SuperEnalotto: break;
    }
    return EstrazioneSuperEnalotto(c.SuperEnalotto[d]);
}

// "01" to "10" for Bari to Venezia; two blanks on the other games, "" with no wheel chosen.
std::string FinestraKestrel::CodiceRuota() const {
    if (gioco_ != GiocoKestrel::Lotto) return "  ";
    if (cboRuota.ListIndex() < 0) return "";
    // The box counts from 0 and the files from 1: the first wheel is "01", the tenth "10".
    // cmdCalcola_Click takes the empty text of the line above as its sign that no wheel is chosen.
    return vb::Format(cboRuota.ListIndex() + 1, "00");
}

// --- Load, pages, dates --------------------------------------------------------------------

void FinestraKestrel::Form_Load() {
    // The wheel box must be filled before a wheel is selected in it, and the archive must be
    // loaded already, since the default dates come from its first and last draws.
    auto& c = common::ctx();
    MostraPagina(0);
    std::string bytes;
    Leggi(Percorso(FileParametri(gioco_)), bytes);
    // Reusing the last parameters is offered only when the file holds something. Whether those
    // bytes are sound is checked later, when the box is ticked.
    Check1.SetEnabled(!bytes.empty());
    if (gioco_ == GiocoKestrel::Lotto) {
        for (int w = 1; w <= 10; ++w) cboRuota.AddItem(c.NomiRuote[static_cast<std::size_t>(w)]);
        // The setting has one letter per wheel, and the first Y among the ten picks the wheel:
        // "NNYY..." selects the third, list index 2. A text shorter than ten letters is read as
        // far as it goes, and with no Y the box stays without a choice.
        const std::string ruote = common::LeggiIni("Quintara11", "Settings", "Ruote", "YYYYYYYYYYN");
        for (int w = 1; w <= 10; ++w)
            if (ruote.size() >= static_cast<std::size_t>(w) && ruote[static_cast<std::size_t>(w - 1)] == 'Y') {
                cboRuota.SetListIndex(w - 1);
                break;
            }
    }
    // The default dates follow the archive itself, whatever search another window ran last.
    DateIniziali(PrimaEstrazione(), UltimaEstrazione());
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    if (gioco_ == GiocoKestrel::Lotto) common::ImpostaColoriForm(*this);
    else Colore();
    const std::pair<ui::Control*, const char*> suggerimenti[] = {
        {&Check1, "Riutilizza i parametri attribuiti nell'ultima elaborazione"},
        {&cboRuota, "Scelta ruota"},
        {&DTPPrevisione, "Data alla quale stilare la previsione"},
        {&Image1, "Logo Kestrel 1.0"},
        {&cmdCalcola, "Elabora il metodo con i parametri indicati"},
        {&cmdComandi[0], "Impostazione o lettura dei parametri della giocata"},
        {&cmdComandi[1], "Risultato dell'elaborazione"},
        {&cmdComandi[2], "verifica dei risultati ottenuti con le giocate memorizzate"},
        {&cmdOrdina, "Ordina i risultati per numero o per rilevanza"},
        {&cmdMemoGiocata, "Memorizza il risultato dell'elaborazione"},
        {&cmdGioca, "Inserisci la giocata in archivio oppure stampa la bolletta"},
        {&cmdStampaElaborazione, "Stampa il risultato dell'elaborazione"},
        {&cmdVediGiocate, "Vedi le giocate in archivio"},
        {&cmdCancellaArcGiocate, "Cancella le giocate in archivio"},
        {&cmdCancellaGiocata, "Cancella la giocata selezionata"},
        {&cmdVediParametri, "Vedi i parametri della giocata selezionata"},
        {&cmdSuccessiva[0], "Aumenta la quantità dei numeri della giocata"},
        {&cmdPrecedente[0], "Diminuisce la quantità di numeri della giocata"},
    };
    for (const auto& [controllo, testo] : suggerimenti) controllo->SetToolTipText(testo);
    for (int k = 1; k <= 14; ++k) {
        cmdPrecedente[k].SetToolTipText("Diminuisce il peso attribuito");
        cmdSuccessiva[k].SetToolTipText("Aumenta il peso attribuito");
        txtPeso[k].SetToolTipText("Peso attribuito alla ricerca");
        txtNumeri[k].SetToolTipText("Quantitativo di numeri da prendere in considerazione nella ricerca in oggetto");
    }
    for (int k : IndiciDatati()) {
        DTPickerDa[k].SetToolTipText("Data inizio ricerca");
        DTPickerA[k].SetToolTipText("Data fine ricerca");
    }
}

void FinestraKestrel::Form_Unload() { common::SalvaPosizioneForm(*this); }

void FinestraKestrel::Colore() {
    if (gioco_ == GiocoKestrel::Lotto) return;
    const char* predefinito = gioco_ == GiocoKestrel::DieciELotto ? "16763799" : "16566729";
    // Reads one colour from the game's own section, with the given text as the default for a
    // missing key.
    const auto colore = [this](const char* chiave, const char* valore) {
        return static_cast<ui::Color>(common::LeggiInteroIni(Sezione(), chiave, valore, true));
    };
    const ui::Color form = colore("ColoreForm", predefinito), etichette = colore("ColoreEtichette", "15724527"),
                    liste = colore("ColoreListe", "9033978");
    // The colour follows the kind of control: labels, containers and option boxes, then boxes and
    // lists that hold data. A control of another kind, such as a button, keeps its own colour.
    for (ui::Control* c : Controls()) {
        if (dynamic_cast<ui::Label*>(c)) {
            c->SetBackColor(etichette);
        } else if (dynamic_cast<ui::PictureBox*>(c) || dynamic_cast<ui::OptionButton*>(c) ||
                   dynamic_cast<ui::Frame*>(c) || dynamic_cast<ui::CheckBox*>(c)) {
            c->SetBackColor(form);
        } else if (dynamic_cast<ui::TextBox*>(c) || dynamic_cast<ui::ListView*>(c) ||
                   dynamic_cast<ui::ListControl*>(c) || dynamic_cast<ui::DatePicker*>(c)) {
            c->SetBackColor(liste);
        }
    }
    SetBackColor(form);
}

void FinestraKestrel::MostraPagina(int i) {
    // One frame is shown at a time. The two lists are switched by themselves, so they have to
    // follow the page here: results on page 1, stored plays on page 2.
    for (int p = 0; p <= 3; ++p) FrameKestrel[p].SetVisible(p == i);
    ListView1.SetVisible(i == 1);
    ListView2.SetVisible(i == 2);
}

// The limits and values of every picker for the range inizio..fine, then the start rule.
void FinestraKestrel::DateIniziali(std::int32_t inizio, std::int32_t fine) {
    const std::int32_t primo = Data("07/01/1871"), da = DataDi(inizio), a = DataDi(fine);
    if (a == 0) return; // an empty archive: nothing to set
    // These indexes include 15, so the date range of the stored plays list is reset along with the
    // criteria. Limits come first: Imposta would drop a date that lies outside the limits left by
    // an earlier choice.
    for (int k : IndiciDatati()) {
        Limiti(DTPickerDa[k], primo, a);
        Limiti(DTPickerA[k], primo, a);
        Imposta(DTPickerDa[k], da);
        Imposta(DTPickerA[k], a);
    }
    // Setting the forecast date can raise its Change event. The flag keeps DTPPrevisione_Reazione
    // out, so that the start rule runs once, below, with its own search direction.
    inReazione_ = true;
    Limiti(DTPPrevisione, primo, a);
    Imposta(DTPPrevisione, a);
    inReazione_ = false;
    RegolaInizi();
}

// Every start date so many months before the forecast date, row 5 fewer. A day without a
// draw takes the later draw at load and reset, the earlier one after the forecast date
// moved (the direction its own search left).
void FinestraKestrel::RegolaInizi(bool precedente) {
    const ProfiloKestrel& p = Profilo(gioco_);
    const std::int32_t previsione = DTPPrevisione.Value();
    std::int32_t indice = 0, data = 0;
    // On Lotto a forecast of 15/06/2024 gives 15/06/2019, and 15/06/2022 for row 5; on 10eLotto it
    // gives 15/12/2023 and 15/04/2024.
    const std::int32_t indietro = MesiPrima(previsione, p.MesiIndietro);
    std::int32_t inizio = 0;
    // A range that would start on or before the threshold is opened back to 1947. On Lotto a
    // forecast of 07/01/1976 goes back to 07/01/1971, equal to the threshold, and so starts from
    // 04/01/1947; one of 10/01/1976 goes back to 10/01/1971 and is searched as usual.
    if (Data(p.Soglia) >= indietro) inizio = Data("04/01/1947");
    else if (Cerca(indietro, precedente, indice, data) && indice > 0) inizio = data;
    if (inizio != 0)
        for (int k : IndiciDatati()) Imposta(DTPickerDa[k], inizio);
    // Row 5 comes last because the loop above has just given it the common start date. If this
    // search finds no draw, the row keeps that common date.
    if (Cerca(MesiPrima(previsione, p.MesiIndietroRiga5), precedente, indice, data) && indice > 0)
        Imposta(DTPickerDa[5], data);
}

void FinestraKestrel::DTPPrevisione_Reazione() {
    // The method sets the very picker whose event called it; without this test that change would
    // call it again.
    if (inReazione_) return;
    std::int32_t indice = 0, data = 0;
    // The forecast date moves back to the draw on or before it. A refused date leaves the window
    // as it is.
    if (!Cerca(DTPPrevisione.Value(), true, indice, data)) return;
    inReazione_ = true;
    Imposta(DTPPrevisione, data);
    inReazione_ = false;
    LimitaAllaPrevisione(data);
    // On Lotto the start dates stay where the user put them; on the other games they are worked
    // out again from the new forecast.
    if (gioco_ != GiocoKestrel::Lotto) RegolaInizi(true);
}

void FinestraKestrel::LimitaAllaPrevisione(std::int32_t data) {
    for (int k : IndiciDatati()) {
        // The pair at 15 filters the stored plays and has nothing to do with the run, so the
        // forecast does not limit it.
        if (k == 15) continue;
        // Limiti also pulls the value down: an end date after the forecast becomes the forecast
        // date. The start limit is left alone by the empty optional.
        Limiti(DTPickerA[k], std::nullopt, data);
        if (gioco_ != GiocoKestrel::Lotto) Limiti(DTPickerDa[k], std::nullopt, data);
    }
}

// --- The grid ---------------------------------------------------------------------------------

void FinestraKestrel::AbilitaRigaCriterio(int k) {
    // A row at weight 0 is not scored, so its count and its dates are greyed. Whatever sets a
    // weight from code must call this afterwards, or the row stays in its former state.
    const bool attiva = vb::Val(txtPeso[k].Text()) != 0;
    txtNumeri[k].SetEnabled(attiva);
    if (DTPickerDa.Has(k)) {
        DTPickerDa[k].SetEnabled(attiva);
        DTPickerA[k].SetEnabled(attiva);
    }
}

// The calculate button needs a count in every row that counts: the 10eLotto window never
// disables it, the SuperEnalotto window tests only its shown rows.
void FinestraKestrel::AbilitaCalcola() {
    if (gioco_ == GiocoKestrel::DieciELotto) return;
    bool ok = true;
    for (int k = 1; k <= 14; ++k) {
        if (!CriterioAttivo(gioco_, k)) continue;
        // An empty count is allowed at weight 0. With count "" and weight "2" the button goes off,
        // and it comes back when the count is filled.
        if (vb::Val(txtNumeri[k].Text()) == 0 && txtPeso[k].Text() != "0") ok = false;
    }
    cmdCalcola.SetEnabled(ok);
}

// The weight arrows: a weight stays within 0 to 3; element 0 is the play size.
void FinestraKestrel::CambiaPeso(int k, int passo) {
    if (k == 0) return Spoglio(passo);
    // The step is applied first and the result tested, so that 3 + 1 and 0 - 1 are dropped and the
    // box keeps its text.
    const int peso = vb::ValTroncato(txtPeso[k].Text(), vb::LimiteLng) + passo;
    if (peso < 0 || peso > 3) return;
    txtPeso[k].SetText(std::to_string(peso));
    AbilitaRigaCriterio(k);
    // Moving a row with an empty count from 0 to 1 makes that count necessary, and moving it back
    // to 0 lifts the need, so the button is judged again.
    if (gioco_ == GiocoKestrel::Lotto) AbilitaCalcola();
}

// Filters the key before the box takes it: setting tasto to 0 swallows it. The test is made on the
// number the box would hold afterwards, not on the key alone.
void FinestraKestrel::txtNumeri_KeyPress(int k, int& tasto) {
    ui::TextBox& t = txtNumeri[k];
    // The SuperEnalotto window lets control keys through unchecked.
    if (gioco_ == GiocoKestrel::SuperEnalotto && tasto < 32) return;
    tasto = common::FiltraTastoNumerico(tasto);
    if (tasto == 0) return;
    const int massimo = MassimoRiga[k];
    if (t.SelLength > 0) {
        const int valore = tasto >= '0' && tasto <= '9' ? tasto - '0' : 0;
        // Rows 3 and 14 have limits below 9, so one digit can already be too high: in row 3 a 2
        // passes and a 5 is swallowed. A key that is not a digit counts as 0 here and is swallowed
        // too.
        if ((k == 3 || k == 14) && (valore < 1 || valore > massimo)) {
            tasto = 0;
            return;
        }
        // The key replaces the selection.
        t.SelLength = 0;
        // The whole box is emptied, not just the selected part, and the key is let through, so
        // that the box then holds that key alone.
        t.SetText("");
        return;
    }
    // The key is taken as added at the end. With a limit of 15, "1" and then 5 gives 15 and
    // passes; "1" and then 6 gives 16 and is swallowed. A first 0 gives 0 and is swallowed as
    // well.
    const double valore = vb::Val(t.Text() + static_cast<char>(tasto));
    if (valore < 1 || valore > massimo) tasto = 0;
}

// On entering one picker of a pair, the other one's date becomes its limit, so the start cannot be
// moved past the end. It is done at this moment because the other date may have changed since.
void FinestraKestrel::DTPicker_GotFocus(int k, bool fine) {
    if (fine) Limiti(DTPickerA[k], DTPickerDa[k].Value(), std::nullopt);
    else Limiti(DTPickerDa[k], std::nullopt, DTPickerA[k].Value());
}

void FinestraKestrel::DTPicker_LostFocus(int k, bool fine) {
    ui::DatePicker& p = fine ? DTPickerA[k] : DTPickerDa[k];
    std::int32_t indice = 0, data = 0;
    // An end date goes back to the earlier draw and a start date forward to the later one, so the
    // range closes onto draws that lie inside the days chosen.
    if (Cerca(p.Value(), fine, indice, data)) Imposta(p, data);
}

void FinestraKestrel::Check1_Click() {
    auto& c = common::ctx();
    const std::int32_t s = PrimaEstrazione();
    const std::int32_t f = DTPPrevisione.Value();
    std::int32_t fi = 0, data = 0;
    // The position of the forecast date in the archive, used below to tell whether a saved end
    // date lies beyond it. With 0, any saved index above 0 counts as beyond.
    if (!Cerca(f, false, fi, data)) fi = 0;
    if (Check1.Value() != ui::vbChecked) {
        // On Lotto, clearing the box restores the dates alone, and the weights and counts stay.
        // The other games go on to reset those as well.
        if (gioco_ == GiocoKestrel::Lotto) {
            DateIniziali(s, UltimaEstrazione());
            return;
        }
        const std::int32_t primo = Data("07/01/1871"), inizio = DataDi(s);
        for (int k : IndiciDatati()) {
            if (k == 15) continue;
            // The current forecast date, not the last draw, closes the ranges here.
            Limiti(DTPickerDa[k], primo, f);
            Limiti(DTPickerA[k], primo, f);
            Imposta(DTPickerDa[k], inizio);
            Imposta(DTPickerA[k], f);
        }
        c.IndiceFineRicerca = UltimaEstrazione();
        RegolaInizi();
        for (int k = 1; k <= 14; ++k) {
            txtPeso[k].SetText("2");
            txtNumeri[k].SetText("");
            AbilitaRigaCriterio(k);
        }
        return;
    }
    std::string bytes;
    Leggi(Percorso(FileParametri(gioco_)), bytes);
    const auto parametri = LeggiParametri(bytes);
    // No file, or an empty one, means no run to take back, and nothing is said. Bytes that are
    // there but too few go on to the next test, which asks for exactly 15 records; this is what
    // makes element 14 below valid.
    if (parametri.size() < 15 && bytes.empty()) return;
    // Damaged bytes would set the grid from no run: the file is told and left as it is.
    if (!ParametriLeggibili(bytes)) {
        ui::MsgBox("Il file " + Percorso(FileParametri(gioco_)).string() +
                       " è danneggiato: i parametri dell'ultima elaborazione non vengono ripresi.",
                   ui::vbCritical, "Errore");
        return;
    }
    // The forecast draw of the last run, from record 15. It tells the rows that ended at the
    // forecast from those given an end date of their own.
    const std::int32_t l = Valore(parametri[14].IndiceAl);
    for (int k = 1; k <= 14; ++k) {
        const RecordParametriMetodo& r = parametri[static_cast<std::size_t>(k - 1)];
        txtPeso[k].SetText(Testo(r.Peso));
        if (gioco_ == GiocoKestrel::Lotto) AbilitaCalcola();
        const bool pesata = Testo(r.Peso) != "0";
        if (pesata && RigaDatata(k)) {
            std::int32_t da = 0, a = 0, indice = 0;
            // A saved start that can't be read or searched falls back to the game's first draw.
            Imposta(DTPickerDa[k],
                    vb::ParseData(Testo(r.DataDal), da) && Cerca(da, false, indice, data) ? da : DataDi(s));
            const bool fineValida = vb::ParseData(Testo(r.DataAl), a) && Cerca(a, true, indice, data);
            const std::int32_t indiceAl = Valore(r.IndiceAl);
            // An end that matched the old forecast follows the new one. With an old forecast draw
            // of 9000, a row ending at 9000 takes the current forecast date; a row ending at 8500
            // keeps its date if the forecast is now at 8700, but takes the forecast date if that
            // is now at 8400, since 8500 would lie beyond it.
            Imposta(DTPickerA[k], !fineValida || indiceAl == l || indiceAl > fi ? f : a);
        }
        // The field is padded with blanks, so "5 " goes back to the box as "5". A row at weight 0
        // leaves the box as it was.
        if (pesata) txtNumeri[k].SetText(vb::RTrim(Testo(r.Quanti)));
        AbilitaRigaCriterio(k);
    }
}

// Loads a stored play back into the grid, so that its run can be looked at or made again. It needs
// a list row selected and results on view for it.
void FinestraKestrel::cmdVediParametri_Click() {
    const int i = ListView2.SelectedIndex();
    if (i < 1 || IndiceGiocataSelezionata < 1 || lstEsiti.ListCount() < 1 ||
        i > static_cast<int>(RecordElencati.size()))
        return;
    const auto giocate = Giocate();
    // The list is filtered by date, so its rows and the file's records need not match: row 2 may
    // be record 5, which is element 4 of the plays. The file has just been read again, hence the
    // second bounds test.
    const std::int32_t r = RecordElencati[static_cast<std::size_t>(i - 1)];
    if (r < 1 || r > static_cast<std::int32_t>(giocate.size())) return;
    const RecordGiocataMetodo& g = giocate[static_cast<std::size_t>(r - 1)];
    const std::string corrotto = Percorso(FileGiocate(gioco_)).string();
    if (gioco_ == GiocoKestrel::Lotto) {
        const int w = Valore(g.Ruota);
        if (w >= 1 && w <= 10) cboRuota.SetListIndex(w - 1);
    }
    std::int32_t previsione = 0, indice = 0, data = 0;
    if (vb::ParseData(Testo(g.DataPrevisione), previsione) && Cerca(previsione, true, indice, data)) {
        // The forecast date is set without its reaction, which would work out new start dates and
        // move limits while the stored ones are being loaded.
        inReazione_ = true;
        // The limit is raised when the play's forecast lies beyond it; otherwise Imposta would
        // ignore the date.
        Limiti(DTPPrevisione, std::nullopt, std::max(DTPPrevisione.MaxDate, previsione));
        Imposta(DTPPrevisione, previsione);
        inReazione_ = false;
    }
    for (int k = 1; k <= 14; ++k) {
        const std::size_t e = static_cast<std::size_t>(k - 1);
        txtPeso[k].SetText(Testo(g.Pesi[e]));
        if (gioco_ == GiocoKestrel::Lotto) AbilitaCalcola();
        const bool pesata = Testo(g.Pesi[e]) != "0";
        if (pesata && RigaDatata(k)) {
            // An earlier forecast or a visit to the pickers may have narrowed the limits, so they
            // are opened up to the play's own forecast before the dates are set.
            Limiti(DTPickerDa[k], Data("07/01/1871"), previsione);
            Limiti(DTPickerA[k], Data("07/01/1871"), previsione);
            const std::int32_t inizio = Valore(g.Inizi[e]), fine = Valore(g.Fini[e]);
            // Draw indexes start from 1, so a lower one in a weighted, dated row can't come from a
            // run. The load stops here: the rows before this one have been replaced, and those
            // after it keep what they held.
            if (inizio < 1) return common::MessaggioFileCorrotto(corrotto);
            Limiti(DTPickerDa[k], std::nullopt, DTPPrevisione.Value());
            // An index past the end of the archive has no date, and the picker then keeps the
            // value it has.
            if (DataDi(inizio) != 0) Imposta(DTPickerDa[k], DataDi(inizio));
            if (fine < 1) return common::MessaggioFileCorrotto(corrotto);
            if (DataDi(fine) != 0) Imposta(DTPickerA[k], DataDi(fine));
        }
        if (pesata) txtNumeri[k].SetText(vb::RTrim(Testo(g.Quanti[e])));
        AbilitaRigaCriterio(k);
    }
    FrameKestrel[0].SetVisible(true);
}

// --- The run ----------------------------------------------------------------------------------

// The grid's rows and the forecast as parameter records; false when a date was refused (the
// search has said why). Nothing is written here.
bool FinestraKestrel::ScriviParametriKestrel(ParametriKestrel& parametri) {
    const std::string codice = CodiceRuota();
    std::int32_t previsione = 0, dataPrevisione = 0;
    if (!Cerca(DTPPrevisione.Value(), true, previsione, dataPrevisione)) return false;
    // However the forecast date was set (typed and never left, loaded from a stored play), no
    // criterion looks at draws after the forecast draw: the play is built for the draws after it.
    LimitaAllaPrevisione(dataPrevisione);
    for (int k = 1; k <= 14; ++k) {
        RigaGriglia riga;
        riga.Peso = txtPeso[k].Text();
        riga.Quanti = txtNumeri[k].Text();
        // A row without dates, or one with no count, keeps blank dates and indexes of 0. It still
        // gets its record, because record k must stay at element k - 1.
        if (RigaDatata(k) && vb::Val(riga.Quanti) != 0) {
            std::int32_t data = 0;
            riga.DataDal = vb::FormatData(DTPickerDa[k].Value());
            riga.DataAl = vb::FormatData(DTPickerA[k].Value());
            // The start looks for the later draw and the end for the earlier one, so that the
            // indexes cover just the draws within the days chosen.
            if (!Cerca(DTPickerDa[k].Value(), false, riga.IndiceDal, data)) return false;
            if (!Cerca(DTPickerA[k].Value(), true, riga.IndiceAl, data)) return false;
        }
        parametri[static_cast<std::size_t>(k - 1)] = RecordRiga(codice, k, riga);
    }
    // The forecast goes in element 14, as record 15, where Check1_Click and cmdMemoGiocata_Click
    // look for it.
    parametri[14] = RecordPrevisione(codice, vb::FormatData(DTPPrevisione.Value()), previsione);
    return true;
}

// The checks come first, then the records are built in memory, the criteria run, and at last the
// files are written and the results shown. A stop or a refusal before the end therefore leaves the
// files of the last run as they were.
void FinestraKestrel::cmdCalcola_Click() {
    // A second click while a run is under way is ignored: the window still answers events, since
    // the run can be stopped with Esc.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    if (const int k = ContoFuoriMisura(*this)) {
        MostraPagina(0);
        ui::MsgBox("Quantità non valida per \"" + DescrizioneCriterio(gioco_, k) +
                       "\": deve essere compresa tra 1 e " + std::to_string(MassimoRiga[k]) + ".",
                   ui::vbExclamation, "Errore");
        ui::Fuoco(txtNumeri[k]);
        return;
    }
    if (gioco_ != GiocoKestrel::Lotto) ProgressBar1.SetValue(0);
    // A new run gives a play not stored yet. The old state is kept aside, because a stopped run
    // leaves the former play on view and has to give it back.
    const bool memorizzata = GiocataMemorizzata;
    GiocataMemorizzata = false;
    // A run without a wheel would score nothing on nothing: it is refused.
    if (CodiceRuota().empty()) {
        ui::MsgBox("E' necessario selezionare almeno una ruota!", ui::vbCritical, "Errore");
        return;
    }
    ParametriKestrel parametri{};
    if (!ScriviParametriKestrel(parametri)) return;
    EstrazioniKestrel estrazioni;
    switch (gioco_) {
    case GiocoKestrel::Lotto: estrazioni = EstrazioniLotto(c.Estrazioni.Tutti(), cboRuota.ListIndex() + 1); break;
    case GiocoKestrel::DieciELotto: estrazioni = Estrazioni10eLotto(c.Estrazioni.Tutti()); break;
    case GiocoKestrel::SuperEnalotto: estrazioni = EstrazioniSuperEnalotto(c.SuperEnalotto.Tutti()); break;
    }
    InputKestrel in;
    in.Gioco = gioco_;
    // The input holds a pointer and not a copy, so the draws must live until the run has returned.
    in.Estrazioni = &estrazioni;
    in.Parametri = parametri;
    in.InizioRicerca =
        common::IndiceSalvato(Sezione(), "InizioRicerca", 1,
                              gioco_ == GiocoKestrel::SuperEnalotto ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni);
    in.Filtro = common::FiltroCorrente();
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // The run's two links to the window: progress goes out through Avanzamento, and the
        // request to stop is read through the function passed beside the input.
        in.Avanzamento = [&e](int k) { e.Progresso(k); };
        return EseguiKestrel(in, [&e] { return e.Stop(); });
    });
    if (!esito.Avviata) return;
    // A stopped run writes nothing and leaves the last play on view, stored or not.
    if (esito.Fermata) {
        GiocataMemorizzata = memorizzata;
        return;
    }
    const RisultatoKestrel& r = esito.Righe;
    // Written together once the run is done: a failure keeps the old pair on disk, and this run in the
    // window, shown and stored as if it were written.
    std::string bytesParametri = BytesParametri(parametri), bytesClassifica = BytesClassifica(r.Punteggi);
    const std::filesystem::path fileParametri = Percorso(FileParametri(gioco_));
    const bool scritti = ScriviParametriEClassifica(fileParametri, bytesParametri, Percorso(FileClassifica(gioco_)),
                                                    bytesClassifica);
    // Empty means that the files on disk are those of the run on view. After a failed write the
    // bytes stay here, and they win over the files when the results are shown, printed or stored.
    ParametriNonScritti = scritti ? std::string() : std::move(bytesParametri);
    ClassificaNonScritta = scritti ? std::string() : std::move(bytesClassifica);
    if (!scritti)
        ui::MsgBox(common::MessaggioNonScritto("Impossibile scrivere il file", fileParametri,
                                               "l'elaborazione resta nella finestra, e la sua giocata si può "
                                               "memorizzare, ma i suoi parametri non sono stati salvati."),
                   ui::vbCritical, "Errore");
    // The box reads the file and not the memory, so a run that was not written does not switch it
    // on.
    if (scritti) Check1.SetEnabled(true);
    std::string note;
    for (const std::string& n : r.Note) note += n + "\r\n";
    lblNote.SetCaption(note);
    // This must follow the two assignments above: the list takes its scores through
    // BytesClassificaUltima, which would otherwise return the former ranking.
    MostraGiocataKestrel();
    // The wheel and the date are kept as they were for this run, so that a later change in the
    // boxes does not alter the title of the printout or the name of the exported file.
    corsa_.Tieni(Scelte());
    ProgressBar1.SetValue(14);
    // Drawn after the list is filled, because the height of the background depends on the number
    // of rows.
    SfondoAStrisce(picGreenBar, ListView1);
    MostraPagina(1);
}

std::string FinestraKestrel::BytesParametriUltimi() const {
    // The kept bytes come first: after a failed write the file still holds an earlier run.
    if (!ParametriNonScritti.empty()) return ParametriNonScritti;
    std::string bytes;
    Leggi(Percorso(FileParametri(gioco_)), bytes);
    return bytes;
}

std::string FinestraKestrel::BytesClassificaUltima() const {
    if (!ClassificaNonScritta.empty()) return ClassificaNonScritta;
    std::string bytes;
    Leggi(Percorso(FileClassifica(gioco_)), bytes);
    return bytes;
}

std::array<std::int32_t, 91> FinestraKestrel::Punteggi() const { return LeggiClassifica(BytesClassificaUltima()); }

// Lists all the ranked numbers and takes the first ten as the play. NumeriGiocata, the line on
// view and the hidden sorted list are rebuilt together here, so they describe the same play.
void FinestraKestrel::MostraGiocataKestrel() {
    ListView1.Clear();
    lstOrdin.Clear();
    // Places count from 1 and 0 marks an empty one: with a filter that allows fewer than ten
    // numbers, the last places stay at 0.
    NumeriGiocata.fill(0);
    const auto punteggi = Punteggi();
    const std::vector<int> ordine = OrdinePerPunteggio(punteggi, common::FiltroCorrente());
    std::string linea;
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        const int n = ordine[i];
        ListView1.Add("      " + vb::Str(n), {std::to_string(punteggi[static_cast<std::size_t>(n)])});
        if (i >= 10) continue;
        NumeriGiocata[i + 1] = n;
        linea += " " + std::to_string(n) + " -";
        // The hidden list sorts as text, so the two digits put "07" before "12", where "7" would
        // come after it.
        lstOrdin.AddItem(vb::Format(n, "00"));
    }
    const std::string data = vb::FormatData(DTPPrevisione.Value());
    if (gioco_ == GiocoKestrel::Lotto) {
        // Each number adds " 12 -", so 12 and 45 give " 12 - 45 -"; the last two characters are
        // cut to leave " 12 - 45".
        if (linea.size() >= 2) linea.resize(linea.size() - 2);
        lblDescrizioneGiocata.SetCaption("I numeri sotto riportati vanno giocati sulla ruota di " +
                                         vb::Trim(cboRuota.Text()) +
                                         " per 10 colpi a partire dall'estrazione successiva al " + data +
                                         ". Giocare per ambo, terno e quaterna tutta la decina e, anche per estratto, "
                                         "i primi due della lista.");
    } else {
        // The play line reads in ascending order; the bet window gets the listing order.
        linea.clear();
        for (int n : GiocataInOrdine()) linea += (linea.empty() ? "" : " - ") + std::to_string(n);
        lblDescrizioneGiocata.SetCaption(
            "I numeri sotto riportati vanno giocati per 10 colpi a partire dall'estrazione successiva al " + data);
    }
    // Kept apart from the label, as the text that the printout and the export use.
    GiocataMostrata = linea;
    lblGiocata.SetCaption(linea);
}

std::vector<int> FinestraKestrel::GiocataInOrdine() const {
    std::vector<int> numeri;
    for (std::size_t i = 1; i <= 10; ++i)
        if (NumeriGiocata[i] > 0) numeri.push_back(NumeriGiocata[i]);
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

// The same scores by number, allowed numbers only. The play and its line are not touched, so
// changing the order on view does not change what is bet or stored.
void FinestraKestrel::MostraClassificaKestrel() {
    ListView1.Clear();
    const auto punteggi = Punteggi();
    const common::Filtro filtro = common::FiltroCorrente();
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n))
            ListView1.Add("      " + vb::Str(n), {std::to_string(punteggi[static_cast<std::size_t>(n)])});
}

void FinestraKestrel::cmdOrdina_Click() {
    OrdinePerNumero = !OrdinePerNumero;
    if (OrdinePerNumero) {
        // The caption names the order that the next click will give, not the one on view.
        cmdOrdina.SetCaption("Ordina risultati per punteggio");
        MostraClassificaKestrel();
    } else {
        cmdOrdina.SetCaption("Ordina risultati per numero");
        MostraGiocataKestrel();
    }
}

void FinestraKestrel::cmdGioca_Click() {
    // A view of places 1 to 10 without a copy, skipping the unused element 0. Empty places go
    // along as zeros.
    const std::span<const int> numeri(NumeriGiocata.data() + 1, 10);
    switch (gioco_) {
    case GiocoKestrel::Lotto: bets::GiocaNumeri(numeri); break;
    case GiocoKestrel::DieciELotto: bets::GiocaNumeri10eLotto(numeri); break;
    case GiocoKestrel::SuperEnalotto: bets::GiocaNumeriSuper(numeri); break;
    }
}

FinestraKestrel::CorsaKestrel FinestraKestrel::Scelte() const {
    return {vb::Trim(cboRuota.Text()), vb::FormatData(DTPPrevisione.Value())};
}

// The choices kept from the last run, or those in the boxes now when no run has been kept.
FinestraKestrel::CorsaKestrel FinestraKestrel::Corsa() const {
    return corsa_.Oppure([this] { return Scelte(); });
}

void FinestraKestrel::cmdStampaElaborazione_Click() {
    // Taken from the last run and not from the grid, which the user may have changed since.
    const std::string bytes = BytesParametriUltimi();
    const CorsaKestrel corsa = Corsa();
    StampaKestrelDati d;
    d.Titolo = TitoloStampaKestrel(gioco_, corsa.Ruota, corsa.Data);
    for (int k = 1; k <= 14; ++k) d.Nomi.push_back(DescrizioneCriterio(gioco_, k));
    d.Parametri = LeggiParametri(bytes);
    d.Giocata = GiocataMostrata;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaKestrel(p, copie, d); });
}

void FinestraKestrel::cmdPrintToFile_Click() {
    const CorsaKestrel corsa = Corsa();
    const std::string& data = corsa.Data;
    // The date is dd/mm/yyyy and its slashes can't stand in a file name: "15/06/2024" gives "15",
    // "06" and "2024", so a run on Bari is named "Kestrel_Bari_15062024".
    const std::string nome =
        "Kestrel_" + corsa.Ruota + "_" + data.substr(0, 2) + data.substr(3, 2) + data.substr(data.size() - 4);
    const std::string file = common::ChiediFileRapporto(false, nome);
    // An empty name means that no file was chosen, and nothing is written or said.
    if (file.empty()) return;
    if (common::ScriviRapporto(file, {vb::Trim(GiocataMostrata)}))
        ui::MsgBox("Esportazione terminata!", ui::vbInformation);
}

// --- Stored plays -----------------------------------------------------------------------------

namespace {
std::string LeggiGiocateStore(const std::filesystem::path& file, common::ContenutoLetto* letto,
                              common::EsitoLettura* letta = nullptr) {
    std::string bytes;
    const common::EsitoLettura esito = common::LeggiFileStore(file, bytes);
    if (letta) *letta = esito;
    // What was read is kept for the write that may follow: the content, the fact that the file was
    // missing, or the unknown state when it could not be read. ScriviGiocate and the archive's
    // deletion refuse the unknown state.
    if (letto) {
        if (esito == common::EsitoLettura::Letto) *letto = common::ContenutoLetto::Di(bytes);
        else if (esito == common::EsitoLettura::Mancante) *letto = common::ContenutoLetto::Mancante();
        else *letto = {};
    }
    return bytes;
}
} // namespace

std::vector<RecordGiocataMetodo> FinestraKestrel::Giocate(common::ContenutoLetto* letto) const {
    // The reading used to show a play: it refuses nothing and tells nothing. The methods that
    // write go through GiocateValide instead.
    return LeggiGiocate(LeggiGiocateStore(Percorso(FileGiocate(gioco_)), letto));
}

std::optional<std::vector<RecordGiocataMetodo>> FinestraKestrel::GiocateValide(common::ContenutoLetto* letto,
                                                                              std::string& rifiuto,
                                                                              bool illeggibileRifiutato) const {
    const std::filesystem::path file = Percorso(FileGiocate(gioco_));
    common::EsitoLettura esito = common::EsitoLettura::Letto;
    const std::string bytes = LeggiGiocateStore(file, letto, &esito);
    // Something there that can't be read (a folder, a pipe, a file too large) is no empty archive:
    // said with its reason, as a write that fails there says it.
    if (illeggibileRifiutato && esito == common::EsitoLettura::NonLetto) {
        rifiuto = common::MessaggioNonLetto(file);
        return std::nullopt;
    }
    // Records are 231 bytes: 462 bytes are two plays, while 500 leave 38 over and are refused. An
    // empty or missing file passes as an archive without plays.
    if (bytes.size() % sizeof(RecordGiocataMetodo) != 0) {
        // A damaged file is the user's data: it is refused, never written over.
        rifiuto = "Il file " + file.string() + " non è valido.";
        return std::nullopt;
    }
    return LeggiGiocate(bytes);
}

// The form for callers that hold no lock: it shows the reason itself, so an empty result needs no
// further message.
std::optional<std::vector<RecordGiocataMetodo>> FinestraKestrel::GiocateValide(common::ContenutoLetto* letto) const {
    std::string rifiuto;
    auto giocate = GiocateValide(letto, rifiuto, true);
    if (!giocate) ui::MsgBox(rifiuto, ui::vbExclamation, "Errore");
    return giocate;
}

// Writes the whole archive anew and returns the message to show, empty when the write was made. It
// shows nothing itself, because cmdMemoGiocata_Click calls it while holding the lock. nonFatta
// says what was not done.
std::string FinestraKestrel::ScriviGiocate(const std::vector<RecordGiocataMetodo>& giocate,
                                           common::ContenutoLetto& letto, const std::string& nonFatta) {
    const std::filesystem::path file = Percorso(FileGiocate(gioco_));
    // The plays go back whole from what was read: a file not read whole keeps what it holds.
    if (!letto.Noto()) return common::MessaggioNonLetto(file, common::ModificheNonSalvate);
    std::string bytes;
    for (const auto& g : giocate) bytes += BytesGiocata(g);
    if (common::SalvaFileLetto(file, std::move(bytes), letto)) return {};
    return common::MessaggioNonScritto("Impossibile scrivere il file", file, nonFatta);
}

void FinestraKestrel::cmdMemoGiocata_Click() {
    if (GiocataMemorizzata && ui::MsgBox("La giocata è già stata memorizzata - Memorizzare ugualmente ?",
                                         ui::vbQuestion + ui::vbYesNo, "Memorizzazione giocate Kestrel") != ui::vbYes)
        return;
    // Both are read once and used for the checks as well as for the play, so what is stored is
    // what was checked.
    const std::string bytes = BytesParametriUltimi(), classifica = BytesClassificaUltima();
    const auto letti = LeggiParametri(bytes);
    // Parameters left by an earlier session are not enough: the results must be on view as well.
    if (ListView1.Count() == 0 || letti.size() < 15) {
        ui::MsgBox("Eseguire prima l'elaborazione!", ui::vbOKOnly, "Errore");
        return;
    }
    // A play is stored from both files: damaged bytes in either would store a play no run made.
    for (const auto& [file, leggibile] : {std::pair{FileParametri(gioco_), ParametriLeggibili(bytes)},
                                          std::pair{FileClassifica(gioco_), ClassificaLeggibile(classifica)}})
        if (!leggibile) {
            ui::MsgBox("Il file " + Percorso(file).string() +
                           " è danneggiato: la giocata non viene memorizzata. Eseguire di nuovo l'elaborazione.",
                       ui::vbCritical, "Errore");
            return;
        }
    ParametriKestrel parametri{};
    std::copy_n(letti.begin(), 15, parametri.begin());
    std::vector<int> numeri;
    if (gioco_ == GiocoKestrel::Lotto) {
        // Lotto ranks again and takes scores above 0 only, so the stored play can be shorter than
        // the ten on view, where numbers at 0 may appear. The other games store the ten on view,
        // in ascending order.
        numeri = MiglioriDieci(LeggiClassifica(classifica), common::FiltroCorrente());
    } else {
        numeri = GiocataInOrdine();
    }
    // Held from before the plays are read, so that a play another program stores meanwhile is read
    // and kept rather than written over; let go before anything is told, so that no other program's
    // write waits for the user to read it.
    std::string rifiuto;
    {
        const std::string nonMemorizzata = "la giocata non è stata memorizzata.";
        const std::filesystem::path file = Percorso(FileGiocate(gioco_));
        const common::EsclusioneGiornale esclusione(file.parent_path() / common::NomeGiornale);
        if (!esclusione.Presa()) {
            rifiuto = common::MessaggioNonScritto("Impossibile scrivere il file", file, nonMemorizzata);
        } else {
            common::ContenutoLetto letto;
            // A refused read leaves its reason in rifiuto, and a write that succeeds leaves it
            // empty. The one test after the block therefore covers the lock, the read and the
            // write.
            if (std::optional<std::vector<RecordGiocataMetodo>> giocate = GiocateValide(&letto, rifiuto)) {
                giocate->push_back(NuovaGiocata(gioco_, parametri, numeri));
                rifiuto = ScriviGiocate(*giocate, letto, nonMemorizzata);
            }
        }
    }
    if (!rifiuto.empty()) {
        ui::MsgBox(rifiuto, ui::vbCritical, "Errore");
        return;
    }
    GiocataMemorizzata = true;
    // The play stored is the one of the forecast record, whatever the boxes show since the run:
    // the message names that one.
    const RecordParametriMetodo& previsione = parametri[14];
    const std::string data = vb::Trim(std::string(previsione.DataAl, sizeof previsione.DataAl));
    std::string ruota;
    if (gioco_ == GiocoKestrel::Lotto) {
        // The field has two characters and no closing zero byte, so it is copied into a string
        // before atoi reads it. "01" gives 1, the first entry of the box at index 0; a code
        // outside the box falls back to the wheel selected now.
        const int codice = std::atoi(std::string(previsione.Ruota, sizeof previsione.Ruota).c_str());
        ruota = codice >= 1 && codice <= cboRuota.ListCount() ? vb::Trim(cboRuota.List(codice - 1)) : vb::Trim(cboRuota.Text());
    }
    ui::MsgBox(gioco_ == GiocoKestrel::Lotto ? "Memorizzazione giocata su " + ruota + " al " + data + " effettuata."
                                             : "Memorizzazione giocata al " + data + " effettuata.",
               ui::vbInformation, "Memorizzazione giocate Kestrel");
}

// Fills the list with the plays whose dates fall in the range of picker pair 15. The visible rows,
// RecordElencati and the hidden list grow together, one entry per play, so that a row's position
// leads to its record.
void FinestraKestrel::ElencaGiocateKestrel() {
    const auto lette = GiocateValide();
    if (!lette) return;
    const std::vector<RecordGiocataMetodo>& giocate = *lette;
    if (giocate.empty()) {
        ui::MsgBox("Nessuna giocata presente in archivio.", ui::vbInformation, "Verifica giocate Kestrel");
        return;
    }
    ListView2.Clear();
    lstNumeriRecord.Clear();
    RecordElencati.clear();
    const auto& nomi = common::ctx().NomiRuote;
    for (const RigaGiocata& r : ElencaGiocate(gioco_, giocate, DTPickerDa[15].Value(), DTPickerA[15].Value())) {
        std::vector<std::string> sotto;
        // The wheel comes from the file and is used as an index, so it is held within 0 to 11
        // before the name is looked up.
        if (gioco_ == GiocoKestrel::Lotto)
            sotto.push_back(vb::Trim(nomi[static_cast<std::size_t>(std::clamp(r.Ruota, 0, 11))]));
        sotto.push_back(r.Numeri);
        ui::ListItem& riga = ListView2.Add(r.Data, sotto);
        riga.SetCellColor(0, 0x8000);
        if (gioco_ == GiocoKestrel::Lotto) riga.SetCellColor(1, 0xFF0000);
        RecordElencati.push_back(r.Record);
        lstNumeriRecord.AddItem(vb::ADestra(std::to_string(r.Record), 5));
    }
}

// Clears what is shown of the selected play, not the selection itself: the two deleting methods
// set RecordSelezionato and IndiceGiocataSelezionata to 0 on their own.
void FinestraKestrel::PulisciGiocataSelezionata() {
    lstEsiti.Clear();
    lblGiocataSelezionata.SetCaption("");
    for (int k = 1; k <= 10; ++k) lblNumeroGiocato[k].SetCaption("");
}

void FinestraKestrel::cmdVediGiocate_Click() {
    ElencaGiocateKestrel();
    PulisciGiocataSelezionata();
}

void FinestraKestrel::ListView2_ItemClick(int i) {
    if (i < 1 || i > static_cast<int>(RecordElencati.size())) return;
    IndiceGiocataSelezionata = i;
    const std::int32_t r = RecordElencati[static_cast<std::size_t>(i - 1)];
    RecordSelezionato = r;
    // Emptied before the file is read again. If the record is no longer there, the empty text
    // matches no stored record and a deletion is refused.
    GiocataSelezionata.clear();
    lblNumeroGiocato[0].SetCaption(vb::Str(r));
    const auto giocate = Giocate();
    if (r < 1 || r > static_cast<std::int32_t>(giocate.size())) return;
    const RecordGiocataMetodo& g = giocate[static_cast<std::size_t>(r - 1)];
    // The bytes of the play the user sees. cmdCancellaGiocata_Click compares them with the record
    // at that number before it blanks it.
    GiocataSelezionata = BytesGiocata(g);
    std::string testa = Testo(g.DataPrevisione);
    if (gioco_ == GiocoKestrel::Lotto)
        testa += " - " + common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(Valore(g.Ruota), 0, 11))];
    lblGiocataSelezionata.SetCaption(testa);
    const auto numeri = NumeriGiocati(g);
    for (int k = 1; k <= 10; ++k)
        lblNumeroGiocato[k].SetCaption(numeri[static_cast<std::size_t>(k)] > 0 ? Testo(g.Numeri[k - 1]) : "");
    VerificaGiocataKestrel();
}

// Checks the selected play against the draws of the archive and lists the outcomes. The file is
// read again, so a record number that has dropped out of it leaves the list empty.
void FinestraKestrel::VerificaGiocataKestrel() {
    lstEsiti.Clear();
    const std::int32_t r = RecordSelezionato;
    if (r <= 0) return;
    const auto giocate = Giocate();
    if (r > static_cast<std::int32_t>(giocate.size())) return;
    const RecordGiocataMetodo& g = giocate[static_cast<std::size_t>(r - 1)];
    // It matters on Lotto alone; EstrazioneDi ignores the wheel on the other games.
    const int ruota = Valore(g.Ruota);
    const int spoglio = vb::ValTroncato(txtSpoglio.Text(), vb::LimiteLng);
    for (const std::string& riga :
         VerificaGiocata(g, spoglio, UltimaEstrazione(), [&](std::int32_t d) { return EstrazioneDi(d, ruota); }))
        lstEsiti.AddItem(vb::OrdinaliConGrado(riga)); // on screen "3° Colpo"
}

void FinestraKestrel::cmdCancellaGiocata_Click() {
    const std::int32_t r = RecordSelezionato;
    if (r <= 0) return;
    // It holds what the file contained before the question is asked, and the write at the end is
    // tied to it.
    common::ContenutoLetto letto;
    std::optional<std::vector<RecordGiocataMetodo>> lette = GiocateValide(&letto);
    if (!lette) return;
    std::vector<RecordGiocataMetodo> giocate = std::move(*lette);
    if (giocate.empty()) {
        ui::MsgBox("Nessuna giocata presente in archivio.", ui::vbInformation, "Verifica giocate Kestrel");
        return;
    }
    if (ui::MsgBox("Sei sicuro di voler cancellare la giocata selezionata ?", ui::vbQuestion + ui::vbYesNo,
                   "Kestrel") != ui::vbYes)
        return;
    // A record number past the end of the file is no play: nothing to blank.
    if (r > static_cast<std::int32_t>(giocate.size())) return;
    const std::string nonCancellata = "la giocata non è stata cancellata.";
    // The record holds another play than the one selected (the archive deleted and stored anew by
    // another program): it is not the one the user chose to delete.
    const std::filesystem::path file = Percorso(FileGiocate(gioco_));
    if (BytesGiocata(giocate[static_cast<std::size_t>(r - 1)]) != GiocataSelezionata) {
        ui::MsgBox("Impossibile scrivere il file " + file.string() + ": " + nonCancellata + "\r\n\r\n" +
                       common::MessaggioFileCambiato(file),
                   ui::vbCritical, "Errore");
        return;
    }
    // The record is blanked and not taken out, so the plays after it keep their numbers. Blanking
    // record 2 of 5 leaves five records, and record 3 is still record 3.
    giocate[static_cast<std::size_t>(r - 1)] = GiocataCancellata();
    // Written over only while the file is what was read before the question: a play another program
    // stored while it was asked stays, and the deletion is told as not made.
    if (const std::string rifiuto = ScriviGiocate(giocate, letto, nonCancellata); !rifiuto.empty()) {
        ui::MsgBox(rifiuto, ui::vbCritical, "Errore");
        return;
    }
    ui::MsgBox("Giocata cancellata", ui::vbInformation, "Verifica giocate Kestrel");
    PulisciGiocataSelezionata();
    // With no record selected, a second click on the button does nothing.
    RecordSelezionato = 0;
    lblNumeroGiocato[0].SetCaption("");
    IndiceGiocataSelezionata = 0;
    // The selection is reset before the list is rebuilt, since positions in the old list no longer
    // hold in the new one.
    ElencaGiocateKestrel();
}

void FinestraKestrel::cmdCancellaArcGiocate_Click() {
    common::ContenutoLetto letto;
    const auto lette = GiocateValide(&letto);
    if (!lette) return;
    if (lette->empty()) {
        ui::MsgBox("Nessuna giocata presente in archivio.", ui::vbInformation, "Kestrel");
        return;
    }
    if (ui::MsgBox("Sei sicuro di voler cancellare tutto l'archivio giocate ?", ui::vbQuestion + ui::vbYesNo,
                   "Kestrel") != ui::vbYes)
        return;
    // Only this game's plays file goes; the parameters and the ranking stay. Held, and only while the
    // file is the one asked about: plays another program stored meanwhile are not removed unsaid.
    const std::filesystem::path file = Percorso(FileGiocate(gioco_));
    // An archive that was not read whole is not removed either: the question was asked about
    // content nobody could compare.
    if (!letto.Noto() || !common::RimuoviFileLetto(file, letto)) {
        ui::MsgBox(common::MessaggioNonScritto("Impossibile cancellare il file", file), ui::vbCritical, "Errore");
        return;
    }
    ListView2.Clear();
    lstNumeriRecord.Clear();
    // The row-to-record table goes with the list; left behind, it would point into a file that no
    // longer exists.
    RecordElencati.clear();
    PulisciGiocataSelezionata();
    RecordSelezionato = 0;
    lblNumeroGiocato[0].SetCaption("");
    IndiceGiocataSelezionata = 0;
    ui::MsgBox("Archivio giocate cancellato", ui::vbInformation, "Kestrel");
}

// Changes how many numbers of the play are checked, within 1 to 10, and lights up that many of the
// number labels: at 4, the first four are enabled and the other six greyed.
void FinestraKestrel::Spoglio(int passo) {
    int n = vb::ValTroncato(txtSpoglio.Text(), vb::LimiteLng);
    if ((passo > 0 && n < 10) || (passo < 0 && n > 1)) {
        n += passo;
        txtSpoglio.SetText(std::to_string(n));
        for (int k = 1; k <= 10; ++k) lblNumeroGiocato[k].SetEnabled(k <= n);
    }
    // The check is repeated even when the size was already at its limit; with no play selected it
    // just empties the list of outcomes.
    VerificaGiocataKestrel();
}

} // namespace forecast
