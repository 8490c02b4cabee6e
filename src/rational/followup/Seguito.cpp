/*
 * Builds the groups of a number family, indexes a draw table over them, and counts which group
 * members turn up after the outings of a number. The constructor of Indici walks the chosen wheels
 * twice and leaves flat arrays of outings and members, so ContaSeguiti finds the next draw of a
 * group by lookup instead of scanning. For each subject it goes back from the end draw, credits
 * the members found and fills one row of a Risultato. Those rows follow the group layout of the
 * index, so Cella must be given the same Indici that the count used.
 */
#include "common/SoloCalcolo.h"
#include "rational/followup/Seguito.h"

#include "common/GruppiNumeri.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace rational::seguito {

using common::PresenzaPesata;
using common::TabellaEstrazioni;

namespace {

// The groups of a kind from the one table of the number groups; the Lotto decine are the
// natural decine shown as 1 to 9.
Gruppi Raggruppa(Famiglia f, common::TipoGruppi tipo, int primaEtichetta, int ultimaEtichetta, int spostamento) {
    Gruppi g;
    g.Tipo = f;
    g.Proprio.fill(-1);
    for (int e = primaEtichetta; e <= ultimaEtichetta; ++e) {
        // Proprio stores this position in Membri, not the label e, so it is taken before the group
        // is pushed.
        const auto i = static_cast<std::int8_t>(g.Membri.size());
        std::vector<int> membri = common::GruppoDi(tipo, e);
        std::sort(membri.begin(), membri.end());
        for (int n : membri)
            if (n >= 1 && n <= 90) g.Proprio[static_cast<std::size_t>(n)] = i;
        g.Etichette.push_back(e + spostamento);
        g.Membri.push_back(std::move(membri));
    }
    return g;
}

std::vector<int> Da(int primo, int ultimo) {
    std::vector<int> v;
    for (int i = primo; i <= ultimo; ++i) v.push_back(i);
    return v;
}

} // namespace

Gruppi GruppiDi(Famiglia f) {
    using common::TipoGruppi;
    switch (f) {
    case Famiglia::Decine: return Raggruppa(f, TipoGruppi::DecinaNaturale, 0, 8, 1);
    case Famiglia::Cadenze: return Raggruppa(f, TipoGruppi::Cadenza, 0, 9, 0);
    case Famiglia::Figure: return Raggruppa(f, TipoGruppi::Figura, 1, 9, 0);
    case Famiglia::SestineLumira: return Raggruppa(f, TipoGruppi::SestinaLumira, 1, 15, 0);
    case Famiglia::Quindicine: return Raggruppa(f, TipoGruppi::Quindicina, 1, 6, 0);
    case Famiglia::Libere: break;
    }
    throw std::invalid_argument("GruppiDi: free groups are made by GruppiLiberi");
}

// Each group is copied and sorted, so its ends give the range and equal neighbours reveal a
// duplicate. An empty outer list is accepted and yields a family with no groups, which serves to
// index outings alone.
Gruppi GruppiLiberi(const std::vector<std::vector<int>>& gruppi) {
    Gruppi g;
    g.Tipo = Famiglia::Libere;
    g.Proprio.fill(-1);
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        std::vector<int> m = gruppi[i];
        std::sort(m.begin(), m.end());
        if (m.empty() || m.size() > 15 || m.front() < 1 || m.back() > 90 ||
            std::adjacent_find(m.begin(), m.end()) != m.end())
            throw std::invalid_argument("a free group holds 1 to 15 distinct numbers from 1 to 90");
        // A number in several free groups keeps the first: with {5, 9} and {9, 20}, Proprio[9]
        // stays 0. The check above must come first, since it keeps n inside the array.
        for (int n : m)
            if (g.Proprio[static_cast<std::size_t>(n)] < 0) g.Proprio[static_cast<std::size_t>(n)] = static_cast<std::int8_t>(i);
        g.Etichette.push_back(static_cast<int>(i) + 1);
        g.Membri.push_back(std::move(m));
    }
    return g;
}

// Row 0 is filler, so that the quindicina indexes directly: quindicina 3 gives decina 4 on pass 1
// and 5 on pass 2. Arguments out of range give 0, which is no decina label.
int DecinaDelPasso(int quindicina, int passo) {
    static constexpr int decine[7][2] = {{0, 0}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};
    if (quindicina < 1 || quindicina > 6 || passo < 1 || passo > 2) return 0;
    return decine[quindicina][passo - 1];
}

