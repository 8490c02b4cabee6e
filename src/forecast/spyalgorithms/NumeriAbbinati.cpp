/*
 * Finds the numbers that most often accompany a given number on the same wheel. It walks the
 * period from the latest draw back, treats each outing of the number on a chosen wheel as a case,
 * and counts which others appear in that draw or in its nearest accepted neighbours. The counts
 * are then ranked, and RigaNumeroAbbinato shows one as a share of the cases.
 */
#include "common/SoloCalcolo.h"
#include "forecast/spyalgorithms/NumeriAbbinati.h"

#include "forecast/algorithms/Algoritmo.h"
#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace forecast::strivon {

namespace {

bool Accettata(const common::RecordEstrazione& e, const common::Filtro& filtro) {
    // The length is given explicitly, so the eight date characters need no terminator.
    return filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
}

constexpr int CasiBastanti = 10;

} // namespace

EsitoNumeriAbbinati CercaNumeriAbbinati(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                                        const std::array<bool, 12>& ruoteGioco, std::int32_t inizio, std::int32_t fine,
                                        int valore, std::size_t quanti) {
    EsitoNumeriAbbinati esito;
    const std::int32_t ultima = static_cast<std::int32_t>(archivio.size());
    // Draws are numbered from 1 while the span starts at 0.
    auto estrazione = [&](std::int32_t n) -> const common::RecordEstrazione& { return archivio[static_cast<std::size_t>(n - 1)]; };
    std::array<int, 91> presenze{};
    for (std::int32_t d = std::min(fine, ultima); d >= std::max<std::int32_t>(inizio, 1); --d) {
        const common::RecordEstrazione& caso = estrazione(d);
        if (!Accettata(caso, filtro)) continue;
        for (int w = 1; w <= 11; ++w) {
            if (!ruoteGioco[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* n = caso.Ruote[w - 1];
            if (!algoritmi::UscitoSullaRuota(n, valore)) continue;
            ++esito.Casi;
            // Shared by the three draws of one case, so a number counts once per case even if it
            // came out in all three. This keeps each presence count at or below Casi, and the
            // share at or below 100%.
            std::array<bool, 91> contato{};
            auto conta = [&](const common::RecordEstrazione& e) {
                for (int p = 0; p < 5; ++p) {
                    // The clamp to 90 keeps the index inside the arrays.
                    const int x = std::min<int>(e.Ruote[w - 1][p], 90);
                    if (x == valore || contato[static_cast<std::size_t>(x)]) continue;
                    contato[static_cast<std::size_t>(x)] = true;
                    ++presenze[static_cast<std::size_t>(x)];
                }
            };
            conta(caso);
            // The nearest accepted draw within five on each side; the archive's ends bound both.
            for (std::int32_t e = d - 1; e >= std::max(d - 5, 1); --e)
                if (Accettata(estrazione(e), filtro)) {
                    conta(estrazione(e));
                    break;
                }
            // The neighbour may lie outside inizio and fine, since only the archive limits it.
            for (std::int32_t e = d + 1; e <= std::min(d + 5, ultima); ++e)
                if (Accettata(estrazione(e), filtro)) {
                    conta(estrazione(e));
                    break;
                }
        }
        // Tested after all wheels of a draw, so the total can pass the threshold: nine cases plus
        // three in the next draw make 12.
        if (esito.Casi >= CasiBastanti) break;
    }
    // Slot 0 is left out, so a zero in a draw never ranks.
    const int massimo = *std::max_element(presenze.begin() + 1, presenze.end());
    // Going down level by level lists equal counts in ascending number order. Stopping at level 1
    // leaves out numbers never seen, even if fewer than quanti are found.
    for (int livello = massimo; livello >= 1 && esito.Numeri.size() < quanti; --livello)
        for (int n = 1; n <= 90 && esito.Numeri.size() < quanti; ++n)
            if (presenze[static_cast<std::size_t>(n)] == livello) esito.Numeri.push_back({n, livello});
    return esito;
}

std::string RigaNumeroAbbinato(const NumeroAbbinato& n, int casi) {
    // 7 presences in 12 cases give 58.33 before formatting. No cases gives 0 instead of a division
    // by zero.
    const double quota = casi > 0 ? n.Presenze * 100.0 / casi : 0.0;
    return vb::ADestra(vb::Format(quota, "##0.0", true), 5) + "%  n. " + vb::ADestra(n.Numero, 4);
}

} // namespace forecast::strivon
