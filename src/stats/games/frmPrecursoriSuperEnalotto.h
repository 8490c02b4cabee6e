#pragma once
// "Precursori Superenalotto": each number's five precursors over a period and the numbers
// that the precursors present in the latest draws propose; printout and text report.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "stats/games/StampaPrecursori.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace stats {

class frmPrecursoriSuperEnalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmPrecursoriSuperEnalotto";
    frmPrecursoriSuperEnalotto();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 9000, 1500}, "Parametri di ricerca"};
    ui::Label Label1{&Frame1, "Label1", {120, 300, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&Frame1, "DTPickerDa", {480, 270, 1400, 315}};
    ui::Label Label2{&Frame1, "Label2", {1980, 300, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {2340, 270, 1400, 315}};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {480, 660, 1400, 315}};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {2340, 660, 1400, 315}};
    ui::Label Label3{&Frame1, "Label3", {120, 1080, 6000, 255},
                     "Numero estrazioni precedenti nelle quali cercare i precursori  ----->"};
    ui::ComboBox cboNumeroEstrazioni{&Frame1, "cboNumeroEstrazioni", {6240, 1050, 800, 315}};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {3960, 240, 495, 495}};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {4500, 240, 495, 495}};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {5040, 240, 495, 495}};
    ui::CommandButton cmdGioca{&Frame1, "cmdGioca", {5580, 240, 495, 495}};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {6120, 240, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 1620, 9000, 240}};
    ui::Label lblDescrizioneEl{*this, "lblDescrizioneEl", {120, 1920, 2000, 255}};
    ui::Frame Frame2{*this, "Frame2", {120, 2220, 9000, 6000}, "Risultato ricerca"};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{240 + 5000 * i, 2700, 4700 - 1200 * i, 4800}, i);
    }};
    ui::Label Label5{&Frame2, "Label5", {120, 5400, 8760, 480}};

    // The two lists as shown, in their current order, with the headings the outputs print.
    PrecursoriMostrati Mostrati();

private:
    common::RigheMostrate<std::array<std::string, 6>> precursori_;
    common::RigheMostrate<std::array<std::string, 2>> proposti_;

    void cmdCalcola_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
