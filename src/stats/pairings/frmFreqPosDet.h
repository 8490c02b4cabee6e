#pragma once
// "Quintara - Frequenze in posizione determinata": how often each number came out in
// each of the five draw positions on the stored wheels over a period, and in all five,
// as six lists side by side; the printout, the text report and the bet window.
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/pairings/StampaFreqPosDet.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <utility>

namespace stats {

class frmFreqPosDet : public ui::Form {
public:
    static constexpr const char* FormName = "frmFreqPosDet";
    frmFreqPosDet();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 435 * i, 120, 420, 420}, "", i);
    }};
    ui::Label Label1{*this, "Label1", {120, 700, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {480, 660, 1380, 315}};
    ui::Label Label2{*this, "Label2", {1920, 700, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {2220, 660, 1380, 315}};
    ui::ComboBox cboOrdinamento{*this, "cboOrdinamento", {3780, 660, 2400, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 1080, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {660, 1080, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1200, 1080, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {1740, 1080, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2280, 1080, 495, 495}};
    ui::ControlArray<ui::Label> lblDescLivello{ui::Range(0, 5), [this](int i) {
        static constexpr const char* nomi[] = {"1° posizione", "2° posizione", "3° posizione",
                                               "4° posizione", "5° posizione", "Somma"};
        return std::make_unique<ui::Label>(*this, "lblDescLivello", ui::Rect{120 + 1500 * i, 1700, 1440, 255},
                                           nomi[i], i);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 1500 * i, 2000, 1440, 5400}, i);
    }};

    // The lists and headings as shown, for the printout and the report.
    FreqPosDetMostrate Mostrate();

private:
    void Form_Load();
    void cmdCalcola_Click();
    void chkRuota_Click(int i);
    void SvuotaListe();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    // Each list's rows (number and frequency as shown), kept as the calculation wrote them:
    // the outputs follow the lists' order.
    std::array<common::RigheMostrate<std::pair<std::string, std::string>>, 6> righe_;
    // The heading of the frequencies listed (period, wheels, restrictions), taken as their count ends.
    common::RisultatoCorsa<FreqPosDetMostrate> corsa_;
    FreqPosDetMostrate TestataControlli();
};

} // namespace stats
