#pragma once
// The progress bar a calculating window hosts as ProgressBar1: the Tidebar control,
// created by its class identifier when the window is built, and reached through its
// interface for Min, Max, Value and Caption (a value outside Min..Max is ignored).
// Without the control library the platform's own progress bar stands in, so the
// window still opens and calculates.
#include "ui/Control.h"

#include <memory>
#include <string>

namespace ui {
class Form;
}
namespace tidebar {
class _TidebarCtl;
}

namespace common {

class BarraAvanzamento {
public:
    // A window whose bar has another name than ProgressBar1 gives it.
    BarraAvanzamento(ui::Form& finestra, ui::Rect posto, const char* nome = nullptr);

    double Min() const;
    void SetMin(double valore);
    double Max() const;
    void SetMax(double valore);
    double Value() const;
    void SetValue(double valore);
    void SetCaption(const std::string& testo);
    // The caption of a run that only Esc stops, while it runs: the run's own words (none
    // for a bare bar) and "Esc per interrompere", before the percentage.
    void SetCaptionEsc(const std::string& testo = "");

    ui::Control& Controllo() { return *controllo_; }
    // The hosted control's interface; nullptr when the stand-in is shown.
    tidebar::_TidebarCtl* Tidebar() const { return tidebar_; }

private:
    std::unique_ptr<ui::Control> controllo_;
    tidebar::_TidebarCtl* tidebar_ = nullptr;
};

// Value 0 on the window's ProgressBar1; a window without one is left alone.
void AzzeraBarra(ui::Form& finestra);

} // namespace common
