#pragma once
#include "ui/SoloFinestre.h"
// The standard controls. Each keeps the state its windows read and write; setters
// that the user could also change (a check box's Value, a text box's Text, a list's
// ListIndex) raise the same event the user's action raises, at once.
#include "ui/Constants.h"
#include "ui/Control.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

class Label : public Control {
public:
    Label(Form& f, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    Label(Control* c, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    int Alignment = 0;
    bool AutoSize = false;
    bool WordWrap = false;
    int BorderStyle = 0;
    bool BackStyleOpaque = true;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    CommandButton(Control* c, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    std::string Picture; // file of the button's picture, when it has one
    // Its click only closes its window ("Ok" of a result window): a way out, which never asks
    // the box being left for a valid value. Set by ChiudeLaFinestra.
    bool SoloChiude = false;
};

// The button's click closes its window and does nothing else: it leaves as a cancel button does,
// what the user was typing dropped.
void ChiudeLaFinestra(CommandButton& b);

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    CheckBox(Control* c, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    int Value() const { return value_; }
    void SetValue(int value); // raises Click when it changes
    bool UserClick() override;
    bool UserSet(const std::string& value) override;
    std::vector<std::string> Dump() const override;
private:
    int value_ = 0;
};

// Whether the box is ticked; found by argument lookup, so every window calls it unqualified.
inline bool Spuntata(const CheckBox& c) { return c.Value() == vbChecked; }

class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    OptionButton(Control* c, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    bool Value() const { return value_; }
    // True clears the other option buttons of the same container; raises Click when it turns on.
    void SetValue(bool value);
    bool UserClick() override;
    bool UserSet(const std::string& value) override;
    std::vector<std::string> Dump() const override;
private:
    bool value_ = false;
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, Rect r = {}, std::string text = "", int index = -1);
    TextBox(Control* c, std::string name, Rect r = {}, std::string text = "", int index = -1);
    const std::string& Text() const { return Caption(); }
    void SetText(const std::string& text); // raises Change when it changes
    int MaxLength = 0;
    bool MultiLine = false;
    // Return is the box's own: its KeyPress hears it (to move the focus on) even where a
    // default button stands, which otherwise takes Return before the box's key filter.
    bool KeepsReturn = false;
    bool Locked = false;
    int Alignment = 0;
    int SelStart = 0;
    int SelLength = 0;
    std::function<void(int& Cancel)> Validate;
    bool UserSet(const std::string& value) override;
    // Typing: each character goes through KeyPress, which may change or swallow it.
    bool UserType(const std::string& text);
    std::vector<std::string> Dump() const override;
};

class Frame : public Control {
public:
    Frame(Form& f, std::string name, Rect r = {}, std::string caption = "", int index = -1);
    Frame(Control* c, std::string name, Rect r = {}, std::string caption = "", int index = -1);
};

// Items with ItemData, a current ListIndex and (for list boxes) multiple selection.
class ListControl : public Control {
public:
    using Control::Control;
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return int(items_.size()); }
    const std::string& List(int index) const;
    void SetList(int index, const std::string& text);
    std::int32_t ItemData(int index) const;
    void SetItemData(int index, std::int32_t data);
    int NewIndex() const { return newIndex_; }
    int ListIndex() const { return listIndex_; }
    // Raises Click when it changes; -1 clears the selection.
    void SetListIndex(int index);
    // The item a user's value names: "#n" the n-th (from 0), else the item of that text, else
    // the first of the same letters in another case; -1 when it names none.
    int ItemNamed(const std::string& value) const;
    bool Sorted = false;
    std::vector<std::string> Dump() const override;
protected:
    struct Item {
        std::string text;
        std::int32_t data = 0;
        bool selected = false;
    };
    std::vector<Item> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    virtual void ListIndexChanged() {}
    // The chosen item was removed (Clear, RemoveItem): nothing is chosen any more.
    virtual void SelectionRemoved() {}
};

class ListBox : public ListControl {
public:
    ListBox(Form& f, std::string name, Rect r = {}, int index = -1);
    ListBox(Control* c, std::string name, Rect r = {}, int index = -1);
    int MultiSelect = 0; // 0 none, 1 simple, 2 extended
    int Style = 0;       // 1: check boxes
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    int TopIndex = 0;
    std::function<void(int Item)> ItemCheck;
    bool UserSet(const std::string& value) override;
};

// What an editable combo box says of a text typed into it that it cannot take: one that names
// none of its items, or (where the box takes a number of the user's own) no whole number.
inline constexpr const char* ValoreNonInElenco = "Valore non valido: scegliere un valore dell'elenco!";
inline constexpr const char* NumeroNonValido =
    "Valore non valido: scrivere un numero intero o scegliere un valore dell'elenco!";

class ComboBox : public ListControl {
public:
    ComboBox(Form& f, std::string name, Rect r = {}, int index = -1);
    ComboBox(Control* c, std::string name, Rect r = {}, int index = -1);
    int Style = 0; // 0 drop-down combo (editable), 2 drop-down list
    const std::string& Text() const { return Caption(); }
    // The program's text: raises Change when it changes. It is no text the user typed, so
    // nothing of it is pending (a box the window blanks or rewrites is not refused again).
    void SetText(const std::string& text);
    // The user's own text in the editable box (a key, a paste, an edit on the screen): raises
    // Change and is pending until the box is left or the window reads it.
    void UserEdit(const std::string& text);
    // An item's text or "#n" picks the item (the one chosen too); any other text is typed.
    bool UserSet(const std::string& value) override;
    // Typing into the editable box: each character goes through KeyPress, then into the text.
    bool UserType(const std::string& text);
    // What the editable box gives its window for a text typed into it: one of its items (a
    // count, a kind, a threshold the window knows only from its list), or also a whole number
    // of the user's own (a count the window bounds itself).
    enum class Digitabile { SoloVoci, NumeroIntero };
    Digitabile Digitazione = Digitabile::SoloVoci;
    // A text typed or written since the last pick, which no Click has heard yet.
    bool TextPending() const { return textPending_; }
    // The pending text read as the item it names (blanks around it, leading zeros of a number
    // and letter case aside): that item picked, its Click raised as for any pick. A box that
    // takes a whole number keeps one, written plainly ("037 " shows "37"). False, nothing
    // raised, when the text is neither; true when nothing is pending.
    bool PickPendingText();
    // The pending text settled as the user leaves the box (or a window reads it): as
    // PickPendingText, a text it cannot take refused with the message of ValoreNonValido.
    bool ConfermaDigitato();
    // The pending text dropped, as the user leaves by a way out (Esci, Annulla, the close):
    // the box shows again the item, or the text, it showed before the typing, with its Change.
    void AbbandonaDigitato();
    // What the box says of a text it cannot take.
    const char* ValoreNonValido() const;
    // The unit of the box's values: "%" where its items carry it ("10 %") or the window shows
    // it beside the box (a label "%" just right of it); "" where there is none. A text names an
    // item with the unit or without it.
    std::string Unita() const;
    std::vector<std::string> Dump() const override;
protected:
    void ListIndexChanged() override;
    void SelectionRemoved() override;
private:
    void Pick(int index);
    int ItemDelTesto() const;
    bool UnitaNelleVoci() const;
    bool textPending_ = false;
    // What the box showed before the pending text: its item (-1 none) and its text.
    int primaIndice_ = -1;
    std::string primaTesto_;
};

// The file list: the files of Path that match Pattern, sorted by name.
class FileList : public ListControl {
public:
    FileList(Form& f, std::string name, Rect r = {}, int index = -1);
    const std::string& Path() const { return path_; }
    void SetPath(const std::string& path);
    const std::string& Pattern() const { return pattern_; }
    void SetPattern(const std::string& pattern);
    std::string FileName() const;
    void Refresh();
    bool UserSet(const std::string& value) override;
private:
    std::string path_;
    std::string pattern_ = "*.*";
};

class Image : public Control {
public:
    Image(Form& f, std::string name, Rect r = {}, int index = -1);
    Image(Control* c, std::string name, Rect r = {}, int index = -1);
    std::string Picture;
    bool Stretch = false;
};

class LineControl : public Control {
public:
    LineControl(Form& f, std::string name, int x1, int y1, int x2, int y2, int index = -1);
    int X1, Y1, X2, Y2;
    Color BorderColor = 0;
    int BorderWidth = 1;
};

class Shape : public Control {
public:
    Shape(Form& f, std::string name, Rect r = {}, int index = -1);
    Shape(Control* c, std::string name, Rect r = {}, int index = -1);
    int ShapeKind = 0; // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle
    Color FillColor = 0;
    int FillStyle = 1; // 1 transparent, 0 solid
    Color BorderColor = 0;
};

class Timer : public Control {
public:
    Timer(Form& f, std::string name, int interval = 0, bool enabled = true);
    ~Timer() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool TimerEnabled() const { return Enabled() && interval_ > 0; }
    void SetTimerEnabled(bool on);
    std::function<void()> OnTimer;
    // Raised by the platform when the interval has passed.
    void Fire();
private:
    int interval_;
};

// Range controls: slider, up-down, flat scroll bar, progress bar.
class RangeControl : public Control {
public:
    using Control::Control;
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int v);
    void SetMax(int v);
    int Value() const { return value_; }
    // Raises Change when it changes; out of range is an invalid property value (error 380).
    void SetValue(int value);
    int SmallChange = 1;
    int LargeChange = 1;
    std::function<void()> Scroll;
    bool UserSet(const std::string& value) override;
    std::vector<std::string> Dump() const override;
protected:
    // Min may be above Max (a reversed slider): the range is between the two.
    int Lowest() const { return std::min(min_, max_); }
    int Highest() const { return std::max(min_, max_); }
    int min_ = 0, max_ = 100, value_ = 0;
};

