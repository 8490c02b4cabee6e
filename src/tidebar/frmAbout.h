#pragma once
// The about box of the control, shown modally by its AboutBox method.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace tidebar {

class frmAbout : public ui::Form {
public:
    frmAbout();
    // Loads the one about box, centres it on the owner and shows it modally.
    static void ShowFor(ui::Form& owner);

    ui::Control Picture1{*this, ui::Kind::PictureBox, "Picture1", {540, 60, 1500, 720}};
    ui::Control Picture2{*this, ui::Kind::PictureBox, "Picture2", {120, 840, 5475, 1215}};
    ui::Image Image1{*this, "Image1", {60, 2160, 5580, 30}};
    ui::Label lblVer{*this, "lblVer", {2190, 60, 3435, 345}};
    ui::CommandButton cmdOk{*this, "cmdOk", {1740, 2430, 2445, 375}, "Ok"};
};

} // namespace tidebar
