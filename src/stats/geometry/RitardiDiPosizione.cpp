#include "common/SoloCalcolo.h"
#include "stats/geometry/RitardiDiPosizione.h"

#include "vb/vb.h"

#include <algorithm>
#include <limits>

namespace stats {

namespace {

constexpr std::int32_t FinestraCapolista = 2000;
constexpr std::int32_t RicercaSorpasso = 400;

int NumeroAt(const common::RecordEstrazione& e, int ruota, int posizione) {
    const int n = e.Ruote[ruota - 1][posizione - 1];
    return n >= 1 && n <= 90 ? n : 0;
}

bool Contata(const common::RecordEstrazione& e, const common::Filtro& f) {
    return f.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
}

// Competition places by delay, greatest first: equal delays share a place and the next
// place skips as many as shared it.
std::array<std::int32_t, 91> Piazzamenti(const std::array<std::int32_t, 91>& ritardi) {
    std::array<std::int32_t, 91> ordinati = ritardi;
    std::sort(ordinati.begin() + 1, ordinati.end(), std::greater<>());
    std::array<std::int32_t, 91> posti{};
    for (std::size_t n = 1; n <= 90; ++n) {
        const auto prima = std::lower_bound(ordinati.begin() + 1, ordinati.end(), ritardi[n], std::greater<>());
        posti[n] = static_cast<std::int32_t>(prima - (ordinati.begin() + 1)) + 1;
    }
    return posti;
}

// A backward scan from record `da`: the numbers met at the chosen positions of the chosen
// wheels and, for each, the counted records read before it was met. It reads at least 30
// records, then 10 more at a time until all 90 are met; false when it would go below
// draw 1 first. completaConta: a record counts only when some chosen wheel is complete.
struct ScansioneIndietro {
    std::int32_t Letti = 0;
    std::array<std::int32_t, 91> Ritardo{};
    bool Completa = false;
};

ScansioneIndietro ScansionaIndietro(std::span<const common::RecordEstrazione> archivio,
                                    const ParametriRitardiDiPosizione& p, std::int32_t da, bool completaConta) {
    ScansioneIndietro s;
    std::array<bool, 91> incontrato{};
    int incontrati = 0;
    std::int32_t contati = 0, estensione = 0;
    for (;;) {
        if (s.Letti >= 30 + estensione) {
            if (incontrati == 90) {
                s.Completa = true;
                return s;
            }
            estensione += 10;
        }
        const std::int32_t r = da - s.Letti;
        if (r < 1) return s;
        const auto& e = archivio[static_cast<std::size_t>(r - 1)];
        ++s.Letti;
        if (!Contata(e, p.Filtro)) continue;
        bool completa = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            int pos = 1;
            for (; pos <= 5; ++pos) {
                const int n = NumeroAt(e, w, pos);
                if (n == 0) break;
                const auto ni = static_cast<std::size_t>(n);
                if (p.Posizioni[static_cast<std::size_t>(pos)] && !incontrato[ni]) {
                    incontrato[ni] = true;
                    ++incontrati;
                    s.Ritardo[ni] = contati;
                }
            }
            completa = completa || pos > 5;
        }
        if (completa || !completaConta) ++contati;
    }
}

} // namespace