std::size_t Indici::Byte() const {
    // posto_ and membri_ hold one-byte elements, so their capacity is already a byte count.
    std::size_t b = sizeof *this + ruote_.capacity() * sizeof(int) + uscite_.capacity() * sizeof(uscite_[0]) +
                    posto_.capacity() + membri_.capacity() + inizioMembri_.capacity() * sizeof(std::uint32_t);
    for (const auto& g : gruppi_) b += g.Byte();
    for (const auto& m : famiglia_.Membri) b += sizeof m + m.capacity() * sizeof(int);
    return b + famiglia_.Etichette.capacity() * sizeof(int);
}

// Only the address of the table is kept, so the table must outlive the index and stay at the same
// place.
Indici::Indici(const TabellaEstrazioni& tabella, std::vector<int> ruote, Gruppi famiglia)
    : tabella_(&tabella), ruote_(std::move(ruote)), famiglia_(std::move(famiglia)) {
    // Wheels the table lacks are dropped, but order and repeats stay: a wheel named twice is
    // walked twice below.
    std::erase_if(ruote_, [&](int r) { return r < 1 || r > tabella.Ruote; });
    const TabellaEstrazioni& t = tabella;
    const auto quanti = static_cast<std::size_t>(famiglia_.Quanti());
    posto_.assign(quanti * 91, -1);
    // Where each number sits: (group, place) for every group holding it, x's at [dove[x], dove[x + 1]).
    std::array<std::uint32_t, 92> dove{};
    // Counts go one slot up, so that the running sum makes dove[x] the start of x's range: if 5 is
    // the smallest member and sits in two groups, dove[5] is 0 and dove[6] is 2.
    for (const auto& m : famiglia_.Membri)
        for (int x : m) ++dove[static_cast<std::size_t>(x) + 1];
    for (std::size_t x = 1; x <= 91; ++x) dove[x] += dove[x - 1];
    std::vector<std::pair<std::uint32_t, std::uint8_t>> sedi(dove[91]);
    {
        // A copy whose entries advance while sedi is filled; dove itself must stay intact, because
        // both walks read the ranges from it.
        std::array<std::uint32_t, 92> libero = dove;
        for (std::size_t g = 0; g < quanti; ++g) {
            const auto& m = famiglia_.Membri[g];
            for (std::size_t i = 0; i < m.size(); ++i) {
                const auto x = static_cast<std::size_t>(m[i]);
                posto_[g * 91 + x] = static_cast<std::int8_t>(i);
                sedi[libero[x]++] = {static_cast<std::uint32_t>(g), static_cast<std::uint8_t>(i)};
            }
        }
    }

    // Two walks over the draws in order: the first sizes every number's outings, the second
    // writes them (already sorted) and every draw's members group by group.
    const std::size_t estrazioni = t.Fine >= t.Inizio ? static_cast<std::size_t>(t.Fine - t.Inizio + 1) : 0;
    std::array<std::int32_t, 91> ultima;
    ultima.fill(INT32_MIN);
    std::array<std::uint32_t, 92> quante{};
    std::size_t celle = 0;
    for (std::size_t d = 0; d < estrazioni; ++d) {
        const std::int32_t e = t.Inizio + static_cast<std::int32_t>(d);
        for (int r : ruote_) {
            const std::uint8_t* v = t.Ruota(e, r);
            for (int p = 0; p < t.Posizioni; ++p) {
                const std::uint8_t x = v[p];
                if (x < 1 || x > 90) continue;
                // Each position holding x needs one cell per group of x, whereas the next line
                // counts x once per draw, however many wheels hold it.
                celle += dove[x + 1] - dove[x];
                if (std::exchange(ultima[x], e) != e) ++quante[x + 1];
            }
        }
    }
    for (std::size_t n = 1; n <= 91; ++n) quante[n] += quante[n - 1];
    inizioUscite_ = quante;
    uscite_.resize(quante[91]);
    membri_.resize(celle);
    inizioMembri_.assign(estrazioni * quanti + 1, 0);
    // Write cursors, one per number, that start at the number's own range while inizioUscite_
    // keeps the starts.
    std::array<std::uint32_t, 91> scritte{};
    std::copy(quante.begin(), quante.begin() + 91, scritte.begin());
    std::vector<std::pair<std::uint32_t, std::uint8_t>> qui;
    std::vector<std::uint32_t> perGruppo(quanti);
    std::uint32_t posto = 0;
    for (std::size_t d = 0; d < estrazioni; ++d) {
        const std::int32_t e = t.Inizio + static_cast<std::int32_t>(d);
        qui.clear();
        for (int r : ruote_) {
            const std::uint8_t* v = t.Ruota(e, r);
            for (int p = 0; p < t.Posizioni; ++p) {
                const std::uint8_t x = v[p];
                if (x < 1 || x > 90) continue;
                std::uint32_t& fine = scritte[x];
                // The first test keeps the look back inside x's own range; without it the first
                // outing of x could raise the count of the preceding number's last outing. A
                // repeat within a draw raises Volte and adds no entry, which agrees with the sizes
                // found by the first walk.
                if (fine > inizioUscite_[x] && uscite_[fine - 1].Estrazione == e) ++uscite_[fine - 1].Volte;
                else uscite_[fine++] = {e, 1};
                qui.insert(qui.end(), sedi.begin() + dove[x], sedi.begin() + dove[x + 1]);
            }
        }
        // Without groups inizioMembri_ has just its closing entry, and the outing lists are
        // already written.
        if (quanti == 0) continue;
        std::fill(perGruppo.begin(), perGruppo.end(), 0);
        for (const auto& q : qui) ++perGruppo[q.first];
        // Counting sort by group: each count is swapped for the start of its range. With counts 2,
        // 0, 3 and posto at 10 the starts become 10, 12, 12 and posto 15; the starts then serve as
        // write cursors.
        for (std::size_t g = 0; g < quanti; ++g) {
            inizioMembri_[d * quanti + g] = posto;
            posto += std::exchange(perGruppo[g], posto);
        }
        for (const auto& q : qui) membri_[perGruppo[q.first]++] = q.second;
    }
    // The closing entry gives MembriIn an end for the last group of the last draw.
    inizioMembri_.back() = posto;

    // The next and previous draw holding a member of each group, from the draws' members.
    std::vector<std::uint8_t> presente(estrazioni);
    gruppi_.reserve(quanti);
    for (std::size_t g = 0; g < quanti; ++g) {
        // A group is present when its range is not empty. For the last group the next entry is the
        // start of the following draw, or the closing one.
        for (std::size_t d = 0; d < estrazioni; ++d)
            presente[d] = inizioMembri_[d * quanti + g + 1] > inizioMembri_[d * quanti + g];
        gruppi_.emplace_back(t.Inizio, t.Fine, presente);
    }
}

