#pragma once
// The program started over the demo folder on the test's X screen, its tip closed and its main
// window shown and managed, with what the tests on it share: waiting for a state, a window's
// widget, the screen point of a control.
#include "ProgrammaDemo.h"
#include "SchermoX11.h"

#include "gui/FormWindow.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HandlerErrors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <functional>
#include <string>

namespace schermo_x11 {

inline bool Aspetta(const std::function<bool()>& fatto, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fatto();
}

class ProgrammaSulloSchermo : public ProgrammaDemo {
protected:
    void SetUp() override {
        if (!Disponibile()) GTEST_SKIP() << perche_no;
        ProgrammaDemo::SetUp();
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
        if (ui::Form* tip = ui::app().FindLoaded("frmTip")) tip->Unload();
        principale = ui::app().FindLoaded("frmMain");
        ASSERT_NE(principale, nullptr);
        ASSERT_TRUE(Mostrata(*principale));
    }
    void TearDown() override {
        if (Disponibile()) ProgrammaDemo::TearDown();
    }
    gui::FormWindow* Win(const ui::Form& f) { return platform->Windows().FindWindow(f); }
    // Shown and managed by the window manager.
    bool Mostrata(const ui::Form& f) {
        return Aspetta([&] { return Win(f) && Win(f)->isVisible() && Posto(*Win(f)) >= 0; });
    }
    // As the user's click: the control's handler runs.
    static void Premi(ui::Form& f, const std::string& controllo) {
        ui::Control* c = f.FindControl(controllo);
        ASSERT_NE(c, nullptr) << controllo;
        ui::HandlerFrame frame;
        c->UserClick();
    }
    ui::Form* Aperta(const std::string& nome) {
        ui::Form* f = ui::app().FindLoaded(nome);
        EXPECT_NE(f, nullptr) << nome;
        if (f) EXPECT_TRUE(Mostrata(*f)) << nome;
        return f;
    }
    // The screen point of a control's middle, or of a spot of the window's own client area
    // where no control lies, when controllo is empty.
    QPoint Punto(ui::Form& f, const std::string& controllo) {
        gui::FormWindow* w = Win(f);
        if (!controllo.empty()) {
            QWidget* c = w->WidgetOf(*f.FindControl(controllo));
            return c ? c->mapToGlobal(c->rect().center()) : QPoint();
        }
        QWidget* area = w->Client();
        for (int y = area->height() - 8; y > 8; y -= 8)
            for (int x = 8; x < area->width() - 8; x += 8)
                if (!area->childAt(x, y)) return area->mapToGlobal(QPoint(x, y));
        return {};
    }
    // Moves the owned window off the point the owner is clicked at, as a user drags it aside.
    void Scosta(ui::Form& posseduta, QPoint punto) {
        gui::FormWindow* w = Win(posseduta);
        if (!w->frameGeometry().contains(punto)) return;
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        const bool aDestra = punto.x() + 40 + w->frameGeometry().width() <= schermo.right();
        const QPoint dove = aDestra ? QPoint(punto.x() + 40, w->y()) : QPoint(w->x(), punto.y() + 40);
        posseduta.Move(dove.x() * 15, dove.y() * 15);
        Aspetta([&] { return !w->frameGeometry().contains(punto); });
    }

    ui::Form* principale = nullptr;
};

} // namespace schermo_x11
