#include "common/SoloCalcolo.h"
#include "stats/imbalance/RitardiConsecutivi.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace stats {

namespace {

// One wheel over the window: for each number the draws (counted back from the end draw,
// from 1) in which it came out at a chosen position, and for each draw the counting draws
// up to it, so a delay is a difference of two counts and a group's scan walks hits only.
struct UsciteRuotaConsecutivi {
    std::vector<std::int32_t> Contate; // [p] counting draws among 1..p, [0] = 0
    std::array<std::vector<std::int32_t>, 91> Colpi;
};

UsciteRuotaConsecutivi LeggiRuotaConsecutivi(std::span<const common::RecordEstrazione> archivio,
                                             const ParametriRitardiConsecutivi& p, int ruota) {
    UsciteRuotaConsecutivi u;
    const std::int32_t n = p.Periodo.Fine - p.Periodo.Inizio + 1;
    u.Contate.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t q = 1; q <= n; ++q) {
        const auto& numeri = archivio[static_cast<std::size_t>(p.Periodo.Fine - q)].Ruote[ruota - 1];
        // A wheel not drawn that day neither counts nor ends a delay.
        const bool estratta = numeri[0] != 0;
        u.Contate[static_cast<std::size_t>(q)] = u.Contate[static_cast<std::size_t>(q - 1)] + (estratta ? 1 : 0);
        if (!estratta) continue;
        for (std::size_t pos = 1; pos <= 5; ++pos) {
            const std::uint8_t x = numeri[pos - 1];
            if (p.Posizioni[pos] && x >= 1 && x <= 90) u.Colpi[x].push_back(q);
        }
    }
    return u;
}

// The union of two ascending lists of hits: a draw with several members out counts once.
void UnisciColpi(const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& y, std::vector<std::int32_t>& out) {
    out.clear();
    std::set_union(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(out));
}

bool ParametriValidi(std::span<const common::RecordEstrazione> archivio, const ParametriRitardiConsecutivi& p) {
    return p.Periodo.Inizio >= 1 && p.Periodo.Inizio <= p.Periodo.Fine &&
           p.Periodo.Fine <= static_cast<std::int32_t>(archivio.size()) && p.Consecutivi >= 1 && p.MaxRisultati >= 1 &&
           p.Quanti >= 1 && p.Quanti <= 3;
}

// Every group of every chosen wheel, wheel by wheel, each group in ascending order.
std::vector<RigaRitardiConsecutivi> Classifica(
    std::span<const common::RecordEstrazione> archivio, const ParametriRitardiConsecutivi& p,
    const std::function<void(int)>& avanzamento, const std::function<bool()>& stop,
    const std::function<void(const UsciteRuotaConsecutivi&, const std::vector<std::int32_t>&, RigaRitardiConsecutivi&)>&
        misura) {
    std::vector<RigaRitardiConsecutivi> righe;
    if (!ParametriValidi(archivio, p)) return righe;
    std::vector<int> scelti;
    for (int n = 1; n <= 90; ++n)
        if (p.Numeri[static_cast<std::size_t>(n)]) scelti.push_back(n);
    const std::size_t k = scelti.size();
    std::vector<std::int32_t> colpi, coppia;
    int fatte = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        if (avanzamento) avanzamento(fatte++);
        if (stop && stop()) return {};
        const UsciteRuotaConsecutivi u = LeggiRuotaConsecutivi(archivio, p, w);
        auto colpiDi = [&](std::size_t i) -> const std::vector<std::int32_t>& { return u.Colpi[static_cast<std::size_t>(scelti[i])]; };
        auto gruppo = [&](std::array<int, 3> numeri, const std::vector<std::int32_t>& colpiGruppo) {
            RigaRitardiConsecutivi r;
            r.Numeri = numeri;
            r.Quanti = p.Quanti;
            r.Ruota = w;
            misura(u, colpiGruppo, r);
            righe.push_back(std::move(r));
        };
        for (std::size_t a = 0; a < k; ++a) {
            if (stop && stop()) return {};
            if (p.Quanti == 1) {
                gruppo({scelti[a], 0, 0}, colpiDi(a));
                continue;
            }
            for (std::size_t b = a + 1; b < k; ++b) {
                // A triple's hits are its first two members' ones with the third's added.
                UnisciColpi(colpiDi(a), colpiDi(b), coppia);
                if (p.Quanti == 2) {
                    gruppo({scelti[a], scelti[b], 0}, coppia);
                    continue;
                }
                for (std::size_t c = b + 1; c < k; ++c) {
                    UnisciColpi(coppia, colpiDi(c), colpi);
                    gruppo({scelti[a], scelti[b], scelti[c]}, colpi);
                }
            }
        }
    }
    std::stable_sort(righe.begin(), righe.end(), [](const RigaRitardiConsecutivi& x, const RigaRitardiConsecutivi& y) {
        return x.Globale > y.Globale;
    });
    if (righe.size() > static_cast<std::size_t>(p.MaxRisultati)) righe.resize(static_cast<std::size_t>(p.MaxRisultati));
    return righe;
}

