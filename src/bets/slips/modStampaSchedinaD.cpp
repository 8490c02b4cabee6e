/*
 * Places the number and amount boxes of a slip in the tables of the shared context and marks a
 * stake there by its box numbers. The set-up has to run before a stake is marked, because the
 * marking takes its positions from whichever slip filled the tables last.
 */
#include "bets/slips/modStampaSchedinaD.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Context.h"
#include "common/Errore.h"
#include "common/GruppiNumeri.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace bets {

void ImpostaSchedina10eLotto() {
    const auto [T, L, V, H, GT, GL] = LeggiGrigliaSchedina(Schedina::D);
    auto& c = common::ctx();

    for (std::int32_t n = 1; n <= 90; ++n) {
        std::int32_t d = common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n, 1);
        // d counts the rows from 1: 37 gives d = 4 and column 7, while 40 stays in row 4 as column
        // 10.
        std::int32_t colonna = n - 10 * (d - 1);
        c.CaselleNumeri[static_cast<std::size_t>(n)] = {L + H * (colonna - 1), T + V * (d - 1)};
    }

    // The Lotto slip fills this same table, so its positions are cleared before the six boxes go
    // in.
    for (auto& riga : c.CaselleImporti) riga.fill({});
    // The boxes take the column pitch of the numbers, with one empty pitch between the
    // 2.00 and the 3.00 boxes.
    for (std::int32_t k = 1; k <= 6; ++k)
        c.CaselleImporti[static_cast<std::size_t>(k)][0] = {GL + H * (k <= 3 ? k - 1 : k), GT};
}

std::optional<std::vector<int>> ScomponiImporto10eLotto(Importo importo) {
    // Largest first: boxes 6 down to 1.
    static constexpr std::array<Importo, 6> tagli = {Importi10eLotto[6], Importi10eLotto[5], Importi10eLotto[4],
                                                     Importi10eLotto[3], Importi10eLotto[2], Importi10eLotto[1]};
    // The result indexes tagli, where 0 is box 6, hence 6 - j. For 2.50 the indexes 4 and 5 (1.50
    // and 1.00) become boxes 2 and 1.
    auto scelte = ScomponiImporto(importo, tagli);
    if (scelte)
        for (int& j : *scelte) j = 6 - j;
    return scelte;
}

void StampaImporto10eLotto(Importo importo) {
    auto caselle = ScomponiImporto10eLotto(importo);
    // The whole stake is resolved before the first dot.
    if (!caselle) throw common::ErroreRuntime(common::ErrArgomentoNonValido, MessaggioImportoNonStampabile(importo));
    for (int k : *caselle) {
        const auto& b = common::ctx().CaselleImporti[static_cast<std::size_t>(k)][0];
        StampaPunto(b.X, b.Y);
    }
}

bool ControllaImporto10eLotto(Importo importo) {
    if (ScomponiImporto10eLotto(importo)) return true;
    ui::MsgBox(MessaggioImportoNonStampabile(importo), ui::vbOKOnly + ui::vbExclamation, "Errore");
    return false;
}

} // namespace bets
