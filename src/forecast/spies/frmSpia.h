#pragma once
// "Spia, spiato e numero prevalente in decina": on one Lotto wheel, the events (the next outing of
// the spied number after each outing of the spy) and the numbers of a decade drawn in the shots
// after them, ranked; the printout and the text report of the list.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace forecast::spie {

class frmSpia : public ui::Form {
public:
    static constexpr const char* FormName = "frmSpia";
    frmSpia();

    ui::Frame fraRuote{*this, "fraRuote", {120, 60, 8400, 1080}, "Ruote e intervallo di ricerca"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuote, "chkRuota", ui::Rect{120 + 360 * std::max(i - 1, 0), 240, 345, 435},
                                              "", i);
    }};
    ui::Label lblDal{&fraRuote, "lblDal", {4200, 300, 350, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraRuote, "DTPickerDa", {4560, 240, 1400, 315}};
    ui::Label lblAl{&fraRuote, "lblAl", {6060, 300, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&fraRuote, "DTPickerA", {6380, 240, 1400, 315}};
    ui::CommandButton cmdHelp{&fraRuote, "cmdHelp", {7860, 240, 420, 420}, "?"};
    ui::Frame fraSpia{*this, "fraSpia", {120, 1200, 1500, 780}, "Numero spia"};
    ui::TextBox txtSpia{&fraSpia, "txtSpia", {300, 300, 900, 375}};
    ui::Frame fraSpiato{*this, "fraSpiato", {1740, 1200, 1500, 780}, "Numero spiato"};
    ui::TextBox txtSpiato{&fraSpiato, "txtSpiato", {300, 300, 900, 375}};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {3360, 1260, 2100, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{3360 + 380 * (p - 1), 1620, 345, 315},
                                              std::to_string(p), p);
    }};
    ui::Frame fraColpi{*this, "fraColpi", {5520, 1200, 1200, 780}, "Numero colpi"};
    ui::ComboBox cboColpi{&fraColpi, "cboColpi", {120, 300, 960, 315}};
    ui::Frame fraDecina{*this, "fraDecina", {6840, 1200, 2700, 780}, "Dec da rilevare dopo l'evento"};
    ui::ComboBox cboDecina{&fraDecina, "cboDecina", {120, 300, 1440, 315}};
    ui::Frame fraRisultati{*this, "fraRisultati", {120, 2040, 11280, 3720}, "Risultati"};
    ui::ListView ListView1{*this, "ListView1", {240, 2340, 11040, 2940}};
    ui::Label lblTotUscite{&fraRisultati, "lblTotUscite", {120, 3330, 11040, 255}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 5820, 11280, 255}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 6180, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {720, 6180, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1320, 6180, 495, 495}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {2000, 6180, 800, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {2900, 6180, 800, 315}};

    int RuotaScelta = 0;

    // The header lines of both reports, as the search listed was made (read from the controls
    // only before any search).
    std::vector<std::string> Intestazione() const;

private:
    // The rows the list shows (the number, its total and its shots), beside the list the
    // user sorts, and the count of outings as shown.
    common::RigheMostrate<std::vector<std::string>> righe_;
    // The heading of the search listed (wheel, spy and spied numbers, period, outings, decina,
    // shots), taken as it ends: a decina or a date chosen since heads nothing.
    common::RisultatoCorsa<std::vector<std::string>> corsa_;
    std::vector<std::string> IntestazioneControlli() const;
    std::string totUscite_;
    void Form_Load();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast::spie
