#pragma once
// "Ambata - Formazioni classiche spia": the groups of a classic formation type as spies on the
// chosen wheels, and the groups of the outcome types that came out in the draws after and
// before each spy event, ranked into the accumulating result list.
#include "common/BarraAvanzamento.h"
#include "forecast/ambata/PannelliAmbata.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace forecast {

class frmAmbataFormazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataFormazioni";
    frmAmbataFormazioni();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 390, 390}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 600, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 570, 390, 315},
                                              std::to_string(p), p);
    }};
    ui::Label Label1{*this, "Label1", {120, 1020, 2400, 255}, "ALLA SORTITA DI ALMENO :"};
    ui::ControlArray<ui::TextBox> txtNumeriInFormazione{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtNumeriInFormazione", ui::Rect{2580, 990 + 1500 * i, 360, 285},
                                             "2", i);
    }};
    ui::Label Label2{*this, "Label2", {3000, 1020, 1100, 255}, "numero/i in"};
    ui::ComboBox cboTipoNumeri{*this, "cboTipoNumeri", {4140, 990, 2400, 315}};
    ui::Frame fraGruppi{*this, "fraGruppi", {120, 1380, 6400, 700}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int g) {
        return std::make_unique<ui::Label>(&fraGruppi, "lblDescrizioneFormazione",
                                           ui::Rect{60 + 575 * g, 240, 560, 255}, "0", g);
    }};
    ui::Label Label3{*this, "Label3", {120, 2520, 2400, 255}, "la presenza di almeno"};
    ui::Label Label4{*this, "Label4", {3000, 2520, 1100, 255}, "numero/i in"};
    ui::ControlArray<ui::CheckBox> chkFormazione{ui::Range(0, 10), [this](int i) {
        static const char* const nomi[] = {"Decina naturale", "Decina cabalistica", "Figura", "Controfigura", "Cadenza",
                                           "Cifra pura",      "Cifra impura",       "Radicali", "Gemelli", "",
                                           "Qualsiasi formazione"};
        return std::make_unique<ui::CheckBox>(*this, "chkFormazione",
                                              ui::Rect{4140 + 2000 * (i % 3), 2520 + 300 * (i / 3), 1950, 255}, nomi[i], i);
    }};
    ui::CheckBox chkSuccessive{*this, "chkSuccessive", {120, 3900, 1500, 255}, "verifica nelle"};
    ui::TextBox txtNumeroEstrazioniSuccessive{*this, "txtNumeroEstrazioniSuccessive", {1680, 3870, 480, 285}, "4"};
    ui::Label Label5{*this, "Label5", {2220, 3900, 3400, 255}, "estrazioni successive  ------>"};
    ui::CheckBox chkPrecedenti{*this, "chkPrecedenti", {120, 4230, 1500, 255}, "verifica nelle"};
    ui::TextBox txtNumeroEstrazioniPrecedenti{*this, "txtNumeroEstrazioniPrecedenti", {1680, 4200, 480, 285}, "4"};
    ui::Label Label6{*this, "Label6", {2220, 4230, 3400, 255}, "estrazioni precedenti  <------"};
    PannelloPeriodo Periodo{*this, {6600, 1020, 6300, 2700}, true};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {6600, 3900, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7140, 3900, 495, 495}, "?"};
    ElencoAmbata Elenco{*this, {120, 4680, 12780, 3000}, "Quintara - Analisi Formazioni classiche", "Ritardi Ambate.txt"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8400, 12780, 255}};

private:
    bool formazioneInCorso_ = false;
    bool ricercaInCorso_ = false;

    void Form_Load();
    void chkFormazione_Click(int Index);
    void CaricaGruppiPredefiniti();
    void cmdCalcola_Click();
    void BloccaIngressi(bool blocca);
};

} // namespace forecast
