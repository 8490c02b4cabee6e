// The platform's own dialogs on the offscreen screen, answered by a timer as a user would.
#include "GuiFixture.h"

#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Menu.h"
#include "ui/Platform.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <functional>

using namespace ui;

namespace {

class PlatformDialogs : public GuiFixture {
protected:
    // Runs the action on the modal dialog once it is up.
    template <class D>
    void WhenShown(std::function<void(D&)> action) {
        QTimer::singleShot(30, &scope, [this, action] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog) {
                WhenShown<D>(action); // not up yet
                return;
            }
            action(*dialog);
        });
    }
    QObject scope;
};

QStringList Texts(const QMessageBox& box) {
    QStringList out;
    for (QAbstractButton* b : box.buttons()) out << b->text();
    return out;
}

TEST_F(PlatformDialogs, AMessageBoxShowsItsButtonsAndEnterGivesTheDefault) {
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Quintara11");
        EXPECT_EQ(box.text(), "Salvare le modifiche?");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(Texts(box), (QStringList{"Sì", "No", "Annulla"}));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(ui::MsgBox("Salvare le modifiche?", vbYesNoCancel | vbQuestion | vbDefaultButton2), vbNo);

    WhenShown<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(ui::MsgBox("Continuare?", vbOKCancel, "Errore"), vbCancel);

    // Yes/No has no way out but its buttons: Esc does nothing, a click answers.
    WhenShown<QMessageBox>([](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        box.buttons().at(0)->click();
    });
    EXPECT_EQ(ui::MsgBox("Cancellare?", vbYesNo | vbCritical), vbYes);
}

TEST_F(PlatformDialogs, AMessageBoxBelongsToTheWindowThatAskedAndGivesItTheFocusBack) {
    struct frmChiede : Form {
        frmChiede() : Form("frmChiede") { SetCaption("Lunghette"); }
        CommandButton cmdSalva{*this, "cmdSalva", {120, 120, 1200, 400}, "Salva..."};
    };
    Form& principale = app().Adopt(std::make_unique<Form>("frmPrincipale"));
    principale.SetCaption("Quintara");
    principale.Show();
    auto& chiede = static_cast<frmChiede&>(app().Adopt(std::make_unique<frmChiede>()));
    chiede.Show();
    Settle();
    ASSERT_EQ(app().ActiveForm(), &chiede);
    // The window the confirmation after "Salva..." belongs to, when the system has just done
    // what it may do as the save dialog closes.
    const auto proprietario = [&](const std::function<void()>& chiusoIlDialogo) -> QWidget* {
        chiede.cmdSalva.Click = [&] {
            chiusoIlDialogo();
            ui::MsgBox("Memorizzazione del file effettuata!", vbOKOnly);
        };
        QWidget* genitore = nullptr;
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            genitore = box.parentWidget();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        EXPECT_TRUE(chiede.cmdSalva.UserClick());
        return genitore ? genitore->window() : nullptr;
    };
    // It names no active window yet: the first one shown would come up over the one that asked.
    EXPECT_EQ(proprietario([] { QApplication::setActiveWindow(nullptr); }), Window(chiede));
    EXPECT_EQ(app().ActiveForm(), &chiede);
    // It names the main window active.
    EXPECT_EQ(proprietario([&] { principale.UserActivate(); }), Window(chiede));
}

TEST_F(PlatformDialogs, AnInputBoxAnswersItsTextOrNothingWhenCancelled) {
    WhenShown<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.labelText(), "Numero di estrazioni:");
        EXPECT_EQ(dialog.textValue(), "10");
        dialog.setTextValue("25");
        dialog.accept();
    });
    EXPECT_EQ(ui::InputBox("Numero di estrazioni:", "Ricerca", "10"), "25");

    WhenShown<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ui::InputBox("Numero di estrazioni:", "Ricerca", "10"), "");
}

TEST_F(PlatformDialogs, AFontDialogOpensOnTheFontGivenAndAnswersTheChoice) {
    WhenShown<QFontDialog>([](QFontDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Scegli il font di stampa");
        EXPECT_EQ(dialog.currentFont().pointSizeF(), 9);
        QFont scelto = dialog.currentFont();
        scelto.setPointSizeF(12);
        scelto.setBold(true);
        dialog.setCurrentFont(scelto);
        dialog.accept();
    });
    ui::Font font{"Arial Narrow", 9};
    ASSERT_TRUE(ui::app().platform().ShowFont(font, "Scegli il font di stampa"));
    EXPECT_EQ(font.Size, 12);
    EXPECT_TRUE(font.Bold);
    EXPECT_FALSE(font.Name.empty());

    WhenShown<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
    const ui::Font prima = font;
    EXPECT_FALSE(ui::app().platform().ShowFont(font, "Carattere"));
    EXPECT_EQ(font, prima) << "a cancel keeps the font";
}

