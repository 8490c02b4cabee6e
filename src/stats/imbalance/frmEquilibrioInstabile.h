#pragma once
// "Equilibrio instabile": among the chosen numbers, the pairs or triples of members (a
// number on a wheel) whose outings stayed equal over the most recent cycles and that are
// all delayed enough now; the list printed and written to a text file from its columns.
#include "common/BarraAvanzamento.h"
#include "stats/imbalance/Equilibrio.h"
#include "stats/imbalance/StampaMetodi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <memory>
#include <string>

namespace stats {

class frmEquilibrioInstabile : public ui::Form {
public:
    static constexpr const char* FormName = "frmEquilibrioInstabile";
    frmEquilibrioInstabile();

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

    ui::Frame fraQuanti{*this, "fraQuanti", {5040, 60, 4500, 1500}, "Rileva equilibrio di sortite su"};
    ui::ControlArray<ui::OptionButton> optQuantiNumeri{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::OptionButton>(&fraQuanti, "optQuantiNumeri",
                                                      ui::Rect{120 + 1500 * i, 270, 1300, 255},
                                                      i == 0 ? "2 Numeri" : "3 Numeri", i);
        }};
    ui::Label Label2{&fraQuanti, "Label2", {120, 650, 2700, 255}, "Equilibrio minimo da considerare :"};
    ui::TextBox txtMinCicli{&fraQuanti, "txtMinCicli", {2850, 600, 450, 300}};
    ui::Label Label3{&fraQuanti, "Label3", {3400, 650, 600, 255}, "ciclI"};
    ui::Label lblformazioni{&fraQuanti, "lblformazioni", {120, 1050, 1000, 255}, "0"};
    ui::Label Label4{&fraQuanti, "Label4", {1200, 1050, 2200, 255}, "combinazioni possibili"};

    ui::Frame Frame3{*this, "Frame3", {5040, 1620, 4500, 600}, "Ritardo"};
    ui::Label Label5{&Frame3, "Label5", {120, 270, 1700, 255}, "Ritardo cron. minimo"};
    ui::TextBox txtRitardoMin{&Frame3, "txtRitardoMin", {1900, 230, 450, 300}};
    ui::Label Label6{&Frame3, "Label6", {2450, 270, 1000, 255}, "estrazioni"};

    ui::Frame Frame4{*this, "Frame4", {5040, 2280, 4500, 600}, "Quantità risultati"};
    ui::Label Label7{&Frame4, "Label7", {120, 270, 1800, 255}, "Rilevazione massima di "};
    ui::TextBox txtMaxRisultati{&Frame4, "txtMaxRisultati", {1950, 230, 550, 300}};
    ui::Label Label8{&Frame4, "Label8", {2600, 270, 1800, 255}, "risultati nella llista"};

    ui::Frame Frame5{*this, "Frame5", {5040, 2940, 4500, 1120}, "Suddivisione"};
    ui::Label Label9{&Frame5, "Label9", {120, 290, 250, 255}, "in"};
    ui::TextBox txtCicli{&Frame5, "txtCicli", {400, 250, 450, 300}};
    ui::Label Label10{&Frame5, "Label10", {900, 290, 800, 255}, "cicli da"};
    ui::TextBox txtEstrazioniPerCiclo{&Frame5, "txtEstrazioniPerCiclo", {1750, 250, 550, 300}};
    ui::Label Label11{&Frame5, "Label11", {2400, 290, 1000, 255}, "estrazioni"};
    ui::Label Label12{&Frame5, "Label12", {120, 720, 250, 255}, "al"};
    ui::CommandButton cmdPrecedente{&Frame5, "cmdPrecedente", {400, 660, 330, 360}, "<"};
    ui::DatePicker DTPickerA{&Frame5, "DTPickerA", {760, 660, 1400, 372}};
    ui::CommandButton cmdSuccessiva{&Frame5, "cmdSuccessiva", {2200, 660, 330, 360}, ">"};
    ui::CommandButton cmdUltima{&Frame5, "cmdUltima", {2560, 660, 330, 360}, ">|"};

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
    int Quanti = 2; // formation size

    int ContaSelezionati();
    // What the printout and the report show, from the list as it stands.
    ListaMetodo Lista() const;

private:
    void Form_Load();
    void Form_Unload();
    void lblTabella_Click(int k);
    void cmdCancella_Click();
    void optQuantiNumeri_Click(int i);
    void chkPosDet_Click();
    void chkPosizione_Click();
    void cmdCalcola_Click();
    void cmdStorici_Click();
    // The inputs both searches read, checked in the order the messages come; false after
    // a refusal. Cicli is read only by the search at the date.
    bool LeggiParametri(ParametriEquilibrio& p, bool storico);
    // The wheel codes of the chosen wheels; false after the message when one of them
    // had no draw yet at the first draw of the period.
    bool SigleDalPeriodo(const ParametriEquilibrio& p, std::int64_t inizio);
    // The member's row: its number and wheel, then the cells given.
    void RigaMembro(const MembroEquilibrio& m, std::vector<std::string> celle, int grassettoDa, int grassettoA);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

} // namespace stats
