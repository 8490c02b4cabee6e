// The help window opens over the window that asked for it and lies whole on the screen,
// its frame included, even where that window sits against the screen's edge; a screen
// smaller than the help window makes it smaller.
#include "GuiFixture.h"

#include "gui/HelpViewer.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>

namespace {

class GuidaSulloSchermo : public GuiFixture {};

TEST_F(GuidaSulloSchermo, OpensOverTheAskingWindowAndWholeOnItsScreen) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Help/index.html",
                           "<html><head><title>Guida</title></head><body>Sommario</body></html>");
    testsupport::WriteFile(dir / "Help/argomenti.txt", "0 index.html\n");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    // A window in the lower right corner of the screen asks.
    ui::Form& finestra = ui::app().Adopt(std::make_unique<ui::Form>("frmInBasso"));
    finestra.SetClientSize(4500, 3000);
    finestra.Move((area.right() - 300) * 15, (area.bottom() - 200) * 15);
    finestra.Show();
    Settle();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == Window(finestra); }));

    platform->ShowHelp((dir / "Quintara11.chm").string(), "0");
    Settle();
    gui::HelpViewer* help = platform->Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    const QRect frame = help->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height();
    // As near the asking window as the screen lets it: against the bottom and right edges.
    EXPECT_EQ(frame.bottom(), area.bottom());
    EXPECT_EQ(frame.right(), area.right());
    help->close();
    Settle();
}

// Help asked from a modal dialog (F1 there) is modal over it, not blocked behind it, and Esc
// closes it; asked from a plain window it leaves the others free.
TEST_F(GuidaSulloSchermo, HelpFromAModalDialogIsWithinReachAndEscClosesIt) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Help/index.html",
                           "<html><head><title>Guida</title></head><body>Sommario</body></html>");
    testsupport::WriteFile(dir / "Help/argomenti.txt", "0 index.html\n");
    const std::string file = (dir / "Quintara11.chm").string();
    ui::Form& dialogo = ui::app().Adopt(std::make_unique<ui::Form>("frmDialogo"));
    dialogo.SetClientSize(4500, 3000);
    Qt::WindowModality daModale = Qt::NonModal;
    bool chiusaConEsc = false;
    QTimer::singleShot(0, [&] {
        platform->ShowHelp(file, "0");
        Settle();
        QPointer<gui::HelpViewer> help = platform->Help();
        if (help) {
            daModale = help->windowModality();
            QTest::keyClick(help->Browser(), Qt::Key_Escape);
            Settle();
            chiusaConEsc = !help || !help->isVisible();
        }
        dialogo.Unload();
    });
    dialogo.Show(1);
    EXPECT_EQ(daModale, Qt::ApplicationModal);
    EXPECT_TRUE(chiusaConEsc);
    Settle();
    platform->ShowHelp(file, "0");
    Settle();
    ASSERT_NE(platform->Help(), nullptr);
    EXPECT_EQ(platform->Help()->windowModality(), Qt::NonModal);
    platform->Help()->close();
    Settle();
}

TEST_F(GuidaSulloSchermo, AFrameLargerThanTheScreenIsCutDownAndMovedOntoIt) {
    // A 1,000-pixel screen, the window asked 15 pixels past its bottom and wider than it.
    const QRect schermo(0, 0, 1280, 1000);
    struct Caso {
        QRect chiesto, atteso;
    };
    const Caso casi[] = {
        {QRect(300, 455, 640, 560), QRect(300, 440, 640, 560)},
        {QRect(-50, -20, 640, 560), QRect(0, 0, 640, 560)},
        {QRect(900, 100, 1400, 1200), QRect(0, 0, 1280, 1000)},
        {QRect(200, 200, 640, 560), QRect(200, 200, 640, 560)},
    };
    for (const Caso& c : casi) EXPECT_EQ(gui::HelpViewer::FitFrame(c.chiesto, schermo), c.atteso);
}

// F1 in a window shows its section at the top of the help window, the last section of a page
// as much as one in the middle: the text at the top is the section's heading, not the end of
// the section before it.
TEST_F(GuidaSulloSchermo, TheSectionAskedForStandsAtTheTopWhereverItIsInItsPage) {
    testsupport::TempDir dir;
    std::filesystem::copy(std::filesystem::path(QUINTARA_SOURCE_DIR) / "src/app/Help", dir / "Help",
                          std::filesystem::copy_options::recursive);
    struct Caso {
        std::string argomento, titolo;
    } casi[] = {
        {"3030", "Ritardo e frequenze di terzine … sestine per ambetto"}, // the last section of the ambetti page
        {"frmAmbiPosizione", "Ambi di posizione"},                        // the last of the rational family's page
        {"11030", "Tabellone analitico classico 10eLotto e i suoi massimi storici"}, // the statistics page's last
        {"4050", "Ritardi"},                                                         // one near the start of a page
        {"3020", "Ritardi e frequenze delle coppie per ambetto"}, // one in the middle of a short page
    };
    for (const Caso& c : casi) {
        platform->ShowHelp((dir / "Quintara11.chm").string(), c.argomento);
        Settle();
        gui::HelpViewer* help = platform->Help();
        ASSERT_NE(help, nullptr);
        QTextBrowser* browser = help->Browser();
        const QString inCima = browser->cursorForPosition(QPoint(8, 8)).block().text();
        EXPECT_EQ(inCima.toStdString(), c.titolo) << c.argomento;
    }
    platform->Help()->close();
    Settle();
}

// A link to a section, of another page or of the page shown, brings that section to the top as
// F1 does: the date section every page points to is read from its heading, not from the top of
// its page.
TEST_F(GuidaSulloSchermo, ALinkToASectionShowsItAtTheTop) {
    testsupport::TempDir dir;
    std::filesystem::copy(std::filesystem::path(QUINTARA_SOURCE_DIR) / "src/app/Help", dir / "Help",
                          std::filesystem::copy_options::recursive);
    const auto clicca = [&](QTextBrowser* browser, const QString& testo) {
        const QTextCursor trovato = browser->document()->find(testo);
        ASSERT_FALSE(trovato.isNull()) << testo.toStdString();
        browser->setTextCursor(trovato);
        browser->ensureCursorVisible();
        Settle();
        const QRect dove = browser->cursorRect(trovato);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, dove.center() - QPoint(dove.width() / 2 + 4, 0));
        Settle();
    };
    struct Caso {
        std::string argomento;
        QString link;
    } casi[] = {
        {"2050", QStringLiteral("Scrivere una")}, // the determined spaces' page, at its top
        {"frmDati", QStringLiteral("Scrivere una data")}, // the period, on the page of the date section
    };
    for (const Caso& c : casi) {
        platform->ShowHelp((dir / "Quintara11.chm").string(), c.argomento);
        Settle();
        gui::HelpViewer* help = platform->Help();
        ASSERT_NE(help, nullptr);
        QTextBrowser* browser = help->Browser();
        clicca(browser, c.link);
        EXPECT_TRUE(browser->source().toString().endsWith(QStringLiteral("index.html#date")))
            << browser->source().toString().toStdString();
        EXPECT_EQ(browser->cursorForPosition(QPoint(8, 8)).block().text().toStdString(), "Scrivere una data")
            << c.argomento;
    }
    platform->Help()->close();
    Settle();
}

} // namespace
