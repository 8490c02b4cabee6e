#pragma once
// The window of one form: its menu bar, a client area in the form's colour, and one
// widget per control at its place. The user's close box, moves, resizes and
// activation go to the form; the form's caption, place, colour and state come back.
#include "ui/Form.h"

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QMenu;
class QMenuBar;

namespace gui {

class Binder;
class MenuBinder;
class Renderer;

class FormWindow : public QWidget {
public:
    FormWindow(Renderer& renderer, ui::Form& form);
    ~FormWindow() override;

    // nullptr once the form has gone.
    ui::Form* Form() const { return form_; }
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    Binder* BinderOf(const ui::Control& control) const;
    QWidget* WidgetOf(const ui::Control& control) const;

    // Caption, place, size, colour, border and state from the form.
    void SyncForm();
    void ShowForm(bool modal);
    // The form is going: nothing reaches it any more.
    void Detach();

    // Gives the focus to the control the form names as active, when another has it.
    void SyncFocus();
    void AfterUserAction();
    void FocusLater(ui::Control* control);
    // When the system, activating the window, gives the focus to a control other than the one
    // the form names as active, the form's one gets it back (later) and true is answered: the
    // focus the window's code chose is not lost to the system's own first widget.
    bool KeepsFormFocus(const ui::Control& given);
    // Enter: the focused button, else the window's default button; Esc: its cancel button.
    bool PressDefault(ui::Control& focused);
    bool PressCancel();
    // Places a docked widget along the bottom of the client area.
    void DockBottom(QWidget& widget, int heightTwips);
    // Makes widgets for controls added to the form since the window was made.
    void AdoptNewControls();
    // Every control's widget from its control now, what waits for the event loop too: the
    // window's picture is taken of the form as it stands.
    void SyncControls();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // F1 on the window itself, or on a widget that took no input, opens the window's help.
    void keyPressEvent(QKeyEvent* event) override;
    // Right and Left in an open menu of the bar go on to the next or previous menu across
    // the rows of a wrapped bar, so every menu is reached from the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Alive() const;
    void BuildMenus();
    void AddMenu(QMenu* parent, ui::Menu& menu);
    // Spreads the menus over as many rows as a bar of that width needs, as the system
    // wraps a menu bar too long for its window; the height the rows take.
    int WrapMenus(int width);
    // The visible menu step places after (before, when negative) the one of from, coming
    // round after the last; null when there is no other menu.
    QAction* NextMenu(QAction* from, int step) const;
    QMenuBar* RowOf(QAction* menu) const;
    // Opens the visible menu step places after (before, when negative) the one of from,
    // in whichever row it lies; false when there is no other menu.
    bool StepMenu(QAction* from, int step);
    // From the title lit in a bar that has the keyboard, on to the one step places after it
    // when that lies in another row; false when the bar steps there by itself.
    bool StepTitle(QMenuBar& bar, int step);
    void ApplyFlags();
    void LayoutDocked();
    // The owner is loaded but not shown yet.
    bool OwnerNotShown() const;
    // Shows the window, in front, with the keyboard.
    void Map();
    // Tells the window manager, once the window is shown, that it belongs to its owner's
    // window, so that it stays in front of the owner.
    void DeclareOwner();

    Renderer& renderer_;
    ui::Form* form_;
    // The first row of the menu bar; the rows after it, when the menus do not fit one.
    QMenuBar* menuBar_ = nullptr;
    QWidget* menuRows_ = nullptr;
    std::vector<QMenuBar*> moreRows_;
    std::vector<QAction*> topMenus_;
    QWidget* client_ = nullptr;
    std::vector<std::unique_ptr<Binder>> binders_;
    std::map<const ui::Control*, Binder*> byControl_;
    std::vector<std::unique_ptr<MenuBinder>> menus_;
    std::vector<QWidget*> docked_;
    bool applying_ = false;
    bool placed_ = false;
    // Shown for an owner that has not shown yet: it shows with it.
    bool awaitingOwner_ = false;
    Qt::WindowFlags flags_;
    friend class ClientArea;
};

} // namespace gui
