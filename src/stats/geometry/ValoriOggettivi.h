#pragma once
// The objective values of the 90 Lotto numbers at an end draw, on each wheel and on all
// wheels together: the current delay, the frequency over the last N counted draws and
// the convenience index (frequency / N x delay), with the cell texts and colour marks of
// the table that shows one of the three.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct ParametriValoriOggettivi {
    std::int32_t Fine = 0;            // the end draw, from 1
    std::array<bool, 6> Posizioni{};  // 1 to 5; element 0 unused
    std::int32_t N = 0;               // counted draws of the frequency count, 1 or more
    common::Filtro Filtro;            // only its draw restrictions apply
};

// By number 0..90 and wheel 0..11 (0 all wheels, 1 Bari to 11 Nazionale).
using TabellaValori = std::array<std::array<std::int32_t, 12>, 91>;

struct RisultatoValoriOggettivi {
    TabellaValori Ritardo{};
    TabellaValori Frequenza{};
    // The draws the frequency count took: N, or fewer when the archive before the end
    // draw holds fewer counted draws.
    std::int32_t EstrazioniContate = 0;
    std::int32_t N = 0;

    // frequency / N x delay, or frequency / N when the delay is 0.
    double Indice(int numero, int ruota) const;
};

// The delays look back at most 2001 draws from the end draw: a number not met at a chosen
// position in them keeps delay 0 on that wheel, as the table has always shown it. A wheel
// whose draw holds a missing number does not count that draw. The all-wheels delay counts
// a draw where one of the wheels drew, up to the draw where the number came out on any of
// them, and never more than the draws the frequency count took.
RisultatoValoriOggettivi CalcolaValoriOggettivi(std::span<const common::RecordEstrazione> archivio,
                                                const ParametriValoriOggettivi& p);

// Which value the table shows: the list index of the value box.
enum class ValoreMostrato { Ritardi = 0, Frequenze = 1, Indici = 2 };

// The mark a wheel cell gets once the table is full.
enum class SegnoCella { Nessuno, MassimoRiga, MinimoRiga, MassimoTabella };

struct RigaValoriOggettivi {
    std::string Numero;                    // "@@@@@"
    std::array<std::string, 12> Celle{};   // 1 to 11 the wheels; 0 all wheels
    std::array<SegnoCella, 12> Segni{};    // 1 to 11
};

// The 90 rows, number order, with the marks: a cell at or above its row's greatest value
// is the row maximum, else one equal to the row's least value the row minimum; after the
// whole table, every cell at or above the table's greatest value the table maximum.
// Indexes are compared by their two-decimal text, which uses "," as the decimal sign.
std::vector<RigaValoriOggettivi> TabellaValoriOggettivi(const RisultatoValoriOggettivi& r, ValoreMostrato tipo);

// The number a cell text stands for ("12", " 3,50").
double ValoreCella(const std::string& testo);

} // namespace stats
