#pragma once
// The analysis period as one value: the first and last draw an analysis reads, their
// dates as its reports print them, and the words its headings describe it with.
#include <cstdint>
#include <string>

namespace common {

// The draw index of 04/01/1947, first draw of the 10eLotto and SuperEnalotto analyses.
inline constexpr std::int32_t EstrazioneInizio1947 = 3966;

struct Periodo {
    std::int32_t Inizio = 1, Fine = 0; // draw indexes, from 1
    std::string DataInizio{}, DataFine{}; // dd/mm/yyyy, the dates of those draws
    // A period chosen some other way than by two dates names itself ("Ultime 100
    // estrazioni fino al ..."); empty for a period from date to date.
    std::string Testo{};

    // Testo, else "Dal dd/mm/yyyy al dd/mm/yyyy".
    std::string Descrizione() const { return Testo.empty() ? "Dal " + DataInizio + " al " + DataFine : Testo; }
};

} // namespace common
