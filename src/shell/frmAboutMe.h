#pragma once
// The about box "Informazioni su Quintara": the program's name and version, the
// support mail address and the system information button.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>

namespace shell {

class frmAboutMe : public ui::Form {
public:
    static constexpr const char* FormName = "frmAboutMe";
    frmAboutMe();

    // The system information tool of the original platform has no counterpart here:
    // the button gives the message for a tool that is not available.
    void StartSysInfo();

    ui::Image Image1{*this, "Image1", {240, 240, 720, 720}};
    ui::Label lblTitle{*this, "lblTitle", {1200, 240, 4200, 480}, "Titolo applicazione"};
    ui::Label lblVersion{*this, "lblVersion", {1200, 780, 4200, 255}, "Versione"};
    ui::ControlArray<ui::LineControl> Line1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::LineControl>(*this, "Line1", 120, 1200 + 15 * i, 5600, 1200 + 15 * i, i);
    }};
    ui::Label lblDisclaimer{*this, "lblDisclaimer", {240, 1320, 5300, 900},
                            "Quintara è un programma di statistica sulle estrazioni del lotto: nessun metodo "
                            "garantisce vincite. Giocare responsabilmente."};
    ui::LineControl Line2{*this, "Line2", 120, 2340, 5600, 2340};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{240, 2520, 700, 255}, "E-mail:", i);
    }};
    ui::Label lblMail{*this, "lblMail", {1000, 2520, 3000, 255}};
    ui::CommandButton cmdSysInfo{*this, "cmdSysInfo", {4200, 2880, 1400, 375}, "Info sistema..."};
    ui::CommandButton cmdOk{*this, "cmdOk", {4200, 2400, 1400, 375}};

private:
    void Form_Load();
};

} // namespace shell
