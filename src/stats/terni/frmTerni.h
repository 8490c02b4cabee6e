#pragma once
// "Quintara - Ritardi e frequenze dei terni": the terni of all 90 numbers or of a group,
// by current delay (the never-drawn first) and by frequency over the chosen wheels; the
// printout, the text report and the bet window.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "stats/terni/GruppiNumeri.h"
#include "stats/terni/StampaTerni.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>

namespace stats {

class frmTerni : public ui::Form {
public:
    static constexpr const char* FormName = "frmTerni";
    frmTerni();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 5), [this](int i) {
        static constexpr const char* nomi[] = {"Cadenza", "Decina", "Figura", "Quindicina", "Gemelli", "Tutti i 90 num."};
        return std::make_unique<ui::CommandButton>(*this, "cmdFormazione", ui::Rect{120 + 1260 * i, 660, 1215, 375},
                                                   nomi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 450 * d, 1140, 405, 375},
                                                   std::to_string(d), d);
    }};
    ui::Label Label1{*this, "Label1", {4800, 1200, 2100, 255}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {6900, 1200, 3000, 255}, DescrizioneIniziale};
    ui::ComboBox cboNumeroRisultati{*this, "cboNumeroRisultati", {9960, 1140, 1440, 315}};

    ui::Label Label5{*this, "Label5", {120, 1680, 1500, 255}, "Ritardi"};
    ui::ControlArray<ui::CommandButton> cmdCalcola{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdCalcola", ui::Rect{120 + 5760 * i, 1980, 1095, 375},
                                                   "Calcola", i);
    }};
    ui::Label Label2{*this, "Label2", {1320, 2040, 300, 255}, "al"};
    ui::DatePicker DTPickerARit{*this, "DTPickerARit", {1620, 1980, 1335, 315}};
    ui::CheckBox chkInverso{*this, "chkInverso", {3060, 2040, 1500, 255}, "Ordine inverso"};

    ui::Label Label3{*this, "Label3", {5880, 1680, 1500, 255}, "Frequenze"};
    ui::Label Label4{*this, "Label4", {7080, 2040, 375, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {7440, 1980, 1335, 315}};
    ui::Label Label6{*this, "Label6", {8820, 2040, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {9120, 1980, 1335, 315}};

    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 5760 * i, 2760, 5520, 4200}, i);
    }};
    ui::ControlArray<ui::Label> lblEstrazioniConsiderate{ui::Range(0, 1), [this](int i) {
        // As wide as the list above it: "Mai sortiti: N di M in E estrazioni" on one line.
        return std::make_unique<ui::Label>(*this, "lblEstrazioniConsiderate", ui::Rect{120 + 5760 * i, 7020, 5520, 255},
                                           "Estrazioni analizzate", i);
    }};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {120, 7380, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {540, 7380, 375, 375}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {960, 7380, 1095, 375}, "Gioca"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2100, 7380, 375, 375}, "?"};
    common::BarraAvanzamento ProgressBar1{*this, {2640, 7440, 8760, 255}};

    // The marked kind and digit (-1 when none is marked).
    TipoGruppo TipoScelto() const;
    int CifraScelta() const;
    // The two lists and the headings as shown, for the printout and the report.
    TerniMostrati Mostrati();

private:
    // The rows of the delay and frequency lists as listed.
    std::array<common::RigheMostrate<RigaTernoMostrata>, 2> mostrati_;
    // The dates, wheels and restrictions of the runs listed, which head their rows: a date
    // picked or a restriction set since heads nothing the lists show.
    TerniMostrati corse_;
    // The numbers the search extends to, as lblDescrizione shows them and the outputs head.
    static constexpr const char* DescrizioneIniziale = " Tutti i 90 numeri";
    std::string descrizione_ = DescrizioneIniziale;
    void Descrivi(std::string testo);
    void Form_Load();
    void chkRuota_Click(int i);
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void cmdCalcola_Click(int index);
    void AzzeraRisultati();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
