// Controls on the offscreen screen, worked with real keys, clicks and wheel turns: a picker at
// the end of the calendar, Return on a date half typed where the window's button cannot be
// pressed, a box's limit over a longer count and an accented letter, a disabled box's look, and
// a list filled again.
#include "GuiFixture.h"
#include "support/AspettoWidget.h"

#include "gui/CampoData.h"
#include "ui/Controls.h"
#include "ui/DataDigitata.h"
#include "ui/ListView.h"
#include "vb/vb.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace controlli_schermo {

std::int32_t D(const char* data) {
    std::int32_t serial = 0;
    EXPECT_TRUE(vb::ParseData(data, serial)) << data;
    return serial;
}

// Message boxes noted and answered at once.
class Annotante : public gui::QtPlatform {
public:
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        messaggi.push_back(prompt);
        return ui::vbOK;
    }
    std::vector<std::string> messaggi;
};

// A picker of the calendar's whole range, a disabled default button, two boxes in the
// window's colours (one disabled), two limited boxes and a list its button fills again.
class frmControlli : public ui::Form {
public:
    frmControlli() : Form("frmControlli") {
        SetCaption("Controlli");
        SetClientSize(9000, 6000);
        cmdCalcola.SetDefault(true);
        cmdCalcola.SetEnabled(false);
        cmdCalcola.Click = [this] { premuti.push_back("cmdCalcola"); };
        for (ui::TextBox* t : {&txtAttivo, &txtSpento}) {
            t->SetBackColor(Arancio);
            t->SetForeColor(ui::vbBlack);
            t->SetText("10210");
        }
        txtSpento.SetEnabled(false);
        txtConteggio.MaxLength = 4;
        txtNome.MaxLength = 20;
        lvwLista.AddColumn("Numero", 1500);
        lvwLista.AddColumn("Ritardo", 1500);
        cmdRiempi.Click = [this] {
            ++giro;
            lvwLista.Clear();
            for (int n = 1; n <= 90; ++n) lvwLista.Add(std::to_string(n), {std::to_string(n * giro)});
        };
        cmdAggiungi.Click = [this] { lvwLista.Add("91", {"0"}); };
    }
    static constexpr ui::Color Arancio = ui::RGB(255, 200, 120);
    ui::DatePicker dtpData{*this, "dtpData", {300, 300, 1800, 330}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {300, 900, 1500, 450}, "Calcola"};
    ui::TextBox txtAttivo{*this, "txtAttivo", {300, 1500, 1500, 330}};
    ui::TextBox txtSpento{*this, "txtSpento", {300, 2100, 1500, 330}};
    ui::TextBox txtConteggio{*this, "txtConteggio", {300, 2700, 1500, 330}};
    ui::TextBox txtNome{*this, "txtNome", {300, 3300, 3000, 330}};
    ui::CommandButton cmdRiempi{*this, "cmdRiempi", {300, 4200, 1500, 450}, "Riempi"};
    ui::CommandButton cmdAggiungi{*this, "cmdAggiungi", {300, 4800, 1500, 450}, "Aggiungi"};
    ui::ListView lvwLista{*this, "lvwLista", {4500, 300, 3600, 3000}};
    std::vector<std::string> premuti;
    int giro = 0;
};

class ControlliSchermo : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        auto annotante = std::make_unique<Annotante>();
        note = annotante.get();
        f = &MostraAttiva<frmControlli>(std::move(annotante), window);
        ASSERT_NE(window, nullptr);
    }
    QWindow* Finestra() { return window->windowHandle(); }
    void Clic(QWidget* w, QPoint p) {
        QTest::mouseClick(Finestra(), Qt::LeftButton, {}, w->mapTo(window, p));
        Settle();
    }
    void Clic(const ui::Control& c) { Clic(WidgetOf(c), WidgetOf(c)->rect().center()); }
    void Tasto(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(Finestra(), k, m);
        Settle();
    }
    // Each character a key of its own, an accented letter as the keyboard sends it.
    void Scrivi(const QString& testo) {
        for (QChar c : testo) {
            QWidget* w = QApplication::focusWidget();
            if (c.unicode() < 128) QTest::keyClick(w, char(c.unicode()));
            else QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
            Settle();
        }
    }
    // One notch of the wheel over the widget, away from the user (+1) or towards (-1).
    void Rotella(QWidget* w, int verso) {
        const QPointF dove = w->rect().center();
        QWheelEvent e(dove, w->mapToGlobal(dove), QPoint(), QPoint(0, 120 * verso), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        Settle();
    }
    QLineEdit* Riga(const ui::Control& c) { return qobject_cast<QLineEdit*>(WidgetOf(c)); }
    // The point of the picker's line over the field (0 the day, 1 the month, 2 the year).
    QPoint SuCampo(QLineEdit* c, int campo) {
        const int dentro[] = {1, 4, 8};
        for (int x = 0; x < c->width(); ++x)
            if (c->cursorPositionAt(QPoint(x, c->height() / 2)) == dentro[campo]) return {x, c->height() / 2};
        ADD_FAILURE() << "no field " << campo;
        return {};
    }

    Annotante* note = nullptr;
    frmControlli* f = nullptr;
    gui::FormWindow* window = nullptr;
};

