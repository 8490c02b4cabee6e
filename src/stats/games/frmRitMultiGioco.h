#pragma once
// "Ritardi multilivello" of the 10eLotto and of the SuperEnalotto sestina: for five chosen
// levels side by side, the level delay of each number at the end date with the level's
// average; the printout and the text report. One window for both games.
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/games/EstrazioniGioco.h"
#include "stats/games/StampaRitMultiGioco.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace stats {

class frmRitMultiGioco : public ui::Form {
public:
    frmRitMultiGioco(const char* nome, Gioco gioco);
    const Gioco GiocoFinestra;

    ui::Label Label1{*this, "Label2", {120, 180, 1900, 255}, GiocoFinestra == Gioco::SuperEnalotto ? "Ritardi nella sestina al" : "Ritardi al", 5};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {2040, 150, 1400, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {3480, 150, 400, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {4020, 60, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4560, 60, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {5100, 60, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5640, 60, 495, 495}};

    ui::Frame Frame2{*this, "Frame2", {120, 660, 9000, 6000}, "Ritardo calcolato"};
    ui::ControlArray<ui::Label> lblDescLivello{ui::Range(0, 4), [this](int k) {
        return std::make_unique<ui::Label>(&Frame2, "lblDescLivello", ui::Rect{120 + 1780 * k, 300, 700, 255}, "Livello", k);
    }};
    ui::ControlArray<ui::ComboBox> cboLivello{ui::Range(0, 4), [this](int k) {
        return std::make_unique<ui::ComboBox>(&Frame2, "cboLivello", ui::Rect{840 + 1780 * k, 270, 700, 315}, k);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 4), [this](int k) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{240 + 1780 * k, 1380, 1680, 4560}, k);
    }};
    ui::ControlArray<ui::Label> lbMedia{ui::Range(0, 4), [this](int k) {
        return std::make_unique<ui::Label>(&Frame2, "lbMedia", ui::Rect{120 + 1780 * k, 5340, 1680, 255}, "", k);
    }};
    ui::ComboBox cboOrdinamento{&Frame2, "cboOrdinamento", {120, 5640, 2760, 315}};
    ui::CommandButton cmdGioca{&Frame2, "cmdGioca", {3000, 5580, 495, 375}};

    // Empties the five lists and disables the outputs.
    void CancellaListati();
    // The five lists as shown, in their current order, under the levels chosen.
    RitMultiGiocoMostrati Mostrati();

private:
    std::array<common::RigheMostrate<std::pair<std::string, std::string>>, 5> righe_;
    // The end date, levels and restrictions of the run listed, which head its rows.
    common::RisultatoCorsa<RitMultiGiocoMostrati> corsa_;
    RitMultiGiocoMostrati Impostazioni() const;

    bool Super() const { return GiocoFinestra == Gioco::SuperEnalotto; }
    void AggiornaMediaLivello(int k);
    void cmdCalcola_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
