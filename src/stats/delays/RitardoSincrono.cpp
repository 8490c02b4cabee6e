/*
 * Computes how one wheel's draws and numbers lag behind each other, and orders the results for
 * display. Archive records pass through LeggiSequenza, which turns one wheel and a span of draws
 * into a SequenzaSincrona; the group situation, the single-wheel RLS1 and the RLS1 across wheels 1
 * to 10 all start from it. The calculations hand back plain result structures, and the Elenco and
 * Ordina functions then select and rank indexes or numbers without changing them. Nothing is kept
 * between calls.
 */
#include "common/SoloCalcolo.h"
#include "stats/delays/RitardoSincrono.h"
#include "stats/delays/SequenzaSincrona.h"

#include <algorithm>
#include <numeric>

namespace stats {

namespace {

bool Numero(int n) { return n >= 1 && n <= 90; }

// The drawn draws of one wheel in a period; a missing number (0) or one out of range is no
// number.
SequenzaSincrona LeggiSequenza(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t inizio,
                               std::int32_t fine) {
    // The span is cut to the draws the archive holds, because d - 1 indexes it below with no
    // further test.
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    return SequenzaSincrona::Da(inizio, fine, [&](std::int32_t d, SequenzaSincrona::Gruppo& g) {
        if (ruota < 1 || ruota > 11) return false;
        const auto& r = archivio[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1];
        // The first position alone decides whether the wheel was drawn; a 0 further on just leaves
        // that place without a number.
        if (r[0] == 0) return false;
        for (std::size_t p = 0; p < 5; ++p) g[p] = Numero(r[p]) ? r[p] : 0;
        return true;
    });
}

} // namespace

// The window is EstrazioniSituazione archive draws ending at fine, so a wheel not drawn in some of
// them yields fewer groups.
std::vector<GruppoSincrono> SituazioneAttuale(std::span<const common::RecordEstrazione> archivio, int ruota,
                                              std::int32_t fine, const std::function<bool()>& stop) {
    const SequenzaSincrona s = LeggiSequenza(archivio, ruota, fine - (EstrazioniSituazione - 1), fine);
    const std::vector<GruppoLetto> letti = GruppiSincroni(s, stop);
    const int conta = s.Conta();
    std::vector<GruppoSincrono> gruppi;
    for (std::size_t k = 0; k < letti.size(); ++k) {
        auto& g = gruppi.emplace_back();
        g.Estrazione = s.Estrazione(static_cast<int>(k));
        // The count comes from the destination, so just the leading numbers of the group read are
        // taken.
        std::copy_n(letti[k].Numeri.begin(), g.Numeri.size(), g.Numeri.begin());
        g.Livello = letti[k].Livello;
        g.RitardoSincrono = letti[k].Sincrono;
        // Counted in draws of this wheel, oldest group at k = 0: with 200 groups the newest gets 0
        // and the oldest 199.
        g.RitardoCronologico = conta - 1 - static_cast<int>(k);
    }
    return gruppi;
}

// The delays are copied in the order of gruppi, so the indexes in the returned entries are valid
// for gruppi too.
std::vector<VoceSituazione> ElencoSituazione(const std::vector<GruppoSincrono>& gruppi, OrdineSituazione ordine) {
    std::vector<RitardiGruppo> ritardi;
    ritardi.reserve(gruppi.size());
    for (const auto& g : gruppi) ritardi.push_back(g.Ritardi());
    return OrdinaSituazione(ritardi, ordine);
}

std::vector<VoceSituazione> OrdinaSituazione(const std::vector<RitardiGruppo>& gruppi, OrdineSituazione ordine) {
    std::vector<std::size_t> righe;
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        const auto& g = gruppi[i];
        if (g.Livello == 0) continue;
        // For the ratio order a group must have a positive synchronous delay that differs from its
        // chronological one; a ratio of exactly 1 is left out.
        if (ordine == OrdineSituazione::Rapporto && (g.Sincrono <= 0 || g.Sincrono == g.Cronologico)) continue;
        righe.push_back(i);
    }
    if (ordine == OrdineSituazione::Sincrono) {
        std::stable_sort(righe.begin(), righe.end(),
                         [&](std::size_t a, std::size_t b) { return gruppi[a].Sincrono > gruppi[b].Sincrono; });
    } else if (ordine == OrdineSituazione::Rapporto) {
        // Compared as whole numbers, so equal ratios are equal and keep the older group first.
        std::stable_sort(righe.begin(), righe.end(), [&](std::size_t a, std::size_t b) {
            const auto& ga = gruppi[a];
            const auto& gb = gruppi[b];
            // Cross-multiplied, and widened first so the products do not overflow an int: 6/4
            // against 10/8 compares 48 with 40, so 6/4 comes first.
            return static_cast<long long>(ga.Sincrono) * gb.Cronologico >
                   static_cast<long long>(gb.Sincrono) * ga.Cronologico;
        });
    }
    std::vector<VoceSituazione> elenco;
    // One flag per level, 0 to 6, so Livello must stay in that range. The first row met for a
    // level, in the order just chosen, is the one marked as its best.
    std::array<bool, 7> etichettato{};
    for (std::size_t i : righe) {
        auto& vista = etichettato[static_cast<std::size_t>(gruppi[i].Livello)];
        elenco.push_back({i, !vista});
        vista = true;
    }
    return elenco;
}

const char* EtichettaMigliore(int livello) {
    static const char* const etichette[] = {"", "Migliore ambata", "Migliore coppia", "Migliore terzina",
                                            "Migliore quartina", "Migliore cinquina", "Migliore sestina"};
    return livello >= 1 && livello <= 6 ? etichette[livello] : "";
}

