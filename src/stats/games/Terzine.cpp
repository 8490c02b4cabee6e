/*
 * Ranks three-number combinations by delay or by frequency from one counting pass over the draws
 * of a period. Both public functions follow the same path: Scansione fills a table over the whole
 * archive period, Formazione reads from it the combinations of the chosen classes, and each
 * function then sorts and cuts its own list. The table is local to the call, so nothing is kept
 * between two calculations. A stopped pass yields no table and therefore no rows.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/Terzine.h"

#include "stats/games/EstrazioniGioco.h"

#include <algorithm>
#include <optional>

namespace stats {

namespace {

// Last appearance (ordinal of the analysed draw, 0 never) and frequency of every terzina,
// indexed by its numbers in ascending order.
struct TabellaTerzine {
    // Two arrays of 753,571 entries, zeroed at construction. Index 0 of each dimension goes
    // unused, so numbers 1 to 90 index without an offset.
    std::vector<std::int32_t> Ultima, Frequenza;
    std::int32_t Analizzate = 0;
    TabellaTerzine() : Ultima(91 * 91 * 91), Frequenza(91 * 91 * 91) {}
    // Sorting first gives one slot per combination whatever order the numbers come in, which
    // matters because a class may list 90 before 1. Numbers 90, 3 and 17 become 3, 17, 90 and give
    // (3 * 91 + 17) * 91 + 90 = 26480. Each number must lie between 0 and 90.
    static std::size_t Indice(int a, int b, int c) {
        int v[3] = {a, b, c};
        std::sort(v, v + 3);
        return static_cast<std::size_t>((v[0] * 91 + v[1]) * 91 + v[2]);
    }
};

std::optional<TabellaTerzine> Scansione(std::span<const common::RecordSuperEnalotto> archivio,
                                        const ParametriTerzine& p, const std::function<void(std::int32_t)>& avanzamento,
                                        const std::function<bool()>& stop) {
    TabellaTerzine t;
    ArchivioGioco a;
    a.Super = archivio;
    a.Filtro = p.Filtro;
    const bool interrotto = PerOgniEstrazione(
        a, p.Periodo.Inizio, p.Periodo.Fine, avanzamento,
        [&t](const std::vector<int>& v) {
            // Raised before the loops so that the first draw has ordinal 1 and 0 stays free to
            // mean never drawn. A draw left with fewer than three numbers still counts here,
            // though it marks no combination.
            ++t.Analizzate;
            // Six numbers give 20 combinations, four give 4.
            for (std::size_t i = 0; i < v.size(); ++i)
                for (std::size_t j = i + 1; j < v.size(); ++j)
                    for (std::size_t k = j + 1; k < v.size(); ++k) {
                        const std::size_t c = TabellaTerzine::Indice(v[i], v[j], v[k]);
                        t.Ultima[c] = t.Analizzate;
                        ++t.Frequenza[c];
                    }
        },
        stop);
    // A partial table is dropped, since its delays would refer to a period cut short.
    if (interrotto) return std::nullopt;
    return t;
}

// Every terzina of the chosen classes in formation order, with its counts.
std::vector<RigaTerzina> Formazione(const TabellaTerzine& t, const ParametriTerzine& p,
                                    std::vector<std::int32_t>& ultime) {
    std::vector<RigaTerzina> righe;
    for (const std::vector<int>& m : ClassiScelte(p.Tipo, p.Classe, p.Filtro))
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = i + 1; j < m.size(); ++j)
                for (std::size_t k = j + 1; k < m.size(); ++k) {
                    const std::size_t c = TabellaTerzine::Indice(m[i], m[j], m[k]);
                    RigaTerzina r;
                    r.Numeri = {static_cast<std::uint8_t>(m[i]), static_cast<std::uint8_t>(m[j]),
                                static_cast<std::uint8_t>(m[k])};
                    r.Frequenza = t.Frequenza[c];
                    r.MaiUscita = r.Frequenza == 0;
                    // With 100 draws analysed and the last appearance at 97 the delay is 3; an
                    // appearance in the final draw gives 0, and a combination never drawn gets the
                    // full 100.
                    r.Ritardo = t.Analizzate - t.Ultima[c];
                    righe.push_back(r);
                    // Pushed in step with righe, so the same index addresses a row and its last
                    // appearance; the sort in RitardiTerzine depends on it.
                    ultime.push_back(t.Ultima[c]);
                }
    return righe;
}

// A negative request counts as 0, and the result never exceeds what is available, so callers can
// index or shrink without a further check.
std::size_t Quanti(const ParametriTerzine& p, std::size_t disponibili) {
    return std::min(disponibili, static_cast<std::size_t>(std::max(0, p.Risultati)));
}

} // namespace

RisultatoTerzine RitardiTerzine(std::span<const common::RecordSuperEnalotto> archivio, const ParametriTerzine& p,
                                const std::function<void(std::int32_t)>& avanzamento,
                                const std::function<bool()>& stop) {
    const std::optional<TabellaTerzine> tabella = Scansione(archivio, p, avanzamento, stop);
    if (!tabella) return {.Interrotto = true};
    const TabellaTerzine& t = *tabella;
    std::vector<std::int32_t> ultime;
    const std::vector<RigaTerzina> tutte = Formazione(t, p, ultime);
    RisultatoTerzine r;
    r.Analizzate = t.Analizzate;
    r.Totale = static_cast<std::int32_t>(tutte.size());
    // Holds positions in tutte rather than rows, because the comparison below needs the same
    // position to look into ultime.
    std::vector<std::size_t> uscite;
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        if (tutte[i].MaiUscita) {
            // Counted under Inverso too, although the rows are then left out. When shown, these
            // rows are not limited by Risultati.
            ++r.MaiUscite;
            if (!p.Inverso) r.Righe.push_back(tutte[i]);
        } else {
            uscite.push_back(i);
        }
    }
    // Oldest last appearance first (Inverso: the most recent); among equals the terzina
    // later in formation order.
    std::reverse(uscite.begin(), uscite.end());
    // The sort must be stable to keep the reversed order among equals: positions 4 and 9 with the
    // same last appearance come out as 9, 4.
    std::stable_sort(uscite.begin(), uscite.end(), [&](std::size_t x, std::size_t y) {
        return p.Inverso ? ultime[x] > ultime[y] : ultime[x] < ultime[y];
    });
    const std::size_t n = Quanti(p, uscite.size());
    for (std::size_t i = 0; i < n; ++i) r.Righe.push_back(tutte[uscite[i]]);
    return r;
}

RisultatoTerzine FrequenzeTerzine(std::span<const common::RecordSuperEnalotto> archivio, const ParametriTerzine& p,
                                  const std::function<void(std::int32_t)>& avanzamento,
                                  const std::function<bool()>& stop) {
    const std::optional<TabellaTerzine> tabella = Scansione(archivio, p, avanzamento, stop);
    if (!tabella) return {.Interrotto = true};
    const TabellaTerzine& t = *tabella;
    std::vector<std::int32_t> ultime;
    std::vector<RigaTerzina> tutte = Formazione(t, p, ultime);
    RisultatoTerzine r;
    r.Analizzate = t.Analizzate;
    r.Totale = static_cast<std::int32_t>(tutte.size());
    // Totale is taken before this removal, so it still includes the combinations never drawn.
    std::erase_if(tutte, [](const RigaTerzina& x) { return x.MaiUscita; });
    std::stable_sort(tutte.begin(), tutte.end(),
                     [](const RigaTerzina& x, const RigaTerzina& y) { return x.Frequenza > y.Frequenza; });
    tutte.resize(Quanti(p, tutte.size()));
    r.Righe = std::move(tutte);
    return r;
}

} // namespace stats
