#pragma once
// The widgets the renderer needs beyond Qt's own: a widget painted through a Canvas
// (charts, picture boxes, lines, shapes, label grids, status bars, hosted controls),
// the up-down arrows, and the item models over lists and list views.
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/ListView.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QWidget>

#include <functional>

class QToolButton;

namespace gui {

class QtCanvas;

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