TEST_F(PlatformDialogs, APopupMenuShowsTheVisibleEntriesAndClicksTheChosenOne) {
    struct frmMenu : Form {
        frmMenu() : Form("frmMenu") {}
        Menu mnuPopup{*this, "mnuPopup", "Popup"};
        Menu mnuCopia{mnuPopup, "mnuCopia", "&Copia"};
        Menu mnuNascosta{mnuPopup, "mnuNascosta", "Nascosta"};
        Menu mnuSep{mnuPopup, "mnuSep", "-"};
        Menu mnuStampa{mnuPopup, "mnuStampa", "&Stampa"};
    };
    auto& f = static_cast<frmMenu&>(app().Adopt(std::make_unique<frmMenu>()));
    f.Show();
    f.mnuNascosta.SetVisible(false);
    std::vector<std::string> clicked;
    f.mnuCopia.Click = [&] { clicked.push_back("Copia"); };
    f.mnuStampa.Click = [&] { clicked.push_back("Stampa"); };
    QTimer::singleShot(50, &scope, [] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        QStringList texts;
        for (QAction* a : popup->actions()) texts << (a->isSeparator() ? "-" : a->text());
        EXPECT_EQ(texts, (QStringList{"&Copia", "-", "&Stampa"}));
        popup->setActiveAction(popup->actions().last());
        QTest::keyClick(popup, Qt::Key_Return);
    });
    // Should the check above fail, the menu still closes and the test ends.
    QTimer::singleShot(3000, &scope, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    ui::PopupMenu(f.mnuPopup);
    EXPECT_EQ(clicked, std::vector<std::string>{"Stampa"});
}

TEST_F(PlatformDialogs, TheSaveDialogSpeaksItalianAndGivesANameItsFiltersExtension) {
    testsupport::TempDir dir;
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        const QAbstractItemModel* model = dialog.proxyModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Nome");
        EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Tipo");
        EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Ultima modifica");
        // Typed into the name box as a user would: selectFile leaves a focused box untouched,
        // and whether the box has the focus yet depends on how busy the machine is.
        auto* nome = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (!nome) {
            ADD_FAILURE() << "the save dialog has no name box";
            dialog.reject();
            return;
        }
        nome->setText("kerrow");
        QMetaObject::invokeMethod(&dialog, "accept"); // as the Save button does
    });
    ui::FileDialogRequest r;
    r.Filter = "File CSV (*.Csv)|*.Csv";
    r.InitDir = dir.path().string();
    EXPECT_EQ(ui::app().platform().ShowSave(r), (dir / "kerrow.csv").string());
}

// Whether each cell of the list shows its text whole, as the style lays it out: in the cell's
// text room less the margins it keeps, with no "…" put in it.
struct VistaAperta : QTreeView {
    static QStyleOptionViewItem Opzione(const QTreeView& vista) {
        QStyleOptionViewItem opzione;
        (vista.*(&VistaAperta::initViewItemOption))(&opzione);
        return opzione;
    }
};
struct DelegatoAperto : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};
QStringList Tagliati(const QTreeView& vista) {
    QStringList tagliati;
    const DelegatoAperto delegato;
    QStyle* stile = vista.style();
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vista) + 1;
    const QAbstractItemModel& modello = *vista.model();
    for (int r = 0; r < modello.rowCount(vista.rootIndex()); ++r)
        for (int c = 0; c < modello.columnCount(vista.rootIndex()); ++c) {
            if (vista.isColumnHidden(c)) continue;
            const QModelIndex cella = modello.index(r, c, vista.rootIndex());
            QStyleOptionViewItem opzione = VistaAperta::Opzione(vista);
            opzione.rect = vista.visualRect(cella);
            delegato.initStyleOption(&opzione, cella);
            const QRect testo = stile->subElementRect(QStyle::SE_ItemViewItemText, &opzione, &vista);
            if (QFontMetrics(opzione.font).horizontalAdvance(opzione.text) > testo.width() - 2 * margine)
                tagliati << opzione.text;
        }
    return tagliati;
}

