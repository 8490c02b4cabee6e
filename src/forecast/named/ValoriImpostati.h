#pragma once
// What the named method windows share around their controls: a whole-number setting read
// with its default, the selection a box takes on focus, and the draw stepping buttons.
#include "ui/Controls.h"

#include <cstdint>
#include <string>

namespace forecast::named {

// The setting in the program's store as a whole number; a text that is not a whole number,
// or one outside min..max, gives the default.
int ImpostazioneIntera(const char* sezione, const char* chiave, int predefinito, int minimo, int massimo);
// The first characters of the box selected, as a box on focus selects what it holds.
void SelezionaInizio(ui::TextBox& casella, int caratteri);
// One draw back or forward from the draw of the picker's date; true when the picker moved
// (a refused date, or the first or last draw, leaves it where it was).
bool SpostaDataEstrazione(ui::DatePicker& picker, int verso);

} // namespace forecast::named
