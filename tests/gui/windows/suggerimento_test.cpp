// The tip of the day at the program's start on the offscreen screen: its window is shown
// after the main window's, so that a window manager puts it in front, it is the active
// window with the keyboard on OK, and Return closes it.
#include "ProgrammaDemo.h"

#include "gui/FormWindow.h"
#include "ui/Form.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {

// The top-level windows in the order they are shown.
class OrdineFinestre : public QObject {
public:
    std::vector<QWidget*> mostrate;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) mostrate.push_back(w);
        return false;
    }
};

class SuggerimentoAllAvvio : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        qApp->installEventFilter(&ordine);
    }
    void TearDown() override {
        qApp->removeEventFilter(&ordine);
        ProgrammaDemo::TearDown();
    }
    std::size_t Posto(QWidget* w) const {
        for (std::size_t i = 0; i < ordine.mostrate.size(); ++i)
            if (ordine.mostrate[i] == w) return i;
        return ordine.mostrate.size();
    }

    OrdineFinestre ordine;
};

TEST_F(SuggerimentoAllAvvio, ComesUpInFrontOfTheMainWindowWithTheKeyboardAndReturnClosesIt) {
    // The first start of the folder, then a later one.
    for (int avvio = 1; avvio <= 2; ++avvio) {
        ordine.mostrate.clear();
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
        ui::Form* principale = ui::app().FindLoaded("frmMain");
        ui::Form* tip = ui::app().FindLoaded("frmTip");
        ASSERT_NE(principale, nullptr);
        ASSERT_NE(tip, nullptr) << "start " << avvio;
        gui::FormWindow* finestraPrincipale = platform->Windows().FindWindow(*principale);
        gui::FormWindow* finestraTip = platform->Windows().FindWindow(*tip);
        ASSERT_NE(finestraTip, nullptr);
        ASSERT_TRUE(finestraTip->isVisible());
        EXPECT_GT(Posto(finestraTip), Posto(finestraPrincipale)) << "start " << avvio << ": the tip is shown last";
        EXPECT_LT(Posto(finestraTip), ordine.mostrate.size());
        EXPECT_EQ(QApplication::activeWindow(), finestraTip) << "start " << avvio;
        QWidget* ok = platform->Windows().WidgetOf(*tip->FindControl("cmdOk"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(finestraTip->focusWidget(), ok) << "start " << avvio;

        QTest::keyClick(finestraTip->focusWidget(), Qt::Key_Return);
        AttendiEventi();
        EXPECT_EQ(ui::app().FindLoaded("frmTip"), nullptr) << "start " << avvio << ": Return closes it";
        quintara::Shutdown();
        AttendiEventi();
        ui::app().Reset();
        common::ResetContext();
        ui::app().SetPlatform(platform.get());
    }
}

} // namespace
