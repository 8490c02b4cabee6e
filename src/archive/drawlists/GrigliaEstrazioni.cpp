/*
 * Turns one number, the draw on the bottom row, into a page of 36 draws. The paging buttons, the
 * scroll bar and the date picker all lead to MostraEstrazioni, which asks the derived grid's
 * virtual methods for the values, writes them to the labels and keeps copies in date_, indici_ and
 * celle_. The printout, the text file and the cell clicks work from those copies. InAggiornamento
 * is raised while code moves the picker or the scroll bar, so that their Change handlers do not
 * start another page.
 */
#include "archive/drawlists/GrigliaEstrazioni.h"

#include "archive/drawlists/modIndiceMensile.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "ui/Rotella.h"
#include "vb/vb.h"

#include <algorithm>

namespace archive {

namespace {

constexpr ui::Color ColoreData = ui::GialloChiaro;
constexpr ui::Color ColoreGiorno = ui::VerdeChiaro;
constexpr ui::Color ColoreIndice = ui::Pesca;
// The empty line that parts the four blocks of nine rows in the text file.
const std::string Separatore(195, ' ');

// "Sab", "Mar": the first three letters of the weekday's name.
std::string GiornoBreve(std::int32_t serial) { return vb::NomeGiorno(vb::Weekday(serial)).substr(0, 3); }

// n with the thousands separator of the Italian locale.
std::string Migliaia(std::int32_t n) {
    std::string s = std::to_string(n), out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A point goes in where the digits still to come are a multiple of three: 10234 gets it at
        // i = 2, giving "10.234". Testing i > 0 keeps 987 from becoming ".987".
        if (i > 0 && (s.size() - i) % 3 == 0) out += '.';
        out += s[i];
    }
    return out;
}

// Overwrites riga in place from colonna, which counts from 1, and drops what would run past the
// end, so the line keeps its width. In a line of 10 characters "abcd" at column 8 leaves "abc" in
// columns 8 to 10.
void Scrivi(std::string& riga, std::size_t colonna, const std::string& testo) {
    for (std::size_t i = 0; i < testo.size() && colonna - 1 + i < riga.size(); ++i) riga[colonna - 1 + i] = testo[i];
}

} // namespace

// Only wires the controls. The pure virtual methods are reached later, from the handlers, because
// the derived grid does not exist yet while this constructor runs.
GrigliaEstrazioni::GrigliaEstrazioni(const char* nome, const DisposizioneGriglia& d) : ui::Form(nome), d_(d) {
    SetMaxButton(false);
    cmdSuccesivaPag.SetToolTipText("+ 36 estrazioni");
    cmdPrecedentePag.SetToolTipText("- 36 estrazioni");
    cmdPrecedente.SetToolTipText("- 1 estrazione");
    cmdSuccessiva.SetToolTipText("+ 1 estrazione");
    cmdUltima.SetToolTipText("ultima estrazione in archivio");
    cmdEvidenzia.SetVisible(false);
    // The number cells of a row sit beside that row's date, in the same blocks of nine.
    std::vector<int> righe;
    // RigaY measures from the form and the grid wants offsets from its own top, hence the
    // subtraction. Row 10 lies 240 * 9 + 120 = 2280 twips below row 1, the 120 being the first
    // gap.
    for (int r = 1; r <= Righe; ++r) righe.push_back(RigaY(r) - lblGrid.Top());
    lblGrid.SetRowTops(std::move(righe));
    VScroll1.Orientation = 0;
    VScroll1.SmallChange = 1;
    VScroll1.LargeChange = Righe;

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        // The wheel handlers hold this form's pointer, so they come off the controls when it
        // unloads.
        AgganciaRotella(false);
        common::SalvaPosizioneForm(*this);
    };
    VScroll1.Change = [this] { VScroll1_Change(); };
    // Copied into the handlers of the five paging buttons. FuocoDopoPagina is read at the click,
    // so a derived grid can still set it after this constructor.
    auto pagina = [this](std::int32_t target) {
        Pagina(target);
        if (FuocoDopoPagina) FuocoScorrimento();
    };
    cmdPrecedente.Click = [this, pagina] { pagina(std::max(UltimaRiga() - 1, MinimoUltimaRiga())); };
    // With draws starting at 1 and 100 on the bottom row, one click gives 64 and the next gives
    // 36, not 28, because the first page is kept full.
    cmdPrecedentePag.Click = [this, pagina] { pagina(std::max(UltimaRiga() - Righe, MinimoUltimaRiga())); };
    cmdSuccessiva.Click = [this, pagina] { pagina(std::min(UltimaRiga() + 1, UltimaEstrazione())); };
    cmdSuccesivaPag.Click = [this, pagina] { pagina(std::min(UltimaRiga() + Righe, UltimaEstrazione())); };
    cmdUltima.Click = [this, pagina] { pagina(UltimaEstrazione()); };
    DTPickerA.Change = [this] {
        VaiAData();
        FuocoScorrimento();
    };
    DTPickerA.Click = [this] { VaiAData(); };
    chkIndice.Click = [this] { chkIndice_Click(); };
    lblGrid.CellClick = [this](int cella) { lblGrid_Click(cella); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdSettaggi.Click = [this] {
        if (ui::app().HasForm(FinestraEvidenzia())) ui::app().OpenForm(FinestraEvidenzia()).Show(0, this);
        if (FuocoDopoPagina) FuocoScorrimento();
    };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(ContestoGuida()); };
    cmdEvidenzia.Click = [this] { EvidenziaElenco(); };
}

