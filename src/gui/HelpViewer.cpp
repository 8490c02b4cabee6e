#include "gui/HelpViewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/Help.h"

namespace gui {

namespace {
// The frame the window manager puts round a window, as it does round the window that asked
// (nothing yet round a window never shown).
QMargins FrameOf(const QWidget* w) {
    if (!w) return {};
    const QRect frame = w->frameGeometry(), inside = w->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}
} // namespace

QRect HelpViewer::FitFrame(QRect frame, const QRect& area) {
    frame.setWidth(std::min(frame.width(), area.width()));
    frame.setHeight(std::min(frame.height(), area.height()));
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
    return frame;
}

// Over the window that asked, whole on its screen: the frame too stays inside what the
// screen leaves free, and a screen too small for the window makes it smaller.
void HelpViewer::FitScreen() {
    const QWidget* asking = QApplication::activeWindow();
    QScreen* screen = asking ? asking->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QMargins margins = FrameOf(asking);
    QRect frame(QPoint(0, 0), size().grownBy(margins));
    frame.moveCenter(asking ? asking->frameGeometry().center() : screen->availableGeometry().center());
    frame = FitFrame(frame, screen->availableGeometry());
    resize(frame.size().shrunkBy(margins));
    move(frame.topLeft());
}

namespace {
QUrl PageUrl(const QString& page) {
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(hash < 0 ? page : page.left(hash));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    return url;
}
} // namespace

HelpViewer::HelpViewer() {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Guida di Quintara"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    // Links are followed here: a page of the help opens only pages inside its folder, and a link
    // to the web opens in the browser of the desktop.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
    back_ = new QPushButton(QStringLiteral("< Indietro"), this);
    forward_ = new QPushButton(QStringLiteral("Avanti >"), this);
    contents_ = new QPushButton(QStringLiteral("Sommario"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(contents_, &QPushButton::clicked, this, [this] {
        const QUrl current = browser_->source();
        if (current.isLocalFile())
            browser_->setSource(QUrl::fromLocalFile(QFileInfo(current.toLocalFile()).dir().filePath(QStringLiteral("index.html"))));
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Guida di Quintara") : title);
        ShowSectionAtTop();
        // A link clicked is followed inside the browser's own click, which puts the new page at
        // its top once this returns: the section the link names is brought up after it.
        QTimer::singleShot(0, this, [this] { ShowSectionAtTop(); });
    });
    // Esc closes the help, as it closes a dialog with a cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    resize(640, 560);
}

// A section near the end of its page could not otherwise come to the top: the page would end
// first and the window would show the sections before it above the one asked for. A blank
// as tall as the window after the last line lets every section scroll to the top.
void HelpViewer::PadEnd() {
    QTextFrame* root = browser_->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const int room = browser_->viewport()->height();
    if (format.bottomMargin() != room) {
        format.setBottomMargin(room);
        root->setFrameFormat(format);
    }
}

void HelpViewer::ShowSectionAtTop() {
    PadEnd();
    const QString section = browser_->source().fragment();
    if (!section.isEmpty()) browser_->scrollToAnchor(section);
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PadEnd();
}

void HelpViewer::FollowLink(const QUrl& url) {
    const std::string from = browser_->source().toLocalFile().toStdString();
    std::string page;
    if (!url.isRelative() && !url.isLocalFile()) {
        // The web and the mail go to the desktop; a share, a shell or any other scheme a page
        // names would hand the desktop a place the help has no business opening.
        if (ui::HelpWebLink(from, url.toString().toStdString())) QDesktopServices::openUrl(url);
    } else {
        QString href = url.isLocalFile() ? url.toLocalFile() : url.path();
        if (url.hasFragment()) href += QLatin1Char('#') + url.fragment();
        page = ui::HelpLink(from, href.toStdString());
    }
    if (const std::string message = ui::HelpFaultsMessage(ui::HelpFaults()); !message.empty())
        QMessageBox::warning(this, QStringLiteral("Aiuto"), QString::fromStdString(message));
    if (!page.empty()) browser_->setSource(PageUrl(QString::fromStdString(page)));
}

void HelpViewer::ShowPage(const QString& page) {
    browser_->setSource(PageUrl(page));
    // Asked from a modal window (F1 in a dialog), the help would stand blocked behind it, out
    // of the user's reach: it is modal over that window then, and plain over the others.
    const QWidget* modale = QApplication::activeModalWidget();
    const Qt::WindowModality modalita = modale && modale != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modalita) {
        if (isVisible()) hide();
        setWindowModality(modalita);
    }
    if (!isVisible()) FitScreen();
    show();
    raise();
    activateWindow();
    ShowSectionAtTop();
}

} // namespace gui
