#pragma once
// The search restrictions as one value: which draws and which numbers an analysis takes.
// A window takes the current game's (FiltroCorrente in modSettaggi.h) and hands it to the
// calculation in its parameter record, so a calculation never asks the program-wide state.
#include <array>
#include <cstdint>
#include <string_view>

namespace common {

// The draw restrictions folded into two look-ups: a draw passes when its weekday byte and
// its day and month pass.
struct FiltroEstrazioni {
    bool Attivo = false;                               // any draw restriction on
    std::array<bool, 256> Giorno{};                    // by the weekday digit's byte
    std::array<std::array<bool, 32>, 13> GiornoMese{}; // [month][day]: day range, months and period together
};

struct Filtro {
    FiltroEstrazioni Estrazioni;
    std::array<bool, 91> Numeri = Tutti(); // 0..90, entry 0 answers like 90

    // Whether number n (0 to 90) passes the number restriction; numbers outside 0..90
    // never pass.
    bool NumeroConsentito(std::int32_t n) const {
        return static_cast<std::uint32_t>(n) <= 90u && Numeri[static_cast<std::size_t>(n)];
    }
    // Whether a draw passes the draw restrictions: data is the record's "ddmmyyyy", giorno
    // its weekday digit "1" to "7". A date that is not a calendar date, or a weekday digit
    // outside 1..7 under the weekday restriction, never passes.
    bool ValidaEstrazione(std::string_view data, char giorno) const;

private:
    static constexpr std::array<bool, 91> Tutti() {
        std::array<bool, 91> a{};
        a.fill(true);
        return a;
    }
};

} // namespace common
