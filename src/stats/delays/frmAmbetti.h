#pragma once
// "Generazione ambetti da una serie di numeri": up to ten distinct numbers become the
// list of their ambetti (each number with a neighbour of another, the series' own
// numbers left out), with its count, printout and text report.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

namespace stats {

class frmAmbetti : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbetti";
    frmAmbetti();

    // As wide as the title needs beside the title bar's buttons: the ten boxes spread over
    // the list's width, the picture buttons at its right.
    static constexpr int Larghezza = 6300;
    static constexpr int Destra = Larghezza - 120;
    ui::ControlArray<ui::TextBox> txtNumero{
        ui::Range(0, 9), [this](int i) {
            return std::make_unique<ui::TextBox>(*this, "txtNumero", ui::Rect{120 + 615 * i, 120, 525, 315}, "", i);
        }};
    ui::ListBox List1{*this, "List1", {120, 540, Destra - 120, 3120}};
    ui::Label lblCombinazioni{*this, "lblCombinazioni", {120, 3720, Destra - 120, 255}};
    ui::CommandButton Command1{*this, "Command1", {120, 4080, 1500, 375}, "Genera ambetti"};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {1680, 4080, 1100, 375}, "Cancella"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {Destra - 1575, 4080, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {Destra - 1035, 4080, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {Destra - 495, 4080, 495, 375}};

    // The texts of the non-empty boxes, in box order.
    std::vector<std::string> TestiNumeri() const;
    // The entries the window listed, in order.
    const std::vector<std::string>& Voci() const { return voci_; }

private:
    std::vector<std::string> voci_;
    std::string combinazioni_; // the count shown over the list
    std::string numeri_;       // the series the list was generated from, as its heading reads it
    void Form_Load();
    void txtNumero_Validate(int i, int& cancel);
    void Command1_Click();
    void cmdCancella_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
