/*
 * Counts how often each number came out on one wheel in blocks of draws going back from a given
 * one, then stacks the counts into bars with the most recent block at the bottom.
 */
#include "common/SoloCalcolo.h"
#include "stats/charts/Barrette.h"

namespace stats {

PresenzeBlocco ContaPresenze(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t fine) {
    PresenzeBlocco p{};
    if (ruota < 1 || ruota > 11) return p;
    const auto conta = static_cast<std::int32_t>(archivio.size());
    int blocco = 0, nelBlocco = 0;
    for (std::int32_t d = fine; d > fine - EstrazioniBlocco * BlocchiBarrette; --d) {
        if (d >= 1 && d <= conta) {
            for (std::uint8_t n : archivio[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1])
                if (n <= 90) ++p[static_cast<std::size_t>(blocco)][n];
        }
        // A draw outside the archive still takes its place in the block: with fine = 10, block 0
        // spans 10 down to -7 and counts ten draws.
        if (++nelBlocco == EstrazioniBlocco) {
            ++blocco;
            nelBlocco = 0;
        }
    }
    return p;
}

BarreNumeri Barre(const PresenzeBlocco& presenze) {
    BarreNumeri b;
    for (auto& colonna : b) colonna.fill(-1);
    for (std::size_t n = 1; n <= 90; ++n) {
        std::size_t r = 0;
        for (std::size_t blocco = 0; blocco < presenze.size(); ++blocco)
            for (int k = 0; k < presenze[blocco][n] && r < RigheBarrette; ++k) b[n][r++] = static_cast<int>(blocco);
    }
    return b;
}

} // namespace stats
