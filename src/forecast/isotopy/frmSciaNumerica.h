#pragma once
// "Aurelan Vostrel - Scia inversa": the inverse trails of the 90 numbers on one wheel over the
// period up to a detection draw, scoring the numbers drawn in the K draws up to it; the seven
// best scored are the forecast.
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "forecast/isotopy/SciaInversa.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace forecast::isotopy {

class frmSciaNumerica : public ui::Form {
public:
    static constexpr const char* FormName = "frmSciaNumerica";
    frmSciaNumerica();

    ui::Frame Frame1{*this, "Frame1", {120, 120, 6600, 3840}, "Parametri di ricerca"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{120 + 570 * (i - 1), 300, 510, 435}, "", i);
    }};
    ui::Label Label1{&Frame1, "Label1", {120, 930, 2000, 255}, "Inizio ricerca dal"};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {2160, 900, 1500, 315}};
    ui::Slider Slider1{*this, "Slider1", {3900, 990, 2700, 375}};
    ui::Label Label2{&Frame1, "Label2", {120, 1470, 3000, 255}, "Previsione all'estrazione del"};
    ui::TextBox txtDataRilevazione{&Frame1, "txtDataRilevazione", {3180, 1440, 1500, 315}};
    ui::CommandButton cmdPrecedente{&Frame1, "cmdPrecedente", {4800, 1410, 600, 375}, "<"};
    ui::CommandButton cmdSuccessiva{&Frame1, "cmdSuccessiva", {5520, 1410, 600, 375}, ">"};
    ui::Label Label3{&Frame1, "Label3", {120, 2010, 900, 255}, "nella/e"};
    ui::CommandButton cmdMeno{&Frame1, "cmdMeno", {1080, 1980, 360, 315}, "<"};
    ui::TextBox txtNumeroEstrazioni{&Frame1, "txtNumeroEstrazioni", {1500, 1980, 500, 315}, "3"};
    ui::CommandButton cmdPiu{&Frame1, "cmdPiu", {2060, 1980, 360, 315}, ">"};
    ui::Label Label4{&Frame1, "Label4", {2520, 2010, 2400, 255}, "estrazioni precedenti"};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {4440, 3120, 600, 435}};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {5160, 3120, 600, 435}};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {5880, 3120, 600, 435}};

    ui::Frame Frame2{*this, "Frame2", {6840, 120, 3600, 3840}, "Risultati ricerca"};
    ui::Label Label5{&Frame2, "Label5", {120, 300, 1500, 255}, "Numeri previsti :"};
    ui::Label Label6{&Frame2, "Label6", {1680, 300, 1860, 255}, "valore scie presenti :"};
    ui::ControlArray<ui::Label> lblVeggente{ui::Range(1, 7), [this](int i) {
        return std::make_unique<ui::Label>(&Frame2, "lblVeggente", ui::Rect{360, 600 + 420 * (i - 1), 600, 315}, "", i);
    }};
    ui::ControlArray<ui::Label> lblPercento{ui::Range(1, 7), [this](int i) {
        return std::make_unique<ui::Label>(&Frame2, "lblPercento", ui::Rect{1800, 600 + 420 * (i - 1), 1200, 315}, "", i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 4080, 10320, 300}};

    int RuotaScelta = 0;
    std::int32_t IndiceInizio = 0, IndiceRilevazione = 0;

    void PulisciRisultati();

private:
    void Slider1_Change();
    void chkRuota_Click(int Index);
    void cmdPrecedente_Click();
    void cmdSuccessiva_Click();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    // The seven forecast numbers and their values as written beside them: the printout
    // takes them from here.
    std::array<Riga, 7> previsti_{};
    // The wheel's and the period's heading lines of the run shown.
    common::RisultatoCorsa<std::array<std::string, 2>> corsa_;
    void MostraPrevisto(int r, const std::string& numero, const std::string& valore);
};

} // namespace forecast::isotopy
