#pragma once
// Hand-made results of a Top 20 multilevel calculation: lists of groups with their
// wheel set and delay, as the calculation leaves them (ranked by delay, greatest first).
#include "stats/multilevel/RitardiMultilivello.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace top20prova {

// Wheel sets 0 = Bari, 1 = Napoli, 2 = Bari and Napoli.
inline stats::RisultatoMultilivello Passo(std::vector<std::vector<stats::GruppoRitardo>> liste) {
    stats::RisultatoMultilivello r;
    r.Combinazioni = {{1, 0, 0}, {6, 0, 0}, {1, 6, 0}};
    r.Liste = std::move(liste);
    return r;
}

inline stats::GruppoRitardo Gruppo(std::initializer_list<int> numeri, int ruote, int ritardo) {
    stats::GruppoRitardo g;
    std::size_t k = 0;
    for (int n : numeri) g.Numeri[k++] = static_cast<std::uint8_t>(n);
    g.Ruote = static_cast<std::uint16_t>(ruote);
    g.Ritardo = ritardo;
    return g;
}

inline std::vector<int> Livelli() {
    std::vector<int> l;
    for (int i = 1; i <= 20; ++i) l.push_back(i);
    return l;
}

} // namespace top20prova
