/*
 * Holds back the refresh of values tied to a date until the picker is left: Change raises a flag,
 * LostFocus spends it, and while codice_ is above zero Change leaves the flag alone.
 */
#include "common/DataScritta.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "ui/Form.h"
#include "vb/vb.h"

namespace common {

void DataScritta::Collega(ui::DatePicker& picker, std::function<void()> aggiorna) {
    picker_ = &picker;
    aggiorna_ = std::move(aggiorna);
    // The closure keeps this object's address, so the object must stay in place while the picker
    // can still fire.
    picker.Change = [this, propria = std::move(picker.Change)] {
        if (propria) propria();
        if (codice_ > 0) return;
        scritta_ = true;
        // A date the picker takes while the focus is elsewhere is shown at once.
        if (picker_->Parent().ActiveControl() != picker_) Aggiorna();
    };
    picker.LostFocus = [this, propria = std::move(picker.LostFocus)] {
        if (propria) propria();
        if (scritta_) Aggiorna();
    };
}

void DataScritta::Aggiorna() {
    // Cleared before the callback, so a LostFocus arriving while it runs starts no second refresh.
    scritta_ = false;
    if (aggiorna_) aggiorna_();
}

std::optional<std::int32_t> EstrazioneDelGiorno(std::int32_t giorno) {
    const std::int32_t ultima = ctx().NumeroEstrazioni;
    if (ultima < 1 || giorno < SerialeEstrazione(1) || giorno > SerialeEstrazione(ultima)) return std::nullopt;
    const auto r = CercaEstrazione(vb::FormatData(giorno), true);
    if (r.ErroreData) return std::nullopt;
    return r.EstrazioneTrovata;
}

} // namespace common
