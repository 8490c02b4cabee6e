// The unstable equilibrium search: pairs and triples worked by hand on a small archive,
// and both checked against a walk over every group of members on random archives.
#include "ScompensatiProva.h"

#include "stats/imbalance/Equilibrio.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using stats::MembroEquilibrio;

using scompensatiprova::ArchivioEquilibrio;

// Cycles are counted back from draw 7: draws 6-7, 4-5 and 2-3, so draw 1 stays out. MinCicli and
// RitardoMin keep their defaults until a test sets them.
stats::ParametriEquilibrio ParametriProva(bool terzine) {
    stats::ParametriEquilibrio p;
    p.Fine = 7;
    p.Cicli = 3;
    p.EstrazioniPerCiclo = 2;
    for (int n : {1, 2, 3}) p.Numeri[static_cast<std::size_t>(n)] = true;
    p.Ruote[1] = true;
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    p.MaxRisultati = 10;
    p.Terzine = terzine;
    return p;
}

std::int32_t SenzaRitardo(int, int) { return 0; }

// Conte holds one count per cycle, the most recent first, and a length is the run of equal counts
// from there back. 1 has 1 1 1 and 3 has 1 1 0, so they agree for two; 1 and 2 part at the second
// cycle, and their agreement at the third is not counted.
TEST(Equilibrio, PairsByLengthEachOnce) {
    const auto a = ArchivioEquilibrio();
    auto p = ParametriProva(false);
    const auto s = stats::ContaSortiteCicli(a, p);
    ASSERT_EQ(s.Membri.size(), 3u);
    EXPECT_EQ(s.Conte[1], (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_EQ(s.Conte[2], (std::vector<std::int32_t>{1, 1, 0}));
    auto r = stats::CercaEquilibrio(s, p, SenzaRitardo);
    ASSERT_EQ(r.Gruppi.size(), 3u);
    EXPECT_EQ(r.Massimo, 2);
    EXPECT_EQ(r.Gruppi[0].Lunghezza, 2);
    EXPECT_EQ(r.Gruppi[0].Membri, (std::vector<MembroEquilibrio>{{1, 1}, {3, 1}}));
    EXPECT_EQ(r.Gruppi[1].Membri, (std::vector<MembroEquilibrio>{{1, 1}, {2, 1}}));
    EXPECT_EQ(r.Gruppi[2].Membri, (std::vector<MembroEquilibrio>{{2, 1}, {3, 1}}));

    p.MaxRisultati = 1;
    EXPECT_EQ(stats::CercaEquilibrio(s, p, SenzaRitardo).Gruppi.size(), 1u);
    p.MaxRisultati = 10;
    p.MinCicli = 2;
    EXPECT_EQ(stats::CercaEquilibrio(s, p, SenzaRitardo).Gruppi.size(), 1u);
    // Four cycles cannot be reached with only three counted: the list is empty and Massimo is 0,
    // not the 2 found above.
    p.MinCicli = 4;
    r = stats::CercaEquilibrio(s, p, SenzaRitardo);
    EXPECT_TRUE(r.Gruppi.empty());
    EXPECT_EQ(r.Massimo, 0);
    // 2 not delayed enough: only the pair 1-3 is left.
    p.MinCicli = 1;
    // The delay is asked per number and wheel, and one member under the minimum is enough to drop
    // its group: 2 has 0 against 5, which removes both 1-2 and 2-3.
    p.RitardoMin = 5;
    r = stats::CercaEquilibrio(s, p, [](int n, int) { return n == 2 ? 0 : 10; });
    ASSERT_EQ(r.Gruppi.size(), 1u);
    EXPECT_EQ(r.Gruppi[0].Membri, (std::vector<MembroEquilibrio>{{1, 1}, {3, 1}}));
}

TEST(Equilibrio, ATripleShowsItsFirstMemberFirst) {
    const auto a = ArchivioEquilibrio();
    const auto p = ParametriProva(true);
    const auto r = stats::CercaEquilibrio(stats::ContaSortiteCicli(a, p), p, SenzaRitardo);
    ASSERT_EQ(r.Gruppi.size(), 1u);
    EXPECT_EQ(r.Gruppi[0].Lunghezza, 1);
    EXPECT_EQ(r.Gruppi[0].Membri, (std::vector<MembroEquilibrio>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST(Equilibrio, AgreesWithAWalkOverEveryGroupOnRandomArchives) {
    std::size_t gruppi = 0;
    for (unsigned seme = 1; seme <= 4; ++seme) {
        const auto a = prova::ArchivioCasuale(60, "02/01/2020", seme);
        std::mt19937 caso(seme * 7);
        for (bool terzine : {false, true}) {
            stats::ParametriEquilibrio p;
            p.Fine = 60;
            p.Cicli = 6;
            p.EstrazioniPerCiclo = 3;
            // Picks may repeat, so at most nine numbers are set; on two wheels that makes up to 18
            // members, too few for the limit of results to cut anything.
            for (int k = 0; k < 9; ++k) p.Numeri[caso() % 90 + 1] = true;
            p.Ruote[1] = p.Ruote[3] = true;
            for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
            p.MinCicli = 2;
            p.RitardoMin = 3;
            p.MaxRisultati = 100000;
            p.Terzine = terzine;
            // Delays from 0 to 5 that depend on the wheel as well: number 1 gives 8 % 6 = 2 on
            // wheel 1, refused by the minimum of 3, and 10 % 6 = 4 on wheel 3, accepted.
            const auto ritardo = [](int n, int w) { return (n * 7 + w) % 6; };

            // Outings of each member by cycle, read straight from the draws.
            std::vector<MembroEquilibrio> membri;
            for (int n = 1; n <= 90; ++n)
                for (int w : {1, 3})
                    if (p.Numeri[static_cast<std::size_t>(n)]) membri.push_back({n, w});
            // Cycle 1 is draws 58-60 and cycle 6 draws 43-45. All five places of the wheel are
            // read, which matches the request only because p enables every position.
            const auto conta = [&](const MembroEquilibrio& m, int c) {
                int v = 0;
                for (int d = p.Fine - c * 3 + 1; d <= p.Fine - (c - 1) * 3; ++d)
                    for (auto x : a[static_cast<std::size_t>(d - 1)].Ruote[m.Ruota - 1]) v += x == m.Numero;
                return v;
            };
            // The run starts at the most recent cycle and ends at the first difference. Comparing
            // each member with the first is enough, since equality carries over to the others.
            const auto lunghezza = [&](std::vector<MembroEquilibrio> g) {
                int l = 0;
                for (int c = 1; c <= p.Cicli; ++c) {
                    bool uguali = true;
                    for (const auto& m : g) uguali = uguali && conta(m, c) == conta(g[0], c);
                    if (!uguali) break;
                    ++l;
                }
                return l;
            };
            const auto valido = [&](const std::vector<MembroEquilibrio>& g, int l) {
                for (const auto& m : g)
                    if (ritardo(m.Numero, m.Ruota) < p.RitardoMin) return false;
                return l >= p.MinCicli;
            };
            // Pairs by their two members; triples by their three numbers, the longest kept.
            std::map<std::vector<int>, int> atteso, trovato;
            // The order in which the search lists members must not matter: 5 on wheel 3 with 2 on
            // wheel 1 becomes {2, 1, 5, 3}. A triple drops its wheels, so the same numbers on
            // other wheels share one key.
            const auto chiave = [&](const std::vector<MembroEquilibrio>& g) {
                std::vector<int> k;
                for (const auto& m : g) {
                    k.push_back(m.Numero);
                    if (!terzine) k.push_back(m.Ruota);
                }
                if (terzine) std::sort(k.begin(), k.end());
                else if (std::make_pair(k[2], k[3]) < std::make_pair(k[0], k[1])) k = {k[2], k[3], k[0], k[1]};
                return k;
            };
            for (std::size_t i = 0; i < membri.size(); ++i)
                for (std::size_t j = i + 1; j < membri.size(); ++j) {
                    if (!terzine) {
                        // The members differ but the numbers may not: one number on wheels 1 and 3
                        // is a pair too, and the search has to list it.
                        const std::vector<MembroEquilibrio> g{membri[i], membri[j]};
                        if (const int l = lunghezza(g); valido(g, l)) atteso[chiave(g)] = l;
                        continue;
                    }
                    for (std::size_t h = j + 1; h < membri.size(); ++h) {
                        const std::vector<MembroEquilibrio> g{membri[i], membri[j], membri[h]};
                        // A missing key reads as 0, so the first valid triple sets the entry and a
                        // later one on other wheels replaces it only if longer.
                        if (const int l = lunghezza(g); valido(g, l)) atteso[chiave(g)] = std::max(atteso[chiave(g)], l);
                    }
                }
            const auto r = stats::CercaEquilibrio(stats::ContaSortiteCicli(a, p), p, ritardo);
            for (const auto& g : r.Gruppi) {
                // Checked before the insertion, because the map would hide a group listed twice.
                EXPECT_EQ(trovato.count(chiave(g.Membri)), 0u) << "each group once";
                trovato[chiave(g.Membri)] = g.Lunghezza;
            }
            EXPECT_EQ(trovato, atteso) << "seed " << seme << (terzine ? " triples" : " pairs");
            int massimo = 0;
            for (const auto& [k, l] : atteso) massimo = std::max(massimo, l);
            EXPECT_EQ(r.Massimo, massimo);
            gruppi += atteso.size();
        }
    }
    EXPECT_GT(gruppi, 20u) << "the walk found groups to compare";
}

} // namespace

namespace {

using stats::MembroEquilibrio;

// The seven-draw archive as three cycles of two draws, numbered from the oldest: outings
// of 1: 1 1 1, of 2: 1 0 1, of 3: 0 1 1.
TEST(EquilibrioStorico, LongestRunsAndTheOldestEndCycle) {
    const auto a = scompensatiprova::ArchivioEquilibrio();
    auto p = ParametriProva(false);
    p.MinCicli = 1;
    const auto s = stats::ContaSortiteCicli(a, p);
    auto r = stats::CercaMassimiEquilibrio(s, p);
    EXPECT_EQ(r.Massimo, 2);
    struct Atteso {
        std::int32_t lunghezza, fine;
        std::vector<MembroEquilibrio> membri;
    };
    // From the oldest cycle, 1 and 3 agree at cycles 2 and 3, a run of two ending at 3. 1 and 2
    // agree at cycles 1 and 3 with a break between; 2 and 3 agree only at cycle 3.
    const std::vector<Atteso> coppie{{2, 3, {{1, 1}, {3, 1}}},
                                     {1, 1, {{1, 1}, {2, 1}}} /* the older of two runs of one */,
                                     {1, 3, {{2, 1}, {3, 1}}}};
    ASSERT_EQ(r.Gruppi.size(), coppie.size());
    for (std::size_t i = 0; i < coppie.size(); ++i) {
        EXPECT_EQ(r.Gruppi[i].Lunghezza, coppie[i].lunghezza) << i;
        EXPECT_EQ(r.Gruppi[i].CicloFine, coppie[i].fine) << i;
        EXPECT_EQ(r.Gruppi[i].Membri, coppie[i].membri) << i;
    }
    p.MinCicli = 2;
    EXPECT_EQ(stats::CercaMassimiEquilibrio(s, p).Gruppi.size(), 1u) << "a run equal to the minimum is listed";
    p.MinCicli = 3;
    r = stats::CercaMassimiEquilibrio(s, p);
    EXPECT_TRUE(r.Gruppi.empty());
    EXPECT_EQ(r.Massimo, 0);

    p = ParametriProva(true);
    r = stats::CercaMassimiEquilibrio(stats::ContaSortiteCicli(a, p), p);
    ASSERT_EQ(r.Gruppi.size(), 1u);
    EXPECT_EQ(r.Gruppi[0].Lunghezza, 1);
    EXPECT_EQ(r.Gruppi[0].CicloFine, 3);
    EXPECT_EQ(r.Gruppi[0].Membri, (std::vector<MembroEquilibrio>{{1, 1}, {2, 1}, {3, 1}}));
}

// Long stretches: more than 64 cycles (runs across words of the search) on random
// archives, every group walked cycle by cycle from the oldest.
TEST(EquilibrioStorico, AgreesWithAWalkOverEveryGroupOnRandomArchives) {
    std::size_t confrontati = 0;
    for (unsigned seme = 1; seme <= 3; ++seme) {
        const auto a = prova::ArchivioCasuale(400, "02/01/2020", seme);
        std::mt19937 caso(seme * 11);
        for (bool terzine : {false, true}) {
            stats::ParametriEquilibrio p;
            p.Fine = 400 - static_cast<std::int32_t>(caso() % 10);
            p.EstrazioniPerCiclo = 1 + static_cast<std::int32_t>(caso() % 3);
            // The most cycles that still leave draw 1 out: with Fine 400 and three draws a cycle,
            // 399 / 3 = 133 cycles over draws 2-400. The smallest case, 391 and three, gives 130,
            // still above 64.
            p.Cicli = (p.Fine - 1) / p.EstrazioniPerCiclo;
            for (int k = 0; k < 7; ++k) p.Numeri[caso() % 30 + 1] = true;
            p.Ruote[2] = p.Ruote[5] = true;
            p.Posizioni = {false, true, true, false, false, true};
            p.MinCicli = 2;
            p.MaxRisultati = 100000;
            p.Terzine = terzine;
            // The walk below reads these counts, not the draws, so this test checks the search for
            // runs; the random test of CercaEquilibrio is the one that checks the counting against
            // the draws.
            const auto s = stats::ContaSortiteCicli(a, p);
            const auto k = static_cast<std::size_t>(p.Cicli);
            // (longest, end cycle) of a group of member indexes.
            const auto walk = [&](const std::vector<std::size_t>& g) {
                int run = 0, lungo = 0, fine = 0;
                for (std::size_t c = 1; c <= k; ++c) {
                    bool uguali = true;
                    // Conte starts at the most recent cycle while c starts at the oldest: k - c
                    // maps c = 1 to the last entry and c = k to entry 0.
                    for (std::size_t m : g) uguali = uguali && s.Conte[m][k - c] == s.Conte[g[0]][k - c];
                    run = uguali ? run + 1 : 0;
                    // Strictly greater, so the first of equal runs keeps its end cycle: an
                    // agreement, a break and an agreement give (1, 1), not (1, 3).
                    if (run > lungo) {
                        lungo = run;
                        fine = static_cast<int>(c);
                    }
                }
                return std::make_pair(lungo, fine);
            };
            // Pairs by their members; triples by their numbers with the longest of their wheels.
            std::map<std::vector<int>, int> atteso, trovato;
            const auto chiave = [&](const std::vector<MembroEquilibrio>& g) {
                std::vector<int> c;
                // The factor 100 leaves room for the wheel: 5 on wheel 2 becomes 502, so no two
                // members share a code.
                for (const auto& m : g) c.push_back(terzine ? m.Numero : m.Numero * 100 + m.Ruota);
                std::sort(c.begin(), c.end());
                return c;
            };
            const std::size_t n = s.Membri.size();
            // For pairs h starts at n and the body runs once, with two members. For triples h
            // starts at j + 1, and the break at n comes before it is used as an index.
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j)
                    for (std::size_t h = terzine ? j + 1 : n; h <= n; ++h) {
                        std::vector<std::size_t> g{i, j};
                        if (terzine) {
                            if (h == n) break;
                            g.push_back(h);
                        }
                        const auto [lungo, fine] = walk(g);
                        if (lungo < p.MinCicli) continue;
                        std::vector<MembroEquilibrio> membri;
                        for (std::size_t m : g) membri.push_back(s.Membri[m]);
                        int& v = atteso[chiave(membri)];
                        v = std::max(v, lungo);
                    }
            const auto r = stats::CercaMassimiEquilibrio(s, p);
            for (const auto& g : r.Gruppi) {
                EXPECT_EQ(trovato.count(chiave(g.Membri)), 0u) << "each group once";
                trovato[chiave(g.Membri)] = g.Lunghezza;
                std::vector<std::size_t> indici;
                for (const auto& m : g.Membri)
                    indici.push_back(static_cast<std::size_t>(std::find(s.Membri.begin(), s.Membri.end(), m) - s.Membri.begin()));
                // The run is walked again on the members listed, wheels included: the key of a
                // triple has only numbers, so the maps alone would not notice a length or end
                // cycle belonging to other wheels.
                EXPECT_EQ(walk(indici), std::make_pair(g.Lunghezza, g.CicloFine));
            }
            EXPECT_EQ(trovato, atteso) << "seed " << seme << (terzine ? " triples" : " pairs");
            ASSERT_FALSE(r.Gruppi.empty());
            EXPECT_EQ(r.Massimo, r.Gruppi.front().Lunghezza);
            confrontati += atteso.size();
        }
    }
    EXPECT_GT(confrontati, 20u);
}

} // namespace
