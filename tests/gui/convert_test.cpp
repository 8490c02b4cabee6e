// The conversions between the layer's values and Qt's.
#include "gui/Convert.h"
#include "ui/Constants.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace ui;

namespace {

TEST(Conversions, ColoursAreDecimalRgbWithRedInTheLowByte) {
    EXPECT_EQ(gui::ToQColor(10276301), QColor(205, 205, 156));
    EXPECT_EQ(gui::ToQColor(vbButtonFace), QColor(240, 240, 240)) << "a system colour takes its scheme value";
    EXPECT_EQ(gui::FromQColor(QColor(205, 205, 156)), 10276301u);
}

TEST(Conversions, TheWindowsFontsMapToInstalledOnes) {
    const QString sans = gui::FontFamily("MS Sans Serif");
    for (const char* name : {"Arial", "Tahoma", "arial", "Nessun font del genere"})
        EXPECT_EQ(gui::FontFamily(name), sans) << name;
    EXPECT_FALSE(QFontInfo(QFont(sans)).fixedPitch());
    // Whatever other monospace fonts the machine has (some count as fixed pitch to
    // fontconfig and not to Qt), the fixed-pitch names keep their columns.
    const std::string mono = gui::S(gui::FontFamily("Courier New"));
    for (const char* name :
         {"Courier New", "courier new", "Courier", "Lucida Console", "Consolas", "Fixedsys", "Terminal"})
        EXPECT_EQ(gui::S(gui::FontFamily(name)), mono) << name;
    EXPECT_TRUE(QFontInfo(QFont(gui::Q(mono))).fixedPitch()) << mono;
    // The install script puts the families with the metrics of Arial, Times New Roman and
    // Courier New on every build machine: the windows' captions fit as they were drawn.
    if (QFontDatabase::families().contains("Liberation Sans")) {
        EXPECT_EQ(sans, "Liberation Sans");
        EXPECT_EQ(gui::FontFamily("Times New Roman"), "Liberation Serif");
        EXPECT_EQ(mono, "Liberation Mono");
    }

    QFont bold = gui::ToQFont(Font{"Arial", 12, true, true});
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 12);
    EXPECT_TRUE(bold.bold());
    EXPECT_TRUE(bold.italic());
}

TEST(Conversions, NeighboursInTwipsStayNeighboursInPixels) {
    // At 96 dpi, 15 twips a pixel; places that do not fall on whole pixels round so that
    // two controls that touch in twips touch on the screen.
    QRect a = gui::ToPixels(Rect{100, 0, 410, 300});
    QRect b = gui::ToPixels(Rect{510, 0, 400, 300});
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(gui::ToPixels(Rect{1500, 750, 3000, 450}), QRect(100, 50, 200, 30));
    EXPECT_EQ(gui::ToTwips(100), 1500);
}

TEST(Conversions, KeysAndCaptions) {
    struct Case {
        int key;
        int code;
    };
    for (const Case& c : {Case{Qt::Key_A, 65}, Case{Qt::Key_5, 53}, Case{Qt::Key_Return, 13}, Case{Qt::Key_Enter, 13},
                          Case{Qt::Key_Escape, 27}, Case{Qt::Key_F1, 112}, Case{Qt::Key_F12, 123}, Case{Qt::Key_Left, 37},
                          Case{Qt::Key_Delete, 46}, Case{Qt::Key_Backspace, 8}, Case{Qt::Key_Eacute, 0}})
        EXPECT_EQ(gui::VbKeyCode(c.key), c.code) << c.key;
    EXPECT_EQ(gui::VbShift(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(gui::KeyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a")), 'a');
    EXPECT_EQ(gui::KeyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t")), 0) << "Tab types nothing";
    EXPECT_EQ(gui::KeyAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Egrave, Qt::NoModifier, QString::fromUtf8("è"))), 0xE8);
    EXPECT_EQ(gui::PlainCaption("&File && Archivi"), "File & Archivi");
}

} // namespace
