/*
 * Ranks pairs of numbers by how long they have been missing or how often they came out. One walk
 * over the draws fills a table of last sighting, frequency and longest gap; Elenco then reads from
 * it one row for each pair of the chosen formation, and the two public functions differ in how
 * they filter, sort and cut those rows. Positions count the valid draws walked, not archive
 * indexes, so refused draws add nothing to a delay. A stopped walk gives no table and therefore a
 * result without rows.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/Coppie.h"

#include "stats/games/EstrazioniGioco.h"

#include <algorithm>
#include <optional>
#include <set>

namespace stats {

namespace {

// Numbers 1 to 90 index the 91 by 91 cells directly, with no shift. Cells start at 0, and an
// Ultima of 0 means the pair has not been seen.
struct TabellaCoppie {
    std::vector<std::int32_t> Ultima, Frequenza, Massimo;
    std::int32_t Analizzate = 0;
    TabellaCoppie() : Ultima(91 * 91), Frequenza(91 * 91), Massimo(91 * 91) {}
    // The order of the pair does not matter: (12, 5) and (5, 12) both give 5 * 91 + 12 = 467. Both
    // numbers must lie in 0..90 to stay inside the vectors.
    static std::size_t Indice(int a, int b) {
        return static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b));
    }
};

std::optional<TabellaCoppie> ContaCoppie(std::span<const common::RecordSuperEnalotto> archivio,
                                         const ParametriCoppie& p, const std::function<void(std::int32_t)>& avanzamento,
                                         const std::function<bool()>& stop) {
    TabellaCoppie t;
    ArchivioGioco a;
    a.Super = archivio;
    a.Filtro = p.Filtro;
    const bool interrotto = PerOgniEstrazione(
        a, p.Periodo.Inizio, p.Periodo.Fine, avanzamento,
        [&t](const std::vector<int>& v) {
            // Raised before the pairs are read, so positions start at 1 and 0 stays free for
            // "never seen".
            ++t.Analizzate;
            // The numbers arrive without duplicates, so a pair is counted at most once per draw;
            // six allowed numbers give 15 pairs, four give 6.
            for (std::size_t i = 0; i < v.size(); ++i)
                for (std::size_t j = i + 1; j < v.size(); ++j) {
                    const std::size_t c = TabellaCoppie::Indice(v[i], v[j]);
                    // Must run before Ultima is overwritten. A pair seen at positions 3 and 8
                    // missed 8 - 3 - 1 = 4 draws; a first sighting at 3 counts the 2 draws before
                    // it. The gap still open at the end of the walk is not included.
                    t.Massimo[c] = std::max(t.Massimo[c], t.Analizzate - t.Ultima[c] - 1);
                    t.Ultima[c] = t.Analizzate;
                    ++t.Frequenza[c];
                }
        },
        stop);
    if (interrotto) return std::nullopt;
    return t;
}

TipoFormazione Formazione(TipoCoppie tipo) {
    switch (tipo) {
    case TipoCoppie::Cadenza: return TipoFormazione::Cadenza;
    case TipoCoppie::Decina: return TipoFormazione::Decina;
    case TipoCoppie::Figura: return TipoFormazione::Figura;
    case TipoCoppie::Quindicina: return TipoFormazione::Quindicina;
    case TipoCoppie::Gemelli: return TipoFormazione::Gemelli;
    default: return TipoFormazione::Tutti;
    }
}

// The pairs of the formation in its order, with their values.
std::vector<RigaCoppia> Elenco(const TabellaCoppie& t, const ParametriCoppie& p, std::vector<std::int32_t>& ultime) {
    // Rows and ultime are filled in step, so one index reaches a pair's row and its last position.
    std::vector<std::pair<int, int>> coppie;
    if (DaTabellaAmbi(p.Tipo)) {
        for (const AmboTabella& a : p.Sezione)
            if (p.Filtro.NumeroConsentito(a.Primo) && p.Filtro.NumeroConsentito(a.Secondo) && a.Primo >= 1 &&
                a.Secondo >= 1 && a.Primo != a.Secondo)
                coppie.emplace_back(a.Primo, a.Secondo);
    } else {
        // Pairs join numbers of the same class. Should two classes share two numbers, that pair
        // appears twice here, which is why RitardiCoppie checks for repeats.
        for (const std::vector<int>& m : ClassiScelte(Formazione(p.Tipo), p.Classe, p.Filtro))
            for (std::size_t i = 0; i < m.size(); ++i)
                for (std::size_t j = i + 1; j < m.size(); ++j) coppie.emplace_back(m[i], m[j]);
    }
    std::vector<RigaCoppia> righe;
    for (auto [a, b] : coppie) {
        const std::size_t c = TabellaCoppie::Indice(a, b);
        RigaCoppia r;
        r.Primo = a;
        r.Secondo = b;
        r.Frequenza = t.Frequenza[c];
        r.Vergine = r.Frequenza == 0;
        // With 100 draws analysed and the last sighting at 97 the delay is 3. A pair in the latest
        // draw has 0, a never-drawn one the full 100.
        r.Ritardo = t.Analizzate - t.Ultima[c];
        r.Massimo = t.Massimo[c];
        // Integer division of the last position by the sightings: 97 / 4 gives 24. The test keeps
        // never-drawn pairs from dividing by zero.
        r.Medio = r.Frequenza > 0 ? t.Ultima[c] / r.Frequenza : 0;
        righe.push_back(r);
        ultime.push_back(t.Ultima[c]);
    }
    return righe;
}

} // namespace

bool DaTabellaAmbi(TipoCoppie tipo) {
    return tipo == TipoCoppie::Vertibili || tipo == TipoCoppie::Complementari || tipo == TipoCoppie::Simmetrici;
}

int RigheCoppie(const ParametriCoppie& p) {
    // The comparison relies on the enum order: the four types with classes must stay first, up to
    // Quindicina.
    const bool tutteLeClassi = p.Tipo <= TipoCoppie::Quindicina && p.Classe < 0;
    if (tutteLeClassi) return 50;
    switch (p.Tipo) {
    case TipoCoppie::Cadenza: return 36;
    case TipoCoppie::Decina:
    case TipoCoppie::Figura:
    case TipoCoppie::Simmetrici: return 45;
    case TipoCoppie::Quindicina: return 50;
    case TipoCoppie::Vertibili:
    case TipoCoppie::Gemelli: return 28;
    case TipoCoppie::Complementari: return 44;
    case TipoCoppie::Tutti: break;
    }
    // Tutti is the case that leaves the switch, so the user's figure is bounded here: 700 becomes
    // 500 and a negative one 0.
    return std::clamp(p.RisultatiTutti, 0, 500);
}

RisultatoCoppie RitardiCoppie(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCoppie& p,
                              const std::function<void(std::int32_t)>& avanzamento,
                              const std::function<bool()>& stop) {
    const std::optional<TabellaCoppie> tabella = ContaCoppie(archivio, p, avanzamento, stop);
    if (!tabella) return {.Interrotto = true};
    const TabellaCoppie& t = *tabella;
    std::vector<std::int32_t> ultime;
    const std::vector<RigaCoppia> tutte = Elenco(t, p, ultime);
    RisultatoCoppie r;
    r.Analizzate = t.Analizzate;
    std::vector<std::size_t> uscite;
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        // Never-drawn pairs go straight into the result, before any limit is applied.
        if (!tutte[i].Vergine)
            uscite.push_back(i);
        else if (!p.Inverso || DaTabellaAmbi(p.Tipo))
            r.Righe.push_back(tutte[i]);
    }
    // May be zero or negative: 50 never-drawn pairs against 45 rows leave -5. The signed
    // comparison in the loop below then stops at once.
    const int posti = RigheCoppie(p) - static_cast<int>(r.Righe.size());
    // The best key first; among equal keys the pair later in the formation.
    std::reverse(uscite.begin(), uscite.end());
    // The stable sort preserves the reversal made just above for equal keys. An older last
    // position means a longer delay, so ascending ultime puts the longest delay first.
    std::stable_sort(uscite.begin(), uscite.end(), [&](std::size_t x, std::size_t y) {
        if (p.PerMassimo) return p.Inverso ? tutte[x].Massimo < tutte[y].Massimo : tutte[x].Massimo > tutte[y].Massimo;
        return p.Inverso ? ultime[x] > ultime[y] : ultime[x] < ultime[y];
    });
    std::set<std::pair<int, int>> presi;
    for (std::size_t i : uscite) {
        if (static_cast<int>(presi.size()) >= posti) break;
        const auto& c = tutte[i];
        // The key is put in ascending order, so a pair met again in either order is skipped and
        // takes up no place.
        if (!presi.insert({std::min(c.Primo, c.Secondo), std::max(c.Primo, c.Secondo)}).second) continue;
        r.Righe.push_back(c);
    }
    return r;
}

RisultatoCoppie FrequenzeCoppie(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCoppie& p,
                                const std::function<void(std::int32_t)>& avanzamento,
                                const std::function<bool()>& stop) {
    const std::optional<TabellaCoppie> tabella = ContaCoppie(archivio, p, avanzamento, stop);
    if (!tabella) return {.Interrotto = true};
    const TabellaCoppie& t = *tabella;
    std::vector<std::int32_t> ultime;
    std::vector<RigaCoppia> tutte = Elenco(t, p, ultime);
    RisultatoCoppie r;
    r.Analizzate = t.Analizzate;
    // Removed before the cut, so never-drawn pairs take no places from drawn ones.
    if (!p.Inverso) std::erase_if(tutte, [](const RigaCoppia& c) { return c.Vergine; });
    std::stable_sort(tutte.begin(), tutte.end(), [&](const RigaCoppia& x, const RigaCoppia& y) {
        return p.Inverso ? x.Frequenza < y.Frequenza : x.Frequenza > y.Frequenza;
    });
    // The minimum means the list can only shrink; growing it would add blank rows with 0 for both
    // numbers.
    tutte.resize(std::min(tutte.size(), static_cast<std::size_t>(std::max(0, RigheCoppie(p)))));
    r.Righe = std::move(tutte);
    return r;
}

} // namespace stats
