#pragma once
// "Visualizzazione sestine Superenalotto": the winning combinations of a period or of one
// month of the year, with the extreme sums and the most and least frequent number.
#include "common/BarraAvanzamento.h"
#include "stats/games/StampaSestine.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace stats {

class frmSestineSuperEnalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmSestineSuperEnalotto";
    frmSestineSuperEnalotto();

    ui::Label Label1{*this, "Label1", {120, 180, 1500, 255}, "Vedi sestine dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {1680, 150, 1400, 315}};
    ui::Label Label2{*this, "Label2", {3180, 180, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {3540, 150, 1400, 315}};
    ui::CheckBox Check1{*this, "Check1", {5100, 180, 255, 255}, "Check1"};
    ui::Label Label4{*this, "Label4", {5400, 180, 1100, 255}, "Solo mese di"};
    ui::ComboBox cboMesi{*this, "cboMesi", {6600, 150, 1500, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 600, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {660, 600, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1200, 600, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {1740, 600, 495, 495}};
    ui::Label Label3{*this, "Label3", {2400, 600, 6600, 900}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 1560, 8880, 240}};
    ui::ListView ListView1{*this, "ListView1", {120, 1860, 8880, 5400}};
    ui::ControlArray<ui::Label> lblInfo{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblInfo", ui::Rect{1800 + 4440 * (i / 4) + 2000 * (i % 2),
                                                                      7380 + 300 * ((i % 4) / 2), 1800, 255},
                                           "", i);
    }};

    SestineMostrate Mostrate();

private:
    void CaricaSestine();
    void cmdPrintToFile_Click();
};

} // namespace stats
