#pragma once
// The window frame of the statistical reports of the formula searches: the period, the
// colpi from Da to A, the report list with its print and text file. The window gives its
// calculation; the frame runs it with progress, busy pointer and a stop, its inputs
// disabled meanwhile.
#include "common/BarraAvanzamento.h"
#include "cyclometry/shared/ReportPeriodo.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cyclometry {

struct RichiestaRapporto : PeriodoReport {
    std::function<void(std::int32_t)> Avanzamento;
    std::function<bool()> Stop;
};

class FinestraRapportoStatistico : public ui::Form {
public:
    // ricerca: the window loads the search settings before its colours.
    FinestraRapportoStatistico(const char* nome, const char* caption, bool ricerca = false);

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
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8900, 120, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9450, 120, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10000, 120, 495, 495}};
    ui::ListView lstReport{*this, "lstReport", {120, 1800, 10440, 5000}};
    ui::ListView lstCasiValidi{*this, "lstCasiValidi", {8900, 690, 1600, 900}};
    ui::ListBox lstDate{*this, "lstDate", {8900, 690, 1600, 900}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6900, 10440, 255}};

    void cmdCalcola_Click();
    // The report's lines as listed, which its printout and file take.
    const std::vector<std::string>& Righe() const;

protected:
    // The report's lines, or nothing when the stop was asked.
    virtual std::optional<std::vector<std::string>> Calcola(const RichiestaRapporto& r) = 0;
    // The window's own inputs, disabled while the report runs.
    virtual void AbilitaIngressi(bool) {}
    // The window's own part of the load, after the frame's.
    virtual void Carica() {}

private:
    std::vector<std::string> righe_;
    void Form_Load();
    void Abilita(bool si);

    bool ricerca_;
};

} // namespace cyclometry
