/*
 * Menu entries link themselves into a tree: an entry built on another joins its parent's list,
 * clicks check the chain upwards and Dump lists one level down. Captions are kept with their
 * markers and stripped only when the plain text is asked for.
 */
#include "ui/Menu.h"

#include "ui/App.h"
#include "ui/Form.h"

namespace ui {

Menu::Menu(Form& f, std::string name, std::string caption, int index)
    : Control(f, Kind::Menu, std::move(name), Rect{}, index) {
    SetCaption(caption);
}

Menu::Menu(Menu& parent, std::string name, std::string caption, int index)
    : Control(parent.Parent(), Kind::Menu, std::move(name), Rect{}, index), parent_(&parent) {
    SetCaption(caption);
    // The parent keeps a bare pointer, in order of construction, which is also the order Dump
    // lists.
    parent.items_.push_back(this);
}

void Menu::SetChecked(bool checked) {
    checked_ = checked;
    Changed();
}

bool Menu::UserClick() {
    // A disabled or hidden parent hides its entries too.
    for (Menu* m = parent_; m; m = m->parent_)
        if (!m->Enabled() || !m->Visible()) return false;
    if (IsSeparator()) return false;
    return Control::UserClick();
}

std::string Menu::PlainCaption() const { return ui::PlainCaption(Caption()); }

std::string PlainCaption(const std::string& c) {
    std::string out;
    // "&Salva && esci" gives "Salva & esci"; a lone marker at the very end is dropped.
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i] == '&') {
            if (i + 1 < c.size() && c[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += c[i];
    }
    return out;
}

// Direct entries only. A ticked, disabled entry reads "[x] Griglia (disabled)", then a tab and its
// shortcut.
std::vector<std::string> Menu::Dump() const {
    std::vector<std::string> out;
    for (Menu* m : items_) {
        if (!m->Visible()) continue;
        std::string line = m->IsSeparator() ? "-" : m->PlainCaption();
        if (m->Checked()) line = "[x] " + line;
        if (!m->Enabled()) line += " (disabled)";
        if (!m->Shortcut.empty()) line += "\t" + m->Shortcut;
        out.push_back(line);
    }
    return out;
}

} // namespace ui
