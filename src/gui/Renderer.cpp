#include "gui/Renderer.h"

#include "gui/Binder.h"
#include "gui/FormWindow.h"
#include "ui/App.h"

#include <algorithm>

namespace gui {

namespace {
bool Loaded(const ui::Form* form) {
    auto forms = ui::app().Forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}
} // namespace

Renderer::~Renderer() { Clear(); }

void Renderer::Clear() {
    for (auto& [form, window] : windows_) {
        if (!window) continue;
        // A form destroyed without unloading (a reset of the application) is not touched.
        if (!Loaded(form)) window->Detach();
        delete window.data();
    }
    windows_.clear();
}

FormWindow& Renderer::WindowFor(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it != windows_.end() && it->second) return *it->second;
    auto* window = new FormWindow(*this, form);
    windows_[&form] = window;
    return *window;
}

FormWindow* Renderer::FindWindow(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* Renderer::WidgetOf(const ui::Control& control) const {
    FormWindow* w = FindWindow(control.Parent());
    return w ? w->WidgetOf(control) : nullptr;
}

void Renderer::Shown(ui::Form& form, bool modal) { WindowFor(form).ShowForm(modal); }

void Renderer::Hidden(ui::Form& form) {
    if (FormWindow* w = FindWindow(form)) w->hide();
}

void Renderer::Unloaded(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    QPointer<FormWindow> window = it->second;
    windows_.erase(it);
    if (!window) return;
    window->Detach();
    window->hide();
    // The window may be the one whose event is being handled: it goes afterwards.
    window->deleteLater();
}

void Renderer::Changed(ui::Form& form) {
    if (FormWindow* w = FindWindow(form)) {
        w->AdoptNewControls();
        w->SyncForm();
    }
}

void Renderer::Activated(FormWindow& window) {
    // The layer raises Activate (and Deactivate on the window before) only when the
    // active form changes: Show has already made a shown form the active one.
    if (ui::Form* form = window.Form(); form && Loaded(form)) form->UserActivate();
}

} // namespace gui
