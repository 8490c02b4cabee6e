#pragma once
// The search of formations of chosen numbers on the 10eLotto: every formation of K of the
// ticked numbers (K = 10 down to 6) whose current delay for a sorte reaches a minimum, a
// draw hitting a formation when at least sorte of its numbers are among its twenty. The
// delay is counted over the most recent valid draws of the period, up to a cap by size.
#include "stats/games/EstrazioniGioco.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stats {

// The most formations one search examines: all 90 numbers make 5.7 trillion tens, work
// of days, so a selection that makes more is refused up front (the sixes of all 90
// numbers, 622 million, are within it).
inline constexpr double MassimoFormazioniEsaminate = 1e9;
// The most formations one search lists: past them the search stops, its rows so far
// kept (a low minimum delay over many numbers would otherwise fill memory without end).
inline constexpr std::size_t MassimoFormazioniTrovate = 250000;

// The draws a search of formations of K numbers looks back over: 3000, 4500, 5500, and
// 10000 for seven or six numbers.
std::int32_t LimiteEstrazioniFormazioni(int k);
// C(n, k) as a double (0 when n < k): the formations that n ticked numbers make.
double FormazioniPossibili(int n, int k);
// The number as digits with "." before every group of three from the right.
std::string MigliaiaPunti(double valore);

// The presences of the valid draws of inizio..fine, most recent first, at most limite
// draws: for each number a bit per draw. The table grows with the draws loaded, so the
// largest cap is held whole.
class PresenzeFormazioni {
public:
    PresenzeFormazioni(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine, std::int32_t limite);
    std::int32_t Caricate() const { return caricate_; }
    // The draws, counted back from the most recent, after the last one with at least
    // sorte of the numbers (all loaded draws when none).
    std::int32_t Ritardo(const int* numeri, int k, int sorte) const;

    // Word w (draws 64w .. 64w + 63, bit 0 the most recent) of the draws holding at least
    // sorte of the k numbers; draws past the loaded ones never count.
    std::uint64_t ColpiteAlmeno(const int* numeri, int k, int sorte, std::size_t w) const;
    std::uint64_t Parola(int numero, std::size_t w) const {
        return bit_[static_cast<std::size_t>(numero) * parole_ + w];
    }
    std::size_t Parole() const { return parole_; }
    // The draws beyond the loaded ones cleared from word w.
    std::uint64_t SoloCaricate(std::uint64_t parola, std::size_t w) const;

private:
    std::int32_t caricate_ = 0;
    std::size_t parole_ = 0;
    std::vector<std::uint64_t> bit_; // number n, word w at n * parole_ + w
};

struct FormazioneTrovata {
    std::array<std::uint8_t, 10> Numeri{};
    int K = 0;
    std::int32_t Ritardo = 0;
    std::string Testo() const; // "@@" each, joined by "."
};

struct EsitoFormazioniScelte {
    std::vector<FormazioneTrovata> Trovate; // in the order found
    double Esaminate = 0;
    bool Interrotta = false;
    bool Troppe = false; // stopped at MassimoFormazioniTrovate formations found
};

// The formations of k of the numbers (ascending, 1..90), in lexicographic order. ogni,
// when given, is called at every 10,000th formation with the count and the formations
// found so far; answering false stops the search there. The search also stops once
// massimoTrovate formations are found.
EsitoFormazioniScelte CercaFormazioniScelte(
    const PresenzeFormazioni& presenze, const std::vector<int>& numeri, int k, int sorte, std::int32_t ritardoMinimo,
    const std::function<bool(double esaminate, const std::vector<FormazioneTrovata>& trovate)>& ogni = {},
    std::size_t massimoTrovate = MassimoFormazioniTrovate);

} // namespace stats
