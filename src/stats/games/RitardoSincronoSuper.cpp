#include "common/SoloCalcolo.h"
#include "stats/games/RitardoSincronoSuper.h"

#include "stats/delays/SequenzaSincrona.h"

#include <algorithm>

namespace stats {

namespace {

bool Completa(const common::RecordSuperEnalotto& r) {
    return std::none_of(r.Numeri, r.Numeri + 6, [](std::uint8_t x) { return x < 1; });
}

// The complete draws among records inizio..fine (cut to the archive), with their six numbers.
SequenzaSincrona LeggiSequenza(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t inizio,
                               std::int32_t fine) {
    return SequenzaSincrona::Da(std::max<std::int32_t>(inizio, 1), fine, [&](std::int32_t d, SequenzaSincrona::Gruppo& g) {
        const common::RecordSuperEnalotto& e = archivio[static_cast<std::size_t>(d - 1)];
        if (!Completa(e)) return false;
        std::copy(e.Numeri, e.Numeri + 6, g.begin());
        return true;
    });
}

// Every record after the group's last companion came out counts towards RLS1, draw or not,
// and a number out in the last draw keeps the interval up to it as its current one.
constexpr RegoleRls1 RegoleSuper{.OgniRecord = true, .FinoAllUltimaUscita = true};

} // namespace

int RigaSincronaSuper::Livello() const {
    return static_cast<int>(std::count_if(Numeri.begin(), Numeri.end(), [](int x) { return x != 0; }));
}

std::array<RigaSincronaSuper, 250> RigheSincroneSuper(std::span<const common::RecordSuperEnalotto> archivio,
                                                      std::int32_t fine, const std::function<bool()>& stop) {
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    const SequenzaSincrona s = LeggiSequenza(archivio, fine - 249, fine);
    const std::vector<GruppoLetto> letti = GruppiSincroni(s, stop);
    // Rows past the last complete draw stay exhausted.
    std::array<RigaSincronaSuper, 250> righe{};
    for (std::size_t k = 0; k < letti.size(); ++k) {
        righe[k].Numeri = letti[k].Numeri;
        righe[k].Ritardo = letti[k].Sincrono;
        righe[k].Esaurita = letti[k].Livello == 0;
    }
    return righe;
}

std::vector<VoceSituazione> ElencoSincroniSuper(const std::array<RigaSincronaSuper, 250>& righe,
                                                OrdineSituazione ordine) {
    std::vector<RitardiGruppo> ritardi;
    for (int r = 1; r <= 250; ++r) ritardi.push_back(righe[static_cast<std::size_t>(r - 1)].Ritardi(r));
    return OrdinaSituazione(ritardi, ordine);
}

RisultatoRls1Globale Rls1GlobaleSuper(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t inizio,
                                      std::int32_t fine, int livello, const std::function<void(double)>& avanzamento,
                                      const std::function<bool()>& stop) {
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    return Rls1Sequenza(LeggiSequenza(archivio, inizio, fine), livello, RegoleSuper, avanzamento, stop);
}

} // namespace stats
