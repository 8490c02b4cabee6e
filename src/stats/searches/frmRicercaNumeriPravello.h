#pragma once
// "Analisi periodica lunghette": up to ten numbers, typed or taken from a preset or a
// personal formation, searched over the chosen months of a period on the chosen wheels
// and positions, every wheel that gave at least the minimum sorte listed with hits,
// expected hits and delays by sorte, and the delay and frequency of every ambo of the
// group; or the ten wheels one by one into the shared wheel-by-wheel report.
#include "common/BarraAvanzamento.h"
#include "common/FormazioniPersonali.h"
#include "stats/searches/AmbiLunghetta.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/StampaLunghette.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stats {

class frmRicercaNumeriPravello : public ui::Form {
public:
    static constexpr const char* FormName = "frmRicercaNumeriPravello";
    frmRicercaNumeriPravello();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4800, 3840}, "Numeri da ricercare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int k) {
                                               return std::make_unique<ui::Label>(
                                                   &Frame1, "lblTabella",
                                                   ui::Rect{120 + 453 * (k % 10), 300 + 345 * (k / 10), 390, 345},
                                                   std::to_string(k + 1), k);
                                           }};
    // Under the last row of numbers, 81 to 90.
    ui::Label Label1{&Frame1, "Label1", {120, 3480, 1000, 255}, "Selezionati:"};
    ui::Label lblSelezionati{&Frame1, "lblSelezionati", {1140, 3480, 600, 255}, "0"};
    ui::CommandButton cmdCancella{&Frame1, "cmdCancella", {4200, 3420, 495, 375}};

    ui::ControlArray<ui::TextBox> txtEstratto{
        ui::Range(1, 10), [this](int i) {
            return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{5040 + 450 * (i - 1), 120, 420, 315},
                                                 "", i);
        }};
    ui::Label LabelMesi{*this, "LabelMesi", {5040, 520, 2000, 255}, "Mesi di riferimento"};
    ui::ControlArray<ui::CheckBox> chkMese{ui::Range(1, 12), [this](int m) {
                                               static const char* nomi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                                                            "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
                                               return std::make_unique<ui::CheckBox>(
                                                   *this, "chkMese",
                                                   ui::Rect{5040 + 720 * ((m - 1) % 6), 840 + 280 * ((m - 1) / 6), 700, 255},
                                                   nomi[m - 1], m);
                                           }};
    ui::CommandButton cmdSelezionaTutti{*this, "cmdSelezionaTutti", {7200, 480, 1500, 330}, "Seleziona tutti"};
    ui::ComboBox cboTipoNumeri{*this, "cboTipoNumeri", {10080, 120, 3120, 315}};
    ui::ListView ListViewElementi{*this, "ListViewElementi", {10080, 540, 3120, 3300}};
    ui::ListView ListViewOrdin{*this, "ListViewOrdin", {10080, 540, 3120, 3300}};

    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5040 + 360 * i, 1440, 345, 435}, "", i);
        }};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {5040, 2040, 255, 255}};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 1), [this](int i) {
                                           return std::make_unique<ui::Label>(
                                               *this, "Label2", ui::Rect{5340, 2040 + 240 * i, 2200, 255},
                                               i == 0 ? "Posizione determinata --->" : "  (solo per estratti)", i);
                                       }};
    ui::ControlArray<ui::CheckBox> chkPosizione{
        ui::Range(1, 5), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{7560 + 380 * (i - 1), 2040, 345, 345},
                                                  std::to_string(i), i);
        }};
    ui::Frame Frame7{*this, "Frame7", {5040, 2580, 2160, 660}, "Sorte minima da rilevare"};
    ui::ComboBox cboSorte{&Frame7, "cboSorte", {120, 270, 1900, 315}};
    ui::ComboBox cboSceltaElaboraz{*this, "cboSceltaElaboraz", {7320, 2850, 2280, 315}};
    ui::Label Label4{*this, "Label4", {5040, 3360, 300, 255}, "dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5400, 3330, 1300, 315}};
    ui::Label Label7{*this, "Label7", {6780, 3360, 240, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {7080, 3330, 1300, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {5400, 3660, 1300, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {7080, 3660, 1300, 285}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8520, 3330, 1080, 375}, "Calcola"};
    common::BarraAvanzamento ProgressBar1{*this, {120, 3960, 12960, 255}};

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
    ui::ListView ListViewAmbi{*this, "ListViewAmbi", {9720, 4380, 3360, 1800}};

    ui::Frame Frame5{*this, "Frame5", {120, 6240, 12960, 3000}, "Risultati"};
    ui::ListView ListView1{*this, "ListView1", {240, 6510, 12720, 2600}};
    // The rows the list shows, which the printouts and the report take.
    RigheRicerca RigheElenco;
    // What the statistics panel shows, which the printouts and the report take.
    StatisticheMostrate Statistiche;
    ui::Frame frameSceltaStampa{&Frame5, "frameSceltaStampa", {8280, 1200, 4300, 1400}};
    ui::CommandButton cmdStampaAnalitica{&frameSceltaStampa, "cmdStampaAnalitica", {120, 200, 4000, 375}};
    ui::CommandButton cmdStampaSintetica{
        &frameSceltaStampa, "cmdStampaSintetica", {120, 600, 4000, 375}, "Stampa solo statistiche finali"};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {120, 1000, 495, 375}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {11400, 9300, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {11940, 9300, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {12480, 9300, 495, 375}};

    // Counts the filled number boxes into lblSelezionati (" 3") and refills the sorti.
    int ContaNumeriInseriti();
    void CaricaSorti();
    void AzzeraRisultati();
    void CaricaFormazioni();
    // What the outputs print, read from the window now.
    DatiLunghetta DatiStampa();

    int RuotaAnalisi = 0; // 1 while the ten wheels are searched one by one
    int NumeroPosizioni = 5;
    bool PosizioneDeterminata = false;
    bool MesiTuttiScelti = false;
    // The ambi of the group, by the smaller number then the larger.
    std::vector<std::pair<int, int>> AmbiLunghetta;
    // Frequency and current delay of every ambo over the last period searched.
    std::unique_ptr<RitardiAmbiLunghetta> Ambi = std::make_unique<RitardiAmbiLunghetta>();

private:
    // The ambi the list shows, beside it as the user sorts it.
    common::RigheMostrate<std::array<std::string, 3>> ambi_;
    void Form_Load();
    void Form_Activate();
    void txtEstratto_Validate(int i, int& cancel);
    void lblTabella_Click(int k);
    void cmdCancella_Click();
    void cmdSelezionaTutti_Click();
    void cboTipoNumeri_Click();
    void ListViewElementi_Click();
    void chkRuota_Click(int i);
    void chkPosDet_Click();
    void chkPosizione_Click();
    void cmdCalcola_Click();
    void Calcola(common::Esecuzione& e);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void AbilitaSceltaElaborazione(ui::Color fondo);
    // The inputs and print buttons of this window while a wheel-by-wheel run yields.
    void BloccaInput(bool bloccato);
    void ElencaAmbi();

    std::vector<common::RigaFormazione> formazioni_; // behind ListViewOrdin
    bool inCorso_ = false;
    bool stampabile_ = false;
    // The mode combo's colour while enabled, kept across a run's lock.
    ui::Color fondoScelta_ = 0xC0FFFF;
};

} // namespace stats
