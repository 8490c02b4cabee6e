/*
 * One table holds the wheels of the three seats, and the lookups search it rather than keep lists
 * of their own, so a change to a row reaches them all. A seat's number is its position in the
 * table, which ties the rows to their order.
 */
#include "common/SediEstrazionali.h"
#include "common/SoloCalcolo.h"

namespace common {

const std::array<SedeEstrazionale, 3>& InizializzaSedi() {
    static const std::array<SedeEstrazionale, 3> sedi{{
        {"Roma", "RM", 8, {2, 3, 8, 11}},
        {"Milano", "MI", 5, {4, 5, 9, 10}},
        {"Napoli", "NA", 6, {1, 6, 7}},
    }};
    return sedi;
}

int SedeDelleRuote(const std::array<bool, 12>& ruote) {
    const auto& sedi = InizializzaSedi();
    for (std::size_t s = 0; s < sedi.size(); ++s) {
        // Element 0 is left out of the comparison, and one wheel more or less than the seat's list
        // is enough for no match.
        std::array<bool, 12> attese{};
        for (int w : sedi[s].Ruote) attese[static_cast<std::size_t>(w)] = true;
        bool uguali = true;
        for (std::size_t w = 1; w <= 11; ++w) uguali = uguali && attese[w] == ruote[w];
        if (uguali) return static_cast<int>(s);
    }
    return -1;
}

int SedeDellaRuota(int ruota) {
    int trovata = -1;
    const auto& sedi = InizializzaSedi();
    for (std::size_t s = 0; s < sedi.size(); ++s)
        for (int w : sedi[s].Ruote)
            if (w == ruota) trovata = static_cast<int>(s);
    return trovata;
}

std::vector<int> RuoteDellaSedeDi(int ruota) {
    const int s = SedeDellaRuota(ruota);
    if (s < 0) return {};
    return InizializzaSedi()[static_cast<std::size_t>(s)].Ruote;
}

std::vector<int> RuoteConPropriaPrima(int sede) {
    // The bound follows the table's three rows and must grow with them.
    if (sede < 0 || sede > 2) return {};
    const SedeEstrazionale& s = InizializzaSedi()[static_cast<std::size_t>(sede)];
    std::vector<int> ruote{s.Propria};
    for (int w : s.Ruote)
        if (w != s.Propria) ruote.push_back(w);
    return ruote;
}

} // namespace common