std::vector<RigaRitardoDiPosizione> CapolistaRuote(std::span<const common::RecordEstrazione> archivio,
                                                   const ParametriRitardiDiPosizione& p,
                                                   const std::function<void(int)>& avanzamento,
                                                   const std::function<bool()>& stop) {
    std::vector<RigaRitardoDiPosizione> righe;
    const std::int32_t fine = std::min<std::int32_t>(p.Fine, static_cast<std::int32_t>(archivio.size()));
    for (int w = 1; w <= 10; ++w) {
        if (avanzamento) avanzamento(w);
        if (stop && stop()) return {};
        // The draws the wheel drew up to the end draw: its delays count those alone, a draw it
        // did not draw being no draw of the wheel. Outings and the window are in those draws.
        std::vector<std::int32_t> tirate;
        for (std::int32_t k = 1; k <= fine; ++k)
            if (common::RuotaEstratta(archivio[static_cast<std::size_t>(k - 1)], w)) tirate.push_back(k);
        const auto ultima = static_cast<std::int32_t>(tirate.size());
        // The outings of each number in the window, ascending.
        std::array<std::vector<std::int32_t>, 91> uscite;
        const std::int32_t primo = std::max(1, ultima - FinestraCapolista);
        for (std::int32_t k = primo; k <= ultima; ++k) {
            const auto& e = archivio[static_cast<std::size_t>(tirate[static_cast<std::size_t>(k - 1)] - 1)];
            for (int pos = 1; pos <= 5; ++pos) {
                if (!p.Posizioni[static_cast<std::size_t>(pos)]) continue;
                const int n = NumeroAt(e, w, pos);
                if (n == 0) break;
                if (p.Filtro.NumeroConsentito(n)) uscite[static_cast<std::size_t>(n)].push_back(k);
            }
        }
        RigaRitardoDiPosizione riga;
        riga.Ruota = w;
        riga.Ritardo = -1;
        for (int n = 1; n <= 90; ++n) {
            if (!p.Filtro.NumeroConsentito(n)) continue;
            const auto& u = uscite[static_cast<std::size_t>(n)];
            const std::int32_t ritardo = ultima - (u.empty() ? 0 : u.back());
            if (ritardo > riga.Ritardo) riga.Numero = n, riga.Ritardo = ritardo;
        }
        if (riga.Numero == 0) continue; // every number refused: no leader
        // For each draw of the window, the longest gap another number closed there.
        std::vector<std::int32_t> sorpassi(static_cast<std::size_t>(std::max(0, ultima - primo + 1)),
                                              std::numeric_limits<std::int32_t>::min());
        for (int n = 1; n <= 90; ++n) {
            if (n == riga.Numero) continue;
            const auto& u = uscite[static_cast<std::size_t>(n)];
            for (std::size_t c = 1; c < u.size(); ++c) {
                auto& g = sorpassi[static_cast<std::size_t>(u[c] - primo)];
                g = std::max(g, u[c] - u[c - 1]);
            }
        }
        for (std::int32_t t = 0; t <= RicercaSorpasso; ++t) {
            const std::int32_t k = ultima - t;
            if (k >= primo && sorpassi[static_cast<std::size_t>(k - primo)] > riga.Ritardo - t) {
                riga.RitardoPosizione = t;
                break;
            }
        }
        righe.push_back(riga);
    }
    return righe;
}

RisultatoClassificaPosizione ClassificaPosizione(std::span<const common::RecordEstrazione> archivio,
                                                 const ParametriRitardiDiPosizione& p,
                                                 const std::function<bool()>& stop) {
    RisultatoClassificaPosizione r;
    const std::int32_t fine = std::min<std::int32_t>(p.Fine, static_cast<std::int32_t>(archivio.size()));
    const ScansioneIndietro finestra = ScansionaIndietro(archivio, p, fine, false);
    if (!finestra.Completa) {
        r.ArchivioSufficiente = false;
        return r;
    }
    const std::int32_t n0 = finestra.Letti;
    const ScansioneIndietro partenza = ScansionaIndietro(archivio, p, fine - n0 - 1, true);
    if (!partenza.Completa) {
        r.ArchivioSufficiente = false;
        return r;
    }
    std::array<std::int32_t, 91> ritardo = partenza.Ritardo;
    std::array<std::int32_t, 91> posto = Piazzamenti(ritardo);
    std::array<std::int32_t, 91> ritardoPosizione{};
    const std::int32_t da = std::max(1, fine - n0);
    for (std::int32_t d = da; d <= fine; ++d) {
        if ((d - da) % 50 == 0 && stop && stop()) return r;
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        if (!Contata(e, p.Filtro)) continue;
        // A draw none of the chosen wheels drew ages no delay and keeps every place.
        if (!common::UnaRuotaEstratta(e, p.Ruote)) continue;
        std::array<bool, 91> estratto{};
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            for (int pos = 1; pos <= 5; ++pos)
                if (p.Posizioni[static_cast<std::size_t>(pos)]) estratto[static_cast<std::size_t>(NumeroAt(e, w, pos))] = true;
        }
        for (std::size_t n = 1; n <= 90; ++n) ritardo[n] = estratto[n] ? 0 : ritardo[n] + 1;
        const auto nuovi = Piazzamenti(ritardo);
        for (std::size_t n = 1; n <= 90; ++n) {
            if (nuovi[n] != posto[n] || estratto[n]) {
                ritardoPosizione[n] = 0;
                posto[n] = nuovi[n];
            } else {
                ++ritardoPosizione[n];
            }
        }
    }
    for (std::int32_t c = 400; c >= 1; --c)
        for (int n = 1; n <= 90; ++n)
            if (p.Filtro.NumeroConsentito(n) && ritardoPosizione[static_cast<std::size_t>(n)] == c)
                r.Righe.push_back({n, 0, ritardo[static_cast<std::size_t>(n)], c});
    return r;
}

std::string RapportoPosizione(std::int32_t ritardoPosizione, std::int32_t ritardo) {
    if (ritardo == 0) return std::string(5, ' ');
    return vb::Format(static_cast<double>(ritardoPosizione) / ritardo, "0.000", true);
}

} // namespace stats
