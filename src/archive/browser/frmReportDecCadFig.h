#pragma once
// The statistical report of the decine, cadenze and figure sums over a period: the
// summary's forecast rule tested draw by draw, shown as a text report that can be
// printed and saved.
#include "common/BarraAvanzamento.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace archive {

class frmReportDecCadFig : public ui::Form {
public:
    static constexpr const char* FormName = "frmReportDecCadFig";
    frmReportDecCadFig();

    ui::Label Label1{*this, "Label1", {120, 150, 1500, 255}, "Controllo esiti dal"};
    ui::Label lblColpiDa{*this, "lblColpiDa", {1680, 120, 420, 285}, "1"};
    ui::UpDown UpDown2{*this, "UpDown2", {2100, 120, 255, 285}};
    ui::Label Label2{*this, "Label2", {2460, 150, 300, 255}, "al"};
    ui::Label lblColpi{*this, "lblColpi", {2760, 120, 420, 285}};
    ui::UpDown UpDown1{*this, "UpDown1", {3180, 120, 255, 285}};
    ui::Label Label3{*this, "Label3", {3540, 150, 1500, 255}, "colpo successivo"};
    ui::Label Label4{*this, "Label4", {120, 570, 1900, 255}, "Periodo considerato dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {2040, 540, 1400, 315}};
    ui::Label Label5{*this, "Label5", {3540, 570, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {3840, 540, 1400, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 960, 615, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {780, 960, 615, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1440, 960, 615, 495}};
    ui::ListView lstReport{*this, "lstReport", {120, 1560, 9600, 5400}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7020, 9600, 255}};

    // The report's lines as last calculated.
    std::vector<std::string> Righe() const;

private:
    // The report's lines the list shows, in its order.
    std::vector<std::string> righe_;
    void Form_Load();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void StampaIntestazione(int pagina);
};

} // namespace archive
