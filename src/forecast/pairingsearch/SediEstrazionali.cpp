/*
 * Holds the one table of seats and finds the seat whose wheels match a set of ticks, comparing
 * flag by flag so that the order within a seat does not matter.
 */
#include "common/SoloCalcolo.h"
#include "forecast/pairingsearch/SediEstrazionali.h"

namespace forecast::pairingsearch {

const std::array<SedeEstrazionale, 3>& InizializzaSedi() {
    static const std::array<SedeEstrazionale, 3> sedi{{
        {"Roma", {2, 3, 8, 11}},
        {"Milano", {4, 5, 9, 10}},
        {"Napoli", {1, 6, 7}},
    }};
    return sedi;
}

int SedeDelleRuote(const std::array<bool, 12>& ruote) {
    const auto& sedi = InizializzaSedi();
    for (std::size_t s = 0; s < sedi.size(); ++s) {
        std::array<bool, 12> attese{};
        for (int w : sedi[s].Ruote) attese[static_cast<std::size_t>(w)] = true;
        bool uguali = true;
        // Unticked wheels count too: 1, 6, 7 and 8 together match no seat.
        for (std::size_t w = 1; w <= 11; ++w) uguali = uguali && attese[w] == ruote[w];
        if (uguali) return static_cast<int>(s);
    }
    return -1;
}

} // namespace forecast::pairingsearch
