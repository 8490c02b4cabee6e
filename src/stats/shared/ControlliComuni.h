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

// The tooltip of a count of analysed draws, beside its caption "Estrazioni analizzate : ".
inline constexpr const char* SuggerimentoEstrazioniAnalizzate =
    "Estrazioni effettivamente avvenute tra le 2 date di ricerca (Se sono state selezionate 2 o più ruote - sono "
    "valide le estrazioni in cui è presente almeno una ruota)";

// The codes (SigleRuote) of the ticked wheel boxes 1 to 11, in wheel order.
std::vector<std::string> SigleRuoteSpuntate(const ui::ControlArray<ui::CheckBox>& chkRuota);

} // namespace stats
