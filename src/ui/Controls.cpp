#include "ui/Controls.h"

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/DataDigitata.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Platform.h"
#include "ui/Tasti.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace ui {

namespace {
bool SameTextNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) < std::tolower((unsigned char)y);
    });
}

[[noreturn]] void InvalidValue() { throw VbError(380, "Invalid property value"); }

bool ParseIndex(const std::string& value, int& index) {
    if (value.size() < 2 || value[0] != '#') return false;
    index = vb::ValTroncato(value.substr(1), vb::LimiteLng);
    return true;
}
} // namespace

// --- Label, button, frame, image, line, shape -------------------------------------------

Label::Label(Form& f, std::string name, Rect r, std::string caption, int index)
    : Control(f, Kind::Label, std::move(name), r, index) { SetCaption(caption); }
Label::Label(Control* c, std::string name, Rect r, std::string caption, int index)
    : Control(c, Kind::Label, std::move(name), r, index) { SetCaption(caption); }

CommandButton::CommandButton(Form& f, std::string name, Rect r, std::string caption, int index)
    : Control(f, Kind::CommandButton, std::move(name), r, index) { SetCaption(caption); }
CommandButton::CommandButton(Control* c, std::string name, Rect r, std::string caption, int index)
    : Control(c, Kind::CommandButton, std::move(name), r, index) { SetCaption(caption); }

void ChiudeLaFinestra(CommandButton& b) {
    b.SoloChiude = true;
    b.Click = [&b] { b.Parent().Unload(); };
}

Frame::Frame(Form& f, std::string name, Rect r, std::string caption, int index)
    : Control(f, Kind::Frame, std::move(name), r, index) { SetCaption(caption); }
Frame::Frame(Control* c, std::string name, Rect r, std::string caption, int index)
    : Control(c, Kind::Frame, std::move(name), r, index) { SetCaption(caption); }

Image::Image(Form& f, std::string name, Rect r, int index) : Control(f, Kind::Image, std::move(name), r, index) {}
Image::Image(Control* c, std::string name, Rect r, int index) : Control(c, Kind::Image, std::move(name), r, index) {}

LineControl::LineControl(Form& f, std::string name, int x1, int y1, int x2, int y2, int index)
    : Control(f, Kind::Line, std::move(name),
              Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)}, index),
      X1(x1), Y1(y1), X2(x2), Y2(y2) {}

Shape::Shape(Form& f, std::string name, Rect r, int index) : Control(f, Kind::Shape, std::move(name), r, index) {}
Shape::Shape(Control* c, std::string name, Rect r, int index) : Control(c, Kind::Shape, std::move(name), r, index) {}

// --- Check box -------------------------------------------------------------------------

CheckBox::CheckBox(Form& f, std::string name, Rect r, std::string caption, int index)
    : Control(f, Kind::CheckBox, std::move(name), r, index) { SetCaption(caption); }
CheckBox::CheckBox(Control* c, std::string name, Rect r, std::string caption, int index)
    : Control(c, Kind::CheckBox, std::move(name), r, index) { SetCaption(caption); }

void CheckBox::SetValue(int value) {
    if (value < 0 || value > 2) InvalidValue();
    if (value == value_) return;
    value_ = value;
    Changed();
    Raise(Click);
}

bool CheckBox::UserClick() {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    SetValue(value_ == 1 ? 0 : 1);
    return true;
}

bool CheckBox::UserSet(const std::string& value) {
    if (!AcceptsInput()) return false;
    // Any value but 0 ticks the box, as a click on it would: a user cannot grey it.
    const int v = vb::ValTroncato(value, vb::LimiteLng) != 0 ? vbChecked : vbUnchecked;
    if (v == value_) return true;
    return UserClick();
}

std::vector<std::string> CheckBox::Dump() const { return {std::to_string(value_)}; }

// --- Option button ---------------------------------------------------------------------

OptionButton::OptionButton(Form& f, std::string name, Rect r, std::string caption, int index)
    : Control(f, Kind::OptionButton, std::move(name), r, index) { SetCaption(caption); }
OptionButton::OptionButton(Control* c, std::string name, Rect r, std::string caption, int index)
    : Control(c, Kind::OptionButton, std::move(name), r, index) { SetCaption(caption); }

void OptionButton::SetValue(bool value) {
    if (value == value_) return;
    if (value) {
        // Option buttons of one container are one group: turning one on turns the others off.
        for (auto* other : Parent().ControlsOf<OptionButton>())
            if (other != this && other->Container() == Container() && other->value_) {
                other->value_ = false;
                other->Changed();
            }
    }
    value_ = value;
    Changed();
    if (value) Raise(Click);
}

bool OptionButton::UserClick() {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    SetValue(true);
    return true;
}