std::int32_t GrigliaEstrazioni::UltimaRiga() const { return ultimaRiga_; }

// Cells count from 1. An index outside the stored cells gives an empty text, as happens before the
// first page is written.
std::string GrigliaEstrazioni::TestoCella(int i) const {
    const auto k = static_cast<std::size_t>(i - 1);
    return k < celle_.size() ? celle_[k] : std::string();
}

void GrigliaEstrazioni::MostraCella(int i, const std::string& testo) {
    const auto k = static_cast<std::size_t>(i - 1);
    // The first write makes room for the whole grid at once; i must be at least 1, or k would wrap
    // around.
    if (celle_.size() <= k) celle_.resize(std::max<std::size_t>(k + 1, static_cast<std::size_t>(lblGrid.CellCount())));
    celle_[k] = testo;
    lblGrid.SetCaption(i, testo);
}

// With draws from 1 to 1000 this is 36, with only 20 draws it is 20, and with none it is 1, so
// callers never get a value below 1.
std::int32_t GrigliaEstrazioni::MinimoUltimaRiga() const {
    // A short archive has its first page end at its last draw.
    return std::max<std::int32_t>(1, std::min(PrimaEstrazione() + Righe - 1, UltimaEstrazione()));
}

void GrigliaEstrazioni::Form_Load() {
    common::Context& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    AgganciaRotella(true);
    ImpostaData(UltimaEstrazione());
    CalcolaIndiceMensile();
    ImpostaColoriElenco();
    Intestazioni();
    // The tables must be loaded before the first page, since the page's values may come from them.
    // AggiornaTabelle then sets the scroll bar's limits, into which MostraEstrazioni puts its
    // value.
    CaricaTabelle();
    AggiornaTabelle();
    MostraEstrazioni(UltimaEstrazione());
}

// Called before a page is drawn, so it must stay cheap when nothing has changed: the tables are
// rebuilt only if the derived grid asks for it, while the scroll limits are set again at every
// call.
void GrigliaEstrazioni::AggiornaTabelle() {
    if (TabelleDaAggiornare()) {
        // Draws stored while the window is open are shown, never read outside the tables.
        CalcolaIndiceMensile();
        CaricaTabelle();
    }
    // Changing the limits can move the bar's value; the flag makes VScroll1_Change ignore that.
    InAggiornamento = true;
    VScroll1.SetMin(MinimoScorrimento());
    // With an empty archive the last draw would lie below the minimum, so the maximum is held at
    // the minimum.
    VScroll1.SetMax(std::max(MinimoScorrimento(), UltimaEstrazione()));
    InAggiornamento = false;
}

// Puts the picker on the date of draw a. A draw outside the archive, or one whose date can't be
// read, leaves the picker as it was.
void GrigliaEstrazioni::ImpostaData(std::int32_t a) {
    std::int32_t serial = 0;
    if (a < 1 || a > UltimaEstrazione() || !DataDi(a, serial)) return;
    InAggiornamento = true; // the picker's own Change must not search again
    DTPickerA.SetValue(serial);
    InAggiornamento = false;
}

