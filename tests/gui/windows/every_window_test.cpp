// Every registered window of the program, opened on the offscreen screen over the demo
// folder and calculated with the settings it opens with, or with what a user types or picks
// first where it refuses them (testsupport::ScenarioDi), and the result windows it opens: no
// caption, heading or cell text wider than its box, no one-line box whose text runs past its
// edge, no control past the edge of its window or frame, no two controls laid over one
// another, the cells of a label grid's row on one common row, a picture or a text on every
// button, no control hidden under one painted above it (also once a button shows a frame
// that was hidden), Return right after opening taking the control and the button it takes
// without a screen, and pressing the window's default button or nothing: never a help, a
// dialog, a message or a step, and a date typed into every picker read whole, with one click
// or one Tab leaving it. A window added later is checked the day it is registered. The windows the
// issue names are also written as pictures (screenshots/ under the build folder) for a person
// to look at.
#include "app/Program.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "gui/Binder.h"
#include "gui/CampoData.h"
#include "gui/Convert.h"
#include "gui/FormWindow.h"
#include "gui/QtPlatform.h"
#include "gui/Widgets.h"
#include "quintara-demo/demo_folder.h"
#include "support/GiroFinestre.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HeadlessPlatform.h"
#include "ui/LabelGrid.h"
#include "ui/Tasti.h"
#include "vb/vb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The platform with its dialogs answered at once, as a user who cancels them would: a
// window that asks something while it opens does not hold the test up.
class QuietPlatform : public gui::QtPlatform {
public:
    int MsgBox(const std::string& prompt, int style, const std::string&) override {
        messages.push_back(prompt);
        Nota("a message \"" + prompt.substr(0, 40) + "\"");
        switch (style & 7) {
        case ui::vbOKCancel: return ui::vbCancel;
        case ui::vbAbortRetryIgnore: return ui::vbAbort;
        // Closing, a changed list is left unsaved rather than the window left open.
        case ui::vbYesNoCancel: return closing ? ui::vbNo : ui::vbCancel;
        case ui::vbYesNo: return ui::vbNo;
        case ui::vbRetryCancel: return ui::vbCancel;
        default: return ui::vbOK;
        }
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        Nota("an input box");
        return "";
    }
    std::string ShowOpen(const ui::FileDialogRequest& r) override {
        Nota("the open dialog \"" + r.DialogTitle + "\"");
        return "";
    }
    std::string ShowSave(const ui::FileDialogRequest& r) override {
        Nota("the save dialog \"" + r.DialogTitle + "\"");
        return "";
    }
    bool ShowColor(ui::Color&) override {
        Nota("the colour dialog");
        return false;
    }
    bool ShowFont(ui::Font&, const std::string&) override {
        Nota("the font dialog");
        return false;
    }
    bool ShowPrinter(ui::PrinterDialogRequest&) override {
        Nota("the printer dialog");
        return false;
    }
    void Print(const ui::PrintDocument&) override { Nota("a printout"); }
    void ShowHelp(const std::string&, const std::string& topic) override { Nota("the help \"" + topic + "\""); }
    bool OpenUrl(const std::string& url) override {
        Nota("the address " + url);
        return false;
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>&) override {
        Nota("the program " + program);
        return false;
    }
    bool Connected() override { return false; }
    // A window shown modally while another opens is left open, not waited for.
    void RunModal(ui::Form&) override {}
    std::vector<std::string> messages;
    bool closing = false;
    // While set, what the windows ask of the platform that a user did not ask for: a dialog,
    // a message, the help, a printout, another program.
    std::vector<std::string>* chiesto = nullptr;

private:
    void Nota(const std::string& what) {
        if (chiesto) chiesto->push_back(what);
    }
};

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::string NomeDi(const ui::Control* c) {
    if (!c) return "nothing";
    return c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
}

// What Return right after a window opens does: the control that holds the focus, and the
// buttons it presses, which only note that they were pressed while it is measured.
struct Invio {
    std::string fuoco;
    std::vector<std::string> premuti;
    // On the screen: the dialogs, messages and help it brought up.
    std::vector<std::string> chiesto;
    bool operator==(const Invio& o) const { return fuoco == o.fuoco && premuti == o.premuti; }
    std::string Descrivi() const {
        std::string d = "the focus on " + fuoco + ", pressing";
        for (const auto& p : premuti) d += " " + p;
        return premuti.empty() ? d + " nothing" : d;
    }
};

class PremutiAnnotati {
public:
    explicit PremutiAnnotati(ui::Form& form) {
        for (ui::Control* c : form.Controls()) {
            if (c->kind() != ui::Kind::CommandButton) continue;
            salvati_.push_back({c, c->Click});
            c->Click = [this, c] { premuti.push_back(NomeDi(c)); };
        }
    }
    // Before the form can go: the caller holds a handler frame over both.
    void Ripristina() {
        for (auto& [c, click] : salvati_) c->Click = std::move(click);
        salvati_.clear();
    }
    std::vector<std::string> premuti;

private:
    std::vector<std::pair<ui::Control*, std::function<void()>>> salvati_;
};

// Controls that stay as they are for now, with the reason; each entry names the window and
// the control, a control array as a whole ("frmX.ctlY").
const std::map<std::string, std::string>& KnownFaults() {
    static const std::map<std::string, std::string> known = {
        // Rows of dates the calculation writes on the buttons: blank until it runs, as on
        // the system the windows were made for; a picture there would be a wrong one.
        {"frmSommeDistanze.lblRuota", "blank until calculated"},
        {"frmGraficiSommeDistanzeMeltrani.lblRuota", "blank until calculated"},
        // Boxes narrower than their captions in the layout the windows were given, with no
        // free room beside them, by more than any sans font of the size they name makes up
        // for (at 8 points "Escludi superstar" needs 84 pixels beside its box, which leaves
        // 59; three lines of text in a label two lines high): the windows' layouts must
        // change, not the platform.
        {"frmDati.cmdCambioData", "layout narrower than caption"},
        // Six lists of two columns side by side, 1,440 twips each: the sort mark leaves the
        // sorted column's heading less room than it needs.
        {"frmFreqPosDet.ListView", "layout narrower than heading and sort mark"},
    };
    return known;
}

// Sibling controls that lie over one another on purpose, each with the reason; an entry
// names the window and both controls ("frmX.ctlA frmX.ctlB", control arrays as a whole, in
// declaration order). Controls inside a frame or a picture box that is their sibling, and
// lines and shapes, need no entry: the window places them there.
const std::map<std::string, std::string>& Overlays() {
    static const std::map<std::string, std::string> overlays = {
        // The level marks 5 ... 20 and 0 stand at the chart's left edge, over the margin
        // of the first bar and of the first number below it, as the chart is drawn.
        {"frmTessardi.lblPixel frmTessardi.lblLivello", "level marks at the chart's edge"},
        {"frmTessardi.lblEtichetta frmTessardi.lblLivello", "level marks at the chart's edge"},
        // The figure search's statistics: a bordered box around the rows, a stripe behind each.
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.lblSfondo", "the stripes inside the summary box"},
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.Label8", "the row titles inside the summary box"},
        {"frmRicercaFigure.lblSfondo frmRicercaFigure.Label8", "each row title on its stripe"},
        // The counts the search writes in each row of the box, on the row's stripe.
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.lblNUmeroEstrazioni", "the counts inside the summary box"},
        {"frmRicercaFigure.lblSfondo frmRicercaFigure.lblNUmeroEstrazioni", "each row's counts on its stripe"},
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.lblestratti", "the counts inside the summary box"},
        {"frmRicercaFigure.lblSfondo frmRicercaFigure.lblestratti", "each row's counts on its stripe"},
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.lblAmbi", "the counts inside the summary box"},
        {"frmRicercaFigure.lblSfondo frmRicercaFigure.lblAmbi", "each row's counts on its stripe"},
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.lblTerni", "the counts inside the summary box"},
        {"frmRicercaFigure.lblSfondo frmRicercaFigure.lblTerni", "each row's counts on its stripe"},
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.lblQuaterne", "the counts inside the summary box"},
        {"frmRicercaFigure.lblSfondo frmRicercaFigure.lblQuaterne", "each row's counts on its stripe"},
        {"frmRicercaFigure.LabelContenitore frmRicercaFigure.lblCinquine", "the counts inside the summary box"},
        {"frmRicercaFigure.lblSfondo frmRicercaFigure.lblCinquine", "each row's counts on its stripe"},
    };
    return overlays;
}

