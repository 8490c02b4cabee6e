/*
 * Declares a window whose controls are members that create and place themselves inside one frame.
 * The indices agree across the arrays: 0 and 1 are the two groups typed in, 2 is the row of the
 * result. The constructor attaches the actions to them.
 */
#pragma once
// " Convergenze": the numbers two groups have in common, in ascending order, with the size
// of each group and the count of the convergences.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>

namespace forecast {

class frmConvergenze : public ui::Form {
public:
    static constexpr const char* FormName = "frmConvergenze";
    frmConvergenze();

    // Must stay ahead of the other controls: members are built in the order of declaration, and
    // the rest take this frame as their parent.
    ui::Frame fraConvergenze{*this, "fraConvergenze", {120, 60, 7200, 3600}};
    ui::Label lblIstruzioni{&fraConvergenze, "Label1", {120, 240, 6900, 255},
                            "Inserisci 2 gruppi di numeri tra 1 e 90, separati da un trattino"};
    // Rows are 720 apart: the labels stand at 600, 1320 and 2040, and each box 260 below its
    // label.
    ui::ControlArray<ui::Label> lblGruppo{ui::Range(0, 2), [this](int i) {
        static constexpr const char* testi[] = {"1° gruppo numeri", "2° gruppo numeri", "Convergenze"};
        return std::make_unique<ui::Label>(&fraConvergenze, "Label2", ui::Rect{120, 600 + 720 * i, 2400, 255},
                                           testi[i], i);
    }};
    ui::ControlArray<ui::TextBox> txtSerieNumeri{ui::Range(0, 2), [this](int i) {
        return std::make_unique<ui::TextBox>(&fraConvergenze, "txtSerieNumeri", ui::Rect{120, 860 + 720 * i, 5200, 375},
                                             "", i);
    }};
    // Only the two input rows have a paste button. The copy button takes the same place in the
    // third row, as 860 + 720 * 2 is its 2300.
    ui::ControlArray<ui::CommandButton> cmdIncollaConvergenze{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(&fraConvergenze, "cmdIncollaConvergenze",
                                                   ui::Rect{5400, 860 + 720 * i, 800, 375}, "Incolla", i);
    }};
    ui::CommandButton cmdCopia{&fraConvergenze, "cmdCopia", {5400, 2300, 800, 375}, "Copia"};
    ui::ControlArray<ui::Label> lblQuantiNumeri{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(&fraConvergenze, "lblQuantiNumeri", ui::Rect{6300, 920 + 720 * i, 700, 255},
                                           "0", i);
    }};
    // Placed where a third element of the array above would be, 920 + 720 * 2 = 2360.
    ui::Label lblQuanteConvergenze{&fraConvergenze, "lblQuanteConvergenze", {6300, 2360, 700, 255}, "0"};
    ui::CommandButton cmdConvergi{&fraConvergenze, "cmdConvergi", {120, 3000, 2000, 435}, "Trova convergenze"};
    ui::CommandButton cmdCancellaTutto{&fraConvergenze, "cmdCancellaTutto", {2280, 3000, 2000, 435}, "Cancella tutto"};
    ui::CommandButton cmdChiudi{&fraConvergenze, "cmdChiudi", {4440, 3000, 1400, 435}, "Chiudi"};

private:
    void cmdConvergi_Click();
    // The common numbers as written in their locked box: the copy takes them from here.
    std::string comuni_;
    // The one place that writes comuni_, so the box and the text to copy cannot differ as long as
    // results pass through here.
    void MostraComuni(const std::string& testo);
};

} // namespace forecast