// Draws the page whose bottom row is draw L. An L outside the archive leaves the old page
// standing; one below the first full page is raised to it. ultimaRiga_ changes only after all the
// rows are written, so after an error the paging buttons still count from the last complete page.
void GrigliaEstrazioni::MostraEstrazioni(std::int32_t L) {
    AggiornaTabelle();
    if (L > UltimaEstrazione() || L < 1) return;
    L = std::max(L, MinimoUltimaRiga());
    if (L < PrimaEstrazione()) return; // nothing of this game to show
    const int colonne = lblGrid.Cols();
    try {
        for (int r = 1; r <= Righe; ++r) {
            // Row 36 holds L and the rows above it go back one draw at a time: for L = 100 row 1
            // shows draw 65.
            const std::int32_t a = L - Righe + r;
            if (a < PrimaEstrazione()) {
                for (auto* l : {&lblData[r], &lblGiornoSettimana[r], &lblIndice[r], &lblNEstraz[r]}) l->SetCaption("");
                // The stored texts are cleared along with the labels, because the printout and the
                // text file decide from the empty date that a row is to be skipped.
                date_[static_cast<std::size_t>(r)].clear();
                indici_[static_cast<std::size_t>(r)].clear();
                for (int col = 1; col <= colonne; ++col) MostraCella((r - 1) * colonne + col, "");
                continue;
            }
            std::int32_t serial = 0;
            DataDi(a, serial);
            date_[static_cast<std::size_t>(r)] = vb::FormatData(serial);
            lblData[r].SetCaption(date_[static_cast<std::size_t>(r)]);
            lblData[r].SetBackColor(ColoreData);
            lblIndice[r].SetBackColor(ColoreIndice);
            lblNEstraz[r].SetBackColor(ColoreIndice);
            lblGiornoSettimana[r].SetBackColor(ColoreGiorno);
            lblGiornoSettimana[r].SetCaption(GiornoBreve(serial));
            lblNEstraz[r].SetCaption(Migliaia(a));
            // The checkbox picks the monthly index or the draw's number in its year. The text is
            // stored too, since RigaTesto writes this copy.
            indici_[static_cast<std::size_t>(r)] =
                chkIndice.Value() == ui::vbChecked ? TestoIndiceMensile(a) : std::to_string(NumeroAnno(a));
            lblIndice[r].SetCaption(indici_[static_cast<std::size_t>(r)]);
            for (int col = 1; col <= colonne; ++col) {
                const int i = (r - 1) * colonne + col;
                // Back to plain black on white, so that highlights of the previous page do not
                // stay on cells that now hold other numbers.
                lblGrid.SetColors(i, ui::Nero, ui::Bianco);
                lblGrid.SetBold(i, false);
                MostraCella(i, Cella(a, col));
            }
        }
        ultimaRiga_ = L;
        lblData[Righe].SetTag(std::to_string(L));
        // Setting the bar's value would otherwise call VScroll1_Change and draw the page again
        // from inside itself.
        InAggiornamento = true;
        VScroll1.SetValue(L);
        InAggiornamento = false;
    } catch (const std::exception& e) {
        // An exception may arrive with the flag still raised; left so, it would make the scroll
        // bar and the picker dead from then on.
        InAggiornamento = false;
        lblGrid.Refresh();
        MostraErrore(FraseErrore(), e);
        return;
    }
    // Comes last because the highlights are worked out on the new cells and painted over the reset
    // colours.
    EvidenziaElenco();
}

std::vector<std::vector<std::int32_t>> GrigliaEstrazioni::NumeriGriglia() const {
    const int colonne = lblGrid.Cols();
    std::vector<std::vector<std::int32_t>> numeri(Righe, std::vector<std::int32_t>(static_cast<std::size_t>(colonne)));
    for (int r = 1; r <= Righe; ++r)
        for (int col = 1; col <= colonne; ++col)
            numeri[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)] =
                vb::ValTroncato(TestoCella((r - 1) * colonne + col), vb::LimiteLng);
    return numeri;
}