std::string DataRecordConsecutivi(const common::RecordEstrazione& e) {
    const std::string_view d(e.Data, 8);
    return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
}

} // namespace

std::vector<RigaRitardiConsecutivi> CalcolaRitardiConsecutivi(std::span<const common::RecordEstrazione> archivio,
                                                              const ParametriRitardiConsecutivi& p,
                                                              const std::function<void(int)>& avanzamento,
                                                              const std::function<bool()>& stop) {
    return Classifica(archivio, p, avanzamento, stop,
                      [&](const UsciteRuotaConsecutivi& u, const std::vector<std::int32_t>& colpi,
                          RigaRitardiConsecutivi& r) {
        const std::size_t j = std::min(colpi.size(), static_cast<std::size_t>(p.Consecutivi));
        for (std::size_t i = 0; i < j; ++i) {
            const auto prima = static_cast<std::size_t>(colpi[i]);
            if (i == 0) {
                // The draws after the latest hit, whatever the minimum.
                r.Ritardi.push_back(u.Contate[prima] - 1);
                r.Globale += r.Ritardi.back();
                continue;
            }
            const std::int32_t ritardo = u.Contate[prima] - u.Contate[static_cast<std::size_t>(colpi[i - 1])];
            r.Ritardi.push_back(ritardo);
            if (ritardo >= p.Minimo) r.Globale += ritardo;
        }
    });
}

std::vector<RigaRitardiConsecutivi> MassimiRitardiConsecutivi(std::span<const common::RecordEstrazione> archivio,
                                                              const ParametriRitardiConsecutivi& p,
                                                              const std::function<void(int)>& avanzamento,
                                                              const std::function<bool()>& stop) {
    return Classifica(archivio, p, avanzamento, stop,
                      [&](const UsciteRuotaConsecutivi& u, const std::vector<std::int32_t>& colpi,
                          RigaRitardiConsecutivi& r) {
        // Every delay, the most recent first: delay g ends at its older side with hit g;
        // the draws before the oldest hit make one more, cut by the start of the period.
        auto contate = [&](std::size_t g) { return u.Contate[static_cast<std::size_t>(colpi[g])]; };
        const std::int32_t resto = u.Contate.back() - (colpi.empty() ? 0 : contate(colpi.size() - 1));
        const std::size_t m = colpi.size() + (resto > 0 ? 1 : 0);
        auto ritardo = [&](std::size_t g) {
            if (g == colpi.size()) return resto;
            return contate(g) - (g == 0 ? 0 : contate(g - 1));
        };
        auto vale = [&](std::size_t g) {
            const std::int32_t v = ritardo(g);
            return v >= p.Minimo ? v : 0;
        };
        const auto j = static_cast<std::size_t>(p.Consecutivi);
        if (m <= j) return;
        std::int64_t somma = 0;
        for (std::size_t g = 0; g < j; ++g) somma += vale(g);
        std::int64_t migliore = 0;
        std::size_t inizio = 0;
        // Runs start at delays 0 .. m - J - 1 (from 0): the oldest delay never enters one.
        for (std::size_t s = 0; s + j < m; ++s) {
            if (s > 0) somma += vale(s + j - 1) - vale(s - 1);
            if (somma > migliore) {
                migliore = somma;
                inizio = s;
            }
        }
        if (migliore == 0) return;
        r.Globale = static_cast<std::int32_t>(migliore);
        for (std::size_t g = inizio; g < inizio + j; ++g) r.Ritardi.push_back(ritardo(g));
        if (inizio > 0)
            r.Data = DataRecordConsecutivi(archivio[static_cast<std::size_t>(p.Periodo.Fine - colpi[inizio - 1])]);
    });
}

std::string TestoGruppoConsecutivi(const RigaRitardiConsecutivi& r) {
    std::string s;
    for (int i = 0; i < r.Quanti; ++i) {
        if (i > 0) s += "-";
        const int n = r.Numeri[static_cast<std::size_t>(i)];
        s += (n < 10 ? " " : "") + std::to_string(n);
    }
    return s;
}

} // namespace stats
