#pragma once
// The delay bands of the law of the third: the 90 numbers in six bands of current delay,
// each as long as a cycle of the chosen wheels and positions, with the delays of estratto,
// ambo and terno per band over the analysis period.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace forecast {

struct ParametriFasce {
    common::Periodo Periodo;            // the period; the current delays are taken at Fine
    std::array<bool, 12> Ruote{};       // 1 to 11
    std::array<bool, 6> Posizioni{false, true, true, true, true, true};
    common::Filtro Filtro;
};

struct LimitiFasce {
    std::array<std::int32_t, 7> Inferiore{}, Superiore{}; // bands 1 to 6, inclusive
};

// n wheels, p positions: one cycle of 18 draws scaled to them, to the nearest whole number
// (halves to even); band 6 has no end (50000).
LimitiFasce CalcolaLimitiFasce(int ruote, int posizioni);
// The band 1 to 6 of a delay.
int FasciaDi(const LimitiFasce& l, std::int32_t ritardo);

struct RisultatoFasce {
    LimitiFasce Limiti;
    std::array<std::int32_t, 91> RitardoAttuale{};
    std::array<std::int32_t, 7> QuantitaEffettiva{};
    // [sorte 1 estratto, 2 ambo, 3 terno][band 1 to 6]
    std::array<std::array<std::int32_t, 7>, 4> RitardoFascia{}, RitardoMassimoFascia{};
    std::array<std::array<bool, 7>, 4> SortitaFascia{};
    bool Interrotto = false; // stopped before the end of the period
};

// avanzamento, when given, is told d - Inizio at every 50th draw d of the period, and then stop
// is asked: a true answer ends the pass there, marked Interrotto.
RisultatoFasce CalcolaFasce(std::span<const common::RecordEstrazione> archivio, const ParametriFasce& p,
                            const std::function<void(std::int32_t)>& avanzamento = {},
                            const std::function<bool()>& stop = {});

// The cells of a number's band column: "-" and the draws left in bands 1 to 5, "+" and the
// draws beyond band 5 in band 6.
std::string CellaFascia(const LimitiFasce& l, std::int32_t ritardo);
// The summary label of sorte 1 to 3 in band f for p positions.
std::string RitardoSorte(const RisultatoFasce& r, int sorte, int fascia, int posizioni);

} // namespace forecast
