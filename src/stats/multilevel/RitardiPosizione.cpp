/*
 * Reads the archive backwards from the end draw and notes, for each allowed number and position,
 * how many counted draws had gone by when it was first met. CalcolaRitardiPosizione fills the
 * result: the walk stores first sightings, then a closing loop supplies the unseen cells and the
 * sums. OrdinaPerRitardoPosizione only reads that result, so it has to come second.
 */
#include "common/SoloCalcolo.h"
#include "stats/multilevel/RitardiPosizione.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

// The first check of the walk and its step afterwards, in records read.
constexpr std::int32_t PrimoControlloPosizione = 150, PassoControlloPosizione = 10;

} // namespace

RisultatoRitardiPerPosizione CalcolaRitardiPosizione(std::span<const common::RecordEstrazione> archivio,
                                                  std::int32_t fine, const std::array<bool, 12>& ruote,
                                                  const common::Filtro& filtro) {
    RisultatoRitardiPerPosizione r;
    std::array<bool, 91> consentito{};
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n)) {
            consentito[static_cast<std::size_t>(n)] = true;
            r.Consentiti.push_back(n);
        }
    std::vector<int> scelte;
    // ruote counts wheels from 1, rec.Ruote from 0, hence w - 1.
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)]) scelte.push_back(w - 1);

    std::array<std::array<bool, 5>, 91> visto{};
    // Cells still without a sighting, five per allowed number; each first sighting takes one off.
    auto mancanti = static_cast<std::int32_t>(r.Consentiti.size()) * 5;
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    std::int32_t controllo = PrimoControlloPosizione;
    for (;;) {
        // Completion is looked at only here, at 150, 160, 170 records and so on. If the last cell
        // fills at record 97, the walk still reads to 150, and Contate and Lette grow with it.
        if (r.Lette == controllo) {
            if (mancanti == 0) break;
            controllo += PassoControlloPosizione;
            continue;
        }
        if (r.Lette >= fine) break;
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(fine - r.Lette - 1)];
        ++r.Lette;
        if (!filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        if (!common::UnaRuotaEstratta(rec, ruote)) continue;
        for (int w : scelte) {
            for (std::size_t p = 0; p < 5; ++p) {
                const int v = rec.Ruote[w][p];
                if (v == 0) break; // the wheel did not draw, or its reading ends at a gap
                // A byte beyond 90 is no Lotto number: consentito only covers 1..90.
                if (v > 90 || !consentito[static_cast<std::size_t>(v)]) continue;
                bool& gia = visto[static_cast<std::size_t>(v)][p];
                if (gia) continue;
                gia = true;
                // Contate is raised only after the whole draw is read, so a number in the end draw
                // gets 0.
                r.Ritardo[static_cast<std::size_t>(v)][p + 1] = r.Contate;
                --mancanti;
            }
        }
        ++r.Contate;
    }

    for (int n : r.Consentiti) {
        auto& riga = r.Ritardo[static_cast<std::size_t>(n)];
        riga[0] = 0;
        for (std::size_t p = 1; p <= 5; ++p) {
            // This must follow the walk, since Contate is final only then.
            if (!visto[static_cast<std::size_t>(n)][p - 1]) riga[p] = r.Contate;
            riga[0] += riga[p];
        }
    }
    return r;
}

std::vector<int> OrdinaPerRitardoPosizione(const RisultatoRitardiPerPosizione& r, int posizione) {
    std::vector<int> numeri = r.Consentiti;
    // A posizione outside 0..5 is brought to the nearest end, which keeps the column index in
    // range.
    const auto p = static_cast<std::size_t>(std::clamp(posizione, 0, 5));
    // Consentiti is ascending, and the stable sort keeps that order among equal delays.
    std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) {
        return r.Ritardo[static_cast<std::size_t>(a)][p] > r.Ritardo[static_cast<std::size_t>(b)][p];
    });
    return numeri;
}

} // namespace stats