std::span<const PresenzaPesata> Indici::Uscite(int n) const {
    if (n < 1 || n > 90) return {};
    const auto i = static_cast<std::size_t>(n);
    return {uscite_.data() + inizioUscite_[i], inizioUscite_[i + 1] - inizioUscite_[i]};
}

// An x outside the group, a subject index out of range or a table that was not filled reads as 0.
// The group index itself is not checked and must be valid.
std::int32_t Risultato::Cella(const std::vector<std::int32_t>& v, const Indici& ix, int s, int g, int x) const {
    const int posto = ix.Posto(g, x);
    if (v.empty() || s < 0 || s >= static_cast<int>(Soggetti.size()) || posto < 0) return 0;
    return v[static_cast<std::size_t>(s) * static_cast<std::size_t>(Larghezza) +
             static_cast<std::size_t>(Inizio[static_cast<std::size_t>(g)] + posto)];
}

// Takes n as a number, not as a row index, and uses its first row if it was listed twice. A group
// that was no target of n also reads 0.
std::int32_t Risultato::Conteggio(const Indici& ix, int n, int x) const {
    const auto s = std::find(Soggetti.begin(), Soggetti.end(), n);
    if (s == Soggetti.end() || x < 1 || x > 90) return 0;
    const int g = ix.Famiglia().Proprio[static_cast<std::size_t>(x)];
    return g < 0 ? 0 : Conteggio(ix, static_cast<int>(s - Soggetti.begin()), g, x);
}