void GrigliaEstrazioni::ApplicaColori(const std::vector<ColoreCella>& colori) {
    // Stops at the shorter of grid and list, so a short list leaves the remaining cells as they
    // are. The fields are set directly and the grid is redrawn once at the end.
    for (int i = 1; i <= lblGrid.CellCount() && static_cast<std::size_t>(i) <= colori.size(); ++i) {
        const ColoreCella& x = colori[static_cast<std::size_t>(i - 1)];
        ui::GridCell& cella = lblGrid.Cell(i);
        cella.BackColor = x.BackColor;
        cella.ForeColor = x.ForeColor;
        cella.Bold = x.Bold;
        cella.ToolTipText = x.ToolTipText;
    }
    lblGrid.Refresh();
}

void GrigliaEstrazioni::FuocoScorrimento() { ui::Fuoco(VScroll1); }

void GrigliaEstrazioni::MostraErrore(const std::string& frase, const std::exception& e) {
    int numero = 0;
    // Only a VbError carries a number; other exceptions are shown with N. 0.
    if (auto* vbe = dynamic_cast<const ui::VbError*>(&e)) numero = vbe->Number();
    ui::MsgBox(frase + "\n" + "N. " + std::to_string(numero) + ": " + e.what(), ui::vbExclamation, "Errore");
}

// The picker gets the target itself while MostraEstrazioni may raise it: in a grid that starts at
// draw 1, target 10 sets the picker to draw 10 and shows the page ending at 36. The tables are
// refreshed first, so that the clamp uses the current last draw.
void GrigliaEstrazioni::Pagina(std::int32_t target) {
    AggiornaTabelle();
    if (UltimaEstrazione() < 1) return;
    target = std::clamp<std::int32_t>(target, 1, UltimaEstrazione());
    ImpostaData(target);
    MostraEstrazioni(target);
}

void GrigliaEstrazioni::VScroll1_Change() {
    // The value was set by code that is already drawing the page.
    if (InAggiornamento) return;
    // The bar may go below the first full page when MinimoScorrimento is overridden; here the
    // picker is raised together with the grid.
    const std::int32_t v = std::max(VScroll1.Value(), MinimoUltimaRiga());
    ImpostaData(v);
    MostraEstrazioni(v);
}

void GrigliaEstrazioni::VaiAData() {
    if (InAggiornamento) return;
    // A date between two draws gives the later one.
    const common::RisultatoCercaEstrazione r = Cerca(vb::FormatData(DTPickerA.Value()));
    // On a date error the page stays and the focus returns to the picker for a correction.
    if (r.ErroreData) {
        DTPickerA.SetFocus();
        return;
    }
    // The Lotto picker names the draw found even among the first draws, where only the display
    // rises to the first page's last row; the SuperEnalotto and 10eLotto grids, whose scroll bar
    // starts at that row, raise the draw found to it first, picker included.
    Pagina(std::max(r.EstrazioneTrovata, MinimoScorrimento()));
}

void GrigliaEstrazioni::chkIndice_Click() {
    chkIndice.SetCaption(chkIndice.Value() == ui::vbChecked ? "Indice mensile" : "Indice annuale");
    const std::int32_t L = UltimaRiga();
    // Redraws the same page with the other index; UltimaRiga is 0 before the first display, and
    // then the last draw is taken.
    MostraEstrazioni(L > 0 ? L : UltimaEstrazione());
}

void GrigliaEstrazioni::lblGrid_Click(int cella) {
    const int n = vb::ValTroncato(TestoCella(cella), vb::LimiteLng);
    // Empty cells and dashes read as 0 and stop here. The limits also keep n a valid index into
    // NumeriEvidenziati.
    if (n < 1 || n > 90) return;
    auto& sel = Scelta().NumeriEvidenziati;
    // A second click on the same number takes its mark away. The choice is by number, not by cell.
    sel[static_cast<std::size_t>(n)] = !sel[static_cast<std::size_t>(n)];
    cmdEvidenzia.Raise(cmdEvidenzia.Click); // the button pressed from code
}

std::string GrigliaEstrazioni::RigaTesto(int r) const {
    std::string riga(Formato().larghezza, ' ');
    Scrivi(riga, 1, DataRiga(r));
    const std::string& indice = indici_[static_cast<std::size_t>(r)];
    // Right-aligned to end at column 15: an index of 3 characters starts at 16 - 3 = 13. The
    // length test keeps the subtraction from reaching 0 or wrapping.
    if (!indice.empty() && indice.size() <= 15) Scrivi(riga, 16 - indice.size(), indice);
    const int colonne = lblGrid.Cols();
    for (int c = 1; c <= colonne; ++c) Scrivi(riga, ColonnaCella(c), TestoCella((r - 1) * colonne + c));
    return riga;
}

