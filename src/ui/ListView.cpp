/*
 * Holds a list's rows in one of two ways: as items it owns, or as virtual rows whose texts a
 * provider function gives on request. Changing the sort only marks the rows dirty, and Resort()
 * puts them in order at the next read by index. Sorting moves the items themselves, while virtual
 * rows stay where their source has them and order_ maps each shown row to its source row. Row
 * numbers start at 1, with 0 for no selection, while the columns of a cell start at 0.
 */
#include "ui/ListView.h"

#include "ui/App.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace ui {

namespace {
[[noreturn]] void BadIndex() { throw VbError(35600, "Index out of bounds"); }

// Compares byte by byte as text, so "10" comes before "9", and a text that begins another comes
// first. The casts matter because tolower is undefined for negative char values.
int CompareNoCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int x = std::tolower((unsigned char)a[i]), y = std::tolower((unsigned char)b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
} // namespace

const std::string& ListItem::SubItem(int column) const {
    // Static, so that the reference returned for a missing column outlives the call.
    static const std::string empty;
    if (column < 0 || column >= int(cells.size())) return empty;
    return cells[column].Text;
}

void ListItem::SetSubItem(int column, const std::string& text) {
    if (column < 0) BadIndex();
    // A short row grows as needed: writing column 4 of a row with 2 cells leaves it with 5, the
    // new ones between them empty.
    if (column >= int(cells.size())) cells.resize(column + 1);
    cells[column].Text = text;
}

void ListItem::SetForeColor(Color color) {
    // Reaches the cells the row has now; those added later by a larger column number start with
    // the default colour.
    for (auto& c : cells) {
        c.ForeColor = color;
        c.hasColor = true;
    }
}

void ListItem::SetBold(bool bold) {
    for (auto& c : cells) c.Bold = bold;
}

void ListItem::SetCellColor(int column, Color color) {
    if (column >= int(cells.size())) cells.resize(column + 1);
    cells[column].ForeColor = color;
    cells[column].hasColor = true;
}

void ListItem::SetCellBold(int column, bool bold) {
    if (column >= int(cells.size())) cells.resize(column + 1);
    cells[column].Bold = bold;
}

ListView::ListView(Form& f, std::string name, Rect r, int index)
    : Control(f, Kind::ListView, std::move(name), r, index) {}
ListView::ListView(Control* c, std::string name, Rect r, int index)
    : Control(c, Kind::ListView, std::move(name), r, index) {}

void ListView::AddColumn(const std::string& text, int width, int alignment) {
    columns_.push_back(ColumnHeader{text, width, alignment, ""});
    Changed();
}

void ListView::ClearColumns() {
    columns_.clear();
    Changed();
}

int ListView::Count() const { return provider_ ? virtualRows_ : int(items_.size()); }

ListItem& ListView::Item(int index) {
    // Sorted first, so that the index means the row's place in the current order.
    Resort();
    if (provider_ || index < 1 || index > int(items_.size())) BadIndex();
    // The caller may write through the reference, so the list counts as changed already here.
    Changed();
    return items_[index - 1];
}

const ListItem& ListView::Item(int index) const {
    Resort();
    if (provider_ || index < 1 || index > int(items_.size())) BadIndex();
    return items_[index - 1];
}

ListItem& ListView::Add(const std::string& text, const std::vector<std::string>& subItems) {
    if (provider_) DropVirtual();
    ListItem item;
    // Room for the columns or for the texts given, whichever is more, and at least the one cell
    // that holds the row's own text: 3 columns and 4 subitems make 5 cells.
    item.cells.resize(std::max<size_t>(1, std::max(columns_.size(), subItems.size() + 1)));
    item.cells[0].Text = text;
    for (size_t i = 0; i < subItems.size(); ++i) item.cells[i + 1].Text = subItems[i];
    items_.push_back(std::move(item));
    if (sorted_) dirty_ = true;
    Changed();
    // The new row stays reachable by reference: sorting happens on the next read by index.
    return items_.back();
}

void ListView::Remove(int index) {
    Resort();
    if (provider_ || index < 1 || index > int(items_.size())) BadIndex();
    items_.erase(items_.begin() + (index - 1));
    // The selection stays on its row: with row 5 selected, removing row 3 makes it 4, and removing
    // row 5 itself leaves none.
    if (selected_ == index) selected_ = 0;
    else if (selected_ > index) --selected_;
    Changed();
}

void ListView::SetPicture(std::vector<DrawOp> picture) {
    picture_ = std::move(picture);
    Changed();
}

bool ListView::UserMouseWheel(int delta) {
    if (MouseWheel) return Control::UserMouseWheel(delta);
    if (!AcceptsInput()) return false;
    // The rows a page shows under the column headers, which take a row's height.
    const int pagina = std::max(1, int((Height() - (HideColumnHeaders ? 0 : RowHeight())) / RowHeight()));
    // The last top row that still fills the page: 100 rows at 10 a page give 91, and a list that
    // fits gives 1.
    const int ultima = std::max(1, Count() - pagina + 1);
    // A delta of 240 makes two steps and one of 40 still makes one, where plain division would
    // give 0. Each step moves three rows, a positive delta towards the top.
    const int tacche = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : delta < 0 ? -1 : 0);
    const int riga = std::clamp(TopRow - 3 * tacche, 1, ultima);
    if (riga != TopRow) {
        TopRow = riga;
        Changed();
    }
    return true;
}

