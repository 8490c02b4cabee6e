#include "stats/imbalance/RitardiConsecutivi.h"

#include <algorithm>
#include <functional>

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
    const std::int32_t n = p.Fine - p.Inizio + 1;
    u.Contate.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t q = 1; q <= n; ++q) {
        const auto& numeri = archivio[static_cast<std::size_t>(p.Fine - q)].Ruote[ruota - 1];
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

// The group's hits, ascending, a draw with several members out once.
void ColpiGruppo(const UsciteRuotaConsecutivi& u, const std::array<int, 3>& numeri, int quanti,
                 std::vector<std::int32_t>& out) {
    out.clear();
    for (int i = 0; i < quanti; ++i) {
        const auto& c = u.Colpi[static_cast<std::size_t>(numeri[static_cast<std::size_t>(i)])];
        out.insert(out.end(), c.begin(), c.end());
    }
    if (quanti > 1) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
}

bool ParametriValidi(std::span<const common::RecordEstrazione> archivio, const ParametriRitardiConsecutivi& p) {
    return p.Inizio >= 1 && p.Inizio <= p.Fine && p.Fine <= static_cast<std::int32_t>(archivio.size()) &&
           p.Consecutivi >= 1 && p.MaxRisultati >= 1 && p.Quanti >= 1 && p.Quanti <= 3;
}

// Every group of every chosen wheel, wheel by wheel, each group in ascending order.
std::vector<RigaRitardiConsecutivi> Classifica(
    std::span<const common::RecordEstrazione> archivio, const ParametriRitardiConsecutivi& p,
    const std::function<void(const UsciteRuotaConsecutivi&, const std::vector<std::int32_t>&, RigaRitardiConsecutivi&)>&
        misura) {
    std::vector<RigaRitardiConsecutivi> righe;
    if (!ParametriValidi(archivio, p)) return righe;
    std::vector<int> scelti;
    for (int n = 1; n <= 90; ++n)
        if (p.Numeri[static_cast<std::size_t>(n)]) scelti.push_back(n);
    const std::size_t k = scelti.size();
    std::vector<std::int32_t> colpi;
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        const UsciteRuotaConsecutivi u = LeggiRuotaConsecutivi(archivio, p, w);
        auto gruppo = [&](std::array<int, 3> numeri) {
            RigaRitardiConsecutivi r;
            r.Numeri = numeri;
            r.Quanti = p.Quanti;
            r.Ruota = w;
            ColpiGruppo(u, numeri, p.Quanti, colpi);
            misura(u, colpi, r);
            righe.push_back(std::move(r));
        };
        for (std::size_t a = 0; a < k; ++a) {
            if (p.Quanti == 1) {
                gruppo({scelti[a], 0, 0});
                continue;
            }
            for (std::size_t b = a + 1; b < k; ++b) {
                if (p.Quanti == 2) {
                    gruppo({scelti[a], scelti[b], 0});
                    continue;
                }
                for (std::size_t c = b + 1; c < k; ++c) gruppo({scelti[a], scelti[b], scelti[c]});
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
                                                              const ParametriRitardiConsecutivi& p) {
    return Classifica(archivio, p, [&](const UsciteRuotaConsecutivi& u, const std::vector<std::int32_t>& colpi,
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
                                                              const ParametriRitardiConsecutivi& p) {
    std::vector<std::int32_t> ritardi;
    return Classifica(archivio, p, [&](const UsciteRuotaConsecutivi& u, const std::vector<std::int32_t>& colpi,
                                       RigaRitardiConsecutivi& r) {
        // Every delay, the most recent first, each ended at its older side by a hit; the
        // draws before the oldest hit make one more, cut by the start of the period.
        ritardi.clear();
        std::int32_t precedente = 0;
        for (std::int32_t c : colpi) {
            ritardi.push_back(u.Contate[static_cast<std::size_t>(c)] - precedente);
            precedente = u.Contate[static_cast<std::size_t>(c)];
        }
        if (u.Contate.back() > precedente) ritardi.push_back(u.Contate.back() - precedente);
        const auto j = static_cast<std::size_t>(p.Consecutivi);
        if (ritardi.size() <= j) return;
        auto vale = [&](std::size_t g) { return ritardi[g] >= p.Minimo ? ritardi[g] : 0; };
        std::int64_t somma = 0;
        for (std::size_t g = 0; g < j; ++g) somma += vale(g);
        std::int64_t migliore = 0;
        std::size_t inizio = 0;
        // Runs start at delays 0 .. m - J - 1 (from 0): the oldest delay never enters one.
        for (std::size_t s = 0; s + j < ritardi.size(); ++s) {
            if (s > 0) somma += vale(s + j - 1) - vale(s - 1);
            if (somma > migliore) {
                migliore = somma;
                inizio = s;
            }
        }
        if (migliore == 0) return;
        r.Globale = static_cast<std::int32_t>(migliore);
        r.Ritardi.assign(ritardi.begin() + static_cast<std::ptrdiff_t>(inizio),
                         ritardi.begin() + static_cast<std::ptrdiff_t>(inizio + j));
        if (inizio > 0)
            r.Data = DataRecordConsecutivi(archivio[static_cast<std::size_t>(p.Fine - colpi[inizio - 1])]);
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