namespace {

// Adds every member of group g standing on the source in draw d to the row, once per position;
// salta leaves out that number (the outing's own draw).
template <typename Credito>
void Membri(const Indici& ix, int g, std::int32_t d, int salta, Credito&& credita) {
    // Posto gives -1 when salta is no member, and no stored place equals that, so nothing is left
    // out then.
    const int saltato = salta > 0 ? ix.Posto(g, salta) : -1;
    for (const std::uint8_t posto : ix.MembriIn(g, d))
        if (posto != saltato) credita(posto);
}

// The ambi of draw d on the source, wheel by wheel, into a 91 x 91 table of the subject (a < b);
// the cells touched are marked in a bitmap, so they are read back in order without sorting.
void ContaAmbi(const Indici& ix, std::int32_t d, std::vector<std::int32_t>& tabella,
               std::vector<std::uint64_t>& toccate) {
    const TabellaEstrazioni& t = ix.Tabella();
    if (!t.Contiene(d)) return;
    for (int r : ix.Ruote()) {
        const std::uint8_t* v = t.Ruota(d, r);
        for (int p = 0; p < t.Posizioni; ++p)
            for (int q = p + 1; q < t.Posizioni; ++q) {
                // A zero is an empty position and forms no ambo; both numbers come from the same
                // wheel.
                if (v[p] == 0 || v[q] == 0) continue;
                const int a = std::min(v[p], v[q]), b = std::max(v[p], v[q]);
                // Cell a * 91 + b: the ambo 3-17 is cell 290, marked as bit 34 of word 4.
                const auto cella = static_cast<std::size_t>(a * 91 + b);
                ++tabella[cella];
                toccate[cella / 64] |= std::uint64_t{1} << (cella % 64);
            }
    }
}

} // namespace

