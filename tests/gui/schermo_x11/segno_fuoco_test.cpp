// The mark of the keyboard on the real X screen: the control that has the focus stands in a dark
// ring a user finds at a glance, whatever its kind, from the moment its window opens, and the
// ring follows Tab from control to control.
#include "ProgrammaSulloSchermo.h"

#include "ui/Controls.h"
#include "ui/Form.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <string>

namespace {

using namespace schermo_x11;

class SegnoFuocoSchermo : public ProgrammaSulloSchermo {
protected:
    // The share of dark pixels on the screen in the band one and two pixels outside the widget.
    static double Scuri(gui::FormWindow& finestra, QWidget& w) {
        const QPoint in = w.mapTo(&finestra, QPoint(0, 0));
        const QRect fuori(in - QPoint(3, 3), w.size() + QSize(6, 6));
        const QImage schermo = finestra.screen()->grabWindow(finestra.winId(), fuori.x(), fuori.y(), fuori.width(),
                                                             fuori.height()).toImage();
        int scuri = 0, tutti = 0;
        for (int y = 0; y < schermo.height(); ++y)
            for (int x = 0; x < schermo.width(); ++x) {
                const int dx = std::min(x, schermo.width() - 1 - x), dy = std::min(y, schermo.height() - 1 - y);
                if (std::min(dx, dy) != 1 && std::min(dx, dy) != 2) continue; // the band, not the inside
                ++tutti;
                if (qGray(schermo.pixel(x, y)) < 60) ++scuri;
            }
        return tutti ? double(scuri) / tutti : 0;
    }
};

// 10eLotto Kestrel as it opens, then each control Tab reaches: a ring around the one with the focus.
TEST_F(SegnoFuocoSchermo, TheControlWithTheFocusStandsInARingFromTheWindowsOpening) {
    auto& gioco = static_cast<ui::ComboBox&>(*principale->FindControl("cboGioco"));
    for (int i = 0; i < gioco.ListCount(); ++i)
        if (gioco.List(i).find("10") != std::string::npos) gioco.SetListIndex(i);
    AttendiEventi();
    Premi(*principale, "mnuMetodiKestrel10eLotto");
    ui::Form* f = Aperta("frmKestrel10eLotto");
    ASSERT_NE(f, nullptr);
    gui::FormWindow& finestra = *Win(*f);
    ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(finestra); }));
    int visti = 0;
    for (int passo = 0; passo < 12; ++passo) {
        AttendiEventi();
        QWidget* w = nullptr;
        ASSERT_TRUE(Aspetta([&] {
            w = f->ActiveControl() ? finestra.WidgetOf(*f->ActiveControl()) : nullptr;
            return w && (w == QApplication::focusWidget() || w->isAncestorOf(QApplication::focusWidget()));
        })) << "no control has the keys";
        SCOPED_TRACE(w->objectName().toStdString());
        double scuri = 0;
        EXPECT_TRUE(Aspetta([&] { return (scuri = Scuri(finestra, *w)) >= 0.9; }, 1500)) << scuri;
        ++visti;
        ASSERT_TRUE(Tasto("Tab"));
    }
    EXPECT_EQ(visti, 12);
}

} // namespace
