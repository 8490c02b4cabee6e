/*
 * Scores each number, or each group of numbers, on one wheel from its outings in a stretch of
 * draws and its current delay. CalcolaScompensati checks the parameters, fixes the stretch, then
 * takes one of two paths: single numbers share one forward and one backward pass, while each group
 * gets a backward pass of its own. Both paths end in the Scompenso formula. The checks must come
 * first, because the later indexing by draw and wheel relies on them.
 */
#include "common/SoloCalcolo.h"
#include "common/GruppiNumeri.h"
#include "stats/imbalance/Scompensati.h"

#include <array>

namespace stats {

namespace {

struct Gruppi {
    int Primo, Ultimo;
    const char* Prefisso;
};

// The default branch serves the gemelli, whose range 1..1 makes the caller's loop run once; the
// Numeri value never gets here, because CalcolaScompensati returns before asking.
Gruppi GruppiDi(FormazioneScompenso f) {
    switch (f) {
    case FormazioneScompenso::Decine: return {0, 8, "Decina "};
    case FormazioneScompenso::Cadenze: return {0, 9, "Cadenza "};
    case FormazioneScompenso::Figure: return {1, 9, "Figura "};
    default: return {1, 1, "Gemelli"};
    }
}

// A value outside 1..90, such as a 0 in a draw, belongs to no group. The gemelli are a single
// group, so their test ignores g.
bool Membro(FormazioneScompenso f, int n, int g) {
    if (n < 1 || n > 90) return false;
    switch (f) {
    case FormazioneScompenso::Decine: return common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n) == g;
    case FormazioneScompenso::Cadenze: return common::EtichettaDi(common::TipoGruppi::Cadenza, n) == g;
    case FormazioneScompenso::Figure: return common::EtichettaDi(common::TipoGruppi::Figura, n) == g;
    default: return common::EtichettaDi(common::TipoGruppi::Gemelli, n) == 1;
    }
}

// With 3 cycles of 18 draws, frequency 5 and delay 7 give (5 - 3) x 18 - 7 = 29.
std::int32_t Scompenso(std::int32_t frequenza, std::int32_t ritardo, const ParametriScompensati& p) {
    return (frequenza - p.Cicli) * p.EstrazioniPerCiclo - ritardo;
}

} // namespace

// The product is taken in 64 bits, so large cycle values cannot overflow before the caller
// compares the result with 1. Fine 100 with 3 cycles of 18 starts at draw 47.
std::int64_t InizioScompensati(const ParametriScompensati& p) {
    return static_cast<std::int64_t>(p.Fine) - static_cast<std::int64_t>(p.Cicli) * p.EstrazioniPerCiclo + 1;
}

std::vector<RigaScompenso> CalcolaScompensati(std::span<const common::RecordEstrazione> archivio,
                                              const ParametriScompensati& p,
                                              const std::function<void(std::int32_t)>& avanzamento,
                                              const std::function<bool()>& stop) {
    std::vector<RigaScompenso> righe;
    if (p.Cicli < 1 || p.EstrazioniPerCiclo < 1 || p.Ruota < 1 || p.Ruota > 11) return righe;
    // The test below 1 comes first, so the unsigned cast never sees a negative end draw.
    if (p.Fine < 1 || static_cast<std::size_t>(p.Fine) > archivio.size()) return righe;
    const std::int64_t inizio = InizioScompensati(p);
    if (inizio < 1) return righe;
    const auto S = static_cast<std::int32_t>(inizio), L = p.Fine;
    const auto numeri = [&](std::int32_t d) -> const std::uint8_t(&)[5] {
        return archivio[static_cast<std::size_t>(d - 1)].Ruote[p.Ruota - 1];
    };
    const auto fermato = [&](std::int32_t passo) {
        if (avanzamento) avanzamento(passo);
        return stop && stop();
    };

    if (p.Formazione == FormazioneScompenso::Numeri) {
        std::array<std::int32_t, 91> frequenza{}, ritardo{};
        std::array<bool, 91> visto{};
        for (std::int32_t d = S; d <= L; ++d) {
            if ((d - S) % 50 == 0 && fermato(d - S)) return {};
            for (std::uint8_t n : numeri(d))
                if (n >= 1 && n <= 90) ++frequenza[n];
        }
        // The delays count the draws the wheel drew, back as far as draw 1.
        int visti = 0;
        std::int32_t k = 0;
        // Unlike the frequency pass, this one goes on past the start of the stretch; it ends early
        // once all 90 numbers have been met. Only the first meeting sets a delay, since it is the
        // most recent outing.
        for (std::int32_t d = L; d >= 1 && visti < 90; --d) {
            if (!common::RuotaEstratta(archivio[static_cast<std::size_t>(d - 1)], p.Ruota)) continue;
            for (std::uint8_t n : numeri(d))
                if (n >= 1 && n <= 90 && !visto[n]) {
                    visto[n] = true;
                    ritardo[n] = k;
                    ++visti;
                }
            ++k;
        }
        for (int n = 1; n <= 90; ++n) {
            // A number still unseen means the scan ran down to draw 1, so k holds every draw the
            // wheel drew.
            if (!visto[static_cast<std::size_t>(n)]) ritardo[static_cast<std::size_t>(n)] = k;
            const auto f = frequenza[static_cast<std::size_t>(n)], r = ritardo[static_cast<std::size_t>(n)];
            std::string testo = std::to_string(n);
            righe.push_back({n, std::string(4 - testo.size(), ' ') + testo, f, r, Scompenso(f, r, p)});
        }
        return righe;
    }

    const Gruppi gruppi = GruppiDi(p.Formazione);
    for (int g = gruppi.Primo; g <= gruppi.Ultimo; ++g) {
        if (fermato(g)) return {};
        std::int32_t frequenza = 0, ritardo = 0, c = 0;
        bool visto = false;
        for (std::int32_t d = L; d >= S; --d) {
            if (!common::RuotaEstratta(archivio[static_cast<std::size_t>(d - 1)], p.Ruota)) continue;
            int h = 0;
            for (std::uint8_t n : numeri(d))
                if (Membro(p.Formazione, n, g)) ++h;
            if (h >= 2) {
                // Each pair of members counts: two members add 1, three add 3, five add 10.
                frequenza += h * (h - 1) / 2;
                if (!visto) {
                    visto = true;
                    ritardo = c;
                }
                c = 0;
            } else {
                ++c;
            }
        }
        // Without a pair in the stretch, c was never reset and holds all its drawn draws.
        if (!visto) ritardo = c;
        std::string testo = gruppi.Prefisso;
        if (p.Formazione != FormazioneScompenso::Gemelli) testo += std::to_string(g);
        righe.push_back({g, testo, frequenza, ritardo, Scompenso(frequenza, ritardo, p)});
    }
    return righe;
}

} // namespace stats