Risultato ContaSeguiti(const Indici& ix, const Parametri& p, const std::function<void(int numero)>& numero) {
    const Gruppi& fam = ix.Famiglia();
    const TabellaEstrazioni& t = ix.Tabella();
    const int quanti = fam.Quanti();
    Risultato ris;
    ris.Soggetti = p.Soggetti.empty() ? Da(1, 90) : p.Soggetti;
    std::erase_if(ris.Soggetti, [](int n) { return n < 1 || n > 90; });
    ris.Inizio.resize(static_cast<std::size_t>(quanti));
    for (int g = 0; g < quanti; ++g) {
        // Groups lie side by side in a row, so a number in two free groups has two separate cells.
        ris.Inizio[static_cast<std::size_t>(g)] = ris.Larghezza;
        ris.Larghezza += static_cast<int>(fam.Membri[static_cast<std::size_t>(g)].size());
    }
    const std::size_t soggetti = ris.Soggetti.size();
    ris.Conteggi.assign(soggetti * static_cast<std::size_t>(ris.Larghezza), 0);
    if (p.Differenza >= 0) ris.Confronto.assign(ris.Conteggi.size(), 0);
    ris.Contate.assign(soggetti * static_cast<std::size_t>(quanti), 0);
    ris.Ambi.resize(soggetti);
    ris.MassimoAmbo.assign(soggetti, 0);

    // Reads never go past the archive: an end draw beyond it is its last draw.
    const std::int32_t fine = std::min(p.Fine, t.Fine);
    // A negative limit becomes 0, which means none, and anything above 3 becomes 3.
    const int limite = std::clamp(p.LimiteColpi, 0, 3);
    const bool confronto = p.Differenza >= 0;
    // One scratch table and bitmap serve all subjects; reading them back at the end of each
    // subject also clears them.
    std::vector<std::int32_t> ambi(p.Ambi ? 91 * 91 : 0, 0);
    std::vector<std::uint64_t> toccate(p.Ambi ? (91 * 91 + 63) / 64 : 0, 0);
    std::vector<int> bersagli;

    for (std::size_t s = 0; s < soggetti; ++s) {
        const int n = ris.Soggetti[s];
        if (numero) numero(n);
        const auto uscite = ix.Uscite(n);
        // The outings before the end draw, newest first.
        const auto primaDellaFine =
            std::lower_bound(uscite.begin(), uscite.end(), fine,
                             [](const PresenzaPesata& u, std::int32_t d) { return u.Estrazione < d; });
        const auto recenti = std::span(uscite.begin(), primaDellaFine);
        bersagli.clear();
        if (p.OgniGruppo)
            for (int g = 0; g < quanti; ++g) bersagli.push_back(g);
        else if (fam.Proprio[static_cast<std::size_t>(n)] >= 0)
            for (int g = 0; g < quanti; ++g)
                if (ix.Posto(g, n) >= 0) bersagli.push_back(g);

        // Here an outing uses one unit of Volte even if several wheels held n, unlike the group
        // walk below, which adds the weight of the outing.
        if (p.Ambi && p.ContaAmbi == QuotaAmbi::UsciteIncontrate)
            for (std::size_t i = 0; i < recenti.size() && static_cast<int>(i) < p.Volte; ++i)
                ContaAmbi(ix, recenti[recenti.size() - 1 - i].Estrazione + 1, ambi, toccate);

        for (std::size_t b = 0; b < bersagli.size(); ++b) {
            const int g = bersagli[b];
            const auto& prossima = ix.Gruppo(g);
            std::int32_t* riga = ris.Conteggi.data() + s * static_cast<std::size_t>(ris.Larghezza) +
                                 ris.Inizio[static_cast<std::size_t>(g)];
            std::int32_t* rigaConfronto =
                confronto ? ris.Confronto.data() + s * static_cast<std::size_t>(ris.Larghezza) +
                                ris.Inizio[static_cast<std::size_t>(g)]
                          : nullptr;
            // Tied to the first target group, or the same following draw would be counted again
            // for each further group.
            const bool ambiQui = p.Ambi && p.ContaAmbi == QuotaAmbi::PrimoGruppo && b == 0;
            std::int64_t contate = 0;
            std::int64_t oltre = 0, incontrate = 0;
            bool completato = false;
            for (auto u = recenti.rbegin(); u != recenti.rend(); ++u) {
                // Without a comparison the walk ends at the quota. With Volte 27 and Differenza 3
                // it goes on for three more outings, which feed only the comparison.
                if (contate >= p.Volte && (!confronto || (completato && oltre == p.Differenza))) break;
                const std::int32_t j = u->Estrazione;
                if (contate >= p.Volte) {
                    completato = true;
                    ++oltre;
                }
                // Weighted by positions, so the quota can be overshot: 26 plus an outing on two
                // wheels makes 28.
                contate += u->Volte;
                ++incontrate;
                if (ambiQui && !completato) ContaAmbi(ix, j + 1, ambi, toccate);
                if (p.EstrazioneZero && !completato) {
                    // n is left out, otherwise each outing would credit the subject with itself.
                    Membri(ix, g, j, n, [&](int posto) { ++riga[posto]; });
                    // The backward search starts one draw before the outing and obeys the same
                    // limit; its credit does not depend on a later hit.
                    const std::int32_t d = prossima.Precedente(j - 1);
                    if (d >= 1 && (limite == 0 || d >= j - limite))
                        Membri(ix, g, d, 0, [&](int posto) { ++riga[posto]; });
                }
                const std::int32_t d = prossima.Prossima(j + 1);
                // With j 100 and a limit of 2, a hit in 101 or 102 counts and one in 103 does not.
                // A hit after the end draw is ignored.
                const bool colpito = d <= fine && (limite == 0 || d <= j + limite);
                if (colpito) {
                    Membri(ix, g, d, 0, [&](int posto) {
                        if (!completato) ++riga[posto];
                        // The comparison skips the newest Differenza outings met, including those
                        // still open, so its window lies further back.
                        if (confronto && incontrate > p.Differenza) ++rigaConfronto[posto];
                    });
                } else if (limite == 0 || j + 4 > fine) {
                    // Gives the quota back, so an older outing can take its place. With a limit
                    // and end draw 100, a miss from 96 stays counted, one from 97 does not.
                    contate -= u->Volte; // too recent to be judged
                }
            }
            // Groups that were not targets keep their initial 0.
            ris.Contate[s * static_cast<std::size_t>(quanti) + static_cast<std::size_t>(g)] =
                static_cast<std::int32_t>(std::min<std::int64_t>(contate, INT32_MAX));
        }

        // Words and bits are read in ascending order, which yields the ambi by A, then B. Clearing
        // the cells and words here leaves the scratch empty for the next subject.
        if (p.Ambi)
            for (std::size_t w = 0; w < toccate.size(); ++w)
                for (std::uint64_t bit = std::exchange(toccate[w], 0); bit != 0; bit &= bit - 1) {
                    const std::size_t cella = w * 64 + static_cast<std::size_t>(std::countr_zero(bit));
                    std::int32_t& v = ambi[cella];
                    ris.Ambi[s].push_back({static_cast<int>(cella / 91), static_cast<int>(cella % 91), v});
                    ris.MassimoAmbo[s] = std::max(ris.MassimoAmbo[s], v);
                    v = 0;
                }
    }
    return ris;
}

} // namespace rational::seguito
