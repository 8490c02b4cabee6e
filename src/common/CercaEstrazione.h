#pragma once
// The date searches: a date text dd/mm/yyyy becomes a draw index. A date between two
// draws gives the earlier draw when precedente is true, the later one when it is false.
// A refused date has had its message shown; the result says so and carries no draw.
#include <cstdint>
#include <string_view>

namespace common {

struct RisultatoCercaEstrazione {
    bool ErroreData = false;                // the date was refused
    std::int32_t EstrazioneTrovata = 0;     // the draw found
    std::int32_t DataEstrazioneTrovata = 0; // its date, as a serial
};

// Over the Lotto archive (also the 10eLotto, which shares its index).
RisultatoCercaEstrazione CercaEstrazione(std::string_view data, bool precedente);
// Over the SuperEnalotto archive, from 04/01/1947 (draw EstrazioneInizio1947) on.
RisultatoCercaEstrazione CercaEstrazioneSuperEnalotto(std::string_view data, bool precedente);

} // namespace common