std::vector<std::string> GrigliaEstrazioni::TestoGriglia() const {
    const FormatoTesto& f = Formato();
    std::vector<std::string> righe{Separatore, f.intestazioneFile, std::string(f.dopoIntestazione, ' ')};
    for (int r = 1; r <= Righe; ++r) {
        if (DataRiga(r).empty()) continue; // rows before the first draw of a short archive
        righe.push_back(RigaTesto(r));
        // The gaps follow the row's place in the grid, not the count of lines written. With 30
        // draws the rows start at 7, so the first block has three lines before its separator.
        if (r == 9 || r == 18 || r == 27) righe.push_back(Separatore);
    }
    return righe;
}

void GrigliaEstrazioni::cmdStampa_Click() {
    bool vuota = true;
    // The loop ends at the first row that has a date; the print is refused only when no row has
    // one.
    for (int r = 1; r <= Righe && vuota; ++r) vuota = DataRiga(r).empty();
    if (common::RifiutaStampaVuota(vuota)) return;
    ui::Printer& p = ui::ThePrinter();
    ui::PrinterDialogRequest richiesta;
    if (!ui::app().platform().ShowPrinter(richiesta)) return; // cancelled: nothing to say
    const FormatoTesto& f = Formato();
    try {
        p.Font = ui::Font{"Courier New", static_cast<double>(f.sizeFont)};
        p.SetOrientation(f.orientamento);
        p.Print();
        p.Print(f.intestazioneStampa);
        p.Print();
        for (int r = 1; r <= Righe; ++r) {
            if (DataRiga(r).empty()) continue;
            p.Print(f.primaRiga + RigaTesto(r) + f.dopoRiga);
            if (r == 9 || r == 18 || r == 27) p.Print();
        }
        FuocoScorrimento();
        // The document is closed before the orientation goes back to portrait; the printer object
        // is shared, so a landscape setting would carry over to later prints.
        p.EndDoc();
        p.SetOrientation(ui::vbPRORPortrait);
    } catch (const std::exception& e) {
        // Cancelling the document may itself fail. That second error is swallowed so that the
        // message below still reports the first one.
        try {
            p.KillDoc();
            p.SetOrientation(ui::vbPRORPortrait);
        } catch (...) {
        }
        ui::MsgBox(std::string("Errore di stampa: ") + e.what(), ui::vbExclamation, "Errore");
    }
}

void GrigliaEstrazioni::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(false, "Elenco_estrazioni.txt");
    // Without a file name nothing is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, TestoGriglia());
    FuocoScorrimento();
}

void GrigliaEstrazioni::ScrollUp() {
    // Only the bar's value is changed, with the flag down, so that VScroll1_Change draws the page.
    // At the limit nothing happens.
    if (VScroll1.Value() > VScroll1.Min()) VScroll1.SetValue(VScroll1.Value() - 1);
}

void GrigliaEstrazioni::ScrollDown() {
    if (VScroll1.Value() < VScroll1.Max()) VScroll1.SetValue(VScroll1.Value() + 1);
}

void GrigliaEstrazioni::RuotaMouse(int delta) {
    // The wheel moves the grid only while its scroll bar has the focus, one draw per message.
    if (ActiveControl() != &VScroll1) return;
    if (ui::RotellaVersoAlto(delta))
        ScrollUp();
    else
        ScrollDown();
}

// Puts the wheel handler on the form's controls or takes it off. In ModalitaCompatibile it is
// never installed, and rotellaInstallata_ then makes the removal at unload do nothing.
void GrigliaEstrazioni::AgganciaRotella(bool installa) {
    if (installa && common::ctx().ModalitaCompatibile) return;
    if (!installa && !rotellaInstallata_) return;
    for (ui::Control* c : Controls()) {
        if (installa)
            c->MouseWheel = [this](int delta) { RuotaMouse(delta); };
        else
            c->MouseWheel = nullptr;
    }
    rotellaInstallata_ = installa;
}

} // namespace archive
