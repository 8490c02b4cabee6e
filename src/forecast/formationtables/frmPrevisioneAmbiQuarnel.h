#pragma once
// "Previsioni per ambo Quarnel": for a chosen draw, on every wheel, the formation of each
// ticked classic kind that has waited longest for an ambo; the numbers of the formations
// shown per wheel, compared with a group the user types or pastes; stepping, printout and
// text report; the quadrature and convergence tools.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/RigheMostrate.h"
#include "forecast/formationtables/AmbiQuarnel.h"
#include "forecast/formationtables/StampaQuarnel.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Menu.h"

#include <array>
#include <string>

namespace forecast {

class frmPrevisioneAmbiQuarnel : public ui::Form {
public:
    static constexpr const char* FormName = "frmPrevisioneAmbiQuarnel";
    frmPrevisioneAmbiQuarnel();

    ui::Menu mnuSceltaFormazioni{*this, "mnuSceltaFormazioni", "Scelta formazioni..."};
    ui::Menu mnuConvergenze{*this, "mnuConvergenze", "Convergenze"};
    ui::ListView ListView1{*this, "ListView1", {120, 120, 7900, 3900}};
    ui::Frame fraFormazioni{*this, "fraFormazioni", {8160, 120, 2900, 3900}, "Formazioni"};
    ui::Label lblFormazioni{&fraFormazioni, "Label2", {120, 260, 2660, 500},
                            "Selezionare le formazioni da considerare nella statistica"};
    ui::ControlArray<ui::CheckBox> chkFormazione{ui::Range(0, 8), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraFormazioni, "chkFormazione", ui::Rect{120, 800 + 300 * i, 2660, 255},
                                              quarnel::DidascalieTipi[static_cast<std::size_t>(i)], i);
    }};
    ui::CommandButton cmdOkFormazioni{&fraFormazioni, "cmdOkFormazioni", {1900, 3500, 880, 315}, "Ok"};
    ui::Label lblNumeri{*this, "Label1", {120, 4140, 2400, 255}, "Numeri da ricercare"};
    ui::TextBox txtNumeriControllo{*this, "txtNumeriControllo", {120, 4420, 5000, 315}};
    ui::CommandButton cmdIncolla{*this, "cmdIncolla", {5200, 4400, 900, 355}, "Incolla"};
    ui::CommandButton cmdDelete{*this, "cmdDelete", {6160, 4400, 900, 355}, "Svuota"};
    ui::CommandButton cmdOk{*this, "cmdOk", {120, 4880, 900, 375}, "Ok"};
    ui::CommandButton cmdAggiungi{*this, "cmdAggiungi", {1080, 4880, 1200, 375}, "Numeri +1"};
    ui::CommandButton cmdSottrai{*this, "cmdSottrai", {2340, 4880, 1200, 375}, "Numeri -1"};
    ui::CommandButton cmdQuadrature{*this, "cmdQuadrature", {3600, 4880, 1300, 375}, "Quadrature"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {5200, 4880, 900, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {6160, 4880, 900, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {7120, 4880, 900, 375}, "File"};
    ui::Label lblData{*this, "Label3", {120, 5440, 2200, 255}, "Formazioni per ambo al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {2400, 5400, 1380, 315}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {3840, 5400, 375, 315}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {4260, 5400, 375, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {4680, 5400, 375, 315}, ">|"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * i, 5860, 460, 440}, "", i);
    }};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6440, 7900, 255}};

    // What the last calculation found; kept while the list is emptied by other controls.
    quarnel::RisultatoAmbiQuarnel Risultato;
    int RigaTotali = 0, RigaComune = 0;
    std::array<std::string, 12> TestiPresenti, TestiComune;

    void SvuotaElenco() {
        ListView1.Clear();
        righe_.Svuota();
    }

private:
    // The list's headings and rows (every cell, text first) as written, the common numbers'
    // row included: the outputs take them from here.
    std::vector<std::string> intestazioni_;
    // The date of the run listed, and the numbers its row in common was counted for.
    std::string dataCorsa_, ricercati_;
    common::DataScritta data_;
    common::RigheMostrate<std::vector<std::string>> righe_;
    ui::ListItem& Aggiungi(const std::string& testo, const std::vector<std::string>& celle);
    // Writes wheel w's cell of the common numbers' row, when the list has that row.
    void ScriviComune(int w, const std::string& testo);
    void Form_Load();
    void cmdCalcola_Click();
    void cmdOkFormazioni_Click();
    void cmdOk_Click();
    void Sposta(int verso);
    void ListView1_ColumnClick(int colonna);
    quarnel::AmbiQuarnelMostrati Mostrati() const;
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace forecast
