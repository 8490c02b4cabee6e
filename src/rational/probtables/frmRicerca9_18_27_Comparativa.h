/*
 * Declares the comparison window, its controls and the state that its handlers share. The controls
 * are members built in place, so their declaration order is also their construction order.
 * NumeroRuote follows the wheel clicks, while EstrazioneFine, RuoteScelte and Stati are filled
 * step by step by a calculation. The two public flags and dataInCorso_ decide whether a control's
 * change is acted on.
 */
#pragma once
// "Quintara - Visualizza comparativa alla +1 per 9 - 18 - 27 volte": one Lotto number's
// decade follow-up counts now beside those begun a chosen number of outings further back,
// block by block, as differences marked "+" and "-" or either state alone. Every change of a
// parameter recalculates at once.
#include "rational/probtables/Ricerca9_18_27.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rational::probtables {

class frmRicerca9_18_27_Comparativa : public ui::Form {
public:
    static constexpr const char* FormName = "frmRicerca9_18_27_Comparativa";
    frmRicerca9_18_27_Comparativa();

    // This frame must stay ahead of the other controls, because their initialisers take the
    // address of Frame1[1] as parent.
    ui::ControlArray<ui::Frame> Frame1{std::vector<int>{1}, [this](int i) {
        return std::make_unique<ui::Frame>(*this, "Frame1", ui::Rect{80, 0, 8535, 5685}, "Parametri di ricerca", i);
    }};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        // Boxes 1 to 10 stand 480 twips apart, from 1345 to 5665. Box 0 is wider and comes after
        // box 10, at 6145, which pushes box 11 on to 6865.
        const int x = i == 0 ? 6145 : i == 11 ? 6865 : 1345 + 480 * (i - 1);
        return std::make_unique<ui::CheckBox>(&Frame1[1], "chkRuota", ui::Rect{x, 240, i == 0 ? 705 : 460, 440}, "", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano", "Sede estraz. di Napoli"};
        static const int x[] = {1343, 3353, 5378};
        return std::make_unique<ui::CommandButton>(&Frame1[1], "cmdSede", ui::Rect{x[i], 800, 1950, 375}, testi[i], i);
    }};
    // The sentence in two labels either side of the layout list, as in the search window.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return i == 0 ? std::make_unique<ui::Label>(&Frame1[1], "Label1", ui::Rect{180, 1455, 1300, 255}, "Ricerca delle", 0)
                      : std::make_unique<ui::Label>(&Frame1[1], "Label1", ui::Rect{2910, 1455, 3510, 255},
                                                    "sortite alla +1 per  9 - 18 - 27 volte fino al", 1);
    }};
    ui::ComboBox cboDecineCadenze{&Frame1[1], "cboDecineCadenze", {1515, 1395, 1335, 360}};
    ui::CommandButton cmdDataPrec{&Frame1[1], "cmdDataPrec", {6480, 1395, 380, 360}, "<"};
    ui::TextBox txtDataFine{&Frame1[1], "txtDataFine", {6870, 1395, 1100, 360}};
    ui::CommandButton cmdDataSucc{&Frame1[1], "cmdDataSucc", {7965, 1395, 380, 360}, ">"};
    ui::ControlArray<ui::Label> Label{ui::Range(10, 11), [this](int i) {
        return i == 10 ? std::make_unique<ui::Label>(&Frame1[1], "Label", ui::Rect{2340, 2100, 735, 375}, "Numero", i)
                       : std::make_unique<ui::Label>(&Frame1[1], "Label", ui::Rect{2640, 2580, 3255, 375},
                                                     "(Sortita precedente" + std::string(24, ' ') + "volte fa)", i);
    }};
    ui::ComboBox cboNumero{&Frame1[1], "cboNumero", {3053, 2040, 945, 360}};
    ui::ComboBox CboQuale{&Frame1[1], "CboQuale", {4133, 2040, 2535, 360}};
    ui::ComboBox cboDifferenza{&Frame1[1], "cboDifferenza", {4133, 2535, 825, 360}};
    // The captions start empty because they depend on the layout: cboDecineCadenze_Click writes
    // them, the first time during loading.
    ui::ControlArray<ui::Label> lblEtichetta{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1[1], "lblEtichetta", ui::Rect{ColonnaX(i), 3180, 375, 375}, "", i);
    }};
    ui::ControlArray<ui::Label> lblEtichettaVert{ui::Range(0, 3), [this](int i) {
        static const char* const testi[] = {"9", "18", "27", "Tot."};
        return std::make_unique<ui::Label>(&Frame1[1], "lblEtichettaVert", ui::Rect{2160, 3660 + 480 * i, 615, 375},
                                           testi[i], i);
    }};
    // Index k runs from 1, row by row: k = 25 gives row 2 and column 4, placed at x 4532 and y
    // 4620. The calculation uses the same numbering when it fills the boxes.
    ui::ControlArray<ui::TextBox> txtRisult{ui::Range(1, 40), [this](int k) {
        const int r = (k - 1) / 10, c = (k - 1) % 10;
        return std::make_unique<ui::TextBox>(&Frame1[1], "txtRisult", ui::Rect{ColonnaX(c), 3660 + 480 * r, 375, 375},
                                             "--", k);
    }};
    ui::CommandButton cmdCalcola{&Frame1[1], "cmdCalcola", {7200, 5040, 1250, 450}};

    // Set as soon as the end date is found, so it can be newer than Stati when the calculation
    // then stops for lack of wheels.
    std::int32_t EstrazioneFine = 0;
    // Zero makes the calculation return before it reads the wheels; the count is taken at loading
    // and after each accepted wheel click.
    std::int16_t NumeroRuote = 0;
    // The wheels as read at the start of the last calculation, not a live copy of the boxes.
    std::array<bool, 12> RuoteScelte{};
    // True while TicchettaSede changes the boxes, except for its last tick, so that chkRuota_Click
    // ignores the steps between.
    bool BloccoSede = false;
    // True from the end of loading until unloading; while false, AzzeraRisultati does nothing.
    bool FormCaricato = false;
    // The two states of the last calculation.
    Comparativa Stati;

    static int ColonnaX(int c);

private:
    void Form_Load();
    void AzzeraRisultati();
    void SvuotaGriglia();
    void cboDecineCadenze_Click();
    void chkRuota_Click(int Index);
    void cmdSede_Click(int Index);
    void cmdCalcola_Click();
    void txtDataFine_Change();
    void txtDataFine_Validate(int& Cancel);
    bool dataInCorso_ = false; // a date being typed, not whole yet
};

} // namespace rational::probtables
