#pragma once
#include "ui/SoloFinestre.h"
// A window: its controls in declaration order, caption, place in twips and events.
// Forms are made by the form factory (App.h) and live in the application's list of
// loaded forms from Load to Unload. A form whose handler is on the stack is never
// destroyed: its unload completes the destruction after the outermost handler returns.
#include "ui/Color.h"
#include "ui/Control.h"
#include "ui/Font.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Menu;

class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    // Lifecycle. A window that unloads itself before its Load returns (from its own load
    // handler, or from an idle action run as the load's frame ends) refused to open: the
    // object stays alive for whoever asked for it until the next frame ends, and neither
    // Load nor Show brings it back.
    void Load();
    void Show(int modal = 0, Form* owner = nullptr);
    void Hide();
    // The program's own unload; false when a handler cancelled it.
    bool Unload(int reason = 1 /* vbFormCode */);
    bool Loaded() const { return loaded_; }
    bool Modal() const { return modal_; }
    Form* Owner() const { return owner_; }
    void SetOwner(Form* owner) { owner_ = owner; }

    // The user's close box. While one of the form's handlers is running (a calculation
    // that yields) the close becomes a stop request, acted on when the handler returns.
    bool UserClose(int reason = 0 /* vbFormControlMenu */);
    bool StopRequested() const { return stopRequested_; }
    void ClearStopRequest() { stopRequested_ = false; }
    void UserActivate();
    void UserResize(int width, int height);

    // Properties
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top, int width = -1, int height = -1);
    // The client area in twips (the window less its frame and caption).
    int ScaleWidth() const;
    int ScaleHeight() const;
    void SetClientSize(int width, int height);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& font) { font_ = font; }
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    int WindowState() const { return windowState_; }
    void SetWindowState(int state);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style) { borderStyle_ = style; }
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool on) { controlBox_ = on; }
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool on) { minButton_ = on; }
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool on) { maxButton_ = on; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool TopMost() const { return topMost_; }
    void SetTopMost(bool on);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer) { mousePointer_ = pointer; }
    Control* ActiveControl() const { return activeControl_; }
    void SetActiveControl(Control* control) { activeControl_ = control; }
    // Makes the button the one Enter presses, in place of the window's other default button,
    // which is kept in reserve rather than forgotten: a default inside a panel the window keeps
    // closed (a find panel's OK) leaves Return to the one it replaced (the calculate button).
    void SetDefaultButton(Control& button);
    // The buttons Return may press, the one it tries first first: the default buttons, then
    // those they replaced, the latest replaced first.
    std::vector<Control*> DefaultButtons() const;

    // Events
    std::function<void()> Initialize;
    std::function<void()> FormLoad;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> Resize;
    std::function<void()> Paint;
    std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
    std::function<void(int& Cancel)> FormUnload;
    std::function<void()> Terminate;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void()> Click;

    // Controls in declaration order, walkable by kind.
    const std::vector<Control*>& Controls() const { return controls_; }
    template <class T>
    std::vector<T*> ControlsOf() const {
        std::vector<T*> out;
        for (Control* c : controls_)
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // nullptr when the form has no such control.
    Control* FindControl(const std::string& name, int index = -1) const;
    // Top-level menus in declaration order (the menu bar).
    std::vector<Menu*> MenuBar() const;
    Menu* FindMenu(const std::string& name, int index = -1) const;

    // Runs a handler of this form or of one of its controls: counts the form busy for
    // its duration, reports escaping errors, and finishes a deferred close afterwards.
    void Dispatch(const std::function<void()>& call, const Control* source = nullptr);
    template <class F, class... A>
    void Raise(const F& handler, A&&... args) {
        if (!handler) return;
        Dispatch([&] { handler(std::forward<A>(args)...); });
    }
    bool Busy() const { return busy_ > 0; }
    // True while Load runs: the window is not destroyed meanwhile, even when it unloads.
    bool Opening() const { return opening_; }

    // Used by Control's constructor and destructor.
    void Register(Control* control);
    void Unregister(Control* control);

private:
    friend class App;
    void Finish();

    std::string name_;
    std::vector<Control*> controls_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    bool loaded_ = false;
    bool visible_ = false;
    // Displayed since its load: the first display raises Resize, as Windows sizes it then.
    bool displayed_ = false;
    bool enabled_ = true;
    bool modal_ = false;
    Form* owner_ = nullptr;
    Color backColor_ = 0xF0F0F0;
    Color foreColor_ = 0x000000;
    ui::Font font_;
    std::string tag_;
    int windowState_ = 0;
    int borderStyle_ = 2;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool keyPreview_ = false;
    bool topMost_ = false;
    int mousePointer_ = 0;
    Control* activeControl_ = nullptr;
    // Default buttons replaced by a later one, the earliest first.
    std::vector<Control*> replacedDefaults_;
    int busy_ = 0;
    bool stopRequested_ = false;
    bool closePending_ = false;
    bool opening_ = false;
    bool refusedToOpen_ = false;
    int closeReason_ = 0;
};

} // namespace ui
