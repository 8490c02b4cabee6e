// The date picker on the offscreen screen, as a user types into it with real keys and clicks:
// a date typed is read whole whatever the picker showed, a click on another control takes the
// focus there at once, Tab leaves the picker in one press, and the next value typed lands
// where the user put it.
#include "GuiFixture.h"
#include "support/AspettoWidget.h"

#include "gui/CampoData.h"
#include "ui/Controls.h"
#include "ui/DataDigitata.h"
#include "vb/vb.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {

std::int32_t D(const char* data) {
    std::int32_t serial = 0;
    EXPECT_TRUE(vb::ParseData(data, serial)) << data;
    return serial;
}

// A platform whose message boxes are noted, and answered at once or shown as the user sees
// them, modal over the window, until Return closes them.
class Annotante : public gui::QtPlatform {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        messaggi.push_back(prompt);
        if (!mostra) return ui::vbOK;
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
    bool mostra = false;
};

// Two pickers of a period over an archive from 07/01/1871 to 31/12/2022, a box and a button,
// in tab order; the pickers' and the box's focus and change events are noted.
class frmPeriodo : public ui::Form {
public:
    frmPeriodo() : Form("frmPeriodo") {
        SetCaption("Periodo");
        SetClientSize(6000, 2700);
        for (ui::DatePicker* d : {&dtpDa, &dtpA}) {
            d->MinDate = D("07/01/1871");
            d->MaxDate = D("31/12/2022");
            const std::string nome = d->Name();
            d->Change = [this, d, nome] { log.push_back("Change " + nome + " " + vb::FormatData(d->Value())); };
            d->LostFocus = [this, nome] { log.push_back("LostFocus " + nome); };
            d->GotFocus = [this, nome] { log.push_back("GotFocus " + nome); };
        }
        txtNumero.GotFocus = [this] { log.push_back("GotFocus txtNumero"); };
        txtNumero.Validate = [this](int& cancel) {
            if (txtNumero.Text() != "0") return;
            ui::MsgBox("Numero errato !", ui::vbExclamation);
            cancel = 1;
        };
        cmdCalcola.Click = [this] { log.push_back("Click " + vb::FormatData(dtpDa.Value())); };
        dtpSpento.SetEnabled(false);
    }
    std::vector<std::string> log;
    ui::DatePicker dtpDa{*this, "dtpDa", {300, 300, 1500, 330}};
    ui::DatePicker dtpA{*this, "dtpA", {2100, 300, 1500, 330}};
    ui::TextBox txtNumero{*this, "txtNumero", {300, 900, 1500, 330}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {300, 1500, 1500, 450}, "Calcola"};
    // A picker in a frame, which gives it the frame's colours, out of use from the start.
    ui::Frame fraBase{*this, "fraBase", {3900, 300, 1900, 900}, "Base"};
    ui::DatePicker dtpSpento{&fraBase, "dtpSpento", {200, 300, 1500, 330}};
};

class CampoDataTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        auto annotante = std::make_unique<Annotante>();
        quiet = annotante.get();
        f = &MostraAttiva<frmPeriodo>(std::move(annotante), window);
        ASSERT_NE(window, nullptr);
    }
    gui::CampoData* Campo(const ui::DatePicker& d) {
        auto* c = dynamic_cast<gui::CampoData*>(WidgetOf(d));
        EXPECT_NE(c, nullptr) << d.Name();
        return c;
    }
    // The line a picker shows its date in.
    QLineEdit* Riga(const ui::DatePicker& d) {
        QWidget* w = WidgetOf(d);
        auto* riga = qobject_cast<QLineEdit*>(w);
        if (!riga && w) riga = w->findChild<QLineEdit*>();
        EXPECT_NE(riga, nullptr) << d.Name();
        return riga;
    }
    QWindow* Finestra() { return window->windowHandle(); }
    // A point of a widget in its window, where the window system delivers the user's clicks.
    QPoint InFinestra(QWidget* w, QPoint p) { return w->mapTo(window, p); }
    // The point of a picker over the field (0 the day, 1 the month, 2 the year).
    QPoint SuCampo(QLineEdit* c, int campo) {
        const int dentro[] = {1, 4, 8};
        for (int x = 0; x < c->width(); ++x)
            if (c->cursorPositionAt(QPoint(x, c->height() / 2)) == dentro[campo]) return {x, c->height() / 2};
        ADD_FAILURE() << "no field " << campo;
        return {};
    }
    void Clic(QWidget* w, QPoint p) {
        // A click on a window in the back brings it to the front, as the window manager does.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            Settle();
        }
        QTest::mouseClick(Finestra(), Qt::LeftButton, {}, InFinestra(w, p));
        Settle();
    }
    void Clic(const ui::Control& c) { Clic(WidgetOf(c), WidgetOf(c)->rect().center()); }
    void ClicSulGiorno(const ui::DatePicker& d) { Clic(Riga(d), SuCampo(Riga(d), 0)); }
    void Scrivi(const char* tasti) {
        for (const char* t = tasti; *t; ++t) QTest::keyClick(Finestra(), *t);
        Settle();
    }
    void Tasto(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(Finestra(), k, m);
        Settle();
    }
    std::string Fuoco() {
        for (ui::Control* c : f->Controls())
            if (WidgetOf(*c) == QApplication::focusWidget()) return c->Name();
        return "nothing";
    }

    Annotante* quiet = nullptr;
    frmPeriodo* f = nullptr;
    gui::FormWindow* window = nullptr;
};

