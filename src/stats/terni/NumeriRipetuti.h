#pragma once
// The numbers, pairs, ambetti of pairs and triples that came out at least twice in a
// stretch of draws on the chosen wheels, and the draws in which one of them came out. The
// SuperEnalotto form counts the six numbers of each valid draw (numbers, pairs, triples).
#include "common/Filtro.h"
#include "stats/games/EstrazioniGioco.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

enum class SorteRipetuti { Numeri = 0, Coppie = 1, Ambetti = 2, Terzine = 3 };

struct ParametriRipetuti {
    common::Periodo Periodo;           // first and last draw index, from 1
    std::array<bool, 12> Ruote{};      // 1 to 11; element 0 unused
    std::array<bool, 6> Posizioni{};   // 1 to 5: the positions counted for Numeri
    SorteRipetuti Sorte = SorteRipetuti::Numeri;
    common::Filtro Filtro;
};

// A repeated formation: its numbers (Quanti of them, ascending) and its count.
struct FormazioneRipetuta {
    std::int32_t Conteggio = 0;
    std::array<int, 3> Numeri{};
    int Quanti = 1;
};

// The formations counted at least twice, from the highest count down, each count's
// formations in ascending order. A count is of wheel-draws; an ambetto pair's count is
// the sum of the counts of its ambetti. At every 50th draw of the stretch avanzamento, when
// given, is told how far it is from the first draw, and then stop is asked: a true answer
// ends the count there, with no formation.
std::vector<FormazioneRipetuta> CalcolaRipetuti(std::span<const common::RecordEstrazione> archivio,
                                                const ParametriRipetuti& p,
                                                const std::function<void(std::int32_t)>& avanzamento = {},
                                                const std::function<bool()>& stop = {});

// A formation of the highest count on one pair of wheels.
struct RipetutaSuCoppia {
    FormazioneRipetuta Formazione;
    int Ruota1 = 0, Ruota2 = 0; // Ruota1 < Ruota2
};
// For every pair of the chosen wheels the formations of its highest count (2 or more),
// highest count first, then the formations' numbers and the wheels from the highest down.
// avanzamento, when given, is told the pairs done after each pair; stop is asked before each
// pair and through each pair's count: a true answer ends the search, with no row.
std::vector<RipetutaSuCoppia> MiglioreCoppiaRuote(std::span<const common::RecordEstrazione> archivio,
                                                  const ParametriRipetuti& p,
                                                  const std::function<void(std::int32_t)>& avanzamento = {},
                                                  const std::function<bool()>& stop = {});

// A wheel-draw (or a SuperEnalotto draw) in which the formation came out, with its hit
// positions: the first Quanti numbers, in the record's order.
struct UscitaRipetuta {
    std::int32_t Indice = 0;
    int Ruota = 0; // 0 in the SuperEnalotto
    std::array<int, 6> Numeri{};
    std::array<bool, 6> Colpito{};
    int Quanti = 5;
};
// The wheel-draws of the stretch, in draw and wheel order, where the formation came out
// on the given wheels; an ambetto pair's draw is listed once for each sort of ambetto
// it holds.
std::vector<UscitaRipetuta> UsciteFormazione(std::span<const common::RecordEstrazione> archivio,
                                             const ParametriRipetuti& p, const std::array<bool, 12>& ruote,
                                             const FormazioneRipetuta& f);

// The SuperEnalotto: the formations of the sorte (Numeri, Coppie or Terzine) among the six
// numbers of the valid draws of the period that the number restriction allows, counted at
// least twice, with avanzamento and stop as for the Lotto; and the valid draws holding all
// the numbers of one of them.
std::vector<FormazioneRipetuta> CalcolaRipetuti(const ArchivioGioco& archivio, const common::Periodo& periodo,
                                                SorteRipetuti sorte,
                                                const std::function<void(std::int32_t)>& avanzamento = {},
                                                const std::function<bool()>& stop = {});
std::vector<UscitaRipetuta> UsciteFormazione(const ArchivioGioco& archivio, const common::Periodo& periodo,
                                             const FormazioneRipetuta& f);

} // namespace stats
