#include "bets/slips/modStampaSchedinaG.h"

#include "bets/slips/modStampaSchedina.h"
#include "bets/slips/modStampaSchedinaD.h"
#include "common/Context.h"
#include "common/GruppiNumeri.h"

namespace bets {

void ImpostaSchedina10eLotto2() {
    // The amount boxes take places of their own: GT and GL stay unused.
    const auto [T, L, V, H, GT, GL] = LeggiGrigliaSchedina(Schedina::G);
    const std::int32_t P = ConvertiIntero(LeggiTestoSchedina(Misura::DistanzaPannelli, Schedina::G));
    auto& c = common::ctx();

    for (std::int32_t n = 1; n <= 90; ++n) {
        std::int32_t q = common::EtichettaDi(common::TipoGruppi::Quindicina, n);
        std::int32_t colonna = n - 15 * (q - 1);
        c.CaselleNumeri[static_cast<std::size_t>(n)] = {L + H * (colonna - 1), T + V * (q - 1)};
    }

    for (auto& riga : c.CaselleImporti) riga.fill({});
    // Two columns, three rows, starting two row pitches and 40 twips below the last row of
    // the fifth panel.
    const std::int32_t x1 = L - 500;
    const std::int32_t x2 = L + H - 470;
    const std::int32_t y1 = T + 7 * V + 4 * P + 40;
    const std::int32_t y2 = y1 + V + 25;
    const std::int32_t y3 = y2 + V + 25;
    c.CaselleImporti[1][0] = {x1, y1};
    c.CaselleImporti[2][0] = {x2, y1};
    c.CaselleImporti[3][0] = {x1, y2};
    c.CaselleImporti[4][0] = {x2, y2};
    c.CaselleImporti[5][0] = {x1, y3};
    c.CaselleImporti[6][0] = {x2, y3};
}

void StampaNumero10eLotto2(int n, int pannello) {
    if (n < 1 || n > 90) return;
    const auto& b = common::ctx().CaselleNumeri[static_cast<std::size_t>(n)];
    StampaPunto(b.X, b.Y + LeggiMisuraSchedina(Misura::DistanzaPannelli, Schedina::G) * pannello);
}

void StampaImporto10eLotto2(Importo importo) { StampaImporto10eLotto(importo); }

} // namespace bets
