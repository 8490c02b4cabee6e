#pragma once
// Links one control to its widget: the widget shows the control's state and follows
// every change at once (lists and list views on the next turn of the event loop);
// the user's actions on the widget reach the control through its User* calls, so
// they keep the layer's rules (disabled and busy controls ignore input, windows
// unloaded by a handler go only after it returns).
#include "ui/Control.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class CheckBox;
}

namespace gui {

class FormWindow;

// The wheel a check box stands for when the window gives it no caption, shown as its badge
// (0 all wheels, 1 Bari to 11 Nazionale), or -1.
int WheelOfCheck(const ui::CheckBox& c);

// How long a handler may keep the event loop waiting before the controls it changes are
// drawn at once, in milliseconds: a quicker one leaves the drawing to the loop.
inline constexpr int AttesaDisegnoMs = 100;

class Binder : public QObject, public ui::ControlObserver {
public:
    Binder(FormWindow& window, ui::Control& control);
    ~Binder() override;

    // nullptr once the form has gone.
    ui::Control* Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // Where the controls that this one contains sit (frames and picture boxes).
    virtual QWidget* Inner() const { return widget_; }
    // Labels, lines, shapes and images lie under the windowed controls of their container.
    bool Graphical() const;

    void ControlChanged(ui::Control& control) override;
    void ControlDestroyed(ui::Control& control) override;
    // Everything from the control: place, visibility, colours, font and the kind's state.
    void Sync();
    // The form is going: the control is forgotten and the widget no longer reaches it.
    void Detach();

protected:
    void SetWidget(QWidget* widget);
    virtual void SyncState() {}
    virtual void OnDetach() {}
    // The kind's state is read on the next turn of the event loop (lists: one reload
    // for many changes in a row).
    virtual bool Deferred() const { return false; }
    // The widget is drawn again at once on a change, so a calculation that never
    // yields still shows it (progress, status texts, charts, drawings).
    virtual bool PaintsAtOnce() const { return false; }
    virtual void ApplyPalette();
    virtual void ApplyGeometry();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key that typed a character other than the one the control's KeyPress left:
    // the kind puts the new one in (text boxes), or the key goes on unchanged.
    virtual bool InsertKey(int keyAscii) { (void)keyAscii; return false; }
    // After the control took the focus from the user (text boxes select as told).
    virtual void AfterFocus() {}
    // What the user typed and the control holds unconfirmed (a date typed digit by digit) goes
    // into its value, before Return goes on to the window's button; false when it is refused,
    // and the key ends there.
    virtual bool CommitEdit() { return true; }
    // The kind answers a click of the mouse (button up inside) with the control's Click.
    virtual bool ClicksOnRelease() const { return false; }
    // Runs a user's action on the control, when it is still there, then lets the
    // window follow the focus the handlers set.
    void Act(const std::function<void(ui::Control&)>& action);
    // A button, check box or option button clicked by the mouse: its Click, unless the focus its
    // press asked for was refused.
    void ClickAfterFocus();
    // From a press of the mouse whose focus the control being left refused (the mouse gives the
    // focus before it delivers the press) until that press is over, at its release or, when the
    // refusal's message took the release, at the press itself: the press, its moves and its
    // release reach neither the widget nor its parts (a list's rows, a date's calendar button),
    // and every path of the user's into the control (a click, a row, an item, a date, a value)
    // reads it and does nothing.
    bool PressRefused() const { return pressRefused_; }
    bool syncing_ = false;

    FormWindow& window_;
    ui::Control* control_;
    QPointer<QWidget> widget_;

private:
    friend void SyncPending();
    void SyncNow();
    bool KeyPressed(QKeyEvent* event);
    void FocusIn(Qt::FocusReason reason);
    bool EndsRefusedPress(const QEvent* event);
    bool pending_ = false;
    bool pressRefused_ = false;
    bool pressedInside_ = false;
    QElapsedTimer lastPaint_;
    bool styled_ = false;
    ui::Font font_;
    QString toolTip_;
    int pointer_ = -1;
};

// What the handlers changed and waits for the event loop goes to the widgets now (lists
// excepted, which reload on the loop's turn): a widget a handler has just shown or enabled
// can take the focus at once.
void SyncPending();
// True when the control takes the user's input now: enabled and visible with its
// containers, its window loaded and enabled, and none of its own handlers running.
bool Accepts(const ui::Control& control);
// Runs an action of the user on a control in a handler frame of its own, as the
// message loop does.
void AsUser(const std::function<void()>& action);

std::unique_ptr<Binder> MakeBinder(FormWindow& window, ui::Control& control, QWidget* parent);

} // namespace gui
