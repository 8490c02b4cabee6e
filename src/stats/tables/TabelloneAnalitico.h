#pragma once
// The analytic table of one wheel at an end draw as its window lists it: the rows of the 300
// draws up to the end draw that still wait for a number, their cells, the quantity of numbers
// waiting at each level and how far it lies from the mean the wheel's level file gives.
#include "common/RecordEstrazione.h"
#include "stats/tables/CalcoloTabellone.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

inline constexpr std::int32_t DrawsTabelloneAnalitico = 300;
// Below this end draw the window refuses to compute (the look-back must lie in the archive).
inline constexpr std::int32_t FineMinimaTabellone = 500;

// One line of the list as its cells read; N numbers a draw (5 on a Lotto wheel, 6 for the
// SuperEnalotto).
template <std::size_t N>
struct VoceTabellone {
    std::string RC;                    // right-aligned in 6
    std::array<std::string, N> Numeri; // "" where the number came out again
    std::string RLS;                   // "@@@", three blanks for 0
    std::string Rapporto;              // RLS / RC as "0.000", "0.000" when RC is 0
    std::string QN;                    // residual numbers of the lines above, "@@"
    std::string Data;                  // dd/mm/yyyy
    int Livello = 0;
    std::array<bool, N> Evidenziato{}; // the window's highlights, kept through a new order
};
using VoceTabelloneAnalitico = VoceTabellone<5>;
using VoceTabelloneSuper = VoceTabellone<6>;

template <std::size_t N>
struct RisultatoTabellone {
    std::vector<VoceTabellone<N>> Voci; // in row order, oldest first
    std::array<int, N + 1> Quantita{};  // 1..N: numbers waiting at each level (0 when filtered out)
};
using RisultatoTabelloneAnalitico = RisultatoTabellone<5>;
using RisultatoTabelloneSuper = RisultatoTabellone<6>;

// The line of a row: its delays, its numbers (0 where struck out), its level and date.
template <std::size_t N>
VoceTabellone<N> VoceDaRiga(std::int32_t rc, std::int32_t rls, const std::array<std::int32_t, N>& numeri, int livello,
                            std::string data);

// The table of wheel ruota at draw fine; livello 0 lists every level, 1..5 only that one.
RisultatoTabelloneAnalitico CalcolaTabelloneAnalitico(std::span<const common::RecordEstrazione> archivio,
                                                      std::int32_t fine, int ruota, int livello);

// The three orders of the list: on RC, on RLS, on the ratio; descending on the cell's text,
// then the QN column counted again from the top.
enum class OrdineTabellone { RC, RLS, Rapporto };
template <std::size_t N>
void OrdinaTabellone(std::vector<VoceTabellone<N>>& voci, OrdineTabellone ordine);

// Labels 1..5 of the deviations from the mean quantity of each level, from the bytes of the
// level file: "+7", "0", "-4"; "-" for a level filtered out or when the file gives no mean
// (empty, not whole records, or only draws without a table).
std::array<std::string, 6> ScostamentiLivelli(std::string_view fileLivelli, const std::array<int, 6>& quantita,
                                              int livello);
// The same over the SuperEnalotto level file, six bytes a draw, labels 1..6.
std::array<std::string, 7> ScostamentiLivelliSuper(std::string_view fileLivelli, const std::array<int, 7>& quantita,
                                                   int livello);

} // namespace stats
