#pragma once
// "Ritardi consecutivi": the last consecutive delays of single numbers, pairs or triples of
// the chosen numbers on each chosen wheel, ranked by their sum, and their historical
// maxima since a chosen date; the list printed and written to a text file from its columns.
#include "stats/imbalance/RitardiConsecutivi.h"
#include "stats/imbalance/FinestraMetodo.h"

namespace stats {

class frmRitardiConsecutivi : public FinestraMetodoNumeri {
public:
    static constexpr const char* FormName = "frmRitardiConsecutivi";
    frmRitardiConsecutivi();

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
    ui::Label Label8{&Frame4, "Label8", {2600, 270, 1800, 255}, "risultati nella lista"};

    ui::Frame Frame5{*this, "Frame5", {5040, 2480, 4500, 700}, "Data di calcolo"};
    ui::CommandButton cmdPrecedente{&Frame5, "cmdPrecedente", {400, 260, 330, 360}, "<"};
    ui::DatePicker DTPickerA{&Frame5, "DTPickerA", {760, 260, 1400, 372}};
    ui::CommandButton cmdSuccessiva{&Frame5, "cmdSuccessiva", {2200, 260, 330, 360}, ">"};
    ui::CommandButton cmdUltima{&Frame5, "cmdUltima", {2560, 260, 330, 360}, ">|"};
    // The start of the period the common settings give; nothing here reads it.
    ui::Label Label9{&Frame5, "Label9", {2950, 300, 300, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&Frame5, "DTPickerDa", {2950, 260, 1400, 372}};
    ui::Label Label10{&Frame5, "Label10", {4100, 300, 300, 255}, "al"};

protected:
    ui::Label& Formazioni() override { return lblformazioni; }

private:
    void optQuantiNumeri_Click(int i);
    // The search at the date of DTPickerA, or the historical maxima since DTPickerStorico.
    void Cerca(bool storico);
};

} // namespace stats