double ListView::RowHeight() const { return TextHeight("|", Font()) + 4 * TwipsPerPixel; }

// The columns and the sort settings stay, so rows added afterwards are sorted as before.
void ListView::Clear() {
    items_.clear();
    DropVirtual();
    selected_ = 0;
    dirty_ = false;
    TopRow = 1;
    Changed();
}

// Turning the sort off leaves the rows in the order they have; the source's order is not brought
// back.
void ListView::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_) dirty_ = true;
    Changed();
}

void ListView::SetSortKey(int column) {
    sortKey_ = column;
    if (sorted_) dirty_ = true;
    Changed();
}

void ListView::SetSortOrder(int order) {
    sortOrder_ = order;
    if (sorted_) dirty_ = true;
    Changed();
}

void ListView::Resort() const {
    if (!dirty_ || !sorted_) return;
    // Clean before sorting: a sort that runs out of memory leaves the rows in the order they have
    // (each sort writes nothing until it is done), rather than failing again at every read.
    dirty_ = false;
    if (provider_) {
        ResortVirtual();
        return;
    }
    int key = sortKey_;
    bool descending = sortOrder_ == 1;
    // Stable, so rows with equal texts keep the order of the sort before. Descending turns the
    // comparison round instead of reversing the result, which would turn equal rows round too.
    std::stable_sort(items_.begin(), items_.end(), [key, descending](const ListItem& a, const ListItem& b) {
        int c = CompareNoCase(a.SubItem(key), b.SubItem(key));
        return descending ? c > 0 : c < 0;
    });
}

void ListView::SetSelectedIndex(int index) {
    if (index < 0 || index > Count()) BadIndex();
    selected_ = index;
    Changed();
}

// The same order as the items' sort: stable, by the column's texts compared without case,
// from the order the rows have now; the keys stand for the texts.
void ListView::ResortVirtual() const {
    const std::size_t n = std::size_t(std::max(virtualRows_, 0));
    // No order yet, or one for another number of rows: start from the source's own order, row
    // numbers from 0.
    if (order_.size() != n) {
        order_.resize(n);
        std::iota(order_.begin(), order_.end(), 0U);
    }
    std::vector<std::uint32_t> keys(n, 0);
    if (sortKeys_) {
        // The keys must grow in the order the texts should have, as they are all that is compared;
        // no text is read on this path.
        sortKeys_(sortKey_, keys);
    } else {
        std::vector<std::string> texts(n);
        for (std::size_t r = 0; r < n; ++r) texts[r] = provider_(int(r) + 1, sortKey_);
        std::vector<std::uint32_t> byText(n);
        std::iota(byText.begin(), byText.end(), 0U);
        std::stable_sort(byText.begin(), byText.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return CompareNoCase(texts[a], texts[b]) < 0; });
        // Equal texts share a rank, or rows that differ only in case would not count as equal. For
        // "b", "A", "a" the keys become 1, 0, 0.
        std::uint32_t rank = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0 && CompareNoCase(texts[byText[i - 1]], texts[byText[i]]) != 0) ++rank;
            keys[byText[i]] = rank;
        }
    }
    const bool descending = sortOrder_ == 1;
    const std::uint32_t top = n == 0 ? 0 : *std::max_element(keys.begin(), keys.end());
    if (top < (1U << 22)) {
        // Few distinct keys, very many rows: counted into place, equal keys in their order. Each
        // row's key gives way to its place, and the order is written from the places: the rows
        // cost the order and a key each, nothing more, and nothing is changed until then.
        std::vector<std::uint32_t> start(std::size_t(top) + 2, 0);
        for (std::uint32_t& k : keys) {
            // Mirrors the key within 0 to top, so the same ascending count serves a descending
            // sort and equal keys still keep their order.
            if (descending) k = top - k;
            ++start[k + 1];
        }
        // After the sums, start[k] is the first place for key k. Keys 1, 0, 0 give start 0, 2, 3,
        // so the rows get places 2, 0, 1 and order_ becomes 1, 2, 0.
        std::partial_sum(start.begin(), start.end(), start.begin());
        // Walks the rows in their present order, not by number, which is what keeps the sort
        // stable.
        for (std::uint32_t row : order_) keys[row] = start[keys[row]]++;
        for (std::uint32_t row = 0; row < n; ++row) order_[keys[row]] = row;
        return;
    }
    const auto key = [&](std::uint32_t row) { return descending ? top - keys[row] : keys[row]; };
    // Sorts a copy, so order_ stays whole if the sort throws.
    std::vector<std::uint32_t> sorted = order_;
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
    order_ = std::move(sorted);
}

