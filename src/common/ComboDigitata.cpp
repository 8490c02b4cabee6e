/*
 * Settles pending typed text in list order, skipping null entries and stopping at the first
 * refusal.
 */
#include "common/ComboDigitata.h"

namespace common {

bool LeggiComboDigitate(std::initializer_list<ui::ComboBox*> combo) {
    for (ui::ComboBox* c : combo) {
        if (!c || c->ConfermaDigitato()) continue;
        if (c->AcceptsInput()) c->SetFocus();
        return false;
    }
    return true;
}

} // namespace common