bool OptionButton::UserSet(const std::string& value) {
    if (vb::Val(value) == 0 && value != "True") return false;
    return UserClick();
}

std::vector<std::string> OptionButton::Dump() const { return {value_ ? "True" : "False"}; }

// --- Text box --------------------------------------------------------------------------

TextBox::TextBox(Form& f, std::string name, Rect r, std::string text, int index)
    : Control(f, Kind::TextBox, std::move(name), r, index) { SetCaption(text); }
TextBox::TextBox(Control* c, std::string name, Rect r, std::string text, int index)
    : Control(c, Kind::TextBox, std::move(name), r, index) { SetCaption(text); }

// MaxLength holds what the user types, never what the program writes: a count of five
// figures stands whole in a box of four.
void TextBox::SetText(const std::string& text) {
    if (text == Caption()) return;
    SetCaption(text);
    // A new text leaves the caret after it and nothing selected.
    SelStart = int(vb::Len(text));
    SelLength = 0;
    Raise(Change);
}

namespace {
// Texts are UTF-8; a box's limit, caret and selection count its characters, as the screen's
// boxes count them, so an accented letter is one and is never cut in two.
std::size_t Caratteri(const std::string& t) { return vb::Len(t); }

// Where the n-th character begins (the text's end past its last).
std::size_t InizioCarattere(const std::string& t, std::size_t n) {
    std::size_t i = 0;
    for (; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && n-- == 0) break;
    return i;
}

void TogliUltimoCarattere(std::string& t) {
    if (!t.empty()) t.erase(InizioCarattere(t, Caratteri(t) - 1));
}

void AggiungiCarattere(std::string& t, char32_t c) {
    if (c < 0x80) {
        t += char(c);
    } else if (c < 0x800) {
        t += char(0xC0 | (c >> 6));
        t += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        t += char(0xE0 | (c >> 12));
        t += char(0x80 | ((c >> 6) & 0x3F));
        t += char(0x80 | (c & 0x3F));
    } else {
        t += char(0xF0 | (c >> 18));
        t += char(0x80 | ((c >> 12) & 0x3F));
        t += char(0x80 | ((c >> 6) & 0x3F));
        t += char(0x80 | (c & 0x3F));
    }
}

// The character at t[i] and its length in bytes; a byte that begins no UTF-8 character is one.
char32_t LeggiCarattere(const std::string& t, std::size_t i, std::size_t& lunghezza) {
    const auto b = static_cast<unsigned char>(t[i]);
    const std::size_t n = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    lunghezza = 1;
    if (n == 1 || i + n > t.size()) return b;
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto seguito = static_cast<unsigned char>(t[i + k]);
        if ((seguito & 0xC0) != 0x80) return b;
        c = (c << 6) | (seguito & 0x3F);
    }
    lunghezza = n;
    return c;
}

// Each character typed goes through the window's key preview and the control's KeyPress,
// which may change or swallow it; what is left goes in. KeyPress hears every character by its
// code, the wide ones too (a euro sign, a Greek letter), so a box that takes only figures
// takes nothing else; a code that names no character drops the key.
template <class Put>
void TypeKeys(Control& c, const std::string& text, Put put) {
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        int key = static_cast<int>(LeggiCarattere(text, i, n));
        if (c.Parent().KeyPreview()) c.Parent().Raise(c.Parent().KeyPress, key);
        if (key != 0) c.Raise(c.KeyPress, key);
        if (TastoCarattere(key)) put(key);
    }
}
} // namespace

bool TextBox::UserSet(const std::string& value) {
    if (!AcceptsInput() || Locked) return false;
    HandlerFrame frame;
    // The limit stops only growth: the user's text is cut to it, or to the length of a longer
    // text the program wrote, so that one figure of such a count changed keeps the count whole.
    const std::size_t limite = std::max<std::size_t>(static_cast<std::size_t>(std::max(0, MaxLength)), Caratteri(Text()));
    const bool tagliato = MaxLength > 0 && Caratteri(value) > limite;
    SetText(tagliato ? value.substr(0, InizioCarattere(value, limite)) : value);
    return true;
}

bool TextBox::UserType(const std::string& text) {
    if (!AcceptsInput() || Locked) return false;
    HandlerFrame frame;
    TypeKeys(*this, text, [this](int key) {
        std::string t = Text();
        const auto primo = static_cast<std::size_t>(std::max(0, SelStart));
        const std::size_t inizio = InizioCarattere(t, primo);
        const std::size_t scelti = InizioCarattere(t, primo + static_cast<std::size_t>(std::max(0, SelLength))) - inizio;
        if (scelti > 0) {
            // A key typed over a selection (the whole text, as many boxes select it when they
            // take the focus) replaces it.
            t.erase(inizio, scelti);
            std::string carattere;
            if (key != 8) AggiungiCarattere(carattere, static_cast<char32_t>(key));
            t.insert(inizio, carattere);
            SelLength = 0;
        } else if (key == 8) {
            TogliUltimoCarattere(t);
        } else {
            if (MaxLength > 0 && Caratteri(t) >= static_cast<std::size_t>(MaxLength)) return;
            AggiungiCarattere(t, static_cast<char32_t>(key));
        }
        SetText(t);
    });
    return true;
}

