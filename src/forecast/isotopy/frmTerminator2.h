/*
 * Declares the search window with its controls as members, each built with its place and caption.
 * Frame1 holds the inputs and buttons; the totals, lists and progress bar below it show the
 * outcome. A run leads from the inputs through cmdCalcola_Click into mostrato_ and testata_, which
 * cmdStampa_Click reads later.
 */
#pragma once
// "Aurelan Vostrel - Terminator": the formations of a figural weight drawn on a wheel after
// the outings of the weight number, those never drawn, the most frequent formula, with the
// capogioco, double-figure and formula filters and the paged printout.
#include "common/BarraAvanzamento.h"
#include "forecast/isotopy/Terminator.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "vb/vb.h"

#include <string>
#include <vector>

namespace forecast::isotopy {

class frmTerminator2 : public ui::Form {
public:
    static constexpr const char* FormName = "frmTerminator2";
    frmTerminator2();

    // Must stay declared before the controls that take its address as parent, since members are
    // built in the order of declaration.
    ui::Frame Frame1{*this, "Frame1", {120, 120, 11400, 2520}, "Parametri di ricerca"};
    // Wheel i starts at 120 + 480 * (i - 1): wheel 1 at 120, wheel 11 at 4920, ending at 5355,
    // just short of Label1 at 5580.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{120 + 480 * (i - 1), 300, 435, 435}, "", i);
    }};
    ui::Label Label1{&Frame1, "Label1", {5580, 390, 400, 255}, "dal"};
    // The two dates serve as text for the heading; cmdCalcola_Click takes the period itself from
    // PeriodoImpostato.
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {6000, 360, 1500, 315}};
    ui::Label Label2{&Frame1, "Label2", {7620, 390, 300, 255}, "al"};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {7980, 360, 1500, 315}};
    ui::Label Label3{&Frame1, "Label3", {120, 990, 400, 255}, "N."};
    // Each entry must begin with its weight, because the calculation reads the number at the start
    // of the text.
    ui::ComboBox cboNumero{&Frame1, "cboNumero", {540, 960, 1800, 315}};
    ui::Label Label4{&Frame1, "Label4", {2400, 990, 1800, 255}, "di peso figurale"};
    ui::Label Label7{&Frame1, "Label7", {4320, 990, 1600, 255}, "Ricerca nel/nei"};
    ui::CommandButton cmdMeno{&Frame1, "cmdMeno", {5940, 960, 360, 315}, "<"};
    ui::TextBox txtNumeroEstrazioni{&Frame1, "txtNumeroEstrazioni", {6360, 960, 500, 315}, "9"};
    ui::CommandButton cmdPiu{&Frame1, "cmdPiu", {6920, 960, 360, 315}, ">"};
    ui::Label Label8{&Frame1, "Label8", {7380, 990, 1300, 255}, "colpi succ."};
    ui::ControlArray<ui::CheckBox> chkCapogioco{ui::Range(1, 2), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkCapogioco", ui::Rect{120 + 2640 * (i - 1), 1500, 1560, 255},
                                              vb::Ordinale(i) + " Capogioco", i);
    }};
    // List i stands right of its box: box 1 ends at 1680 and its list starts at 1740; for the
    // second pair both shift by 2640.
    ui::ControlArray<ui::ComboBox> cboCapogioco{ui::Range(1, 2), [this](int i) {
        return std::make_unique<ui::ComboBox>(&Frame1, "cboCapogioco", ui::Rect{1740 + 2640 * (i - 1), 1470, 800, 315}, i);
    }};
    ui::CheckBox chkDoppieFigure{&Frame1, "chkDoppieFigure", {5460, 1500, 2400, 255}, "Doppie figure 6-7-8-9"};
    ui::CheckBox chkFormule{&Frame1, "chkFormule", {120, 2040, 2400, 255}, "Formula più frequente"};
    ui::Label lblFormulaFrequente{&Frame1, "lblFormulaFrequente", {2580, 2040, 1500, 255}};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {9240, 1920, 600, 435}};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {9960, 1920, 600, 435}};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {10680, 1920, 600, 435}};

    ui::Label Label6{*this, "Label6", {120, 2760, 6000, 255}, "Formazioni che rispettano le condizioni impostate :"};
    // Index 0 heads ListView1 with the total of the drawn formations, index 1 heads ListView2 with
    // that of the undrawn ones.
    ui::ControlArray<ui::Label> lblTotFormazioni{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblTotFormazioni", ui::Rect{120 + 5760 * i, 3060, 5400, 255}, "", i);
    }};
    ui::ListView ListView1{*this, "ListView1", {120, 3360, 5520, 3000}};
    ui::ListView ListView2{*this, "ListView2", {5880, 3360, 5640, 3000}};
    // The array holds index 2 alone, so Label5[2] is its one valid element.
    ui::ControlArray<ui::Label> Label5{ui::Range(2, 2), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label5", ui::Rect{120, 6480, 11400, 255}, "", i);
    }};
    ui::Label lblCasi{*this, "lblCasi", {120, 6780, 11400, 255}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7140, 11400, 300}};

    // Starts at 0, which is no wheel; wheels run from 1 to 11.
    int RuotaSelezionata = 0;

    void AzzeraRisultati();

private:
    // What the window shows of the last calculation: its lists, counts and formula.
    RisultatoTerminator mostrato_;
    // The heading of the search shown, from its own inputs (empty once its results went).
    std::vector<std::string> testata_;
    // Reads the controls and mostrato_ as they are at the call, so it belongs right after a result
    // has been stored.
    std::vector<std::string> Testata() const;
    void chkRuota_Click(int Index);
    void chkCapogioco_Click(int Index);
    void cmdCalcola_Click();
    void cmdStampa_Click();
};

} // namespace forecast::isotopy