// Typed over "dal" showing 15/06/2021 (a month of 30 days) after a click on its day or its
// month, then one click on "al", one Tab and 42 typed: the date is the whole one typed, or the
// picker's own after a message in the program's words; the click and the Tab each move the
// focus once, and the figures typed after them go where the focus went. A date typed in part
// is refused as the picker is left, as a box refuses a value it validates: the click that
// tried stays in the picker, and the next one goes on.
TEST_F(CampoDataTest, ADateTypedIsReadWholeAndOneClickOrOneTabLeavesThePicker) {
    struct Caso {
        const char* digitato;
        int campo;                  // the field clicked before typing
        const char* data;           // what "dal" holds at the end
        const char* messaggio;      // shown, or null
        bool rifiutataAllUscita;    // the message comes at the click on "al"
    };
    const Caso casi[] = {
        {"31122020", 0, "31/12/2020", nullptr, false},
        {"31122020", 2, "31/12/2020", nullptr, false},
        {"01012020", 1, "01/01/2020", nullptr, false},
        {"5/3/2020", 0, "05/03/2020", nullptr, false},
        {"31/12/2020", 0, "31/12/2020", nullptr, false},
        {"29.2.2020", 0, "29/02/2020", nullptr, false},
        // Out of the archive: the nearest date it has, as the arrows stop there.
        {"01012030", 0, "31/12/2022", nullptr, false},
        {"01011850", 0, "07/01/1871", nullptr, false},
        // No date: the picker keeps its own.
        {"31062021", 0, "15/06/2021", ui::MessaggioDataErrata, false},
        {"29022021", 0, "15/06/2021", ui::MessaggioDataErrata, false},
        {"0503", 0, "15/06/2021", ui::MessaggioFormatoData, true},
        {"050321", 0, "15/06/2021", ui::MessaggioFormatoData, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.digitato) + " after a click on field " + std::to_string(c.campo));
        {
            ui::HandlerFrame frame;
            f->dtpDa.SetValue(D("15/06/2021"));
            f->dtpA.SetValue(D("15/06/2022"));
            f->txtNumero.SetText("");
        }
        Clic(f->cmdCalcola);
        Clic(Riga(f->dtpDa), SuCampo(Riga(f->dtpDa), c.campo));
        ASSERT_EQ(Fuoco(), "dtpDa");
        quiet->messaggi.clear();
        f->log.clear();
        Scrivi(c.digitato);
        if (!c.rifiutataAllUscita) {
            const std::vector<std::string> attesi = c.messaggio ? std::vector<std::string>{c.messaggio} : std::vector<std::string>{};
            EXPECT_EQ(quiet->messaggi, attesi);
        }
        ClicSulGiorno(f->dtpA);
        if (c.rifiutataAllUscita) {
            EXPECT_EQ(quiet->messaggi, std::vector<std::string>{c.messaggio});
            EXPECT_EQ(Fuoco(), "dtpDa");
            EXPECT_EQ(Riga(f->dtpDa)->text(), "15/06/2021") << "the picker shows its own date again";
            ClicSulGiorno(f->dtpA);
        }
        EXPECT_EQ(Fuoco(), "dtpA");
        Tasto(Qt::Key_Tab);
        EXPECT_EQ(Fuoco(), "txtNumero");
        Scrivi("42");
        EXPECT_EQ(f->txtNumero.Text(), "42");
        EXPECT_EQ(vb::FormatData(f->dtpDa.Value()), c.data);
        EXPECT_EQ(Riga(f->dtpDa)->text(), c.data);
        EXPECT_EQ(vb::FormatData(f->dtpA.Value()), "15/06/2022");
        // The picker's Change, when the date changed, then the focus moving on: what the windows'
        // LostFocus reads is the date typed.
        std::vector<std::string> log;
        if (std::string(c.data) != "15/06/2021") log.push_back("Change dtpDa " + std::string(c.data));
        for (const char* e : {"LostFocus dtpDa", "GotFocus dtpA", "LostFocus dtpA", "GotFocus txtNumero"}) log.push_back(e);
        EXPECT_EQ(f->log, log);
    }
}

