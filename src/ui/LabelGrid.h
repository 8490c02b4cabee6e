#pragma once
#include "ui/SoloFinestre.h"
// A grid of labels held as data (the 90-number boards and boards of thousands of
// cells): each cell has a caption, colours, bold, a tooltip and a click.
#include "ui/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

struct GridCell {
    std::string Caption;
    Color ForeColor = 0;
    Color BackColor = 0xFFFFFF;
    bool Bold = false;
    std::string ToolTipText;
    bool Visible = true;
};

class LabelGrid : public Control {
public:
    // rows x cols cells; cell indexes run from firstIndex, row by row.
    LabelGrid(Form& f, std::string name, Rect r, int rows, int cols, int firstIndex = 0,
              int cellWidth = 0, int cellHeight = 0);
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FirstIndex() const { return first_; }
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    // A grid that follows its window's size gets new cells; their contents stay.
    void SetCellSize(int cellWidth, int cellHeight);
    // Rows that do not follow each other at one pitch (the draw grids' blocks of nine rows
    // with a gap between blocks, lined up with the labels beside them): the top of each row
    // in twips from the grid's top. Without them row r starts at r * CellHeight().
    void SetRowTops(std::vector<int> tops) { rowTops_ = std::move(tops); }
    int RowTop(int row) const {
        return row >= 0 && size_t(row) < rowTops_.size() ? rowTops_[size_t(row)] : row * cellHeight_;
    }
    int CellCount() const { return int(cells_.size()); }
    bool HasCell(int index) const { return index >= first_ && index < first_ + CellCount(); }
    GridCell& Cell(int index);
    const GridCell& Cell(int index) const;
    void SetCaption(int index, const std::string& caption);
    void SetColors(int index, Color fore, Color back);
    void SetBold(int index, bool bold);
    // Changes to many cells: one repaint at the end.
    void Refresh() { Changed(); }

    std::function<void(int Index)> CellClick;
    std::function<void(int Index)> CellDblClick;
    bool UserClickCell(int index);
    bool UserSet(const std::string& value) override; // "n": clicks cell n
    // One line per row, captions tab-separated.
    std::vector<std::string> Dump() const override;

private:
    int rows_, cols_, first_, cellWidth_, cellHeight_;
    std::vector<GridCell> cells_;
    std::vector<int> rowTops_;
};

} // namespace ui
