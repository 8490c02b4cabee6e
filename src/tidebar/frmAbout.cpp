/*
 * Builds the about box once and shows it modally over whichever window asks for it.
 */
#include "tidebar/frmAbout.h"

#include "ui/App.h"
#include "ui/Constants.h"

namespace tidebar {

frmAbout::frmAbout() : ui::Form("frmAbout") {
    SetCaption("Tidebar About Box");
    Move(0, 0, 5715, 2925);
    SetBorderStyle(1); // fixed single
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    Image1.Stretch = true;
    lblVer.SetForeColor(ui::vbRed);
    lblVer.SetFont(ui::Font{"Tahoma", 9.75, true});
    lblVer.Alignment = ui::vbCenter;

    FormLoad = [this] { lblVer.SetCaption(std::string("Tidebar Ver. ") + "Beta 0.07"); };
    ui::ChiudeLaFinestra(cmdOk);
}

// An owner at left 1000 and 9715 wide puts the 5715-wide box at 1000 + 4000 / 2 = 3000; a narrower
// owner is overhung equally on both sides.
void frmAbout::ShowFor(ui::Form& owner) {
    frmAbout& box = ui::form<frmAbout>();
    box.Move(owner.Left() + (owner.Width() - box.Width()) / 2, owner.Top() + (owner.Height() - box.Height()) / 2);
    box.Show(ui::vbModal, &owner);
}

} // namespace tidebar