// Shift+Tab leaves backwards in one press too; Left, Right and a separator choose the field
// that Up and Down step, within the range; Backspace takes back the last figure typed, and Esc
// what was typed. Return confirms the date typed before the button works on it.
TEST_F(CampoDataTest, ArrowsAndSeparatorsMoveBetweenTheFieldsTabAndShiftTabLeave) {
    {
        ui::HandlerFrame frame;
        f->dtpA.SetValue(D("30/12/2022"));
    }
    ClicSulGiorno(f->dtpA);
    gui::CampoData* a = Campo(f->dtpA);
    Tasto(Qt::Key_Up);
    EXPECT_EQ(vb::FormatData(f->dtpA.Value()), "31/12/2022");
    Tasto(Qt::Key_Up);
    EXPECT_EQ(vb::FormatData(f->dtpA.Value()), "31/12/2022") << "the last date of the range";
    Tasto(Qt::Key_Right);
    Tasto(Qt::Key_Down);
    EXPECT_EQ(vb::FormatData(f->dtpA.Value()), "30/11/2022");
    EXPECT_EQ(a->selectedText(), "11");
    QTest::keyClick(Finestra(), '/');
    Settle();
    Tasto(Qt::Key_Down);
    EXPECT_EQ(vb::FormatData(f->dtpA.Value()), "30/11/2021");
    EXPECT_EQ(a->selectedText(), "2021");
    Tasto(Qt::Key_Left);
    Tasto(Qt::Key_Left);
    EXPECT_EQ(a->selectedText(), "30");

    Scrivi("311");
    EXPECT_EQ(a->text(), "31/1");
    Tasto(Qt::Key_Backspace);
    Tasto(Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "3");
    Tasto(Qt::Key_Escape);
    EXPECT_EQ(a->text(), "30/11/2021");
    EXPECT_TRUE(f->dtpA.Digitato().empty());

    Tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fuoco(), "dtpDa");
    Tasto(Qt::Key_Tab);
    EXPECT_EQ(Fuoco(), "dtpA");
    EXPECT_EQ(a->selectedText(), "30") << "reached with Tab, the day is chosen for a date typed";

    f->cmdCalcola.SetDefault(true);
    f->log.clear();
    Tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    Scrivi("0101202");
    Tasto(Qt::Key_Return);
    Scrivi("0");
    EXPECT_EQ(f->log, (std::vector<std::string>{"LostFocus dtpA", "GotFocus dtpDa"})) << "half typed, Return presses nothing";
    Scrivi("1022020");
    Tasto(Qt::Key_Return);
    EXPECT_EQ(f->log, (std::vector<std::string>{"LostFocus dtpA", "GotFocus dtpDa", "Change dtpDa 01/02/2020",
                                                "LostFocus dtpDa", "Click 01/02/2020"}));
    f->cmdCalcola.SetDefault(false);

    // A click on a button after a date typed runs it on that date, and the focus stays on it.
    ClicSulGiorno(f->dtpDa);
    Scrivi("03032020");
    f->log.clear();
    Clic(f->cmdCalcola);
    EXPECT_EQ(f->log, (std::vector<std::string>{"LostFocus dtpDa", "Click 03/03/2020"}));
    EXPECT_EQ(Fuoco(), "cmdCalcola");
}

// A refusal shown in a real message box, closed with Return, leaves the keyboard where the
// refusal kept the focus: the figures typed at once go into the picker (or the box) that
// refused, and one click on the other picker then takes the date typed there. Alike whether a
// picker refused a date half typed as it was left (by a click or by Tab), a date that is none,
// or a box its value.
TEST_F(CampoDataTest, AfterARefusalInAMessageBoxTheKeysGoWhereTheFocusStayed) {
    quiet->mostra = true;
    struct Caso {
        const char* nome;
        std::function<void()> rifiuta;
        const char* fuoco;  // the control that kept the focus
        const char* messaggio;
        const char* riscritto;  // typed at once after the box, into that control
        std::function<std::string()> tenuto;  // what that control holds then
    };
    const auto da = [this] { return vb::FormatData(f->dtpDa.Value()); };
    const Caso casi[] = {
        {"a date half typed, then a click", [this] { ClicSulGiorno(f->dtpDa); Scrivi("0503"); ClicSulGiorno(f->dtpA); },
         "dtpDa", ui::MessaggioFormatoData, "05032020", da},
        {"a date half typed, then Tab", [this] { ClicSulGiorno(f->dtpDa); Scrivi("0503"); Tasto(Qt::Key_Tab); },
         "dtpDa", ui::MessaggioFormatoData, "05032020", da},
        {"no date", [this] { ClicSulGiorno(f->dtpDa); Scrivi("31062020"); }, "dtpDa", ui::MessaggioDataErrata, "05032020",
         da},
        {"a box's value", [this] { Clic(f->txtNumero); Scrivi("0"); ClicSulGiorno(f->dtpA); }, "txtNumero", "Numero errato !",
         "7", [this] { return f->txtNumero.Text(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        {
            ui::HandlerFrame frame;
            f->dtpDa.SetValue(D("02/01/2020"));
            f->dtpA.SetValue(D("31/12/2020"));
            f->txtNumero.SetText("");
        }
        Clic(f->cmdCalcola);
        quiet->messaggi.clear();
        c.rifiuta();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(quiet->messaggi, std::vector<std::string>{c.messaggio});
        EXPECT_EQ(vb::FormatData(f->dtpDa.Value()), "02/01/2020");
        EXPECT_TRUE(window->isActiveWindow()) << "the window that asked has the keyboard back";
        EXPECT_EQ(Fuoco(), c.fuoco);
        if (std::string(c.fuoco) == "txtNumero") Tasto(Qt::Key_Backspace);
        Scrivi(c.riscritto);
        EXPECT_EQ(c.tenuto(), std::string(c.fuoco) == "txtNumero" ? "7" : "05/03/2020");

        ClicSulGiorno(f->dtpA);
        EXPECT_EQ(Fuoco(), "dtpA");
        Scrivi("0101202");
        EXPECT_EQ(Riga(f->dtpA)->text(), "01/01/202") << "the figures show as they are typed";
        Scrivi("1");
        EXPECT_EQ(vb::FormatData(f->dtpA.Value()), "01/01/2021");
        EXPECT_EQ(Riga(f->dtpA)->text(), "01/01/2021");
        Tasto(Qt::Key_Tab);
        EXPECT_EQ(Fuoco(), "txtNumero");
        f->txtNumero.SetText("");
        Scrivi("42");
        EXPECT_EQ(f->txtNumero.Text(), "42");
    }
}

// The same over a window shown modal: the box closed, that window has the keyboard back.
TEST_F(CampoDataTest, AModalWindowHasTheKeyboardBackAfterItsRefusal) {
    quiet->mostra = true;
    auto& modale = static_cast<frmPeriodo&>(ui::app().Adopt(std::make_unique<frmPeriodo>()));
    frmPeriodo* sotto = f;
    gui::FormWindow* finestraSotto = window;
    bool fatto = false;
    QTimer::singleShot(0, [&] {
        f = &modale;
        window = Window(modale);
        ClicSulGiorno(f->dtpDa);
        Scrivi("0503");
        Tasto(Qt::Key_Tab);
        EXPECT_EQ(quiet->messaggi, std::vector<std::string>{ui::MessaggioFormatoData});
        EXPECT_TRUE(window->isActiveWindow());
        EXPECT_EQ(Fuoco(), "dtpDa");
        Scrivi("05032020");
        EXPECT_EQ(vb::FormatData(f->dtpDa.Value()), "05/03/2020");
        fatto = true;
        modale.Unload();
    });
    modale.Show(ui::vbModal, sotto);
    f = sotto;
    window = finestraSotto;
    EXPECT_TRUE(fatto);
}

// The calendar's day chosen goes in, in place of a date half typed.
TEST_F(CampoDataTest, TheCalendarChoosesADay) {
    ClicSulGiorno(f->dtpDa);
    Scrivi("05");
    gui::CampoData* da = Campo(f->dtpDa);
    Clic(da->Pulsante(), da->Pulsante()->rect().center());
    ASSERT_TRUE(da->Calendario()->isVisible());
    emit da->Calendario()->clicked(QDate(2001, 9, 11));
    Settle();
    EXPECT_FALSE(da->Calendario()->isVisible());
    EXPECT_EQ(vb::FormatData(f->dtpDa.Value()), "11/09/2001");
    EXPECT_EQ(da->text(), "11/09/2001");
    EXPECT_TRUE(f->dtpDa.Digitato().empty());
    EXPECT_EQ(Fuoco(), "dtpDa");
}

// Backspace or Delete over the date shown, and Ctrl+A, begin a new date as a first figure does:
// the line empties, the date typed then goes in whole; Esc, or leaving with nothing typed, keeps
// the date, with no message.
TEST_F(CampoDataTest, BackspaceDeleteAndCtrlABeginANewDate) {
    struct Caso {
        const char* via;
        Qt::Key tasto;
        Qt::KeyboardModifiers modi;
        const char* digitato;
        const char* data; // after the date typed, or kept
    } casi[] = {
        {"Backspace", Qt::Key_Backspace, {}, "01012021", "01/01/2021"},
        {"Delete", Qt::Key_Delete, {}, "5/3/2020", "05/03/2020"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "31122020", "31/12/2020"},
        {"Delete, then Esc", Qt::Key_Delete, {}, "", "15/06/2021"},
        {"Ctrl+A, then Tab", Qt::Key_A, Qt::ControlModifier, "", "15/06/2021"},
    };
    QLineEdit* riga = Riga(f->dtpDa);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.via);
        f->dtpDa.SetValue(D("15/06/2021"));
        ClicSulGiorno(f->dtpDa);
        ASSERT_EQ(Fuoco(), "dtpDa");
        Tasto(Qt::Key_Right);
        Tasto(c.tasto, c.modi);
        EXPECT_EQ(riga->text(), "");
        if (*c.digitato) Scrivi(c.digitato);
        else if (std::string(c.via).find("Esc") != std::string::npos) Tasto(Qt::Key_Escape);
        else Tasto(Qt::Key_Tab);
        EXPECT_EQ(vb::FormatData(f->dtpDa.Value()), c.data);
        EXPECT_FALSE(f->dtpDa.Digitando());
        if (Fuoco() == "dtpDa") EXPECT_EQ(riga->text().toStdString(), c.data);
    }
    EXPECT_TRUE(quiet->messaggi.empty());
}

using testsupport::Aspetto;
using testsupport::Misura;

// A disabled picker is drawn as the style draws a disabled box and a disabled arrow button: its
// face and date pale as theirs, not the black on white of one the user can work with.
TEST_F(CampoDataTest, ADisabledPickerIsDrawnAsADisabledBox) {
    f->dtpDa.SetValue(D("15/06/2021"));
    f->dtpSpento.SetValue(D("15/06/2021"));
    Settle();
    gui::CampoData* attivo = Campo(f->dtpDa);
    gui::CampoData* spento = Campo(f->dtpSpento);
    // What the style draws for a plain box and arrow button, disabled, of the same size.
    QLineEdit scatola(window);
    scatola.setFont(spento->font());
    scatola.setGeometry(spento->geometry());
    scatola.setText(spento->text());
    QToolButton freccia(window);
    freccia.setArrowType(Qt::DownArrow);
    freccia.setGeometry(spento->Pulsante()->geometry());
    scatola.setEnabled(false);
    freccia.setEnabled(false);
    scatola.show();
    freccia.show();
    Settle();

    const QRect riga(3, 3, spento->Pulsante()->x() - 6, spento->height() - 6);
    const QRect pulsante = spento->Pulsante()->geometry().adjusted(2, 2, -2, -2);
    const Aspetto data = Misura(spento, riga), box = Misura(&scatola, riga);
    EXPECT_EQ(QColor(data.faccia).name().toStdString(), QColor(box.faccia).name().toStdString());
    EXPECT_NEAR(data.scuro, box.scuro, 8);
    const int frecciaSpenta = Misura(spento, pulsante).scuro;
    EXPECT_NEAR(frecciaSpenta, Misura(&freccia, QRect(QPoint(2, 2), pulsante.size())).scuro, 8);
    // The picker the user works with keeps its dark date and arrow on its white face.
    const Aspetto vivo = Misura(attivo, riga);
    EXPECT_EQ(QColor(vivo.faccia).name().toStdString(), "#ffffff");
    EXPECT_LT(vivo.scuro, 80);
    EXPECT_GT(data.scuro, vivo.scuro + 60);
    EXPECT_GT(frecciaSpenta, Misura(attivo, pulsante).scuro + 40);
}

} // namespace
