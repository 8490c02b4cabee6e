#pragma once
// The delays of the 90 Lotto numbers over chosen wheels and draw positions: the current
// delay (counted draws since the number last came out, looking back from the end draw),
// the historical delay (the longest run without it inside the period) and their ratio;
// and, wheel by wheel, the fifteen numbers with the greatest current delay.
//
// A draw takes part when the draw restrictions accept it (ValidaEstrazione); within it
// each chosen wheel is read at the chosen positions in order 1 to 5, and a missing number
// (0) means the wheel was not drawn that day: its reading ends there. A draw is counted
// when at least one chosen wheel was drawn; delays count counted draws only.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stats {

struct ParametriRitardi {
    // The start draw bounds the historical delays; both delays are taken up to the end draw.
    common::Periodo Periodo;
    std::array<bool, 12> Ruote{};    // 1..11 Bari..Nazionale; element 0 unused
    std::array<bool, 6> Posizioni{}; // 1..5; element 0 unused
    common::Filtro Filtro;           // the search restrictions
};

struct RisultatoRitardi {
    // Indexed by number 1..90; element 0 unused.
    std::array<std::int32_t, 91> Attuale{};
    std::array<std::int32_t, 91> Storico{};
    std::array<double, 91> Rapporto{};           // Attuale / Storico, 0 when Storico is 0
    std::array<std::int32_t, 91> Centesimi{};    // the ratio's hundredths, cut, never rounded up
    bool Interrotto = false;                     // stopped before the end of the period
};

// archivio holds draws 1..n at indexes 0..n-1. An end beyond the archive stops at its
// last draw; a start after the end leaves every historical delay 0. avanzamento, when
// given, is told the distance from the start at every 50th draw of the period, and then stop
// is asked: a true answer ends the pass there, marked Interrotto.
RisultatoRitardi CalcolaRitardi(std::span<const common::RecordEstrazione> archivio, const ParametriRitardi& p,
                                const std::function<void(std::int32_t)>& avanzamento = {},
                                const std::function<bool()>& stop = {});

// The hundredths of current / historical, cut, reckoned in whole numbers so that no
// floating-point artefact takes one off: 2/3 gives 66, 23/5 gives 460, 6/100 gives 6.
// 0 when the historical delay is not above 0.
std::int32_t CentesimiDi(std::int32_t attuale, std::int32_t storico);

// The historical delay of a number as the delay windows of the three games count it: the
// longest run of counted draws without it inside the period. The run before its first
// appearance counts whole (first seen at the fourth counted draw: 3), as the runs between
// two appearances do; the run after the last one is its current delay, not part of it.
class CorseStoriche {
public:
    // The number n comes out in counted draw c (0 for the first of the period): the run
    // that ends there, after which it is the new historical delay when longer.
    void Uscita(std::size_t n, std::int32_t c, std::int32_t& storico) {
        const std::int32_t corsa = uscito_[n] ? c - ultima_[n] - 1 : c;
        uscito_[n] = true;
        ultima_[n] = c;
        storico = std::max(storico, corsa);
    }

private:
    std::array<std::int32_t, 91> ultima_{};
    std::array<bool, 91> uscito_{};
};

// The four orders of the result list.
enum class OrdineRitardi { Attuale, Storico, Rapporto, Numero };
// The order named by the text of the order list; any other text orders by current delay.
OrdineRitardi OrdineDaTesto(std::string_view testo);

// The numbers the restrictions allow (NumeroConsentito), in the order: greatest value
// first, equal values by number ascending; "by number" ascending.
std::vector<int> OrdinaRitardi(const RisultatoRitardi& r, OrdineRitardi ordine, const common::Filtro& filtro);

// The texts of row i of the delays grid (number, current delay, historical delay, ratio
// with two decimals) for the numbers in the order shown; all empty past the last one.
std::array<std::string, 4> TestiRigaRitardi(const RisultatoRitardi& r, const std::vector<int>& numeri, std::size_t i);

// The top 15 of one wheel (1..11) at the chosen positions: the numbers the restrictions
// allow with the greatest current delay at the end draw, equal delays by number
// ascending, each with its delay; fewer when fewer numbers are allowed.
std::vector<std::pair<int, std::int32_t>> Top15Ruota(std::span<const common::RecordEstrazione> archivio,
                                                     std::int32_t fine, int ruota,
                                                     const std::array<bool, 6>& posizioni,
                                                     const common::Filtro& filtro);

} // namespace stats
