/*
 * Keeps the labels as one flat vector of cells, row by row, reached through an index that starts
 * at the grid's first index. The setters go through Cell(), which checks the index, and then call
 * Changed(). A write through the reference that Cell() returns does not, so Refresh() has to
 * follow it.
 */
#include "ui/LabelGrid.h"

#include "ui/App.h"
#include "vb/vb.h"

namespace ui {

// A cell size of 0 or less is worked out by whole division: a width of 1000 over 3 columns gives
// 333, with 1 left over.
LabelGrid::LabelGrid(Form& f, std::string name, Rect r, int rows, int cols, int firstIndex, int cellWidth,
                     int cellHeight)
    : Control(f, Kind::LabelGrid, std::move(name), r), rows_(rows), cols_(cols), first_(firstIndex),
      cellWidth_(cellWidth > 0 ? cellWidth : (cols > 0 ? r.Width / cols : 0)),
      cellHeight_(cellHeight > 0 ? cellHeight : (rows > 0 ? r.Height / rows : 0)),
      cells_(size_t(rows * cols)) {}

void LabelGrid::SetCellSize(int cellWidth, int cellHeight) {
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    Changed();
}

GridCell& LabelGrid::Cell(int index) {
    // With first index 1 and 90 cells, index 90 reads cells_[89] and 91 throws.
    if (!HasCell(index)) throw VbError(340, "Control array element does not exist");
    return cells_[size_t(index - first_)];
}

const GridCell& LabelGrid::Cell(int index) const {
    if (!HasCell(index)) throw VbError(340, "Control array element does not exist");
    return cells_[size_t(index - first_)];
}

void LabelGrid::SetCaption(int index, const std::string& caption) {
    Cell(index).Caption = caption;
    Changed();
}

void LabelGrid::SetColors(int index, Color fore, Color back) {
    auto& c = Cell(index);
    c.ForeColor = fore;
    c.BackColor = back;
    Changed();
}

void LabelGrid::SetBold(int index, bool bold) {
    Cell(index).Bold = bold;
    Changed();
}

bool LabelGrid::UserClickCell(int index) {
    // HasCell() comes before Cell(), which would throw for an unknown index.
    if (!AcceptsInput() || !HasCell(index) || !Cell(index).Visible) return false;
    HandlerFrame frame;
    Raise(CellClick, index);
    return true;
}

bool LabelGrid::UserSet(const std::string& value) { return UserClickCell(vb::ValTroncato(value, vb::LimiteLng)); }

std::vector<std::string> LabelGrid::Dump() const {
    std::vector<std::string> out;
    for (int r = 0; r < rows_; ++r) {
        std::string line;
        // Read by position, so hidden cells are listed too.
        for (int c = 0; c < cols_; ++c) line += (c ? "\t" : "") + cells_[size_t(r * cols_ + c)].Caption;
        out.push_back(line);
    }
    return out;
}

} // namespace ui
