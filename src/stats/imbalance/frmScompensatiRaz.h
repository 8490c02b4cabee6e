/*
 * Declares the window's controls with their places, and the little state that ties the handlers
 * together. The controls build themselves through their initialisers, and the constructor later
 * adds styles and events. Calculation fills the labels and mostrata_ side by side, and the export
 * methods take the latter.
 */
#pragma once
// "Numeri scompensati": each Lotto number's imbalance over its last N outings on the
// chosen wheels or drawing seat, in a ten-by-ten table by decine, cadenze, figure or
// gemelli with each group's sum; printed and written to a text file.
#include "stats/imbalance/StampaScompensatiRaz.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stats {

// Members are constructed in the order they are declared, so Frame1 must stay ahead of the
// controls that receive its address.
class frmScompensatiRaz : public ui::Form {
public:
    static constexpr const char* FormName = "frmScompensatiRaz";
    frmScompensatiRaz();

    ui::Frame Frame1{*this, "Frame1", {120, 0, 9255, 1785}, "Parametri di ricerca", 1};
    // Boxes 1 to 10 run left to right, 480 apart, the tenth starting at 4395. Box 0, for all the
    // wheels, follows at 4875 and is wider, and box 11 comes last at 5600.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        const int x = i == 0 ? 4875 : i == 11 ? 5600 : 75 + 480 * (i - 1);
        return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{x, 300, i == 0 ? 705 : 460, 440}, "", i);
    }};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {6538, 300, 850, 440}, "Calcola"};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {7411, 300, 850, 440}, "Stampa"};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {8285, 300, 850, 440}, "File"};
    // The index selects caption and position here and the set of wheels in cmdSede_Click, so a
    // change of order has to be made in both.
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano", "Sede estraz. di Napoli"};
        static const int x[] = {72, 2088, 4116};
        return std::make_unique<ui::CommandButton>(&Frame1, "cmdSede", ui::Rect{x[i], 810, 1950, 375}, testi[i], i);
    }};
    ui::ComboBox cboFormazione{&Frame1, "cboFormazione", {6538, 810, 2625, 315}};
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        if (i == 0)
            return std::make_unique<ui::Label>(&Frame1, "Label1", ui::Rect{120, 1320, 3120, 255},
                                               "Ricerca dei numeri scompensati per", 0);
        return std::make_unique<ui::Label>(&Frame1, "Label1", ui::Rect{3760, 1320, 2620, 255},
                                           "estrazioni a retrocedere dal  fino al", 1);
    }};
    // Placed between the two Label1 captions so that the three read as one sentence.
    ui::TextBox txtNumeroVolte{&Frame1, "txtNumeroVolte", {3288, 1245, 450, 360}};
    ui::CommandButton cmdDataPrec{&Frame1, "cmdDataPrec", {6390, 1245, 380, 360}, "<"};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {6786, 1245, 1100, 360}};
    ui::CommandButton cmdDataSucc{&Frame1, "cmdDataSucc", {7878, 1245, 380, 360}, ">"};
    ui::CommandButton cmdUltima{&Frame1, "cmdUltima", {8250, 1245, 380, 360}, ">|"};
    ui::CommandButton cmdHelp{&Frame1, "cmdHelp", {8640, 1245, 500, 375}, "?"};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {0, 0, 100, 100}};

    // Only indexes 0 and 2 exist, the headings at the left and right of lblTitolo; code must not
    // loop from 0 to 2 over this array.
    ui::ControlArray<ui::Label> Label{std::vector<int>{0, 2}, [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label",
                                           i == 0 ? ui::Rect{360, 1920, 1095, 375} : ui::Rect{7440, 1920, 1695, 375},
                                           i == 0 ? "Decina" : "Somma", i);
    }};
    ui::Label lblTitolo{*this, "lblTitolo", {1440, 1920, 6015, 375}, "Scompensati"};
    // Cell 23 has r = 2 and c = 2, so it lies at 1440 + 1200 = 2640 across and 2280 + 1680 = 3960
    // down. Cells are 615 wide at steps of 600, so neighbours overlap by 15 and no gap shows.
    ui::ControlArray<ui::Label> lblDescrizione{ui::Range(1, 100), [this](int k) {
        const int r = (k - 1) / 10, c = (k - 1) % 10;
        return std::make_unique<ui::Label>(*this, "lblDescrizione", ui::Rect{1440 + 600 * c, 2280 + 840 * r, 615, 375},
                                           "", k);
    }};
    // The value of cell k sits 360 below its number in lblDescrizione; the two arrays must keep
    // the same numbering and steps.
    ui::ControlArray<ui::Label> lblScompenso{ui::Range(1, 100), [this](int k) {
        const int r = (k - 1) / 10, c = (k - 1) % 10;
        return std::make_unique<ui::Label>(*this, "lblScompenso", ui::Rect{1440 + 600 * c, 2640 + 840 * r, 615, 375},
                                           "", k);
    }};
    // Here r counts from 1, unlike the r computed for the cells. The label lines up with the
    // values, not with the numbers above them.
    ui::ControlArray<ui::Label> lblDescrizioneDecina{ui::Range(1, 10), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblDescrizioneDecina", ui::Rect{480, 2640 + 840 * (r - 1), 945, 375},
                                           "", r);
    }};
    ui::ControlArray<ui::Label> lblSomma{ui::Range(1, 10), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblSomma", ui::Rect{7440, 2640 + 840 * (r - 1), 1575, 375}, "", r);
    }};

    // A cached count of ticked wheels, refreshed on load, on a wheel click and before each
    // calculation; 0 makes the calculation refuse.
    std::int16_t NumeroRuoteScelte = 0;
    // The combo's index, from 0 for Decine to 3 for Gemelli; single numbers are not among the
    // choices.
    int FormazioneScelta = 0;
    // True only while cmdSede_Click changes boxes in bulk, to silence chkRuota_Click.
    bool BloccoSede = false;

    // The table as shown, with the boxes' texts now: what the printout and report lay out.
    TabellaScompensatiMostrata TabellaMostrata() const;

private:
    // The table as the window last wrote it (the two boxes are read when printing).
    TabellaScompensatiMostrata mostrata_{"Decina", "Scompensati", {}, {}, {}};
    void Form_Load();
    void chkRuota_Click(int Index);
    void cmdSede_Click(int Index);
    void cmdCalcola_Click();
    void cmdDataPrec_Click();
    void cmdDataSucc_Click();
    void cmdUltima_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void PulisciTabella();
    std::string DescrizioneRuote();
};

} // namespace stats
