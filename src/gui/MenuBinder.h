#pragma once
// One menu entry as a QAction (with its submenu when it has entries): caption,
// check mark, shortcut, enabled and visible from the entry; the user's choice goes to
// the entry's UserClick. Opening a menu clicks its title first, as the system does, so
// a window can set up the entries before they show.
#include "ui/Menu.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace gui {

class MenuBinder : public QObject, public ui::ControlObserver {
public:
    MenuBinder(ui::Menu& menu, QAction* action, QMenu* submenu);
    ~MenuBinder() override;
    ui::Menu* Menu() const { return menu_; }
    void ControlChanged(ui::Control& control) override;
    void ControlDestroyed(ui::Control& control) override;
    void Sync();
    void Detach();

private:
    ui::Menu* menu_;
    QPointer<QAction> action_;
    QPointer<QMenu> submenu_;
};

} // namespace gui
