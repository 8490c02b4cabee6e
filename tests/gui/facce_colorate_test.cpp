// A colour a window gives a button's face is drawn exactly, on a command button and on a
// graphical check box (a button that stays down while ticked) alike: the restrictions' number
// boxes light yellow while ticked, the address in use green.
#include "GuiFixture.h"

#include "gui/Convert.h"
#include "ui/Color.h"
#include "ui/Controls.h"

#include <QImage>
#include <QWidget>

#include <string>

namespace {

constexpr ui::Color Giallo = 12648447; // red 255, green 255, blue 192
constexpr ui::Color Verde = 65280;
constexpr ui::Color RossoChiaro = 12632319;

class frmFacce : public ui::Form {
public:
    frmFacce() : Form("frmFacce") {
        SetCaption("Facce");
        SetClientSize(6000, 3000);
        cmdUrl.SetBackColor(Verde);
        chkSette.SetBackColor(Giallo);
        chkSette.SetForeColor(16711680);
        chkSette.SetValue(ui::vbChecked);
        chkOtto.SetBackColor(RossoChiaro);
        chkOtto.SetForeColor(255);
    }
    ui::CommandButton cmdUrl{*this, "cmdUrl", {120, 120, 2400, 495}, "Url predefinita"};
    ui::CheckBox chkSette{*this, "chkSette", {120, 900, 350, 350}, "7"};
    ui::CheckBox chkOtto{*this, "chkOtto", {600, 900, 350, 350}, "8"};
    ui::CheckBox chkNove{*this, "chkNove", {1080, 900, 350, 350}, "9"};
};

class FacceColorate : public GuiFixture {};

// The share of the widget's pixels in exactly the colour.
double Quota(QWidget& w, const QColor& colore) {
    const QImage faccia = w.grab().toImage();
    int uguali = 0;
    for (int y = 0; y < faccia.height(); ++y)
        for (int x = 0; x < faccia.width(); ++x) uguali += faccia.pixelColor(x, y).rgb() == colore.rgb();
    return faccia.isNull() ? 0 : double(uguali) / (faccia.width() * faccia.height());
}

TEST_F(FacceColorate, TheWindowsColourIsTheFaceOfAButtonAndOfAGraphicalCheckBox) {
    auto& f = ui::form<frmFacce>();
    f.Show();
    Settle();
    struct Caso {
        ui::Control& controllo;
        ui::Color colore;
    } casi[] = {{f.cmdUrl, Verde}, {f.chkSette, Giallo}, {f.chkOtto, RossoChiaro}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.controllo.Name());
        QWidget* w = WidgetOf(c.controllo);
        ASSERT_NE(w, nullptr);
        EXPECT_GE(Quota(*w, gui::ToQColor(c.colore)), 0.5);
    }
    // A box the window leaves in the system's face keeps the style's face; one it colours later
    // shows the colour, and the system's face again when given it back.
    QWidget* nove = WidgetOf(f.chkNove);
    EXPECT_LT(Quota(*nove, gui::ToQColor(Giallo)), 0.1);
    f.chkNove.SetBackColor(Giallo);
    Settle();
    EXPECT_GE(Quota(*nove, gui::ToQColor(Giallo)), 0.5);
    f.chkNove.SetBackColor(ui::vbButtonFace);
    Settle();
    EXPECT_LT(Quota(*nove, gui::ToQColor(Giallo)), 0.1);
}

} // namespace
