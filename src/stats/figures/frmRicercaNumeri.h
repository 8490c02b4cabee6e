#pragma once
// "Ricerca numeri": up to 90 numbers chosen on a grid (also a whole cadenza, decina,
// figura or the gemelli at a click) searched over the period of the window's own date
// pickers on the chosen wheels and positions, with at least a minimum sorte; all wheels
// together, listed with hits, expected hits and delays, or the ten wheels one by one
// into the shared wheel-by-wheel report. The twin of the figure search.
#include "common/BarraAvanzamento.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/RicercaNumeri.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <vector>

namespace stats {

class frmRicercaNumeri : public ui::Form {
public:
    static constexpr const char* FormName = "frmRicercaNumeri";
    frmRicercaNumeri();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4800, 3780}, "Numeri da ricercare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int k) {
                                               return std::make_unique<ui::Label>(
                                                   &Frame1, "lblTabella",
                                                   ui::Rect{120 + 453 * (k % 10), 300 + 330 * (k / 10), 390, 300},
                                                   std::to_string(k + 1), k);
                                           }};
    ui::Label Label1{&Frame1, "Label1", {120, 3390, 1000, 255}, "Selezionati:"};
    ui::Label lblSelezionati{&Frame1, "lblSelezionati", {1140, 3390, 600, 255}, "0"};
    ui::CommandButton cmdCancella{&Frame1, "cmdCancella", {4200, 3300, 495, 375}};

    ui::Frame Frame3{*this, "Frame3", {5040, 60, 4560, 1260}, "Formazioni"};
    ui::ControlArray<ui::CommandButton> cmdFormazione{
        ui::Range(0, 3), [this](int i) {
            static const char* testi[] = {"&Cadenza", "&Decina", "&Figura", "&Gemelli"};
            return std::make_unique<ui::CommandButton>(&Frame3, "cmdFormazione",
                                                       ui::Rect{120 + 1100 * i, 270, 1050, 375}, testi[i], i);
        }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
                                                      return std::make_unique<ui::CommandButton>(
                                                          &Frame3, "cmdNumero", ui::Rect{120 + 430 * i, 780, 375, 375},
                                                          "&" + std::to_string(i), i);
                                                  }};

    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5040 + 360 * i, 1440, 345, 435}, "", i);
        }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {5040, 2040, 255, 255}};
    ui::Label Label2{*this, "Label2", {5340, 2040, 2200, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{
        ui::Range(1, 5), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{7560 + 380 * (i - 1), 2040, 345, 345},
                                                  std::to_string(i), i);
        }};
    ui::Frame Frame7{*this, "Frame7", {5040, 2520, 2160, 660}, "Sorte minima da rilevare"};
    ui::ComboBox cboSorte{&Frame7, "cboSorte", {120, 270, 1900, 315}};
    ui::ComboBox cboSceltaElaboraz{*this, "cboSceltaElaboraz", {7320, 2790, 2280, 315}};
    ui::Label Label4{*this, "Label4", {5040, 3360, 300, 255}, "dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5400, 3330, 1300, 315}};
    ui::Label Label7{*this, "Label7", {6780, 3360, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7080, 3330, 1300, 315}};
    // Loaded with the saved period and never shown.
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {5400, 3700, 1300, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7080, 3700, 1300, 285}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8520, 3330, 1080, 375}, "Calcola"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 3960, 9480, 255}};

    ui::Frame Frame6{*this, "Frame6", {120, 4320, 9480, 1860}, "Statistiche"};
    ui::ControlArray<ui::Label> Label8{
        ui::Range(0, 5), [this](int i) {
            static const char* testi[] = {
                "Estrazioni analizzate : ", "Estratti :  ", "Ambi:", "Terni :  ", "Quaterne :  ", "Cinquine :  "};
            return std::make_unique<ui::Label>(&Frame6, "Label8", ui::Rect{120, 270 + 255 * i, 2000, 255}, testi[i], i);
        }};
    ui::Label lblNUmeroEstrazioni{&Frame6, "lblNUmeroEstrazioni", {2160, 270, 1200, 255}};
    ui::ControlArray<ui::Label> lblestratti{
        ui::Range(0, 3), [this](int i) { return EtichettaStatistica(Frame6, "lblestratti", 1, i, 1800); }};
    ui::ControlArray<ui::Label> lblAmbi{ui::Range(0, 3),
                                        [this](int i) { return EtichettaStatistica(Frame6, "lblAmbi", 2, i, 1800); }};
    ui::ControlArray<ui::Label> lblTerni{ui::Range(0, 3),
                                         [this](int i) { return EtichettaStatistica(Frame6, "lblTerni", 3, i, 1800); }};
    ui::ControlArray<ui::Label> lblQuaterne{
        ui::Range(0, 3), [this](int i) { return EtichettaStatistica(Frame6, "lblQuaterne", 4, i, 1800); }};
    ui::ControlArray<ui::Label> lblCinquine{
        ui::Range(0, 3), [this](int i) { return EtichettaStatistica(Frame6, "lblCinquine", 5, i, 1800); }};

    ui::ListView ListView1{*this, "ListView1", {120, 6300, 9480, 2900}};

    // The rows the list shows, which the printouts and the report take.

    RigheRicerca RigheElenco;
    // What the statistics panel shows, which the printouts and the report take.
    StatisticheMostrate Statistiche;
    ui::Frame frameSceltaStampa{*this, "frameSceltaStampa", {5200, 7700, 4300, 1440}};
    ui::CommandButton cmdStampaAnalitica{&frameSceltaStampa, "cmdStampaAnalitica", {120, 200, 4000, 375}};
    ui::CommandButton cmdStampaSintetica{&frameSceltaStampa, "cmdStampaSintetica", {120, 600, 4000, 375}};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {120, 1000, 495, 375}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {7920, 9300, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {8460, 9300, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9000, 9300, 495, 375}};

    std::vector<int> NumeriScelti() const;
    int ContaSelezionati();
    void AzzeraRisultati();
    // The sorti the count of chosen numbers and the positions allow, into cboSorte.
    void CaricaSorteMinima();
    DatiRicercaNumeri DatiStampa();

    int TipoFormazione = 0; // 0 cadenza, 1 decina, 2 figura, 3 gemelli
    int RuotaAnalisi = 0;   // 1 during and after a wheel-by-wheel search
    int NumeroPosizioni = 5;
    bool PosizioneDeterminata = false;

private:
    void Form_Load();
    void Form_Activate();
    void lblTabella_Click(int k);
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int i);
    void cmdCancella_Click();
    void chkRuota_Click(int i);
    void chkPosDet_Click();
    void chkPosizione_Click();
    void cmdCalcola_Click();
    void Calcola(common::Esecuzione& e);
    void AbilitaSceltaElaborazione(ui::Color fondo);
    // The inputs and outputs while a wheel-by-wheel search yields.
    void BloccaInput(bool bloccato);

    bool inCorso_ = false;
    bool stampabile_ = false;      // the print buttons' state to come back once a search ends
    std::array<bool, 10> cifre_{}; // the digit buttons' state likewise
};

} // namespace stats