// Controls that reach past the edge of what holds them on purpose, each with the reason;
// an entry names the window and the control ("frmX.ctlY", a control array as a whole).
const std::map<std::string, std::string>& Edges() {
    static const std::map<std::string, std::string> edges = {
        // Placed at the window's outer width less 4760 twips on every resize, as its layout
        // has it: the frame's right border stands under the window's border.
        {"frmTessardi.Frame1", "placed from the outer width"},
    };
    return edges;
}

// Columns shown with no heading on purpose, each with the reason; an entry names the window,
// the list and the column counted from 1 ("frmX.ListView1#3").
const std::map<std::string, std::string>& BlankHeadings() {
    static const std::map<std::string, std::string> blank = {
        // The summary grid's first column, headed by a blank and about a twip wide: its rows hold no text.
        {"frmGruppiFormazione.ListView3#1", "hidden first column"},
        // The last column of the whole-draw and single-number groups, untitled: a number on summary rows only.
        {"frmGruppiFormazione2.ListView2#11", "untitled last column"},
        {"frmGruppiFormazione3.ListView2#11", "untitled last column"},
        // The narrow column before each decina's counts holds the numbers of the pair; the counts name it.
        {"frmRicerca9_18_27.ListView1#1", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#3", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#5", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#7", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#9", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#11", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#13", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#15", "number column of a pair"},
        {"frmRicerca9_18_27.ListView1#17", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#1", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#3", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#5", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#7", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#9", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#11", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#13", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#15", "number column of a pair"},
        {"frmRicerca9_18_27Super.ListView1#17", "number column of a pair"},
        // The sorte reached (E, A, T, Q, C) stands between the delay and the wheel with no heading.
        {"frmRicercaNumeriLaterali.ListView1#8", "sorte column"},
        // The summary's member columns lie under the tabulato's, whose headings name them.
        {"frmRiepilogoPR.ListViewRiepiloghi#3", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#4", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#5", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#6", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#7", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#8", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#9", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#10", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#11", "member column of the summary"},
        {"frmRiepilogoPR.ListViewRiepiloghi#12", "member column of the summary"},
        // The lines of the tabulato, a text in a fixed pitch, in the list's one column.
        {"frmQuindicineCompleteGaruzziSedi.ListView1#1", "the tabulato's lines"},
        // The wide last column of the geometric figures' results, untitled.
        {"frmRilieviGeometrici.ListView1#8", "untitled last column"},
        // The wheel code of each space between its RS and RC, under the space's label above the list.
        {"frmSpaziDeterminati.ListView1#4", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#8", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#12", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#16", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#20", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#24", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#28", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#32", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#36", "wheel code of a space"},
        {"frmSpaziDeterminati.ListView1#40", "wheel code of a space"},
        // The layer of a grid row (-1, 0, +1 and the like) in the last column, untitled.
        {"frmStatisticaCinquina.ListView2#11", "layer column"},
        {"frmStatisticaCinquinaBis.ListView2#11", "layer column"},
        {"frmStatisticaCinquinaDecine.ListView2#11", "layer column"},
    };
    return blank;
}
std::set<std::string>& BlankHeadingsSeen() {
    static std::set<std::string> seen;
    return seen;
}

// The known entries that still fail: one that no longer does leaves the list.
std::set<std::string>& KnownSeen() {
    static std::set<std::string> seen;
    return seen;
}

// A pixel of slack: Qt and the original platform round text widths apart.
constexpr int Slack = 1;

class Checker {
public:
    explicit Checker(std::string window) : window_(std::move(window)) {}
    std::vector<std::string> faults;
    // The faults of the windows listed as known, shown with the test's output.
    std::vector<std::string> known;

    void Check(const ui::Control& control, QWidget* w) {
        name_ = window_ + "." + S(w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w)) return CheckLabel(*label);
        if (auto* date = dynamic_cast<gui::CampoData*>(w)) return CheckDate(*date);
        if (auto* button = qobject_cast<QPushButton*>(w)) return CheckButton(control, *button);
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            return CheckBox(control, *static_cast<QAbstractButton*>(w));
        if (auto* group = qobject_cast<QGroupBox*>(w)) return CheckGroup(*group);
        if (auto* table = qobject_cast<QTableView*>(w)) return CheckTable(*table);
        if (auto* list = qobject_cast<QListView*>(w)) return CheckList(*list);
        if (auto* combo = qobject_cast<QComboBox*>(w)) return CheckCombo(*combo);
        if (auto* line = qobject_cast<QLineEdit*>(w)) return CheckLine(*line);
        if (control.kind() == ui::Kind::LabelGrid) return CheckGrid(static_cast<const ui::LabelGrid&>(control), *w);
    }

    // A window's title reads whole in its title bar, beside the bar's buttons and icon; the
    // title bar's font is the system's, often bold.
    void CheckTitle(const QWidget& window) {
        constexpr int BarButtons = 100;
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + BarButtons;
        name_ = window_ + ".Caption";
        if (needed > window.width())
            Fault("its title \"" + S(window.windowTitle()) + "\" needs " + std::to_string(needed) +
                  " px of title bar, the window is " + std::to_string(window.width()) + " px wide");
    }

private:
    static std::string S(const QString& s) { return s.toStdString(); }
    void Fault(const std::string& what) {
        std::string key = name_.substr(0, name_.find('('));
        (KnownFaults().count(key) ? known : faults).push_back(name_ + ": " + what);
        if (KnownFaults().count(key)) KnownSeen().insert(key);
    }
    // The widest line of a caption and the height of its lines.
    static QSize Extent(const QFontMetrics& fm, const QString& text) {
        int width = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
        return QSize(width, int(lines.size()) * fm.lineSpacing());
    }
    void Wider(const QString& text, int needed, int room) {
        if (needed > room + Slack)
            Fault("\"" + S(text) + "\" needs " + std::to_string(needed) + " px, has " + std::to_string(room));
    }

    void CheckLabel(const QLabel& label) {
        const QString text = label.text();
        if (text.trimmed().isEmpty()) return;
        QRect room = label.contentsRect();
        QFontMetrics fm(label.font());
        int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        QRect need = fm.boundingRect(QRect(0, 0, label.wordWrap() ? room.width() : 100000, 100000), flags, text);
        Wider(text, need.width(), room.width());
        // Every line of a caption that wraps shows: a label one line high whose caption
        // takes two shows half of it ("Ambetto n. non" of "Ambetto n. non consecutivi").
        if (fm.height() > room.height() + Slack + 2)
            Fault("\"" + S(text) + "\" is " + std::to_string(fm.height()) + " px high, has " + std::to_string(room.height()));
        else if ((label.wordWrap() || text.contains(QLatin1Char('\n'))) && need.height() > room.height() + Slack)
            Fault("\"" + S(text) + "\" takes " + std::to_string(need.height()) + " px of height, has " +
                  std::to_string(room.height()));
    }

    void CheckButton(const ui::Control& control, const QPushButton& button) {
        // A wheel's badge writes its code or name whole on its disc or plate.
        // A code ("NA") reads across; only a word ("Tutte") may stand up a tall box.
        if (const auto* check = dynamic_cast<const ui::CheckBox*>(&control); check && gui::WheelOfCheck(*check) >= 0) {
            const gui::BadgeText badge = gui::WheelBadgeLayout(gui::WheelOfCheck(*check), button.iconSize());
            Wider(badge.text, QFontMetrics(badge.font).horizontalAdvance(badge.text), int(badge.room));
            if (badge.upright && badge.text.size() <= 2)
                Fault("the wheel code \"" + S(badge.text) + "\" is drawn on its side, on a standing plate");
            return;
        }
        if (button.text().isEmpty() && button.icon().isNull())
            Fault("a button with neither picture nor caption (tooltip \"" + control.ToolTipText() + "\")");
        if (control.kind() == ui::Kind::CommandButton || control.kind() == ui::Kind::CheckBox)
            CheckButtonColour(control, button);
        // A picture alone is read by its tooltip.
        if (button.text().isEmpty() && button.toolTip().trimmed().isEmpty())
            Fault("a button that shows only a picture and says nothing when pointed at");
        if (button.text().isEmpty()) return;
        QFontMetrics fm(button.font());
        QString plain = button.text();
        plain.remove(QLatin1Char('&'));
        QSize extent = Extent(fm, plain);
        int needed = extent.width() + 4;
        if (!button.icon().isNull()) needed += button.iconSize().width() + 4;
        Wider(plain, needed, button.width());
        if (extent.height() > button.height() + Slack)
            Fault("\"" + S(plain) + "\" takes " + std::to_string(extent.height()) + " px of height, has " +
                  std::to_string(button.height()));
    }

    // A colour the window gives a button (the address in use green, the other light red) or a
    // graphical check box (a number ticked among the restrictions) is drawn on its face, caption
    // or not: most of the button shows it.
    void CheckButtonColour(const ui::Control& control, const QPushButton& button) {
        const ui::Color back = ui::TranslateColor(control.BackColor());
        if (back == ui::TranslateColor(ui::vbButtonFace) || !button.isVisible()) return;
        const QColor atteso = gui::ToQColor(back);
        const QImage faccia = const_cast<QPushButton&>(button).grab().toImage();
        int vicini = 0;
        for (int y = 0; y < faccia.height(); ++y)
            for (int x = 0; x < faccia.width(); ++x) {
                const QColor c = faccia.pixelColor(x, y);
                if (std::abs(c.red() - atteso.red()) + std::abs(c.green() - atteso.green()) + std::abs(c.blue() - atteso.blue()) <= 60)
                    ++vicini;
            }
        if (vicini * 3 < faccia.width() * faccia.height())
            Fault("its colour " + std::to_string(back) + " is not drawn (" + std::to_string(vicini) + " of " +
                  std::to_string(faccia.width() * faccia.height()) + " pixels)");
    }

    void CheckBox(const ui::Control& control, const QAbstractButton& box) {
        if (box.text().isEmpty()) {
            if (box.icon().isNull() && control.ToolTipText().empty() && box.width() > 40)
                Fault("a check box with no caption, picture or tooltip");
            return;
        }
        QStyleOptionButton opt;
        opt.initFrom(&box);
        opt.text = box.text();
        opt.icon = box.icon();
        opt.iconSize = box.iconSize();
        bool check = qobject_cast<const QCheckBox*>(&box);
        QRect room = box.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, &box);
        // A box no wider than its square is a bare box: its design caption never showed.
        if (room.width() <= 0) return;
        QString plain = box.text();
        plain.remove(QLatin1Char('&'));
        int needed = Extent(QFontMetrics(box.font()), plain).width();
        if (!box.icon().isNull()) needed += box.iconSize().width() + 4;
        Wider(plain, needed, room.width());
    }

    void CheckGroup(const QGroupBox& group) {
        if (group.title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(&group);
        opt.text = group.title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = group.alignment();
        QRect frame = group.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, &group);
        QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &group);
        Wider(group.title(), label.right() + 2, frame.right());
    }

    void CheckTable(const QTableView& table) {
        const QAbstractItemModel* model = table.model();
        const QHeaderView* header = table.horizontalHeader();
        const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
        // Each heading whole over its column ("Sortite tot.", not "ortite tot").
        if (header->isVisible()) {
            const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < model->columnCount(); ++c) {
                if (table.isColumnHidden(c) || table.columnWidth(c) <= 0) continue;
                // Leading blanks move a heading on and are shown: "  Totale" is cut where "Totale" fits.
                QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                while (!title.isEmpty() && title.back().isSpace()) title.chop(1);
                if (title.trimmed().isEmpty()) {
                    const std::string chiave = name_ + "#" + std::to_string(c + 1);
                    if (BlankHeadings().count(chiave)) BlankHeadingsSeen().insert(chiave);
                    else Fault("column " + std::to_string(c + 1) + " has no heading");
                    continue;
                }
                // The column the list is sorted by also shows its sort mark.
                const int marca = header->isSortIndicatorShown() && header->sortIndicatorSection() == c
                                      ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + headerMargin
                                      : 0;
                Wider(title, QFontMetrics(header->font()).horizontalAdvance(title) + 2 * headerMargin + marca,
                      table.columnWidth(c));
            }
        }
        int right = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (table.isColumnHidden(c)) continue;
            const int width = table.columnWidth(c);
            right = std::max(right, header->sectionViewportPosition(c) + width);
            const int rows = std::min(model->rowCount(), 400);
            for (int r = 0; r < rows; ++r) {
                QModelIndex i = model->index(r, c);
                QString text = i.data(Qt::DisplayRole).toString().trimmed();
                if (text.isEmpty()) continue;
                QFont font = table.font();
                if (QVariant f = i.data(Qt::FontRole); f.isValid()) font = f.value<QFont>();
                int needed = QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
                if (needed > width + Slack) {
                    Wider(text, needed, width);
                    break;
                }
                // A column that the list's right edge crosses: a value there is cut by the
                // edge with no sign of it (413 read as 41) unless it ends before the edge.
                // A list whose bar scrolls it sideways shows there is more past its edge.
                const int left = header->sectionViewportPosition(c), edge = table.viewport()->width();
                if (left < edge && left + width > edge + Slack && !table.horizontalScrollBar()->isVisible()) {
                    const QVariant a = i.data(Qt::TextAlignmentRole);
                    const bool destra = a.isValid() && (a.toInt() & Qt::AlignRight);
                    const bool centro = a.isValid() && (a.toInt() & Qt::AlignHCenter);
                    const int fine = destra ? left + width - margin : centro ? left + (width + needed) / 2 - margin : left + needed - margin;
                    if (fine > edge + Slack) {
                        Fault("\"" + S(text) + "\" is cut by the list's edge: its column ends at " +
                              std::to_string(left + width) + " px, the list shows " + std::to_string(edge));
                        break;
                    }
                }
            }
        }
        // The columns the window sets fit beside the vertical scroll bar: values at the
        // right edge of the last column are not hidden under it.
        // (Columns wider than the whole list scroll sideways, as the window means them to.)
        if (right > table.viewport()->width() + Slack && right <= table.width())
            Fault("the columns need " + std::to_string(right) + " px, the list shows " +
                  std::to_string(table.viewport()->width()));
    }

    void CheckList(const QListView& list) {
        const QAbstractItemModel* model = list.model();
        QFontMetrics fm(list.font());
        const int rows = std::min(model->rowCount(), 400);
        for (int r = 0; r < rows; ++r) {
            QString text = model->index(r, 0).data(Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty()) continue;
            int needed = fm.horizontalAdvance(text) + 6;
            if (needed > list.viewport()->width() + Slack) {
                Wider(text, needed, list.viewport()->width());
                return;
            }
        }
    }

    void CheckCombo(const QComboBox& combo) {
        QString text = combo.currentText().trimmed();
        if (text.isEmpty()) return;
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        opt.editable = combo.isEditable();
        QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
        Wider(text, QFontMetrics(combo.font()).horizontalAdvance(text), room.width());
    }

    // A date picker shows a whole date, "dd/mm/yyyy", in the font it writes it in: not
    // "11/03/202" with the last figure under its drop-down button.
    void CheckDate(const gui::CampoData& date) {
        const QLineEdit* line = &date;
        const QFontMetrics fm(line->font());
        const QString text = date.text();
        const int needed = std::max(fm.horizontalAdvance(text), fm.horizontalAdvance(QStringLiteral("00/00/0000")));
        const QMargins m = line->textMargins();
        Wider(text, needed, line->contentsRect().width() - m.left() - m.right() - 4);
    }

    // A one-line box shows its whole text: a result written there does not run on past its
    // right edge, where no scroll bar shows the rest.
    void CheckLine(const QLineEdit& line) {
        const QString text = line.text();
        if (text.trimmed().isEmpty()) return;
        const QMargins m = line.textMargins();
        const int room = line.contentsRect().width() - m.left() - m.right() - 4;
        Wider(text, QFontMetrics(line.font()).horizontalAdvance(text), room);
    }

    void CheckGrid(const ui::LabelGrid& grid, const QWidget& w) {
        QFont base = gui::ToQFont(grid.Font());
        for (int r = 0; r < grid.Rows(); ++r) {
            QRect first = gui::GridCellRect(grid, r, 0);
            for (int c = 0; c < grid.Cols(); ++c) {
                QRect cell = gui::GridCellRect(grid, r, c);
                if (cell.top() != first.top() || cell.height() != first.height()) {
                    Fault("row " + std::to_string(r) + ": cell " + std::to_string(c) + " leaves the row");
                    return;
                }
                if (c > 0 && cell.left() != gui::GridCellRect(grid, r, c - 1).right() + 1) {
                    Fault("row " + std::to_string(r) + ": cell " + std::to_string(c) + " does not follow its neighbour");
                    return;
                }
                if (cell.bottom() >= w.height() + Slack || cell.right() >= w.width() + Slack) {
                    Fault("row " + std::to_string(r) + " cell " + std::to_string(c) + " lies outside the grid");
                    return;
                }
                const ui::GridCell& data = grid.Cell(grid.FirstIndex() + r * grid.Cols() + c);
                if (!data.Visible || data.Caption.empty()) continue;
                QFont font = base;
                font.setBold(data.Bold);
                QString text = gui::Q(data.Caption);
                int needed = QFontMetrics(font).horizontalAdvance(text);
                if (needed > cell.width() + Slack) {
                    Wider(text, needed, cell.width());
                    return;
                }
            }
            if (r > 0 && first.top() < gui::GridCellRect(grid, r - 1, 0).bottom() + 1) {
                Fault("row " + std::to_string(r) + " overlaps the row above");
                return;
            }
        }
    }

    std::string window_;
    std::string name_;
};

