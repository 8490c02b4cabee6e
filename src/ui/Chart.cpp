/*
 * Keeps a grid of values beside an equal grid of flags that tells a stored zero from a gap, and
 * dumps both as text rows. SetSize comes first, since the point methods reject positions outside
 * the current size. Point writes raise no change notice, so a caller fills the grid and then calls
 * Refresh.
 */
#include "ui/Chart.h"

#include "ui/App.h"
#include "vb/vb.h"

namespace ui {

Chart::Chart(Form& f, std::string name, Rect r, int index) : Control(f, Kind::Chart, std::move(name), r, index) {}

void Chart::SetSize(int rows, int columns) {
    // Kept apart from values_, which cannot tell the column count when there are no rows. Old
    // values and labels are dropped, and the new points count as present zeros, not gaps.
    columns_ = columns;
    values_.assign(size_t(rows), std::vector<double>(size_t(columns), 0.0));
    present_.assign(size_t(rows), std::vector<bool>(size_t(columns), true));
    RowLabels.assign(size_t(rows), "");
    ColumnLabels.assign(size_t(columns), "");
    Changed();
}

namespace {
// With no rows or no columns every position fails here.
void CheckPoint(int row, int column, int rows, int columns) {
    if (row < 1 || row > rows || column < 1 || column > columns) throw VbError(380, "Invalid property value");
}
} // namespace

double Chart::Value(int row, int column) const {
    CheckPoint(row, column, RowCount(), columns_);
    return values_[size_t(row - 1)][size_t(column - 1)];
}

void Chart::SetValue(int row, int column, double value) {
    CheckPoint(row, column, RowCount(), columns_);
    values_[size_t(row - 1)][size_t(column - 1)] = value;
    present_[size_t(row - 1)][size_t(column - 1)] = true;
}

void Chart::ClearValue(int row, int column) {
    CheckPoint(row, column, RowCount(), columns_);
    values_[size_t(row - 1)][size_t(column - 1)] = 0;
    present_[size_t(row - 1)][size_t(column - 1)] = false;
}

bool Chart::HasValue(int row, int column) const {
    CheckPoint(row, column, RowCount(), columns_);
    return present_[size_t(row - 1)][size_t(column - 1)];
}

// A row labelled "A" holding 2 and a gap gives "A", tab, "2", tab, "-".
std::vector<std::string> Chart::Dump() const {
    std::vector<std::string> out;
    for (int r = 1; r <= RowCount(); ++r) {
        std::string line = RowLabels[size_t(r - 1)];
        for (int c = 1; c <= columns_; ++c) {
            // A whole value reads without the pattern's bare decimal point ("2", not "2.").
            std::string v = HasValue(r, c) ? vb::Format(Value(r, c), "0.##") : "-";
            if (!v.empty() && v.back() == '.') v.pop_back();
            line += "\t" + v;
        }
        out.push_back(line);
    }
    return out;
}

void AlternaBarreLinee(Chart& grafico, Control& pulsante) {
    const bool barre = grafico.ChartType == Chart::Bar2d;
    grafico.ChartType = barre ? Chart::Line2d : Chart::Bar2d;
    pulsante.SetCaption(barre ? "Grafico a linee" : "Grafico a barre");
    // Assigning ChartType notifies nobody, so the change is announced here.
    grafico.Refresh();
}

} // namespace ui
