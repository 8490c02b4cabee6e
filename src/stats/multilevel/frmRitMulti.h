#pragma once
// "Ritardi multilivello": five lists side by side, each the level delays of the 90 Lotto
// numbers at a level of the user's choice (1 to 30) over the ticked wheels and positions,
// with the computed mean delay of its level under it; the printout, the text report, the
// bet window and the help topic.
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/multilevel/StampaRitardiLivelli.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace stats {

class frmRitMulti : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitMulti";
    frmRitMulti();

    // --- Wheels, end date and positions
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::Label Label1{*this, "Label1", {5280, 660, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5580, 600, 1335, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7020, 600, 1200, 315}};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 660, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 600, 405, 315},
                                              std::to_string(p), p);
    }};

    // --- "Ritardo calcolato": the order, the bet button and the five level blocks
    ui::Frame Frame1{*this, "Frame1", {120, 1080, 9240, 6300}, "Ritardo calcolato"};
    ui::ComboBox cboOrdinamento{&Frame1, "cboOrdinamento", {120, 270, 2760, 315}};
    ui::CommandButton cmdGioca{&Frame1, "cmdGioca", {3000, 240, 1095, 375}, "Gioca"};
    ui::ControlArray<ui::Label> lblDescLivello{ui::Range(0, 4), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "lblDescLivello", ui::Rect{Blocco(i), 780, 600, 255}, "Livello", i);
    }};
    ui::ControlArray<ui::ComboBox> cboLivello{ui::Range(0, 4), [this](int i) {
        return std::make_unique<ui::ComboBox>(&Frame1, "cboLivello", ui::Rect{Blocco(i) + 660, 720, 900, 315}, i);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 4), [this](int i) {
        // On the window itself, over the frame: the list view takes no container.
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{Frame1.Left() + Blocco(i), 2220, 1680, 4560}, i);
    }};
    ui::ControlArray<ui::Label> lbMedia{ui::Range(0, 4), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "lbMedia", ui::Rect{Blocco(i), 5820, 1680, 255}, "", i);
    }};

    // --- Buttons
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 7500, 1200, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {1440, 7500, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1860, 7500, 375, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2280, 7500, 375, 375}, "?"};

    // The chosen wheels 1..11 (element 0 unused) and their count: "Tutte" is Bari to
    // Venezia, Nazionale only with its own box. Refilled by AggiornaLabelMedia.
    std::array<bool, 12> RuoteScelte{};
    std::int16_t NumeroRuoteScelte = 0;
    // The draw positions 1..5 of the last calculation (element 0 unused).
    std::array<bool, 6> PosizioniScelte{};

    // Empties the five lists and disables the outputs.
    void CancellaListati();
    // Reads the ticked wheels and refreshes the five means.
    void AggiornaLabelMedia();

    // The lists as shown, and the heading of the outputs.
    ListeLivelliMostrate ListeMostrate() const;
    // The heading of the delays listed (end date, wheels, restrictions, positions) as they were
    // counted; read from the window only while none is listed.
    common::IntestazioneAnalisi Intestazione();

private:
    // Each level list's rows (the number and its delay) as shown, beside the list the user sorts.
    std::array<common::RigheMostrate<std::pair<std::string, std::string>>, 5> mostrate_;
    // The heading of the delays listed, taken as their count ends.
    common::RisultatoCorsa<common::IntestazioneAnalisi> corsa_;
    // The levels of the run listed, which head its lists.
    std::array<std::string, 5> livelliCorsa_;
    common::IntestazioneAnalisi IntestazioneControlli();
    static int Blocco(int i) { return 120 + 1800 * i; }

    void Form_Load();
    void chkRuota_Click(int Index);
    void chkPosDet_Click();
    void chkPosizione_Click();
    void LeggiRuoteScelte();
    void AggiornaMediaLivello(int i);
    void cmdCalcola_Click();
    void ListView_ColumnClick(int i, int colonna);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
