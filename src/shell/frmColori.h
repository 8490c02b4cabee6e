#pragma once
// The colours dialog "Colori": the window, label and list colours of the current
// game, stored in the game's settings section and applied at once to every window.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>

namespace shell {

class frmColori : public ui::Form {
public:
    static constexpr const char* FormName = "frmColori";
    frmColori();

    ui::ControlArray<ui::CommandButton> cmdColore{ui::Range(0, 2), [this](int i) {
        auto b = std::make_unique<ui::CommandButton>(*this, "cmdColore", ui::Rect{2400, 240 + 480 * i, 900, 375}, "", i);
        b->SetToolTipText("Un click per cambiare il colore");
        return b;
    }};
    ui::Label lblForm{*this, "lblForm", {240, 300, 2000, 255}, "Colore del form"};
    ui::Label Label1{*this, "Label1", {240, 780, 2000, 255}, "Colore etichette"};
    ui::ControlArray<ui::Label> lblPath{ui::Range(2, 2), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblPath", ui::Rect{240, 1260, 2000, 255}, "Colore liste", i);
    }};
    ui::CommandButton cmdDefault{*this, "cmdDefault", {240, 1800, 1200, 375}, "Default"};
    ui::CommandButton cmdOk{*this, "cmdOk", {240, 2400, 900, 400}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {1320, 2400, 900, 400}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2400, 2400, 900, 400}};

private:
    void Form_Load();
    void MettiPredefiniti();
    void cmdColore_Click(int index);
    void cmdOk_Click();
    void Label1_DblClick();
    void lblPath_DblClick();
    void lblForm_DblClick();
};

} // namespace shell