class Slider : public RangeControl {
public:
    Slider(Form& f, std::string name, Rect r = {}, int index = -1);
    int TickFrequency = 1;
    int Orientation = 0;
};

class UpDown : public RangeControl {
public:
    UpDown(Form& f, std::string name, Rect r = {}, int index = -1);
    UpDown(Control* c, std::string name, Rect r = {}, int index = -1);
    int Increment = 1;
    bool Wrap = false;
    Control* Buddy = nullptr;
    // The user's arrows: one Increment up or down, within the range (or wrapping).
    bool UserStep(int direction);
};

class FlatScrollBar : public RangeControl {
public:
    FlatScrollBar(Form& f, std::string name, Rect r = {}, int index = -1);
    int Orientation = 1; // 0 vertical, 1 horizontal
};

class ProgressBar : public RangeControl {
public:
    ProgressBar(Form& f, std::string name, Rect r = {}, int index = -1);
};

// The date picker: a date as a serial day number (0 = 30/12/1899).
class DatePicker : public Control {
public:
    DatePicker(Form& f, std::string name, Rect r = {}, int index = -1);
    DatePicker(Control* c, std::string name, Rect r = {}, int index = -1);
    std::int32_t Value() const { return value_; }
    // Raises Change when it changes; clamped to MinDate..MaxDate.
    void SetValue(std::int32_t serial);
    std::int32_t MinDate = -109205; // 01/01/1601
    std::int32_t MaxDate = 2958465;
    std::string CustomFormat;
    bool UserSet(const std::string& value) override; // "dd/mm/yyyy"
    std::vector<std::string> Dump() const override;

