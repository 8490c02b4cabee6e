#pragma once
// "Verifica segnalazioni": the decade follow-ups of one decina on one wheel up to an end draw,
// highlighted by row or by column, the decina's latest numbers as signals with what they point
// to, the ranking of the scores, its printout and text report.
#include "rational/signals/VerificaSegnalazioni.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>

namespace rational::segnali {

class frmVerificaSegnalazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmVerificaSegnalazioni";
    frmVerificaSegnalazioni();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 11000, 1800}, "Parametri di ricerca"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{120 + 480 * (i - 1), 240, 460, 440}, "", i);
    }};
    // "Verifica degli ultimi" [K] "numeri sortiti in decina" [d] "(" [N] "volte)"; "al" before the end date.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 4), [this](int i) {
        static constexpr ui::Rect posti[] = {
            {120, 830, 1800, 255}, {7150, 270, 300, 255}, {2340, 830, 2050, 255}, {5390, 830, 650, 255}, {4790, 830, 120, 255}};
        static constexpr const char* testi[] = {"Verifica degli ultimi", "al", "numeri sortiti in decina", "volte)", "("};
        return std::make_unique<ui::Label>(&Frame1, "Label1", posti[i], testi[i], i);
    }};
    ui::ControlArray<ui::Label> Label2{ui::Range(6, 6), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "Label2", ui::Rect{5560, 270, 400, 255}, "dal", i);
    }};
    ui::TextBox txtNumeroNumeri{&Frame1, "txtNumeroNumeri", {1980, 800, 300, 315}, "3"};
    ui::TextBox txtDecina{&Frame1, "txtDecina", {4440, 800, 300, 315}, "0"};
    ui::TextBox txtNumeroVolte{&Frame1, "txtNumeroVolte", {4940, 800, 400, 315}, "27"};
    ui::CheckBox chkNonSegnalare{&Frame1, "chkNonSegnalare", {120, 1300, 3000, 255}, "Non segnalare numeri usciti nelle"};
    ui::TextBox txtEstrazioni{&Frame1, "txtEstrazioni", {3200, 1270, 400, 315}};
    ui::Label Label3{&Frame1, "Label3", {3650, 1300, 3600, 255}};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {6000, 240, 1100, 315}};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {7500, 240, 1100, 315}};
    ui::CommandButton cmdDataPrec{&Frame1, "cmdDataPrec", {8650, 240, 380, 315}, "<"};
    ui::CommandButton cmdDataSucc{&Frame1, "cmdDataSucc", {9050, 240, 380, 315}, ">"};
    ui::CommandButton cmdUltima{&Frame1, "cmdUltima", {9450, 240, 450, 315}, ">|"};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {7500, 800, 1000, 415}, "Calcola"};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {8600, 800, 1000, 415}, "Stampa"};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {9700, 800, 1000, 415}, "File"};
    ui::Frame Frame3{*this, "Frame3", {120, 1900, 4500, 700}, ""};
    ui::ControlArray<ui::OptionButton> optEvidenzia{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&Frame3, "optEvidenzia", ui::Rect{120, 150 + 260 * i, 4200, 255},
                                                  i == 0 ? "Evidenzia i valori più alti in orizzontale"
                                                         : "Evidenzia i valori più alti in verticale",
                                                  i);
    }};
    ui::ControlArray<ui::Label> lblEtic{ui::Range(0, 19), [this](int i) {
        return i < 10 ? std::make_unique<ui::Label>(*this, "lblEtic", ui::Rect{615 + 400 * i, 2700, 375, 375}, "", i)
                      : std::make_unique<ui::Label>(*this, "lblEtic", ui::Rect{180, 3100 + 360 * (i - 10), 375, 345}, "", i);
    }};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 99), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblTabella", ui::Rect{615 + 400 * (i % 10), 3100 + 360 * (i / 10), 390, 345},
                                           "", i);
    }};
    ui::ListBox lstRisultati{*this, "lstRisultati", {4900, 1900, 4000, 4800}};
    ui::ListBox lstClassifica{*this, "lstClassifica", {9000, 1900, 2100, 4800}};

    int RuotaScelta = 1;
    // The last calculation: the table the highlight options redraw.
    const Verifica& Ultima() const { return verifica_; }

private:
    void Form_Load();
    void chkRuota_Click(int Index);
    void cmdCalcola_Click();
    void Passo(int verso);
    void PulisciTabella();
    void AggiornaEtichettaEstrazioni();
    void MostraTabella();
    std::string Titolo() const;

    Verifica verifica_;
    // The count, decina and date of the check shown, and its wheel, which head its outputs.
    std::string titolo_, siglaRuota_;
    bool caricata_ = false;
};

} // namespace rational::segnali
