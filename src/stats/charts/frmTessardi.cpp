/*
 * Draws a grid of bars, one column for each number from 1 to 90, from the outings counted on one
 * wheel up to an end draw. Date, wheel and arrow changes all clear the grid and then go through
 * the same calculation, which reads the end date from a hidden text box and not from the picker.
 * Five colours kept as text serve the bar blocks, the writing and the background, and they must be
 * loaded before anything is painted. The layout is worked out again from the window's size at each
 * resize.
 */
#include "stats/charts/frmTessardi.h"

#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/charts/ArchivioGrafico.h"
#include "stats/charts/StampaGrafico.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cmath>

namespace stats {

namespace {

// Index 3 colours the writing and index 4 the background; a bar block uses its own number as the
// index.
const char* const ColoriPredefiniti[] = {"255", "65280", "65535", "0", "16777215"};

std::string ChiaveColore(int k) { return "ColoreGrafico" + std::to_string(k); }

} // namespace

// An empty cell is -1 because 0 is already a block.
BarreNumeri GrigliaBarrette::Vuote() {
    BarreNumeri b;
    for (auto& colonna : b) colonna.fill(-1);
    return b;
}

// One line per number: the number, then for each block how many of its cells show it, parted by
// tabs. Number 7 with three cells of block 0 gives a line that begins with 7, a tab and 3.
std::vector<std::string> GrigliaBarrette::Dump() const {
    std::vector<std::string> out;
    for (std::size_t n = 1; n <= 90; ++n) {
        std::array<int, BlocchiBarrette> celle{};
        for (int blocco : Mostrate[n])
            if (blocco >= 0 && blocco < BlocchiBarrette) ++celle[static_cast<std::size_t>(blocco)];
        std::string riga = std::to_string(n);
        for (int c : celle) riga += "\t" + std::to_string(c);
        out.push_back(riga);
    }
    return out;
}

frmTessardi::frmTessardi() : ui::Form(FormName) {
    SetCaption(" Barrette numeriche");
    SetClientSize(15900, 7200);
    txtDataFine.SetVisible(false);
    cmdCalcola.SetVisible(false);
    DTPickerA.MinDate = vb::DateSerial(1871, 1, 7);
    for (int k = 0; k <= 4; ++k) cmdColore[k].SetToolTipText("Un click per cambiare il colore");
    for (int i = 0; i <= 4; ++i) lblLivelloD[i].Alignment = 1;

    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    for (int k = 0; k <= 4; ++k) cmdColore[k].Click = [this, k] { cmdColore_Click(k); };
    cmdDataPrec.Click = [this] { Sposta(-1); };
    cmdDataSucc.Click = [this] { Sposta(1); };
    cmdUltima.Click = [this] { Sposta(0); };
    cmdStampa.Click = [this] { StampaFinestraOrizzontale(*this, 16700); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(8020); };
    // A date typed or picked charts its draw, as the arrows do: no bars of another draw stand
    // beside it or print under it. A day outside the archive has no bars.
    data_.Collega(DTPickerA, [this] {
        PulisciBarre();
        if (!common::EstrazioneDelGiorno(DTPickerA.Value())) return;
        txtDataFine.SetText(vb::FormatData(DTPickerA.Value()));
        cmdCalcola_Click();
    });
}

// k must be 0 to 4.
ui::Color frmTessardi::Colore(int k) const {
    return static_cast<ui::Color>(vb::ValTroncato(ColoriGrafico[static_cast<std::size_t>(k)], vb::LimiteLng));
}

void frmTessardi::Form_Load() {
    for (int n = 1; n <= 90; ++n) {
        // The label grid has two rows of 90 cells, one digit in each. Number 47 puts 4 in cell 47
        // and 7 in cell 137 below it; number 5 puts 5 in cell 5 and leaves cell 95 blank.
        lblEtichetta.Cell(n).Caption = n < 10 ? std::to_string(n) : std::to_string(n / 10);
        lblEtichetta.Cell(90 + n).Caption = n < 10 ? "" : std::to_string(n % 10);
    }
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    // Loading the settings can tick a wheel, and chkRuota_Click then only notes it. The colours
    // and the layout are not ready yet at this point.
    data_.DaCodice([] { common::CaricaSettaggiRicerca(true); });
    common::ImpostaColoriForm(*this);
    for (int k = 0; k <= 4; ++k) {
        ColoriGrafico[static_cast<std::size_t>(k)] = common::LeggiIni("Quintara11", "Settings", ChiaveColore(k), ColoriPredefiniti[k]);
        cmdColore[k].SetBackColor(Colore(k));
    }
    for (int i = lblEtichetta.FirstIndex(); i < lblEtichetta.FirstIndex() + lblEtichetta.CellCount(); ++i)
        lblEtichetta.Cell(i).ForeColor = Colore(3);
    lblEtichetta.Refresh();
    for (int i = 0; i <= 4; ++i) {
        lblLivello[i].SetForeColor(Colore(3));
        lblLivelloD[i].SetForeColor(Colore(3));
    }
    PulisciBarre();
    // The chart is laid out for the window's size from the start, not at the first resize:
    // until then its level labels would lie on one another.
    Form_Resize();
    cmdCalcola_Click();
}

// Resets the painted cells and Mostrate together, so that Dump tells what the grid shows.
void frmTessardi::PulisciBarre() {
    const ui::Color sfondo = Colore(4);
    for (int i = 1; i <= lblPixel.CellCount(); ++i) lblPixel.Cell(i).BackColor = sfondo;
    lblPixel.Mostrate = GrigliaBarrette::Vuote();
    lblPixel.Refresh();
}

void frmTessardi::ColoraTesti() {
    const ui::Color testo = Colore(3);
    for (int i = 1; i <= lblEtichetta.CellCount(); ++i) lblEtichetta.Cell(i).ForeColor = testo;
    lblEtichetta.Refresh();
    for (int i = 0; i <= 4; ++i) {
        lblLivello[i].SetForeColor(testo);
        lblLivelloD[i].SetForeColor(testo);
    }
    for (int i = 0; i <= 5; ++i) Label[i].SetForeColor(testo);
}

void frmTessardi::chkRuota_Click(int Index) {
    // While the settings tick the saved wheel the window is still loading: it charts once
    // its end date is in place.
    if (common::ctx().CaricamentoImpostazioni) {
        // With no wheel ticked, RuotaScelta keeps its value.
        if (const int ruota = common::RuotaSpuntata(*this)) RuotaScelta = ruota;
        return;
    }
    common::ctx().FormCorrente = this;
    RuotaScelta = common::CambiaModificaCancellaRuotaSingola(*this, Index);
    PulisciBarre();
    cmdCalcola_Click();
}

void frmTessardi::cmdCalcola_Click() {
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    // An unusable date leaves the grid as it is, so callers that change the draw or the wheel
    // clear it beforehand.
    if (r.ErroreData) return;
    const std::int32_t fine = r.EstrazioneTrovata;
    // The box takes the date of the draw found, which may differ from the date asked for.
    txtDataFine.SetText(vb::FormatData(r.DataEstrazioneTrovata));
    const auto presenze = ContaPresenze(common::ctx().Estrazioni.Tutti(), RuotaScelta, fine);
    const BarreNumeri barre = Barre(presenze);
    const ui::Color sfondo = Colore(4);
    // One repaint for the whole grid, however many cells change.
    for (int n = 1; n <= 90; ++n)
        for (int riga = 0; riga < RigheBarrette; ++riga) {
            // Every cell is written, empty ones with the background, so bars of an earlier
            // calculation do not remain.
            const int blocco = barre[static_cast<std::size_t>(n)][static_cast<std::size_t>(riga)];
            lblPixel.Cell(Cella(riga, n)).BackColor = blocco < 0 ? sfondo : Colore(blocco);
        }
    lblPixel.Mostrate = barre;
    lblPixel.Refresh();
}

// A step of 0 goes to the latest draw, -1 and 1 to the neighbouring ones. At either end of the
// archive the arrows do nothing: from draw 1 there is no step back, and from draw 5000 of 5000
// none forward.
void frmTessardi::Sposta(int passo) {
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    std::int32_t nuova = ultima;
    if (passo == 0) {
        const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
        // An unusable end date does not stop this button; only a chart already at the latest draw
        // does.
        if (!r.ErroreData && r.EstrazioneTrovata == ultima) return;
    } else {
        // The arrows start from the picker's date, not from the hidden box.
        const auto r = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), false);
        if (r.ErroreData) return;
        if (passo < 0 && r.EstrazioneTrovata < 2) return;
        if (passo > 0 && r.EstrazioneTrovata >= ultima) return;
        nuova = r.EstrazioneTrovata + passo;
    }
    const std::string data = DataEstrazioneGrafico(GiocoGrafico::Lotto, nuova);
    txtDataFine.SetText(data);
    std::int32_t seriale = 0;
    // The picker is set through DaCodice, and the calculation is called explicitly below.
    if (vb::ParseData(data, seriale)) data_.DaCodice([&] { DTPickerA.SetValue(seriale); });
    PulisciBarre();
    cmdCalcola_Click();
}

