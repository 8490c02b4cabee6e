/*
 * Counts how often each chosen number came out on each chosen wheel, cycle by cycle, and searches
 * those counts for pairs or triples that came out equally often. ContaSortiteCicli builds the
 * table that both searches read, so they must be given the same number of cycles it was built
 * with. CercaEquilibrio measures agreement from the newest cycle back and filters by delay through
 * a callback, while CercaMassimiEquilibrio finds the longest run anywhere in the history using bit
 * masks. RitardiCronologiciEquilibrio works on the draws themselves and needs no table. Nothing is
 * shared between calls except what the caller passes in.
 */
#include "common/SoloCalcolo.h"
#include "stats/imbalance/Equilibrio.h"

#include <algorithm>
#include <bit>
#include <set>

namespace stats {

// Walks back from the end draw, so cycle index 0 is the newest. With Fine 100, 5 cycles and 18
// draws each, inizio is 11: draws 100 to 83 fill index 0 and draws 28 to 11 fill index 4. If the
// span does not fit in the archive, the result has no members at all.
SortiteCicli ContaSortiteCicli(std::span<const common::RecordEstrazione> archivio, const ParametriEquilibrio& p,
                               const std::function<bool()>& stop) {
    SortiteCicli s;
    // Computed in 64 bits so that a huge product cannot wrap and pass the check. Once inizio is at
    // least 1, the product is no greater than Fine, and the 32-bit one in the loop below is in
    // range.
    const std::int64_t inizio = static_cast<std::int64_t>(p.Fine) - std::int64_t{p.Cicli} * p.EstrazioniPerCiclo + 1;
    if (p.Cicli < 1 || p.EstrazioniPerCiclo < 1 || inizio < 1 || p.Fine > static_cast<std::int32_t>(archivio.size()))
        return s;
    // Holds the member's index plus one, leaving 0 to mean that the number and wheel were not
    // chosen.
    std::array<std::array<int, 12>, 91> indice{};
    for (int n = 1; n <= 90; ++n)
        for (int w = 1; w <= 11; ++w)
            if (p.Numeri[static_cast<std::size_t>(n)] && p.Ruote[static_cast<std::size_t>(w)]) {
                indice[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)] = static_cast<int>(s.Membri.size()) + 1;
                s.Membri.push_back({n, w});
            }
    s.Conte.assign(s.Membri.size(), std::vector<std::int32_t>(static_cast<std::size_t>(p.Cicli), 0));
    for (std::int32_t k = 0; k < p.Cicli * p.EstrazioniPerCiclo; ++k) {
        // A stop leaves the full list of members, with zeros in the cycles not reached.
        if (k % p.EstrazioniPerCiclo == 0 && stop && stop()) return s;
        const auto& r = archivio[static_cast<std::size_t>(p.Fine - k - 1)];
        const auto ciclo = static_cast<std::size_t>(k / p.EstrazioniPerCiclo);
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            for (int pos = 1; pos <= 5; ++pos) {
                if (!p.Posizioni[static_cast<std::size_t>(pos)]) continue;
                const std::uint8_t n = r.Ruote[w - 1][pos - 1];
                // Besides skipping empty places, this keeps the lookup in indice within its 91
                // rows.
                if (n < 1 || n > 90) continue;
                if (const int m = indice[n][static_cast<std::size_t>(w)]) ++s.Conte[static_cast<std::size_t>(m - 1)][ciclo];
            }
        }
    }
    return s;
}

// The reference points into s and lives only as long as s does. For a member that is not in s the
// search yields the size of the list, and at() throws std::out_of_range.
const std::vector<std::int32_t>& ConteMembro(const SortiteCicli& s, const MembroEquilibrio& m) {
    const auto i = std::find(s.Membri.begin(), s.Membri.end(), m) - s.Membri.begin();
    return s.Conte.at(static_cast<std::size_t>(i));
}

