#pragma once
// Delays and frequencies of the elements of one personal formation over a period of
// Lotto draws: one row per element, one column per wheel and one for the ten classic
// wheels together, with its printout and text report.
#include "common/BarraAvanzamento.h"
#include "common/FormazioniPersonali.h"
#include "common/RigheMostrate.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace common {

// One element's row as listed and printed: cells by list column (1 to 10 the wheels, 11 the
// ten together, 12 Nazionale), bold where the highest value stands out.
struct RigaRitFre {
    std::string Testo;
    std::array<std::string, 13> Celle;
    std::array<bool, 13> Grassetto{};
};

class frmFormazioniParticolariRitFre : public ui::Form {
public:
    static constexpr const char* FormName = "frmFormazioniParticolariRitFre";
    frmFormazioniParticolariRitFre();

    ui::ListView ListViewFormazioni{*this, "ListViewFormazioni", {120, 120, 2400, 4800}};
    ui::Label lblFormazione{*this, "lblFormazione", {2640, 120, 7440, 255}};
    ui::ListView ListView1{*this, "ListView1", {2640, 420, 7440, 4500}};
    ui::Frame fraTipoRicerca{*this, "fraTipoRicerca", {120, 5040, 2400, 700}, "Tipo ricerca"};
    ui::ComboBox cboTipoRicerca{&fraTipoRicerca, "cboTipoRicerca", {120, 260, 2160, 315}};
    ui::Frame fraSorte{*this, "fraSorte", {2640, 5040, 2000, 700}, "Sorte da ricercare"};
    ui::ComboBox cboSorte{&fraSorte, "cboSorte", {120, 260, 1760, 315}};
    ui::Label Label1{*this, "Label1", {4800, 5160, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5160, 5100, 1400, 315}};
    ui::Label Label2{*this, "Label2", {6660, 5160, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {6960, 5100, 1400, 315}};
    BarraAvanzamento ProgressBar1{*this, {120, 5880, 9960, 255}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {2640, 6240, 1200, 450}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4000, 6240, 1200, 450}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {5360, 6240, 1200, 450}, "Su file"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6720, 6240, 1200, 450}, "?"};

    void AzzeraRisultati();

private:
    RigheMostrate<RigaRitFre> mostrate_;
    void Form_Load();
    void ListViewFormazioni_Click();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void StampaIntestazioneTabella();
    std::string Titolo() const;
    std::string Periodo() const;

    std::vector<RigaFormazione> righe_;
    std::vector<RigaFormazione> elementi_;
    // The formation chosen, as lblFormazione shows it: the titles of the printout and report.
    std::string formazione_;
    int tipoRicerca_ = 0;
    int sorte_ = 2;
    bool rifiutata_ = false;
};

} // namespace common
