#include "bets/slips/modStampaSChedinaF.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Context.h"

namespace bets {

namespace {
// x of the slip's edge from which the turned rows are counted leftwards.
constexpr std::int32_t BordoF = 4450;
} // namespace

void ImpostaSchedinaSuperenalotto2() {
    // No stake area on this slip: GT and GL stay unused.
    const auto [T, L, V, H, GT, GL] = LeggiGrigliaSchedina(Schedina::F);
    for (std::int32_t r = 0; r <= 5; ++r)
        for (std::int32_t colonna = 1; colonna <= 15; ++colonna)
            common::ctx().CaselleNumeri[static_cast<std::size_t>(colonna + 15 * r)] = {BordoF - T - V * r,
                                                                                      L + H * (colonna - 1)};
}

void StampaNumeroSuperenalotto2(int n, int pannello, bool superstar) {
    if (n < 1 || n > 90) return;
    const auto& b = common::ctx().CaselleNumeri[static_cast<std::size_t>(n)];
    const std::int32_t P = LeggiMisuraSchedina(Misura::DistanzaPannelli, Schedina::F);
    const std::int32_t H = LeggiMisuraSchedina(Misura::DistanzaOrizz, Schedina::F);
    std::int32_t y = b.Y;
    // The SuperStar grid starts sixteen column pitches after the number grid.
    if (superstar) y += 16 * H;
    StampaPunto(b.X - P * pannello, y);
}

} // namespace bets
