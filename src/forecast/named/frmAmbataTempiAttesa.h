#pragma once
// "Metodo Tempi di attesa": the numbers expected on one wheel within a threshold of the chosen
// draw from their mean waits after the spies' last outings; printout, text report, bet window.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace forecast::named {

class frmAmbataTempiAttesa : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataTempiAttesa";
    frmAmbataTempiAttesa();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5520, 180, 375, 315}, "<"};
    ui::Label Label1{*this, "Label1", {5940, 210, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {6200, 180, 1380, 315}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {7620, 180, 375, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {8040, 180, 375, 315}, ">|"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {8520, 180, 1300, 315}};
    ui::Label Label2{*this, "Label2", {120, 780, 1200, 255}, "Estrazione n."};
    ui::Label lblNumEstrazione{*this, "lblNumEstrazione", {1340, 780, 900, 255}};
    ui::ControlArray<ui::TextBox> txtEstrazione{ui::Range(1, 5), [this](int k) {
        return std::make_unique<ui::TextBox>(*this, "txtEstrazione", ui::Rect{2400 + 720 * (k - 1), 720, 495, 375}, "", k);
    }};
    ui::ControlArray<ui::CheckBox> chkNumero{ui::Range(1, 5), [this](int k) {
        return std::make_unique<ui::CheckBox>(*this, "chkNumero", ui::Rect{2520 + 720 * (k - 1), 1140, 255, 255}, "", k);
    }};
    ui::CheckBox chkPosizioneEstrattiva{*this, "chkPosizioneEstrattiva", {6120, 780, 2800, 315}, "Stessa posizione estrattiva"};
    ui::Label Label3{*this, "Label3", {120, 1560, 900, 255}, "Analisi di"};
    ui::TextBox txtUscite{*this, "txtUscite", {1040, 1500, 615, 315}, "27"};
    ui::Label Label4{*this, "Label4", {1700, 1560, 1800, 255}, "uscite della spia"};
    ui::Label Label5{*this, "Label5", {3600, 1560, 900, 255}, "Soglia +/-"};
    ui::TextBox txtSoglia{*this, "txtSoglia", {4540, 1500, 495, 315}, "2"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {6120, 1320, 495, 495}};
    ui::CommandButton cmdCancellaLIsta{*this, "cmdCancellaLIsta", {6660, 1320, 1300, 495}, "Cancella lista"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {8000, 1320, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {8540, 1320, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {9080, 1320, 700, 495}, "Gioca"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9820, 1320, 495, 495}, "?"};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120, 1980, 10320, 5280}, i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7380, 10320, 255}};

    int Ruota() const { return RuotaScelta; }
    // The title of the run the list shows (only while it shows one), and the rows' cells as the
    // list shows them now.
    std::string Titolo() const;
    std::vector<std::array<std::string, 9>> Righe() const;

private:
    // The date of the run whose rows the list shows.
    common::RisultatoCorsa<std::string> corsa_;
    // Nothing of a run to print: the list empty, or no run shown.
    bool Vuota() const;
    // The list's rows as shown, beside the list the user sorts.
    common::RigheMostrate<std::array<std::string, 9>> righe_;
    int RuotaScelta = 1;

    void Form_Load();
    void chkRuota_Click(int Index);
    void MostraEstrazione(std::int32_t n);
    void MostraData();
    // A date the user typed or picked, once the picker is left: its draw and spies and an empty
    // list, as the arrows give them.
    void DataScritta();
    common::DataScritta data_;
    void Sposta(int verso);
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast::named
