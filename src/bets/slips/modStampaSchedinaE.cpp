/*
 * Keeps the number boxes of panel 0 alone in the shared context and reaches the lower panels by
 * adding the panel distance, so the set-up must run before a number is marked.
 */
#include "bets/slips/modStampaSchedinaE.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Context.h"
#include "common/GruppiNumeri.h"

namespace bets {

void ImpostaSchedinaSuperenalotto() {
    // No stake area on this slip: GT and GL stay unused.
    const auto [T, L, V, H, GT, GL] = LeggiGrigliaSchedina(Schedina::E);
    for (std::int32_t n = 1; n <= 90; ++n) {
        // Rows count from 0 here: 31 gives r = 2 and column 1.
        std::int32_t r = common::EtichettaDi(common::TipoGruppi::Quindicina, n, 0);
        std::int32_t colonna = n - 15 * r;
        common::ctx().CaselleNumeri[static_cast<std::size_t>(n)] = {L + H * (colonna - 1), T + V * r};
    }
}

void StampaNumeroSuperenalotto(int n, int pannello, bool spostato) {
    if (n < 1 || n > 90) return;
    const auto& b = common::ctx().CaselleNumeri[static_cast<std::size_t>(n)];
    const std::int32_t P = LeggiMisuraSchedina(Misura::DistanzaPannelli, Schedina::E);
    StampaPunto(b.X, b.Y + P * pannello + (spostato ? 400 : 0));
}

} // namespace bets