void ListView::DropVirtual() {
    provider_ = nullptr;
    style_ = nullptr;
    sortKeys_ = nullptr;
    order_.clear();
    order_.shrink_to_fit();
    virtualRows_ = 0;
}

void ListView::SetVirtual(VirtualRows rows) {
    // The list holds either items or a provider, so both are emptied before the new rows come in.
    items_.clear();
    DropVirtual();
    virtualRows_ = rows.Rows;
    provider_ = std::move(rows.Cell);
    style_ = std::move(rows.Style);
    sortKeys_ = std::move(rows.SortKeys);
    selected_ = 0;
    if (sorted_) dirty_ = true;
    Changed();
}

int ListView::SourceRow(int row) const {
    if (!provider_) return row;
    if (row < 1 || row > virtualRows_) BadIndex();
    Resort();
    // Until a sort has filled order_, rows stand in the source's order. With order_ 1, 2, 0, shown
    // row 1 is source row 2.
    return order_.size() == std::size_t(virtualRows_) ? int(order_[std::size_t(row - 1)]) + 1 : row;
}

std::string ListView::CellText(int row, int column) const {
    if (provider_) return provider_(SourceRow(row), column);
    return Item(row).SubItem(column);
}

ListCell ListView::CellStyle(int row, int column) const {
    if (provider_) {
        ListCell cell;
        // The style function fills in a default cell; without one the defaults stand.
        if (style_) style_(SourceRow(row), column, cell);
        return cell;
    }
    const ListItem& item = Item(row);
    if (column < 0 || std::size_t(column) >= item.cells.size()) return {};
    return item.cells[std::size_t(column)];
}

bool ListView::UserClickItem(int index) {
    if (!AcceptsInput() || index < 1 || index > Count()) return false;
    HandlerFrame frame;
    // Set before the events, so that their handlers find the new row selected.
    selected_ = index;
    Changed();
    Raise(ItemClick, index);
    Raise(Click);
    return true;
}

bool ListView::UserClickColumn(int column) {
    if (!AcceptsInput() || column < 1 || column > int(columns_.size())) return false;
    HandlerFrame frame;
    // The handler runs first, so a sort key it changes is the one Resort() then uses.
    Raise(ColumnClick, column);
    // Very many rows are put in order here, where memory that runs short is the handler's to
    // report, not when they are next drawn.
    if (provider_) Raise(std::function<void()>([this] { Resort(); }));
    return true;
}

bool ListView::UserSet(const std::string& value) {
    // "#3" clicks row 3; a text without the "#" or with nothing after it is refused.
    if (value.size() < 2 || value[0] != '#') return false;
    return UserClickItem(vb::ValTroncato(value.substr(1), vb::LimiteLng));
}

std::vector<std::string> ListView::Dump() const {
    Resort();
    std::vector<int> shown;
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].Width > 0) shown.push_back(int(c));
    // A list without columns shows each row's first cell and no heading line. Columns of width 0
    // or less are left out, headings included.
    if (columns_.empty()) shown.push_back(0);
    std::vector<std::string> out;
    auto join = [&](auto cell) {
        std::string line;
        for (size_t i = 0; i < shown.size(); ++i) line += (i ? "\t" : "") + cell(shown[i]);
        return line;
    };
    if (!columns_.empty()) out.push_back(join([&](int c) { return columns_[c].Text; }));
    for (int r = 1; r <= Count(); ++r) out.push_back(join([&](int c) { return CellText(r, c); }));
    return out;
}

} // namespace ui