// Up and the wheel on each field of a picker at the end of 9999, from its last day and from
// the middle of its December: the date stays at the range's end, or steps inside it, and the
// program goes on.
TEST_F(ControlliSchermo, EveryFieldStopsAtTheLastDayOf9999ByKeyAndByWheel) {
    struct Caso {
        const char* da;
        int campo;
        bool rotella;
        const char* data;
    };
    const Caso casi[] = {
        {"31/12/9999", 0, false, "31/12/9999"}, {"31/12/9999", 1, false, "31/12/9999"}, {"31/12/9999", 2, false, "31/12/9999"},
        {"31/12/9999", 0, true, "31/12/9999"},  {"31/12/9999", 1, true, "31/12/9999"},  {"31/12/9999", 2, true, "31/12/9999"},
        {"15/12/9999", 1, false, "31/12/9999"}, {"15/12/9999", 1, true, "31/12/9999"},  {"15/12/9999", 2, true, "31/12/9999"},
        {"15/11/9999", 1, true, "15/12/9999"},  {"15/12/9999", 0, true, "16/12/9999"},
    };
    QLineEdit* riga = Riga(f->dtpData);
    ASSERT_NE(riga, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.da) + " field " + std::to_string(c.campo) + (c.rotella ? " wheel" : " Up"));
        {
            ui::HandlerFrame frame;
            f->dtpData.SetValue(D(c.da));
        }
        Settle();
        Clic(riga, SuCampo(riga, c.campo));
        ASSERT_EQ(f->dtpData.Campo(), c.campo);
        if (c.rotella) Rotella(riga, +1);
        else Tasto(Qt::Key_Up);
        EXPECT_EQ(vb::FormatData(f->dtpData.Value()), c.data);
        EXPECT_EQ(riga->text().toStdString(), c.data);
        EXPECT_TRUE(errors.empty());
    }
}

// Return on a date half typed where the default button is disabled: the message on the date's
// format, the picker's own date shown again and the focus kept; the figures typed next are a
// date of their own.
TEST_F(ControlliSchermo, ReturnOnAHalfDateWithTheDefaultButtonDisabledRefusesIt) {
    {
        ui::HandlerFrame frame;
        f->dtpData.SetValue(D("15/06/2021"));
    }
    Settle();
    QLineEdit* riga = Riga(f->dtpData);
    Clic(riga, SuCampo(riga, 0));
    Scrivi("1203");
    ASSERT_EQ(riga->text().toStdString(), "12/03/");
    Tasto(Qt::Key_Return);
    EXPECT_EQ(note->messaggi, std::vector<std::string>{ui::MessaggioFormatoData});
    EXPECT_EQ(riga->text().toStdString(), "15/06/2021");
    EXPECT_EQ(QApplication::focusWidget(), riga);
    EXPECT_TRUE(f->premuti.empty());
    Scrivi("27061883");
    EXPECT_EQ(vb::FormatData(f->dtpData.Value()), "27/06/1883");
    EXPECT_EQ(riga->text().toStdString(), "27/06/1883");
    EXPECT_EQ(note->messaggi.size(), 1u);
}

