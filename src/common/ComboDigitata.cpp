#include "common/ComboDigitata.h"

#include "ui/Constants.h"
#include "ui/Platform.h"

namespace common {

bool LeggiComboDigitate(std::initializer_list<ui::ComboBox*> combo) {
    for (ui::ComboBox* c : combo) {
        if (!c || c->PickPendingText()) continue;
        ui::MsgBox(ValoreNonInElenco, ui::vbExclamation);
        if (c->AcceptsInput()) c->SetFocus();
        return false;
    }
    return true;
}

} // namespace common
