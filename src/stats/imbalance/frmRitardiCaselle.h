#pragma once
// "Quintara - Ritardi": the 90 numbers ranked by current delay in 90 boxes over a
// period, with box and number frequencies and delays, in six orders; up to five numbers
// highlighted; printout, text report, and the first thirty numbers handed to the system
// builders in "\Datiutente\Ritardi.dat".
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "stats/imbalance/RitardiCaselle.h"
#include "stats/imbalance/StampaRitardiCaselle.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stats {

class frmRitardiCaselle : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitardiCaselle";
    frmRitardiCaselle();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {5280, 180, 2160, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        // Each box carries its position, 1 to 5, as a label.
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{7500 + 420 * (p - 1), 120, 405, 405},
                                              std::to_string(p), p);
    }};
    ui::Frame Frame1{*this, "Frame1", {120, 600, 7800, 780}, "Ordinamento"};
    ui::ComboBox cboOrdinamento{&Frame1, "cboOrdinamento", {120, 300, 3900, 315}};
    ui::Label lblDal{&Frame1, "Label1", {4140, 340, 360, 255}, "Dal", 0};
    ui::DatePicker DTPickerDa{&Frame1, "DTPickerDa", {4500, 300, 1335, 315}};
    ui::Label lblAl{&Frame1, "Label1", {5940, 340, 300, 255}, "al", 1};
    ui::DatePicker DTPickerA{&Frame1, "DTPickerA", {6300, 300, 1335, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8040, 660, 1100, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9240, 660, 900, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10240, 660, 700, 375}, "File"};
    ui::CommandButton cmdTrova{*this, "cmdTrova", {11040, 660, 900, 375}, "Trova..."};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {12000, 660, 375, 375}, "?"};

    ui::Frame picEvidenzia{*this, "picEvidenzia", {8040, 1080, 4335, 420}, ""};
    ui::Label lblTrova{&picEvidenzia, "Label2", {60, 90, 1900, 255}, "Trova i seguenti numeri:"};
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::TextBox>(&picEvidenzia, "txtEstratto", ui::Rect{1980 + 360 * (i - 1), 60, 345, 300},
                                             "", i);
    }};
    // "Ok" whole on its button, with the X still inside the panel.
    ui::CommandButton cmdOk{&picEvidenzia, "cmdOk", {3780, 60, 280, 300}, "Ok"};
    ui::CommandButton cmdAnnulla{&picEvidenzia, "cmdAnnulla", {4070, 60, 240, 300}, "X"};

    // The grid: four bands of entries (0-22, 23-45, 46-68, 69-89), each headed by six labels.
    ui::Frame FrameSingole{*this, "FrameSingole", {120, 1500, 12300, 6600}, ""};
    ui::ControlArray<ui::Label> lblDescrizioni{ui::Range(0, 23), [this](int i) {
        static const char* const testi[] = {"P.", "N.", "Freq.(P)", "Ritardo", "Storico", "Rapporto"};
        return std::make_unique<ui::Label>(&FrameSingole, "lblDescrizioni",
                                           ui::Rect{60, Riga(i / 6, i % 6), 960, 240}, testi[i % 6], i);
    }};
    ui::ControlArray<ui::Label> lblPosizione{ui::Range(0, 89), [this](int k) { return Cella("lblPosizione", k, 0); }};
    ui::ControlArray<ui::Label> lblNumero{ui::Range(0, 89), [this](int k) { return Cella("lblNumero", k, 1); }};
    ui::ControlArray<ui::Label> lblFrequenza{ui::Range(0, 89), [this](int k) { return Cella("lblFrequenza", k, 2); }};
    ui::ControlArray<ui::Label> lblValore{ui::Range(0, 89), [this](int k) { return Cella("lblValore", k, 3); }};
    ui::ControlArray<ui::Label> lblStorico{ui::Range(0, 89), [this](int k) { return Cella("lblStorico", k, 4); }};
    ui::ControlArray<ui::Label> lblRapporto{ui::Range(0, 89), [this](int k) { return Cella("lblRapporto", k, 5); }};

    ui::Label lblEstrazioni{*this, "lblEstrazioni", {120, 8220, 6000, 255}, ""};
    common::BarraAvanzamento ProgressBar1{*this, {6240, 8220, 6180, 255}};

    bool RisultatiPronti = false;
    std::array<int, 6> NumeriEvidenziati{}; // slots 1..5
    // What the boxes and the line under them show, as written: the number of each box (0 while
    // empty) and the draws analysed.
    std::array<int, 90> NumeriMostrati{};
    std::string EstrazioniMostrate;
    RisultatoCaselle Risultato;

    // The heading as the window shows it now, which a run keeps for the boxes it fills.
    IntestazioneCaselle Intestazione();
    // The heading of the boxes shown: their run's, in the order shown.
    IntestazioneCaselle IntestazioneMostrata() const;
    std::vector<VoceCaselle> VociMostrate() const;

private:
    common::RisultatoCorsa<IntestazioneCaselle> corsa_;
    static int Riga(int banda, int campo) { return 240 + 1590 * banda + 240 * campo; }
    std::unique_ptr<ui::Label> Cella(const char* nome, int k, int campo) {
        const int banda = k < 23 ? 0 : k < 46 ? 1 : k < 69 ? 2 : 3;
        const int colonna = k - 23 * banda;
        return std::make_unique<ui::Label>(&FrameSingole, nome, ui::Rect{1050 + 485 * colonna, Riga(banda, campo), 480, 240},
                                           "", k);
    }
    void Form_Load();
    void chkRuota_Click(int Index);
    void chkPosDet_Click();
    void cmdCalcola_Click();
    void cmdOk_Click();
    void cmdAnnulla_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void MostraCaselle();
    void PulisciCaselle();
    void AzzeraCaselle();
    void EvidenziaNumeri();
    void RipristinaColoriNumeri();
    void AbilitaInput(bool si);
    std::string TestoRuote() const;
};

} // namespace stats
