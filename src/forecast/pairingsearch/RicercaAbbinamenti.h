#pragma once
// The three-shared-numbers pairing search: on chosen Lotto wheels, the cinquine of a
// reference draw (and of some of the nine draws before it) are compared with every earlier
// cinquina of the analysis period on every chosen wheel; an earlier cinquina sharing exactly
// three numbers leaves a pair of numbers, counted under the reference wheel. The
// SuperEnalotto form compares sestine: an earlier sestina sharing exactly three numbers
// pairs up its other three, one sharing exactly four its other two.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace forecast::pairingsearch {

// Offsets from the reference draw: element k is the draw k draws before it.
using Scostamenti = std::array<bool, 10>;

struct ParametriAbbinamenti {
    std::array<bool, 12> Ruote{};  // wheels 1..11
    Scostamenti Analizzate{};      // the offsets whose cinquine are references
    std::int32_t Inizio = 1;       // first draw of the analysis period
    std::int32_t Riferimento = 0;  // the reference draw
};

// The offsets a search analyses: the ticked option boxes with exactly one wheel, else the
// reference draw and the three before it.
Scostamenti ScostamentiAnalizzati(int numeroRuote, const Scostamenti& caselle);

struct AbbinamentiTrovati {
    // (wheel 0..11, a 0..90, b 0..90); index 0 of a number gathers the pairs that hold a
    // missing number and is never shown.
    std::vector<std::int32_t> Conteggi = std::vector<std::int32_t>(12 * 91 * 91, 0);
    // (wheel 0..11, offset 0..9, position 1..5); 0 where no draw was analysed.
    std::array<std::array<std::array<int, 6>, 10>, 12> Cinquine{};
    Scostamenti Analizzate{};
    std::vector<int> ElencoRuote;  // the chosen wheels in increasing order
    std::int32_t Riferimento = 0, Inizio = 1;
    bool Interrotto = false; // stopped before the first draw of the pass

    std::int32_t Conteggio(int w, int a, int b) const {
        return Conteggi[static_cast<std::size_t>((w * 91 + a) * 91 + b)];
    }
    // The reference cinquina of wheel w at offset 0.
    const std::array<int, 6>& CinquinaRiferimento(int w) const {
        return Cinquine[static_cast<std::size_t>(w)][0];
    }
};

// passo runs once per reference wheel, before its counting. Offsets that fall before draw
// 1 and draws before draw 1 are skipped; a reference beyond the archive is its last draw.
// stop is asked every 50 draws of the pass: a true answer ends it there, marked Interrotto.
AbbinamentiTrovati CercaAbbinamenti(std::span<const common::RecordEstrazione> archivio, const ParametriAbbinamenti& p,
                                    const std::function<void()>& passo = {}, const std::function<bool()>& stop = {});

// Partners of number n: the numbers m (1..90) with a count on at least one of the wheels.
std::array<bool, 91> Compagni(const AbbinamentiTrovati& a, std::span<const int> ruote, int n);

// The numbers of wheel w drawn in those of the draws R, R - 1, ..., R - 9 whose flag is
// set; draws before draw 1 (or beyond the archive) add nothing.
std::array<bool, 91> NumeriRecenti(std::span<const common::RecordEstrazione> archivio, std::int32_t riferimento,
                                   int ruota, const Scostamenti& scelte);

// The SuperEnalotto search.
struct ParametriAbbinamentiSuper {
    Scostamenti Analizzate{};     // the offsets whose sestine are references
    std::int32_t Inizio = 1;      // first draw of the period
    std::int32_t Riferimento = 0; // the end draw
};

struct AbbinamentiSuper {
    // TabellaCoppie (a 0..90, b 0..90), always symmetric; a pair holding a missing
    // number (0) or a byte beyond 90 is counted under 0 and never shown.
    std::vector<std::int32_t> Coppie = std::vector<std::int32_t>(91 * 91, 0);
    // NumeriRiferimento: the sestina (1..6, record order) of each analysed offset; zeros
    // for an offset not analysed.
    std::array<std::array<int, 7>, 10> Riferimenti{};
    Scostamenti Analizzate{};
    std::int32_t Riferimento = 0, Inizio = 1;

    std::int32_t Conteggio(int a, int b) const { return Coppie[static_cast<std::size_t>(a * 91 + b)]; }
    // The partners of n: the numbers m (1..90) paired with it at least once.
    std::array<bool, 91> Compagni(int n) const;
};

// The shared count of two sestine is the number of position pairs holding the same value,
// as the draws are read (the reader's result is not tested). The reference draws and the
// draws compared with them are clamped to the archive; a reference beyond it is its last draw.
AbbinamentiSuper CercaAbbinamenti(std::span<const common::RecordSuperEnalotto> archivio,
                                  const ParametriAbbinamentiSuper& p);

// The six numbers of the draws R, R - 1, ..., R - 9 whose flag is set (the signals).
std::array<bool, 91> NumeriRecenti(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t riferimento,
                                   const Scostamenti& scelte);

} // namespace forecast::pairingsearch
