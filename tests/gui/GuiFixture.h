#pragma once
// A clean application on the Qt platform, with a recorder of handler errors. Forms left
// loaded by a test are unloaded at its end, and the windows they leave are deleted.
#include "gui/FormWindow.h"
#include "gui/QtPlatform.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().Reset();
        platform = std::make_unique<gui::QtPlatform>();
        ui::app().SetPlatform(platform.get());
        ui::app().SetErrorReporter([this](const ui::HandlerError& e) { errors.push_back(e); });
    }
    void TearDown() override {
        auto forms = ui::app().Forms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it) (*it)->Unload(ui::vbAppWindows);
        Settle();
        ui::app().Reset();
        platform.reset();
        Settle();
    }

    // Lets queued work (list reloads, deferred deletes) run.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Runs the event loop until the condition holds or the time is up.
    static bool WaitFor(const std::function<bool()>& done, int ms = 2000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    // Puts the platform given (one that notes what it shows) in the default one's place, then
    // shows the form, active in front of the others as the user's window; its window in finestra.
    template <class F>
    F& MostraAttiva(std::unique_ptr<gui::QtPlatform> piattaforma, gui::FormWindow*& finestra) {
        platform = std::move(piattaforma);
        ui::app().SetPlatform(platform.get());
        F& form = ui::form<F>();
        form.Show();
        Settle();
        finestra = Window(form);
        if (finestra) {
            finestra->activateWindow();
            Settle();
        }
        return form;
    }

    gui::FormWindow* Window(const ui::Form& form) { return platform->Windows().FindWindow(form); }
    QWidget* WidgetOf(const ui::Control& control) { return platform->Windows().WidgetOf(control); }

    std::unique_ptr<gui::QtPlatform> platform;
    std::vector<ui::HandlerError> errors;
};