// Collects every qualifying group first, then sorts, removes repeats and cuts to the maximum. The
// delay is asked once per member, before the loops. A stop during the search returns no groups and
// a Massimo of 0.
RisultatoEquilibrio CercaEquilibrio(const SortiteCicli& s, const ParametriEquilibrio& p,
                                    const std::function<std::int32_t(int, int)>& ritardo,
                                    const std::function<void(int)>& avanzamento, const std::function<bool()>& stop) {
    RisultatoEquilibrio out;
    const std::size_t k = s.Membri.size();
    std::vector<bool> ritardato(k);
    for (std::size_t i = 0; i < k; ++i) ritardato[i] = ritardo(s.Membri[i].Numero, s.Membri[i].Ruota) >= p.RitardoMin;
    const auto cicli = static_cast<std::size_t>(p.Cicli);

    struct Candidato {
        std::int32_t Lunghezza;
        std::array<std::size_t, 3> Membri; // m1, m2, m3 as examined
    };
    std::vector<Candidato> candidati;
    for (std::size_t a = 0; a < k; ++a) {
        if (avanzamento) avanzamento(s.Membri[a].Numero);
        if (stop && stop()) return out;
        for (std::size_t b = 0; b < k; ++b) {
            if (a == b) continue;
            const auto& ca = s.Conte[a];
            const auto& cb = s.Conte[b];
            // The cycles where m1 and m2 agree bound every triple built on them.
            std::size_t comuni = 0;
            while (comuni < cicli && ca[comuni] == cb[comuni]) ++comuni;
            if (!p.Terzine) {
                if (ritardato[a] && ritardato[b] && static_cast<std::int32_t>(comuni) >= p.MinCicli)
                    candidati.push_back({static_cast<std::int32_t>(comuni), {a, b, 0}});
                continue;
            }
            if (static_cast<std::int32_t>(comuni) < p.MinCicli || !ritardato[a] || !ritardato[b]) continue;
            // The third member always precedes the other two, so a triple turns up only as (a, b,
            // c) and (b, a, c). Comparing with ca alone is enough, because cb equals ca throughout
            // the common cycles.
            for (std::size_t c = 0; c < std::min(a, b); ++c) {
                if (!ritardato[c]) continue;
                const auto& cc = s.Conte[c];
                std::size_t l = 0;
                while (l < comuni && cc[l] == ca[l]) ++l;
                if (static_cast<std::int32_t>(l) >= p.MinCicli) candidati.push_back({static_cast<std::int32_t>(l), {a, b, c}});
            }
        }
    }
    // The sort has to be stable: among equal lengths the first group examined must stay first,
    // since the removal of repeats below keeps whichever comes first.
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const Candidato& x, const Candidato& y) { return x.Lunghezza > y.Lunghezza; });
    if (!candidati.empty()) out.Massimo = candidati.front().Lunghezza;

    std::set<std::array<int, 4>> coppie;
    std::set<std::array<int, 3>> terzine;
    for (const Candidato& c : candidati) {
        // Tested against the groups accepted so far, so skipped repeats do not use up places.
        if (static_cast<std::int32_t>(out.Gruppi.size()) >= p.MaxRisultati) break;
        const MembroEquilibrio &m1 = s.Membri[c.Membri[0]], &m2 = s.Membri[c.Membri[1]];
        GruppoEquilibrio g{c.Lunghezza, {}};
        if (!p.Terzine) {
            if (!coppie.insert({m1.Numero, m1.Ruota, m2.Numero, m2.Ruota}).second) continue;
            // The pair loop also produced the same two members the other way round; storing the
            // mirrored key makes that candidate fail the insert.
            coppie.insert({m2.Numero, m2.Ruota, m1.Numero, m1.Ruota});
            g.Membri = {m1, m2};
        } else {
            const MembroEquilibrio& m3 = s.Membri[c.Membri[2]];
            // Wheels are left out of the key. Once 5, 9 and 12 are listed on some wheels, the same
            // three numbers on others are dropped, and the longest stays because it comes first.
            std::array<int, 3> numeri{m1.Numero, m2.Numero, m3.Numero};
            std::sort(numeri.begin(), numeri.end());
            if (!terzine.insert(numeri).second) continue;
            // Of the two mirrored candidates the one with m1 before m2 was examined first, so m3,
            // m1, m2 is ascending member order.
            g.Membri = {m3, m1, m2};
        }
        out.Gruppi.push_back(std::move(g));
    }
    return out;
}