    // A date the user types goes in whole, from its first figure, whatever the picker showed:
    // the figures and separators typed so far ("31/1" of 311), empty when none are.
    const std::string& Digitato() const { return digitato_; }
    // One key typed: a figure (a separator follows the day's and the month's second one by
    // itself), a separator ending a day or month of one figure, or Backspace (8). The year's
    // fourth figure confirms the date at once (ConfermaDigitato). False when the key is no
    // part of a date there (a separator where none is typed chooses the next field), or
    // completes one that is refused.
    bool UserTypeKey(char key);
    // Typing a text, each character through the picker's KeyPress first, as a user's keys;
    // false when a date it completes is refused or the picker takes no input.
    bool UserType(const std::string& text);
    // The date typed goes in as the user wrote it (LeggiDataDigitata): held to MinDate and
    // MaxDate, as the arrows hold it, then Change. One that is no date is refused with the
    // program's message and the picker keeps its value; false then. Leaving the picker
    // (PassaFuoco, UserLeave) and Return confirm it first.
    bool ConfermaDigitato();
    // The focus moved by code: what was typed is dropped.
    void AbbandonaDigitato();
    // Whether a date is being typed: from its first figure, or from Backspace, Delete or
    // Ctrl+A over the date shown, which begin a new one with no figure yet.
    bool Digitando() const { return nuova_ || !digitato_.empty(); }
    // The field Up and Down step while no date is typed: 0 the day, 1 the month, 2 the year.
    int Campo() const { return campo_; }
    void ScegliCampo(int campo);
    // A key the picker works itself, once the window's and its own KeyDown let it through
    // (KeyDown's codes and Shift): Up and Down step the field chosen within MinDate and
    // MaxDate, raising Change; Left, Right, Home and End choose it; Esc drops the date being
    // typed; Backspace takes back its last figure; Delete, Ctrl+A, and Backspace over the date
    // shown begin a new date, as a first figure does. False when the key is none of these
    // there and goes on to the window.
    bool PremiTasto(int keyCode, int shift);
    // The wheel takes the step of Up (a turn away from the user) or Down on the field chosen,
    // in the picker that has the focus and no date typed, as on the screen; a window that hooks
    // MouseWheel hears it instead.
    bool UserMouseWheel(int delta) override;
private:
    void Passo(int verso);
    void IniziaDigitato();
    std::int32_t value_ = 0;
    std::string digitato_;
    bool nuova_ = false;
    int campo_ = 0;
};

