#pragma once
// "Previsione ambate": the numbers of the chosen wheels due within a few draws of the end
// date by cyclicity, mean delay or prevalent delay over the last cycles; printout, text
// report and the Lotto bet window.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/ambata/StampaPrevisioneAmbate.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>

namespace forecast {

class frmPrevisioneAmbate : public ui::Form {
public:
    static constexpr const char* FormName = "frmPrevisioneAmbate";
    frmPrevisioneAmbate();

    ui::Frame frame1{*this, "frame1", {120, 60, 9600, 1980}, "Parametri di ricerca", 1};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&frame1, "chkRuota", ui::Rect{120 + 420 * i, 240, 390, 390}, "", i);
    }};
    ui::Label Label1_0{&frame1, "Label1", {120, 780, 1500, 255}, "Analisi degli ultimi", 0};
    ui::ComboBox cboCicli{&frame1, "cboCicli", {1680, 750, 800, 315}};
    ui::Label Label3{&frame1, "Label3", {2540, 780, 500, 255}, "cicli"};
    ui::Label lblEstrazioni{&frame1, "lblEstrazioni", {3100, 780, 1800, 255}};
    ui::Label Label1_1{&frame1, "Label1", {120, 1200, 1500, 255}, "Previsione in base a", 1};
    ui::ComboBox cboScelta{&frame1, "cboScelta", {1680, 1170, 2200, 315}};
    ui::Label Label2_5{&frame1, "Label2", {5100, 780, 240, 255}, "al", 5};
    ui::DatePicker DTPickerA{&frame1, "DTPickerA", {5400, 750, 1380, 315}};
    ui::TextBox txtDataFine{&frame1, "txtDataFine", {5400, 1560, 1380, 315}};
    ui::CommandButton cmdPrecedente{&frame1, "cmdPrecedente", {6840, 750, 375, 315}, "<"};
    ui::CommandButton cmdSuccessiva{&frame1, "cmdSuccessiva", {7260, 750, 375, 315}, ">"};
    ui::CommandButton cmdUltima{&frame1, "cmdUltima", {7680, 750, 375, 315}, ">|"};
    ui::CommandButton cmdCalcola{&frame1, "cmdCalcola", {5100, 1200, 495, 495}};
    ui::CommandButton cmdStampa{&frame1, "cmdStampa", {5640, 1200, 495, 495}};
    ui::CommandButton cmdPrintToFile{&frame1, "cmdPrintToFile", {6180, 1200, 495, 495}};
    ui::CommandButton cmdGioca{&frame1, "cmdGioca", {6720, 1200, 700, 495}, "Gioca"};
    ui::CommandButton cmdHelp{&frame1, "cmdHelp", {7460, 1200, 495, 495}, "?"};
    ui::Frame Frame2{*this, "Frame2", {120, 2100, 9600, 5400}};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{240, 2340, 5700, 5000}, i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7620, 9600, 255}};

    std::int32_t NumeroRuoteScelte = 0;
    std::int32_t EstrazioniAnalisi = 0;

    // The rows listed under the end date, cycles, wheels and rule of the calculation that listed them.
    PrevisioneAmbateMostrata Mostrata() const;

private:
    // The listed rows (every cell, text first): the outputs take them in the list's order.
    common::RigheMostrate<std::vector<std::string>> righe_;
    // The heading of the rows listed, taken as their calculation ends.
    common::RisultatoCorsa<PrevisioneAmbateMostrata> corsa_;
    PrevisioneAmbateMostrata TestataControlli() const;
    void Form_Load();
    void AggiornaCicli();
    void ContaRuote();
    void chkRuota_Click(int Index);
    void cboCicli_KeyPress(int& KeyAscii);
    void cmdCalcola_Click();
    void Sposta(int verso);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast
