// The renderer on Qt's offscreen platform: a window holding every control kind, its
// widgets' places and colours, state following the controls, and the user's actions
// reaching them.
#include "GuiFixture.h"
#include "TestWindow.h"

#include "gui/Binder.h"
#include "gui/CampoData.h"
#include "gui/Convert.h"
#include "gui/Widgets.h"
#include "ui/Tasti.h"
#include "vb/vb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QToolButton>

using namespace ui;

namespace {

QRect Px(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

Color ColorAt(const QImage& image, QPoint p) { return gui::FromQColor(image.pixelColor(p)); }

class Renderer : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        ASSERT_DOUBLE_EQ(gui::PixelsPerTwip(), 96.0 / 1440) << "the offscreen screen has 96 dpi";
        f = &form<frmProva>();
        f->Show();
        Settle();
        window = Window(*f);
        ASSERT_NE(window, nullptr);
        // Sized once as it first shows, as Windows does, and not again by the window's own
        // first resize event.
        ASSERT_EQ(f->log, std::vector<std::string>{"Resize"});
        f->log.clear();
    }
    template <class W>
    W* Widget(const Control& c) {
        auto* w = qobject_cast<W*>(WidgetOf(c));
        EXPECT_NE(w, nullptr) << c.Name();
        return w;
    }
    QImage Snapshot() { return window->Client()->grab().toImage(); }
    // The centre of a control's widget in the client area's pixels.
    QPoint Centre(const Control& c) {
        QWidget* w = WidgetOf(c);
        return w->mapTo(window->Client(), w->rect().center());
    }

    frmProva* f = nullptr;
    gui::FormWindow* window = nullptr;
};

TEST_F(Renderer, EveryControlHasAWidgetAtItsPlaceInsideItsContainer) {
    for (Control* c : f->Controls()) {
        if (c->kind() == Kind::Timer || c->kind() == Kind::Menu) continue;
        QWidget* w = WidgetOf(*c);
        ASSERT_NE(w, nullptr) << c->Name() << " (" << KindName(c->kind()) << ")";
        EXPECT_TRUE(w->isVisible()) << c->Name();
        if (c->kind() == Kind::Line || c->kind() == Kind::StatusBar) continue;
        EXPECT_EQ(w->geometry(), Px(c->Left(), c->Top(), c->Width(), c->Height())) << c->Name();
        QWidget* parent = c->Container() ? WidgetOf(*c->Container()) : window->Client();
        EXPECT_EQ(w->parentWidget(), parent) << c->Name();
    }
    EXPECT_EQ(window->Client()->size(), QSize(f->ScaleWidth() / 15, f->ScaleHeight() / 15));
    EXPECT_EQ(window->windowTitle(), "Prova");

    QWidget* status = WidgetOf(f->sbStato);
    EXPECT_EQ(status->geometry().bottom(), window->Client()->height() - 1) << "the status bar lies along the bottom";
    EXPECT_EQ(status->width(), window->Client()->width());
}

TEST_F(Renderer, PaintsTheControlsColoursWhereTheyAre) {
    QImage image = Snapshot();
    struct Case {
        const char* what;
        QPoint at;
        Color color;
    };
    const Case cases[] = {
        {"red label", Centre(f->lblRosso), vbRed},
        {"green label inside the frame", Centre(f->lblDentro), vbGreen},
        {"blue shape", Centre(f->shpTondo), vbBlue},
        {"the box drawn in the picture box", Px(2100 + 450, 2100 + 450, 0, 0).topLeft(), vbYellow},
        {"the picture box's own background", Px(2100 + 1200, 2100 + 1200, 0, 0).topLeft(), vbWhite},
        {"the blue line", Px(3000, 3900, 0, 0).topLeft(), vbBlue},
        {"yellow grid cell 5", Px(9450 + 4 * 375 + 20, 2700 + 20, 0, 0).topLeft(), vbYellow},
        {"grid cell 6 in its default colour", Px(9450 + 5 * 375 + 20, 2700 + 20, 0, 0).topLeft(), vbWhite},
        {"the hosted bar's filled half", Px(9450 + 300, 3750 + 150, 0, 0).topLeft(), vbRed},
        {"the hosted bar's empty half", Px(9450 + 1200, 3750 + 150, 0, 0).topLeft(), vbWhite},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorAt(image, c.at), c.color) << c.what;

    int bars = 0;
    QRect chart = WidgetOf(f->MSChart1)->geometry();
    for (int y = chart.top(); y <= chart.bottom(); ++y)
        for (int x = chart.left(); x <= chart.right(); ++x) bars += ColorAt(image, {x, y}) == vbMagenta;
    EXPECT_GT(bars, 100) << "the chart's bars in their series colour";
}

