/*
 * Builds a window out of member initializers: a control's parent, name, rectangle and, for many,
 * its caption stand in its declaration. Five frames divide it, each with one check box that
 * announces a restriction and the controls that give its details. Repeated controls come from
 * ControlArray factories, which turn an index into a position and a caption. Members are
 * constructed in declaration order, so a frame has to stand above the controls that take its
 * address. The class declares no data besides its controls, so the choices being edited live in
 * the controls themselves.
 */
#pragma once
// The restriction editor "Restrizioni di ricerca": the search restrictions of the
// current game (numbers, weekdays, months, a period of the year, days of the month),
// read from and written to the game's restriction section.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>
#include <string>

namespace shell {

class frmOpzioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmOpzioni";
    frmOpzioni();

    // Numbers
    ui::Frame fraNumeri{*this, "fraNumeri", {60, 60, 4080, 5155}, "Numeri"};
    ui::CheckBox chkNumeri{&fraNumeri, "chkNumeri", {180, 360, 3800, 255},
                           "Considera solo i seguenti numeri nelle ricerche:"};
    // The index is the lottery number itself, 1 to 90, so code can use chkNumero with a number
    // directly, without an offset. Ten columns by nine rows: n = 47 gives column 46 % 10 = 6 and
    // row 46 / 10 = 4, hence left 2400 and top 2415. The last one, 90, uses the last entry of both
    // tables (3540, 3945), so a wider range would read past the end of tops.
    ui::ControlArray<ui::CheckBox> chkNumero{ui::Range(1, 90), [this](int n) {
        static constexpr int lefts[] = {120, 495, 885, 1260, 1635, 2025, 2400, 2775, 3165, 3540};
        static constexpr int tops[] = {900, 1275, 1665, 2040, 2415, 2805, 3180, 3555, 3945};
        auto c = std::make_unique<ui::CheckBox>(&fraNumeri, "chkNumero",
                                                ui::Rect{lefts[(n - 1) % 10], tops[(n - 1) / 10], 350, 350},
                                                std::to_string(n), n);
        c->SetFont({"MS Sans Serif", 8, true});
        return c;
    }};
    ui::CommandButton cmdSeleziona{&fraNumeri, "cmdSeleziona", {120, 4440, 1480, 435}, "Seleziona tutti"};
    ui::CommandButton cmdElimina{&fraNumeri, "cmdElimina", {1740, 4440, 1480, 435}, "Elimina tutti"};
    ui::Label lblSelezionati{&fraNumeri, "lblSelezionati", {3420, 4470, 450, 375}, "0"};

    // Weekdays
    ui::Frame fraGiorni{*this, "fraGiorni", {4200, 60, 4092, 2295}, "Giorni"};
    ui::CheckBox chkGiorni{&fraGiorni, "chkGiorni", {180, 300, 3000, 255}, "Considera solo estrazioni"};
    // Days count from 1 = Domenica to 7 = Sabato, so the week starts on Sunday here; reordering
    // the names would change what an index means. Four go in the first column and three in the
    // second: i = 5, Giovedì, gives column 4 / 4 = 1 and row 4 % 4 = 0, hence left 2220 and top
    // 900.
    ui::ControlArray<ui::CheckBox> chkDay{ui::Range(1, 7), [this](int i) {
        static const char* const giorni[] = {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};
        return std::make_unique<ui::CheckBox>(&fraGiorni, "chkDay",
                                              ui::Rect{420 + 1800 * ((i - 1) / 4), 900 + 300 * ((i - 1) % 4), 1600, 255},
                                              giorni[i - 1], i);
    }};

