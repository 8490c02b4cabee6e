/*
 * Lays out the window as members built from a parent, a name and a rectangle, and keeps the texts
 * of the last run for its printout. Members are constructed in the order they are declared, so a
 * frame must come before the controls that take its address as parent. The forty result boxes form
 * one array in four blocks of ten, and the label arrays beside them reuse the same indices, so a
 * box and its label are reached with one number. Mostrati joins the stored run with the boxes into
 * the data that StampaVantesi prints.
 */
#pragma once
// " Previsioni da frequenze/ritardi/precursori": the forecast over one wheel at a chosen draw
// for three to ten chosen numbers, with its method settings, draw stepping and printout.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "forecast/named/StampaVantesi3.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace forecast::named {

class frmVantesi3 : public ui::Form {
public:
    // Static, so the constructor can pass it to the base class before any member exists.
    static constexpr const char* FormName = "frmVantesi3";
    frmVantesi3();

    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {120, 150, 375, 315}, "<"};
    ui::Label Label10{*this, "Label10", {560, 180, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {820, 150, 1380, 315}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {2260, 150, 375, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {2680, 150, 375, 315}, ">|"};
    // Indices 1 to 11 are the wheels, from x 3300 to 8100 in steps of 480. Index 0 gets the place
    // of index 1, which is why the constructor hides it.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{3300 + 480 * (i > 0 ? i - 1 : 0), 60, 460, 440},
                                              "", i);
    }};
    ui::Frame Frame1{*this, "Frame1", {120, 600, 6000, 1320}, "Numeri da cercare"};
    // Positions are relative to the frame: box 10 starts at 180 + 570 * 9 = 5310 and ends at 5805,
    // inside the frame's width of 6000.
    ui::ControlArray<ui::TextBox> txtNumero{ui::Range(1, 10), [this](int k) {
        return std::make_unique<ui::TextBox>(&Frame1, "txtNumero", ui::Rect{180 + 570 * (k - 1), 300, 495, 315}, "", k);
    }};
    // Tick k belongs to number box k and is centred under it; both have their middle at about 427
    // for k = 1.
    ui::ControlArray<ui::CheckBox> chkCapo{ui::Range(1, 10), [this](int k) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkCapo", ui::Rect{300 + 570 * (k - 1), 660, 255, 255}, "", k);
    }};
    ui::Label Label11{&Frame1, "Label11", {180, 960, 3000, 255}, "Scelta capogioco (max 2)"};
    ui::Frame Frame2{*this, "Frame2", {6240, 600, 4440, 1320}};
    // The index is also the value saved as TipoPrecursori and the one cast to
    // TipoPrecursoriVantesi, so reordering the texts would change the meaning of saved settings.
    ui::ControlArray<ui::OptionButton> optPrecursori{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Considera solo i precursori dei singoli numeri",
                                            "Considera solo i precursori dei singoli ambi",
                                            "Considera entrambi i tipi di precursori"};
        return std::make_unique<ui::OptionButton>(&Frame2, "optPrecursori", ui::Rect{120, 200 + 360 * i, 4200, 315},
                                                  testi[i], i);
    }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {10800, 600, 495, 495}};
    ui::CommandButton cmdCancellaNumeri{*this, "cmdCancellaNumeri", {11340, 600, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {11880, 600, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {12420, 600, 495, 495}, "?"};

    ui::Label Label1{*this, "Label1", {120, 2100, 1300, 255}, "Più frequente"};
    ui::Label Label2{*this, "Label2", {1440, 2100, 1000, 255}, "nelle ultime"};
    ui::TextBox txtEstrazioni{*this, "txtEstrazioni", {2460, 2040, 615, 315}};
    ui::Label Label3{*this, "Label3", {3120, 2100, 900, 255}, "estrazioni:"};
    ui::Label lblMedia{*this, "lblMedia", {4060, 2100, 1600, 255}};
    ui::Label Label4{*this, "Label4", {120, 2500, 600, 255}, "Freq."};
    ui::Label Label5{*this, "Label5", {120, 3300, 1800, 255}, "Più ritardatario :"};
    ui::Label Label6{*this, "Label6", {120, 3700, 600, 255}, "Rit."};
    // Boxes 0 to 9 and 10 to 19 are two rows, 20 to 29 one column, 30 to 39 two columns of five.
    // Box 13 sits at x 780 + 570 * 3 = 2490, y 3660; box 37 at x 5000 + 3000 = 8000, y 4800 + 400
    // * 2 = 5600.
    ui::ControlArray<ui::TextBox> txtNumeroTrovato{ui::Range(0, 39), [this](int i) {
        ui::Rect r;
        if (i < 20) r = {780 + 570 * (i % 10), i < 10 ? 2460 : 3660, 495, 315};
        else if (i < 30) r = {120, 4800 + 330 * (i - 20), 495, 300};
        else r = {5000 + 3000 * ((i - 30) / 5), 4800 + 400 * ((i - 30) % 5), 495, 300};
        return std::make_unique<ui::TextBox>(*this, "txtNumeroTrovato", r, "", i);
    }};
    ui::ControlArray<ui::Label> lblFreq{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblFreq", ui::Rect{780 + 570 * i, 2800, 495, 255}, "", i);
    }};
    // Numbered from 10 to match the boxes above; the 10 is taken off only to work out the
    // position.
    ui::ControlArray<ui::Label> lblRit{ui::Range(10, 19), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblRit", ui::Rect{780 + 570 * (i - 10), 4000, 495, 255}, "", i);
    }};
    ui::Label Label7{*this, "Label7", {120, 4420, 1700, 255}, "Precursori presenti "};
    ui::Label Label8{*this, "Label8", {1840, 4420, 1000, 255}, "nelle ultime"};
    ui::ComboBox cboNumeroEstrazioni{*this, "cboNumeroEstrazioni", {2860, 4380, 700, 315}};
    ui::Label Label9{*this, "Label9", {3600, 4420, 900, 255}, "estrazioni:"};
    ui::ControlArray<ui::Label> lblPrecursori{ui::Range(20, 29), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblPrecursori", ui::Rect{660, 4820 + 330 * (i - 20), 4000, 255}, "", i);
    }};
    ui::Label Label12{*this, "Label12", {4700, 4420, 2400, 255}, "Risultato elaborazione"};
    // These fixed ordinals run from 0 to 9, so the one at i stands left of result box 30 + i. They
    // are not results, and PulisciRisultati leaves them alone.
    ui::ControlArray<ui::Label> lblPosto{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblPosto", ui::Rect{4700 + 3000 * (i / 5), 4820 + 400 * (i % 5), 300, 255},
                                           vb::Ordinale(i + 1), i);
    }};
    // Each label ends at 5540 + 2100 = 7640, just short of the second column's ordinals at 7700; a
    // wider one would run into them.
    ui::ControlArray<ui::Label> lblPosizioni{ui::Range(30, 39), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblPosizioni",
                                           ui::Rect{5540 + 3000 * ((i - 30) / 5), 4820 + 400 * ((i - 30) % 5), 2100, 255}, "", i);
    }};
    ui::ListView ListView{*this, "ListView", {6480, 2040, 6480, 2280}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 8200, 12840, 255}};

    // The report as the controls show it now.
    DatiStampaVantesi Mostrati() const;
    int Ruota() const { return RuotaScelta; }

private:
    // The ambo list's rows as shown, in its order.
    std::vector<std::array<std::string, 4>> ambi_;
    // The four rankings' boxes 0 to 39 as written: the number and its label.
    std::array<CasellaVantesi, 40> risultati_{};
    // The average shown beside the draws box, as written.
    std::string media_;
    // The inputs of the run shown, which head its printout (none while none is shown).
    std::optional<DatiStampaVantesi> corsa_;
    DatiStampaVantesi Impostazioni() const;
    void MostraRisultato(int i, const std::string& numero, ui::Label& etichetta, const std::string& testo);
    // An index into chkRuota from 1 to 11, never the hidden 0; it goes to the calculation as it
    // is.
    int RuotaScelta = 1;

    void Form_Load();
    void Form_Unload();
    void chkRuota_Click(int Index);
    void PulisciRisultati();
    // Tells the two sources of a date change apart: the program's own run inside DaCodice, while
    // those typed or picked reach the callback given to Collega.
    common::DataScritta data_;
    void AggiornaMedia();
    void Sposta(int verso);
    void cmdCalcola_Click();
    void cmdCancellaNumeri_Click();
    void cmdStampa_Click();
};

} // namespace forecast::named