class EveryWindow : public ::testing::Test {
protected:
    void SetUp() override {
        common::ResetContext();
        ui::app().Reset();
        platform = std::make_unique<QuietPlatform>();
        ui::app().SetPlatform(platform.get());
        ui::app().SetErrorReporter([this](const ui::HandlerError& e) { errors.push_back(e.form + "." + e.control + ": " + e.description); });
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        setenv("QUINTARA_HOME", dir.path().c_str(), 1);
        ASSERT_EQ(quintara::Main({}), 0);
        Settle();
    }
    void TearDown() override {
        quintara::Shutdown();
        Settle();
        ui::app().Reset();
        common::ResetContext();
        platform.reset();
        Settle();
        unsetenv("QUINTARA_HOME");
    }

    // Shows the window, checks every control that the user sees.
    std::vector<std::string> CheckWindow(ui::Form& form, bool title = true) {
        gui::FormWindow* window = platform->Windows().FindWindow(form);
        if (!window) return {};
        Checker checker(form.Name());
        if (title) checker.CheckTitle(*window);
        if (window->MenuBar()) CheckMenus(*window, checker);
        for (ui::Control* c : form.Controls()) {
            QWidget* w = platform->Windows().WidgetOf(*c);
            if (!w || !w->isVisibleTo(window)) continue;
            checker.Check(*c, w);
            // A caption left as the control's design name ("Frame1", "Check1") says nothing.
            static const std::regex segnaposto("(Frame|Check|Label|Command|Option|Text|Combo|List|Picture)[0-9]+");
            if (std::regex_match(c->Caption(), segnaposto))
                checker.faults.push_back(form.Name() + "." + c->Name() + ": the placeholder \"" + c->Caption() + "\" for a caption");
        }
        for (const auto& k : checker.known) std::cout << "known: " << k << "\n";
        CheckRowsBesideDates(form, window, checker.faults);
        ScrollDrawGrid(form, checker.faults);
        CheckOverlaps(form, window, checker.faults);
        CheckEdges(form, window, checker.faults);
        return checker.faults;
    }
    // Return pressed on the headless platform right after the window opens, as the scenario
    // runner's "key ... Enter" does; the window is closed again.
    Invio InvioSenzaSchermo(const std::string& name) {
        ui::HeadlessPlatform headless;
        ui::app().SetPlatform(&headless);
        Invio invio;
        {
            ui::HandlerFrame frame;
            try {
                ui::Form& f = ui::app().OpenForm(name);
                if (f.Loaded()) f.Show();
                if (f.Loaded()) {
                    invio.fuoco = NomeDi(f.ActiveControl());
                    PremutiAnnotati annotati(f);
                    ui::UserKey(f, ui::vbKeyReturn);
                    annotati.Ripristina();
                    invio.premuti = annotati.premuti;
                }
            } catch (const std::exception&) {
                invio.fuoco = "(does not open)";
            }
            testsupport::ChiudiAltreFinestre();
        }
        ui::app().SetPlatform(platform.get());
        Settle();
        return invio;
    }
    // Return pressed on the screen right after the window opens, to the widget that holds the
    // keyboard in it.
    Invio InvioSulloSchermo(ui::Form& form) {
        Invio invio;
        gui::FormWindow* window = platform->Windows().FindWindow(form);
        if (!window) return invio;
        QWidget* focus = window->focusWidget();
        ui::Control* focused = nullptr;
        for (QWidget* w = focus; w && !focused; w = w->parentWidget())
            for (ui::Control* c : form.Controls())
                if (platform->Windows().WidgetOf(*c) == w) focused = c;
        invio.fuoco = NomeDi(focused);
        ui::HandlerFrame frame;
        PremutiAnnotati annotati(form);
        platform->chiesto = &invio.chiesto;
        QTest::keyClick(focus ? focus : window, Qt::Key_Return);
        Settle();
        platform->chiesto = nullptr;
        if (ui::app().FindLoaded(form.Name()) == &form) annotati.Ripristina();
        invio.premuti = annotati.premuti;
        return invio;
    }
    // Each button, and the first row of each list, that shows a frame the window keeps hidden
    // (a print choice, the detail of a bet), clicked (a row double-clicked) as a user would,
    // and the window checked again with the frame on it; the frame is put away again before
    // the next click. Buttons that calculate, close the window or open its help are left alone.
    static bool Usable(const ui::Control& c) {
        for (const ui::Control* k = &c; k; k = k->Container())
            if (!k->Enabled() || !k->Visible()) return false;
        return true;
    }
    void FramesAfterClicks(ui::Form& form, std::vector<std::string>& faults) {
        std::vector<ui::Control*> nascosti, pulsanti;
        for (ui::Control* c : form.Controls())
            if (c->kind() == ui::Kind::Frame && !c->Visible()) nascosti.push_back(c);
        if (nascosti.empty()) return;
        static const std::set<std::string> lasciati = {"cmdEsci", "cmdChiudi", "cmdHelp", "cmdAiuto", "cmdExit"};
        ui::Control* calcolo = testsupport::PulsanteCalcolo(form);
        for (ui::Control* c : form.Controls())
            if (c->kind() == ui::Kind::CommandButton && Usable(*c) && c != calcolo && !c->Cancel() &&
                !lasciati.count(c->Name()))
                pulsanti.push_back(c);
        // Last declared first: the output buttons stand at the end of a window, the ones
        // that clear its choices and results ("Cancella") at its start. The lists' rows before
        // them, while the lists still hold what the window calculated.
        std::reverse(pulsanti.begin(), pulsanti.end());
        for (ui::Control* c : form.Controls())
            if (auto* lista = dynamic_cast<ui::ListView*>(c); lista && Usable(*c) && lista->Count() > 0)
                pulsanti.insert(pulsanti.begin(), c);
        ui::Form* main = ui::app().FindLoaded("frmMain");
        // The window may go with a click, and its name with it.
        const std::string nome = form.Name();
        for (ui::Control* b : pulsanti) {
            if (ui::app().FindLoaded(nome) != &form) return;
            if (!Usable(*b)) continue;
            {
                ui::HandlerFrame frame;
                try {
                    if (auto* lista = dynamic_cast<ui::ListView*>(b)) {
                        if (lista->Count() > 0 && lista->UserClickItem(1)) lista->UserDblClick();
                    } else {
                        b->UserClick();
                    }
                } catch (const std::exception&) {
                }
            }
            Settle();
            if (ui::app().FindLoaded(nome) != &form) return;
            std::vector<ui::Control*> mostrati;
            for (ui::Control* f : nascosti)
                if (f->Visible()) mostrati.push_back(f);
            if (!mostrati.empty()) {
                const std::set<const ui::Control*> prima = aperti_;
                aperti_.insert(mostrati.begin(), mostrati.end());
                for (const auto& f : CheckWindow(form, false)) faults.push_back(f + " (after " + NomeDi(b) + ")");
                aperti_ = prima;
                for (ui::Control* f : mostrati) f->SetVisible(false);
            }
            platform->closing = true;
            for (ui::Form* f : ui::app().Forms())
                if (f != main && f != &form && f->Loaded()) f->Unload(ui::vbFormCode);
            platform->closing = false;
            Settle();
        }
    }
    // The draw grids turned by the mouse wheel over their numbers, as a user does: after each
    // notch every row shows on the screen what the window holds for it, and the Lotto list's
    // rows hold the archive's draw of their number: date, weekday and the 55 numbers.
    void ScrollDrawGrid(ui::Form& form, std::vector<std::string>& faults) {
        auto* grid = dynamic_cast<ui::LabelGrid*>(form.FindControl("lblGrid"));
        ui::Control* bar = form.FindControl("VScroll1");
        QWidget* gridWidget = grid ? platform->Windows().WidgetOf(*grid) : nullptr;
        if (!gridWidget || !bar || !form.FindControl("lblData", 1) || !form.FindControl("lblNEstraz", 1)) return;
        // Over the numbers, then over a date and over the scroll bar itself.
        QWidget* barWidget = platform->Windows().WidgetOf(*bar);
        QWidget* dateWidget = platform->Windows().WidgetOf(*form.FindControl("lblData", 3));
        const std::pair<QWidget*, int> notches[] = {{gridWidget, 120}, {gridWidget, 120},  {gridWidget, 120},
                                                    {gridWidget, -120}, {dateWidget, 120}, {dateWidget, 120},
                                                    {barWidget, 120},   {barWidget, -120}, {gridWidget, -120},
                                                    {gridWidget, -120}, {barWidget, 120},  {gridWidget, 120}};
        const std::string ultimaPrima = static_cast<ui::Label*>(form.FindControl("lblNEstraz", grid->Rows()))->Caption();
        int step = 0;
        for (auto [target, delta] : notches) {
            ++step;
            ui::Fuoco(*bar);
            Settle();
            QWheelEvent wheel(QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
            Settle();
            for (int r = 1; r <= grid->Rows(); ++r) {
                const std::string where = form.Name() + " after notch " + std::to_string(step) + ", row " + std::to_string(r);
                for (const char* name : {"lblData", "lblGiornoSettimana", "lblNEstraz"}) {
                    auto* label = dynamic_cast<ui::Label*>(form.FindControl(name, r));
                    auto* shown = label ? qobject_cast<QLabel*>(platform->Windows().WidgetOf(*label)) : nullptr;
                    if (shown && shown->text().toStdString() != label->Caption()) {
                        faults.push_back(where + ": " + name + " shows \"" + shown->text().toStdString() + "\", holds \"" +
                                         label->Caption() + "\"");
                        return;
                    }
                }
                if (form.Name() != "frmElenco") continue;
                std::string numero = static_cast<ui::Label*>(form.FindControl("lblNEstraz", r))->Caption();
                std::erase(numero, '.');
                const int a = std::atoi(numero.c_str());
                const common::Context& c = common::ctx();
                if (a < 1 || a > c.NumeroEstrazioni) continue;
                const auto& record = c.Estrazioni.Leggi(a);
                std::int32_t serial = 0;
                common::DataRecord(record, serial);
                std::string atteso = vb::FormatData(serial) + " " + vb::NomeGiorno(vb::Weekday(serial)).substr(0, 3);
                std::string visto = static_cast<ui::Label*>(form.FindControl("lblData", r))->Caption() + " " +
                                    static_cast<ui::Label*>(form.FindControl("lblGiornoSettimana", r))->Caption();
                for (int k = 1; k <= 55; ++k) {
                    atteso += " " + std::to_string(int(record.Ruote[static_cast<std::size_t>((k - 1) / 5)][static_cast<std::size_t>((k - 1) % 5)]));
                    visto += " " + grid->Cell((r - 1) * 55 + k).Caption;
                }
                if (visto != atteso) {
                    faults.push_back(where + " (draw " + std::to_string(a) + ") shows " + visto + ", the archive holds " + atteso);
                    return;
                }
            }
        }
        if (static_cast<ui::Label*>(form.FindControl("lblNEstraz", grid->Rows()))->Caption() == ultimaPrima)
            faults.push_back(form.Name() + ": the mouse wheel over the numbers does not move the list");
    }
    // The widget of a control the user sees as a box on the window, or null: lines, shapes,
    // timers and menus are none, nor a transparent label with no caption, which draws nothing
    // (a slot filled later).
    QWidget* Shown(const ui::Control& c, gui::FormWindow* window) const {
        if (c.kind() == ui::Kind::Line || c.kind() == ui::Kind::Shape || c.kind() == ui::Kind::Timer || c.kind() == ui::Kind::Menu)
            return nullptr;
        if (auto* l = dynamic_cast<const ui::Label*>(&c); l && l->Caption().empty() && !l->BackStyleOpaque && l->BorderStyle == 0)
            return nullptr;
        QWidget* w = platform->Windows().WidgetOf(c);
        return w && w->isVisibleTo(window) && w->width() > 0 && w->height() > 0 ? w : nullptr;
    }
    // No visible control covers part of a sibling: two controls of one container overlap
    // only where one is a frame or picture box holding the other, or an overlay listed above.
    void CheckOverlaps(ui::Form& form, gui::FormWindow* window, std::vector<std::string>& faults) {
        struct Placed {
            ui::Control* control;
            QWidget* widget;
        };
        std::map<QWidget*, std::vector<Placed>> byParent;
        for (ui::Control* c : form.Controls())
            if (QWidget* w = Shown(*c, window)) byParent[w->parentWidget()].push_back({c, w});
        // A frame holds a control laid on it when it is painted under it, or paints no ground.
        auto holds = [](const Placed& outer, const Placed& inner) {
            const ui::Kind k = outer.control->kind();
            return (k == ui::Kind::Frame || k == ui::Kind::PictureBox) &&
                   outer.widget->geometry().contains(inner.widget->geometry()) &&
                   (Above(inner.widget, outer.widget) || !outer.widget->autoFillBackground());
        };
        auto name = [&](const ui::Control& c) { return form.Name() + "." + c.Name(); };
        for (const auto& [parent, controls] : byParent) {
            for (size_t i = 0; i < controls.size(); ++i) {
                for (size_t j = i + 1; j < controls.size(); ++j) {
                    const Placed& a = controls[i];
                    const Placed& b = controls[j];
                    // A pixel of common edge is rounding, not one control over another.
                    QRect common = a.widget->geometry().intersected(b.widget->geometry());
                    if (common.width() <= Slack || common.height() <= Slack) continue;
                    if (holds(a, b) || holds(b, a)) continue;
                    if (Opened(a, b) || Opened(b, a)) continue;
                    if (OverBlanks(a.widget, b.widget) || OverBlanks(b.widget, a.widget)) continue;
                    const std::string pair = name(*a.control) + " " + name(*b.control);
                    if (Overlays().count(pair)) {
                        OverlaysSeen().insert(pair);
                        continue;
                    }
                    faults.push_back(Describe(*a.control, a.widget) + " and " + Describe(*b.control, b.widget) +
                                     " overlap by " + std::to_string(common.width()) + "x" +
                                     std::to_string(common.height()) + " px");
                }
            }
        }
        CheckCovered(form, window, faults);
    }
    // A sibling painted above one of a control's containers hides what of the control lies
    // under it: the print choice inside a frame that the list above the frame covers.
    void CheckCovered(ui::Form& form, gui::FormWindow* window, std::vector<std::string>& faults) {
        std::map<const QWidget*, ui::Control*> controlOf;
        for (ui::Control* c : form.Controls())
            if (QWidget* w = Shown(*c, window)) controlOf[w] = c;
        const auto inWindow = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
        const QRect client(platform->Windows().FindWindow(form)->Client()->mapTo(window, QPoint(0, 0)),
                           platform->Windows().FindWindow(form)->Client()->size());
        for (const auto& [w, c] : controlOf) {
            // What the window parks out of sight is not seen, so not hidden either.
            const QRect g = inWindow(w).intersected(client);
            if (g.isEmpty()) continue;
            for (const QWidget* a = w->parentWidget(); a && a->parentWidget() && controlOf.count(a); a = a->parentWidget()) {
                const QObjectList& kids = a->parentWidget()->children();
                for (qsizetype i = kids.indexOf(const_cast<QWidget*>(a)) + 1; i < kids.size(); ++i) {
                    auto* over = qobject_cast<QWidget*>(kids[i]);
                    const auto found = controlOf.find(over);
                    if (found == controlOf.end()) continue;
                    if (found->second->kind() == ui::Kind::Frame && !over->autoFillBackground()) continue;
                    if (aperti_.count(found->second)) continue;
                    const std::string pair = form.Name() + "." + c->Name() + " " + form.Name() + "." + found->second->Name();
                    const std::string reversed = form.Name() + "." + found->second->Name() + " " + form.Name() + "." + c->Name();
                    if (Overlays().count(pair) || Overlays().count(reversed)) {
                        OverlaysSeen().insert(Overlays().count(pair) ? pair : reversed);
                        continue;
                    }
                    const QRect common = g.intersected(inWindow(over));
                    if (common.width() <= Slack || common.height() <= Slack) continue;
                    faults.push_back(Describe(*c, w) + " lies under " + Describe(*found->second, over) +
                                     ", painted above " + form.Name() + "." + controlOf.at(a)->Name() + " that holds it, by " +
                                     std::to_string(common.width()) + "x" + std::to_string(common.height()) + " px");
                }
            }
        }
    }
    // A frame a click opened over the window, painted over what it covers as it means to.
    template <class P>
    bool Opened(const P& over, const P& under) const {
        return aperti_.count(over.control) && Above(over.widget, under.widget);
    }
    // Frames hidden as the window opened that a click has shown since.
    std::set<const ui::Control*> aperti_;
    // Painted after its sibling, so over it.
    static bool Above(const QWidget* a, const QWidget* b) {
        const QObjectList& kids = a->parentWidget()->children();
        return kids.indexOf(const_cast<QWidget*>(a)) > kids.indexOf(const_cast<QWidget*>(b));
    }
    // Every visible control lies whole inside what holds it: the window, or its frame or
    // picture box. A control past that edge is cut there (a button half shown).
    void CheckEdges(ui::Form& form, gui::FormWindow* window, std::vector<std::string>& faults) {
        for (ui::Control* c : form.Controls()) {
            QWidget* w = Shown(*c, window);
            if (!w || !w->parentWidget()) continue;
            const QRect inside = w->parentWidget()->rect();
            const QRect g = w->geometry();
            // A work control the window parks wholly out of sight (a list it only sorts in,
            // panels waiting below the window) is not shown, so not cut either.
            if (!inside.intersects(g)) continue;
            const int oltre = std::max({g.right() - inside.right(), inside.left() - g.left(), g.bottom() - inside.bottom(),
                                        inside.top() - g.top()});
            if (oltre <= Slack) continue;
            const std::string chiave = form.Name() + "." + c->Name();
            if (Edges().count(chiave)) {
                EdgesSeen().insert(chiave);
                continue;
            }
            faults.push_back(Describe(*c, w) + " lies " + std::to_string(oltre) + " px past the edge of " +
                             (c->Container() ? form.Name() + "." + c->Container()->Name() : form.Name()) + " [" +
                             std::to_string(inside.width()) + "x" + std::to_string(inside.height()) + "]");
        }
    }
    static std::set<std::string>& EdgesSeen() {
        static std::set<std::string> seen;
        return seen;
    }
    // A caption that leaves a run of blanks for a box placed over them ("Ultimi [30]
    // ritardi"): the box within the blanks hides no letter of it.
    static bool OverBlanks(const QWidget* text, const QWidget* box) {
        QString caption;
        int x0 = 0;
        if (auto* l = qobject_cast<const QLabel*>(text)) {
            caption = l->text();
            x0 = l->contentsRect().left();
            const int advance = QFontMetrics(l->font()).horizontalAdvance(caption);
            if (l->alignment() & Qt::AlignHCenter) x0 += (l->contentsRect().width() - advance) / 2;
            else if (l->alignment() & Qt::AlignRight) x0 += l->contentsRect().width() - advance;
        } else if (auto* b = qobject_cast<const QAbstractButton*>(text); b && !qobject_cast<const QPushButton*>(text)) {
            caption = b->text();
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = caption;
            const bool check = qobject_cast<const QCheckBox*>(b);
            x0 = b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b).left();
        } else {
            return false;
        }
        caption.remove(QLatin1Char('&'));
        const QFontMetrics fm(text->font());
        const QRect inText = box->geometry().translated(-text->pos());
        for (qsizetype i = 0; i < caption.size();) {
            if (caption[i] != QLatin1Char(' ')) {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < caption.size() && caption[j] == QLatin1Char(' ')) ++j;
            const int left = x0 + fm.horizontalAdvance(caption.left(i)), right = x0 + fm.horizontalAdvance(caption.left(j));
            if (j - i >= 2 && inText.left() >= left - 2 && inText.right() <= right + 2) return true;
            i = j;
        }
        return false;
    }
    static std::string Describe(const ui::Control& c, const QWidget* w) {
        std::string text = c.Caption();
        if (text.size() > 24) text = text.substr(0, 24) + "...";
        const QRect g = w->geometry();
        return c.Parent().Name() + "." + c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "") +
               (text.empty() ? "" : " \"" + text + "\"") + " [" + std::to_string(g.x()) + "," + std::to_string(g.y()) +
               " " + std::to_string(g.width()) + "x" + std::to_string(g.height()) + "]";
    }
    static std::set<std::string>& OverlaysSeen() {
        static std::set<std::string> seen;
        return seen;
    }
    // The draw grids: the number cells of each row at the height of that row's date.
    void CheckRowsBesideDates(ui::Form& form, gui::FormWindow* window, std::vector<std::string>& faults) {
        auto* grid = dynamic_cast<ui::LabelGrid*>(form.FindControl("lblGrid"));
        QWidget* gridWidget = grid ? platform->Windows().WidgetOf(*grid) : nullptr;
        if (!gridWidget || !form.FindControl("lblData", 1)) return;
        for (int r = 1; r <= grid->Rows(); ++r) {
            ui::Control* date = form.FindControl("lblData", r);
            QWidget* dateWidget = date ? platform->Windows().WidgetOf(*date) : nullptr;
            if (!dateWidget) continue;
            int dateTop = dateWidget->mapTo(window, QPoint(0, 0)).y();
            int rowTop = gridWidget->mapTo(window, gui::GridCellRect(*grid, r - 1, 0).topLeft()).y();
            if (std::abs(dateTop - rowTop) > Slack) {
                faults.push_back(form.Name() + ": row " + std::to_string(r) + " of numbers lies " +
                                 std::to_string(rowTop - dateTop) + " px from its date");
                return;
            }
        }
    }
    // Every menu of the bar is on the screen, not behind the bar's extension button.
    static void CheckMenus(gui::FormWindow& window, Checker& checker) {
        for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
            for (QAction* a : bar->actions()) {
                if (!a->isVisible()) continue;
                QRect r = bar->actionGeometry(a);
                if (r.isEmpty() || r.right() >= bar->width())
                    checker.faults.push_back(window.objectName().toStdString() + " menu \"" + a->text().toStdString() +
                                             "\" does not fit the menu bar");
            }
        }
    }

    static void Screenshot(gui::FormWindow& window, const std::string& name) {
        QDir().mkpath(QStringLiteral(QUINTARA_BINARY_DIR "/screenshots"));
        window.grab().save(QStringLiteral(QUINTARA_BINARY_DIR "/screenshots/") + QString::fromStdString(name) + ".png");
    }

    // A date typed into each picker a user can reach, as a user types it: a click on its day,
    // the eight figures of the last day of the month before the one it shows, one click on
    // another box or picker; then its own date typed back and one Tab. The picker takes each
    // date whole (its Change sees it), the click and the Tab each take the focus out of it
    // once, and a figure typed after the Tab does not land in it. What the window then does
    // with the date (the nearest draw, its other boxes) is its own rule.
    void DigitaDate(ui::Form& form, std::vector<std::string>& faults) {
        gui::FormWindow* window = platform->Windows().FindWindow(form);
        if (!window) return;
        window->raise();
        window->activateWindow();
        Settle();
        QWindow* handle = window->windowHandle();
        if (!handle || QApplication::activeWindow() != window) return;
        const std::string nome = form.Name();
        ui::HandlerFrame frame; // the window stays whole while the walk looks at it
        auto vivo = [&] { return ui::app().FindLoaded(nome) == &form; };
        auto riga = [&](const ui::Control& c) { return qobject_cast<QLineEdit*>(platform->Windows().WidgetOf(c)); };
        auto clic = [&](QWidget* w, QPoint p) {
            QTest::mouseClick(handle, Qt::LeftButton, {}, w->mapTo(window, p));
            Settle();
        };
        auto scrivi = [&](const std::string& tasti) {
            for (char t : tasti) QTest::keyClick(handle, t);
            Settle();
        };
        auto cifre = [](std::int32_t serial) {
            std::string d = vb::FormatData(serial);
            return d.substr(0, 2) + d.substr(3, 2) + d.substr(6);
        };
        // The picker's day, where the click lands on it and not on a control laid over it.
        auto giorno = [&](QLineEdit* r) -> std::optional<QPoint> {
            for (int x = 0; x < r->width(); ++x) {
                const QPoint p(x, r->height() / 2);
                if (r->cursorPositionAt(p) != 1) continue;
                if (window->childAt(r->mapTo(window, p)) != r) return std::nullopt;
                return p;
            }
            return std::nullopt;
        };
        std::vector<ui::DatePicker*> pickers;
        for (ui::Control* c : form.Controls())
            if (auto* d = dynamic_cast<ui::DatePicker*>(c)) pickers.push_back(d);
        for (ui::DatePicker* p : pickers) {
            if (!vivo()) return;
            QLineEdit* r = riga(*p);
            if (!r || !r->isVisible() || !Usable(*p) || !ui::PrendeFuoco(*p)) continue;
            const std::optional<QPoint> suGiorno = giorno(r);
            if (!suGiorno) continue;
            ui::Control* altro = nullptr;
            for (ui::Control* c : form.Controls()) {
                QWidget* w = platform->Windows().WidgetOf(*c);
                if (c != p && (dynamic_cast<ui::DatePicker*>(c) || dynamic_cast<ui::TextBox*>(c)) && ui::PrendeFuoco(*c) &&
                    w && w->isVisible() && window->childAt(w->mapTo(window, w->rect().center())) == w) {
                    altro = c;
                    break;
                }
            }
            const std::int32_t propria = p->Value();
            int anno = 0, mese = 0, g = 0;
            vb::SplitDate(propria, anno, mese, g);
            std::int32_t digitata = propria - g; // the last day of the month before
            if (digitata < p->MinDate) digitata = vb::DateSerial(anno, mese, vb::DaysInMonth(anno, mese));
            if (digitata == propria || digitata < p->MinDate || digitata > p->MaxDate) continue;
            const std::string chi = nome + "." + NomeDi(p);
            std::vector<std::int32_t> visti;
            const auto change = p->Change;
            p->Change = [&visti, p, change] {
                visti.push_back(p->Value());
                if (change) change();
            };
            auto giudica = [&](std::int32_t attesa, const std::string& come) {
                if (visti.empty() || visti.front() != attesa)
                    faults.push_back(chi + ": " + come + " " + vb::FormatData(attesa) + " typed, the picker took " +
                                     (visti.empty() ? "nothing" : vb::FormatData(visti.front())));
            };
            clic(r, *suGiorno);
            if (vivo() && QApplication::focusWidget() != r) faults.push_back(chi + ": a click on its day leaves it without the focus");
            scrivi(cifre(digitata));
            if (vivo() && !p->Digitato().empty()) faults.push_back(chi + ": the date typed whole waits as \"" + p->Digitato() + "\"");
            if (vivo() && altro) {
                QWidget* w = platform->Windows().WidgetOf(*altro);
                clic(w, w->rect().center());
                if (vivo() && QApplication::focusWidget() == r)
                    faults.push_back(chi + ": one click on " + NomeDi(altro) + " after a date typed leaves the focus in the picker");
            }
            if (vivo()) giudica(digitata, "over " + vb::FormatData(propria) + ",");
            // Its own date typed back, and the picker left with one Tab.
            if (vivo() && Usable(*p) && riga(*p) == r && r->isVisible()) {
                const std::int32_t ora = p->Value();
                visti.clear();
                clic(r, *suGiorno);
                scrivi(cifre(propria));
                if (vivo() && propria != ora) giudica(propria, "over " + vb::FormatData(ora) + ",");
                QTest::keyClick(handle, Qt::Key_Tab);
                Settle();
                if (vivo() && QApplication::focusWidget() == r) faults.push_back(chi + ": one Tab after a date typed stays in the picker");
                const std::int32_t lasciata = vivo() ? p->Value() : 0;
                scrivi("1");
                if (vivo() && (p->Value() != lasciata || !p->Digitato().empty()))
                    faults.push_back(chi + ": a figure typed after the Tab lands in the picker");
                // The figure began a date in the picker the Tab reached: the next date is typed afresh.
                if (vivo())
                    for (ui::DatePicker* q : pickers) q->AbbandonaDigitato();
            }
            if (vivo()) p->Change = change;
        }
    }

    testsupport::TempDir dir;
    std::unique_ptr<QuietPlatform> platform;
    std::vector<std::string> errors;
};

