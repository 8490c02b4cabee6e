#pragma once
// What the tabulato, book and lunghetta windows read from their controls the same way: the
// percentage thresholds of their lists, the colpi limit of their options and the whole numbers
// of their boxes.
#include "ui/ControlArray.h"
#include "ui/Controls.h"

#include <array>
#include <string>

namespace rational::seguito {

// The thresholds the percentage lists offer, in their order.
extern const std::array<const char*, 18> SogliePercentuale;

// The colpi limit ticked: 1 to 3, 0 for "nessun limite" (option 0).
int LimiteColpi(const ui::ControlArray<ui::OptionButton>& optColpi);

// The leading number of a text as a whole number (halves to even) held within -limite..limite;
// 0 for a text beyond any number.
int Intero(const std::string& testo, double limite = 1e9);

// A count of the books' boxes (the outings to examine, the comparison's distance), read as the
// box's leading number: a text that is no number counts 0, and with negativoNessuno so does a
// negative one (no outing is examined). A count beyond 16 bits, or a negative one otherwise, is
// refused with the program's message and the focus back in the box: false then.
bool LeggiConteggio(ui::TextBox& casella, int& valore, bool negativoNessuno);

} // namespace rational::seguito
