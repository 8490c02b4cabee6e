#pragma once
// The scores of a set of chosen numbers in the 10eLotto draws of a period: how many of
// them each draw's twenty numbers hold, the draws that reach a minimum score, and the
// frequency, delay and historical delay of every score 0 to 10.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace stats {

// One 10eLotto draw as the caller derived it from its Lotto draw: the Lotto index and
// the twenty numbers in ascending order. The caller leaves out the draws that can't be
// derived or that the restrictions refuse.
struct Estrazione10eLotto {
    std::int32_t Indice = 0;
    std::array<int, 20> Numeri{};
};

struct RigaRicerca10eLotto {
    std::int32_t Indice = 0;
    std::array<int, 20> Numeri{};
    std::array<bool, 20> Colpito{}; // the chosen numbers among them
    int Punteggio = 0;
};

struct RisultatoRicerca10eLotto {
    std::int32_t Analizzate = 0;
    // By score 0 to 10 (eleven hits or more count as ten). A score never reached has the
    // delay and the historical delay of every analysed draw.
    std::array<std::int32_t, 11> Frequenza{}, Ritardo{}, RitardoStorico{};
    std::vector<RigaRicerca10eLotto> Righe; // the draws scoring at least the minimum, in draw order
};

RisultatoRicerca10eLotto CercaNumeri10eLotto(std::span<const Estrazione10eLotto> estrazioni,
                                             const std::vector<int>& scelti, int minimo);

} // namespace stats