// The open dialog shows a file's name, size, kind and date whole at its opening size: a file of
// no known kind is "Sconosciuto", not "Sco…uto", "Datiambi.dat" not "Dati....dat", and the
// headings ("Dimensione") are whole too. The program's Dati folder under "Tutti i file (*.*)".
// Names long enough to take the dialog almost to the screen's width leave it whole on the screen.
TEST_F(PlatformDialogs, TheOpenDialogShowsEachFilesNameAndDetailsWhole) {
    // A name some 150 pixels long: the dialog grows by a sixth of its width or so.
    const int enne = 150 / std::max(1, QFontMetrics(QApplication::font()).horizontalAdvance(QLatin1Char('n')));
    const std::vector<std::string> lunghi = {"", std::string(std::size_t(enne), 'n') + ".dat"};
    for (const std::string& lungo : lunghi) {
        SCOPED_TRACE(lungo.empty() ? "the program's names" : "a long name");
        testsupport::TempDir dir;
        for (const char* nome : {"Datiambi.dat", "Premio.ind", "TIPOFDAY.TXT", "aggiorna.bin"})
            testsupport::WriteFile(dir / nome, std::string(100, '\x01'));
        if (!lungo.empty()) testsupport::WriteFile(dir / lungo, "x");
        std::filesystem::create_directory(dir / "Archivi");
        const int voci = lungo.empty() ? 5 : 6;
        WhenShown<QFileDialog>([voci](QFileDialog& dialog) {
            auto* vista = dialog.findChild<QTreeView*>("treeView");
            if (!vista) {
                ADD_FAILURE() << "the open dialog shows no details";
                dialog.reject();
                return;
            }
            // The folder is read apart: its entries, then their details, then the columns laid
            // out and the dialog widened.
            const bool letta =
                QTest::qWaitFor([&] { return vista->model()->rowCount(vista->rootIndex()) == voci; }, 3000);
            EXPECT_TRUE(letta) << "the folder's entries are listed";
            // Reading a cell reads the file's details that were not read yet, which may widen
            // their column and narrow the name's: whole twice over, the details are all in.
            (void)QTest::qWaitFor([&] { return Tagliati(*vista).isEmpty() && Tagliati(*vista).isEmpty(); }, 3000);
            EXPECT_EQ(Tagliati(*vista).join(", ").toStdString(), "") << "cut in the list";
            QHeaderView* intestazione = vista->header();
            for (int c = 0; c < intestazione->count(); ++c)
                EXPECT_GE(vista->columnWidth(c), intestazione->sectionSizeHint(c))
                    << vista->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            const QRect schermo = dialog.screen()->availableGeometry();
            EXPECT_TRUE(schermo.contains(dialog.frameGeometry()))
                << "the dialog at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
                << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height() << " on a screen of "
                << schermo.width() << "x" << schermo.height();
            dialog.reject();
        });
        ui::FileDialogRequest r;
        r.Filter = "File aggiornamento Quintara (*.bin)|*.bin|Tutti i file (*.*)|*.*";
        r.FilterIndex = 2;
        r.InitDir = dir.path().string();
        EXPECT_EQ(ui::app().platform().ShowOpen(r), "");
    }
}

TEST_F(PlatformDialogs, HelpOpensTheTopicsPageInTheHelpWindow) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Help/index.html", "<html><head><title>Guida - Sommario</title></head><body>"
                                                   "<a href=\"pagina.html\">pagina</a></body></html>");
    testsupport::WriteFile(dir / "Help/pagina.html",
                           "<html><head><title>Guida - Pagina</title></head><body><h2 id=\"due\">Due</h2></body></html>");
    testsupport::WriteFile(dir / "Help/argomenti.txt", "4050 pagina.html#due\n");
    const std::string chm = (dir / "Quintara11.chm").string();
    platform->ShowHelp(chm, "4050");
    Settle();
    gui::HelpViewer* help = platform->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Guida - Pagina");
    EXPECT_EQ(help->Browser()->source().fragment(), "due");
    platform->ShowHelp(chm, "0");
    Settle();
    EXPECT_EQ(platform->Help(), help) << "one help window";
    EXPECT_EQ(help->windowTitle(), "Guida - Sommario");
    help->close();
    Settle();
    EXPECT_EQ(platform->Help(), nullptr) << "closed, it goes";
}

