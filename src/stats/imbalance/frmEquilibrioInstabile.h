#pragma once
// "Equilibrio instabile": among the chosen numbers, the pairs or triples of members (a
// number on a wheel) whose outings stayed equal over the most recent cycles and that are
// all delayed enough now; the list printed and written to a text file from its columns.
#include "stats/imbalance/Equilibrio.h"
#include "stats/imbalance/FinestraMetodo.h"

namespace stats {

class frmEquilibrioInstabile : public FinestraMetodoNumeri {
public:
    static constexpr const char* FormName = "frmEquilibrioInstabile";
    frmEquilibrioInstabile();

    ui::Frame fraQuanti{*this, "fraQuanti", {5040, 60, 4500, 1500}, "Rileva equilibrio di sortite su"};
    ui::ControlArray<ui::OptionButton> optQuantiNumeri{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::OptionButton>(&fraQuanti, "optQuantiNumeri",
                                                      ui::Rect{120 + 1500 * i, 270, 1300, 255},
                                                      i == 0 ? "2 Numeri" : "3 Numeri", i);
        }};
    ui::Label Label2{&fraQuanti, "Label2", {120, 650, 2700, 255}, "Equilibrio minimo da considerare :"};
    ui::TextBox txtMinCicli{&fraQuanti, "txtMinCicli", {2850, 600, 450, 300}};
    ui::Label Label3{&fraQuanti, "Label3", {3400, 650, 600, 255}, "cicli"};
    ui::Label lblformazioni{&fraQuanti, "lblformazioni", {120, 1050, 1000, 255}, "0"};
    ui::Label Label4{&fraQuanti, "Label4", {1200, 1050, 2200, 255}, "combinazioni possibili"};

    ui::Frame Frame3{*this, "Frame3", {5040, 1620, 4500, 600}, "Ritardo"};
    ui::Label Label5{&Frame3, "Label5", {120, 270, 1700, 255}, "Ritardo cron. minimo"};
    ui::TextBox txtRitardoMin{&Frame3, "txtRitardoMin", {1900, 230, 450, 300}};
    ui::Label Label6{&Frame3, "Label6", {2450, 270, 1000, 255}, "estrazioni"};

    ui::Frame Frame4{*this, "Frame4", {5040, 2280, 4500, 600}, "Quantità risultati"};
    ui::Label Label7{&Frame4, "Label7", {120, 270, 1800, 255}, "Rilevazione massima di "};
    ui::TextBox txtMaxRisultati{&Frame4, "txtMaxRisultati", {1950, 230, 550, 300}};
    ui::Label Label8{&Frame4, "Label8", {2600, 270, 1800, 255}, "risultati nella lista"};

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

protected:
    ui::Label& Formazioni() override { return lblformazioni; }

private:
    void optQuantiNumeri_Click(int i);
    void chkPosDet_Click();
    void chkPosizione_Click();
    void cmdCalcola_Click();
    void cmdStorici_Click();
    // The inputs both searches read, checked in the order the messages come; false after
    // a refusal. Cicli is read only by the search at the date.
    bool LeggiParametri(ParametriEquilibrio& p, bool storico);
    // The wheels, positions and numbers chosen; false after the common routines' message.
    bool LeggiScelte(ParametriEquilibrio& p);
    // Whether every chosen wheel had drawn by the first draw of the period, and the
    // message when one had not.
    static bool RuoteNelPeriodo(const ParametriEquilibrio& p, std::int64_t inizio);
    static void AvvisoRuote();
    // The member's row: its number and wheel, then the cells given.
    void RigaMembro(const MembroEquilibrio& m, std::vector<std::string> celle, int grassettoDa, int grassettoA);
};

} // namespace stats