std::vector<std::string> TextBox::Dump() const { return {Text()}; }

// --- Lists -----------------------------------------------------------------------------

void ListControl::AddItem(const std::string& item, int index) {
    if (index > int(items_.size())) InvalidValue();
    int at = index;
    if (at < 0) {
        at = int(items_.size());
        if (Sorted)
            at = int(std::upper_bound(items_.begin(), items_.end(), item,
                                      [](const std::string& t, const Item& i) { return LessNoCase(t, i.text); }) -
                     items_.begin());
    }
    items_.insert(items_.begin() + at, Item{item, 0, false});
    if (listIndex_ >= at) ++listIndex_;
    newIndex_ = at;
    Changed();
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= int(items_.size())) InvalidValue();
    items_.erase(items_.begin() + index);
    if (listIndex_ == index) {
        listIndex_ = -1;
        SelectionRemoved();
    } else if (listIndex_ > index) --listIndex_;
    Changed();
}

void ListControl::Clear() {
    const bool selected = listIndex_ >= 0;
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    if (selected) SelectionRemoved();
    Changed();
}

const std::string& ListControl::List(int index) const {
    static const std::string empty;
    if (index < 0 || index >= int(items_.size())) return empty;
    return items_[index].text;
}

void ListControl::SetList(int index, const std::string& text) {
    if (index < 0 || index >= int(items_.size())) InvalidValue();
    items_[index].text = text;
    Changed();
}

std::int32_t ListControl::ItemData(int index) const {
    if (index < 0 || index >= int(items_.size())) InvalidValue();
    return items_[index].data;
}

void ListControl::SetItemData(int index, std::int32_t data) {
    if (index < 0 || index >= int(items_.size())) InvalidValue();
    items_[index].data = data;
}

void ListControl::SetListIndex(int index) {
    if (index < -1 || index >= int(items_.size())) InvalidValue();
    if (index == listIndex_) return;
    listIndex_ = index;
    ListIndexChanged();
    Changed();
    Raise(Click);
}

std::vector<std::string> ListControl::Dump() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < items_.size(); ++i)
        out.push_back((int(i) == listIndex_ ? "> " : "  ") + items_[i].text);
    return out;
}

ListBox::ListBox(Form& f, std::string name, Rect r, int index) : ListControl(f, Kind::ListBox, std::move(name), r, index) {}
ListBox::ListBox(Control* c, std::string name, Rect r, int index) : ListControl(c, Kind::ListBox, std::move(name), r, index) {}

bool ListBox::Selected(int index) const {
    if (index < 0 || index >= int(items_.size())) InvalidValue();
    if (MultiSelect == 0 && Style == 0) return index == listIndex_;
    return items_[index].selected;
}

void ListBox::SetSelected(int index, bool selected) {
    if (index < 0 || index >= int(items_.size())) InvalidValue();
    if (MultiSelect == 0 && Style == 0) {
        if (selected) SetListIndex(index);
        return;
    }
    items_[index].selected = selected;
    Changed();
    if (Style == 1) Raise(ItemCheck, index);
}

int ListBox::SelCount() const {
    int n = 0;
    for (int i = 0; i < ListCount(); ++i) n += Selected(i) ? 1 : 0;
    return n;
}

namespace {
int FindItem(const ListControl& list, const std::string& value) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == value) return i;
    for (int i = 0; i < list.ListCount(); ++i)
        if (SameTextNoCase(list.List(i), value)) return i;
    return -1;
}
} // namespace

int ListControl::ItemNamed(const std::string& value) const {
    int index = 0;
    if (!ParseIndex(value, index)) return FindItem(*this, value);
    return index >= 0 && index < ListCount() ? index : -1;
}

bool ListBox::UserSet(const std::string& value) {
    if (!AcceptsInput()) return false;
    const int index = ItemNamed(value);
    if (index < 0) return false;
    HandlerFrame frame;
    SetListIndex(index);
    if (MultiSelect != 0 || Style == 1) SetSelected(index, !items_[index].selected);
    return true;
}

ComboBox::ComboBox(Form& f, std::string name, Rect r, int index) : ListControl(f, Kind::ComboBox, std::move(name), r, index) {}
ComboBox::ComboBox(Control* c, std::string name, Rect r, int index) : ListControl(c, Kind::ComboBox, std::move(name), r, index) {}

