#pragma once
// The help window: the program's pages of help shown inside the program, with their links,
// backwards and forwards through the pages seen, and the contents one click away. A page
// opens here rather than in a browser so that help works without one and stays in front of
// the window that asked for it.
#include <QWidget>

class QTextBrowser;
class QPushButton;
class QUrl;

namespace gui {

class HelpViewer : public QWidget {
public:
    HelpViewer();
    // Shows the page, a local file with an optional "#section", and brings the window up.
    void ShowPage(const QString& page);
    QTextBrowser* Browser() const { return browser_; }
    // The frame moved and, when larger, cut down to lie whole inside the screen's area.
    static QRect FitFrame(QRect frame, const QRect& area);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitScreen();
    // A link clicked: a page inside the help folder the page shown lies in opens here, one outside
    // it is refused and named, a link to the web opens in the desktop's browser.
    void FollowLink(const QUrl& url);
    // Room after the page's end for its last section to reach the top.
    void PadEnd();
    // The section the page was opened at, or followed to, at the top of the window.
    void ShowSectionAtTop();
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* contents_;
};

} // namespace gui