TEST_F(EveryWindow, ShowsEveryCaptionAndCellWholeAndEveryButtonWithAPictureOrText) {
    const std::set<std::string> pictures = {
        "frmElenco", "frmElenco10eLotto", "frmRitPosDet", "frmAmbi", "frmGiocate", "frmSistemi", "frmProvaStampaC",
        "frmConsultaEstrazioni", "frmInputEstrazioni", "frmDati", "frmAggiornamenti", "frmProvaStampaF",
        // wheel rows with their names, controls side by side
        "frmDistanzeMetriche", "frmDistanzeScelte", "frmDoppiaDistanza45", "frmRicercaLiberaSingola",
        "frmRicercaLiberaDoppia", "frmRicercaLiberaTre", "frmRicercaLiberaQuattro", "frmMetodoSommativo",
        "frmSommeRuote", "frmSommeRuotaSingola", "frmRitardiCaselle", "frmPrecursori", "frmPrevisioneAmbate",
        "frmGrafico", "frmAmbataSortiECicli", "frmRicercaNumeriAmpia", "frmCapogiocoOrbelli", "frmNumeriSimpatici",
        "frmSpia", "frmScompensati", "frmFernoVask", "frmSestineSuperEnalotto", "frmNumeriSimpatici10eLotto",
        "frmRitardoSincronoSuperEnalotto", "frmLunghette", "frmVediAbbinamentiPercentuale",
        // summaries beside their lists, captions given room
        "frmStatisticaCinquinaBis", "frmSestineLumiraCompleteTutte", "frmRitardoSincrono",
        "frmNumeriSimpaticiSuperEnalotto", "frmMetodoRiFre", "frmGiocateSuper", "frmGiocate10eLotto",
        // captions of one-line labels given their whole room
        "frmCapogiocoAbbinamenti", "frmRicercaNumeriLaterali", "frmRitFreAmbetti", "frmScompensatiRaz",
        "frmSommeInterne",
        // captions and badges given their room
        "frmFormazioniParticolari", "frmRitardiConsecutivi", "frmStampaEstrazioni10eLotto",
        "frmStampaEstrazioniSuperEnalotto", "frmExcelPrevisione"};
    ui::Form* main = ui::app().FindLoaded("frmMain");
    ASSERT_NE(main, nullptr);
    std::vector<std::string> faults = CheckWindow(*main);
    if (gui::FormWindow* w = platform->Windows().FindWindow(*main)) Screenshot(*w, "frmMain");
    int opened = 0;
    std::set<std::string> checked;
    // Each window in the game its menu entry offers it in, game by game: a change of game
    // reloads the archives.
    std::vector<std::string> names = ui::app().FormNames();
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return testsupport::GiocoDellaFinestra(a) < testsupport::GiocoDellaFinestra(b);
    });
    for (const std::string& name : names) {
        if (name == "frmMain") continue;
        if (const int gioco = testsupport::GiocoDellaFinestra(name); common::ctx().GiocoCorrente != gioco) {
            ui::HandlerFrame frame;
            main->FindControl("cboGioco")->UserSet("#" + std::to_string(gioco));
            Settle();
        }
        const Invio senzaSchermo = InvioSenzaSchermo(name);
        ui::Form* form = nullptr;
        {
            ui::HandlerFrame frame;
            try {
                form = &ui::app().OpenForm(name);
                if (form->Loaded()) form->Show();
            } catch (const std::exception& e) {
                ADD_FAILURE() << name << " does not open: " << e.what();
                continue;
            }
        }
        Settle();
        if (!ui::app().FindLoaded(name)) continue; // it refused to open here
        ++opened;
        // The buttons Return may press: the window's default ones.
        std::set<std::string> predefiniti;
        for (const ui::Control* d : form->DefaultButtons()) predefiniti.insert(NomeDi(d));
        if (const Invio schermo = InvioSulloSchermo(*form); !(schermo == senzaSchermo)) {
            faults.push_back(name + ": Return right after opening finds " + schermo.Descrivi() +
                             " on the screen, without a screen " + senzaSchermo.Descrivi());
        } else {
            // Return right after opening does the window's main work or nothing: no help, no
            // dialog, no step of the draw shown, no print and no clearing.
            for (const std::string& p : schermo.premuti)
                if (!predefiniti.count(p))
                    faults.push_back(name + ": Return right after opening presses " + p + ", not the default button");
            for (const std::string& c : schermo.chiesto)
                faults.push_back(name + ": Return right after opening, with " + schermo.Descrivi() + ", brings up " + c);
            // Windows where it once showed the help, opened a file, stepped the draw shown back or
            // did nothing beside a main button, and what it does now.
            static const std::map<std::string, std::vector<std::string>> attesi = {
                {"frmVerifica", {"cmdVerifica"}},     {"frmVerifica10eLotto", {"cmdVerifica"}},
                {"frmVerificaSuperenalotto", {"cmdVerifica"}}, {"frmSpoglioEstrazioni", {"cmdCalcola"}},
                {"frmSommeRuote", {}},                 {"frmVantesi3", {"cmdCalcola"}},
                {"frmRitardi", {"cmdCalcola"}}};
            if (const auto a = attesi.find(name); a != attesi.end() && schermo.premuti != a->second)
                faults.push_back(name + ": Return right after opening finds " + schermo.Descrivi() + ", not " +
                                 (a->second.empty() ? "nothing" : a->second.front()));
        }
        if (!ui::app().FindLoaded(name)) continue;
        // What a user types or picks first where the window refuses the settings it opens
        // with, then its calculate button, then the panels and result windows it leads to.
        const testsupport::Scenario& scenario = testsupport::ScenarioDi(name);
        std::vector<const ui::Control*> nascosti;
        for (const ui::Control* c : form->Controls())
            if (c->kind() == ui::Kind::Frame && !c->Visible()) nascosti.push_back(c);
        const auto attendi = [](int ms) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        };
        for (const testsupport::Passo& passo : scenario.prima) {
            if (const std::string e = testsupport::Esegui(*form, passo, attendi); !e.empty()) ADD_FAILURE() << e;
            Settle();
        }
        ui::Control* c = testsupport::PulsanteCalcolo(*form);
        // Steps that lead to no calculation have gone stale with the window.
        if (!c && !scenario.prima.empty() && scenario.dopo.empty())
            ADD_FAILURE() << name << ": its steps leave no calculate button enabled";
        if (c) {
            QElapsedTimer clock;
            clock.start();
            {
                ui::HandlerFrame frame;
                try {
                    c->UserClick();
                } catch (const std::exception& e) {
                    ADD_FAILURE() << name << "." << c->Name() << " fails: " << e.what();
                }
            }
            Settle();
            if (clock.elapsed() > 2000) std::cout << name << " calculates in " << clock.elapsed() << " ms\n";
        }
        if (!ui::app().FindLoaded(name)) continue; // its calculation closed it
        for (const testsupport::Passo& passo : scenario.dopo) {
            if (const std::string e = testsupport::Esegui(*form, passo, attendi); !e.empty()) ADD_FAILURE() << e;
            Settle();
        }
        for (const ui::Control* frame : nascosti)
            if (frame->Visible()) aperti_.insert(frame);
        auto found = CheckWindow(*form);
        faults.insert(faults.end(), found.begin(), found.end());
        FramesAfterClicks(*form, faults);
        aperti_.clear();
        if (!ui::app().FindLoaded(name)) continue;
        // The result windows the calculation opened, as they show its results.
        for (ui::Form* f : ui::app().Forms()) {
            if (f == main || f == form || !f->Visible() || checked.count(f->Name())) continue;
            checked.insert(f->Name());
            found = CheckWindow(*f);
            faults.insert(faults.end(), found.begin(), found.end());
        }
        if (pictures.count(name))
            if (gui::FormWindow* w = platform->Windows().FindWindow(*form)) Screenshot(*w, name);
        // The windows it opened go first: the dates are typed into this one alone.
        platform->closing = true;
        for (ui::Form* f : ui::app().Forms()) {
            const std::vector<ui::Form*> ora = ui::app().Forms();
            if (f != main && f != form && std::find(ora.begin(), ora.end(), f) != ora.end()) f->Unload(ui::vbFormCode);
        }
        platform->closing = false;
        Settle();
        if (ui::app().FindLoaded(name) == form) DigitaDate(*form, faults);
        // Unloading the others leaves the main window, and what a window opened with it goes too.
        // A window unloaded can take the windows it opened with it: each is looked up again
        // among the loaded ones before it is touched.
        platform->closing = true;
        const std::vector<ui::Form*> aperte = ui::app().Forms();
        for (ui::Form* f : aperte) {
            const std::vector<ui::Form*> ora = ui::app().Forms();
            if (f != main && std::find(ora.begin(), ora.end(), f) != ora.end()) f->Unload(ui::vbFormCode);
        }
        platform->closing = false;
        Settle();
    }
    EXPECT_GT(opened, 50);
    std::ostringstream all;
    for (const auto& f : faults) all << "  " << f << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " controls do not show what they hold:\n" << all.str();
    for (const auto& [key, why] : KnownFaults())
        EXPECT_TRUE(KnownSeen().count(key)) << key << " shows what it holds now: take it off the known list";
    for (const auto& [pair, why] : Overlays())
        EXPECT_TRUE(OverlaysSeen().count(pair)) << pair << " no longer overlap: take them off the overlay list";
    for (const auto& [column, why] : BlankHeadings())
        EXPECT_TRUE(BlankHeadingsSeen().count(column)) << column << " is no longer a blank column: take it off the list";
    for (const auto& [control, why] : Edges())
        EXPECT_TRUE(EdgesSeen().count(control)) << control << " lies inside its window now: take it off the edge list";
}

} // namespace
