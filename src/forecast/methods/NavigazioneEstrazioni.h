#pragma once
// The "<", ">" and ">|" buttons of the forecasting method windows: they move the end-date
// picker by one draw of the Lotto archive and recalculate nothing.
#include "ui/Controls.h"

namespace forecast::metodi {

// One draw back (verso -1) or forward (+1) from the draw the picker's date finds (a date
// between two draws finds the earlier one); the picker stays at the first or last draw, and
// then, or when the date finds no draw, the answer is false: the click does nothing at all.
bool SpostaEstrazione(ui::DatePicker& picker, int verso);
// The date of the archive's last draw.
void UltimaEstrazione(ui::DatePicker& picker);

} // namespace forecast::metodi