    // Months
    ui::Frame fraMesi{*this, "fraMesi", {4200, 2340, 4092, 2885}, "Mesi"};
    ui::CheckBox chkMesi{&fraMesi, "chkMesi", {180, 300, 3000, 255}, "Considera solo estrazioni"};
    // Label1(0) in the weekdays' frame, Label1(1) in the months' frame.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(i == 0 ? &fraGiorni : &fraMesi, "Label1", ui::Rect{420, 570, 3000, 255},
                                           i == 0 ? "avvenute nei seguenti giorni:" : "avvenute nei seguenti mesi:", i);
    }};
    // The index is the calendar month, 1 to 12, in two columns of six: i = 8, Agosto, gives column
    // 7 / 6 = 1 and row 7 % 6 = 1, hence left 2220 and top 1200.
    ui::ControlArray<ui::CheckBox> chkMese{ui::Range(1, 12), [this](int i) {
        static const char* const mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                           "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
        return std::make_unique<ui::CheckBox>(&fraMesi, "chkMese",
                                              ui::Rect{420 + 1800 * ((i - 1) / 6), 900 + 300 * ((i - 1) % 6), 1600, 255},
                                              mesi[i - 1], i);
    }};

    // Period of the year
    ui::Frame fraPeriodo{*this, "fraPeriodo", {60, 5220, 4752, 1392}, "Periodo"};
    ui::CheckBox chkPeriodo{&fraPeriodo, "chkPeriodo", {120, 300, 4500, 255},
                            "Considera solo estrazioni avvenute nel seguente periodo:"};
    ui::Label Label10{&fraPeriodo, "Label10", {120, 720, 500, 255}, "Tra il"};
    ui::Label Label11{&fraPeriodo, "Label11", {2400, 720, 400, 255}, "e il"};
    // Index 0 is the start of the period, after "Tra il", and index 1 its end, after "e il".
    // cboMese uses the same two indexes, so a date is the pair of boxes with equal index.
    ui::ControlArray<ui::ComboBox> cboGiorno{ui::Range(0, 1), [this](int i) {
        auto c = std::make_unique<ui::ComboBox>(&fraPeriodo, "cboGiorno", ui::Rect{i == 0 ? 600 : 2800, 680, 600, 315}, i);
        c->Style = 2;
        return c;
    }};
    // Each month box starts 30 units after the day box of its index ends: 600 + 600 + 30 = 1230
    // and 2800 + 600 + 30 = 3430. Moving or widening cboGiorno means changing these lefts too.
    ui::ControlArray<ui::ComboBox> cboMese{ui::Range(0, 1), [this](int i) {
        auto c = std::make_unique<ui::ComboBox>(&fraPeriodo, "cboMese", ui::Rect{i == 0 ? 1230 : 3430, 680, 1150, 315}, i);
        c->Style = 2;
        return c;
    }};

    // Days of the month
    ui::Frame fraGiorniMese{*this, "fraGiorniMese", {4920, 5220, 3372, 1392}, "Dal giorno al giorno"};
    ui::CheckBox chkGiorniMese{&fraGiorniMese, "chkGiorniMese", {120, 300, 3100, 255},
                               "Considera solo estrazioni avvenute tra:"};
    ui::ControlArray<ui::Label> lblLabel{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(&fraGiorniMese, "lblLabel", ui::Rect{i == 0 ? 360 : 1500, 760, i == 0 ? 345 : 450, 255},
                                           i == 0 ? "il" : "e il", i);
    }};
    ui::ComboBox cboGiornoDal{&fraGiorniMese, "cboGiornoDal", {720, 720, 650, 315}};
    ui::ComboBox cboGiornoAl{&fraGiorniMese, "cboGiornoAl", {1992, 720, 650, 315}};
    ui::Label Label{&fraGiorniMese, "Label", {360, 1080, 2900, 255}, "di ogni mese selezionato"};

    ui::CommandButton cmdOk{*this, "cmdOk", {2003, 6750, 1395, 395}};
    ui::CommandButton cmdAnnulla{*this, "cmdAnnulla", {3503, 6750, 1395, 395}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5003, 6750, 1395, 395}};

private:
    void Form_Load();
    void Form_Unload();
    void CaricaRestrizioni();
    // False when the day range was refused: nothing has been written then.
    bool SalvaRestrizioni();
    void ContaNumeriSelezionati();
    // n is an index of chkNumero, so it has to lie between 1 and 90.
    void ColoraNumero(int n);
    void AbilitaPeriodo(bool on);
    void chkNumeri_Click();
    void chkGiorni_Click();
    void chkMesi_Click();
    void chkPeriodo_Click();
    void chkGiorniMese_Click();
    void cmdSeleziona_Click();
    void cmdElimina_Click();
    void cmdOk_Click();
};

} // namespace shell