// One figure of a count the program wrote past the box's limit, selected and typed over,
// keeps the count whole; a figure more is refused. A name of twenty characters ending in an
// accented letter goes in whole and no further letter follows it.
TEST_F(ControlliSchermo, TheLimitStopsOnlyGrowthAndCountsCharacters) {
    f->txtConteggio.SetText("10210");
    Settle();
    QLineEdit* conteggio = Riga(f->txtConteggio);
    Clic(conteggio, conteggio->rect().center());
    Tasto(Qt::Key_Home);
    Tasto(Qt::Key_Right);
    Tasto(Qt::Key_Right);
    Tasto(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(conteggio->selectedText().toStdString(), "2");
    Scrivi("1");
    EXPECT_EQ(f->txtConteggio.Text(), "10110");
    EXPECT_EQ(conteggio->text().toStdString(), "10110");
    Tasto(Qt::Key_End);
    Scrivi("7");
    EXPECT_EQ(f->txtConteggio.Text(), "10110");

    QLineEdit* nome = Riga(f->txtNome);
    Clic(nome, nome->rect().center());
    const QString venti = QString(19, QChar('a')) + QChar(0xE8);
    Scrivi(venti);
    EXPECT_EQ(f->txtNome.Text(), std::string(19, 'a') + "\xC3\xA8");
    Scrivi(QString(QChar(0xE9)));
    EXPECT_EQ(f->txtNome.Text(), std::string(19, 'a') + "\xC3\xA8");
    EXPECT_EQ(nome->text(), venti);
}

using testsupport::Aspetto;
using testsupport::Misura;

// A disabled box in the window's colours is drawn as the style draws a disabled line edit: its
// face and figures pale as that one's; the box in use keeps the window's orange and black.
TEST_F(ControlliSchermo, ADisabledBoxIsDrawnAsADisabledLineEdit) {
    QWidget* spento = WidgetOf(f->txtSpento);
    QWidget* attivo = WidgetOf(f->txtAttivo);
    QLineEdit scatola(window);
    scatola.setFont(spento->font());
    scatola.setGeometry(QRect(QPoint(spento->x() + spento->width() + 10, spento->y()), spento->size()));
    scatola.setText("10210");
    scatola.setEnabled(false);
    scatola.show();
    Settle();
    const QRect dentro(3, 3, spento->width() - 6, spento->height() - 6);
    const Aspetto box = Misura(&scatola, dentro), giu = Misura(spento, dentro), su = Misura(attivo, dentro);
    EXPECT_EQ(QColor(giu.faccia).name().toStdString(), QColor(box.faccia).name().toStdString());
    EXPECT_NEAR(giu.scuro, box.scuro, 8);
    EXPECT_EQ(QColor(su.faccia).name().toStdString(), QColor(255, 200, 120).name().toStdString());
    EXPECT_LT(su.scuro, 80);
    EXPECT_GT(giu.scuro, su.scuro + 60);
    // Enabled again, it takes the window's colours back.
    f->txtSpento.SetEnabled(true);
    Settle();
    EXPECT_EQ(QColor(Misura(spento, dentro).faccia).name().toStdString(), QColor(255, 200, 120).name().toStdString());
}

// A list scrolled down with the wheel and filled again by its button shows its first row; a
// row added to it without clearing it leaves it where the user scrolled.
TEST_F(ControlliSchermo, AListFilledAgainShowsItsFirstRow) {
    Clic(f->cmdRiempi);
    auto* tabella = qobject_cast<QTableView*>(WidgetOf(f->lvwLista));
    ASSERT_NE(tabella, nullptr);
    ASSERT_EQ(tabella->model()->rowCount(), 90);
    for (int i = 0; i < 40; ++i) Rotella(tabella->viewport(), -1);
    const int sotto = tabella->rowAt(0);
    ASSERT_GT(sotto, 60) << "scrolled to the end";
    Clic(f->cmdAggiungi);
    // (At the end the last page shows a row in part at its top.)
    EXPECT_NEAR(tabella->rowAt(0), sotto, 1) << "a row added keeps the place";
    Clic(f->cmdRiempi);
    ASSERT_EQ(tabella->model()->rowCount(), 90);
    EXPECT_EQ(tabella->verticalScrollBar()->value(), 0);
    EXPECT_EQ(tabella->rowAt(0), 0);
    EXPECT_EQ(tabella->model()->index(0, 1).data().toString().toStdString(), "2");
    // Scrolled a little and filled again with as many rows: the first row again.
    Rotella(tabella->viewport(), -1);
    ASSERT_GT(tabella->rowAt(0), 0);
    Clic(f->cmdRiempi);
    EXPECT_EQ(tabella->rowAt(0), 0);
}

} // namespace controlli_schermo
