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

// One line of the list as its cells read.
struct VoceTabelloneAnalitico {
    std::string RC;                    // right-aligned in 6
    std::array<std::string, 5> Numeri; // "" where the number came out again
    std::string RLS;                   // "@@@", three blanks for 0
    std::string Rapporto;              // RLS / RC as "0.000", "0.000" when RC is 0
    std::string QN;                    // residual numbers of the lines above, "@@"
    std::string Data;                  // dd/mm/yyyy
    int Livello = 0;
    std::array<bool, 5> Evidenziato{}; // the window's highlights, kept through a new order
};

struct RisultatoTabelloneAnalitico {
    std::vector<VoceTabelloneAnalitico> Voci; // in row order, oldest first
    std::array<int, 6> Quantita{};            // 1..5: numbers waiting at each level (0 when filtered out)
};

// The table of wheel ruota at draw fine; livello 0 lists every level, 1..5 only that one.
RisultatoTabelloneAnalitico CalcolaTabelloneAnalitico(std::span<const common::RecordEstrazione> archivio,
                                                      std::int32_t fine, int ruota, int livello);

// The three orders of the list: on RC, on RLS, on the ratio; descending on the cell's text,
// then the QN column counted again from the top.
enum class OrdineTabellone { RC, RLS, Rapporto };
void OrdinaTabellone(std::vector<VoceTabelloneAnalitico>& voci, OrdineTabellone ordine);

// Labels 1..5 of the deviations from the mean quantity of each level, from the bytes of the
// level file: "+7", "0", "-4"; "-" for a level filtered out or when the file gives no mean
// (empty, not whole records, or only draws without a table).
std::array<std::string, 6> ScostamentiLivelli(std::string_view fileLivelli, const std::array<int, 6>& quantita,
                                              int livello);

} // namespace stats
