/*
 * Ranks the pairs of a family by how their ambetti came out on the chosen wheels.
 * CalcolaRitFreAmbetti first counts every ambo of the period in one pass, then takes the pairs
 * from CoppieFamiglia, asks GeneraAmbetti for the ambetti of each and looks these up in the
 * counters. A pair thus costs a few lookups and no further reading of the archive. The text
 * functions write the finished rows.
 */
#include "common/SoloCalcolo.h"
#include "stats/delays/RitFreAmbetti.h"

#include "common/GruppiNumeri.h"
#include "common/mAmbetto.h"
#include "stats/delays/Ambi.h"
#include "vb/vb.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace stats {

// A family without a group kind gives no pairs, and the ranking built on them is then empty.
std::vector<CoppiaScansione> CoppieFamiglia(int famiglia, int membro, bool soloDistanzaMaggiore) {
    std::vector<CoppiaScansione> coppie;
    const std::optional<common::TipoGruppoScelto> tipo = TipoGruppoFamiglia(static_cast<FamigliaAmbi>(famiglia));
    if (!tipo) return coppie;
    for (const common::Gruppo& g : common::GruppiScelti(*tipo, membro))
        for (std::size_t i = 0; i < g.size(); ++i)
            for (std::size_t j = i + 1; j < g.size(); ++j) {
                // The filter compares the scan numbers: the 90 that opens the decina {90, 1..9}
                // of the every-decina scan is scanned as 0, so the pair 90 and 1 is left out.
                const int n = g[i] == 90 ? 0 : g[i], o = g[j];
                // The pair keeps its real first number, 90 and not the 0 used in the comparison.
                if (!soloDistanzaMaggiore || o - n != 1) coppie.push_back({g[i], o});
            }
    return coppie;
}

// A group of 9 numbers makes 36 pairs and one of 10 makes 45. CalcolaRitFreAmbetti does not apply
// this limit: it returns every pair.
int RigheFamiglia(int famiglia, int risultatiTutti) {
    switch (famiglia) {
    case Cadenza: return 36;
    case Decina: return 45;
    case Figura: return 45;
    case Quindicina: return 50;
    case Gemelli: return 28;
    default: return risultatiTutti;
    }
}

RisultatoRitFreAmbetti CalcolaRitFreAmbetti(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriRitFreAmbetti& p,
                                            const std::function<void(std::int32_t)>& avanzamento,
                                            const std::function<bool()>& stop) {
    RisultatoRitFreAmbetti r;
    // Indexed by (smaller, larger) number of an ambo: the counted draw of its latest
    // outing (from 1; 0 never) and its outings.
    std::vector<std::int32_t> ultima(91 * 91, 0), uscite(91 * 91, 0);
    // Cut to the archive; an empty period leaves d at 0, and the pairs are still listed with delay
    // and frequency 0.
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    std::int32_t d = 0;
    for (std::int32_t n = inizio; n <= fine; ++n) {
        if ((n - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(n - inizio);
            if (stop && stop()) {
                // A fresh result, so that a stopped calculation hands over no partial figures,
                // just the mark.
                RisultatoRitFreAmbetti fermato;
                fermato.Interrotto = true;
                return fermato;
            }
        }
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(n - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        bool contata = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* numeri = rec.Ruote[w - 1];
            // Here a wheel is missing when all five of its numbers are 0.
            if (std::all_of(numeri, numeri + 5, [](std::uint8_t x) { return x == 0; })) continue;
            // The draw is numbered at its first wheel with numbers, before any ambo is stored. All
            // wheels of one draw share that number, and a draw in which no chosen wheel has
            // numbers leaves d as it was.
            if (!contata) {
                contata = true;
                ++d;
            }
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j) {
                    const int a = numeri[i], b = numeri[j];
                    // Keeps the index inside the table, whose last cell is 90 x 91 + 90 = 8280.
                    if (a == 0 || b == 0 || a > 90 || b > 90) continue;
                    const std::size_t k = static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b));
                    // d never goes down, so plain assignment leaves the latest outing.
                    ultima[k] = d;
                    ++uscite[k];
                }
        }
    }
    r.Conteggiate = d;

    for (const CoppiaScansione c : CoppieFamiglia(p.Famiglia, p.Membro, p.SoloDistanzaMaggiore)) {
        RigaCoppiaAmbetto riga;
        riga.Primo = c.Primo;
        riga.Secondo = c.Secondo;
        // The longest delay possible, and so the neutral start for the minimum below. It remains
        // when none of the pair's ambetti came out.
        riga.Ritardo = d;
        // The numbers start at element 1 and element 0 is a filler; the loop over the returned
        // table likewise starts at 1.
        const std::int16_t serie[] = {0, static_cast<std::int16_t>(c.Primo), static_cast<std::int16_t>(c.Secondo)};
        const common::TabellaAmbetti ambetti = common::GeneraAmbetti(serie, 0);
        for (std::size_t k = 1; k < ambetti.size(); ++k) {
            const int x = ambetti[k][0], y = ambetti[k][1];
            // The counters are filled at smaller x 91 + larger, so x has to be the smaller number;
            // the other way round would read a cell that is never written.
            const std::size_t chiave = static_cast<std::size_t>(x * 91 + y);
            const AmbettoCoppia a{x, y, d - ultima[chiave], uscite[chiave]};
            // A pair is as late as its most recent ambetto. With d = 100 and latest outings at 40,
            // 88 and never, the delays are 60, 12 and 100, and the pair's is 12. The frequencies
            // are summed, so two ambetti in one draw count twice.
            riga.Ritardo = std::min(riga.Ritardo, a.Ritardo);
            riga.Frequenza += a.Frequenza;
            riga.Ambetti.push_back(a);
        }
        r.Classifica.push_back(std::move(riga));
    }
    // One key decides, greatest first, and pairs with equal values stay in scan order; the other
    // value does not break the tie.
    std::stable_sort(r.Classifica.begin(), r.Classifica.end(),
                     [freq = p.PrioritaFrequenza](const RigaCoppiaAmbetto& a, const RigaCoppiaAmbetto& b) {
                         return freq ? a.Frequenza > b.Frequenza : a.Ritardo > b.Ritardo;
                     });
    return r;
}

std::string TestoCoppia(int primo, int secondo) {
    return " " + vb::ADestra(primo, 2) + "." + vb::ADestra(secondo, 2);
}

std::string TestoValore(std::int32_t valore) { return vb::ADestra(valore, 5); }

// The figure in brackets is the ambetto's own frequency or delay, not the pair's. A pair without
// ambetti gives an empty text.
std::string TestoAmbetti(const RigaCoppiaAmbetto& riga, bool perFrequenza) {
    std::string s;
    for (const AmbettoCoppia& a : riga.Ambetti) {
        if (!s.empty()) s += ", ";
        s += vb::ADestra(a.Minore, 2) + "-" + vb::ADestra(a.Maggiore, 2) + " (" +
             std::to_string(perFrequenza ? a.Frequenza : a.Ritardo) + ")";
    }
    return s;
}

} // namespace stats
