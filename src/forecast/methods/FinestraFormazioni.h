#pragma once
// The formations late for terno or for ambo: one window, the sorte its parameter. For the
// chosen draw it lists the latest group of each formation type against the type's mean,
// names the most recurring numbers, prints, writes a text report and opens the bet window.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/methods/StampaFormazioniInRitardo.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace forecast {

class FinestraFormazioni : public ui::Form {
public:
    FinestraFormazioni(const char* nome, formazioni::SorteFormazioni sorte);

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::Frame Frame2{*this, "Frame2", {120, 660, 5300, 900}};
    ui::Label Label2{&Frame2, "Label2", {120, 360, 2000, 255}};
    ui::DatePicker DTPickerA{&Frame2, "DTPickerA", {2160, 330, 1380, 315}};
    ui::CommandButton cmdPrecedente{&Frame2, "cmdPrecedente", {3600, 330, 375, 315}, "<"};
    ui::CommandButton cmdSuccessiva{&Frame2, "cmdSuccessiva", {4020, 330, 375, 315}, ">"};
    ui::CommandButton cmdUltima{&Frame2, "cmdUltima", {4440, 330, 375, 315}, ">|"};
    ui::Frame Frame3{*this, "Frame3", {5520, 660, 2500, 900}};
    ui::CommandButton cmdCalcola{&Frame3, "cmdCalcola", {120, 270, 495, 495}};
    ui::CommandButton cmdHelp{&Frame3, "cmdHelp", {660, 270, 495, 495}, "?"};
    ui::CommandButton cmdPrintToFile{&Frame3, "cmdPrintToFile", {1200, 270, 495, 495}};
    ui::CommandButton cmdStampa{&Frame3, "cmdStampa", {1740, 270, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {8100, 840, 900, 495}, "Gioca"};
    ui::ListView ListView1{*this, "ListView1", {120, 1680, 9000, 4200}};
    ui::Label lblFrequente{*this, "lblFrequente", {120, 6000, 9000, 500}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6600, 9000, 255}};

    formazioni::FormazioniMostrate Mostrate() const;

private:
    formazioni::SorteFormazioni sorte_;
    const char* didascalia_;
    // The listed rows (every cell, text first): the outputs take them in the list's order.
    common::RigheMostrate<std::vector<std::string>> righe_;
    common::RisultatoCorsa<formazioni::FormazioniMostrate> corsa_;

    void Form_Load();
    void chkRuota_Click(int Index);
    void cmdCalcola_Click();
    void AggiungiRigaPrevisione(const formazioni::RigaFormazione& r);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

class frmPrevisioneTerni : public FinestraFormazioni {
public:
    static constexpr const char* FormName = "frmPrevisioneTerni";
    frmPrevisioneTerni() : FinestraFormazioni(FormName, formazioni::SorteFormazioni::Terno) {}
};

class frmPrevisioneAmbi : public FinestraFormazioni {
public:
    static constexpr const char* FormName = "frmPrevisioneAmbi";
    frmPrevisioneAmbi() : FinestraFormazioni(FormName, formazioni::SorteFormazioni::Ambo) {}
};

} // namespace forecast