// A link clicked in a page opens a page of the help folder, or the page's own section; a link
// that leads out of the folder (an absolute path, a "..", a link of the folder's to "/") opens
// nothing and is named in a message; the web and the mail go to the desktop, no other scheme does.
TEST_F(PlatformDialogs, TheHelpWindowFollowsOnlyLinksInsideItsFolder) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "fuori.html", "<html><head><title>Fuori</title></head><body>fuori</body></html>");
    testsupport::WriteFile(dir / "Help/index.html",
                           "<html><head><title>Guida - Sommario</title></head><body>"
                           "<p><a href=\"pagina.html#due\">avanti</a></p><p><a href=\"/etc/hostname\">assoluto</a></p>"
                           "<p><a href=\"../fuori.html\">sopra</a></p><p><a href=\"file://" +
                               (dir / "fuori.html").string() + "\">esterno</a></p>"
                               "<p><a href=\"doc" + (dir / "fuori.html").string() + "\">sistema</a></p>"
                               "<p><a href=\"smb://server/condivisa\">condivisa</a></p>"
                               "<p><a href=\"ssh://utente@server\">terminale</a></p>"
                               "<p><a href=\"https://www.example.org/lotto\">sito</a></p>"
                               "<p><a href=\"mailto:autore@example.org\">posta</a></p></body></html>");
    testsupport::WriteFile(dir / "Help/pagina.html",
                           "<html><head><title>Guida - Pagina</title></head><body><h2 id=\"due\">Due</h2></body></html>");
    // A folder among the pages that stands for the whole system.
    std::filesystem::create_directory_symlink("/", dir / "Help/doc");
    // What the desktop is handed, in place of the programs it would start.
    QTextBrowser desktop;
    QStringList aperti;
    QObject::connect(&desktop, &QTextBrowser::anchorClicked, [&](const QUrl& url) { aperti << url.toString(); });
    for (const char* schema : {"http", "https", "mailto", "smb", "ssh"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &desktop, "anchorClicked");
    const std::string chm = (dir / "Quintara11.chm").string();
    platform->ShowHelp(chm, "0");
    Settle();
    gui::HelpViewer* help = platform->Help();
    ASSERT_NE(help, nullptr);
    QTextBrowser* browser = help->Browser();
    // A click on the word, as the user clicks it; what a message box it opens says, then closed.
    const auto clicca = [&](const QString& parola) {
        QString detto;
        QTimer::singleShot(200, [&] {
            if (QWidget* modale = QApplication::activeModalWidget()) {
                if (auto* box = qobject_cast<QMessageBox*>(modale)) detto = box->text();
                modale->close();
            }
        });
        const QTextCursor trovato = browser->document()->find(parola);
        const QPoint dove = browser->cursorRect(trovato).center() - QPoint(3, 0);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, dove);
        Settle();
        return detto;
    };
    const std::string fuori = " è fuori dalla cartella della guida).";
    const std::string indice = (dir / "Help/index.html").string();
    // Placed by the browser in the help folder, through the link that leads to "/".
    const std::string perDoc = (dir / "Help/doc").string() + (dir / "fuori.html").string();
    struct Caso {
        const char* parola;
        std::string detto;
    } casi[] = {
        {"assoluto", "Impossibile leggere il file della guida " + indice +
                         ", collegamento /etc/hostname (la pagina /etc/hostname" + fuori},
        // Placed by the window's browser before the help sees it.
        {"sopra", "Impossibile leggere il file della guida " + indice + ", collegamento " + (dir / "fuori.html").string() +
                      " (la pagina " + (dir / "fuori.html").string() + fuori},
        {"esterno", "Impossibile leggere il file della guida " + indice + ", collegamento " + (dir / "fuori.html").string() +
                        " (la pagina " + (dir / "fuori.html").string() + fuori},
        {"sistema", "Impossibile leggere il file della guida " + indice + ", collegamento " + perDoc + " (la pagina " +
                        perDoc + fuori},
        {"condivisa", "Impossibile leggere il file della guida " + indice +
                          ", collegamento smb://server/condivisa (un collegamento smb: non si apre dalla guida)."},
        {"terminale", "Impossibile leggere il file della guida " + indice +
                          ", collegamento ssh://utente@server (un collegamento ssh: non si apre dalla guida)."},
        {"sito", ""},
        {"posta", ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(clicca(c.parola).toStdString(), c.detto) << c.parola;
        EXPECT_EQ(help->windowTitle(), "Guida - Sommario") << c.parola;
    }
    EXPECT_EQ(aperti, (QStringList{"https://www.example.org/lotto", "mailto:autore@example.org"}))
        << "the web and the mail only go to the desktop";
    for (const char* schema : {"http", "https", "mailto", "smb", "ssh"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    EXPECT_EQ(clicca("avanti"), "");
    EXPECT_EQ(help->windowTitle(), "Guida - Pagina");
    EXPECT_EQ(browser->source().fragment(), "due");
    help->close();
    Settle();
}

// A section far down a shipped page (F1 in the Lunghette window) is the first thing the help
// window shows, not the page's opening.
TEST_F(PlatformDialogs, TheHelpWindowOpensAtTheSectionAsked) {
    platform->ShowHelp(std::string(QUINTARA_SOURCE_DIR) + "/src/app/Quintara11.chm", "razionale.html#lunghette");
    Settle();
    gui::HelpViewer* help = platform->Help();
    ASSERT_NE(help, nullptr);
    QTextBrowser* browser = help->Browser();
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_EQ(browser->cursorForPosition(QPoint(10, 10)).block().text(), "Lunghette");
    help->close();
    Settle();
}

} // namespace