void ComboBox::ListIndexChanged() {
    textPending_ = false;
    SetCaption(listIndex_ >= 0 ? items_[listIndex_].text : std::string());
}

// A drop-down list shows only one of its items: the one removed goes from its text too
// (an editable combo keeps what it shows).
void ComboBox::SelectionRemoved() {
    if (Style == 2) SetCaption(std::string());
}

// The text of an editable combo says which item is chosen: a text that is no item leaves
// none chosen, so the next pick of any item, the one chosen before too, shows it. The list
// follows the text without a Click, as typing raises none.
void ComboBox::SetText(const std::string& text) {
    if (Style == 2) {
        int i = FindItem(*this, text);
        if (i < 0) throw VbError(383, "'Text' property is read-only");
        SetListIndex(i);
        return;
    }
    if (text == Caption()) return;
    SetCaption(text);
    // The window's own text, over what the user typed too: the window settled it itself.
    textPending_ = false;
    listIndex_ = ItemDelTesto();
    Raise(Change);
}

void ComboBox::UserEdit(const std::string& text) {
    if (Style == 2) return SetText(text);
    if (text == Caption()) return;
    if (!textPending_) {
        primaIndice_ = listIndex_;
        primaTesto_ = Caption();
    }
    SetCaption(text);
    textPending_ = true;
    listIndex_ = ItemDelTesto();
    // Its Change may write a text of the window's own over it, which is no longer pending.
    Raise(Change);
}

