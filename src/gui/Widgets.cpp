#include "gui/Widgets.h"

#include "gui/Convert.h"
#include "gui/QtCanvas.h"
#include "ui/App.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

namespace gui {

// --- Painted widget ---------------------------------------------------------------------

PaintedWidget::PaintedWidget(QWidget* parent) : QWidget(parent) {}

void PaintedWidget::paintEvent(QPaintEvent*) {
    if (!paint) return;
    painting_ = true;
    QPainter painter(this);
    QtCanvas canvas(painter, width(), height());
    paint(painter, canvas);
    painting_ = false;
}

void PaintedWidget::mousePressEvent(QMouseEvent* event) {
    if (pressed) pressed(event);
}
void PaintedWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (released) released(event);
}
void PaintedWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (doubleClicked) doubleClicked(event);
}
void PaintedWidget::mouseMoveEvent(QMouseEvent* event) {
    if (moved) moved(event);
}

bool PaintedWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTipAt) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

// --- Up-down ----------------------------------------------------------------------------

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(up_, &QToolButton::clicked, this, [this] {
        if (stepped) stepped(1);
    });
    QObject::connect(down_, &QToolButton::clicked, this, [this] {
        if (stepped) stepped(-1);
    });
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
    int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// --- List model -------------------------------------------------------------------------

ListModel::ListModel(ui::ListControl* list, QObject* parent) : QAbstractListModel(parent), list_(list) {
    rows_ = list_ ? list_->ListCount() : 0;
}

void ListModel::Detach() {
    beginResetModel();
    list_ = nullptr;
    rows_ = 0;
    endResetModel();
}

bool ListModel::CheckBoxes() const {
    auto* box = dynamic_cast<ui::ListBox*>(list_);
    return box && box->Style == 1;
}

void ListModel::Refresh() {
    int rows = list_ ? list_->ListCount() : 0;
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0), index(rows - 1));
    }
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!list_ || index.row() < 0 || index.row() >= list_->ListCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Q(list_->List(index.row()));
    if (role == Qt::CheckStateRole && CheckBoxes())
        return static_cast<ui::ListBox*>(list_)->Selected(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (CheckBoxes()) f |= Qt::ItemIsUserCheckable;
    return f;
}

// --- List view model --------------------------------------------------------------------

ListViewModel::ListViewModel(ui::ListView* view, QObject* parent) : QAbstractTableModel(parent), view_(view) {
    rows_ = view_->Count();
    columns_ = std::max<int>(1, int(view_->ColumnHeaders().size()));
}

void ListViewModel::Detach() {
    beginResetModel();
    view_ = nullptr;
    rows_ = 0;
    columns_ = 0;
    endResetModel();
}

bool ListViewModel::Refresh() {
    if (!view_) return false;
    int rows = view_->Count(), columns = std::max<int>(1, int(view_->ColumnHeaders().size()));
    if (rows != rows_ || columns != columns_) {
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        endResetModel();
        return true;
    }
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    return false;
}

int ListViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int ListViewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!view_ || index.row() >= view_->Count()) return {};
    int row = index.row() + 1, column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Q(view_->CellText(row, column));
    case Qt::TextAlignmentRole: {
        const auto& columns = view_->ColumnHeaders();
        int a = size_t(column) < columns.size() ? columns[size_t(column)].Alignment : 0;
        Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        if (view_->IsVirtual()) return {};
        const ui::ListItem& item = view_->Item(row);
        if (size_t(column) >= item.cells.size()) return {};
        const ui::ListCell& cell = item.cells[size_t(column)];
        if (role == Qt::ForegroundRole) return cell.hasColor ? QVariant(ToQColor(cell.ForeColor)) : QVariant();
        if (!cell.Bold) return {};
        QFont f = ToQFont(view_->Font());
        f.setBold(true);
        return f;
    }
    case Qt::CheckStateRole:
        if (column != 0 || !view_->Checkboxes || view_->IsVirtual()) return {};
        return view_->Item(row).Checked ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!view_ || role != Qt::CheckStateRole || index.column() != 0 || view_->IsVirtual()) return false;
    if (!view_->Enabled() || view_->Busy()) return false;
    int row = index.row() + 1;
    ui::ListView* view = view_;
    view->Item(row).Checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    ui::app().EnterHandler();
    view->Raise(view->ItemCheck, row);
    ui::app().LeaveHandler();
    return true;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!view_ || orientation != Qt::Horizontal) return {};
    const auto& columns = view_->ColumnHeaders();
    if (size_t(section) >= columns.size()) return {};
    if (role == Qt::DisplayRole) return Q(columns[size_t(section)].Text);
    if (role == Qt::TextAlignmentRole) {
        int a = columns[size_t(section)].Alignment;
        return QVariant::fromValue((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (view_ && view_->Checkboxes && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace gui
