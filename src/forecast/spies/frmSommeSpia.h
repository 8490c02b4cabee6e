/*
 * Declares the window's controls, the row store of its two result lists and the texts its reports
 * need. The controls build themselves through member initialisers: each receives the window or a
 * frame as parent, so a frame has to be declared above the controls that take its address.
 * Controls placed in a frame use coordinates relative to it, while the two lists take window
 * coordinates chosen to fall inside Frame5. The private methods split the work into loading,
 * calculating, printing one of the two lists and composing the heading texts.
 */
#pragma once
// "Somme spia": up to twelve sums of two extracts of a Lotto wheel as spies, the numbers, ambi or
// terni drawn on the same wheel with them in the same draw or in the next N draws, and the
// combinations of sums that came out; the printouts and the text report of both lists.
#include "common/BarraAvanzamento.h"
#include "forecast/spies/ListeSpie.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>

namespace forecast::spie {

// The control arrays and the row store are tied to this object: the array builders capture its
// address and elenchi_ is built from its two lists. Members are constructed in declaration order
// and destroyed in reverse, so a control goes before the frame it was given.
class frmSommeSpia : public ui::Form {
public:
    static constexpr const char* FormName = "frmSommeSpia";
    frmSommeSpia();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4800, 1800}, "Somme da ricercare"};
    // Twelve captions in two rows of six, 780 apart across and 690 down. Index 8 gives column 7 %
    // 6 = 1 and row 7 / 6 = 1, which is the position 900, 960.
    ui::ControlArray<ui::Label> Label10{ui::Range(1, 12), [this](int i) {
        return std::make_unique<ui::Label>(&Frame1, "Label10",
                                           ui::Rect{120 + 780 * ((i - 1) % 6), 270 + 690 * ((i - 1) / 6), 600, 255},
                                           std::to_string(i), i);
    }};
    // Uses the same grid as Label10 but 270 lower, so box i sits under caption i. The two formulas
    // have to change together or the numbers no longer match their boxes.
    ui::ControlArray<ui::TextBox> txtSommaTot{ui::Range(1, 12), [this](int i) {
        return std::make_unique<ui::TextBox>(&Frame1, "txtSommaTot",
                                             ui::Rect{120 + 780 * ((i - 1) % 6), 540 + 690 * ((i - 1) / 6), 600, 315}, "", i);
    }};
    ui::CommandButton cmdEliminaSomme{*this, "cmdEliminaSomme", {120, 1920, 495, 375}};
    ui::CheckBox chkTrovaF90{*this, "chkTrovaF90", {800, 1980, 1300, 255}, "Fuori 90"};
    ui::Label Label9{*this, "Label9", {120, 2460, 1500, 255}, "Ricerca di almeno"};
    ui::ComboBox cboQuanti{*this, "cboQuanti", {1700, 2400, 1500, 315}};

    // The range starts at 0, so there are twelve boxes, and here index 0 has a place of its own:
    // box 0 is at 5040 and box 11 at 9000.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{5040 + 360 * i, 120, 345, 435}, "", i);
    }};
    ui::CheckBox chkPosDetSpiati{*this, "chkPosDetSpiati", {5040, 660, 2100, 255}, "Posizione determinata"};
    ui::Label lblPosSpiati{*this, "lblPosSpiati", {7200, 660, 1500, 255}, "numeri spiati"};
    // Indexed from 1, so the index is also the drawn position shown as the caption.
    ui::ControlArray<ui::CheckBox> chkPosizioneS{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizioneS", ui::Rect{8800 + 380 * (p - 1), 630, 345, 315},
                                              std::to_string(p), p);
    }};

    // The labels, pickers and options below take &Frame4 as parent and are measured from its
    // corner, so moving the frame needs no change to them.
    ui::Frame Frame4{*this, "Frame4", {5040, 1020, 6840, 1680}, "Intervallo di ricerca"};
    ui::Label lblDal{&Frame4, "lblDal", {120, 270, 350, 255}, "Dal"};
    ui::DatePicker DTPickerDa{&Frame4, "DTPickerDa", {500, 240, 1500, 315}};
    ui::Label lblAl{&Frame4, "lblAl", {2100, 270, 300, 255}, "al"};
    ui::DatePicker DTPickerA{&Frame4, "DTPickerA", {2450, 240, 1500, 315}};
    ui::Label lbl3{&Frame4, "lbl3", {120, 660, 1500, 255}, "Cerca gli spiati:"};
    ui::OptionButton optStessaEstrazione{&Frame4, "optStessaEstrazione", {1700, 630, 2600, 255}, "nella stessa estrazione"};
    // "nelle [n] estrazioni successive": the box between the option and the rest of its words.
    ui::OptionButton optEstrazioniSuccessive{&Frame4, "optEstrazioniSuccessive", {1700, 950, 840, 255}, "nelle"};
    // Starts with 5. The limit of 18 is stated here only in the caption of the label that follows.
    ui::TextBox txtNumeroEstrazioni{&Frame4, "txtNumeroEstrazioni", {2550, 920, 450, 315}, "5"};
    ui::Label lblEstrazioniSuccessive{&Frame4, "lblEstrazioniSuccessive", {3060, 980, 3000, 255},
                                      "estrazioni successive (max 18)"};
    ui::CheckBox chk2Consecutive{&Frame4, "chk2Consecutive", {120, 1290, 4100, 255}, "Cerca le somme per 2 sortite consecutive"};
    ui::Label lblAttendibilita{&Frame4, "lblAttendibilita", {4300, 1290, 2400, 255}, "(attendibilità più elevata)"};

    ui::Frame Frame5{*this, "Frame5", {5040, 2760, 6840, 4500}, "Risultati"};
    ui::ComboBox cboSorte{&Frame5, "cboSorte", {120, 270, 1500, 315}};
    ui::Label lblMessaggio{&Frame5, "lblMessaggio", {1740, 300, 4980, 255}};
    // Index 0 is the right-hand heading and index 1 the left-hand one, so the order of the array
    // is not the order on screen. Both static tables need one entry for each index of the range.
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 1), [this](int i) {
        static const ui::Rect posti[] = {{4500, 660, 2220, 255}, {120, 660, 4300, 255}};
        static const char* const testi[] = {"Somme trovate", "Numeri spiati"};
        return std::make_unique<ui::Label>(&Frame5, "Label5", posti[i], testi[i], i);
    }};
    // The parent is the window, not Frame5, so the position is absolute: 5040 + 120 = 5160 puts
    // this list under the heading "Numeri spiati", and 5040 + 4500 = 9540 puts ListView2 under
    // "Somme trovate". Moving Frame5 therefore means moving both lists by hand.
    ui::ListView ListView1{*this, "ListView1", {5160, 3720, 4300, 3000}};
    ui::ListView ListView2{*this, "ListView2", {9540, 3720, 2220, 3000}};
    // The two lists' rows, which the printouts and reports take.
    ElenchiSpie elenchi_{ListView1, ListView2};
    // Relative to Frame5, so it lands at 2760 + 4080 = 6840 in the window, just below the lists,
    // which end at 3720 + 3000 = 6720.
    ui::Label Label12{&Frame5, "Label12", {120, 4080, 2000, 255}, "Estrazioni considerate :"};
    ui::Label lblEstrazioniConsiderate{&Frame5, "lblEstrazioniConsiderate", {2150, 4080, 900, 255}};

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 3000, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {720, 3000, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {1320, 3000, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {1920, 3000, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2520, 3000, 495, 495}, "?"};
    // Groups the choice of which of the two lists to print, with a way to cancel it.
    ui::Frame frameSceltaStampa{*this, "frameSceltaStampa", {120, 3600, 4800, 1260}};
    ui::CommandButton cmdStampaListaSpiati{&frameSceltaStampa, "cmdStampaListaSpiati", {120, 300, 2200, 375},
                                           "Stampa lista Spiati"};
    ui::CommandButton cmdStampaListaRicercati{&frameSceltaStampa, "cmdStampaListaRicercati", {2400, 300, 2200, 375},
                                              "Stampa lista Ricercati"};
    ui::CommandButton cmdAnnulla{&frameSceltaStampa, "cmdAnnulla", {120, 750, 2200, 375}, "Annulla"};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {3200, 3000, 800, 315}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {4100, 3000, 800, 315}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7440, 11760, 255}};

    // The texts of the last calculation that the reports print.
    std::string TestoRuote, TestoPosDetSpiati;

private:
    void Form_Load();
    void AggiornaQuanti();
    void SvuotaListe();
    void cboSorte_Click();
    void cmdCalcola_Click();
    void StampaLista(bool spiati);
    void cmdPrintToFile_Click();
    std::string TestoSomme() const;
    std::string TestoIntervallo() const;
    // The headings of the calculation that has just filled the lists, from the window as it ran.
    TestataSpie TestataControlli() const;
};

} // namespace forecast::spie
