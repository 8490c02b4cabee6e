#pragma once
#include "ui/SoloFinestre.h"
// The report list view: columns, items with sub-items, per-cell colour and bold, a tag
// per row, hidden (zero-width) columns and sorting by one column's text. The windows
// sort rows by adding them with Sorted on and reading them back, so sorting is stable
// and compares text case-insensitively, as the original control did. For very many
// rows a window hands over a row count and a cell provider instead of items: a row's text
// is made when it is shown, sorted, printed or written, and the list sorts such rows the
// same way, by keys the window gives in the order of the column's texts.
#include "ui/Control.h"
#include "ui/DrawOps.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct ColumnHeader {
    std::string Text;
    int Width = 1000; // twips; 0 hides the column
    int Alignment = 0;
    std::string Key;
};

struct ListCell {
    std::string Text;
    Color ForeColor = 0;
    bool Bold = false;
    bool hasColor = false;
};

struct ListItem {
    std::vector<ListCell> cells; // cell 0 is the item's own text
    std::string Tag;
    std::string Key;
    // Which of its owner's rows the item shows: it travels with the item when the list is
    // sorted, so a printout in the list's order takes the rows themselves, not cell text.
    std::size_t Row = 0;
    bool Checked = false;
    bool Selected = false;
    const std::string& Text() const { return cells[0].Text; }
    // Sub-item 1.. ; "" when the row has no such cell.
    const std::string& SubItem(int column) const;
    void SetSubItem(int column, const std::string& text);
    void SetForeColor(Color color);       // the whole row
    void SetBold(bool bold);              // the whole row
    void SetCellColor(int column, Color color);
    void SetCellBold(int column, bool bold);
    // The usual way a list marks a cell: its colour, bold unless told otherwise.
    void SetCellStyle(int column, Color color, bool bold = true) {
        SetCellColor(column, color);
        SetCellBold(column, bold);
    }
};

class ListView : public Control {
public:
    ListView(Form& f, std::string name, Rect r = {}, int index = -1);
    // Inside a frame or picture box c, at r within it.
    ListView(Control* c, std::string name, Rect r = {}, int index = -1);

    std::vector<ColumnHeader>& ColumnHeaders() { return columns_; }
    const std::vector<ColumnHeader>& ColumnHeaders() const { return columns_; }
    void AddColumn(const std::string& text, int width = 1000, int alignment = 0);
    void ClearColumns();

    // Items are numbered from 1, as the windows count them. A row reached for change (its
    // texts, colours, bold, tick) tells the backend the list changed, as every setter does:
    // a row edited in place is shown again on the screen with no word from the window.
    int Count() const;
    ListItem& Item(int index);
    const ListItem& Item(int index) const;
    // Adds a row and answers its index in the current order.
    ListItem& Add(const std::string& text, const std::vector<std::string>& subItems = {});
    void Remove(int index);
    void Clear();

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    int SortKey() const { return sortKey_; }
    void SetSortKey(int column);
    int SortOrder() const { return sortOrder_; } // 0 ascending, 1 descending
    void SetSortOrder(int order);
    // The rows put in the order set, now rather than when they are next shown (a handler
    // listing very many rows, where a failure is its own to report).
    void ApplySort() const { Resort(); }

    // A picture under the rows (a picture box's drawing), in twips from the upper-left
    // corner of the first row; it scrolls with the rows. Empty for none.
    const std::vector<DrawOp>& Picture() const { return picture_; }
    void SetPicture(std::vector<DrawOp> picture);
    // The height of a row in twips as the picture counts it: the text of the list's font
    // and 4 pixels. A backend whose rows differ lays the picture's rows on its own.
    double RowHeight() const;

    bool FullRowSelect = true;
    bool GridLines = false;
    bool Checkboxes = false;
    bool HideColumnHeaders = false;
    // The first row the list shows (from 1): the user's scrolling moves it and the backend
    // shows it. A list cleared shows its first row again when it is filled, wherever the old
    // rows were scrolled to.
    int TopRow = 1;
    // One wheel message: a window that hooks MouseWheel hears it, as on any control; otherwise
    // the list scrolls three rows a notch, as the system's lists do, down to its last page.
    bool UserMouseWheel(int delta) override;

    // The selected row (1..Count) or 0.
    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);

    // Very many rows: cells come from the provider; Item() is not available then. The rows
    // the provider is asked for are its own (1..rows), in the order it lists them; the list
    // maps the rows it shows onto them once it is sorted.
    using CellProvider = std::function<std::string(int row /*1..*/, int column /*0..*/)>;
    // A cell's colour and bold (its Text unused); false: the list's own.
    using StyleProvider = std::function<bool(int row, int column, ListCell& style)>;
    // For every provider's row r, keys[r - 1]: keys that order as the column's texts compare
    // (case-insensitively) and are equal exactly where the texts are. Without it the list
    // makes the column's texts and ranks them itself.
    using SortKeysProvider = std::function<void(int column, std::vector<std::uint32_t>& keys)>;
    struct VirtualRows {
        int Rows = 0;
        CellProvider Cell;
        StyleProvider Style;
        SortKeysProvider SortKeys;
    };
    void SetVirtual(VirtualRows rows);
    void SetVirtual(int rows, CellProvider provider) { SetVirtual(VirtualRows{rows, std::move(provider), {}, {}}); }
    bool IsVirtual() const { return bool(provider_); }
    // The provider's row that the list shows at row (both from 1).
    int SourceRow(int row) const;
    std::string CellText(int row, int column) const;
    // The colour and bold of a cell as shown (Text left empty for a virtual list).
    ListCell CellStyle(int row, int column) const;

    std::function<void(int Index)> ItemClick;
    std::function<void(int Column)> ColumnClick;
    std::function<void(int Index)> ItemCheck;

    bool UserClickItem(int index);
    bool UserClickColumn(int column);
    bool UserSet(const std::string& value) override; // "#n" selects row n
    // Rows as tab-separated cells, header first.
    std::vector<std::string> Dump() const override;

private:
    void Resort() const;
    void ResortVirtual() const;
    // The provider's rows, their order and their count dropped: back to items.
    void DropVirtual();
    std::vector<ColumnHeader> columns_;
    mutable std::vector<ListItem> items_;
    mutable bool dirty_ = false;
    bool sorted_ = false;
    int sortKey_ = 0;
    int sortOrder_ = 0;
    int selected_ = 0;
    int virtualRows_ = 0;
    CellProvider provider_;
    StyleProvider style_;
    SortKeysProvider sortKeys_;
    // Sorted virtual rows: the provider's row (from 0) at each shown row.
    mutable std::vector<std::uint32_t> order_;
    std::vector<DrawOp> picture_;
};

} // namespace ui
