#pragma once
#include "ui/SoloFinestre.h"
// A control of a window: its name and index, place in twips, shared properties and
// events. Setting a property from code behaves as the user's action would: the
// event fires at once. The user's own actions come in through the User* calls,
// which the Qt backend and the scenario runner use; they respect Enabled, Visible
// and the rule that a control whose handler is still running ignores new input.
#include "ui/Color.h"
#include "ui/Font.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Form;
class Control;
class Canvas;

enum class Kind {
    Label, CommandButton, CheckBox, OptionButton, TextBox, ListBox, ComboBox, Frame,
    PictureBox, Image, Line, Shape, Timer, FileList, ListView, DatePicker, UpDown, Slider,
    ProgressBar, StatusBar, FlatScrollBar, Chart, LabelGrid, Menu, Hosted
};
const char* KindName(Kind kind);

// Told whenever a control's visible state changes, so a backend can repaint at once.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void ControlChanged(Control& control) = 0;
    // The control is being destroyed: the observer must forget it.
    virtual void ControlDestroyed(Control& control) { (void)control; }
};

struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class Control {
public:
    // Registers the control with its form, in declaration order. index -1: not in an array.
    Control(Form& form, Kind kind, std::string name, Rect place = {}, int index = -1);
    Control(Control* container, Kind kind, std::string name, Rect place = {}, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Parent() const { return *form_; }
    Kind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    // Frame or picture box that holds this control; nullptr when it sits on the form.
    Control* Container() const { return container_; }

    int Left() const { return place_.Left; }
    int Top() const { return place_.Top; }
    int Width() const { return place_.Width; }
    int Height() const { return place_.Height; }
    void Move(int left, int top, int width = -1, int height = -1);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& font);
    void SetFontBold(bool bold);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const std::string& text);
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    int TabIndex() const { return tabIndex_; }
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer) { mousePointer_ = pointer; }
    void SetFocus();

    // Events. Handlers run through the form's dispatcher: errors escaping them are reported.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> MouseUp;
    std::function<void(int Button, int Shift, float X, float Y)> MouseMove;
    // Raised once per wheel message; windows that scroll by the wheel hook it.
    std::function<void(int Delta)> MouseWheel;

    // The user's actions. Each answers false when the control ignored it.
    virtual bool UserClick();
    bool UserDblClick();
    bool UserKeyPress(int keyAscii);
    bool UserMouseDown(int button, float x, float y);
    // One wheel message over the control: +120 a notch away from the user, -120 towards.
    virtual bool UserMouseWheel(int delta);
    // The focus moves out of the control, as a click elsewhere would: a text box's Validate
    // first (a cancel keeps the focus there and answers false), then LostFocus.
    bool UserLeave();
    // The user puts the focus on the control, as a click on it does before the click itself:
    // the control that had the focus ends its edit (PassaFuoco). A control that takes no focus
    // (a label, a grid of labels, a frame) leaves it where it is. False when the control takes
    // no input or the box left refused its value.
    bool UserFocus();
    // Sets the control from text, as the user would: check boxes take 0/1, lists an item's
    // text or "#n" for an index, text boxes the text.
    virtual bool UserSet(const std::string& value);

    // One line per visible item, for the scenario runner and tests.
    virtual std::vector<std::string> Dump() const;

    // Controls that draw themselves (hosted controls such as the progress bar of the
    // control library) paint their whole face here, on a canvas of their size in pixels;
    // the backend calls it whenever the control must be shown.
    virtual void Paint(Canvas& canvas) { (void)canvas; }

    // True while one of this control's own handlers is running.
    bool Busy() const { return busy_ > 0; }

    void SetObserver(ControlObserver* observer) { observer_ = observer; }
    // Tells the backend the control changed; setters call it.
    void Changed();

    // Runs one of this control's handlers through the dispatcher.
    template <class F, class... A>
    void Raise(const F& handler, A&&... args) {
        if (!handler) return;
        RaiseImpl([&] { handler(std::forward<A>(args)...); });
    }

    // Whether the user's input reaches the control now: enabled and shown in an enabled
    // window, its containers too, and none of its own handlers running.
    bool AcceptsInput() const;

private:
    void RaiseImpl(const std::function<void()>& call);

    Form* form_;
    Control* container_ = nullptr;
    Kind kind_;
    std::string name_;
    int index_;
    Rect place_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    Color foreColor_ = 0x000000;
    Color backColor_ = 0xF0F0F0;
    ui::Font font_;
    std::string toolTip_;
    std::string tag_;
    int tabIndex_ = 0;
    bool default_ = false;
    bool cancel_ = false;
    int mousePointer_ = 0;
    int busy_ = 0;
    ControlObserver* observer_ = nullptr;
};

// The focus to a control when it can take it; a hidden or disabled one leaves the focus
// where it is, so windows that move it while they are hidden need no checks. False when
// the control could not take it.
bool Fuoco(Control& control);

// The focus passes to the control as the user moves it (a click, Tab, Return): the text box
// that has it runs its Validate first, and a cancel keeps the focus there and answers false;
// then the control left hears its LostFocus and this one its GotFocus. A LostFocus that puts
// the focus back on its box (a value refused with a message) answers false too. Whatever the control
// left does once its value is final (fill a list, move a date to a draw's, bound another
// picker) has then run before anything the user does next.
// A way out never asks for a valid value first, as a cancel button never validates.
bool PassaFuoco(Control& to);

// A button that leaves or cancels: the window's cancel button (Esc), a button whose click only
// closes its window (ChiudeLaFinestra), a cmdEsci, cmdAnnulla or cmdChiudi, or one captioned
// "Esci", "Annulla" or "Chiudi". The focus passes to it without
// the box being edited settling its value: what the user typed there is dropped.
bool EsceSenzaConvalida(const Control& c);
// What the user was typing into the control and has not settled (a combo text, a date) is
// dropped; the control shows its value again.
void AbbandonaInput(Control& c);
} // namespace ui
