/*
 * Declares the window that counts combinations, with its controls as public members and its two
 * click handlers as private methods.
 */
#pragma once
// How many combinations of k numbers n numbers give, in full with its digit count.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace bets {

// Each control is built with a reference to the window and its place in it. The labels and the two
// input boxes of the first row read as one question from left to right. The result box is 6240
// wide, which with a margin of 120 on both sides fills the client width of 6480 set in the
// constructor.
class frmCalcoloCombinazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmCalcoloCombinazioni";
    frmCalcoloCombinazioni();

    ui::Label Label1{*this, "Label1", {120, 180, 1800, 285}, "Quante formazioni da"};
    ui::TextBox txtnumeri{*this, "txtnumeri", {1980, 120, 615, 345}};
    ui::Label Label2{*this, "Label2", {2700, 180, 1800, 285}, "sono possibili con"};
    ui::TextBox txtFormazionitotali{*this, "txtFormazionitotali", {4500, 120, 855, 345}};
    ui::Label Label3{*this, "Label3", {5460, 180, 900, 285}, "numeri ?"};
    ui::TextBox txtRes{*this, "txtRes", {120, 600, 6240, 1335}};
    ui::Label lblCifre{*this, "lblCifre", {120, 2010, 6240, 285}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {4140, 2400, 660, 540}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {4920, 2400, 660, 540}};
    ui::CommandButton cmdCancellaElenco{*this, "cmdCancellaElenco", {5700, 2400, 660, 540}};

private:
    void cmdCalcola_Click();
    void cmdCancellaElenco_Click();
};

} // namespace bets
