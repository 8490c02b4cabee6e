#pragma once
// "Scopri dove hanno il maggior ritardo per ambo / terno...": for a type of classic
// formation and a number of wheels, the 50 (formation, wheel set) pairs with the greatest
// current delay up to a chosen draw. One window, the sort given by the class.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/terni/MaggiorRitardo.h"
#include "stats/terni/StampaMaggiorRitardo.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>

namespace stats {

class FinestraMaggiorRitardo : public ui::Form {
public:
    FinestraMaggiorRitardo(const char* nome, maggiorritardo::Sorte sorte);

    ui::ComboBox cboFormazione{*this, "cboFormazione", {120, 120, 2700, 315}};
    ui::Label Label1_2{*this, "Label1", {2880, 165, 300, 255}, "su", 2};
    ui::ControlArray<ui::Label> lblNruote{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblNruote", ui::Rect{3180 + 330 * (i - 1), 150, 285, 285},
                                           std::to_string(i), i);
    }};
    ui::Label Label1_1{*this, "Label1", {4860, 165, 2400, 255}, "ruota/e contemporaneamente", 1};
    // The row is packed so that "ruota/e contemporaneamente" shows whole.
    ui::Label Label1_3{*this, "Label1", {7280, 165, 1000, 255}, "alla data del", 3};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {8300, 120, 1335, 315}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {9660, 120, 360, 315}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {10035, 120, 360, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {10410, 120, 360, 315}, ">|"};

    ui::ListView ListView1{*this, "ListView1", {120, 600, 10575, 5400}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6120, 10575, 255}};
    ui::CommandButton cmdElabora{*this, "cmdElabora", {120, 6480, 1095, 375}, "Elabora"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {1320, 6480, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1740, 6480, 375, 375}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {2160, 6480, 1095, 375}, "Gioca"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {3300, 6480, 375, 375}, "?"};

    int NumeroRuote() const { return ruote_; }
    // The list and the choices as shown, for the printout and the report.
    MaggiorRitardoMostrato Mostrato() const;

private:
    // The listed rows as the printout takes them, in the list's order.
    common::RigheMostrate<RigaMaggiorRitardo> righe_;
    // The formation, wheels and date of the run listed, which head its rows.
    common::RisultatoCorsa<MaggiorRitardoMostrato> corsa_;
    MaggiorRitardoMostrato Impostazioni() const;
    void Form_Load();
    void ScegliRuote(int k);
    void AzzeraRisultati();
    void SpostaEstrazione(int passo);
    void cmdElabora_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

    maggiorritardo::Sorte sorte_;
    int ruote_ = 1;
};

class frmWizard : public FinestraMaggiorRitardo {
public:
    static constexpr const char* FormName = "frmWizard";
    frmWizard() : FinestraMaggiorRitardo(FormName, maggiorritardo::Sorte::Ambo) {}
};

class frmWizardTerni : public FinestraMaggiorRitardo {
public:
    static constexpr const char* FormName = "frmWizardTerni";
    frmWizardTerni() : FinestraMaggiorRitardo(FormName, maggiorritardo::Sorte::Terno) {}
};

} // namespace stats
