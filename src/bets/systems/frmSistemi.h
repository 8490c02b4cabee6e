#pragma once
// Integral and reduced systems of up to 40 numbers: the numbers chosen on the table of the
// 90, a development in terzine to sestine and a guarantee; the schede listed with their
// counts, printed as a tabulato and written as a text report.
#include "bets/systems/PannelloBollette.h"
#include "bets/systems/Sistemi.h"
#include "bets/systems/TabellaNumeriSistema.h"
#include "common/BarraAvanzamento.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>

namespace bets {

class frmSistemi : public ui::Form {
public:
    static constexpr const char* FormName = "frmSistemi";
    frmSistemi();

    TabellaNumeriSistema tabella{*this, MaxNumeriSistema, 120, 120};

    ui::ControlArray<ui::Label> Label1{ui::Range(1, 2), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{5640, i == 2 ? 180 : 560, 1200, 280},
                                           i == 2 ? "Sviluppo in" : "A garanzia", i);
    }};
    ui::ComboBox cboSviluppo{*this, "cboSviluppo", {6900, 120, 1500, 315}};
    ui::ComboBox cboGaranzia{*this, "cboGaranzia", {6900, 500, 1500, 315}};

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8640, 120, 480, 480}};
    ui::CommandButton cmdStampaTabulato{*this, "cmdStampaTabulato", {9180, 120, 480, 480}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {9720, 120, 480, 480}};
    ui::CommandButton cmdStampaBollette{*this, "cmdStampaBollette", {10260, 120, 480, 480}};
    ui::CommandButton cmdSalva{*this, "cmdSalva", {10800, 120, 480, 480}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {11340, 120, 480, 480}};

    // The count table: rows for the sizes 2 to 6, columns integral and reduced.
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 6), [this](int i) {
        static const char* const testo[] = {" Ambi", " Terzine", " Quartine", " Cinquine", " Sestine", "Integrale", "Ridotto"};
        const ui::Rect posto = i <= 4 ? ui::Rect{5640, 1320 + 300 * i, 1300, 280}
                                      : ui::Rect{i == 5 ? 7000 : 8300, 1020, 1200, 280};
        return std::make_unique<ui::Label>(*this, "Label2", posto, testo[i], i);
    }};
    ui::ControlArray<ui::Label> lblquantiIntegrale{ui::Range(2, 6), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblquantiIntegrale", ui::Rect{7000, 1320 + 300 * (i - 2), 1200, 280}, "", i);
    }};
    ui::ControlArray<ui::Label> lblQuantiRidotto{ui::Range(2, 6), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblQuantiRidotto", ui::Rect{8300, 1320 + 300 * (i - 2), 1200, 280}, "", i);
    }};

    ui::Label Label3{*this, "Label3", {5640, 2940, 1200, 280}, "Sviluppo"};
    ui::ListView ListView1{*this, "ListView1", {5640, 3240, 6180, 2760}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6120, 11700, 255}};
    // Wheels, stakes, slips and the bet file of the listed schede; hidden until
    // cmdStampaBollette or cmdSalva shows it over the list.
    PannelloBollette pannello{*this, FinestraSistema::Ridotti};

    // The built list: its schede, and the development, guarantee and numbers it was built
    // with, which the printouts name whatever the boxes and the table show later.
    const RisultatoSistema& Sviluppo() const { return sviluppo_; }
    const std::string& SviluppoCostruito() const { return testoSviluppo_; }
    const std::string& GaranziaCostruita() const { return testoGaranzia_; }
    const std::string& NumeriCostruiti() const { return numeriInGioco_; }

    void AzzeraTabella() { tabella.AzzeraTabella(); }
    void AzzeraSviluppo();

private:
    void Form_Load();
    void cboSviluppo_Click();
    void cmdCalcola_Click();
    void cmdStampaTabulato_Click();
    void cmdPrintToFile_Click();
    void SvuotaElenco();

    RisultatoSistema sviluppo_;
    std::string testoSviluppo_;
    std::string testoGaranzia_;
    std::string numeriInGioco_;
};

} // namespace bets
