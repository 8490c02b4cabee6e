#pragma once
// "Quintara - Precursori" and its 10eLotto and SuperEnalotto twins: the precursors of every
// number in the N draws before its outings (on one Lotto wheel, on the twenty 10eLotto
// numbers or on the sestina), the numbers announced now with the forecast sentence, the
// printout, the text report and the bet window of the game. One window, the game given by
// the class that names it.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/games/StampaPrecursori.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace stats {

class FinestraPrecursori : public ui::Form {
public:
    FinestraPrecursori(const char* nome, std::int16_t gioco);

    const std::int16_t GiocoFinestra; // common::GiocoLotto, Gioco10eLotto or GiocoSuperEnalotto

    ui::Frame Frame1{*this, "Frame1", {120, 60, 11400, 1500}, "Parametri di ricerca", 1};
    ui::Label Label4_2{&Frame1, "Label4", {120, 300, 360, 255}, "Dal", 2};
    ui::DatePicker DTPickerDa{&Frame1, "DTPickerDa", {480, 270, 1380, 315}};
    ui::Label Label7{&Frame1, "Label7", {1920, 300, 240, 255}, "al", 0};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {2220, 270, 1380, 315}};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {480, 1080, 1380, 315}};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {2220, 1080, 1380, 315}};
    ui::Label Label1{&Frame1, "Label1",  {120, 720, 5400, 255},
                     "Numero estrazioni precedenti nelle quali cercare i precursori  ----->", 3};
    ui::ComboBox cboNumeroEstrazioni{&Frame1, "cboNumeroEstrazioni", {5580, 690, 700, 315}};
    // Lotto only: the wheel (one at a time) and the determined positions.
    std::unique_ptr<ui::ControlArray<ui::CheckBox>> chkRuota;
    std::unique_ptr<ui::CheckBox> chkPosDet;
    std::unique_ptr<ui::ControlArray<ui::CheckBox>> chkPosizione;
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {8400, 900, 495, 495}};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {8940, 900, 495, 495}};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {9480, 900, 495, 495}};
    ui::CommandButton cmdGioca{&Frame1, "cmdGioca", {10020, 900, 700, 495}};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {10760, 900, 495, 495}};

    ui::Frame Frame2{*this, "Frame2", {120, 1620, 11400, 6000}, "Risultato ricerca"};
    ui::Label Label3{&Frame2, "Label3", {120, 240, 900, 255}, "il n.", 0};
    ui::Label Label4_0{&Frame2, "Label4", {1020, 240, 3600, 255}, "   è stato preceduto da ....", 0};
    ui::Label Label4_1{&Frame2, "Label4", {6000, 240, 4000, 255}, "   Sono presenti i precursori di...", 1};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView",
                                              ui::Rect{i == 0 ? 240 : 6120, 2160, i == 0 ? 3900 : 3600, 4800}, i);
    }};
    // In the frame, under the lists: a label beside the frame would lie under it.
    ui::Label Label5{&Frame2, "Label5", {120, 5460, 11000, 255}};
    ui::Label lblDescrizioneEl{*this, "lblDescrizioneEl", {240, 7740, 1500, 255}};
    common::BarraAvanzamento ProgressBar1{*this, {1800, 7740, 9600, 255}};

    // The wheel of the last calculation's choice, 1 to 11 (Lotto).
    std::int16_t RuotaScelta = 1;
    std::int32_t IndiceDa = 0, IndiceA = 0, EstrazioniDaAnalizzare = 0;

    // The lists as shown now under the heading of the count they come from, for the printout
    // and the report.
    PrecursoriMostrati Mostrati() const;

private:
    bool Ruote() const { return GiocoFinestra == common::GiocoLotto; }
    // Each list's rows as shown (the item and its cells), beside the list the user sorts.
    std::array<common::RigheMostrate<std::vector<std::string>>, 2> mostrate_;
    // The heading of the count the lists show (its count of draws, wheel, period, restrictions
    // and positions), taken as it ends: a pick or a date changed since heads nothing.
    common::RisultatoCorsa<PrecursoriMostrati> corsa_;
    PrecursoriMostrati Testata() const;
    void Elenca(int lista, const std::string& testo, const std::vector<std::string>& celle);
    void Form_Load();
    void chkRuota_Click(int Index);
    void chkPosDet_Click();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cmdGioca_Click();
};

} // namespace stats
