#pragma once
// "Metodo Ritardo/Frequenza": ambate or ambi ranked by their places by current delay,
// frequency in a window of at least 20 cycles and, optionally, last delay; end-date
// stepping, sorting by column, printout of the first 50 rows, text report and bet window.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/methods/MetodoRiFre.h"
#include "forecast/methods/StampaMetodoRiFre.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>

namespace forecast {

class frmMetodoRiFre : public ui::Form {
public:
    static constexpr const char* FormName = "frmMetodoRiFre";
    frmMetodoRiFre();

    ui::Frame frame1{*this, "frame1", {120, 60, 9600, 1560}, "Parametri di ricerca", 1};
    // The boxes stand clear of "Finestra estrazionale", which needs all of its 1,700 twips.
    ui::Label Label1_1{&frame1, "Label1", {120, 300, 1700, 255}, "Tipo di previsione", 1};
    ui::ComboBox cboScelta{&frame1, "cboScelta", {1880, 270, 1760, 315}};
    ui::Label Label1_0{&frame1, "Label1", {120, 720, 1700, 255}, "Finestra estrazionale", 0};
    ui::ComboBox cboEstrazioni{&frame1, "cboEstrazioni", {1880, 690, 900, 315}};
    ui::Label Label3{&frame1, "Label3", {2840, 720, 600, 255}, "estraz."};
    ui::Label lblEstrazioni{&frame1, "lblEstrazioni", {1880, 1080, 1800, 255}};
    ui::Label Label2_5{&frame1, "Label2", {3700, 300, 240, 255}, "al", 5};
    ui::DatePicker DTPickerA{&frame1, "DTPickerA", {4000, 270, 1380, 315}};
    ui::CommandButton cmdPrecedente{&frame1, "cmdPrecedente", {5440, 270, 375, 315}, "<"};
    ui::CommandButton cmdSuccessiva{&frame1, "cmdSuccessiva", {5860, 270, 375, 315}, ">"};
    ui::CommandButton cmdUltima{&frame1, "cmdUltima", {6280, 270, 375, 315}, ">|"};
    ui::Label Label1_2{&frame1, "Label1", {3700, 720, 1200, 255}, "Ultimo ritardo", 2};
    ui::CheckBox chkUlRi{&frame1, "chkUlRi", {4950, 700, 255, 255}, ""};
    ui::CommandButton cmdCalcola{&frame1, "cmdCalcola", {6800, 900, 495, 495}};
    ui::CommandButton cmdStampa{&frame1, "cmdStampa", {7340, 900, 495, 495}};
    ui::CommandButton cmdPrintToFile{&frame1, "cmdPrintToFile", {7880, 900, 495, 495}};
    ui::CommandButton cmdGioca{&frame1, "cmdGioca", {8420, 900, 600, 495}, "Gioca"};
    ui::CommandButton cmdHelp{&frame1, "cmdHelp", {9060, 900, 400, 495}, "?"};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120, 1740, 9600, 5600}, i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7440, 9600, 255}};

    std::int32_t EstrazioniFinestra = 0;

    rifre::TipoRiFre Tipo() const;
    rifre::RiFreMostrato Mostrato() const;

private:
    // The kind and the cycles of the run the list shows.
    common::RisultatoCorsa<rifre::RiFreMostrato> corsa_;
    // Nothing of a run to print: the list empty, or no run shown.
    bool Vuoto() const;
    bool IgnoraCambio = false;
    bool Attivata = false;
    // The cycles text as written beside the draws box and the listed rows (every cell, text
    // first): the outputs take them from here, in the list's order.
    std::string cicli_;
    common::RigheMostrate<std::vector<std::string>> righe_;

    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void CaricaEstrazioniRiFre(bool ambi);
    void AggiornaCicli();
    void cboScelta_Change();
    void cboEstrazioni_Change();
    void cboEstrazioni_KeyPress(int& KeyAscii);
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast
