#pragma once
// The frame the unstable equilibrium and consecutive delays windows share: the table of
// the 90 numbers with its counters and saved choice, the historical start date, the
// information lines, the wheel and position boxes, the buttons, the result list with its
// printout and report. Each window adds its own parameters and searches.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/imbalance/StampaMetodi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stats {

class FinestraMetodoNumeri : public ui::Form {
public:
    // dataMinima: the earliest start of the historical search.
    FinestraMetodoNumeri(const char* nome, MetodoLista metodo, std::int32_t dataMinima);

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4800, 4000}, "Numeri da ricercare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int k) {
                                               return std::make_unique<ui::Label>(
                                                   &Frame1, "lblTabella",
                                                   ui::Rect{120 + 460 * (k % 10), 300 + 370 * (k / 10), 420, 330},
                                                   std::to_string(k + 1), k);
                                           }};
    // Under the last row of numbers, 81 to 90.
    ui::Label Label1{&Frame1, "Label1", {120, 3650, 1000, 255}, "Selezionati:"};
    ui::Label lblSelezionati{&Frame1, "lblSelezionati", {1150, 3650, 500, 255}, "0"};
    ui::CommandButton cmdCancella{&Frame1, "cmdCancella", {4200, 3600, 420, 345}};

    // Wide enough for the longest description line ("Ritardo minimo di 19 estrazioni (escl.
    // ritardo attuale)"): a list box shows no sideways scroll bar.
    ui::Frame fraInfo{*this, "fraInfo", {9660, 60, 4350, 1860}, "Informazioni"};
    ui::ListBox lstInfo{&fraInfo, "lstInfo", {120, 270, 4110, 1470}};

    ui::Frame fraStorici{*this, "fraStorici", {9660, 1960, 4350, 980}, "Massimo storico"};
    ui::CommandButton cmdStorici{&fraStorici, "cmdStorici", {120, 240, 2600, 330}, "Verifica massimi storici "};
    ui::Label Label13{&fraStorici, "Label13", {120, 640, 300, 255}, "dal"};
    ui::CommandButton Command3{&fraStorici, "Command3", {450, 590, 330, 330}, "<"};
    ui::DatePicker DTPickerStorico{&fraStorici, "DTPickerStorico", {820, 590, 1400, 330}};
    ui::CommandButton Command2{&fraStorici, "Command2", {2260, 590, 330, 330}, ">"};

    ui::CheckBox chkPosDet{*this, "chkPosDet", {9660, 3000, 2300, 255}, "Posizione determinata --->"};
    ui::ControlArray<ui::CheckBox> chkPosizione{
        ui::Range(1, 5), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{12000 + 250 * (i - 1), 3000, 240, 255},
                                                  std::to_string(i), i);
        }};
    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{9660 + 300 * i, 3400, 290, 435}, "", i);
        }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {9660, 3900, 500, 400}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {10260, 3900, 500, 400}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10860, 3900, 500, 400}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {11460, 3900, 500, 400}};

    ui::Label lblDescrizioneJob{*this, "lblDescrizioneJob", {120, 4150, 9000, 255}, ""};
    ui::ListView ListView{*this, "ListView", {120, 4450, 13890, 3600}, 0};
    common::BarraAvanzamento progressBar1{*this, {120, 8130, 13890, 255}};

    std::string SigleRuoteScelte;
    int Quanti = 1; // formation size: 1 single numbers, 2 pairs, 3 triples

    // The chosen numbers and the formations they make, shown in the counters.
    int ContaSelezionati();
    // The formations the counter shows, as last counted.
    std::int64_t FormazioniContate = 0;
    // What the printout and the report show: the listed rows in the list's order.
    ListaMetodo Lista() const;

protected:
    // The counter of formations, in the window's own parameters frame.
    virtual ui::Label& Formazioni() = 0;
    // A number box: its text, its limit, the whole text selected on focus, digits only.
    static void PreparaBox(ui::TextBox& t, const char* testo, int limite);
    // The wheels and positions chosen; 0 after the common routines' message, else the
    // count of wheels.
    int LeggiRuotePosizioni(std::array<bool, 12>& ruote, std::array<bool, 6>& posizioni);
    // Places the window, loads the wheels, the end date and the saved numbers.
    void CaricaFinestra();
    // Lists a row (its first cell, then the others) and keeps it for the outputs.
    ui::ListItem& AggiungiRiga(const std::string& testo, const std::vector<std::string>& celle);
    // Empties the list and the rows kept.
    void SvuotaLista();
    // The dates the arrows step: one typed or picked empties the list as they do.
    common::DataScritta dataStorico_, dataFine_;
    // The description of the search under way, shown and kept for the outputs.
    void MostraDescrizione(const std::string& testo);
    // What heads the list of the run shown beyond its description and wheels: the positions
    // and the restrictions it ran under, whatever is set since.
    struct Testata {
        std::string Posizioni, Restrizioni;
    };
    static Testata TestataOra();
    common::RisultatoCorsa<Testata> corsa_;

private:
    MetodoLista metodo_;
    common::RigheMostrate<std::vector<std::string>> righe_;
    std::string descrizione_;
};

} // namespace stats