void frmTessardi::cmdColore_Click(int Index) {
    ui::Color colore = Colore(Index);
    if (!ui::app().platform().ShowColor(colore)) return;
    // Keeps the 24 colour bits, and the same number is then stored as text in memory and in the
    // settings, where Form_Load reads it back under the same key.
    colore &= 0xFFFFFF;
    ColoriGrafico[static_cast<std::size_t>(Index)] = std::to_string(colore);
    cmdColore[Index].SetBackColor(colore);
    common::ScriviIni("Quintara11", "Settings", ChiaveColore(Index), std::to_string(colore));
    // The writing's colour touches no bar, so the draws are not counted again.
    if (Index == 3) {
        ColoraTesti();
        return;
    }
    if (Index == 4) PulisciBarre();
    cmdCalcola_Click();
}

void frmTessardi::Form_Resize() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const int fw = Width(), fh = Height();
    if (fw - 4760 > 0) Frame1.Move(fw - 4760, Frame1.Top());
    // A client area of 15900 by 7200, taken as the window's size, gives h = 4400 / 22 = 200 and w
    // = 12620 / 90 rounded down to 140.
    const int h = static_cast<int>(std::floor((fh - 2800) / 22.0));
    const int w = static_cast<int>(std::floor((fw - 3280) / 90.0));
    // A window too small for positive sizes keeps the chart as it was laid out last.
    if (h <= 0 || w <= 0) return;
    // Each column is w plus a gap of 25. With h = 200 and w = 140, passo is 165, base 4800 and
    // zero 5190, the axis on which the bottom row rests.
    const int base = 21 * h + 600, passo = w + 25, fineLinee = fw - 500;
    const int zero = base + 2 * h - 10;
    auto linea = [](ui::LineControl& l, int x1, int y1, int x2, int y2) {
        l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
        l.Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    };
    linea(Line1[4], passo, zero, fineLinee, zero);
    lblLivello[4].Move(0, base + 2 * h - 100);
    lblLivelloD[4].Move(fineLinee, base + 2 * h - 100);
    // Row r (0 at the bottom) has its top edge at base + h - 10 - r x h.
    const int alto = base + h - 10 - (RigheBarrette - 1) * h;
    lblPixel.SetCellSize(passo, h);
    lblPixel.Move(passo, alto, 90 * passo, RigheBarrette * h);
    for (int j = 0; j <= 3; ++j) {
        // The level lines stand five rows apart above the axis: with h = 200 and zero = 5190 the
        // first is at 4190, the next at 3190.
        const int y = base + h - 10 - (5 * j + 4) * h;
        linea(Line1[j], passo, y, fineLinee, y);
        lblLivello[j].Move(0, y - 90);
        lblLivelloD[j].Move(fineLinee, y - 90);
    }
    lblEtichetta.SetCellSize(passo, 220);
    lblEtichetta.Move(passo, zero, 90 * passo, 440);
    const bool grassetto = fw >= 18400;
    for (int i = 1; i <= lblEtichetta.CellCount(); ++i) lblEtichetta.Cell(i).Bold = grassetto;
    lblEtichetta.Refresh();
    // The separators stand in the gap before numbers 11, 21, ..., 81.
    for (int j = 0; j <= 7; ++j) {
        // Number n's column starts at n x passo, so with passo = 165 the line before 11 is at 1815
        // - 12 = 1803. It rises to Line1[3], which must therefore be placed first.
        const int x = (11 + 10 * j) * passo - 12;
        linea(LineVert[j], x, Line1[3].Y1, x, zero);
    }
}

} // namespace stats