namespace {

// The cycles where two members came out equally often, one bit per cycle from the oldest;
// the bits past the last cycle stay clear so a run ends there.
using BitCicli = std::uint64_t;

// The longest run of set bits over the words.
std::int32_t RunPiuLungo(const BitCicli* w, std::size_t parole) {
    // corrente carries a run across word boundaries. If the top 3 bits of one word, the whole next
    // word and the low 2 bits of a third are set, it goes 3, then 67, and massimo becomes 69.
    std::int32_t massimo = 0, corrente = 0;
    for (std::size_t i = 0; i < parole; ++i) {
        const BitCicli x = w[i];
        if (x == ~BitCicli{0}) {
            corrente += 64;
            continue;
        }
        massimo = std::max(massimo, corrente + std::countr_one(x));
        // A run inside the word cannot be longer than its count of set bits, so the slower loop is
        // skipped when that count cannot beat massimo.
        if (x != 0 && std::popcount(x) > massimo) {
            // The longest run inside the word: each step wears one bit off every run.
            BitCicli y = x;
            std::int32_t l = 0;
            // For 0111011 the steps leave 0011001, then 0001000, then 0, so three steps give the
            // longest run, 3.
            while (y != 0) {
                y &= y >> 1;
                ++l;
            }
            massimo = std::max(massimo, l);
        }
        corrente = std::countl_one(x);
    }
    // A run that reaches the top of the last word has not been compared yet, as when all of
    // exactly 64 cycles agree.
    return std::max(massimo, corrente);
}

// The cycle (1..K) that ends the oldest run of the given length.
std::int32_t FineRun(const BitCicli* w, std::int32_t cicli, std::int32_t lunghezza) {
    // The first time the count reaches the length marks the oldest such run: with cycles 3 to 5
    // and 9 to 11 set and length 3, the answer is 5. It returns 0 if no run is that long; the
    // callers pass a length just measured on the same bits.
    std::int32_t run = 0;
    for (std::int32_t k = 0; k < cicli; ++k) {
        const bool uguale = (w[static_cast<std::size_t>(k) / 64] >> (static_cast<unsigned>(k) % 64)) & 1U;
        run = uguale ? run + 1 : 0;
        if (run == lunghezza) return k + 1;
    }
    return 0;
}

} // namespace

// Prepares a mask of equal cycles for every two members, measures each group on those masks, then
// reads the candidates from the longest down. Only indexes are kept during the measuring, and the
// closing cycle is worked out just for groups that are listed.
RisultatoEquilibrioStorico CercaMassimiEquilibrio(const SortiteCicli& s, const ParametriEquilibrio& p,
                                                  const std::function<void(int)>& avanzamento,
                                                  const std::function<bool()>& stop) {
    RisultatoEquilibrioStorico out;
    const std::size_t k = s.Membri.size();
    const std::int32_t cicli = p.Cicli;
    if (cicli < 1 || k < 2) return out;
    // Rounded up to whole words: 64 cycles take one, 65 take two. The table below grows with the
    // square of the members; all 990 (90 numbers on 11 wheels) need about 7.8 MB per word.
    const std::size_t parole = (static_cast<std::size_t>(cicli) + 63) / 64;
    // uguali[(a * k + b) * parole ..]: the cycles where members a and b agree.
    std::vector<BitCicli> uguali(k * k * parole, 0);
    for (std::size_t a = 0; a < k; ++a) {
        if (stop && stop()) return out;
        for (std::size_t b = a + 1; b < k; ++b) {
            BitCicli* ab = &uguali[(a * k + b) * parole];
            BitCicli* ba = &uguali[(b * k + a) * parole];
            // The counts run from the newest cycle and the bits from the oldest, hence the
            // reversed index.
            for (std::int32_t c = 0; c < cicli; ++c)
                if (s.Conte[a][static_cast<std::size_t>(cicli - 1 - c)] == s.Conte[b][static_cast<std::size_t>(cicli - 1 - c)])
                    ab[static_cast<std::size_t>(c) / 64] |= BitCicli{1} << (static_cast<unsigned>(c) % 64);
            // The mirrored copy is needed because triples read the mask of m1 with a smaller m3.
            std::copy(ab, ab + parole, ba);
        }
    }
    auto bit = [&](std::size_t a, std::size_t b) { return &uguali[(a * k + b) * parole]; };

    // Candidates kept by run length, each length in the order of examination; a group
    // packed as its three member indexes.
    std::vector<std::vector<std::uint64_t>> perLunghezza(static_cast<std::size_t>(cicli) + 1);
    // Each index gets 20 bits, ample for at most 990 members. The length can serve as the bucket
    // number because no run exceeds the number of cycles.
    auto aggiungi = [&](std::int32_t l, std::size_t m1, std::size_t m2, std::size_t m3) {
        perLunghezza[static_cast<std::size_t>(l)].push_back(static_cast<std::uint64_t>(m1) << 40 |
                                                             static_cast<std::uint64_t>(m2) << 20 | m3);
    };
    std::vector<BitCicli> tre(parole);
    for (std::size_t m1 = 0; m1 < k; ++m1) {
        if (avanzamento) avanzamento(s.Membri[m1].Numero);
        if (stop && stop()) return out;
        for (std::size_t m2 = m1 + 1; m2 < k; ++m2) {
            const BitCicli* e12 = bit(m1, m2);
            if (!p.Terzine) {
                const std::int32_t l = RunPiuLungo(e12, parole);
                if (l >= p.MinCicli) aggiungi(l, m1, m2, 0);
                continue;
            }
            // A triple's equal cycles are a subset of any two members' ones.
            if (RunPiuLungo(e12, parole) < p.MinCicli) continue;
            // With m3 below m1 and m1 below m2, each triple is met exactly once, with its middle
            // member as m1.
            for (std::size_t m3 = 0; m3 < m1; ++m3) {
                const BitCicli* e13 = bit(m1, m3);
                // Where m1 equals both m2 and m3, those two are equal as well, so two masks
                // suffice.
                for (std::size_t i = 0; i < parole; ++i) tre[i] = e12[i] & e13[i];
                const std::int32_t l = RunPiuLungo(tre.data(), parole);
                if (l >= p.MinCicli) aggiungi(l, m1, m2, m3);
            }
        }
    }

    std::set<std::array<int, 3>> terzine;
    for (std::int32_t l = cicli; l >= 1 && static_cast<std::int32_t>(out.Gruppi.size()) < p.MaxRisultati; --l) {
        for (std::uint64_t g : perLunghezza[static_cast<std::size_t>(l)]) {
            // The first candidate read comes from the longest filled bucket, so its length is the
            // maximum.
            if (out.Massimo == 0) out.Massimo = l;
            // This leaves only the current bucket; the condition of the outer loop then ends the
            // search.
            if (static_cast<std::int32_t>(out.Gruppi.size()) >= p.MaxRisultati) break;
            const std::size_t m1 = g >> 40, m2 = (g >> 20) & 0xFFFFF, m3 = g & 0xFFFFF;
            GruppoEquilibrioStorico gruppo{l, 0, {}};
            if (!p.Terzine) {
                gruppo.CicloFine = FineRun(bit(m1, m2), cicli, l);
                gruppo.Membri = {s.Membri[m1], s.Membri[m2]};
            } else {
                std::array<int, 3> numeri{s.Membri[m1].Numero, s.Membri[m2].Numero, s.Membri[m3].Numero};
                std::sort(numeri.begin(), numeri.end());
                if (!terzine.insert(numeri).second) continue;
                // The combined mask was overwritten during the measuring, so it is rebuilt here
                // for the group being listed.
                for (std::size_t i = 0; i < parole; ++i) tre[i] = bit(m1, m2)[i] & bit(m1, m3)[i];
                gruppo.CicloFine = FineRun(tre.data(), cicli, l);
                gruppo.Membri = {s.Membri[m3], s.Membri[m1], s.Membri[m2]};
            }
            out.Gruppi.push_back(std::move(gruppo));
        }
    }
    return out;
}

