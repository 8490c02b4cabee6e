#pragma once
// The capogioco and pairing search on one Lotto wheel: the outings of the capogioco at the
// searched positions over a period, and for each outing what came with it in the same draw
// or in a window of draws around it, counted by number or by decade.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast::pairingsearch {

enum class TipoCapogioco : int {
    Capogioco = 0,     // the numbers of the window of draws around each outing
    Abbinamento = 1,   // the numbers of the outing's own draw
    DecinaEstratti = 2,
    DecinaAmbi = 3,
    DecinaTerni = 4,
};

struct ParametriCapogioco {
    int Ruota = 1;                          // 1..11
    std::array<bool, 6> Posizioni{};        // 1..5, the searched positions
    std::array<int, 6> Numeri{};            // 1..5, the capogioco expected at each position
    TipoCapogioco Tipo = TipoCapogioco::Capogioco;
    std::int32_t Prima = 1, Dopo = 1;       // X and Z: the window runs from d - X to d + Z
    common::Periodo Periodo;                // the period; indexes below 1 are skipped
};

// What comes out on a wheel in the draws from da to a (both inclusive), within 1..limite:
// conta receives each drawn number (1..90) with its draw and position. A small walk so the
// windows of the searches read the same way.
void UsciteNellaFinestra(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t da, std::int32_t a,
                         std::int32_t limite, const std::function<void(std::int32_t d, int pos, int n)>& conta);

struct RigaCapogioco {
    int Valore = 0;               // the number, or the decade index 0..8
    std::int32_t Sortite = 0;
    std::int32_t Presenze = 0;    // in the current window
    // The list's cells: "@@", "@@@@", the percentage "##0.00" (decimal comma) right-aligned
    // in six with " %", "1 presenza" / "n presenze" / "".
    std::string CellaValore() const;
    std::string CellaSortite() const;
    std::string CellaPercentuale(std::int32_t casi) const;
    std::string CellaRange() const;
};

struct RisultatoCapogioco {
    std::int32_t Casi = 0;
    std::array<std::int32_t, 6> SortitePerPosizione{};
    std::array<std::int32_t, 91> ContaAbbinati{};
    std::array<std::int32_t, 9> ConteggioDecine{};
    std::int32_t UltimaDa = 0, UltimaA = -1;  // the last outing's window
    std::vector<RigaCapogioco> Righe;         // by number or decade, increasing
    std::vector<std::string> Statistica;      // the outing statistics lines
    bool Interrotto = false;                  // stopped before the end of the period: nothing to show
};

// The list's rows look past the period's end into the archive for "Range attuale".
// progresso receives the draws scanned so far every fifty draws, and then stop is asked: a
// true answer ends the search there, marked Interrotto.
RisultatoCapogioco CercaCapogioco(std::span<const common::RecordEstrazione> archivio, const ParametriCapogioco& p,
                                  const std::function<void(std::int32_t)>& progresso = {},
                                  const std::function<bool()>& stop = {});

} // namespace forecast::pairingsearch
