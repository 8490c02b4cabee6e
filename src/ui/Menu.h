#pragma once
#include "ui/SoloFinestre.h"
// Menu entries: a menu bar of top-level entries on any window, sub-entries, separators
// (caption "-"), check marks, shortcuts and popup menus.
#include "ui/Control.h"

#include <string>
#include <vector>

namespace ui {

// A caption without its access-key markers ("&File" -> "File", "&&" -> "&"); labels use them too.
std::string PlainCaption(const std::string& caption);

class Menu : public Control {
public:
    // A top-level entry of the form's menu bar.
    Menu(Form& f, std::string name, std::string caption, int index = -1);
    // A sub-entry of another entry.
    Menu(Menu& parent, std::string name, std::string caption, int index = -1);

    Menu* ParentMenu() const { return parent_; }
    const std::vector<Menu*>& Items() const { return items_; }
    bool IsSeparator() const { return Caption() == "-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    std::string Shortcut; // "Ctrl+F", "F1"...
    bool UserClick() override;
    // The entry's caption without its access-key marker.
    std::string PlainCaption() const;
    std::vector<std::string> Dump() const override;

private:
    Menu* parent_ = nullptr;
    std::vector<Menu*> items_;
    bool checked_ = false;
};

} // namespace ui
