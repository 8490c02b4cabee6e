#pragma once
// Shows ui forms in real windows: one FormWindow per loaded form that was shown (or
// whose image was asked for), made on first need and gone when the form unloads.
#include "ui/Form.h"

#include <QPointer>

#include <map>

class QWidget;

namespace gui {

class FormWindow;

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    FormWindow& WindowFor(ui::Form& form);
    FormWindow* FindWindow(const ui::Form& form) const;
    // The widget that shows a control; nullptr when its form has no window (yet).
    QWidget* WidgetOf(const ui::Control& control) const;

    void Shown(ui::Form& form, bool modal);
    void Hidden(ui::Form& form);
    void Unloaded(ui::Form& form);
    void Changed(ui::Form& form);
    // The user brought a window to the front.
    void Activated(FormWindow& window);

    // Forgets every window; forms still loaded are told nothing more.
    void Clear();

private:
    std::map<const ui::Form*, QPointer<FormWindow>> windows_;
};

} // namespace gui
