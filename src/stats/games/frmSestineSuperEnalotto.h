#pragma once
// "Visualizzazione sestine Superenalotto": the winning combinations of a period or of one
// month of the year, with the extreme sums and the most and least frequent number.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/games/StampaSestine.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace stats {

class frmSestineSuperEnalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmSestineSuperEnalotto";
    frmSestineSuperEnalotto();

    ui::Label Label1{*this, "Label1", {120, 180, 1500, 255}, "Vedi sestine dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {1680, 150, 1400, 315}};
    ui::Label Label2{*this, "Label2", {3180, 180, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {3540, 150, 1400, 315}};
    // A bare box: the label beside it says what it does.
    ui::CheckBox Check1{*this, "Check1", {5100, 180, 255, 255}, ""};
    ui::Label Label4{*this, "Label4", {5400, 180, 1100, 255}, "Solo mese di"};
    ui::Label lblParentesi1{*this, "lblParentesi", {6540, 180, 120, 255}, "[", 0};
    ui::ComboBox cboMesi{*this, "cboMesi", {6690, 150, 1500, 315}};
    ui::Label lblParentesi2{*this, "lblParentesi", {8220, 180, 120, 255}, "]", 1};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 600, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {660, 600, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1200, 600, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {1740, 600, 495, 495}};
    ui::Label Label3{*this, "Label3", {2400, 600, 6600, 900}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 1560, 8880, 240}};
    ui::ListView ListView1{*this, "ListView1", {120, 1860, 8880, 5400}};
    // The summary under the list: each value after its name, the greatest and least sums with
    // their dates on the left, the most and least frequent numbers on the right.
    ui::ControlArray<ui::Label> lblDescrizioneInfo{ui::Range(0, 5), [this](int i) {
        static const char* const testi[] = {"Somma max.", "il", "Somma min.", "il", "Numero più frequente :",
                                            "Numero meno frequente :"};
        const int riga = i < 4 ? i / 2 : i - 4;
        const ui::Rect posto = i >= 4       ? ui::Rect{4440, 7380 + 300 * riga, 2160, 255}
                               : i % 2 == 0 ? ui::Rect{120, 7380 + 300 * riga, 1080, 255}
                                            : ui::Rect{2040, 7380 + 300 * riga, 240, 255};
        return std::make_unique<ui::Label>(*this, "lblDescrizioneInfo", posto, testi[i], i);
    }};
    ui::ControlArray<ui::Label> lblInfo{ui::Range(0, 5), [this](int i) {
        const int riga = i < 4 ? i / 2 : i - 4;
        const ui::Rect posto = i >= 4       ? ui::Rect{6660, 7380 + 300 * riga, 2340, 255}
                               : i % 2 == 0 ? ui::Rect{1260, 7380 + 300 * riga, 720, 255}
                                            : ui::Rect{2340, 7380 + 300 * riga, 1740, 255};
        return std::make_unique<ui::Label>(*this, "lblInfo", posto, "", i);
    }};

    // The list as shown, in its current order, with the period the outputs print.
    SestineMostrate Mostrate();

private:
    common::RigheMostrate<std::array<std::string, 10>> righe_;
    // The period and month of the run listed, which head its rows.
    common::RisultatoCorsa<SestineMostrate> corsa_;
    SestineMostrate Impostazioni() const;

    // False when the listing was stopped (or another calculation was running): nothing shown.
    bool CaricaSestine();
    void cmdPrintToFile_Click();
};

} // namespace stats
