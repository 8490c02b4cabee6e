#pragma once
// "Previsione": the numbers of the same decina that follow the five numbers of a draw, as
// percentages in a table of the nine decine; the control block of the last 18 draws with its
// decine and quindicine grids; the verification popup and the printouts.
#include "common/RisultatoCorsa.h"
#include "rational/methods/BloccoControllo.h"
#include "rational/methods/Previsione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <memory>
#include <string>

namespace rational::metodi {

class frmVerificaColpi : public ui::Form {
public:
    static constexpr const char* FormName = "frmVerificaColpi";
    frmVerificaColpi();
    ui::ListBox lstRisultati{*this, "lstRisultati", {120, 120, 4200, 2800}};
    ui::CommandButton cmdOk{*this, "cmdOk", {1700, 3050, 1000, 375}, "Ok"};
};

class frmExcelPrevisione : public ui::Form {
public:
    static constexpr const char* FormName = "frmExcelPrevisione";
    frmExcelPrevisione();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5500, 160, 330, 360}, "<"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {5860, 180, 1100, 315}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {6990, 160, 330, 360}, ">"};
    ui::TextBox txtNumeroVolte{*this, "txtNumeroVolte", {7500, 180, 400, 315}, "27"};
    ui::Label Label3{*this, "Label3", {7950, 220, 500, 255}, "volte"};
    ui::Label Label1{*this, "Label1", {8500, 220, 400, 255}, "Min"};
    ui::ComboBox cboPercentuale{*this, "cboPercentuale", {8900, 180, 700, 315}};
    ui::Label Label2{*this, "Label2", {9650, 220, 1500, 255}, "% (max           )", 0};
    ui::CommandButton cmdPrevisione{*this, "cmdPrevisione", {11300, 140, 1200, 375}, "Previsione"};

    BloccoDisegnato Blocco{*this, 120, 800};
    ui::UpDown UDDecine{*this, "UDDecine", {3000, 800, 255, 300}};
    GrigliaDisegnata Decine{*this, "Decine", 10, 3300, 800, "Decina 1 - 10"};
    ui::UpDown UDQuindicine{*this, "UDQuindicine", {6700, 800, 255, 300}};
    GrigliaDisegnata Quindicine{*this, "Quindicine", 15, 7000, 800, "Quindicina 1 - 15"};

    static constexpr std::array<const char*, 9> DescrizioniDecine{" 1 - 10", "11 - 20", "21 - 30", "31 - 40", "41 - 50",
                                                                 "51 - 60", "61 - 70", "71 - 80", "81 - 90"};
    ui::ControlArray<ui::Label> lblDescrizioneDecina{ui::Range(0, 8), [this](int q) {
        return std::make_unique<ui::Label>(*this, "lblDescrizioneDecina", ui::Rect{12200, 800 + 560 * q, 700, 255},
                                           DescrizioniDecine[static_cast<std::size_t>(q)], q);
    }};
    ui::ControlArray<ui::CheckBox> chkDecina{ui::Range(1, 9), [this](int q) {
        return std::make_unique<ui::CheckBox>(*this, "chkDecina", ui::Rect{12000, 800 + 560 * (q - 1), 200, 255}, "", q);
    }};
    ui::ControlArray<ui::Label> lblNumeroInDecina{IndiciNumeroInDecina(), [this](int i) {
        const int q = (i - 1) / 10 + 1, p = (i - 1) % 10 + 1;
        return std::make_unique<ui::Label>(*this, "lblNumeroInDecina", ui::Rect{12950 + 330 * (p - 1), 800 + 560 * (q - 1), 310, 255}, "", i);
    }};
    ui::ControlArray<ui::Label> lblVerificaDecine{ui::Range(0, 90), [this](int n) {
        const int q = n == 0 ? 0 : (n - 1) / 10, c = n == 0 ? 0 : (n - 1) % 10;
        // Index 0 is never shown: the numbers are 1 to 90.
        return std::make_unique<ui::Label>(*this, "lblVerificaDecine",
                                           n == 0 ? ui::Rect{} : ui::Rect{14700 + 330 * c, 800 + 560 * q, 310, 255}, n == 0 ? "" : "-", n);
    }};
    ui::ControlArray<ui::Label> lblPercDecine{ui::Range(0, 90), [this](int n) {
        const int q = n == 0 ? 0 : (n - 1) / 10, c = n == 0 ? 0 : (n - 1) % 10;
        // Index 0, the greatest percentage in the gap of "% (max  )", reads "-" while there is none.
        return n == 0 ? std::make_unique<ui::Label>(*this, "lblPercDecine", ui::Rect{10230, 220, 380, 255}, "-", 0)
                      : std::make_unique<ui::Label>(*this, "lblPercDecine",
                                                    ui::Rect{14700 + 330 * c, 1060 + 560 * q, 310, 255}, "-", n);
    }};
    ui::Label Label5{*this, "Label5", {12000, 6000, 4000, 255}, "Verifica esito nei              colpi successivi"};
    ui::TextBox txtNumeroColpi{*this, "txtNumeroColpi", {13260, 5970, 400, 315}, "5"};
    ui::CommandButton cmdVerifica{*this, "cmdVerifica", {16100, 5920, 820, 415}, "Verifica"};
    // Each print button names what it prints: the decine grid, the quindicine grid, the forecasts.
    ui::ControlArray<ui::CommandButton> cmdStampa{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Stampa decine", "Stampa quindicine", "Stampa previsioni"};
        return std::make_unique<ui::CommandButton>(*this, "cmdStampa", ui::Rect{12000 + 1650 * i, 6500, 1570, 415}, testi[i], i);
    }};

    int RuotaScelta = 1;
    std::array<ui::Color, 10> ColoriDecine{};

private:
    // What the forecast table shows: "-" before the first forecast, empty once cleared, then
    // the numbers put forward with their percentages.
    enum class StatoPrevisione { Iniziale, Pulita, Calcolata };
    std::string TestoPrevisto(int n) const;
    std::string TestoPercentuale(int n) const;
    // The forecast number shown in cell n, 0 when the cell shows none.
    int Previsto(int n) const;

    static std::vector<int> IndiciNumeroInDecina();
    void Form_Load();
    void chkRuota_Click(int Index);
    void Sposta(int passo);
    void VisualizzaEstrazioni(std::int32_t d);
    void RiempiGrigliaControllo();
    void PulisciPrevisione();
    void RipristinaColoriNumeri();
    void EvidenziaDecine();
    void cmdPrevisione_Click();
    void cmdVerifica_Click();
    void cmdStampa_Click(int Index);

    StatoPrevisione stato_ = StatoPrevisione::Iniziale;
    EsitoPrevisione previsione_;
    // The heading of the forecast shown: the date, wheel and minimum it was made with. A date
    // typed or a minimum chosen since keeps the table, which the printout heads as it was made.
    struct TestataPrevisione {
        std::string Data, Ruota, Percentuale;
    };
    common::RisultatoCorsa<TestataPrevisione> corsa_;
};

} // namespace rational::metodi