class StatusBar : public Control {
public:
    StatusBar(Form& f, std::string name, int panels = 1);
    int PanelCount() const { return int(panels_.size()); }
    // Panels are numbered from 1.
    const std::string& PanelText(int panel) const;
    void SetPanelText(int panel, const std::string& text);
    std::string SimpleText;
    std::vector<std::string> Dump() const override;
private:
    std::vector<std::string> panels_;
};

// Whether the control can hold the focus: one a user types in, ticks, picks from or presses,
// shown and enabled with its containers. Labels, frames, pictures and grids of labels take none.
bool PrendeFuoco(const Control& c);

// Enter in a box that moves on as Tab does: the box's Validate first (a cancel keeps the
// focus there), then the focus to the next control in tab order that can take it,
// coming round to the first after the last; a text box reached has its whole text selected,
// as Tab selects it. False when the focus stayed.
bool FuocoSuccessivo(Control& da);
// The start of the KeyPress of such a box, marked KeepsReturn so that it hears Return where a
// default button stands: true when the key was Return, spent on moving on.
bool AvantiConInvio(TextBox& box, int& keyAscii);

// The control that takes the focus when the window first shows and none holds it: the first
// in tab order that can take it and is not a button (a help, step or file button there would
// take the Return a user presses first); in a window of buttons alone its default button;
// else null, and Return presses nothing.
Control* PrimoFuoco(Form& form);
// The first control in tab order inside a frame (its own or a nested frame's) that takes the
// focus; null when none does.
Control* PrimoNelRiquadro(Control& riquadro);
// A panel the window opens for a choice (the print choice of a search): shown, with the keys on
// its first choice rather than on the button that opened it.
void ApriRiquadro(Control& riquadro);

} // namespace ui
