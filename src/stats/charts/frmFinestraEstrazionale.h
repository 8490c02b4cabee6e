#pragma once
// "Finestra Estrazionale": the modal dialog in which a chart window's window of draws is
// stated in one of four ways (two dates, the last N draws, C cycles of E draws, one month
// of each year from a year on) and written into the chart window's hidden labels.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace stats {

class FinestraGrafico;

class frmFinestraEstrazionale : public ui::Form {
public:
    static constexpr const char* FormName = "frmFinestraEstrazionale";
    explicit frmFinestraEstrazionale(FinestraGrafico* bersaglio = nullptr);

    ui::Frame Frame1{*this, "Frame1", {120, 60, 8655, 2700}};
    ui::ControlArray<ui::OptionButton> optTempo{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::OptionButton>(&Frame1, "optTempo", ui::Rect{120, 240 + 600 * i, 255, 255}, "", i);
    }};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 4), [this](int i) {
        static const char* const testi[] = {"Dal", "al", "Da oggi a retrocedere per", "Da oggi a retrocedere per",
                                            "Nel mese di"};
        static const int x[] = {480, 2880, 480, 480, 480}, y[] = {270, 270, 870, 1470, 2070};
        static const int w[] = {400, 400, 2280, 2280, 1040};
        const auto k = static_cast<std::size_t>(i);
        return std::make_unique<ui::Label>(&Frame1, "Label1", ui::Rect{x[k], y[k], w[k], 255}, testi[k], i);
    }};
    // The words after each box of the rows above, so that no box lies over a word.
    ui::ControlArray<ui::Label> lblSegue{ui::Range(0, 3), [this](int i) {
        static const char* const testi[] = {"estrazioni", "cicli di", "estrazioni cad.", "a partire dall'anno"};
        static const ui::Rect posti[] = {
            {3780, 870, 1200, 255}, {3780, 1470, 780, 255}, {5580, 1470, 1500, 255}, {3620, 2070, 1720, 255}};
        return std::make_unique<ui::Label>(&Frame1, "lblSegue", posti[i], testi[i], i);
    }};
    ui::ControlArray<ui::LineControl> Line1{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::LineControl>(*this, "Line1", 120, 660 + 600 * i, 8700, 660 + 600 * i, i);
    }};
    ui::DatePicker dtpDataInizio{&Frame1, "dtpDataInizio", {900, 210, 1500, 315}};
    ui::DatePicker dtpDataFine{&Frame1, "dtpDataFine", {3300, 210, 1500, 315}};
    ui::TextBox txtEstrazioni{&Frame1, "txtEstrazioni", {2820, 840, 900, 315}, " "};
    ui::TextBox txtCicli{&Frame1, "txtCicli", {2820, 1440, 900, 315}, " "};
    ui::TextBox txtEstrazioniPerCiclo{&Frame1, "txtEstrazioniPerCiclo", {4620, 1440, 900, 315}, " "};
    ui::ComboBox cboMesi{&Frame1, "cboMesi", {1560, 2040, 2000, 315}};
    ui::TextBox txtanno{&Frame1, "txtanno", {5400, 2040, 900, 315}, " "};
    ui::CommandButton cmdOk{*this, "cmdOk", {7800, 2880, 975, 495}, "Ok"};

private:
    void Form_Load();
    void optTempo_Click(int Index);
    void dtpDataInizio_Change();
    void cmdOk_Click();

    FinestraGrafico* bersaglio_;
    bool inCerca_ = false;
};

} // namespace stats
