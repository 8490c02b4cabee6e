#pragma once
// What the named method windows share around their controls: a whole-number setting read
// with its default, the selection a box takes on focus, and the draw stepping buttons.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <optional>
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
// The draw of the picker's date (a date between two draws gives the earlier); none when the
// date was refused, after the search's own message.
std::optional<std::int32_t> EstrazioneDelPicker(const ui::DatePicker& picker);
// The five numbers of a wheel in a Lotto draw as the spy boxes show them (0 for a missing
// one); all 0 for a draw the archive does not hold.
std::array<int, 5> NumeriRuota(std::int32_t estrazione, int ruota);
// The load of a one-wheel method window: its place, the search settings (the end date and the
// saved wheel), its colours, the calculate button as the default one.
void CaricaFinestraRuotaSingola(ui::Form& finestra, ui::CommandButton& calcola);
// A wheel box's click: that wheel alone ticked and saved, ruota the wheel left ticked; true
// when the click made it the chosen wheel outside the settings' own loading, the moment the
// window shows the wheel's numbers.
bool ScegliRuotaSingola(ui::Form& finestra, int indice, int& ruota);

} // namespace forecast::named
