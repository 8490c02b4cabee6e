// An editable combo box on the offscreen screen, typed into with real keys: a text that names
// none of its items is refused once, in a real message box, as the box is left for a button,
// which does not run; the keys typed next go into the box, and a text naming an item, with
// blanks and a leading zero, runs the button on that item. A button that leaves drops the text.
#include "GuiFixture.h"

#include "ui/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Message boxes noted and shown modal over the window, closed by Return.
class MessaggiAlClic : public gui::QtPlatform {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        messaggi.push_back(prompt);
        QTimer::singleShot(0, [] { PremiInvio(); });
        return QtPlatform::MsgBox(prompt, style, title);
    }
    static void PremiInvio() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            QTimer::singleShot(10, [] { PremiInvio(); });
            return;
        }
        QTest::keyClick(box, Qt::Key_Return);
    }
    std::vector<std::string> messaggi;
};

// A threshold box of three items and the button that works on it.
class frmSoglia : public ui::Form {
public:
    frmSoglia() : Form("frmSoglia") {
        SetCaption("Soglia");
        SetClientSize(4000, 1500);
        for (const char* v : {"10", "20", "30"}) cboSoglia.AddItem(v);
        cboSoglia.SetListIndex(0);
        cboSoglia.Click = [this] { log.push_back("Click " + cboSoglia.Text()); };
        cmdCalcola.Click = [this] { log.push_back("Calcola " + cboSoglia.Text()); };
        cmdEsci.Click = [this] { log.push_back("Esci " + cboSoglia.Text()); };
    }
    std::vector<std::string> log;
    ui::ComboBox cboSoglia{*this, "cboSoglia", {300, 300, 1200, 315}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {300, 800, 1500, 450}, "Calcola"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {2000, 800, 1500, 450}, "Esci"};
};

class ComboDigitataTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        auto annotante = std::make_unique<MessaggiAlClic>();
        quiet = annotante.get();
        f = &MostraAttiva<frmSoglia>(std::move(annotante), window);
        ASSERT_NE(window, nullptr);
    }
    QLineEdit* Riga() { return qobject_cast<QComboBox*>(WidgetOf(f->cboSoglia))->lineEdit(); }
    void Clic(QWidget* w) {
        if (!window->isActiveWindow()) {
            window->activateWindow();
            Settle();
        }
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, w->mapTo(window, w->rect().center()));
        Settle();
    }
    void Scrivi(const char* tasti) {
        for (const char* t = tasti; *t; ++t) QTest::keyClick(window->windowHandle(), *t);
        Settle();
    }
    std::string Fuoco() {
        QWidget* w = QApplication::focusWidget();
        if (w == Riga() || w == WidgetOf(f->cboSoglia)) return "cboSoglia";
        if (w == WidgetOf(f->cmdEsci)) return "cmdEsci";
        return w == WidgetOf(f->cmdCalcola) ? "cmdCalcola" : "nothing";
    }
    MessaggiAlClic* quiet = nullptr;
    frmSoglia* f = nullptr;
    gui::FormWindow* window = nullptr;
};

TEST_F(ComboDigitataTest, ATextNoItemHoldsIsRefusedOnceAndTheKeysStayInTheBox) {
    Clic(Riga());
    Riga()->selectAll();
    Scrivi("xyz");
    Clic(WidgetOf(f->cmdCalcola));
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(quiet->messaggi, std::vector<std::string>{ui::ValoreNonInElenco});
    EXPECT_EQ(f->log, std::vector<std::string>{}) << "the button did not run";
    EXPECT_TRUE(window->isActiveWindow());
    EXPECT_EQ(Fuoco(), "cboSoglia");

    Riga()->selectAll();
    Scrivi(" 020 ");
    Clic(WidgetOf(f->cmdCalcola));
    EXPECT_EQ(quiet->messaggi.size(), 1u);
    EXPECT_EQ(f->log, (std::vector<std::string>{"Click 20", "Calcola 20"}));
    EXPECT_EQ(Riga()->text(), "20");
    EXPECT_EQ(f->cboSoglia.ListIndex(), 1);
    EXPECT_EQ(Fuoco(), "cmdCalcola");
}

// "Esci" after the same text: no message, the button runs at once, the box shows its item again.
TEST_F(ComboDigitataTest, TheExitButtonRunsAtOnceAndDropsTheText) {
    Clic(Riga());
    Riga()->selectAll();
    Scrivi("xyz");
    Clic(WidgetOf(f->cmdEsci));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(quiet->messaggi, std::vector<std::string>{});
    EXPECT_EQ(f->log, std::vector<std::string>{"Esci 10"});
    EXPECT_EQ(Riga()->text(), "10");
    EXPECT_EQ(Fuoco(), "cmdEsci");
}

} // namespace
