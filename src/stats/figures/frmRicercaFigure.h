#pragma once
// "Ricerca figure": the classic (1 to 9) or extended (1 to 17) figures chosen on a table
// searched over the period of the period panel, every wheel on which enough of them came
// out listed with its delay, the hits and delays totalled by sorte; or the ten wheels
// one by one into the shared wheel-by-wheel report.
#include "common/BarraAvanzamento.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/RicercaNumeri.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

class frmRicercaFigure : public ui::Form {
public:
    static constexpr const char* FormName = "frmRicercaFigure";
    frmRicercaFigure();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 5000, 1500}, "Figure da ricercare"};
    ui::ControlArray<ui::OptionButton> optTipoFigura{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::OptionButton>(
                &Frame1, "optTipoFigura", ui::Rect{120 + 1400 * i, 270, 1300, 255}, i == 0 ? "Classiche" : "Estese", i);
        }};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 16), [this](int k) {
                                               return std::make_unique<ui::Label>(
                                                   &Frame1, "lblTabella",
                                                   ui::Rect{120 + 453 * (k % 10), 600 + 400 * (k / 10), 390, 345},
                                                   std::to_string(k + 1), k);
                                           }};
    ui::Label Label1{&Frame1, "Label1", {3300, 1050, 900, 255}, "Selezionate:"};
    ui::Label lblSelezionati{&Frame1, "lblSelezionati", {4200, 1050, 300, 255}, "0"};
    ui::CommandButton cmdCancella{&Frame1, "cmdCancella", {4500, 1000, 375, 375}};

    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5300 + 360 * i, 120, 345, 435}, "", i);
        }};
    ui::Label Label2{*this, "Label2", {5300, 640, 1650, 240}, "Posizione deter. --->"};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {7000, 700, 255, 255}};
    ui::ControlArray<ui::CheckBox> chkPosizione{
        ui::Range(1, 5), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{7400 + 360 * (i - 1), 700, 345, 345},
                                                  std::to_string(i), i);
        }};
    ui::Label Label3{*this, "Label3", {5300, 880, 1650, 240}, "  (solo per estratti)"};
    ui::ComboBox cboSorte{*this, "cboSorte", {5300, 1150, 1900, 315}};
    ui::ComboBox cboSceltaElaboraz{*this, "cboSceltaElaboraz", {7400, 1150, 2000, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {9600, 700, 1200, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {9600, 1150, 1200, 285}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {11000, 1150, 495, 375}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 1680, 11400, 255}};

    // Wider than the number searches' panel, its value columns 2200 apart.
    static constexpr AspettoPannello AspettoStatistiche{
        {120, 2040, 11400, 1860},
        2200,
        {"Estrazioni analizzate : ", "Estratti :  ", "Ambi :  ", "Terni :  ", "Quaterne :  ", "Cinquine :  "},
        true};
    PannelloStatistiche Pannello{*this, AspettoStatistiche};

    ui::ListView ListView1{*this, "ListView1", {120, 4000, 11400, 3000}};

    // The rows the list shows, which the printouts and the report take.
    RigheRicerca RigheElenco;
    ui::Frame frameSceltaStampa{*this, "frameSceltaStampa", {7100, 5500, 4300, 1440}};
    ui::CommandButton cmdStampaAnalitica{&frameSceltaStampa, "cmdStampaAnalitica", {120, 200, 4000, 375}};
    ui::CommandButton cmdStampaSintetica{&frameSceltaStampa, "cmdStampaSintetica", {120, 600, 4000, 375}};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {120, 1000, 495, 375}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9900, 7100, 495, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10440, 7100, 495, 375}};

    // The selected figures in ascending order, as the table shows them.
    std::vector<int> FigureScelte() const;
    // What the printouts and the text report print, read from the window now.
    DatiRicercaNumeri DatiStampa();
    int ContaSelezionati();
    void AzzeraRisultati();

    int NumeroPosizioni = 5;
    int RuotaAnalisi = 0;

private:
    void Form_Load();
    void Form_Activate();
    void lblTabella_Click(int k);
    void optTipoFigura_Click(int i);
    void cmdCancella_Click();
    void chkRuota_Click(int i);
    void chkPosDet_Click();
    void cmdCalcola_Click();
    // The search itself; true when it showed something to print.
    bool Calcola(common::Esecuzione& e);
    void AbilitaSceltaElaborazione(const char* colore);
    void Libera(int k);

};

} // namespace stats
