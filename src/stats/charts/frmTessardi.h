#pragma once
// " Barrette numeriche": the presences of the 90 numbers of one Lotto wheel over the last
// 54 draws up to an end date, as bars of coloured cells, one colour per block of 18 draws.
// The cells are one label grid, repainted once per calculation.
#include "common/DataScritta.h"
#include "stats/charts/Barrette.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// The cells of the bars: a label grid that knows which block each cell shows, so that its
// dump reads as a chart's, one number a line: the number, then the cells of the most recent
// block, of the middle one and of the oldest.
class GrigliaBarrette : public ui::LabelGrid {
public:
    using ui::LabelGrid::LabelGrid;
    // The bars shown, as Barre gives them; all background after a clearing.
    BarreNumeri Mostrate = Vuote();
    std::vector<std::string> Dump() const override;
    static BarreNumeri Vuote();
};

class frmTessardi : public ui::Form {
public:
    static constexpr const char* FormName = "frmTessardi";
    frmTessardi();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::Frame Frame1{*this, "Frame1", {11080, 60, 4700, 540}};
    ui::ControlArray<ui::Label> Label{ui::Range(0, 5), [this](int i) {
        static const char* const testi[] = {"1°", "2°", "3°", "Txt", "al", "Sf"};
        static const int x[] = {6120, 6960, 7800, 8565, 1440, 9500};
        if (i == 4) return std::make_unique<ui::Label>(&Frame1, "Label", ui::Rect{1440, 180, 250, 255}, testi[i], i);
        return std::make_unique<ui::Label>(*this, "Label", ui::Rect{x[i], 240, 240, 255}, testi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdColore{ui::Range(0, 4), [this](int i) {
        static const int x[] = {6360, 7200, 8040, 8880, 9720};
        return std::make_unique<ui::CommandButton>(*this, "cmdColore", ui::Rect{x[i], 120, 440, 440}, "", i);
    }};
    ui::CommandButton cmdDataPrec{&Frame1, "cmdDataPrec", {60, 120, 420, 375}, "<"};
    ui::CommandButton cmdDataSucc{&Frame1, "cmdDataSucc", {510, 120, 420, 375}, ">"};
    ui::CommandButton cmdUltima{&Frame1, "cmdUltima", {960, 120, 420, 375}, ">|"};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {1740, 150, 1500, 315}};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {3300, 120, 660, 375}, "Stampa"};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {4000, 120, 420, 375}, "?"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {0, 0, 100, 100}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {0, 0, 100, 100}};
    // lblPixel(r x 90 + n): row r from the bottom (0) to the top (19), number n; the grid
    // shows its top row first.
    GrigliaBarrette lblPixel{*this, "lblPixel", {0, 720, 9000, 4000}, RigheBarrette, 90, 1};
    // lblEtichetta(n) the first digit of number n, lblEtichetta(90 + n) its second.
    ui::LabelGrid lblEtichetta{*this, "lblEtichetta", {0, 4800, 9000, 440}, 2, 90, 1};
    ui::ControlArray<ui::Label> lblLivello{ui::Range(0, 4), [this](int i) {
        static const char* const testi[] = {"5", "10", "15", "20", "0"};
        return std::make_unique<ui::Label>(*this, "lblLivello", ui::Rect{0, 720, 400, 220}, testi[i], i);
    }};
    ui::ControlArray<ui::Label> lblLivelloD{ui::Range(0, 4), [this](int i) {
        static const char* const testi[] = {"5", "10", "15", "20", "0"};
        return std::make_unique<ui::Label>(*this, "lblLivelloD", ui::Rect{0, 720, 400, 220}, testi[i], i);
    }};
    ui::ControlArray<ui::LineControl> Line1{ui::Range(0, 4), [this](int i) {
        return std::make_unique<ui::LineControl>(*this, "Line1", 0, 0, 0, 0, i);
    }};
    ui::ControlArray<ui::LineControl> LineVert{ui::Range(0, 7), [this](int i) {
        return std::make_unique<ui::LineControl>(*this, "LineVert", 0, 0, 0, 0, i);
    }};

    // The five colours: blocks 0 to 2, text, background (decimal RGB numbers as text).
    std::array<std::string, 5> ColoriGrafico;
    int RuotaScelta = 1;
    // The grid index of the cell of row r (0 = bottom) and number n.
    static int Cella(int riga, int numero) { return (RigheBarrette - 1 - riga) * 90 + numero; }

private:
    void Form_Load();
    void Form_Resize();
    void chkRuota_Click(int Index);
    void cmdCalcola_Click();
    void cmdColore_Click(int Index);
    // Moves the end date by passo draws (0: to the last draw) and recalculates.
    void Sposta(int passo);
    void PulisciBarre();
    common::DataScritta data_;
    void ColoraTesti();
    ui::Color Colore(int k) const;
};

} // namespace stats
