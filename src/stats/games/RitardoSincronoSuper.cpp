#include "common/SoloCalcolo.h"
#include "stats/games/RitardoSincronoSuper.h"

#include <algorithm>

namespace stats {

namespace {

bool Completa(const common::RecordSuperEnalotto& r) {
    return std::none_of(r.Numeri, r.Numeri + 6, [](std::uint8_t x) { return x < 1; });
}

} // namespace

int RigaSincronaSuper::Livello() const {
    return static_cast<int>(std::count_if(Numeri.begin(), Numeri.end(), [](int x) { return x != 0; }));
}

std::array<RigaSincronaSuper, 250> RigheSincroneSuper(std::span<const common::RecordSuperEnalotto> archivio,
                                                      std::int32_t fine,
                                                      const std::function<void(double)>& avanzamento,
                                                      const std::function<bool()>& stop) {
    std::array<RigaSincronaSuper, 250> righe{};
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    std::size_t r = 0;
    for (std::int32_t d = fine - 249; d <= fine; ++d) {
        if (avanzamento) avanzamento(d - (fine - 249));
        if (stop && stop()) return righe;
        if (d < 1) continue;
        const common::RecordSuperEnalotto& e = archivio[static_cast<std::size_t>(d - 1)];
        if (!Completa(e)) continue;
        for (std::size_t k = 0; k < r; ++k) {
            bool tolto = false;
            for (int& x : righe[k].Numeri)
                if (x != 0 && std::find(e.Numeri, e.Numeri + 6, x) != e.Numeri + 6) {
                    x = 0;
                    tolto = true;
                }
            righe[k].Ritardo = tolto ? 0 : righe[k].Ritardo + 1;
        }
        for (std::size_t i = 0; i < 6; ++i) righe[r].Numeri[i] = e.Numeri[i];
        righe[r].Ritardo = 0;
        ++r;
    }
    for (auto& riga : righe) {
        riga.Esaurita = riga.Livello() == 0;
        if (riga.Esaurita) riga.Ritardo = 0;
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
    RisultatoRls1Globale r;
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    // Each record of the period read once: whether it is a complete draw, and its numbers
    // as a set (bit x for number x; a byte beyond 90 is no number).
    struct Letto {
        bool completa = false;
        std::array<std::uint64_t, 2> numeri{};
        bool Ha(int x) const { return (numeri[static_cast<std::size_t>(x) / 64] >> (x % 64)) & 1; }
    };
    std::vector<Letto> letti(static_cast<std::size_t>(std::max(0, fine - inizio + 1)));
    for (std::int32_t d = inizio; d <= fine; ++d) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        Letto& l = letti[static_cast<std::size_t>(d - inizio)];
        l.completa = Completa(e);
        for (std::uint8_t x : e.Numeri)
            if (x <= 90) l.numeri[x / 64] |= std::uint64_t{1} << (x % 64);
    }
    const auto letto = [&](std::int32_t d) -> const Letto& { return letti[static_cast<std::size_t>(d - inizio)]; };
    for (int p = 1; p <= 90; ++p) {
        if (avanzamento) avanzamento(p - 1);
        if (stop && stop()) return r;
        Rls1Numero& v = r.Numeri[static_cast<std::size_t>(p)];
        std::vector<std::int32_t> voci;
        bool dopo = false; // a complete draw after the last appearance
        for (std::int32_t d = inizio; d <= fine; ++d) {
            const Letto& l = letto(d);
            if (!l.completa) continue;
            if (l.Ha(p)) {
                voci.push_back(d);
                dopo = false;
            } else {
                dopo = true;
            }
        }
        if (dopo) voci.push_back(fine);
        for (std::size_t g = voci.size(); g >= 2; --g) {
            const bool ultimo = g == voci.size();
            const std::int32_t da = voci[g - 2] + 1, a = ultimo ? voci[g - 1] : voci[g - 1] - 1;
            if (a - da + 1 < 2) continue;
            std::array<int, 6> gruppo{};
            for (std::size_t i = 0; i < 6; ++i) gruppo[i] = archivio[static_cast<std::size_t>(voci[g - 2] - 1)].Numeri[i];
            int rimasti = 6;
            std::int32_t soloUno = 0, complete = 0;
            for (std::int32_t d = da; d <= a; ++d) {
                if (rimasti == 1) ++soloUno;
                const Letto& l = letto(d);
                if (!l.completa) continue;
                for (int& x : gruppo)
                    if (x != 0 && x <= 90 && l.Ha(x)) {
                        x = 0;
                        --rimasti;
                    }
                ++complete;
            }
            if (soloUno == 0) continue;
            v.Rapporti.push_back(static_cast<double>(soloUno) / complete);
            if (ultimo) v.InRls1Ora = true;
        }
        SommeRls1(v, livello);
    }
    r.MaxStorico = NumeroMaxStorico(r);
    return r;
}

} // namespace stats
