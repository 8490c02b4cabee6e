#pragma once
// "Quintara - Ritardi di posizione": the leader of each regional wheel with the draws
// since it was last overtaken, or the numbers of the chosen wheels with the draws they
// have kept their place in the ranking of delays; printout, text file, bet window, help.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/geometry/StampaRitardiDiPosizione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>

namespace stats {

class frmRitPosizione : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitPosizione";
    frmRitPosizione();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 660, 2160, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2400 + 450 * (p - 1), 660, 420, 255},
                                              std::to_string(p), p);
    }};
    ui::Label Label7{*this, "Label7", {5280, 180, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5580, 120, 1335, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7020, 120, 1200, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 1020, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {720, 1020, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1320, 1020, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {1920, 1020, 1095, 495}, "Gioca"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {3120, 1020, 495, 495}};
    ui::ListView ListView1{*this, "ListView1", {120, 1620, 7980, 5400}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7140, 7980, 300}};

    // The headings and rows as shown, for the printout and the text file.
    RitardiDiPosizioneMostrati Mostrati();

private:
    // The listed rows as shown, beside the list the user may sort.
    common::RigheMostrate<std::array<std::string, 5>> righe_;
    // The date, wheels and positions of the run listed, which head its rows.
    common::RisultatoCorsa<common::IntestazioneAnalisi> corsa_;
    common::IntestazioneAnalisi Impostazioni();
    void Form_Load();
    void chkRuota_Click(int Index);
    void chkPosDet_Click();
    void cmdCalcola_Click();
    void ListView1_ColumnClick(int colonna);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void LarghezzeColonne();
};

} // namespace stats