RisultatoRls1Globale Rls1Globale(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t inizio,
                                 std::int32_t fine, int livello, const std::function<void(double)>& avanzamento,
                                 const std::function<bool()>& stop) {
    return Rls1Sequenza(LeggiSequenza(archivio, ruota, inizio, fine), livello, {}, avanzamento, stop);
}

// Rapporti holds the current run first when InRls1Ora is set. With ratios 3, 1, 2, 4 and level 2,
// Attuale is 3 + 1 = 4, and Storico is the larger of 1 + 2 and 2 + 4, so 6. With fewer ratios than
// the level, Attuale sums those there are, while Storico needs a full window and stays 0.
void SommeRls1(Rls1Numero& numero, int livello) {
    const auto n = static_cast<std::size_t>(std::max(livello, 0));
    const auto& v = numero.Rapporti;
    numero.Attuale = numero.InRls1Ora
                         ? std::accumulate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size())), 0.0)
                         : 0.0;
    // Each window summed on its own, in order, so equal histories give equal sums.
    numero.Storico = 0;
    // The window that starts at the current run is left out, so Attuale is compared with earlier
    // history.
    const std::size_t primo = numero.InRls1Ora ? 1 : 0;
    for (std::size_t a = primo; n > 0 && a + n <= v.size(); ++a) {
        const double somma = std::accumulate(v.begin() + static_cast<std::ptrdiff_t>(a),
                                             v.begin() + static_cast<std::ptrdiff_t>(a + n), 0.0);
        if (somma > numero.Storico) numero.Storico = somma;
    }
}

int NumeroMaxStorico(const RisultatoRls1Globale& r) {
    int massimo = 0;
    for (int x = 1; x <= 90; ++x) {
        const double storico = r.Numeri[static_cast<std::size_t>(x)].Storico;
        // Strictly greater, so the smallest number wins a tie; 0 is returned when no historical
        // value is above 0.
        if (storico > 0 && (massimo == 0 || storico > r.Numeri[static_cast<std::size_t>(massimo)].Storico)) massimo = x;
    }
    return massimo;
}

std::vector<int> ElencoRls1Globale(const RisultatoRls1Globale& r, OrdineRls1 ordine) {
    std::vector<int> numeri(90);
    std::iota(numeri.begin(), numeri.end(), 1);
    if (ordine == OrdineRls1::Numero) return numeri;
    auto valore = [&](int x) {
        const auto& n = r.Numeri[static_cast<std::size_t>(x)];
        return ordine == OrdineRls1::Attuale ? n.Attuale : n.Storico;
    };
    // Equal values put the larger number first: 40 before 12. That makes the order total, so an
    // unstable sort still gives one result.
    std::sort(numeri.begin(), numeri.end(), [&](int a, int b) {
        const double va = valore(a), vb = valore(b);
        return va != vb ? va > vb : a > b;
    });
    return numeri;
}

RisultatoRls1Multiruota Rls1Multiruota(std::span<const common::RecordEstrazione> archivio, std::int32_t fine,
                                       const std::function<void(double)>& avanzamento,
                                       const std::function<bool()>& stop) {
    RisultatoRls1Multiruota r;
    for (int w = 1; w <= 10; ++w) {
        if (avanzamento) avanzamento(w - 1);
        // A stop leaves the wheels already read in Voci, but the totals and best wheels are not
        // computed, since they are filled after the last wheel.
        if (stop && stop()) return r;
        const SequenzaSincrona s = LeggiSequenza(archivio, w, fine - (EstrazioniMultiruota - 1), fine);
        const int conta = s.Conta();
        std::array<bool, 91> trovato{};
        // Read from the newest draw back, so the first sighting of a number is its latest outing;
        // trovato makes older ones be skipped.
        for (int k = conta - 1; k >= 0; --k)
            for (int p = 0; p < 5; ++p) {
                const int x = s.Numeri(k)[static_cast<std::size_t>(p)];
                if (!x || trovato[static_cast<std::size_t>(x)]) continue;
                trovato[static_cast<std::size_t>(x)] = true;
                auto& voce = r.Voci[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)];
                // With 100 draws read, a number last seen at k = 96 has a delay of 3. One in the
                // newest draw has 0, and its run length is not measured.
                voce.Ritardo = conta - 1 - k;
                if (voce.Ritardo > 0) voce.Rls1 = s.LunghezzaRls1(k, p, conta - 1, s.Fine(), false);
            }
    }
    for (std::size_t x = 1; x <= 90; ++x) {
        double migliore = 0;
        for (std::size_t w = 1; w <= 10; ++w) {
            const auto& voce = r.Voci[w][x];
            if (!voce.Presente()) continue;
            r.Totale[x] += voce.Rapporto();
            // Equal ratios keep the lower wheel, and a number with no ratio above 0 keeps the
            // initial RuotaMigliore.
            if (voce.Rapporto() > migliore) {
                migliore = voce.Rapporto();
                r.RuotaMigliore[x] = static_cast<int>(w);
            }
        }
    }
    return r;
}

// The number order lists all 90; the others drop numbers whose total is not above 0. Equal totals
// stay in ascending number order because the sort is stable.
std::vector<int> ElencoRls1Multiruota(const RisultatoRls1Multiruota& r, OrdineMultiruota ordine) {
    std::vector<int> numeri;
    for (int x = 1; x <= 90; ++x)
        if (ordine == OrdineMultiruota::Numero || r.Totale[static_cast<std::size_t>(x)] > 0) numeri.push_back(x);
    if (ordine == OrdineMultiruota::RapportoTotale)
        std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) {
            return r.Totale[static_cast<std::size_t>(a)] > r.Totale[static_cast<std::size_t>(b)];
        });
    return numeri;
}

} // namespace stats