TEST_F(Renderer, LabelsLieUnderTheButtonsTheyOverlap) {
    QPoint overlap = Centre(f->lblSotto);
    EXPECT_EQ(window->Client()->childAt(overlap), WidgetOf(f->cmdCalcola));
}

TEST_F(Renderer, ChangesMadeByTheProgramShowInTheWidgets) {
    f->chkRuota.SetValue(vbChecked);
    f->txtNumero.SetText("42");
    f->lblRosso.SetCaption("&Ritardo");
    f->cmdCalcola.SetEnabled(false);
    f->optB.SetValue(true);
    f->prgAvanzamento.SetValue(75);
    f->sldAnni.SetValue(7);
    f->lblDentro.SetVisible(false);
    f->fraOpzioni.Move(2250, 450);
    f->cboSorte.SetListIndex(2);
    f->lstRuote.AddItem("Genova");
    f->lvwRitardi.Add("90", {"3", "c"});
    f->dtpData.SetValue(36526); // 01/01/2000
    f->mnuSalva.SetEnabled(false);
    f->SetCaption("Prova 2");
    Settle();

    EXPECT_TRUE(Widget<QCheckBox>(f->chkRuota)->isChecked());
    EXPECT_EQ(Widget<QLineEdit>(f->txtNumero)->text(), "42");
    EXPECT_EQ(Widget<QLabel>(f->lblRosso)->text(), "Ritardo") << "no access-key marker on a label";
    EXPECT_FALSE(WidgetOf(f->cmdCalcola)->isEnabled());
    EXPECT_TRUE(Widget<QRadioButton>(f->optB)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(f->optA)->isChecked());
    EXPECT_EQ(Widget<QProgressBar>(f->prgAvanzamento)->value(), 75);
    EXPECT_EQ(Widget<QSlider>(f->sldAnni)->value(), 7);
    EXPECT_FALSE(WidgetOf(f->lblDentro)->isVisible());
    EXPECT_EQ(WidgetOf(f->fraOpzioni)->pos(), QPoint(150, 30));
    EXPECT_EQ(Widget<QComboBox>(f->cboSorte)->currentText(), "Terni");
    EXPECT_EQ(Widget<QListView>(f->lstRuote)->model()->rowCount(), 4);
    auto* table = Widget<QTableView>(f->lvwRitardi);
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->index(2, 1).data().toString(), "3");
    EXPECT_EQ(table->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(table->isColumnHidden(2)) << "a column of width 0 is hidden";
    EXPECT_EQ(dynamic_cast<gui::CampoData*>(WidgetOf(f->dtpData))->text(), "01/01/2000");
    EXPECT_EQ(window->windowTitle(), "Prova 2");
    QMenu* file = window->MenuBar()->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->actions()[0]->isEnabled());
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    EXPECT_TRUE(file->actions()[2]->isChecked());
    EXPECT_EQ(file->actions()[0]->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(Renderer, SelfPaintedControlsRepaintAtOnceWithoutAYield) {
    // A calculation that has kept the loop waiting past the drawing delay.
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() <= gui::AttesaDisegnoMs) {
    }
    int before = f->ctlBarra.paints;
    f->ctlBarra.SetPercent(80); // no event loop runs between the change and the check
    EXPECT_GT(f->ctlBarra.paints, before);
    EXPECT_EQ(ColorAt(Snapshot(), Px(9450 + 1050, 3750 + 150, 0, 0).topLeft()), vbRed);
}

