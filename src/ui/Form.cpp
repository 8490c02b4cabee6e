#include "ui/Form.h"

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/HandlerErrors.h"
#include "ui/Menu.h"
#include "ui/Platform.h"

#include <algorithm>

namespace ui {

namespace {
// Frame and caption of a sizable window, in twips, for the client-area arithmetic.
constexpr int kFrameWidth = 2 * 60;
constexpr int kFrameHeight = 2 * 60 + 300;
} // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

void Form::Register(Control* control) { controls_.push_back(control); }

void Form::Unregister(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (activeControl_ == control) activeControl_ = nullptr;
    std::erase(replacedDefaults_, control);
}

void Form::SetDefaultButton(Control& button) {
    std::erase(replacedDefaults_, &button);
    for (Control* c : controls_) {
        if (c == &button || !c->Default()) continue;
        c->SetDefault(false);
        replacedDefaults_.push_back(c);
    }
    button.SetDefault(true);
}

std::vector<Control*> Form::DefaultButtons() const {
    std::vector<Control*> out;
    for (Control* c : controls_)
        if (c->kind() == Kind::CommandButton && c->Default()) out.push_back(c);
    for (auto c = replacedDefaults_.rbegin(); c != replacedDefaults_.rend(); ++c)
        if (!(*c)->Default()) out.push_back(*c);
    return out;
}

Control* Form::FindControl(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

std::vector<Menu*> Form::MenuBar() const {
    std::vector<Menu*> out;
    for (Control* c : controls_)
        if (auto* m = dynamic_cast<Menu*>(c); m && !m->ParentMenu()) out.push_back(m);
    return out;
}

Menu* Form::FindMenu(const std::string& name, int index) const {
    return dynamic_cast<Menu*>(FindControl(name, index));
}

void Form::Dispatch(const std::function<void()>& call, const Control* source) {
    App& a = app();
    HandlerFrame frame;
    ++busy_;
    {
        struct DispatchScope {
            App& a;
            DispatchScope(App& app, Form& f) : a(app) { a.EnterDispatch(f); }
            ~DispatchScope() { a.LeaveDispatch(); }
        } scope(a, *this);
        try {
            call();
        } catch (...) {
            a.ReportError(CurrentHandlerError(name_, source ? source->Name() : ""));
        }
    }
    --busy_;
    if (busy_ == 0 && closePending_) {
        closePending_ = false;
        Unload(closeReason_);
    }
}

void Form::Load() {
    if (loaded_ || refusedToOpen_) return;
    loaded_ = true;
    displayed_ = false;
    opening_ = true;
    app().FormLoaded(*this);
    Raise(FormLoad);
    opening_ = false;
}

void Form::Show(int modal, Form* owner) {
    HandlerFrame frame;
    Load();
    if (loaded_) {
        if (owner) owner_ = owner;
        visible_ = true;
        modal_ = modal != 0;
        // Windows sizes a window as it is first displayed, so its Resize runs once before it
        // is activated: windows that colour or lay themselves out only there rely on it.
        if (!displayed_) {
            displayed_ = true;
            Raise(Resize);
            if (!loaded_) return;
            // As it first shows, the window gives the focus to the first control in tab order
            // that takes it, unless its own code gave it to one: Enter then goes to that
            // control (a button it presses, else the default button) on every screen.
            if (!activeControl_)
                if (Control* primo = PrimoFuoco(*this)) Fuoco(*primo);
            if (!loaded_) return;
        }
        Platform& p = app().platform();
        p.FormShown(*this, modal_);
        app().Activated(*this);
        if (modal_) {
            p.RunModal(*this);
            modal_ = false;
        }
    }
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    app().platform().FormHidden(*this);
}

bool Form::Unload(int reason) {
    if (!loaded_) return true;
    App& a = app();
    HandlerFrame frame; // its end may destroy this form: nothing after it touches members
    // What a closing window stores is what its boxes show: a text typed and not yet settled
    // counts as the item it names (picked, its Click heard), and one that names none is
    // dropped for the item shown before it. Never a message: a way out asks for nothing.
    for (ComboBox* c : ControlsOf<ComboBox>())
        if (c->TextPending() && !c->PickPendingText()) c->AbbandonaDigitato();
    if (!loaded_) return true;
    // Declared after the frame, so it closes first: what the window and those closing with it
    // store is written before the frame's end may destroy them.
    const std::shared_ptr<void> ambito = a.ApriAmbitoChiusura();
    int cancel = 0;
    Raise(QueryUnload, cancel, reason);
    if (cancel == 0) Raise(FormUnload, cancel);
    bool done = cancel == 0 && loaded_;
    if (done) {
        // Windows owned by this one go with it.
        for (Form* f : a.Forms())
            if (f != this && f->Owner() == this) f->Unload(vbFormOwner);
        loaded_ = false;
        visible_ = false;
        modal_ = false;
        if (opening_) refusedToOpen_ = true;
        a.platform().FormUnloaded(*this);
        a.FormUnloaded(*this);
    }
    return done;
}

bool Form::UserClose(int reason) {
    if (!loaded_) return false;
    if (busy_ > 0) {
        stopRequested_ = true;
        closePending_ = true;
        closeReason_ = reason;
        return false;
    }
    return Unload(reason);
}

void Form::UserActivate() {
    HandlerFrame frame;
    app().Activated(*this);
}

void Form::UserResize(int width, int height) {
    width_ = width;
    height_ = height;
    Raise(Resize);
}

void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (loaded_) app().platform().FormChanged(*this);
}

void Form::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    bool resized = false;
    if (width >= 0 && width != width_) { width_ = width; resized = true; }
    if (height >= 0 && height != height_) { height_ = height; resized = true; }
    if (loaded_) app().platform().FormChanged(*this);
    if (resized && loaded_) Raise(Resize);
}

int Form::ScaleWidth() const { return std::max(0, width_ - kFrameWidth); }
int Form::ScaleHeight() const { return std::max(0, height_ - kFrameHeight); }

void Form::SetClientSize(int width, int height) {
    width_ = width + kFrameWidth;
    height_ = height + kFrameHeight;
}

void Form::SetVisible(bool visible) {
    if (visible) Show();
    else Hide();
}

void Form::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (loaded_) app().platform().FormChanged(*this);
}

void Form::SetBackColor(Color color) {
    backColor_ = color;
    if (loaded_) app().platform().FormChanged(*this);
}

void Form::SetForeColor(Color color) { foreColor_ = color; }

void Form::SetWindowState(int state) {
    windowState_ = state;
    if (loaded_) app().platform().FormChanged(*this);
}

void Form::SetTopMost(bool on) {
    topMost_ = on;
    if (loaded_) app().platform().FormChanged(*this);
}

} // namespace ui
