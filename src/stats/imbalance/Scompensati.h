#pragma once
// The imbalance of a Lotto wheel's numbers, or of its groups of numbers, over a stretch
// of C cycles of E draws ending at a chosen draw: the frequency in the stretch set
// against one outing per cycle, less the current delay,
//     Scompenso = (frequency - C) x E - delay.
// A number's frequency counts its outings in the stretch and its delay the draws after
// its last outing up to the end draw, read back as far as draw 1 (all of them when it
// never came out). A group's outing is an ambo of two of its members in one draw: a draw
// with H members adds H x (H - 1) / 2, and its delay counts the draws of the stretch
// after the last draw with two members (all of them when there is none). The delays count
// only the draws the wheel drew: one it did not draw is no draw of that wheel. No
// restriction applies.
#include "common/RecordEstrazione.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

enum class FormazioneScompenso { Numeri = 0, Decine = 1, Cadenze = 2, Figure = 3, Gemelli = 4 };

struct ParametriScompensati {
    std::int32_t Fine = 0;               // end draw, 1-based
    std::int32_t Cicli = 0;              // C
    std::int32_t EstrazioniPerCiclo = 0; // E
    int Ruota = 1;                       // 1 Bari .. 11 Nazionale
    FormazioneScompenso Formazione = FormazioneScompenso::Numeri;
};

struct RigaScompenso {
    int Valore = 0;     // the number, or the group's value
    std::string Testo;  // "   7", "Decina 0", "Cadenza 9", "Figura 1", "Gemelli"
    std::int32_t Frequenza = 0, Ritardo = 0, Scompenso = 0;
};

// The first draw of the stretch, S = Fine - C x E + 1; below 1 the search is impossible.
std::int64_t InizioScompensati(const ParametriScompensati& p);

// archivio holds draws 1..n at indexes 0..n-1. Numbers give 90 rows in number order,
// groups one row each in ascending group value. Nothing when C or E is below 1, the
// stretch starts before draw 1, the end lies beyond the archive or the wheel is not 1..11.
// avanzamento, when given, is told the draws passed every 50 draws of the numbers' count, or
// each group's value before it, and then stop is asked: a true answer ends the calculation
// there, with no rows.
std::vector<RigaScompenso> CalcolaScompensati(std::span<const common::RecordEstrazione> archivio,
                                              const ParametriScompensati& p,
                                              const std::function<void(std::int32_t)>& avanzamento = {},
                                              const std::function<bool()>& stop = {});

} // namespace stats
