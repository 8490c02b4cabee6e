// The mark of the keyboard on the real X screen: the control that has the focus stands in a dark
// ring a user finds at a glance, whatever its kind, from the moment its window opens, and the
// ring follows Tab from control to control.
#include "ProgrammaSulloSchermo.h"

#include "ui/App.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace schermo_x11;

class SegnoFuocoSchermo : public ProgrammaSulloSchermo {
protected:
    // The share of dark pixels in the band one and two pixels inside the picture's edge.
    static double ScuriNellaFascia(const QImage& foto) {
        int scuri = 0, tutti = 0;
        for (int y = 0; y < foto.height(); ++y)
            for (int x = 0; x < foto.width(); ++x) {
                const int dx = std::min(x, foto.width() - 1 - x), dy = std::min(y, foto.height() - 1 - y);
                if (std::min(dx, dy) != 1 && std::min(dx, dy) != 2) continue; // the band, not the inside
                ++tutti;
                if (qGray(foto.pixel(x, y)) < 60) ++scuri;
            }
        return tutti ? double(scuri) / tutti : 0;
    }
    // The share of dark pixels on the screen in the band one and two pixels outside the widget.
    static double Scuri(gui::FormWindow& finestra, QWidget& w) {
        const QPoint in = w.mapTo(&finestra, QPoint(0, 0));
        const QRect fuori(in - QPoint(3, 3), w.size() + QSize(6, 6));
        return ScuriNellaFascia(finestra.screen()
                                    ->grabWindow(finestra.winId(), fuori.x(), fuori.y(), fuori.width(), fuori.height())
                                    .toImage());
    }
    // The same band in the picture of the window that a print of it puts on paper.
    double ScuriStampati(ui::Form& f, gui::FormWindow& finestra, QWidget& w) {
        const ui::Picture foto = platform->FormImage(f);
        QImage immagine(foto.Width, foto.Height, QImage::Format_ARGB32);
        for (int y = 0; y < foto.Height; ++y)
            for (int x = 0; x < foto.Width; ++x) {
                const std::uint32_t c = foto.At(x, y); // red in the low byte, as the program's colours
                immagine.setPixel(x, y, qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)));
            }
        const QPoint in = w.mapTo(finestra.Client(), QPoint(0, 0));
        return ScuriNellaFascia(immagine.copy(QRect(in - QPoint(3, 3), w.size() + QSize(6, 6))));
    }
    // The widget of the control that has the keys, once the screen agrees it has them.
    static QWidget* ColFuoco(ui::Form& f, gui::FormWindow& finestra) {
        QWidget* w = nullptr;
        const bool visto = Aspetta([&] {
            w = f.ActiveControl() ? finestra.WidgetOf(*f.ActiveControl()) : nullptr;
            return w && (w == QApplication::focusWidget() || w->isAncestorOf(QApplication::focusWidget()));
        });
        return visto ? w : nullptr;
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
        QWidget* w = ColFuoco(*f, finestra);
        ASSERT_NE(w, nullptr) << "no control has the keys";
        SCOPED_TRACE(w->objectName().toStdString());
        double scuri = 0;
        EXPECT_TRUE(Aspetta([&] { return (scuri = Scuri(finestra, *w)) >= 0.9; }, 1500)) << scuri;
        ++visti;
        ASSERT_TRUE(Tasto("Tab"));
    }
    EXPECT_EQ(visti, 12);
}

// A window printed as it stands (a chart, a table) shows its controls on paper, not the ring around
// the button that was just pressed to print it.
TEST_F(SegnoFuocoSchermo, APrintedWindowShowsNoRing) {
    Premi(*principale, "mnuMetodiKestrel");
    ui::Form* f = Aperta("frmKestrel");
    ASSERT_NE(f, nullptr);
    gui::FormWindow& finestra = *Win(*f);
    ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(finestra); }));
    for (int passo = 0; passo < 4; ++passo) {
        AttendiEventi();
        QWidget* w = ColFuoco(*f, finestra);
        ASSERT_NE(w, nullptr) << "no control has the keys";
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(Aspetta([&] { return Scuri(finestra, *w) >= 0.9; }, 1500)) << "the ring is on the screen";
        EXPECT_LT(ScuriStampati(*f, finestra, *w), 0.5) << "the ring is on paper";
        EXPECT_GE(Scuri(finestra, *w), 0.9) << "the ring is back on the screen";
        ASSERT_TRUE(Tasto("Tab"));
    }
}

// A check box's caption takes the free room up to the control beside it, the ring around that
// control or not: the ring is no control of the window's.
TEST_F(SegnoFuocoSchermo, ACaptionTakesTheRoomUpToTheNextControlThoughThatOneHasTheRing) {
    struct frmAccanto : ui::Form {
        frmAccanto() : ui::Form("frmAccanto") { SetCaption("Accanto"); }
        ui::CheckBox chkLungo{*this, "chkLungo", {120, 120, 900, 300}, "Escludi le quattro superstar dal calcolo"};
        ui::TextBox txtAccanto{*this, "txtAccanto", {1800, 120, 1200, 300}};
    };
    auto& f = static_cast<frmAccanto&>(ui::app().Adopt(std::make_unique<frmAccanto>()));
    f.Show();
    ASSERT_TRUE(Mostrata(f));
    gui::FormWindow& finestra = *Win(f);
    QWidget* casella = finestra.WidgetOf(f.chkLungo);
    QWidget* testo = finestra.WidgetOf(f.txtAccanto);
    ASSERT_TRUE(casella && testo);
    ui::Fuoco(f.txtAccanto);
    ASSERT_TRUE(Aspetta([&] { return Scuri(finestra, *testo) >= 0.9; }, 1500)) << "the ring is round the text box";
    // The window moves the box a little, as a window laying itself out does.
    f.chkLungo.Move(120, 150);
    AttendiEventi();
    EXPECT_EQ(casella->geometry().right(), testo->geometry().left() - 1);
}

} // namespace
