#pragma once
// "Ritardi in posizione determinata": the current delay of every Lotto number in each of
// the five draw positions on the ticked wheels, and the sum of the five, in six lists
// side by side; the printout, the text report, the bet window and the help topic.
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/multilevel/StampaRitardiPosizione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace stats {

class frmRitPosDet : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitPosDet";
    frmRitPosDet();

    // --- Wheels, end date and order
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::Label Label1{*this, "Label1", {5280, 180, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {5580, 120, 1335, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7020, 120, 1200, 315}};
    ui::ComboBox cboOrdinamento{*this, "cboOrdinamento", {120, 660, 2760, 315}};

    // --- Buttons
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {3000, 630, 1200, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4320, 630, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {4740, 630, 375, 375}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {5160, 630, 1095, 375}, "Gioca"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6360, 630, 375, 375}, "?"};

    // --- "Ritardo calcolato": lists 0-4 the positions 1-5, list 5 the sum
    ui::Frame Frame1{*this, "Frame1", {120, 1140, 9240, 6240}, "Ritardo calcolato"};
    ui::ControlArray<ui::Label> lblDescLivello{ui::Range(0, 5), [this](int k) {
        return std::make_unique<ui::Label>(&Frame1, "lblDescLivello", ui::Rect{120 + 1515 * k, 300, 1395, 255},
                                           k == 5 ? std::string("Somma") : vb::Ordinale(k + 1) + " posizione", k);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 5), [this](int k) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{240 + 1515 * k, 1740, 1395, 5520}, k);
    }};

    // The chosen wheels (1..11; element 0 unused) and their count, refilled by PreparaRicerca.
    std::array<bool, 12> RuoteScelte{};
    std::int16_t NumeroRuoteScelte = 0;

    // The six lists as shown, and the printout's and report's heading from the window now.
    ListeRitardiPosizione ListeMostrate() const;
    // The heading of the delays listed (end date, wheels, restrictions) as they were counted;
    // read from the window only while none is listed.
    common::IntestazioneAnalisi Intestazione() const;

private:
    // Each list's rows as shown, beside the list the user sorts.
    std::array<common::RigheMostrate<RigaPosizioneMostrata>, 6> mostrate_;
    // The heading of the delays listed, taken as their count ends.
    common::RisultatoCorsa<common::IntestazioneAnalisi> corsa_;
    common::IntestazioneAnalisi IntestazioneControlli() const;
    void Form_Load();
    void chkRuota_Click(int Index);
    void cboOrdinamento_Click();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void ListView_ColumnClick(int Index, int colonna);
    void SvuotaListati();
    void PreparaRicerca();
};

} // namespace stats
