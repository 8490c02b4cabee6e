/*
 * Shows a page of up to 36 Lotto draws, one per row, with the 55 numbers of the 11 wheels in a
 * single cell grid. Paging buttons, date picker, scroll bar and mouse wheel all lead to
 * MostraEstrazioni, which fills the rows ending at a given draw and then has EvidenziaElenco
 * colour them. The Tag of lblData[36] keeps the draw on the last row, from which relative moves
 * start. InAggiornamento is raised while code aligns picker and bar with the page, so their Change
 * handlers start no further move. Copying, printing and saving read the captions on screen, not
 * the archive.
 */
#include "archive/frmElenco.h"

#include "archive/EvidenziaElenco.h"
#include "archive/modIndiceMensile.h"
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace archive {

namespace {

constexpr ui::Color ColoreData = ui::RGB(255, 255, 192);
constexpr ui::Color ColoreGiorno = ui::RGB(192, 255, 192);
constexpr ui::Color ColoreIndice = ui::RGB(255, 224, 192);
// Characters in a text row. The last number of wheel 11 starts in column 18 + 160 + 12 = 190, so
// its two digits end at 191, within this width.
constexpr int Larghezza = 195;

const char* const Intestazione =
    "Data        Ind  BARI            CAGLIARI        FIRENZE         GENOVA          MILANO          NAPOLI      "
    "    PALERMO         ROMA            TORINO          VENEZIA         NAZIONALE       ";

// The routine's sentence, then the error number and text, as the grids report a failure.
void MostraErrore(const std::string& frase, const std::exception& e) {
    int numero = 0;
    // An exception that is not a VbError is reported as number 0.
    if (auto* vbe = dynamic_cast<const ui::VbError*>(&e)) numero = vbe->Number();
    ui::MsgBox(frase + "\n" + "N. " + std::to_string(numero) + ": " + e.what(), ui::vbExclamation, "Errore");
}

// "Sab", "Mar": the first three letters of the weekday's name.
std::string GiornoBreve(std::int32_t serial) { return vb::NomeGiorno(vb::Weekday(serial)).substr(0, 3); }

// n with the thousands separator of the Italian locale.
std::string Migliaia(std::int32_t n) {
    std::string s = std::to_string(n), out;
    // A dot goes in wherever a multiple of three digits is left: 12345 gets it before index 2,
    // giving 12.345. Callers pass draw numbers from 1 up, so there is no sign to group.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0) out += '.';
        out += s[i];
    }
    return out;
}

// Trailing blanks are cut in either case, leading ones only when sinistra is true.
std::string Spazi(std::string_view s, bool sinistra) {
    std::size_t a = 0, b = s.size();
    while (sinistra && a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

// colonna counts from 1. Text that would pass the end of riga is dropped, so a row keeps its fixed
// width.
void Scrivi(std::string& riga, std::size_t colonna, const std::string& testo) {
    for (std::size_t i = 0; i < testo.size() && colonna - 1 + i < riga.size(); ++i) riga[colonna - 1 + i] = testo[i];
}

} // namespace

frmElenco::frmElenco() : ui::Form(FormName) {
    SetCaption("Elenco estrazioni");
    SetClientSize(18780, 9924);
    SetMaxButton(false);
    for (int w = 1; w <= 11; ++w) lblRuota[w].SetFontBold(true);
    cmdSuccesivaPag.SetToolTipText("+ 36 estrazioni");
    cmdPrecedentePag.SetToolTipText("- 36 estrazioni");
    cmdPrecedente.SetToolTipText("- 1 estrazione");
    cmdSuccessiva.SetToolTipText("+ 1 estrazione");
    cmdUltima.SetToolTipText("ultima estrazione in archivio");
    // The button is hidden but still in use: lblGrid_Click raises its Click from code to recolour
    // the page.
    cmdEvidenzia.SetVisible(false);
    VScroll1.Orientation = 0;
    VScroll1.SmallChange = 1;
    VScroll1.LargeChange = 36;

    FormLoad = [this] { Form_Load(); };
    // The wheel handlers hold a pointer to this window, so they are taken off as it unloads.
    FormUnload = [this](int&) {
        AgganciaRotella(false);
        common::SalvaPosizioneForm(*this);
    };
    Activate = [this] { VScroll1.SetFocus(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    // Moves start from the draw on the last row. The floor of 36 keeps the page full: from draw
    // 50, a page back would reach 14 and stops at 36. In an archive of fewer draws, Pagina lowers
    // the target to the last one.
    cmdPrecedente.Click = [this] { Pagina(std::max<std::int32_t>(UltimaRiga() - 1, 36)); };
    cmdPrecedentePag.Click = [this] { Pagina(std::max<std::int32_t>(UltimaRiga() - 36, 36)); };
    cmdSuccessiva.Click = [this] { Pagina(std::min(UltimaRiga() + 1, common::ctx().NumeroEstrazioni)); };
    cmdSuccesivaPag.Click = [this] { Pagina(std::min(UltimaRiga() + 36, common::ctx().NumeroEstrazioni)); };
    cmdUltima.Click = [this] { Pagina(common::ctx().NumeroEstrazioni); };
    DTPickerA.Change = [this] {
        VaiAData();
        VScroll1.SetFocus();
    };
    DTPickerA.Click = [this] { VaiAData(); };
    chkIndice.Click = [this] { chkIndice_Click(); };
    lblData.On(&ui::Label::Click, [this](int r) { lblData_Click(r); });
    lblGrid.CellClick = [this](int cella) { lblGrid_Click(cella); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdSettaggi.Click = [this] {
        if (ui::app().HasForm("frmEvidenziaElenco")) ui::app().OpenForm("frmEvidenziaElenco").Show(0, this);
    };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1030); };
    cmdEvidenzia.Click = [this] { EvidenziaElenco(); };
}

// Rows that can hold a draw, and therefore the lowest draw that may stand on the last row: 36, or
// the whole archive when it is shorter.
int frmElenco::Righe() const { return std::min<std::int32_t>(36, common::ctx().NumeroEstrazioni); }

// An empty Tag reads as 0, meaning that no page has been drawn yet.
std::int32_t frmElenco::UltimaRiga() const { return static_cast<std::int32_t>(vb::Val(lblData[36].Tag())); }

void frmElenco::Form_Load() {
    common::Context& c = common::ctx();
    for (int w = 1; w <= 11; ++w) lblRuota[w].SetCaption(Spazi(c.NomiRuote[static_cast<std::size_t>(w)], false));
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    AgganciaRotella(true);
    std::int32_t ultima = 0;
    if (c.NumeroEstrazioni >= 1 && common::DataRecord(c.Estrazioni.Leggi(c.NumeroEstrazioni), ultima)) {
        InAggiornamento = true; // the picker's own Change must not search before the grid exists
        DTPickerA.SetValue(ultima);
        InAggiornamento = false;
    }
    // These tables are shared by the whole program and may hold another caller's values, so they
    // are rebuilt before the first page reads its indexes and colours from them.
    CalcolaIndiceMensile();
    ImpostaColoriElenco();
    for (int w = 1; w <= 11; ++w) {
        lblRuota[w].SetCaption(Spazi(c.NomiRuote[static_cast<std::size_t>(w)], false));
        lblRuota[w].SetBackColor(Tabelle().ColoriRuoteElenco[static_cast<std::size_t>(w)]);
    }
    // Setting the limits can move the bar's value; with the flag up, a Change from that draws
    // nothing and the page is drawn once, by the last call.
    InAggiornamento = true;
    VScroll1.SetMin(1);
    VScroll1.SetMax(std::max(1, c.NumeroEstrazioni));
    InAggiornamento = false;
    MostraEstrazioni(c.NumeroEstrazioni);
}

// Puts draw L on the bottom row and the 35 before it above. A draw outside the archive is ignored
// and the page stays as it is, which also covers an empty archive.
void frmElenco::MostraEstrazioni(std::int32_t L) {
    const common::Context& c = common::ctx();
    if (L > c.NumeroEstrazioni || L < 1) return;
    // A short archive fills the rows it has and never reads before draw 1.
    L = std::max<std::int32_t>(L, Righe());
    try {
        for (int r = 1; r <= 36; ++r) {
            // With L = 5000 the rows show draws 4965 to 5000. With an archive of 10 draws, L is
            // 10, rows 1 to 26 come out below 1 and are blanked, and row 27 shows draw 1.
            const std::int32_t a = L - 36 + r;
            if (a < 1) {
                for (auto* l : {&lblData[r], &lblGiornoSettimana[r], &lblIndice[r], &lblNEstraz[r]}) l->SetCaption("");
                for (int col = 1; col <= 55; ++col) lblGrid.SetCaption((r - 1) * 55 + col, "");
                continue;
            }
            const common::RecordEstrazione& rec = c.Estrazioni.Leggi(a);
            std::int32_t serial = 0;
            common::DataRecord(rec, serial);
            lblData[r].SetCaption(common::DataEstrazione(a));
            lblData[r].SetBackColor(ColoreData);
            lblIndice[r].SetBackColor(ColoreIndice);
            lblNEstraz[r].SetBackColor(ColoreIndice);
            lblGiornoSettimana[r].SetBackColor(ColoreGiorno);
            lblGiornoSettimana[r].SetCaption(GiornoBreve(serial));
            lblNEstraz[r].SetCaption(Migliaia(a));
            lblIndice[r].SetCaption(chkIndice.Value() == ui::vbChecked ? TestoIndiceMensile(a)
                                                                       : std::to_string(int(rec.NumeroAnno)));
            for (int col = 1; col <= 55; ++col) {
                const int i = (r - 1) * 55 + col;
                lblGrid.SetColors(i, 0, 0xFFFFFF);
                lblGrid.SetBold(i, false);
                // Five columns for each wheel: column 13 gives wheel index 12 / 5 = 2 and position
                // 12 % 5 = 2, the third number of the third wheel.
                lblGrid.SetCaption(i, std::to_string(int(rec.Ruote[(col - 1) / 5][(col - 1) % 5])));
            }
        }
        // Stored only after every row has been filled, so a failure midway leaves the paging
        // buttons at the previous position.
        lblData[36].SetTag(std::to_string(L));
        InAggiornamento = true;
        VScroll1.SetValue(L);
        InAggiornamento = false;
    } catch (const std::exception& e) {
        // The failure may have come while the flag was up; left that way, it would silence the
        // picker and the scroll bar from then on.
        InAggiornamento = false;
        lblGrid.Refresh();
        MostraErrore("Errore nella visualizzazione elenco estrazioni del lotto!", e);
        return;
    }
    EvidenziaElenco();
}

// Recolours the page without reading the archive: the numbers are taken back from the captions,
// where a blank cell counts as 0. It can therefore run alone after a change of the highlighted
// numbers, but needs the captions in place first.
void frmElenco::EvidenziaElenco() {
    try {
        const int righe = Righe();
        std::vector<std::array<std::int32_t, 55>> numeri(36);
        for (int r = 1; r <= 36; ++r)
            for (int col = 1; col <= 55; ++col)
                numeri[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)] =
                    static_cast<std::int32_t>(vb::Val(lblGrid.Cell((r - 1) * 55 + col).Caption));
        (void)righe;
        const std::vector<ColoreCella> colori = archive::EvidenziaElenco(numeri, SceltaLotto(), RigaChiara);
        // colori is in grid order, row by row: element i - 1 belongs to cell i, up to 36 * 55 =
        // 1980. The fields are set directly on the cells, followed by one Refresh for the whole
        // grid.
        for (int i = 1; i <= 36 * 55; ++i) {
            const ColoreCella& x = colori[static_cast<std::size_t>(i - 1)];
            ui::GridCell& cella = lblGrid.Cell(i);
            cella.BackColor = x.BackColor;
            cella.ForeColor = x.ForeColor;
            cella.Bold = x.Bold;
            cella.ToolTipText.clear();
        }
        lblGrid.Refresh();
        if (SceltaLotto().TipoEvidenziazione == 0) VScroll1.SetFocus();
    } catch (const std::exception& e) {
        MostraErrore("Errore nella evidenziazione elenco estrazioni del lotto!", e);
    }
}

// Shared by the buttons and the date search. It brings the target into the archive's range and
// aligns the picker, which MostraEstrazioni does not do.
void frmElenco::Pagina(std::int32_t target) {
    const common::Context& c = common::ctx();
    if (c.NumeroEstrazioni < 1) return;
    target = std::clamp<std::int32_t>(target, 1, c.NumeroEstrazioni);
    std::int32_t serial = 0;
    if (common::DataRecord(c.Estrazioni.Leggi(target), serial)) {
        InAggiornamento = true;
        DTPickerA.SetValue(serial);
        InAggiornamento = false;
    }
    MostraEstrazioni(target);
}

void frmElenco::VScroll1_Change() {
    if (InAggiornamento) return;
    // The bar goes down to 1, but a full page needs 36 draws: a value of 20 in a long archive is
    // shown as 36, and MostraEstrazioni then sets the bar itself to 36.
    const std::int32_t v = std::max<std::int32_t>(VScroll1.Value(), Righe());
    std::int32_t serial = 0;
    if (v >= 1 && v <= common::ctx().NumeroEstrazioni &&
        common::DataRecord(common::ctx().Estrazioni.Leggi(v), serial)) {
        InAggiornamento = true;
        DTPickerA.SetValue(serial);
        InAggiornamento = false;
    }
    MostraEstrazioni(v);
}

void frmElenco::VaiAData() {
    if (InAggiornamento) return;
    common::Context& c = common::ctx();
    // The search is steered and answers through the context: this field is set before the call,
    // and ErroreData and EstrazioneTrovata are read right after it.
    c.CercaPrecedente = false;
    common::CercaEstrazione(vb::FormatData(DTPickerA.Value()));
    if (c.ErroreData) {
        DTPickerA.SetFocus();
        return;
    }
    // A date among the first draws shows the first page: if draw 10 is found in a long archive,
    // the page ends at 36 and the picker moves to the date of draw 36.
    Pagina(std::max<std::int32_t>(c.EstrazioneTrovata, Righe()));
}

void frmElenco::chkIndice_Click() {
    chkIndice.SetCaption(chkIndice.Value() == ui::vbChecked ? "Indice mensile" : "Indice annuale");
    // The index captions are written only by MostraEstrazioni, so the same page is drawn again;
    // with no page yet, the last draw is used.
    const std::int32_t L = UltimaRiga();
    MostraEstrazioni(L > 0 ? L : common::ctx().NumeroEstrazioni);
}

void frmElenco::lblData_Click(int r) {
    ui::Platform& p = ui::app().platform();
    p.SetClipboardText("");
    std::string testo;
    // The 55 numbers are joined by 54 tabs, so that they paste into separate spreadsheet columns.
    for (int col = 1; col <= 55; ++col) {
        if (col > 1) testo += '\t';
        testo += Spazi(lblGrid.Cell((r - 1) * 55 + col).Caption, true);
    }
    ui::MsgBox("Estrazione del " + lblData[r].Caption() + " copiata negli appunti!", ui::vbInformation);
    // The clipboard was emptied at the start and receives the row only after the message box has
    // returned.
    p.SetClipboardText(testo);
}

void frmElenco::lblGrid_Click(int cella) {
    // A blank cell of a short archive reads as 0 and is ignored here.
    const int n = static_cast<int>(vb::Val(lblGrid.Cell(cella).Caption));
    if (n < 1 || n > 90) return;
    auto& sel = SceltaLotto().NumeriEvidenziati;
    // A second click on the same number turns its highlight off. The choice is kept in
    // SceltaLotto(), not in the cells, so it carries over to the other pages.
    sel[static_cast<std::size_t>(n)] = !sel[static_cast<std::size_t>(n)];
    cmdEvidenzia.Raise(cmdEvidenzia.Click); // the button pressed from code
}

std::string frmElenco::RigaTesto(int r) const {
    std::string riga(Larghezza, ' ');
    Scrivi(riga, 1, lblData[r].Caption());
    const std::string indice = lblIndice[r].Caption();
    // Right-aligned to end in column 15: "U12" starts at 16 - 3 = 13, under the heading Ind. The
    // limit of 15 characters keeps the unsigned subtraction at 1 or more.
    if (!indice.empty() && indice.size() <= 15) Scrivi(riga, 16 - indice.size(), indice);
    // A wheel takes 16 columns and a number 3: the second number of wheel 3 starts at 18 + 32 + 3
    // = 53.
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            Scrivi(riga, static_cast<std::size_t>(18 + 16 * (w - 1) + 3 * (p - 1)),
                   lblGrid.Cell((r - 1) * 55 + (w - 1) * 5 + p).Caption);
    return riga;
}

// The first three lines are blank, heading, blank; cmdStampa_Click counts on that when it takes
// the heading from index 1 and the draws from index 3.
std::vector<std::string> frmElenco::TestoGriglia() const {
    const std::string vuota(Larghezza, ' ');
    std::vector<std::string> righe{vuota, Intestazione, vuota};
    for (int r = 1; r <= 36; ++r) {
        if (lblData[r].Caption().empty()) continue; // rows before draw 1 of a short archive
        righe.push_back(RigaTesto(r));
        // The gaps follow the position on the page, not the number of draws written: with 10
        // draws, in rows 27 to 36, one comes right after the first.
        if (r == 9 || r == 18 || r == 27) righe.push_back(vuota);
    }
    return righe;
}

void frmElenco::cmdStampa_Click() {
    ui::Printer& p = ui::ThePrinter();
    ui::PrinterDialogRequest richiesta;
    if (!ui::app().platform().ShowPrinter(richiesta)) return; // cancelled: nothing to say
    try {
        p.Font = ui::Font{"Courier New", 7};
        // The rows are 195 characters wide, hence the small fixed-pitch font and the landscape
        // page. Portrait is set again at the end and after a failure, as other printouts share
        // this printer object.
        p.SetOrientation(ui::vbPRORLandscape);
        const std::vector<std::string> righe = TestoGriglia();
        p.Print();
        p.Print(" " + righe[1]);
        p.Print();
        // The first three lines have just been printed by hand. A separator, which is a full row
        // of spaces, goes out as an empty line.
        for (std::size_t i = 3; i < righe.size(); ++i)
            p.Print(righe[i] == std::string(Larghezza, ' ') ? std::string() : " " + righe[i]);
        VScroll1.SetFocus();
        p.EndDoc();
        p.SetOrientation(ui::vbPRORPortrait);
    } catch (const std::exception& e) {
        // Cleaning up after a failed print may fail as well; that second error is swallowed so
        // that the message below still reports the first one.
        try {
            p.KillDoc();
            p.SetOrientation(ui::vbPRORPortrait);
        } catch (...) {
        }
        ui::MsgBox(std::string("Errore di stampa: ") + e.what(), ui::vbExclamation, "Errore");
    }
}

void frmElenco::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto("Elenco_estrazioni.txt");
    // No file name means that there is nothing to write.
    if (file.empty()) return;
    common::ScriviRapporto(file, TestoGriglia());
    VScroll1.SetFocus();
}

// Only the bar is moved here, without raising InAggiornamento: its Change handler then draws the
// page and aligns the picker.
void frmElenco::ScrollUp() {
    if (VScroll1.Value() >= 2) VScroll1.SetValue(VScroll1.Value() - 1);
}

void frmElenco::ScrollDown() {
    if (VScroll1.Value() < VScroll1.Max()) VScroll1.SetValue(VScroll1.Value() + 1);
}

void frmElenco::RuotaMouse(int delta) {
    // The wheel moves the grid only while its scroll bar has the focus, one draw per message.
    if (ActiveControl() != &VScroll1) return;
    // One notch is 120: +120 gives 1 and goes one draw back, -120 gives -1 and goes one draw
    // forward.
    if (delta / 120 >= 0)
        ScrollUp();
    else
        ScrollDown();
}

// Puts the same wheel handler on each control of the window, or removes it, since the message may
// reach whichever control is involved; RuotaMouse then decides by the focus.
void frmElenco::AgganciaRotella(bool installa) {
    if (installa && common::ctx().ModalitaCompatibile) return;
    // Without an earlier installation, as in ModalitaCompatibile, there is nothing to remove and
    // the controls are left alone.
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
