#pragma once
// "Ritardi e frequenze delle coppie per ambetto": the pairs of a family of numbers
// ranked by ambetto delay or frequency over a period and a set of wheels, each with the
// detail of its ambetti; printout and text report of the list.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/delays/StampaAmbetti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>

namespace stats {

class frmRitFreAmbetti : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitFreAmbetti";
    frmRitFreAmbetti();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4560, 900}, "Ruote"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{120 + 360 * i, 300, 345, 435}, "", i);
    }};

    ui::Frame Frame2{*this, "Frame2", {4800, 60, 3300, 900}, "Periodo"};
    // Both pickers as wide as a whole date needs.
    ui::Label Label3{&Frame2, "Label3", {90, 360, 300, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&Frame2, "DTPickerDa", {390, 300, 1260, 315}};
    ui::Label Label4{&Frame2, "Label4", {1710, 360, 210, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame2, "DTPickerA", {1920, 300, 1260, 315}};
    ui::DatePicker DTPickerARit{*this, "DTPickerARit", {4800, 960, 1260, 315}};

    ui::Frame Frame3{*this, "Frame3", {120, 1020, 7980, 1260}, "Formazioni"};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 8), [this](int i) {
        static const char* testi[] = {"Cadenza", "Decina", "Figura", "Quindicina", "", "", "", "Gemelli",
                                      "Tutti i 90 num."};
        const int posto = i < 4 ? i : i - 3;
        return std::make_unique<ui::CommandButton>(&Frame3, "cmdFormazione", ui::Rect{120 + 1290 * posto, 270, 1260, 375},
                                                   testi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::CommandButton>(&Frame3, "cmdNumero", ui::Rect{120 + 420 * i, 780, 375, 375},
                                                   std::to_string(i), i);
    }};
    // Two lines beside the digit buttons, as high as they are, which leaves the description
    // room for the longest it writes (" Ambetti in Quindicina (tutte)").
    ui::Label Label1{&Frame3, "Label1", {4400, 780, 1260, 390}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{&Frame3, "lblDescrizione", {5700, 840, 2160, 255}, DescrizioneIniziale};

    ui::Frame Frame4{*this, "Frame4", {8220, 60, 3000, 2220}, "Opzioni"};
    ui::ComboBox cboNumeroRisultati{&Frame4, "cboNumeroRisultati", {120, 270, 2760, 315}};
    ui::CheckBox chkIntere{&Frame4, "chkIntere", {120, 660, 2760, 255}, "Solo formazioni con distanza"};
    ui::Label Label2{&Frame4, "Label2", {360, 900, 2520, 255}, "interna maggiore di 1"};
    ui::ControlArray<ui::OptionButton> optTipologia{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&Frame4, "optTipologia", ui::Rect{120, 1230 + 300 * i, 2760, 255},
                                                  i == 0 ? "Priorità di ritardo" : "Priorità di frequenza", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdCalcola{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::CommandButton>(&Frame4, "cmdCalcola", ui::Rect{1680, 1800, 1200, 315}, "Calcola", i);
    }};

    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120, 2400, 11100, 4800}, i);
    }};
    ui::ControlArray<ui::Label> lblEstrazioniConsiderate{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazioniConsiderate", ui::Rect{120, 7290, 3000, 255}, "", i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {3240, 7290, 5400, 255}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {8760, 7230, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {9300, 7230, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9840, 7230, 495, 375}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {10380, 7230, 495, 375}, "Gioca"};

    // The outputs' content: the rows of the first list in its current order, under the
    // description and heading the window showed with them.
    DatiCoppieAmbetto DatiStampa() const;

private:
    static constexpr const char* DescrizioneIniziale = " Tutti i 4005 ambetti";
    std::string descrizione_ = DescrizioneIniziale;
    std::string titoloAmbetti_;
    void MostraDescrizione(const std::string& descrizione);
    // The rows of the two lists as listed; the printout and the report take the first's.
    std::array<common::RigheMostrate<RigaCoppiaStampa>, 2> mostrate_;
    // The heading of the count the list shows (family, wheels, period), taken as it ends: none
    // before a count, after one stopped, and once the list is emptied.
    common::RisultatoCorsa<DatiCoppieAmbetto> corsa_;
    void Form_Load();
    void Form_Unload();
    void chkRuota_Click(int i);
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int i);
    void cmdCalcola_Click();
    void ListView_ColumnClick(int i, int colonna);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void AzzeraLista();
};

} // namespace stats