TEST_F(Renderer, AQuickHandlerShowsOnlyWhatItLeaves) {
    // A turn of the wheel over a draw grid rewrites hundreds of cells: a screen drawn halfway
    // through showed dates beside the numbers of another draw.
    auto* label = Widget<QLabel>(f->lblRosso);
    const QString first = label->text();
    int paintsInside = -1;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        const int before = f->ctlBarra.paints;
        f->lblRosso.SetCaption("metà");
        f->ctlBarra.SetPercent(30);
        f->lblRosso.SetCaption("fine");
        f->ctlBarra.SetPercent(60);
        paintsInside = f->ctlBarra.paints - before;
        EXPECT_EQ(label->text(), first) << "nothing drawn before the handler returns";
        ran = true;
    });
    ASSERT_TRUE(WaitFor([&] { return ran; }));
    EXPECT_EQ(paintsInside, 0);
    ASSERT_TRUE(WaitFor([&] { return label->text() == "fine"; }));
    Settle();
    EXPECT_EQ(ColorAt(Snapshot(), Px(9450 + 600, 3750 + 150, 0, 0).topLeft()), vbRed);
}

TEST_F(Renderer, TheControlLibrarysProgressBarShowsItsOwnFace) {
    // The control comes from its library by class identifier, as the windows make it.
    struct frmBarra : Form {
        frmBarra() : Form("frmBarra") { SetClientSize(3000, 1500); }
        std::unique_ptr<Control> ProgressBar1 = app().CreateControl("TidebarLib.TidebarCtl", *this, "ProgressBar1");
    };
    auto& w = static_cast<frmBarra&>(app().Adopt(std::make_unique<frmBarra>()));
    w.ProgressBar1->Move(150, 150, 2250, 450);
    w.Show();
    Settle();
    QWidget* bar = WidgetOf(*w.ProgressBar1);
    ASSERT_NE(bar, nullptr);
    QImage image = bar->grab().toImage();
    EXPECT_EQ(ColorAt(image, {0, 0}), TranslateColor(vbButtonShadow)) << "its sunken edge";
    int caption = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) caption += ColorAt(image, {x, y}) == 0xC08000;
    EXPECT_GT(caption, 0) << "its percentage, \"0%\", in its own colour";
}

