#include "bets/slips/modStampaSchedinaC.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Context.h"
#include "common/Errore.h"
#include "common/GruppiNumeri.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace bets {

namespace {
// The stake area's pitches and the offsets of its special rows are printed on the form
// itself; only its origin is calibrated.
constexpr std::int32_t PassoColonnaImporti = 325;
constexpr std::int32_t PassoRigaImporti = 379;
constexpr std::int32_t PassoRuote = 291;
} // namespace

void ImpostaSchedinaLotto() {
    const auto [T, L, V, H, GT, GL] = LeggiGrigliaSchedina(Schedina::C);
    auto& c = common::ctx();

    for (std::int32_t n = 1; n <= 90; ++n) {
        std::int32_t d = common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n, 1);
        std::int32_t colonna = n - 10 * (d - 1);
        c.CaselleNumeri[static_cast<std::size_t>(n)] = {L + H * (colonna - 1), T + V * (d - 1)};
    }

    // The wheels stand in one column three pitches right of the numbers 10, 20, ... 90:
    // Bari to Venezia, then Tutte and Nazionale below Venezia.
    const std::int32_t xRuote = L + 12 * H;
    for (std::int32_t w = 1; w <= 10; ++w) c.CaselleRuote[static_cast<std::size_t>(w)] = {xRuote, T - 306 + PassoRuote * w};
    c.CaselleRuote[0] = {xRuote, T + 2895};
    c.CaselleRuote[11] = {xRuote, T + 3186};

    for (std::int32_t j = 0; j <= 12; ++j) {
        const std::int32_t x = GL + PassoColonnaImporti * j;
        for (std::int32_t r = 1; r <= 6; ++r)
            c.CaselleImporti[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] = {x, GT + PassoRigaImporti * r};
        // The Ambetto row lies below the position boxes, one pitch lower than the rows above.
        c.CaselleImporti[7][static_cast<std::size_t>(j)] = {x, GT + 3032};
    }

    // The position boxes sit 27 twips right of the stake columns 4, 6, 8, 10 and 12.
    for (std::int32_t k = 1; k <= 5; ++k)
        c.CasellePosizioni[static_cast<std::size_t>(k)] = {GL + PassoColonnaImporti * (2 * k + 2) + 27, GT + 2583};
}

void StampaCasellaLotto(int k) {
    if (k < 1 || k > 5) return;
    const auto& p = common::ctx().CasellePosizioni[static_cast<std::size_t>(k)];
    StampaPunto(p.X, p.Y);
}

std::optional<std::vector<int>> ScomponiImportoLotto(Importo importo) { return ScomponiImporto(importo, TagliLotto); }

void StampaImportoLotto(Importo importo, int riga) {
    auto colonne = ScomponiImportoLotto(importo);
    if (!colonne) throw common::ErroreRuntime(common::ErrArgomentoNonValido, MessaggioImportoNonStampabile(importo));
    if (riga < 1 || riga > 7) return;
    for (int j : *colonne) {
        const auto& b = common::ctx().CaselleImporti[static_cast<std::size_t>(riga)][static_cast<std::size_t>(j)];
        StampaPunto(b.X, b.Y);
    }
}

bool ControllaImportoLotto(Importo importo) {
    if (ScomponiImportoLotto(importo)) return true;
    ui::MsgBox(MessaggioImportoNonStampabile(importo), ui::vbOKOnly + ui::vbExclamation, "Errore");
    return false;
}

} // namespace bets
