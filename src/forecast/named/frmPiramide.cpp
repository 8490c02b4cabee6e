/*
 * Two windows work in turn. frmPiramide collects up to sixty numbers and turns them into the first
 * line of a pyramid; frmVediPiramide develops that line into rows, shows each row in a label,
 * scrolls them and prints them. Mostra sets the size of the second window and keeps the shown
 * texts in righe_, which the printout reads. The labels are used from the highest index down, and
 * Mostra and VScroll1_Change must agree on that.
 */
#include "forecast/named/frmPiramide.h"

#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/named/Piramide.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <exception>

namespace forecast::named {

namespace {

// The count of rows also tells the width, since a longer first line gives more rows: up to 82 rows
// print upright, 83 or more on a landscape sheet.
constexpr int RighePiramideVerticale = 82;

// Runs a layout step; a size the platform refuses (a window made too small) skips it alone.
template <class F>
void PassoLayout(F&& passo) {
    // A step that fails is not undone: moves made before the refused one remain, and the caller
    // goes on with its next step.
    try {
        passo();
    } catch (const std::exception&) {
    }
}

} // namespace

frmPiramide::frmPiramide() : ui::Form(FormName) {
    SetCaption(" Piramide");
    SetClientSize(7560, 4464);
    Label1.Alignment = ui::vbCenter;
    Label1.SetFontBold(true);
    for (int i = 0; i <= 59; ++i) {
        txtNumero[i].MaxLength = 2;
        txtNumero[i].Alignment = ui::vbCenter;
        txtNumero[i].SetFontBold(true);
        lblDescrizione[i].Alignment = ui::vbCenter;
        // Codes below 32 pass, so that Backspace and other control keys still work; from there on
        // only digits do.
        txtNumero[i].KeyPress = [](int& k) {
            if (k >= 32 && (k < '0' || k > '9')) k = 0;
        };
        txtNumero[i].Change = [this, i] { txtNumero_Change(i); };
        txtNumero[i].GotFocus = [this, i] {
            txtNumero[i].SelStart = 0;
            txtNumero[i].SelLength = 2;
        };
    }
    FormLoad = [this] {
        auto& c = common::ctx();
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        for (int i = 0; i <= 59; ++i) lblDescrizione[i].SetCaption(std::to_string(i + 1));
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCancella.Click = [this] {
        for (int i = 0; i <= 59; ++i) txtNumero[i].SetText("");
        ui::Fuoco(txtNumero[0]);
    };
    cmdElabora.Click = [this] { cmdElabora_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6010); };
}

void frmPiramide::txtNumero_Change(int Index) {
    ui::TextBox& t = txtNumero[Index];
    // A number over 90 loses its second digit: "95" becomes "9" with the cursor after it. One
    // character is at most 9, so a further Change raised by SetText would end at this test.
    if (vb::Val(t.Text()) <= 90) return;
    t.SetText(t.Text().substr(0, 1));
    t.SelStart = 1;
}

void frmPiramide::cmdElabora_Click() {
    std::vector<int> valori;
    for (int i = 0; i <= 59; ++i) {
        // Only 1 to 90 make a two-digit form; a box holding anything else counts as empty.
        const double v = vb::Val(txtNumero[i].Text());
        // An empty box still adds a 0, so valori has sixty entries and each keeps the position of
        // its box.
        valori.push_back(v >= 1 && v <= 90 ? static_cast<int>(v) : 0);
    }
    const std::string prima = PrimaRigaPiramide(valori);
    auto& vista = ui::form<frmVediPiramide>();
    // The last pyramid may have been longer, and a label with text left in it would be scrolled as
    // a row of the new one.
    for (int i = 0; i <= 119; ++i) vista.lblPiramide[i].SetCaption("");
    vista.Show(0, this);
    vista.Mostra(prima);
}

frmVediPiramide::frmVediPiramide() : ui::Form(FormName) {
    SetCaption(" Sviluppo piramide");
    SetClientSize(9396, 5844);
    for (int i = 0; i <= 119; ++i) {
        lblPiramide[i].SetFont(ui::Font{"Courier", 9.6});
        lblPiramide[i].BackStyleOpaque = false;
    }
    VScroll1.Orientation = 0;
    VScroll1.SetMin(0);
    VScroll1.SmallChange = 100;
    VScroll1.LargeChange = 1000;
    FormLoad = [this] { common::ImpostaColoriForm(*this); };
    Resize = [this] { Form_Resize(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmVediPiramide::Mostra(const std::string& primaRiga) {
    const int l = static_cast<int>(primaRiga.size());
    // The flag keeps Form_Resize from running on sizes that are only half set.
    BloccoRidimensionamento = true;
    // A first line of 10 characters gives a picture of 3250 by 2500 and a window of 4000 by 3800.
    // Up to 6 characters the minimum width of 3600 applies.
    const int larghezza = 2000 + 125 * l, altezza = 2000 + 50 * l;
    // A short pyramid would make the window narrower than its own title.
    const int finestraAlta = altezza + 1300, finestraLarga = std::max(larghezza + 750, 3600);
    Move(Left(), Top(), finestraLarga, finestraAlta);
    Picture1.Move(Picture1.Left(), Picture1.Top(), larghezza, altezza);
    VScroll1.SetValue(0);
    VScroll1.Move(larghezza + 230, VScroll1.Top(), VScroll1.Width(), altezza);
    VScroll1.SetMax(185 * l);
    cmdStampa.Move((finestraLarga - 1260) / 2, finestraAlta - 1050);
    BloccoRidimensionamento = false;
    // One unit more in width makes this a real change of size, so that Form_Resize, now released,
    // runs once on the finished layout.
    Move(Left(), Top(), finestraLarga + 1, finestraAlta);

    const std::vector<RigaPiramide> righe = SviluppoPiramide(primaRiga);
    righe_.clear();
    for (int r = 1; r <= l; ++r) {
        // Row 1 goes into label l - 1 and the last row into label 0, so the 120 labels take a
        // first line of up to 120 characters. With l = 10, row 1 is 1800 + 128 * 9 = 2952 wide at
        // 200, and row 10 is 1800 wide at 758.
        const int b = l - r;
        ui::Label& etichetta = lblPiramide[b];
        etichetta.Move(200 + 62 * (r - 1), 30 + 250 * (r - 1), 1800 + 128 * b, etichetta.Height());
        const std::string testo = TestoRigaPiramide(righe[static_cast<std::size_t>(r - 1)], r);
        etichetta.SetCaption(testo);
        if (!testo.empty()) righe_.push_back(testo);
    }
}

std::vector<std::string> frmVediPiramide::Righe() const { return righe_; }

void frmVediPiramide::Form_Resize() {
    if (BloccoRidimensionamento) return;
    PassoLayout([&] {
        // The picture is sized first because the scroll bar copies its height; the margins of 1300
        // and 750 are those Mostra uses.
        Picture1.Move(Picture1.Left(), Picture1.Top(), Picture1.Width(), Height() - 1300);
        VScroll1.Move(VScroll1.Left(), VScroll1.Top(), VScroll1.Width(), Picture1.Height());
    });
    PassoLayout([&] {
        Picture1.Move(Picture1.Left(), Picture1.Top(), Width() - 750, Picture1.Height());
        VScroll1.Move(Picture1.Width() + 230, VScroll1.Top());
    });
    PassoLayout([&] { cmdStampa.Move((Width() - 1260) / 2, Height() - 1050); });
}

void frmVediPiramide::VScroll1_Change() {
    int c = 0;
    // Going down from 119 meets the rows from top to bottom, and c counts only labels with text.
    // Each top comes from the scroll value alone, so moves do not add up: at 500 the first row is
    // at -400 and the third at 100.
    for (int i = 119; i >= 0; --i) {
        ui::Label& etichetta = lblPiramide[i];
        if (etichetta.Caption().empty()) continue;
        etichetta.Move(etichetta.Left(), 100 + 250 * c - VScroll1.Value());
        ++c;
    }
}

void frmVediPiramide::cmdStampa_Click() {
    const std::vector<std::string> righe = Righe();
    if (common::RifiutaStampaVuota(righe.empty())) return;
    common::StampaConDialogo([&](ui::Printer& p, int) {
        // The printer goes back to portrait however the job ends.
        struct Verticale {
            ui::Printer& p;
            ~Verticale() { p.SetOrientation(ui::vbPRORPortrait); }
        } verticale{p};
        p.SetOrientation(righe.size() <= RighePiramideVerticale ? ui::vbPRORPortrait : ui::vbPRORLandscape);
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.Font.Bold = true;
        for (std::size_t r = 1; r <= righe.size(); ++r) {
            // Each row starts 50 further right than the one above, which gives the printed pyramid
            // its slope: row 1 at 50, row 10 at 500.
            p.CurrentX = 50.0 * static_cast<double>(r);
            p.Print(righe[r - 1]);
        }
        p.EndDoc();
    });
}

} // namespace forecast::named
