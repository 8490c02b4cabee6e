/*
 * Lays out the options window and holds its check boxes, which carry the choices between loading
 * and cmdOk. Form_Load ticks them from the settings, and cmdOk_Click writes them back and closes.
 */
#pragma once
// The options dialog "Opzioni": the weekdays of the draws, the tips at start-up, the
// error log and the compatible mode, kept in section Options.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>

namespace shell {

class frmEsclusioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmEsclusioni";
    frmEsclusioni();

    ui::Frame Frame1{*this, "Frame1", {120, 120, 4200, 1500}, "Giorni estrazione :"};
    // Box i stands for character i - 1 of the stored "Giorni estrazione" text, so "NNYNYYY" ticks
    // boxes 3, 5, 6 and 7, Martedì, Giovedì, Venerdì and Sabato. The boxes run down three to a
    // column: box 5 gets column 1, row 1, at 1560, 660. Frame1 is their parent and must stay
    // declared above them.
    ui::ControlArray<ui::CheckBox> chkDay{ui::Range(1, 7), [this](int i) {
        static const char* const giorni[] = {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};
        return std::make_unique<ui::CheckBox>(&Frame1, "chkDay",
                                              ui::Rect{240 + 1320 * ((i - 1) / 3), 300 + 360 * ((i - 1) % 3), 1200, 255},
                                              giorni[i - 1], i);
    }};
    ui::Frame Frame2{*this, "Frame2", {120, 1740, 4200, 600}};
    ui::CheckBox chkLoadTipsAtStartup{&Frame2, "chkLoadTipsAtStartup", {240, 240, 3800, 255},
                                      "&Mostra i suggerimenti all'avvio"};
    ui::Frame fraLog{*this, "fraLog", {120, 2460, 4200, 600}};
    ui::CheckBox chkLog{&fraLog, "chkLog", {240, 240, 3800, 255}, "Abilita file log degli errori"};
    ui::Frame Frame3{*this, "Frame3", {120, 3180, 4200, 600}};
    ui::CheckBox chkCompatibile{&Frame3, "chkCompatibile", {240, 240, 3800, 255}, "Modalità compatibile"};
    ui::CommandButton cmdOk{*this, "cmdOk", {240, 3960, 1200, 400}};
    ui::CommandButton cmdAnnulla{*this, "cmdAnnulla", {1620, 3960, 1200, 400}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {3000, 3960, 1200, 400}};

private:
    void Form_Load();
    // With no day ticked it shows a message and stores nothing, leaving the window open.
    void cmdOk_Click();
};

} // namespace shell
