#pragma once
// "Ambi di posizione": for each position of a draw, the last N earlier draws with the same
// number there; the ambi in decina of the nine draws after each, counted per decina and per
// number, the richest decina charted, the list of numbers with their bars, and the printout.
#include "rational/methods/AmbiPosizione.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>

namespace rational::metodi {

class frmAmbiPosizione : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbiPosizione";
    frmAmbiPosizione();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::Label Label2{*this, "Label2", {120, 700, 1900, 255}, "Analisi estrazione del"};
    ui::ControlArray<ui::Label> lblEstrazione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazione", ui::Rect{3900 + 480 * (i - 1), 680, 450, 315}, "", i);
    }};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {2050, 660, 330, 360}, "<"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {2400, 680, 1100, 315}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {3520, 660, 330, 360}, ">"};
    ui::Label Label1{*this, "Label1", {6500, 700, 3300, 255}, "Ricerca di ogni numero in posizione per"};
    ui::TextBox txtNumeroVolte{*this, "txtNumeroVolte", {9850, 680, 400, 315}, "1"};
    ui::Label Label3{*this, "Label3", {10300, 700, 500, 255}, "volte"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {11000, 620, 820, 415}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {11900, 620, 820, 415}, "Stampa"};
    static std::string DidascaliaDecina(int k) { return "Ambi in decina " + std::to_string(k); }
    ui::ControlArray<ui::CommandButton> cmdDecina{ui::Range(0, 8), [this](int k) {
        return std::make_unique<ui::CommandButton>(*this, "cmdDecina", ui::Rect{120, 1200 + 420 * k, 1700, 375},
                                                   DidascaliaDecina(k), k);
    }};
    ui::ControlArray<ui::Label> lblQuantiAmbi{ui::Range(0, 8), [this](int k) {
        return std::make_unique<ui::Label>(*this, "lblQuantiAmbi", ui::Rect{1900, 1240 + 420 * k, 700, 300}, "0", k);
    }};
    ui::Chart MSChart1{*this, "MSChart1", {2800, 1200, 6000, 3700}};
    ui::Label lblAmbate{*this, "lblAmbate", {2800, 5000, 3000, 255}, ""};
    ui::ListView ListView1{*this, "ListView1", {9000, 1200, 4000, 3900}};

    int RuotaScelta = 1;
    const EsitoAmbiPosizione& Risultato() const { return esito_; }

private:
    void Form_Load();
    void chkRuota_Click(int Index);
    void Sposta(int passo);
    void MostraEstrazione(std::int32_t d);
    void AzzeraRisultati();
    void MostraGraficoDecina(int v);
    void cmdCalcola_Click();
    void cmdStampa_Click();

    EsitoAmbiPosizione esito_;
    std::array<int, 5> estratti_{}; // the draw's numbers shown, the numbers searched
    // The count, date and wheel of the run shown, which head its printout.
    struct Corsa {
        std::string Volte, Data;
        int Ruota = 1;
    } corsa_;
};

} // namespace rational::metodi
