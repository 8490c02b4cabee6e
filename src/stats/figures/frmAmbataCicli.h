#pragma once
// "Frequenze cicliche": the outings of the 90 numbers, or of the groups of a preset or a
// personal formation, counted cycle by cycle (a fixed number of draws) or month by month
// over a period on the chosen wheels and positions, with their current delays, the
// theoretical means, the longest absences and the highest presences.
#include "common/FormazioniPersonali.h"
#include "common/RigheMostrate.h"
#include "stats/figures/FrequenzeCicliche.h"
#include "stats/figures/StampaFrequenzeCicliche.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace stats {

class frmAmbataCicli : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbataCicli";
    frmAmbataCicli();

    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 360 * i, 120, 345, 435}, "", i);
        }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {13700, 120, 495, 375}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {14250, 120, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {14800, 120, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {15350, 120, 495, 375}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {15350, 540, 495, 375}};
    ui::Label lblDescrizioneJob{*this, "lblDescrizioneJob", {120, 660, 12000, 255}};
    ui::ListView ListView{*this, "ListView", {120, 960, 15720, 3840}};

    ui::CheckBox chkPosDet{*this, "chkPosDet", {120, 4960, 2600, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{
        ui::Range(1, 5), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{2800 + 380 * (i - 1), 4920, 345, 345},
                                                  std::to_string(i), i);
        }};

    ui::Frame fraPeriodoRicerca{*this, "fraPeriodoRicerca", {120, 5360, 5000, 1500}, "Periodo di ricerca"};
    ui::ControlArray<ui::OptionButton> optPeriodo{ui::Range(0, 2), [this](int i) {
                                                      return std::make_unique<ui::OptionButton>(
                                                          &fraPeriodoRicerca, "optPeriodo",
                                                          ui::Rect{120, 300 + 390 * i, 255, 255}, "", i);
                                                  }};
    ui::Label lblUltime{&fraPeriodoRicerca, "lblUltime", {420, 300, 600, 255}, "Ultime"};
    ui::TextBox txtNumeroEstrazioni{&fraPeriodoRicerca, "txtNumeroEstrazioni", {1020, 270, 600, 285}, "180"};
    ui::Label lblEstrazioniAl{&fraPeriodoRicerca, "lblEstrazioniAl", {1680, 300, 1100, 255}, "estrazioni al"};
    ui::Label lblUltimoAnno{&fraPeriodoRicerca, "lblUltimoAnno", {420, 690, 1200, 255}, "Ultimo anno"};
    ui::Label lblDal{&fraPeriodoRicerca, "lblDal", {420, 1080, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&fraPeriodoRicerca, "DTPickerDa", {800, 1050, 1400, 315}};
    ui::Label lblAl{&fraPeriodoRicerca, "lblAl", {2280, 1080, 240, 255}, "al"};
    ui::DatePicker DTPickerA{&fraPeriodoRicerca, "DTPickerA", {2880, 1050, 1400, 315}};

    ui::Frame fraInfo{*this, "fraInfo", {120, 6960, 5000, 1560}, "Informazioni"};
    ui::ListBox lstInfo{&fraInfo, "lstInfo", {120, 270, 4760, 1170}};

    ui::Frame Frame1{*this, "Frame1", {5280, 4900, 4800, 2460}, "Suddivisione"};
    ui::ControlArray<ui::OptionButton> optSuddivisione{ui::Range(0, 1), [this](int i) {
                                                           return std::make_unique<ui::OptionButton>(
                                                               &Frame1, "optSuddivisione",
                                                               ui::Rect{120, 300 + 690 * i, 1260, 255},
                                                               i == 0 ? "In cicli da" : "in mesi", i);
                                                       }};
    ui::TextBox txtEstrazioniPerCiclo{&Frame1, "txtEstrazioniPerCiclo", {1440, 270, 600, 285}, "18"};
    ui::Label lblEstrazioni{&Frame1, "lblEstrazioni", {2100, 300, 900, 255}, "estrazioni"};
    ui::CheckBox chkAdegua{
        &Frame1, "chkAdegua", {120, 630, 4560, 255}, "Adegua il n.di estrazioni per ottenere il n. dei cicli completi"};
    ui::CommandButton cmdSelezionaTutti{&Frame1, "cmdSelezionaTutti", {1500, 960, 1500, 315}, "cancella tutti"};
    ui::ControlArray<ui::CheckBox> chkMese{
        ui::Range(1, 12), [this](int m) {
            static const char* mesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                         "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
            return std::make_unique<ui::CheckBox>(
                &Frame1, "chkMese", ui::Rect{120 + 760 * ((m - 1) % 6), 1380 + 360 * ((m - 1) / 6), 720, 255},
                mesi[m - 1], m);
        }};
    ui::CheckBox chkRaggruppa{&Frame1, "chkRaggruppa", {120, 2130, 3000, 255}, "Raggruppa mesi uguali"};

    ui::Frame fraConsidera{*this, "fraConsidera", {10200, 4900, 5640, 3620}, "Considera"};
    ui::ComboBox cboTipoNumeri{&fraConsidera, "cboTipoNumeri", {120, 270, 2400, 315}};
    ui::Frame Frame_2_3{&fraConsidera, "Frame_2_3", {120, 600, 5400, 2950}};
    ui::ControlArray<ui::Label> lblDescrizioneFormazione{ui::Range(0, 10), [this](int g) {
                                                             return std::make_unique<ui::Label>(
                                                                 &Frame_2_3, "lblDescrizioneFormazione",
                                                                 ui::Rect{120, 100 + 255 * g, 5160, 255}, "", g);
                                                         }};

    // Loaded with the saved period and never shown.
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {12240, 600, 1200, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {12240, 600, 1200, 285}};
    // The elements of the chosen personal formation: identifier, numbers text.
    ui::ListView ListViewElementi{*this, "ListViewElementi", {0, 0, 0, 0}};

    // The personal formations read at load, one row per record, in name order.
    std::vector<common::RigaFormazione> Formazioni;
    bool MesiDeselezionati = false;
    // What the last calculation left for the printout and the report.
    std::string TestoRuote;

    // What the printout and the report print: the rows the list shows, in its current
    // order, under the headings and description of the calculation that made them.
    DatiStampaCicli DatiStampa();

private:
    // The groups of the preset type shown beside the list, "" where a place is empty.
    std::array<std::string, 11> gruppiMostrati_{};
    // The numbers text of each element of the chosen personal formation.
    std::vector<std::string> elementi_;
    common::RigheMostrate<std::vector<std::string>> righe_;
    std::vector<std::string> intestazioni_;
    std::string descrizioneJob_;
    // What the run shown counted, on which positions and under which restrictions: the
    // printout's orientation, the report's columns and the headings follow the rows, not a
    // type, a position or a restriction changed since.
    bool formazioni_ = false;
    std::string posizioni_;
    std::string restrizioni_;
    // The description as its label shows it: a count of 1 takes the singular ("in 1 ciclo da
    // 18 estrazioni") where the printout keeps the description's words; empty when they agree.
    std::string descrizioneSchermo_;

    void Form_Load();
    void cboTipoNumeri_Click();
    void CaricaGruppiPredefiniti();
    void optPeriodo_Click(int i);
    void optSuddivisione_Click(int i);
    void cmdSelezionaTutti_Click();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    // The period and the division checked; the description, nothing after a message.
    std::optional<std::string> PreparaPeriodo(ParametriCicli& p, std::int32_t& cicloInCorso);
    std::vector<GruppoCicli> Gruppi(std::size_t& per);
};

} // namespace stats
