#pragma once
// "Sistemi ortogonali": from 11 to 30 chosen numbers, schede of six, five, four and three
// numbers and single ambi in which every ambo of the numbers is played exactly once,
// listed with their cost at a stake per ambo, printed as a tabulato, written to a text
// report, printed on slips or saved as Lotto bets through the bet panel.
#include "bets/slips/Importo.h"
#include "bets/systems/PannelloBollette.h"
#include "bets/systems/SistemiOrtogonali.h"
#include "bets/systems/StampaOrtogonali.h"
#include "bets/systems/TabellaNumeriSistema.h"

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace bets {

class frmSistemiOrtogonali : public ui::Form {
public:
    static constexpr const char* FormName = "frmSistemiOrtogonali";
    static constexpr int LimiteNumeri = MaxNumeriOrtogonale;
    frmSistemiOrtogonali();

    // --- The number table and its sources -------------------------------------------
    TabellaNumeriSistema Tabella{*this, LimiteNumeri};

    // --- Development ------------------------------------------------------------------
    ui::Label Label3{*this, "Label3", {5640, 120, 1095, 255}, "Sviluppo"};
    ui::ListView ListView1{*this, "ListView1", {5640, 360, 6420, 3615}};
    ui::Frame Frame1{*this, "Frame1", {5640, 4080, 6420, 1935}, "Descrizione sistema"};
    ui::ControlArray<ui::Label> lblDescrizione{ui::Range(0, 5), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "lblDescrizione", ui::Rect{120, 240 + 270 * i, 6180, 255}, "", i);
    }};
    ui::Label Label1{*this, "Label1", {120, 6180, 2775, 255}, "Giocata per ogni ambo Eur ------->"};
    ui::TextBox txtEur{*this, "txtEur", {2940, 6120, 1095, 330}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {5640, 6120, 660, 540}};
    ui::CommandButton cmdStampaTabulato{*this, "cmdStampaTabulato", {6360, 6120, 660, 540}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {7080, 6120, 660, 540}};
    ui::CommandButton cmdStampaBollette{*this, "cmdStampaBollette", {7800, 6120, 660, 540}};
    ui::CommandButton cmdSalva{*this, "cmdSalva", {8520, 6120, 660, 540}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9240, 6120, 660, 540}};

    // --- The bet panel ----------------------------------------------------------------
    PannelloBollette Pannello{*this, FinestraSistema::Ortogonali};

    // The system of the last build; empty after a reset or a refused build.
    const SistemaOrtogonale& Sistema() const { return sistema_; }
    // The selected numbers, ascending.
    std::vector<int> NumeriSelezionati() const;

private:
    // The development's description as the six labels show it.
    std::array<std::string, 6> descrizione_{};
    void Form_Load();
    void Form_Unload(int& Cancel);
    void cmdCalcola_Click();
    void cmdStampaTabulato_Click();
    void cmdPrintToFile_Click();
    void txtEur_KeyPress(int& KeyAscii);
    // Empties the list and the summary and disables the outputs of the last build.
    void AzzeraSviluppo();
    // The stake per ambo: the leading decimal number of txtEur.
    Importo PuntataAmbo() const;
    // Where the numbers came from, as the tabulato prints it.
    std::string DescrizioneNumeri() const;
    StampaOrtogonale DatiStampa() const;

    SistemaOrtogonale sistema_;
    Importo puntata_;
    std::vector<int> numeriSistema_;
    std::string descrizioneNumeri_;
};

} // namespace bets