namespace {
std::string_view SenzaSpazi(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// A text as it names an item: without the blanks around it, the unit of a box that has one
// ("10%" and "10 %" name "10"), and the leading zeros of its figures ("  093 " names "93",
// "0" stays "0").
std::string_view Nucleo(std::string_view t, bool unita) {
    t = SenzaSpazi(t);
    if (unita && !t.empty() && t.back() == '%') t = SenzaSpazi(t.substr(0, t.size() - 1));
    while (t.size() > 1 && t[0] == '0' && std::isdigit((unsigned char)t[1])) t.remove_prefix(1);
    return t;
}

bool StessoNucleo(std::string_view a, std::string_view b, bool unita) {
    a = Nucleo(a, unita);
    b = Nucleo(b, unita);
    return !a.empty() && a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

// The whole number a text writes, blanks around it, the box's unit and leading zeros aside;
// -1 when it writes none.
long long NumeroIntero(std::string_view t, bool unita) {
    t = Nucleo(t, unita);
    if (t.empty() || t.size() > 9) return -1;
    long long n = 0;
    for (char ch : t) {
        if (!std::isdigit((unsigned char)ch)) return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}

// What follows the figures of an item that carries a unit ("10 %" gives " %"), "" for another.
std::string UnitaDellaVoce(std::string_view voce) {
    std::string_view t = SenzaSpazi(voce);
    std::size_t cifre = 0;
    while (cifre < t.size() && std::isdigit((unsigned char)t[cifre])) ++cifre;
    if (cifre == 0 || SenzaSpazi(t.substr(cifre)) != "%") return "";
    return std::string(t.substr(cifre));
}

// A control's place on its window, through the frames that hold it.
Rect PostoNellaFinestra(const Control& c) {
    Rect r{c.Left(), c.Top(), c.Width(), c.Height()};
    for (const Control* k = c.Container(); k; k = k->Container()) {
        r.Left += k->Left();
        r.Top += k->Top();
    }
    return r;
}
} // namespace

bool ComboBox::UnitaNelleVoci() const {
    return std::any_of(items_.begin(), items_.end(), [](const Item& i) { return !UnitaDellaVoce(i.text).empty(); });
}

std::string ComboBox::Unita() const {
    if (UnitaNelleVoci()) return "%";
    // A label "%" level with the box, starting where the box ends.
    const Rect box = PostoNellaFinestra(*this);
    for (const Control* c : Parent().Controls()) {
        if (c->kind() != Kind::Label || SenzaSpazi(c->Caption()) != "%") continue;
        const Rect l = PostoNellaFinestra(*c);
        const int fine = box.Left + box.Width;
        if (l.Left >= fine - 60 && l.Left <= fine + 300 && l.Top < box.Top + box.Height && l.Top + l.Height > box.Top)
            return "%";
    }
    return "";
}

// The item the text shown names: the one chosen when it is that one, else the list's, else
// the one it names with blanks around it, leading zeros, other capitals, the unit or not.
int ComboBox::ItemDelTesto() const {
    const std::string& text = Caption();
    if (listIndex_ >= 0 && SameTextNoCase(items_[listIndex_].text, text)) return listIndex_;
    if (const int i = FindItem(*this, text); i >= 0) return i;
    const bool unita = !Unita().empty();
    for (int i = 0; i < ListCount(); ++i)
        if (StessoNucleo(items_[i].text, text, unita)) return i;
    return -1;
}

void ComboBox::Pick(int index) {
    if (index != listIndex_) return SetListIndex(index);
    // The item already chosen, picked again: it shows, over what was typed, and Click runs.
    ListIndexChanged();
    Changed();
    Raise(Click);
}

bool ComboBox::PickPendingText() {
    if (!textPending_ || Style == 2) return true;
    // Read now: the list may have been filled again since the text was typed.
    const int index = ItemDelTesto();
    HandlerFrame frame;
    if (index >= 0) {
        Pick(index);
        return true;
    }
    const long long n = Digitazione == Digitabile::NumeroIntero ? NumeroIntero(Caption(), !Unita().empty()) : -1;
    if (n < 0) return false;
    // The number as the window reads it, with the unit its items write ("7 %" as "1 %" is):
    // what the box shows is what it counts.
    std::string numero = std::to_string(n);
    for (const Item& i : items_)
        if (const std::string u = UnitaDellaVoce(i.text); !u.empty()) {
            numero += u;
            break;
        }
    SetText(numero);
    textPending_ = false;
    return true;
}

bool ComboBox::ConfermaDigitato() {
    if (PickPendingText()) return true;
    HandlerFrame frame;
    MsgBox(ValoreNonValido(), vbExclamation);
    return false;
}

void ComboBox::AbbandonaDigitato() {
    if (!textPending_ || Style == 2) return;
    textPending_ = false;
    HandlerFrame frame;
    // The item chosen before first, so the text shown again chooses it (not a twin of it).
    listIndex_ = primaIndice_ < ListCount() ? primaIndice_ : -1;
    const std::string prima = primaTesto_;
    if (Caption() == prima) listIndex_ = ItemDelTesto();
    else SetText(prima);
}

const char* ComboBox::ValoreNonValido() const {
    return Digitazione == Digitabile::NumeroIntero ? NumeroNonValido : ValoreNonInElenco;
}

bool ComboBox::UserSet(const std::string& value) {
    if (!AcceptsInput()) return false;
    const int index = ItemNamed(value);
    HandlerFrame frame;
    bool done = true;
    if (index >= 0) Pick(index);
    else if (Style != 2) UserEdit(value);
    else done = false;
    return done;
}

bool ComboBox::UserType(const std::string& text) {
    if (!AcceptsInput() || Style == 2) return false;
    HandlerFrame frame;
    TypeKeys(*this, text, [this](int key) {
        std::string t = Text();
        if (key == 8) TogliUltimoCarattere(t);
        else AggiungiCarattere(t, static_cast<char32_t>(key));
        UserEdit(t);
    });
    return true;
}

std::vector<std::string> ComboBox::Dump() const { return {Text()}; }

// --- File list -------------------------------------------------------------------------

FileList::FileList(Form& f, std::string name, Rect r, int index)
    : ListControl(f, Kind::FileList, std::move(name), r, index) {}

void FileList::SetPath(const std::string& path) {
    path_ = path;
    Refresh();
}

void FileList::SetPattern(const std::string& pattern) {
    pattern_ = pattern;
    Refresh();
}

std::string FileList::FileName() const { return List(listIndex_); }

namespace {
bool WildcardMatch(const char* p, const char* s) {
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            for (const char* t = s;; ++t) {
                if (WildcardMatch(p + 1, t)) return true;
                if (!*t) return false;
            }
        }
        if (!*s) return false;
        if (*p != '?' && std::tolower((unsigned char)*p) != std::tolower((unsigned char)*s)) return false;
    }
    return !*s;
}
} // namespace

void FileList::Refresh() {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(path_, ec)) {
        if (!e.is_regular_file()) continue;
        std::string n = e.path().filename().string();
        size_t start = 0;
        while (start <= pattern_.size()) {
            size_t end = pattern_.find(';', start);
            std::string p = pattern_.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // "*.*" matches names without a dot too, as it always did.
            if (p == "*.*" || WildcardMatch(p.c_str(), n.c_str())) {
                names.push_back(n);
                break;
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    items_.clear();
    for (auto& n : names) items_.push_back(Item{n, 0, false});
    listIndex_ = -1;
    Changed();
}

bool FileList::UserSet(const std::string& value) {
    if (!AcceptsInput()) return false;
    int index = 0;
    if (!ParseIndex(value, index)) index = FindItem(*this, value);
    if (index < 0 || index >= ListCount()) return false;
    HandlerFrame frame;
    SetListIndex(index);
    return true;
}

// --- Timer -----------------------------------------------------------------------------

Timer::Timer(Form& f, std::string name, int interval, bool enabled)
    : Control(f, Kind::Timer, std::move(name)), interval_(interval) {
    Control::SetEnabled(enabled);
    Control::SetVisible(false);
    if (TimerEnabled()) app().platform().TimerChanged(*this);
}

Timer::~Timer() {
    interval_ = 0;
    app().platform().TimerChanged(*this);
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    app().platform().TimerChanged(*this);
}

void Timer::SetTimerEnabled(bool on) {
    Control::SetEnabled(on);
    app().platform().TimerChanged(*this);
}

void Timer::Fire() {
    if (TimerEnabled() && Parent().Loaded()) Raise(OnTimer);
}

// --- Range controls --------------------------------------------------------------------

void RangeControl::SetMin(int v) {
    min_ = v;
    if (value_ < min_) value_ = min_;
    Changed();
}

void RangeControl::SetMax(int v) {
    max_ = v;
    if (value_ > max_) value_ = max_;
    Changed();
}

void RangeControl::SetValue(int value) {
    if (value < Lowest() || value > Highest()) InvalidValue();
    if (value == value_) return;
    value_ = value;
    Changed();
    Raise(Change);
}

bool RangeControl::UserSet(const std::string& value) {
    if (!AcceptsInput()) return false;
    int v = std::clamp(vb::ValTroncato(value, vb::LimiteLng), Lowest(), Highest());
    HandlerFrame frame;
    SetValue(v);
    Raise(Scroll);
    return true;
}

std::vector<std::string> RangeControl::Dump() const { return {std::to_string(value_)}; }

Slider::Slider(Form& f, std::string name, Rect r, int index) : RangeControl(f, Kind::Slider, std::move(name), r, index) {}
FlatScrollBar::FlatScrollBar(Form& f, std::string name, Rect r, int index)
    : RangeControl(f, Kind::FlatScrollBar, std::move(name), r, index) {}
ProgressBar::ProgressBar(Form& f, std::string name, Rect r, int index)
    : RangeControl(f, Kind::ProgressBar, std::move(name), r, index) {}
UpDown::UpDown(Form& f, std::string name, Rect r, int index) : RangeControl(f, Kind::UpDown, std::move(name), r, index) {}
UpDown::UpDown(Control* c, std::string name, Rect r, int index) : RangeControl(c, Kind::UpDown, std::move(name), r, index) {}

bool UpDown::UserStep(int direction) {
    if (!AcceptsInput()) return false;
    int v = value_ + (direction >= 0 ? Increment : -Increment);
    if (v > Highest()) v = Wrap ? Lowest() : Highest();
    if (v < Lowest()) v = Wrap ? Highest() : Lowest();
    HandlerFrame frame;
    SetValue(v);
    return true;
}

// --- Date picker -----------------------------------------------------------------------

DatePicker::DatePicker(Form& f, std::string name, Rect r, int index)
    : Control(f, Kind::DatePicker, std::move(name), r, index) {}
DatePicker::DatePicker(Control* c, std::string name, Rect r, int index)
    : Control(c, Kind::DatePicker, std::move(name), r, index) {}

void DatePicker::SetValue(std::int32_t serial) {
    if (serial < MinDate || serial > MaxDate) InvalidValue();
    if (serial == value_) return;
    value_ = serial;
    Changed();
    Raise(Change);
}

bool DatePicker::UserSet(const std::string& value) {
    if (!AcceptsInput()) return false;
    std::int32_t serial = 0;
    if (!vb::ParseData(value, serial) || serial < MinDate || serial > MaxDate) return false;
    HandlerFrame frame;
    SetValue(serial);
    return true;
}

std::vector<std::string> DatePicker::Dump() const {
    if (!Digitando()) return {vb::FormatData(value_)};
    return {vb::FormatData(value_), "typing " + digitato_};
}

bool DatePicker::UserTypeKey(char key) {
    if (!AcceptsInput()) return false;
    // A separator where no date is being typed goes on to the next field.
    if (SeparatoreData(key) && !Digitando()) {
        ScegliCampo(campo_ + 1);
        return false;
    }
    const std::size_t campo = static_cast<std::size_t>(std::count(digitato_.begin(), digitato_.end(), '/'));
    const std::size_t inizio = digitato_.rfind('/') == std::string::npos ? 0 : digitato_.rfind('/') + 1;
    const std::size_t cifre = digitato_.size() - inizio;
    if (key == 8) {
        if (digitato_.empty()) return false;
        if (digitato_.back() == '/') digitato_.pop_back();
        if (!digitato_.empty()) digitato_.pop_back();
        // Every figure taken back leaves the new date begun, its line empty.
        nuova_ = true;
    } else if (key >= '0' && key <= '9') {
        if (campo == 2 && cifre >= 4) return false;
        digitato_ += key;
        if (campo < 2 && cifre + 1 == 2) digitato_ += '/';
        if (campo == 2 && cifre + 1 == 4) return ConfermaDigitato();
    } else if (SeparatoreData(key)) {
        if (digitato_.empty() || campo == 2) return false;
        // Just after the separator the second figure put there: typed by habit, it is that one.
        if (cifre == 0) return true;
        digitato_.insert(inizio, 1, '0');
        digitato_ += '/';
    } else {
        return false;
    }
    Changed();
    return true;
}

bool DatePicker::UserType(const std::string& text) {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    bool accettata = true;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        int key = static_cast<int>(LeggiCarattere(text, i, n));
        if (Parent().KeyPreview()) Parent().Raise(Parent().KeyPress, key);
        if (key != 0) Raise(KeyPress, key);
        const bool confermando = key >= '0' && key <= '9' && std::count(digitato_.begin(), digitato_.end(), '/') == 2 &&
                                 digitato_.size() - digitato_.rfind('/') == 4;
        // Only figures and separators make a date: any other character, a wide one too, is none.
        const bool preso = key > 0 && key < 128 && UserTypeKey(char(key));
        if (key != 0 && !preso && confermando) accettata = false;
    }
    return accettata;
}

bool DatePicker::ConfermaDigitato() {
    if (!Digitando()) return true;
    // A new date begun with no figure typed leaves the date as it was.
    nuova_ = false;
    if (digitato_.empty()) {
        Changed();
        return true;
    }
    const DataDigitata letta = LeggiDataDigitata(digitato_);
    digitato_.clear();
    Changed();
    HandlerFrame frame;
    if (!letta.valida) {
        MsgBox(letta.messaggio, vbExclamation);
        return false;
    }
    SetValue(std::max(MinDate, std::min(letta.serial, MaxDate)));
    return true;
}

void DatePicker::AbbandonaDigitato() {
    if (!Digitando()) return;
    digitato_.clear();
    nuova_ = false;
    Changed();
}

void DatePicker::IniziaDigitato() {
    digitato_.clear();
    nuova_ = true;
    Changed();
}

void DatePicker::ScegliCampo(int campo) {
    campo_ = std::clamp(campo, 0, 2);
    Changed();
}

void DatePicker::Passo(int verso) {
    int anno = 0, mese = 0, giorno = 0;
    vb::SplitDate(value_, anno, mese, giorno);
    const std::int32_t minimo = MinDate, massimo = std::max(MinDate, MaxDate);
    std::int32_t nuova = value_ + verso;
    if (campo_ > 0) {
        // A month or a year on, the day held to the days of the month reached (31/01 gives 28/02).
        // The month reached is counted before a date is made of it: a step past the range's
        // last month (December 9999 has no next) stays at its end, one before its first at
        // its start.
        const auto meseDi = [](std::int32_t serial) {
            int a = 0, m = 0, g = 0;
            vb::SplitDate(serial, a, m, g);
            return std::int64_t{a} * 12 + (m - 1);
        };
        const std::int64_t mesi = std::int64_t{anno} * 12 + (mese - 1) + (campo_ == 1 ? verso : std::int64_t{verso} * 12);
        if (mesi > meseDi(massimo)) {
            nuova = massimo;
        } else if (mesi < meseDi(minimo)) {
            nuova = minimo;
        } else {
            anno = static_cast<int>(mesi / 12);
            mese = static_cast<int>(mesi % 12) + 1;
            nuova = vb::DateSerial(anno, mese, std::min(giorno, vb::DaysInMonth(anno, mese)));
        }
    }
    nuova = std::clamp(nuova, minimo, massimo);
    if (nuova == value_) return;
    HandlerFrame frame;
    SetValue(nuova);
}

bool DatePicker::UserMouseWheel(int delta) {
    if (MouseWheel) return Control::UserMouseWheel(delta);
    if (!AcceptsInput() || Parent().ActiveControl() != this || Digitando() || delta == 0) return false;
    Passo(delta > 0 ? 1 : -1);
    return true;
}

bool DatePicker::PremiTasto(int keyCode, int shift) {
    if (!AcceptsInput()) return false;
    switch (keyCode) {
    case 38: // Up
    case 40: // Down
        if (!Digitando()) Passo(keyCode == 38 ? 1 : -1);
        return true;
    case 37: // Left
    case 39: // Right
        if (!Digitando()) ScegliCampo(campo_ + (keyCode == 39 ? 1 : -1));
        return true;
    case 36: // Home
    case 35: // End
        if (!Digitando()) ScegliCampo(keyCode == 35 ? 2 : 0);
        return true;
    case vbKeyEscape:
        if (!Digitando()) return false;
        AbbandonaDigitato();
        return true;
    case vbKeyBack:
        if (digitato_.empty()) IniziaDigitato();
        else UserTypeKey(8);
        return true;
    case 46: // Delete
        IniziaDigitato();
        return true;
    case 'A':
        if (!(shift & 2)) return false;
        IniziaDigitato();
        return true;
    default:
        return false;
    }
}

// --- Status bar ------------------------------------------------------------------------

StatusBar::StatusBar(Form& f, std::string name, int panels)
    : Control(f, Kind::StatusBar, std::move(name)), panels_(std::max(1, panels)) {}

const std::string& StatusBar::PanelText(int panel) const {
    if (panel < 1 || panel > PanelCount()) InvalidValue();
    return panels_[panel - 1];
}

void StatusBar::SetPanelText(int panel, const std::string& text) {
    if (panel < 1 || panel > PanelCount()) InvalidValue();
    panels_[panel - 1] = text;
    Changed();
}

std::vector<std::string> StatusBar::Dump() const { return panels_; }

bool PrendeFuoco(const Control& c) {
    for (const Control* k = &c; k; k = k->Container())
        if (!k->Enabled() || !k->Visible()) return false;
    if (dynamic_cast<const ProgressBar*>(&c)) return false;
    return dynamic_cast<const TextBox*>(&c) || dynamic_cast<const CommandButton*>(&c) ||
           dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const OptionButton*>(&c) ||
           dynamic_cast<const ListControl*>(&c) || dynamic_cast<const ListView*>(&c) ||
           dynamic_cast<const DatePicker*>(&c) || dynamic_cast<const RangeControl*>(&c);
}

namespace {

std::vector<Control*> OrdineTab(Form& form) {
    std::vector<Control*> ordine = form.Controls();
    std::stable_sort(ordine.begin(), ordine.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    return ordine;
}

} // namespace

Control* PrimoFuoco(Form& form) {
    const std::vector<Control*> ordine = OrdineTab(form);
    // A box, a list, a wheel, a date: what a user works with before pressing anything.
    for (Control* c : ordine)
        if (PrendeFuoco(*c) && c->kind() != Kind::CommandButton) return c;
    // A window of buttons alone: the one Return presses anyway; without one, none, so that
    // Return presses nothing until the user picks a button.
    for (Control* c : form.DefaultButtons())
        if (PrendeFuoco(*c)) return c;
    return nullptr;
}

Control* PrimoNelRiquadro(Control& riquadro) {
    for (Control* c : OrdineTab(riquadro.Parent()))
        for (const Control* su = c->Container(); su; su = su->Container())
            if (su == &riquadro) {
                if (PrendeFuoco(*c)) return c;
                break;
            }
    return nullptr;
}

void ApriRiquadro(Control& riquadro) {
    riquadro.SetVisible(true);
    if (Control* primo = PrimoNelRiquadro(riquadro)) Fuoco(*primo);
}

bool FuocoSuccessivo(Control& da) {
    const std::vector<Control*> ordine = OrdineTab(da.Parent());
    const auto qui = std::find(ordine.begin(), ordine.end(), &da);
    if (qui == ordine.end()) return false;
    const std::size_t n = ordine.size(), i = static_cast<std::size_t>(qui - ordine.begin());
    for (std::size_t k = 1; k < n; ++k) {
        Control* c = ordine[(i + k) % n];
        if (!PrendeFuoco(*c)) continue;
        // A box reached as Tab reaches it has its whole text selected, so that the number
        // typed next replaces what it held. The selection comes before the focus, so that a
        // box selecting its text its own way when it takes the focus has the last word; a
        // move refused leaves the box's selection as it was.
        auto* arrivo = dynamic_cast<TextBox*>(c);
        const int inizio = arrivo ? arrivo->SelStart : 0, lunghezza = arrivo ? arrivo->SelLength : 0;
        if (arrivo) {
            arrivo->SelStart = 0;
            arrivo->SelLength = int(arrivo->Text().size());
        }
        bool mosso = false;
        if (da.Parent().ActiveControl() == &da) {
            mosso = PassaFuoco(*c) && da.Parent().ActiveControl() == c;
        } else {
            // A box that is not the focused one (its window moves on from it by code) still has
            // its value checked before the focus moves on.
            int cancel = 0;
            if (auto* testo = dynamic_cast<TextBox*>(&da); testo && testo->Validate) testo->Raise(testo->Validate, cancel);
            mosso = !cancel && Fuoco(*c);
        }
        if (!mosso && arrivo && arrivo->Parent().ActiveControl() != arrivo) {
            arrivo->SelStart = inizio;
            arrivo->SelLength = lunghezza;
        }
        return mosso;
    }
    return false;
}

bool AvantiConInvio(TextBox& box, int& keyAscii) {
    if (keyAscii != vbKeyReturn) return false;
    keyAscii = 0;
    FuocoSuccessivo(box);
    return true;
}

} // namespace ui
