#pragma once
// The precursors of the SuperEnalotto numbers: for each number, the five numbers most
// often drawn in the n usable draws before each of its outings in a period; then the
// numbers their presence in the latest n draws proposes for the next draws.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace stats {

struct ParametriPrecursori {
    common::Periodo Periodo;           // draw indexes
    int Precedenti = 1;                // n, the draws looked back over
    common::Filtro Filtro;
};

struct Precursore {
    int Numero = 0;
    std::int32_t Conta = 0;
};

struct RisultatoPrecursori {
    // By number 1..90: whether it is examined (allowed) and its five precursors, best
    // first (equal counts by number), empty slots 0.
    std::array<bool, 91> Esaminato{};
    std::array<std::array<Precursore, 5>, 91> Precursori{};
    std::array<std::int32_t, 91> Presenze{}; // in the latest n usable draws
    std::array<std::int64_t, 91> Punteggi{};
    std::vector<std::pair<int, std::int64_t>> Proposti; // number and score, in the order listed
    bool Interrotto = false;                            // stopped before the last number
};

// Before each number avanzamento, when given, is told the numbers done (of 90), and then
// stop is asked: a true answer ends the calculation there, marked Interrotto.
RisultatoPrecursori CalcolaPrecursori(std::span<const common::RecordSuperEnalotto> archivio,
                                      const ParametriPrecursori& p, const std::function<void(int)>& avanzamento = {},
                                      const std::function<bool()>& stop = {});

} // namespace stats
