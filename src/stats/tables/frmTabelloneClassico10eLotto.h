#pragma once
// "Tabellone analitico classico 10eLotto": the classic 10eLotto table at an end date over
// the 250 Lotto draws up to it, by level and order, printed and written to a text report.
#include "common/RisultatoCorsa.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>
#include <vector>

namespace stats {

class frmTabelloneClassico10eLotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmTabelloneClassico10eLotto";
    frmTabelloneClassico10eLotto();

    ui::Label lblDal{*this, "lblDal", {120, 135, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {540, 90, 1500, 315}};
    ui::Label lblAl{*this, "lblAl", {120, 495, 360, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {540, 450, 1500, 315}};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return i == 0 ? std::make_unique<ui::Label>(*this, "Label1", ui::Rect{2280, 135, 1200, 255}, "Q.tà numeri", 0)
                      : std::make_unique<ui::Label>(*this, "Label1", ui::Rect{10080, 90, 2400, 255}, "Ordina per:", 1);
    }};
    ui::ControlArray<ui::CommandButton> cmdLivello{ui::Range(1, 20), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdLivello",
                                                   ui::Rect{3540 + 600 * ((i - 1) % 10), 90 + 360 * ((i - 1) / 10), 540, 315},
                                                   "L" + std::to_string(i), i);
    }};
    ui::ComboBox cboOrdinamento{*this, "cboOrdinamento", {10080, 420, 3360, 315}};

    ui::ListView ListView{*this, "ListView", {120, 900, 13320, 5160}};

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 6180, 1200, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {1440, 6180, 1200, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {2760, 6180, 1200, 375}, "Salva"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {4080, 6180, 1200, 375}, "?"};
    ui::CommandButton cmdMaxStorici{*this, "cmdMaxStorici", {11640, 6180, 1800, 375}, "MAX Storici"};

    // 0 lists every level; 1..20 only that level, while a level button runs the calculation.
    int LivelloRichiesto = 0;

private:
    void Form_Load();
    void Form_Unload();
    void cmdCalcola_Click();
    void cboOrdinamento_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cmdMaxStorici_Click();
    void PreparaLista(bool svuota);
    void Riempi();

    std::vector<VoceTabelloneClassico> voci_; // the lines shown, in the list's order
    common::RisultatoCorsa<std::string> corsa_; // the date that titles them
};

} // namespace stats
