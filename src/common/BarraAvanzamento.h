#pragma once
// The progress bar a calculating window hosts as ProgressBar1, with the Min, Max and
// Value the windows set (a value outside Min..Max is ignored, as the control does).
// The platform's own progress bar stands in for the Tidebar control until the program
// hosts the control library; this file is the one place that knows which of the two it is.
#include "ui/Controls.h"

namespace common {

class BarraAvanzamento : public ui::ProgressBar {
public:
    BarraAvanzamento(ui::Form& finestra, ui::Rect posto);
    void SetValue(int valore);
};

// Value 0 on the window's ProgressBar1; a window without one is left alone.
void AzzeraBarra(ui::Form& finestra);

} // namespace common
