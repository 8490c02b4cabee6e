#pragma once
// "Quintara - Accoppiamenti ambate": the numbers drawn with a chosen number on the same
// wheel in the same draw, in all and within its decina, cadenza and figura, for given
// positions or its last 18 outings; the printout, the text report and the bet window.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/pairings/StampaAbbinamenti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace stats {

class frmAbbinamenti : public ui::Form {
public:
    static constexpr const char* FormName = "frmAbbinamenti";
    frmAbbinamenti();

    ui::Label Label1{*this, "Label1", {120, 180, 700, 255}, "Numero"};
    ui::ComboBox cboNumero{*this, "cboNumero", {840, 120, 900, 315}};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{1920 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 660, 2400, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2580 + 450 * (p - 1), 600, 420, 375},
                                              std::to_string(p), p);
    }};
    ui::CheckBox chk18{*this, "chk18", {5040, 660, 1800, 255}, "Ultime 18 volte"};
    ui::Label Label3{*this, "Label3", {120, 1140, 360, 255}, "dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {480, 1080, 1380, 315}};
    ui::Label Label4{*this, "Label4", {1920, 1140, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {2220, 1080, 1380, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {480, 1440, 1380, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {2220, 1440, 1380, 315}};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 3), [this](int i) {
        static constexpr const char* titoli[] = {"Assoluto", "In decina", "In cadenza", "In figura"};
        return std::make_unique<ui::Label>(*this, "Label2", ui::Rect{120 + 1800 * i, 1860, 1700, 255}, titoli[i], i);
    }};
    ui::ControlArray<ui::ListView> ListView{ui::Range(1, 4), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 1800 * (i - 1), 2160, 1700, 4200}, i);
    }};
    ui::Label lblCasi{*this, "lblCasi", {120, 6480, 7000, 255}};
    ui::Label lblDescrizioneRuota{*this, "lblDescrizioneRuota", {120, 6780, 3000, 255}};
    common::BarraAvanzamento ProgressBar1{*this, {3240, 6780, 4000, 255}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 7140, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {660, 7140, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1200, 7140, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {1740, 7140, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2280, 7140, 495, 495}};

    // The lists and headings as shown, for the printout and the report.
    AbbinamentiMostrati Mostrati();

private:
    struct Attivazione {
        std::string DataDa, DataA;
        std::int16_t NumeroAmbata = 0, RuotaMassima = 0;
        bool operator==(const Attivazione&) const = default;
    };
    Attivazione UltimaAttivazione;
    // The four lists' rows (number and outings as shown) and the line of cases, as the
    // calculation wrote them: the outputs follow the lists' order.
    std::array<common::RigheMostrate<std::pair<std::string, std::string>>, 4> righe_;
    std::string casi_;
    // The number, wheels, period and positions of the run listed, which head its rows.
    common::RisultatoCorsa<AbbinamentiMostrati> corsa_;
    AbbinamentiMostrati Intestazione();

    void Form_Load();
    void Form_Activate();
    void cmdCalcola_Click();
    void AzzeraRisultati();
    void SvuotaListe();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
