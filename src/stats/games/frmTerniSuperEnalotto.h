#pragma once
// "Ritardi e frequenze delle terzine Superenalotto": the terzine of a chosen formation
// with their delays up to an end date (never-drawn ones included) and, apart, the most
// frequent ones over a date range; the printout and the text report of both lists.
#include "common/BarraAvanzamento.h"
#include "stats/games/FormazioniGioco.h"
#include "stats/games/StampaTerzine.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>

namespace stats {

class frmTerniSuperEnalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmTerniSuperEnalotto";
    frmTerniSuperEnalotto();

    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 5), [this](int i) {
        static const char* testi[] = {"Cadenza", "Decina", "Figura", "Quindicina", "Gemelli", "Tutti i 90 num."};
        return std::make_unique<ui::CommandButton>(*this, "cmdFormazione", ui::Rect{120 + 1380 * i, 120, 1320, 375},
                                                   testi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 480 * i, 600, 420, 375},
                                                   std::to_string(i), i);
    }};
    ui::Label Label1{*this, "Label1", {120, 1080, 2400, 255}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {2580, 1080, 3600, 255}, " Tutti i 90 numeri"};
    ui::ComboBox cboNumeroRisultati{*this, "cboNumeroRisultati", {6300, 1050, 1800, 315}};
    ui::CommandButton cmdCalcolaRitardi{*this, "cmdCalcola", {120, 1500, 1800, 375}, "Ritardi", 0};
    ui::Label Label3{*this, "Label3", {2040, 1560, 300, 255}, "al"};
    ui::DatePicker DTPickerARit{*this, "DTPickerARit", {2400, 1530, 1400, 315}};
    ui::CheckBox chkInverso{*this, "chkInverso", {3960, 1560, 1800, 255}, "Ordine inverso"};
    ui::CommandButton cmdCalcolaFrequenze{*this, "cmdCalcola", {120, 1980, 1800, 375}, "Frequenze", 1};
    ui::Label Label4{*this, "Label4", {2040, 2040, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {2400, 2010, 1400, 315}};
    ui::Label Label5{*this, "Label5", {3900, 2040, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {4260, 2010, 1400, 315}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {6300, 1500, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {6840, 1500, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {7380, 1500, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7920, 1500, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 2460, 8400, 240}};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 4260 * i, 3000, 4140, 5400}, i);
    }};
    ui::ControlArray<ui::Label> lblEstrazioniConsiderate{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazioniConsiderate", ui::Rect{120 + 4260 * i, 8460, 4140, 255},
                                           "Estrazioni analizzate", i);
    }};

    TerzineMostrate Mostrate();

private:
    TipoFormazione TipoScelto() const;
    int ClasseScelta() const;
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void SvuotaListe();
    void cmdCalcola_Click(int k);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
