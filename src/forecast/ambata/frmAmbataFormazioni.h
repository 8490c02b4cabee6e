#pragma once
// "Ambata - Formazioni classiche spia": the groups of a classic formation type as spies on the
// chosen wheels, and the groups of the outcome types that came out in the draws after and
// before each spy event, ranked into the accumulating result list.
#include "forecast/ambata/FinestraAmbata.h"

namespace forecast {

class frmAmbataFormazioni : public FinestraAmbata {
public:
    static constexpr const char* FormName = "frmAmbataFormazioni";
    frmAmbataFormazioni();

    ui::Label Label1{*this, "Label1", {120, 1020, 2400, 255}, "ALLA SORTITA DI ALMENO :"};
    ui::ControlArray<ui::TextBox> txtNumeriInFormazione{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtNumeriInFormazione", ui::Rect{2580, 990 + 1500 * i, 360, 285},
                                             "2", i);
    }};
    ui::Label Label2{*this, "Label2", {3000, 1020, 1100, 255}, "numero/i in"};
    ui::Label Label3{*this, "Label3", {120, 2520, 2400, 255}, "la presenza di almeno"};
    ui::Label Label4{*this, "Label4", {3000, 2520, 1100, 255}, "numero/i in"};
    ui::ControlArray<ui::CheckBox> chkFormazione{ui::Range(0, 10), [this](int i) {
        static const char* const nomi[] = {"Decina naturale", "Decina cabalistica", "Figura", "Controfigura", "Cadenza",
                                           "Cifra pura",      "Cifra impura",       "Radicali", "Gemelli", "",
                                           "Qualsiasi formazione"};
        // Under "la presenza di almeno [n] numero/i in", clear of the period frame at the right.
        return std::make_unique<ui::CheckBox>(*this, "chkFormazione",
                                              ui::Rect{120 + 2000 * (i % 3), 2820 + 270 * (i / 3), 1950, 255}, nomi[i], i);
    }};
    ui::CheckBox chkSuccessive{*this, "chkSuccessive", {120, 3900, 1500, 255}, "verifica nelle"};
    ui::TextBox txtNumeroEstrazioniSuccessive{*this, "txtNumeroEstrazioniSuccessive", {1680, 3870, 480, 285}, "4"};
    ui::Label Label5{*this, "Label5", {2220, 3900, 3400, 255}, "estrazioni successive  ------>"};
    ui::CheckBox chkPrecedenti{*this, "chkPrecedenti", {120, 4230, 1500, 255}, "verifica nelle"};
    ui::TextBox txtNumeroEstrazioniPrecedenti{*this, "txtNumeroEstrazioniPrecedenti", {1680, 4200, 480, 285}, "4"};
    ui::Label Label6{*this, "Label6", {2220, 4230, 3400, 255}, "estrazioni precedenti  <------"};

private:
    bool formazioneInCorso_ = false;

    void Form_Load();
    void chkFormazione_Click(int Index);
    void cmdCalcola_Click();
    void BloccaIngressi(bool blocca);
};

} // namespace forecast
