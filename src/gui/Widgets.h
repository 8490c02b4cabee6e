#pragma once
// The widgets the renderer needs beyond Qt's own: a widget painted through a Canvas
// (charts, picture boxes, lines, shapes, label grids, status bars, hosted controls),
// the up-down arrows, and the item models over lists and list views.
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include <functional>

class QToolButton;

namespace gui {

class QtCanvas;

// Where cell (row, col) of a label grid lies in its widget, in pixels from 0: the cells
// of a row share its top and height, and each starts where its left neighbour ends.
QRect GridCellRect(const ui::LabelGrid& grid, int row, int col);

// What a button shows when the window gives it neither a caption nor a picture this
// platform has: the icon of the common action its name or tooltip names (printing,
// saving, help...), or else a short text taken from them; and the words that say what a
// picture alone does, for its tooltip.
struct ButtonFace {
    QIcon icon;
    QString text;
    QString hint;
};
ButtonFace FaceOfButton(const std::string& name, const std::string& toolTip);

// The pictures the windows name by key, drawn here: "ruota-N" and "ruota-gialla-N" the
// badge of wheel N (0 all wheels, 1 Bari to 11 Nazionale), "logo-..." the game's name.
// A null image for any other key.
QImage DrawnPicture(const std::string& key, QSize size);
bool IsDrawnPicture(const std::string& key);
// The badge of wheel 0..11 on the wheel's colour: its code ("Tu", "BA" ... "NZ") in a
// disc, or its name ("Bari") on a plate when the box is more than twice as wide as high.
QImage WheelBadge(int wheel, QSize size, bool yellow = false);
// The text of that badge: the code, the name on a plate, and "Tutte" always whole.
QString WheelBadgeText(int wheel, QSize size);
// How the badge writes its text: the font, and the length along the text that the disc or
// plate leaves it. A text the disc cannot hold ("Tutte" on a small wheel box) goes on a
// rounded square as large as the box, or upwards along a standing plate in a box taller
// than wide.
struct BadgeText {
    QString text;
    QFont font;
    qreal room = 0;
    bool tile = false;    // a rounded square over the whole box instead of a disc
    bool upright = false; // a standing plate, the text read upwards
    bool Whole() const;
};
BadgeText WheelBadgeLayout(int wheel, QSize size);
// The size of the badge a wheel box of that size shows: a square inside its border, or a
// standing plate where "Tutte" needs the box's height.
QSize WheelBadgeSize(int wheel, QSize box);
// "Tutte", "Bari" ... "Nazionale"; "" for any other number.
QString WheelName(int wheel);

// A caption broken at its blanks into the lines of a box of that width, as the system
// wraps a caption too long for one line when the box is tall enough to show them all;
// the caption unchanged when it fits one line or the lines would not fit the height.
QString WrappedCaption(const QFontMetrics& metrics, const QString& caption, int width, int height);

// The font a little smaller (by an eighth at most) when that is what a one-line caption
// needs to fit the width: the system's narrower font showed these captions whole; the
// font unchanged when it fits already or would have to shrink more.
QFont FittedFont(const QFont& font, const QString& caption, int width);

// Paints itself through a callback on a Canvas over QPainter; passes mouse and tooltip
// events to callbacks.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(QWidget* parent);
    std::function<void(QPainter&, QtCanvas&)> paint;
    std::function<void(QMouseEvent*)> pressed;
    std::function<void(QMouseEvent*)> released;
    std::function<void(QMouseEvent*)> doubleClicked;
    std::function<void(QMouseEvent*)> moved;
    // The tooltip at a point; empty for none.
    std::function<QString(QPoint)> toolTipAt;
    bool Painting() const { return painting_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool painting_ = false;
};

// Two arrow buttons, up above down, that repeat while held.
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(QWidget* parent);
    std::function<void(int direction)> stepped;
protected:
    void resizeEvent(QResizeEvent* event) override;
private:
    QToolButton* up_;
    QToolButton* down_;
};

// The items of a list box, combo box or file list, read from the control.
class ListModel : public QAbstractListModel {
public:
    explicit ListModel(ui::ListControl* list, QObject* parent);
    void Detach();
    // Shows the control's items again: a reset when their number changed.
    void Refresh();
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool CheckBoxes() const;
    ui::ListControl* list_;
    int rows_ = 0;
};

// The rows of a list view, read from the control (also its virtual rows, by demand).
class ListViewModel : public QAbstractTableModel {
public:
    explicit ListViewModel(ui::ListView* view, QObject* parent);
    void Detach();
    // Answers true when the rows or columns changed in number (a reset was needed).
    bool Refresh();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ui::ListView* view_;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace gui
