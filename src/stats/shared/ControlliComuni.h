#pragma once
// What the statistics windows do alike with their controls.
#include "ui/Controls.h"
#include "ui/ControlArray.h"
#include "ui/ListView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stats {

// A click on the header of column colonna (from 1): the list is sorted by that column's
// text, a list sorted descending turning ascending and any other descending.
void OrdinaAlClic(ui::ListView& lista, int colonna);

// The codes (SigleRuote) of the ticked wheel boxes 1 to 11, in wheel order.
std::vector<std::string> SigleRuoteSpuntate(const ui::ControlArray<ui::CheckBox>& chkRuota);

// The start draw typed in the analysis-period panel, to the nearest whole number and
// kept within 32 bits whatever was typed.
std::int32_t InizioDigitato();

// The end draw from the picker's date: the draw of that date or, between two draws, the
// one before it becomes IndiceFineRicerca and the picker moves to its date. False when
// the date search refused the date (it has told the user why).
bool FineDallaData(ui::DatePicker& DTPickerA);

} // namespace stats
