/*
 * Rates each number by scanning the archive backwards until it has come out often enough, then
 * turning the counts into a signed whole value. CalcolaScompensatiRaz counts the chosen wheels
 * once and, for each number, passes the result of ContaUscite to ValoreScompenso. The remaining
 * functions supply the row groups, the column header and the signed text for a table of these
 * values.
 */
#include "common/SoloCalcolo.h"
#include "stats/imbalance/ScompensatiRaz.h"

#include "common/GruppiNumeri.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace stats {

// With two wheels, 5 outings over 40 counted draws go 40 / 18 x 2 = 4.44, less 5 = -0.56, times 9
// = -5, and the change of sign gives 5.
std::int16_t ValoreScompenso(const ConteggioUscite& c, int w) {
    if (w <= 1) return static_cast<std::int16_t>(17 * c.Uscite - c.EstrazioniSenzaUscita);
    const double d = static_cast<double>(c.EstrazioniConUscita) + c.EstrazioniSenzaUscita;
    // The steps in this order, each on the double before it: their rounding error decides
    // the values that are exactly a half.
    double t = d / 18;
    t = t * w;
    t = t - c.Uscite;
    const double q = 18.0 / w;
    t = t * q;
    t = -t;
    return static_cast<std::int16_t>(std::nearbyint(t));
}

// The target is tested only between draws, so the draw that reaches it is counted whole. A target
// of 0 or less reads nothing and leaves the counts at zero.
ConteggioUscite ContaUscite(std::span<const common::RecordEstrazione> archivio, std::int32_t fine, int n,
                            std::int32_t volte, const std::array<bool, 12>& ruote, const common::Filtro& filtro) {
    ConteggioUscite c;
    if (fine > static_cast<std::int32_t>(archivio.size())) fine = static_cast<std::int32_t>(archivio.size());
    for (std::int32_t d = fine; d >= 1 && c.Uscite < volte; --d) {
        const common::RecordEstrazione& r = archivio[static_cast<std::size_t>(d - 1)];
        // The date is passed with an explicit length of 8, so no terminator is needed. A refused
        // draw is skipped before either draw counter moves.
        if (!filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana)) continue;
        if (!common::UnaRuotaEstratta(r, ruote)) continue;
        int m = 0;
        for (int w = 1; w <= 11; ++w) {
            if (!ruote[static_cast<std::size_t>(w)]) continue;
            // The test against 0 keeps an empty cell from matching when n itself is 0.
            for (std::uint8_t x : r.Ruote[w - 1])
                if (x != 0 && x == n) ++m;
        }
        if (m > 0) {
            ++c.EstrazioniConUscita;
            c.Uscite += m;
        } else {
            ++c.EstrazioniSenzaUscita;
        }
    }
    return c;
}

std::array<std::int16_t, 91> CalcolaScompensatiRaz(std::span<const common::RecordEstrazione> archivio,
                                                   std::int32_t fine, std::int32_t volte,
                                                   const std::array<bool, 12>& ruote, const common::Filtro& filtro) {
    int w = 0;
    for (int i = 1; i <= 11; ++i)
        if (ruote[static_cast<std::size_t>(i)]) ++w;
    std::array<std::int16_t, 91> valori{};
    // Each number needs its own scan, because each reaches the target at a different draw and so
    // has its own count of draws.
    for (int n = 1; n <= 90; ++n)
        valori[static_cast<std::size_t>(n)] = ValoreScompenso(ContaUscite(archivio, fine, n, volte, ruote, filtro), w);
    return valori;
}

// An unknown grouping gives an empty table.
std::vector<GruppoTabella> GruppiTabellaScompensati(int formazione) {
    using common::TipoGruppi;
    std::vector<GruppoTabella> gruppi;
    auto aggiungi = [&](TipoGruppi tipo, int etichetta, std::string titolo) {
        gruppi.push_back({std::move(titolo), common::GruppoDi(tipo, etichetta)});
    };
    switch (formazione) {
    case 0:
        for (int k = 0; k <= 8; ++k) aggiungi(TipoGruppi::DecinaNaturale, k, std::to_string(k));
        break;
    case 1:
        // The cadenza 0 (10 to 90) closes the table.
        for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) aggiungi(TipoGruppi::Cadenza, k, std::to_string(k));
        break;
    case 2:
        for (int f = 1; f <= 9; ++f) aggiungi(TipoGruppi::Figura, f, std::to_string(f));
        break;
    case 3: aggiungi(TipoGruppi::Gemelli, 1, ""); break;
    default: break;
    }
    return gruppi;
}

// The names follow the case numbers of GruppiTabellaScompensati, so the two must change together.
// The strings are static, and the caller does not free them.
const char* IntestazioneGruppiScompensati(int formazione) {
    static const char* const nomi[] = {"Decina", "Cadenza", "Figura", "Gemelli"};
    return formazione >= 0 && formazione <= 3 ? nomi[formazione] : "";
}

std::string TestoScompenso(std::int64_t v) { return (v >= 0 ? "+" : "") + std::to_string(v); }

} // namespace stats
