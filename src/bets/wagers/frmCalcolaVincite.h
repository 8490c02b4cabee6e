/*
 * Lays out the calculator window as members that build themselves when the form is constructed.
 * The stake, win and count boxes of a sorte all take their height from Riga, so one change there
 * moves the whole line. The values the calculation needs beyond the boxes are kept in three
 * private members filled when the form loads.
 */
#pragma once
// The win calculator of the prize table editor: numbers played, wheels and numbers drawn,
// a stake on each sorte; shows each sorte's gross win and winning combinations, the total
// stake and the net win after tax.
#include "bets/wagers/CalcoloVincite.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace bets {

class frmCalcolaVincite : public ui::Form {
public:
    static constexpr const char* FormName = "frmCalcolaVincite";
    frmCalcolaVincite();

    ui::ControlArray<ui::Label> Label4{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label4", ui::Rect{120, 180 + 420 * i, 1800, 255},
                                           i == 0 ? "Numeri giocati ----->" : "Numeri sortiti ----->", i);
    }};
    ui::ComboBox cboNumeroNumeri{*this, "cboNumeroNumeri", {1980, 120, 735, 315}};
    ui::ControlArray<ui::Label> Label3{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label3", ui::Rect{2820 + 1500 * i, 180, i == 0 ? 500 : 1000, 255},
                                           i == 0 ? "su" : "ruota/e", i);
    }};
    ui::ComboBox cboRuote{*this, "cboRuote", {3420, 120, 735, 315}};
    ui::ComboBox cboSortiti{*this, "cboSortiti", {1980, 540, 735, 315}};

    // The four parallel arrays are read with the same index, so a heading added or moved must
    // change in all of them and in the range.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 5), [this](int i) {
        static const char* testi[] = {"Puntata", "Vincita lorda", "Sorte", "Giocata totale", "Vincita netta", "Q.tà"};
        static const int x[] = {2280, 3360, 120, 5520, 5520, 4560};
        static const int y[] = {1020, 1020, 1020, 1020, 1980, 1020};
        static const int w[] = {1060, 1200, 1200, 1200, 1200, 900}; // each ends before the next heading
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{x[i], y[i], w[i], 255}, testi[i], i);
    }};
    ui::ControlArray<ui::Label> lblDescrizPuntata{ui::Range(0, 6), [this](int i) {
        static const char* testi[] = {"Estratto...........................", "Ambo.................................",
                                      "Terno...................................", "Quaterna...........................",
                                      "Cinquina..........................", "Estratto det...............",
                                      "Ambetto..............................."};
        // These labels count from 0 while sorti count from 1, hence i + 1; the extra 30 sets the
        // label slightly lower than the box on its line.
        return std::make_unique<ui::Label>(*this, "lblDescrizPuntata", ui::Rect{120, Riga(i + 1) + 30, 2100, 255},
                                           testi[i], i);
    }};
    // 0 the total stake, 1..7 the stake on each sorte.
    ui::ControlArray<ui::TextBox> txtPuntata{ui::Range(0, 7), [this](int i) {
        // Index 0 is placed in the totals column on the right, outside the grid. Riga is static,
        // so it can be called while the form is still being built.
        ui::Rect r = i == 0 ? ui::Rect{5520, 1320, 1500, 315} : ui::Rect{2280, Riga(i), 960, 315};
        return std::make_unique<ui::TextBox>(*this, "txtPuntata", r, "", i);
    }};
    // 0 the net win, 1..7 the gross win of each sorte.
    ui::ControlArray<ui::TextBox> txtVincita{ui::Range(0, 7), [this](int i) {
        ui::Rect r = i == 0 ? ui::Rect{5520, 2280, 1500, 315} : ui::Rect{3360, Riga(i), 1080, 315};
        return std::make_unique<ui::TextBox>(*this, "txtVincita", r, "", i);
    }};
    // Starts at 1 because the totals have no count of winning combinations; loops over this array
    // must not touch index 0.
    ui::ControlArray<ui::TextBox> txtQuanti{ui::Range(1, 7), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtQuanti", ui::Rect{4560, Riga(i), 720, 315}, "", i);
    }};
    ui::ControlArray<ui::Label> lblDescrizioneTassazione{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblDescrizioneTassazione", ui::Rect{5520, 2880 + 300 * i, 2000, 255},
                                           "", i);
    }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {120, 4320, 495, 495}};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {720, 4320, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {1320, 4320, 495, 495}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {1920, 4320, 495, 495}};

private:
    // Rows downwards: Estratto, Estratto determinato, Ambetto, Ambo, Terno, Quaterna, Cinquina.
    static int Riga(int sorte);
    void Form_Load();
    void cboNumeroNumeri_Click();
    void cmdCalcola_Click();
    void cmdCancella_Click();
    void PulisciRisultati();
    void Abilita(int sorte, bool abilita);

    // Indexed by numbers played, 1 to 10, then by sorte, 1 to 7. A combination that cannot be
    // played holds 0.
    TabellaPremi premi_{};
    // The amount of a win left untaxed, in euro; a negative value in the table is stored as 0.
    double franchigia_ = 0;
    // Set when the prize table could not be opened. It stays set, so later loads of this object
    // close at once.
    bool rifiutata_ = false;
};

} // namespace bets
