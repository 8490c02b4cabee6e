#pragma once
// "Ritardi consecutivi": the last consecutive delays of single numbers, pairs or triples of
// the chosen numbers on each chosen wheel, ranked by their sum, and their historical
// maxima since a chosen date; the list printed and written to a text file from its columns.
#include "common/BarraAvanzamento.h"
#include "stats/imbalance/RitardiConsecutivi.h"
#include "stats/imbalance/StampaMetodi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace stats {

class frmRitardiConsecutivi : public ui::Form {
public:
    static constexpr const char* FormName = "frmRitardiConsecutivi";
    frmRitardiConsecutivi();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4800, 4000}, "Numeri da ricercare"};
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 89), [this](int k) {
                                               return std::make_unique<ui::Label>(
                                                   &Frame1, "lblTabella",
                                                   ui::Rect{120 + 460 * (k % 10), 300 + 370 * (k / 10), 420, 330},
                                                   std::to_string(k + 1), k);
                                           }};
    ui::Label Label1{&Frame1, "Label1", {120, 3650, 1000, 255}, "Selezionati:"};
    ui::Label lblSelezionati{&Frame1, "lblSelezionati", {1150, 3650, 500, 255}, "0"};
    ui::CommandButton cmdCancella{&Frame1, "cmdCancella", {4200, 3560, 420, 375}};

    ui::Frame fraQuanti{*this, "fraQuanti", {5040, 60, 4500, 1700}, "Parametri"};
    ui::ControlArray<ui::OptionButton> optQuantiNumeri{
        ui::Range(1, 3), [this](int i) {
            static constexpr const char* testi[] = {"", "N. singolo", "Coppia", "Terzina"};
            return std::make_unique<ui::OptionButton>(&fraQuanti, "optQuantiNumeri",
                                                      ui::Rect{120 + 1400 * (i - 1), 270, 1300, 255}, testi[i], i);
        }};
    ui::Label Label2{&fraQuanti, "Label2", {120, 650, 2900, 255}, "Ritardi consecutivi da considerare :"};
    ui::TextBox txtRitConsecutivi{&fraQuanti, "txtRitConsecutivi", {3050, 600, 450, 300}};
    ui::Label Label3{&fraQuanti, "Label3", {120, 1000, 2700, 255}, "Valore minimo dei singoli ritardi"};
    ui::TextBox txtRitardoMin{&fraQuanti, "txtRitardoMin", {2850, 950, 450, 300}};
    ui::Label Label4{&fraQuanti, "Label4", {3400, 1000, 1000, 255}, "estrazioni"};
    ui::Label lblformazioni{&fraQuanti, "lblformazioni", {120, 1350, 1000, 255}, "0"};
    ui::Label Label5{&fraQuanti, "Label5", {1200, 1350, 2200, 255}, "combinazioni possibili"};

    ui::Frame Frame4{*this, "Frame4", {5040, 1820, 4500, 600}, "Quantità risultati"};
    ui::Label Label7{&Frame4, "Label7", {120, 270, 1800, 255}, "Rilevazione massima di "};
    ui::TextBox txtMaxRisultati{&Frame4, "txtMaxRisultati", {1950, 230, 550, 300}};
    ui::Label Label8{&Frame4, "Label8", {2600, 270, 1800, 255}, "risultati nella llista"};

    ui::Frame Frame5{*this, "Frame5", {5040, 2480, 4500, 700}, "Data di calcolo"};
    ui::CommandButton cmdPrecedente{&Frame5, "cmdPrecedente", {400, 260, 330, 360}, "<"};
    ui::DatePicker DTPickerA{&Frame5, "DTPickerA", {760, 260, 1400, 372}};
    ui::CommandButton cmdSuccessiva{&Frame5, "cmdSuccessiva", {2200, 260, 330, 360}, ">"};
    ui::CommandButton cmdUltima{&Frame5, "cmdUltima", {2560, 260, 330, 360}, ">|"};
    // The start of the period the common settings give; nothing here reads it.
    ui::Label Label9{&Frame5, "Label9", {2950, 300, 300, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&Frame5, "DTPickerDa", {2950, 260, 1400, 372}};
    ui::Label Label10{&Frame5, "Label10", {4100, 300, 300, 255}, "al"};

    ui::Frame fraInfo{*this, "fraInfo", {9660, 60, 3600, 1860}, "Informazioni"};
    ui::ListBox lstInfo{&fraInfo, "lstInfo", {120, 270, 3360, 1470}};

    ui::Frame fraStorici{*this, "fraStorici", {9660, 1960, 3600, 980}, "Massimo storico"};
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
    ui::ListView ListView{*this, "ListView", {120, 4450, 13140, 3600}, 0};
    common::BarraAvanzamento progressBar1{*this, {120, 8130, 13140, 255}};

    std::string SigleRuoteScelte;
    int Quanti = 1; // formation size

    int ContaSelezionati();
    // What the printout and the report show, from the list as it stands.
    ListaMetodo Lista() const;

private:
    void Form_Load();
    void lblTabella_Click(int k);
    void optQuantiNumeri_Click(int i);
    // The search at the date of DTPickerA, or the historical maxima since DTPickerStorico.
    void Cerca(bool storico);
};

} // namespace stats
