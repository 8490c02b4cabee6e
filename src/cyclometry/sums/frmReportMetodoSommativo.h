#pragma once
// The period report of the Metodo sommativo: the two extracts and the four offsets copied from
// the board when the window loads (and changeable here), the period and the colpi; the report
// month by month, printed or written to a text file.
#include "common/BarraAvanzamento.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace cyclometry {

class frmReportMetodoSommativo : public ui::Form {
public:
    static constexpr const char* FormName = "frmReportMetodoSommativo";
    frmReportMetodoSommativo();

    ui::Frame Frame1{*this, "Frame1", {120, 120, 3300, 4300}};
    ui::ControlArray<ui::Label> lblEstratto{
        ui::Range(1, 55), [this](int e) {
            return std::make_unique<ui::Label>(
                &Frame1, "lblEstratto", ui::Rect{1000 + 420 * ((e - 1) % 5), 240 + 360 * ((e - 1) / 5), 390, 315}, "",
                e);
        }};
    ui::ControlArray<ui::Image> imgRuota{
        ui::Range(0, 9), [this](int i) {
            return std::make_unique<ui::Image>(&Frame1, "imgRuota", ui::Rect{120, 240 + 360 * i, 420, 315}, i);
        }};
    ui::Label lblNazionale{&Frame1, "lblNazionale", {120, 3840, 850, 255}, "Nazionale"};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, 1), [this](int i) {
                                           return std::make_unique<ui::Label>(*this, "Label1",
                                                                              ui::Rect{3600, 1020, 2400, 255},
                                                                              "2'-3'-4'-5' numero", i);
                                       }};
    ui::ControlArray<ui::Label> lblNumInGioco{ui::Range(1, 4), [this](int i) {
                                                  static const char* const testi[] = {"+1", "-1", "+10", "-10"};
                                                  return std::make_unique<ui::Label>(
                                                      *this, "lblNumInGioco",
                                                      ui::Rect{3600 + 780 * (i - 1), 1320, 480, 255}, testi[i - 1], i);
                                              }};
    ui::ControlArray<ui::UpDown> UpDown{
        ui::Range(1, 4), [this](int i) {
            return std::make_unique<ui::UpDown>(*this, "UpDown", ui::Rect{4080 + 780 * (i - 1), 1290, 255, 315}, i);
        }};
    ui::Label Label4{*this, "Label4", {3600, 150, 2100, 255}, "Periodo considerato dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5750, 120, 1500, 315}};
    ui::Label Label5{*this, "Label5", {7350, 150, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7700, 120, 1500, 315}};
    ui::ControlArray<ui::Label> Label3{ui::Range(0, 1), [this](int i) {
                                           return std::make_unique<ui::Label>(
                                               *this, "Label3", ui::Rect{i == 0 ? 3600 : 6100, 600, i == 0 ? 1700 : 300, 255},
                                               i == 0 ? "Controllo esiti dal" : "al", i);
                                       }};
    ui::Label lblColpiDa{*this, "lblColpiDa", {5350, 600, 400, 255}, "1"};
    ui::UpDown UpDown2{*this, "UpDown2", {5750, 570, 255, 315}};
    ui::Label lblColpi{*this, "lblColpi", {6450, 600, 400, 255}, "9"};
    ui::UpDown UpDown1{*this, "UpDown1", {6850, 570, 255, 315}};
    ui::Label Label2{*this, "Label2", {7200, 600, 1700, 255}, "colpo successivo"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {9400, 120, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9950, 120, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10500, 120, 495, 495}};
    ui::ListView lstReport{*this, "lstReport", {3600, 1800, 7400, 2620}};
    ui::ListView lstCasiValidi{*this, "lstCasiValidi", {9400, 690, 1600, 900}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 4560, 10880, 255}};

    ui::Color ColoreEstratti = 0;
    // The marked cells, copied from the board's marks at load; colours only show them.
    std::array<bool, 56> Segni{};

    void cmdCalcola_Click();
    std::vector<std::string> Righe() const;

private:
    void Form_Load();
    void lblEstratto_Click(int k);
    void AbilitaIngressi(bool abilita);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace cyclometry