TEST_F(Renderer, TheUsersActionsReachTheControls) {
    QTest::mouseClick(WidgetOf(f->cmdCalcola), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(f->chkRuota), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(WidgetOf(f->optB), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::keyClicks(WidgetOf(f->txtNumero), "a1b");
    auto* list = Widget<QListView>(f->lstRuote);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    auto* table = Widget<QTableView>(f->lvwRitardi);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    QTest::mouseClick(WidgetOf(f->grdNumeri), Qt::LeftButton, {}, Px(375 * 2 + 100, 300 + 100, 0, 0).topLeft());
    Widget<QSlider>(f->sldAnni)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QList<QToolButton*> arrows = WidgetOf(f->updNumero)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    auto* combo = Widget<QComboBox>(f->cboSorte);
    emit combo->activated(1);
    QMenu* file = window->MenuBar()->actions()[0]->menu();
    emit file->aboutToShow();
    file->actions()[0]->trigger();
    file->actions()[2]->trigger();
    Settle();

    const std::vector<std::string> expected = {
        "cmdCalcola",       "chkRuota 1",           "optB",         "txtNumero A",        "txtNumero AB",
        "lstRuote 1",       "lvwRitardi item 2",    "lvwRitardi column 1", "grdNumeri 13",
        "sldAnni 1",        "updNumero 1",          "cboSorte Ambi", "mnuFile",          "mnuSalva"};
    EXPECT_EQ(f->log, expected);
    EXPECT_EQ(f->txtNumero.Text(), "AB");
    EXPECT_EQ(Widget<QLineEdit>(f->txtNumero)->text(), "AB");
    EXPECT_EQ(f->lstRuote.ListIndex(), 1);
    EXPECT_EQ(f->lvwRitardi.SelectedIndex(), 2);
    EXPECT_FALSE(f->mnuSegna.Checked()) << "the entry's handler took the check mark off";
    EXPECT_FALSE(file->actions()[2]->isChecked()) << "and the menu shows it";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Renderer, TakingTheFocusChoosesNothingAndArrowKeysChoose) {
    auto* list = Widget<QListView>(f->lstRuote);
    auto* table = Widget<QTableView>(f->lvwRitardi);
    for (QWidget* w : {static_cast<QWidget*>(list), static_cast<QWidget*>(table)}) {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &focus);
    }
    EXPECT_TRUE(f->log.empty());
    EXPECT_EQ(f->lstRuote.ListIndex(), -1);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(f->log, (std::vector<std::string>{"lstRuote 1", "lvwRitardi item 2"}));
}

TEST_F(Renderer, ACheckBoxShowsTheControlsValueEvenWhenAHandlerRefusesTheClick) {
    f->chkRuota.Click = [this] { f->chkRuota.SetValue(vbUnchecked); };
    QTest::mouseClick(WidgetOf(f->chkRuota), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(f->chkRuota.Value(), vbUnchecked);
    EXPECT_FALSE(Widget<QCheckBox>(f->chkRuota)->isChecked());
}

TEST_F(Renderer, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    f->cmdCalcola.SetDefault(true);
    auto cmdAnnulla = std::make_unique<CommandButton>(*f, "cmdAnnulla", Rect{300, 4500, 1500, 450}, "Annulla");
    cmdAnnulla->SetCancel(true);
    cmdAnnulla->Click = [this] { f->log.push_back("cmdAnnulla"); };
    platform->FormChanged(*f); // the window takes in the control added after it was made
    QTest::keyClick(WidgetOf(f->txtNumero), Qt::Key_Return);
    QTest::keyClick(WidgetOf(f->txtNumero), Qt::Key_Escape);
    EXPECT_EQ(f->log, (std::vector<std::string>{"cmdCalcola", "cmdAnnulla"}));
    cmdAnnulla.reset();
}

// Return reaches the default button past any key filter of the box being typed in, one that
// lets only digits through too; a box that moves on with Return keeps it and moves on, and so
// does every box of a window where no default button stands.
TEST_F(Renderer, ReturnGoesToTheDefaultButtonPastTheKeyFilterOfTheBox) {
    f->txtNumero.KeyPress = [](int& key) {
        if (key < '0' || key > '9') key = 0;
    };
    auto txtAvanti = std::make_unique<TextBox>(*f, "txtAvanti", Rect{300, 4500, 1500, 330});
    txtAvanti->KeepsReturn = true;
    txtAvanti->KeyPress = [&](int& key) {
        if (AvantiConInvio(*txtAvanti, key)) f->log.push_back("txtAvanti moves on");
    };
    platform->FormChanged(*f);
    struct Caso {
        bool predefinito;
        TextBox* box;
        std::vector<std::string> log;
    };
    const Caso casi[] = {
        {true, &f->txtNumero, {"txtNumero 7", "cmdCalcola"}},
        {true, txtAvanti.get(), {"txtAvanti moves on"}},
        {false, &f->txtNumero, {"txtNumero 7"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.box->Name() + (c.predefinito ? " with a default button" : ""));
        f->cmdCalcola.SetDefault(c.predefinito);
        f->txtNumero.SetText("");
        c.box->SetFocus();
        Settle();
        f->log.clear();
        QTest::keyClick(WidgetOf(*c.box), Qt::Key_7);
        QTest::keyClick(WidgetOf(*c.box), Qt::Key_Return);
        Settle();
        EXPECT_EQ(f->log, c.log);
        if (c.box->KeepsReturn) EXPECT_NE(f->ActiveControl(), c.box);
    }
    f->cmdCalcola.SetDefault(false);
    txtAvanti.reset();
}

// Return in a box that moves on gives the keyboard to the next box with its text selected, as
// Tab does: the number typed there replaces the one it held.
TEST_F(Renderer, TheBoxReachedByReturnTakesTheNumberTypedInPlaceOfItsOwn) {
    auto txtAvanti = std::make_unique<TextBox>(*f, "txtAvanti", Rect{300, 4500, 1500, 330});
    auto txtDopo = std::make_unique<TextBox>(*f, "txtDopo", Rect{2100, 4500, 1500, 330}, "15");
    txtAvanti->KeepsReturn = true;
    txtAvanti->KeyPress = [&](int& key) { AvantiConInvio(*txtAvanti, key); };
    platform->FormChanged(*f);
    txtAvanti->SetFocus();
    Settle();
    QTest::keyClick(WidgetOf(*txtAvanti), Qt::Key_7);
    QTest::keyClick(WidgetOf(*txtAvanti), Qt::Key_Return);
    Settle();
    ASSERT_EQ(window->focusWidget(), WidgetOf(*txtDopo));
    QTest::keyClick(window->focusWidget(), Qt::Key_3);
    Settle();
    EXPECT_EQ(txtDopo->Text(), "3");
    EXPECT_EQ(txtAvanti->Text(), "7");
    txtDopo.reset();
    txtAvanti.reset();
}

// A button that opens a panel and puts the focus in its box: the box has the keyboard at once,
// and the first key typed lands in it.
TEST_F(Renderer, TheFirstKeyTypedInABoxAPanelJustShowedLandsInIt) {
    f->fraOpzioni.SetVisible(false);
    auto txtDentro = std::make_unique<TextBox>(&f->fraOpzioni, "txtDentro", Rect{1200, 300, 900, 330});
    platform->FormChanged(*f);
    Settle();
    f->cmdCalcola.Click = [&] {
        f->fraOpzioni.SetVisible(true);
        Fuoco(*txtDentro);
    };
    QTest::mouseClick(WidgetOf(f->cmdCalcola), Qt::LeftButton);
    EXPECT_EQ(window->focusWidget(), WidgetOf(*txtDentro));
    QTest::keyClicks(window->focusWidget(), "73");
    EXPECT_EQ(txtDentro->Text(), "73");
    txtDentro.reset();
}

// A date typed digit by digit into a picker reaches it whole, as typed, when Return confirms
// it: a click on the day selects it for the digits, no half-typed date is moved into the
// picker's range on the way, a day below the earliest date of the month shown is taken on the
// way, and the default button then works on the date after the
// picker's LostFocus has run. A date out of the picker's range is refused and the field shows
// the picker's date again.
TEST_F(Renderer, ADateTypedDigitByDigitAndReturnGiveThatDateToTheDefaultButton) {
    struct Caso {
        const char* digitato;
        std::int32_t minimo, valore;
        std::vector<std::string> log;
        QDate mostrata;
    };
    const std::int32_t oggi = 46368; // 12/12/2026
    const Caso casi[] = {
        {"01032023", -10585, oggi, {"Change 01/03/2023", "LostFocus", "Click 01/03/2023"}, QDate(2023, 3, 1)},
        // The picker stands at its earliest date, 07/01/1939: 01/01/1939 is on the way.
        {"01032023", 14252, 14252, {"Change 01/03/2023", "LostFocus", "Click 01/03/2023"}, QDate(2023, 3, 1)},
        {"01012030", -10585, oggi, {"LostFocus", "Click 12/12/2026"}, QDate(2026, 12, 12)},
    };
    f->cmdCalcola.SetDefault(true);
    f->dtpData.LostFocus = [this] { f->log.push_back("LostFocus"); };
    f->cmdCalcola.Click = [this] { f->log.push_back("Click " + vb::FormatData(f->dtpData.Value())); };
    auto* edit = dynamic_cast<gui::CampoData*>(WidgetOf(f->dtpData));
    ASSERT_NE(edit, nullptr);
    for (const Caso& c : casi) {
        f->dtpData.Change = nullptr;
        f->dtpData.MinDate = c.minimo;
        f->dtpData.MaxDate = oggi;
        f->dtpData.SetValue(c.valore);
        f->dtpData.Change = [this] { f->log.push_back("Change " + vb::FormatData(f->dtpData.Value())); };
        platform->FormChanged(*f);
        edit->setFocus();
        Settle();
        f->log.clear();
        // A click on the day, as a user starts typing a date.
        auto* riga = edit;
        QTest::mouseClick(riga, Qt::LeftButton, {},
                          QPoint(riga->fontMetrics().horizontalAdvance("0") / 2 + 3, riga->height() / 2));
        Settle();
        QTest::keyClicks(edit, c.digitato);
        QTest::keyClick(edit, Qt::Key_Return);
        Settle();
        EXPECT_EQ(f->log, c.log) << c.digitato;
        EXPECT_EQ(edit->Data(), c.mostrata) << c.digitato;
    }
    f->dtpData.Change = nullptr;
    f->dtpData.LostFocus = nullptr;
}

// F1 on a control, or on the window itself, opens the window's help once; a window whose key
// handler takes F1 keeps it.
TEST_F(Renderer, F1OpensTheWindowsHelpOnce) {
    std::vector<std::string> aiuti;
    SetHelpKey([&](Form& form) { aiuti.push_back(form.Name()); });
    QTest::keyClick(WidgetOf(f->txtNumero), Qt::Key_F1);
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(aiuti, (std::vector<std::string>{"frmProva", "frmProva"}));
    f->txtNumero.KeyDown = [](int& key, int) {
        if (key == vbKeyF1) key = 0;
    };
    QTest::keyClick(WidgetOf(f->txtNumero), Qt::Key_F1);
    EXPECT_EQ(aiuti.size(), 2u);
    f->txtNumero.KeyDown = nullptr;
    SetHelpKey(nullptr);
}

TEST_F(Renderer, TheCloseBoxAsksTheFormWhichMayRefuseOrDeferIt) {
    int cancel = 1;
    f->QueryUnload = [&](int& Cancel, int) { Cancel = cancel; };
    window->close();
    EXPECT_TRUE(f->Loaded());
    EXPECT_TRUE(window->isVisible());

    // While one of its handlers runs, the close becomes a stop request.
    cancel = 0;
    bool stopSeen = false;
    f->cmdCalcola.Click = [&] {
        window->close();
        stopSeen = f->StopRequested();
    };
    QPointer<gui::FormWindow> watched = window;
    QTest::mouseClick(WidgetOf(f->cmdCalcola), Qt::LeftButton);
    EXPECT_TRUE(stopSeen);
    EXPECT_FALSE(isLoaded<frmProva>()) << "the close is carried out when the handler returns";
    Settle();
    EXPECT_TRUE(watched.isNull()) << "the window goes with the form";
}

TEST_F(Renderer, TheUsersResizeReachesTheFormAndTheProgramsMoveTheWindow) {
    window->resize(window->width() + 60, window->height() + 30);
    Settle();
    EXPECT_EQ(f->log, std::vector<std::string>{"Resize"});
    EXPECT_EQ(f->ScaleWidth(), 13500 + 60 * 15);
    EXPECT_EQ(f->ScaleHeight(), 5400 + 30 * 15);

    f->Move(1500, 750);
    EXPECT_EQ(window->pos(), QPoint(100, 50));
}

TEST_F(Renderer, AModalFormHoldsItsCallerUntilItHides) {
    Form& dialog = app().Adopt(std::make_unique<Form>("frmDialogo"));
    bool hiddenByTimer = false;
    QTimer::singleShot(50, [&] {
        EXPECT_TRUE(dialog.Modal());
        EXPECT_EQ(Window(dialog)->windowModality(), Qt::ApplicationModal);
        hiddenByTimer = true;
        dialog.Hide();
    });
    dialog.Show(vbModal, f);
    EXPECT_TRUE(hiddenByTimer) << "Show returned only after the form hid";
    EXPECT_FALSE(dialog.Visible());

    QTimer::singleShot(50, [&] { dialog.Unload(); });
    dialog.Show(vbModal, f);
    EXPECT_EQ(app().FindLoaded("frmDialogo"), nullptr) << "unloading ends the modal loop too";
}

// A window shown for its owner while the owner is still loading (the tip of the first start,
// shown before the main window): it belongs to the owner from its first showing, so the
// window manager keeps it in front of the owner when the owner shows.
TEST_F(Renderer, AWindowShownForAnOwnerNotYetShownStaysInFrontOfIt) {
    Form& principale = app().Adopt(std::make_unique<Form>("frmPrincipale"));
    Form& suggerimento = app().Adopt(std::make_unique<Form>("frmSuggerimento"));
    principale.Load();
    suggerimento.Show(vbModeless, &principale);
    ASSERT_NE(Window(suggerimento), nullptr);
    ASSERT_NE(Window(principale), nullptr) << "the owner has its window from the first showing of the owned one";
    EXPECT_EQ(Window(suggerimento)->windowHandle()->transientParent(), Window(principale)->windowHandle());
    EXPECT_FALSE(Window(principale)->isVisible());
    principale.Show();
    EXPECT_EQ(Window(suggerimento)->windowHandle()->transientParent(), Window(principale)->windowHandle());
}

TEST_F(Renderer, AVeryLongVirtualListViewAsksOnlyForTheRowsInSight) {
    constexpr int rows = 117480;
    int asked = 0, highest = 0;
    f->lvwRitardi.SetVirtual(rows, [&](int row, int column) {
        ++asked;
        highest = std::max(highest, row);
        return std::to_string(row) + "." + std::to_string(column);
    });
    Settle();
    auto* table = Widget<QTableView>(f->lvwRitardi);
    ASSERT_EQ(table->model()->rowCount(), rows);
    table->grab();
    EXPECT_LT(asked, 2000);
    table->scrollToBottom();
    asked = 0;
    table->grab();
    EXPECT_EQ(highest, rows) << "the last row is shown";
    EXPECT_LT(asked, 2000);
    EXPECT_EQ(table->model()->index(rows - 1, 1).data().toString(), "117480.1");
}

TEST_F(Renderer, FormImageIsTheClientAreaAsShown) {
    Picture p = platform->FormImage(*f);
    EXPECT_EQ(p.Width, f->ScaleWidth() / 15);
    EXPECT_EQ(p.Height, f->ScaleHeight() / 15);
    QPoint red = Centre(f->lblRosso);
    EXPECT_EQ(p.At(red.x(), red.y()) & 0xFFFFFF, vbRed);
}

class Platform : public GuiFixture {};

TEST_F(Platform, TimersTickThroughTheEventLoopUntilDisabled) {
    Form& host = app().Adopt(std::make_unique<Form>("frmHost"));
    host.Load();
    Timer tmr(host, "tmrConta", 10, true);
    int ticks = 0;
    tmr.OnTimer = [&] { ++ticks; };
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }));
    tmr.SetTimerEnabled(false);
    int stopped = ticks;
    WaitFor([] { return false; }, 60);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(Platform, TheProgramRunsUntilItsLastFormUnloads) {
    struct frmUltimo : Form {
        frmUltimo() : Form("frmUltimo") { tmrChiudi.OnTimer = [this] { Unload(); }; }
        Timer tmrChiudi{*this, "tmrChiudi", 20, true};
    };
    Form& hidden = app().Adopt(std::make_unique<Form>("frmNascosto"));
    hidden.Load();
    app().Adopt(std::make_unique<frmUltimo>()).Show();
    QObject scope; // the timers below end with the test
    QTimer::singleShot(300, &scope, [&] { hidden.Unload(); });
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(1); }); // a loop that does not end fails here
    EXPECT_EQ(platform->Run(), 0) << "a hidden form keeps the program running until it unloads too";
    EXPECT_TRUE(app().Forms().empty());
}

