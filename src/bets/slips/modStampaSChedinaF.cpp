#include "bets/slips/modStampaSChedinaF.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Context.h"

namespace bets {

namespace {
// x of the slip's edge from which the turned rows are counted leftwards.
constexpr std::int32_t BordoF = 4450;
} // namespace

void ImpostaSchedinaSuperenalotto2() {
    const std::int32_t T = LeggiMisuraSchedina(Misura::MargineSup, Schedina::F, Lettore::Routine);
    const std::int32_t L = LeggiMisuraSchedina(Misura::MargineSx, Schedina::F, Lettore::Routine);
    const std::int32_t V = LeggiMisuraSchedina(Misura::DistanzaVert, Schedina::F, Lettore::Routine);
    const std::int32_t H = LeggiMisuraSchedina(Misura::DistanzaOrizz, Schedina::F, Lettore::Routine);
    for (std::int32_t r = 0; r <= 5; ++r)
        for (std::int32_t colonna = 1; colonna <= 15; ++colonna)
            common::ctx().CaselleNumeri[static_cast<std::size_t>(colonna + 15 * r)] = {BordoF - T - V * r,
                                                                                      L + H * (colonna - 1)};
}

constexpr std::int32_t PassoSuperStarF = 257;

void StampaNumeroSuperenalotto2(int n, int pannello, bool superstar) {
    if (n < 1 || n > 90) return;
    const auto& b = common::ctx().CaselleNumeri[static_cast<std::size_t>(n)];
    const std::int32_t P = LeggiMisuraSchedina(Misura::DistanzaPannelli, Schedina::F, Lettore::Routine);
    std::int32_t y = b.Y;
    // The SuperStar grid keeps a pitch of its own when none is stored: 257, not the grid's 250.
    if (superstar) y += 16 * LeggiMisuraSchedina(Misura::DistanzaOrizz, Schedina::F, PassoSuperStarF);
    StampaPunto(b.X - P * pannello, y);
}

} // namespace bets
