#pragma once
// "Ritardi e frequenze delle coppie Superenalotto": the pairs of a chosen formation (the
// ambi table's vertibili, complementari and simmetrici included) with their current,
// longest and mean delays and their frequency, in a delays list up to an end date and a
// frequencies list over a date range; the printout and the text report of both.
#include "common/BarraAvanzamento.h"
#include "stats/games/Coppie.h"
#include "stats/games/StampaCoppie.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>

namespace stats {

class frmAmbiSuperenalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbiSuperenalotto";
    frmAmbiSuperenalotto();

    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 8), [this](int i) {
        static const char* testi[] = {"Cadenza",   "Decina",     "Figura",  "Quindicina",     "Vertibili",
                                      "Complementari", "Simmetrici", "Gemelli", "Tutti i 90 num."};
        return std::make_unique<ui::CommandButton>(*this, "cmdFormazione",
                                                   ui::Rect{120 + 1000 * i, 120, 960, 375}, testi[i], i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 480 * i, 600, 420, 375},
                                                   std::to_string(i), i);
    }};
    ui::Label Label1{*this, "Label1", {120, 1080, 2400, 255}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {2580, 1080, 3600, 255}, " Tutti i 90 numeri"};
    ui::ComboBox cboNumeroRisultati{*this, "cboNumeroRisultati", {6300, 1050, 1800, 315}};
    ui::CommandButton cmdCalcolaRitardi{*this, "cmdCalcola", {120, 1500, 1800, 375}, "Ritardi", 0};
    ui::Label Label2{*this, "Label2", {2040, 1560, 300, 255}, "al"};
    ui::DatePicker DTPickerARit{*this, "DTPickerARit", {2400, 1530, 1400, 315}};
    ui::ComboBox cboOrdine{*this, "cboOrdine", {3900, 1530, 1800, 315}};
    ui::ControlArray<ui::CheckBox> chkInverso{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkInverso", ui::Rect{5820, 1560 + 480 * i, 1800, 255},
                                              "Ordine inverso", i);
    }};
    ui::CheckBox chkMax{*this, "chkMax", {7700, 1560, 900, 255}, "Check2"};
    ui::CommandButton cmdCalcolaFrequenze{*this, "cmdCalcola", {120, 1980, 1800, 375}, "Frequenze", 1};
    ui::Label Label4{*this, "Label4", {2040, 2040, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {2400, 2010, 1400, 315}};
    ui::Label Label7{*this, "Label7", {3900, 2040, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {4260, 2010, 1400, 315}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {7000, 2460, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {7540, 2460, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {8080, 2460, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {8620, 2460, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 2580, 6700, 240}};
    ui::Label Label5{*this, "Label5", {120, 3000, 1000, 255}, "Ritardi"};
    ui::Label Label3{*this, "Label3", {4740, 3000, 1000, 255}, "Frequenze"};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 4620 * i, 3300, 4500, 5400}, i);
    }};
    ui::ControlArray<ui::Label> lblEstrazioniConsiderate{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazioniConsiderate", ui::Rect{120 + 4620 * i, 8760, 4500, 255},
                                           "", i);
    }};

    CoppieMostrate Mostrate();

private:
    TipoCoppie TipoScelto() const;
    int ClasseScelta() const;
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void SvuotaListe();
    void cmdCalcola_Click(int k);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