TEST_F(Platform, EscIsSeenByThePollAndOtherInputWaitsForARealYield) {
    auto& f = form<frmProva>();
    f.Show();
    Settle();
    f.log.clear();
    // Input as the window system hands it over: to the window, which passes it on.
    QWindow* screenWindow = Window(f)->windowHandle();
    ASSERT_NE(screenWindow, nullptr);
    QWidget* button = WidgetOf(f.cmdCalcola);
    QPointF at(button->mapTo(Window(f), QPoint(10, 10)));
    QPointF global(Window(f)->mapToGlobal(at.toPoint()));
    QCoreApplication::postEvent(screenWindow, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(screenWindow, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                               Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(screenWindow, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));

    bool pressed = platform->EscPressed();
    EXPECT_TRUE(f.log.empty()) << "the click waits while the calculation polls";
    Settle();
    EXPECT_EQ(f.log, std::vector<std::string>{"cmdCalcola"}) << "and is handled once the program yields";
    EXPECT_TRUE(pressed) << "Esc seen by the poll";
    EXPECT_FALSE(platform->EscPressed()) << "a press is reported once";
}

TEST_F(Platform, TheScreenAndThePointer) {
    EXPECT_GT(platform->ScreenWidth(), 0);
    EXPECT_EQ(platform->ScreenWidth() % 15, 0) << "whole pixels at 96 dpi";
    platform->SetScreenMousePointer(vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform->SetScreenMousePointer(vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(platform->OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(platform->OpenUrl("javascript:alert(1)"));
}

// The wheels' badges: a code in a disc, the name on a wide plate, and "Tutte" whole in both
// (its code "Tu" reads as a word cut short).
TEST(WheelBadges, SayTutteWholeAndTheOtherWheelsByCodeOrName) {
    struct Caso {
        int wheel;
        QSize size;
        const char* text;
    };
    for (const Caso& c : {Caso{0, {22, 22}, "Tutte"}, Caso{0, {90, 20}, "Tutte"}, Caso{1, {22, 22}, "BA"},
                          Caso{1, {90, 20}, "Bari"}, Caso{11, {22, 22}, "NZ"}, Caso{12, {22, 22}, ""}})
        EXPECT_EQ(gui::WheelBadgeText(c.wheel, c.size).toStdString(), c.text) << c.wheel << " in " << c.size.width();
}

} // namespace
