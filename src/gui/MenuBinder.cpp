/*
 * Keeps one QAction in step with one ui::Menu and passes the user's clicks back. Changes arrive
 * through the observer calls and end in Sync; clicks leave through UserClick. Once menu_ is null,
 * both do nothing.
 */
#include "gui/MenuBinder.h"

#include "gui/Convert.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace gui {

MenuBinder::MenuBinder(ui::Menu& menu, QAction* action, QMenu* submenu)
    : menu_(&menu), action_(action), submenu_(submenu) {
    menu.SetObserver(this);
    if (submenu) {
        // Opening a submenu counts as its click, and runs before Qt shows it.
        QObject::connect(submenu, &QMenu::aboutToShow, this, [this] {
            if (menu_) menu_->UserClick();
        });
    } else {
        QObject::connect(action, &QAction::triggered, this, [this] {
            if (!menu_) return;
            // If the click destroys the entry, ControlDestroyed clears menu_ and Sync returns at
            // once.
            menu_->UserClick();
            // The check mark is the entry's, whatever Qt toggled.
            Sync();
        });
    }
    Sync();
}

MenuBinder::~MenuBinder() {
    if (menu_) menu_->SetObserver(nullptr);
}

void MenuBinder::ControlChanged(ui::Control&) { Sync(); }

void MenuBinder::ControlDestroyed(ui::Control&) {
    menu_ = nullptr;
    if (action_) action_->setVisible(false);
}

void MenuBinder::Detach() {
    if (menu_) menu_->SetObserver(nullptr);
    menu_ = nullptr;
}

void MenuBinder::Sync() {
    if (!menu_ || !action_) return;
    action_->setSeparator(menu_->IsSeparator());
    if (!menu_->IsSeparator()) action_->setText(Q(menu_->Caption()));
    // Checkable only while checked, so Qt cannot tick an unchecked entry by itself.
    action_->setCheckable(menu_->Checked() && !submenu_);
    action_->setChecked(menu_->Checked());
    action_->setEnabled(menu_->Enabled());
    action_->setVisible(menu_->Visible());
    if (!submenu_) action_->setShortcut(QKeySequence(Q(menu_->Shortcut)));
}

} // namespace gui
