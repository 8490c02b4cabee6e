#pragma once
// The period report of a free-search formula over one to four wheels: the formula taken
// from its search window, the period, the colpi and the wheels of play; the report month
// by month, printed or written to a text file. One window design, built with the wheel count.
#include "common/BarraAvanzamento.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace cyclometry {

class FinestraReportRicercaLibera : public ui::Form {
public:
    FinestraReportRicercaLibera(const char* nome, int ruote, const char* ricerca);
    const int Ruote;

    ui::Label lblPeriodoDal{*this, "lblPeriodoDal", {120, 150, 2100, 255}, "Periodo considerato dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {2250, 120, 1500, 315}};
    ui::Label lblPeriodoAl{*this, "lblPeriodoAl", {3850, 150, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {4200, 120, 1500, 315}};
    ui::Label lblControlloDal{*this, "lblControlloDal", {120, 570, 1700, 255}, "Controllo esiti dal"};
    ui::Label lblColpiDa{*this, "lblColpiDa", {1850, 570, 400, 255}, "1"};
    ui::UpDown UpDown2{*this, "UpDown2", {2250, 540, 255, 315}};
    ui::Label lblControlloAl{*this, "lblControlloAl", {2600, 570, 300, 255}, "al"};
    ui::Label lblColpi{*this, "lblColpi", {2950, 570, 400, 255}, "9"};
    ui::UpDown UpDown1{*this, "UpDown1", {3350, 540, 255, 315}};
    ui::Label lblColpoSuccessivo{*this, "lblColpoSuccessivo", {3700, 570, 1700, 255}, "colpo successivo"};
    ui::Label lblRuote{*this, "lblRuote", {120, 990, 800, 255}, "Ruote"};
    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 450 * i, 1290, 420, 390}, "", i);
        }};
    ui::Label lblNumeriCercare{*this, "lblNumeriCercare", {5900, 150, 2200, 255}, "Numeri da ricercare"};
    ui::ControlArray<ui::TextBox> txtNumeroDaCercare{ui::Range(1, 4), [this](int i) {
                                                         return std::make_unique<ui::TextBox>(
                                                             *this, "txtNumeroDaCercare",
                                                             ui::Rect{5900 + 480 * (i - 1), 450, 420, 315}, "", i);
                                                     }};
    ui::Label lblNumeriGiocare{*this, "lblNumeriGiocare", {5900, 870, 2200, 255}, "Numeri  da  giocare"};
    ui::ControlArray<ui::TextBox> txtNumeroDaGiocare{ui::Range(1, 6), [this](int i) {
                                                         return std::make_unique<ui::TextBox>(
                                                             *this, "txtNumeroDaGiocare",
                                                             ui::Rect{5900 + 480 * (i - 1), 1170, 420, 315}, "", i);
                                                     }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8900, 120, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9450, 120, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10000, 120, 495, 495}};
    ui::ListView lstReport{*this, "lstReport", {120, 1800, 10440, 5000}};
    ui::ListView lstCasiValidi{*this, "lstCasiValidi", {8900, 690, 1600, 900}};
    ui::ListBox lstDate{*this, "lstDate", {8900, 690, 1600, 900}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6900, 10440, 255}};

    void cmdCalcola_Click();

private:
    void Form_Load();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void NumeroGiocare_LostFocus(int indice);
    std::vector<std::string> Righe() const;
    // The inputs of a calculation, off while it runs.
    void InputAbilitati(bool abilitati);

    const char* ricerca_;
    // The box last refused for a number above 90, which takes the focus back: its row
    // (false the numbers to search, true those to play) and index; 0 when none.
    bool erratoGiocare_ = false;
    int errato_ = 0;
};

class frmReportRicercaLibera : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLibera";
    frmReportRicercaLibera() : FinestraReportRicercaLibera(FormName, 2, "frmRicercaLiberaDoppia") {}
};

class frmReportRicercaLiberaQuattro : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLiberaQuattro";
    frmReportRicercaLiberaQuattro() : FinestraReportRicercaLibera(FormName, 4, "frmRicercaLiberaQuattro") {}
};

class frmReportRicercaLiberaTre : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLiberaTre";
    frmReportRicercaLiberaTre() : FinestraReportRicercaLibera(FormName, 3, "frmRicercaLiberaTre") {}
};

class frmReportRicercaLiberaSingola : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLiberaSingola";
    frmReportRicercaLiberaSingola() : FinestraReportRicercaLibera(FormName, 1, "frmRicercaLiberaSingola") {}
};

} // namespace cyclometry
