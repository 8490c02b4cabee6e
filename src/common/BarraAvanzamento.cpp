#include "common/BarraAvanzamento.h"

#include "ui/Form.h"

namespace common {

BarraAvanzamento::BarraAvanzamento(ui::Form& finestra, ui::Rect posto) : ui::ProgressBar(finestra, "ProgressBar1", posto) {}

void BarraAvanzamento::SetValue(int valore) {
    if (valore < Min() || valore > Max()) return;
    ui::ProgressBar::SetValue(valore);
}

void AzzeraBarra(ui::Form& finestra) {
    try {
        auto* barra = dynamic_cast<ui::RangeControl*>(finestra.FindControl("ProgressBar1"));
        if (barra && barra->Min() <= 0 && 0 <= barra->Max()) barra->SetValue(0);
    } catch (...) {
    }
}

} // namespace common
