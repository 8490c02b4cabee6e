#pragma once
// The period report of the sum methods: the marks (and the offsets of the ambata methods)
// copied from the method's board when the window loads and changeable here, the period and
// the colpi; the report month by month, printed or written to a text file. One window for the
// four methods, the method given when it is made.
#include "common/BarraAvanzamento.h"
#include "cyclometry/sums/ReportSommativo.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace cyclometry {

class frmReportMetodoSommativo : public ui::Form {
public:
    static constexpr const char* FormName = "frmReportMetodoSommativo";
    // The window's name for each method and the board whose marks it copies.
    static const char* NomeFinestra(somme::MetodoReport metodo);
    static const char* NomeTavola(somme::MetodoReport metodo);
    explicit frmReportMetodoSommativo(somme::MetodoReport metodo = somme::MetodoReport::Sommativo);

    const somme::MetodoReport Metodo;
    // The wheel methods mark whole wheels with buttons; the ambata methods mark two cells.
    const bool ConRuote;
    const int Offset; // 4 for the Metodo sommativo, 8 for the Somme interne, none otherwise

    ui::Frame Frame1{*this, "Frame1", {120, 120, 3300, 4300}};
    ui::ControlArray<ui::Label> lblEstratto{
        ui::Range(1, 55), [this](int e) {
            return std::make_unique<ui::Label>(
                &Frame1, "lblEstratto", ui::Rect{1000 + 420 * ((e - 1) % 5), 240 + 360 * ((e - 1) / 5), 390, 315}, "",
                e);
        }};
    ui::ControlArray<ui::Image> imgRuota{
        ui::Range(0, ConRuote ? -1 : 9), [this](int i) {
            // The wheel's name badge: Bari on row 0 to Venezia on row 9.
            auto img = std::make_unique<ui::Image>(&Frame1, "imgRuota", ui::Rect{120, 240 + 360 * i, 420, 315}, i);
            img->Picture = "ruota-" + std::to_string(i + 1);
            return img;
        }};
    std::unique_ptr<ui::Label> lblNazionale;
    ui::ControlArray<ui::CommandButton> cmdRuota{
        ui::Range(1, ConRuote ? 11 : 0), [this](int w) {
            static const char* const nomi[] = {"Bari",   "Cagliari", "Firenze", "Genova",  "Milano",   "Napoli",
                                               "Palermo", "Roma",    "Torino",  "Venezia", "Nazionale"};
            return std::make_unique<ui::CommandButton>(&Frame1, "cmdRuota",
                                                       ui::Rect{120, 240 + 360 * (w - 1), 850, 315}, nomi[w - 1], w);
        }};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, Metodo == somme::MetodoReport::Sommativo ? 1 : 0), [this](int i) {
                                           return std::make_unique<ui::Label>(*this, "Label1",
                                                                              ui::Rect{3600, 1020, 2400, 255},
                                                                              "2°-3°-4°-5° numero", i);
                                       }};
    ui::ControlArray<ui::Label> lblNumInGioco{
        ui::Range(1, Offset), [this](int i) {
            static const char* const testi[] = {"+1", "-1", "+10", "-10"};
            return std::make_unique<ui::Label>(*this, "lblNumInGioco", PostoOffset(i, 0),
                                               Offset == 4 ? testi[i - 1] : "+0", i);
        }};
    ui::ControlArray<ui::UpDown> UpDown{
        ui::Range(1, Offset),
        [this](int i) { return std::make_unique<ui::UpDown>(*this, "UpDown", PostoOffset(i, 480), i); }};
    ui::ControlArray<ui::OptionButton> optOperazione{
        ui::Range(0, Metodo == somme::MetodoReport::RuotaSingola ? 1 : -1), [this](int i) {
            return std::make_unique<ui::OptionButton>(*this, "optOperazione",
                                                      ui::Rect{3600 + 1500 * i, 1200, 1400, 255},
                                                      i == 0 ? "Somma" : "Differenza", i);
        }};
    ui::Label Label4{*this, "Label4", {3600, 150, 2100, 255}, "Periodo considerato dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5750, 120, 1500, 315}};
    // "al" of the period; the Somme interne also titles its two rows of offsets.
    ui::ControlArray<ui::Label> Label5{
        Offset == 8 ? std::vector<int>{0, 2, 3} : std::vector<int>{0}, [this](int i) {
            if (i == 0) return std::make_unique<ui::Label>(*this, "Label5", ui::Rect{7350, 150, 300, 255}, "al", i);
            return std::make_unique<ui::Label>(*this, "Label5", ui::Rect{3600, i == 2 ? 1050 : 1410, 780, 255},
                                               i == 2 ? "1° ruota" : "2° ruota", i);
        }};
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
    // The report's lines as listed, which its printout and file take.
    const std::vector<std::string>& Righe() const;

private:
    std::vector<std::string> righe_;
    ui::Rect PostoOffset(int i, int dx) const;
    void Form_Load();
    void MostraSegni();
    void lblEstratto_Click(int k);
    void cmdRuota_Click(int w);
    void AbilitaIngressi(bool abilita);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

// The Somme interne, two-wheel and one-wheel reports: this window under their own names.
void RegistraVariantiReportSommativo();

} // namespace cyclometry