// Goes back from the end draw for each wheel and stops once all 90 numbers have been seen. The end
// is clamped to the archive, and with an end of 0 every delay stays 0. With no position chosen no
// number is ever seen, so each gets the count of accepted draws.
RitardiEquilibrio RitardiCronologiciEquilibrio(std::span<const common::RecordEstrazione> archivio,
                                               std::int32_t fine, const std::array<bool, 12>& ruote,
                                               const std::array<bool, 6>& posizioni, const common::Filtro& filtro,
                                               const std::function<bool()>& stop) {
    RitardiEquilibrio r{};
    fine = std::clamp<std::int32_t>(fine, 0, static_cast<std::int32_t>(archivio.size()));
    for (std::size_t w = 1; w <= 11; ++w) {
        if (!ruote[w]) continue;
        if (stop && stop()) return r;
        std::array<bool, 91> visto{};
        int mancanti = 90;
        std::int32_t contate = 0;
        for (std::int32_t i = fine; i >= 1 && mancanti > 0; --i) {
            const auto& e = archivio[static_cast<std::size_t>(i - 1)];
            // A draw the filter refuses neither adds to the delay nor counts as an outing.
            if (!filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana)) continue;
            bool completa = true;
            for (std::size_t pos = 1; pos <= 5; ++pos) {
                if (!posizioni[pos]) continue;
                const std::uint8_t n = e.Ruote[w - 1][pos - 1];
                if (n < 1 || n > 90) {
                    completa = false;
                    break;
                }
                // Going backwards, the first sighting is the latest outing, so older ones must not
                // overwrite the delay.
                if (!visto[n]) {
                    visto[n] = true;
                    --mancanti;
                    r[n][w] = contate;
                }
            }
            // After one complete draw contate is 1. If the next one back has a gap, its numbers
            // before the gap get delay 1, and new numbers in the draw before that also get 1.
            if (completa) ++contate;
        }
        for (std::size_t n = 1; n <= 90; ++n)
            if (!visto[n]) r[n][w] = contate;
    }
    return r;
}

} // namespace stats
