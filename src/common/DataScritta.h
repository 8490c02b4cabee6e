#pragma once
// A date picker beside values that belong to the draw of its date (that draw's numbers, its
// index, lists worked out for it). The window's own buttons move the date and show the values
// at once; a date the user types or picks shows them once the picker is left, so no value
// stands beside a date it does not belong to and no run measures it there.
#include "ui/Controls.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace common {

class DataScritta {
public:
    // Hooks the picker's Change and LostFocus after the window's own handlers, which still run
    // first: aggiorna shows the values of the picker's new date as the window's buttons do.
    // Call it once the window has set its handlers.
    void Collega(ui::DatePicker& picker, std::function<void()> aggiorna);
    // The window moves the date itself (its buttons, its load, a calculation keeping the draw
    // it found) and shows what goes with it: no refresh of the picker's own.
    template <class F>
    void DaCodice(F&& f) {
        ++codice_;
        try {
            f();
        } catch (...) {
            --codice_;
            throw;
        }
        --codice_;
    }

private:
    ui::DatePicker* picker_ = nullptr;
    std::function<void()> aggiorna_;
    int codice_ = 0;
    bool scritta_ = false; // the user changed the date and has not left the picker yet
    void Aggiorna();
};

// The draw of a day of the Lotto archive (a day between two draws gives the earlier), found
// without a word: none for a day outside the archive, which the window's next search then tells.
std::optional<std::int32_t> EstrazioneDelGiorno(std::int32_t giorno);

} // namespace common
