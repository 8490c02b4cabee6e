// The lists of the sets of five to seven numbers whose terni add up the most, against every set
// counted one by one: a list holds exactly the sets above its floor, and a question about some
// positions never answers less than the best set among them.
#include "stats/formationdelays/InsiemiTerni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <random>
#include <vector>

namespace {

namespace rf = stats::ritformazioni;

// Terni of n numbers, each the same whichever order its numbers come in.
std::vector<std::int32_t> Tavola(int n, const std::function<std::int32_t(int, int, int)>& valore) {
    const auto N = static_cast<std::size_t>(n);
    std::vector<std::int32_t> f(N * N * N, 0);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                const std::int32_t v = valore(a, b, c);
                const int p[3] = {a, b, c};
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j)
                        for (int k = 0; k < 3; ++k)
                            if (i != j && j != k && i != k)
                                f[(static_cast<std::size_t>(p[i]) * N + static_cast<std::size_t>(p[j])) * N +
                                  static_cast<std::size_t>(p[k])] = v;
            }
    return f;
}

struct InsiemeContato {
    rf::Bits posti;
    std::int32_t valore;
};

// Every set of r of the n numbers, with its sum.
std::vector<InsiemeContato> OgniInsieme(const std::vector<std::int32_t>& f, int n, int r) {
    const auto N = static_cast<std::size_t>(n);
    std::vector<InsiemeContato> tutti;
    std::vector<int> x;
    const auto passo = [&](auto&& self, int da, std::int32_t somma) -> void {
        if (static_cast<int>(x.size()) == r) {
            tutti.push_back({rf::Bits::Di(x), somma});
            return;
        }
        for (int c = da; c < n; ++c) {
            std::int32_t piu = 0;
            for (std::size_t i = 0; i < x.size(); ++i)
                for (std::size_t j = i + 1; j < x.size(); ++j)
                    piu += f[(static_cast<std::size_t>(x[i]) * N + static_cast<std::size_t>(x[j])) * N + static_cast<std::size_t>(c)];
            x.push_back(c);
            self(self, c + 1, somma + piu);
            x.pop_back();
        }
    };
    passo(passo, 0, 0);
    return tutti;
}

struct Tabella {
    const char* nome;
    int n;
    std::vector<std::int32_t> f;
};

std::vector<Tabella> Tabelle() {
    std::mt19937 rng(5);
    // Terni alike, as over a long history: more sets of six and seven near the top than a list
    // keeps.
    std::poisson_distribution<int> uscite(7);
    std::vector<std::int32_t> caso(18 * 18 * 18);
    for (auto& v : caso) v = uscite(rng);
    const auto a18 = [&](int a, int b, int c) { return caso[static_cast<std::size_t>((a * 18 + b) * 18 + c)]; };
    // A short period, where most terni never came out.
    std::vector<std::int32_t> rari(17 * 17 * 17);
    for (auto& v : rari) v = rng() % 40 == 0 ? 1 : 0;
    return {
        {"alike", 18, Tavola(18, a18)},
        {"a few numbers ahead", 16, Tavola(16, [&](int a, int b, int c) { return (a < 6) + (b < 6) + (c < 6) + a18(a, b, c) % 3; })},
        {"mostly never out", 17, Tavola(17, [&](int a, int b, int c) { return rari[static_cast<std::size_t>((a * 17 + b) * 17 + c)]; })},
        {"all alike", 18, Tavola(18, [](int, int, int) { return 3; })},
    };
}

// Limits small enough for these few numbers to meet every one of them: the greatest terni, a
// size, the sets met on the way to it and a list cut where a sum changes.
const rf::LimitiInsiemi kStretti{400, 1000, 3000, 300};

// Each table's lists under the small limits and, for terni alike, the program's own.
struct Caso {
    const Tabella* tabella;
    rf::LimitiInsiemi limiti;
    std::vector<rf::ElencoInsiemi> elenchi;
};

const std::vector<Caso>& Casi() {
    static const std::vector<Tabella> tabelle = Tabelle();
    static const std::vector<Caso> casi = [] {
        std::vector<Caso> v;
        for (const Tabella& t : tabelle) {
            v.push_back({&t, kStretti, rf::InsiemiMigliori(t.f.data(), t.n, 7, kStretti)});
            if (std::string(t.nome) == "alike") v.push_back({&t, {}, rf::InsiemiMigliori(t.f.data(), t.n, 7)});
        }
        return v;
    }();
    return casi;
}

double CombinazioniInsiemi(int n, int k) {
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

TEST(InsiemiTerni, ListsHoldExactlyTheSetsAboveTheirFloor) {
    for (const Caso& caso : Casi()) {
        const Tabella& t = *caso.tabella;
        const rf::LimitiInsiemi& limiti = caso.limiti;
        const auto& elenchi = caso.elenchi;
        ASSERT_EQ(elenchi.size(), 8u) << t.nome;
        for (int r = 5; r <= 7; ++r) {
            const rf::ElencoInsiemi& e = elenchi[static_cast<std::size_t>(r)];
            if (e.Vuoto()) continue;
            SCOPED_TRACE(std::string(t.nome) + " r " + std::to_string(r) + " list of " + std::to_string(limiti.elenco));
            EXPECT_TRUE(std::is_sorted(e.valori.begin(), e.valori.end(), std::greater<>()));
            std::vector<std::pair<rf::Bits, std::int32_t>> sopra;
            for (const InsiemeContato& x : OgniInsieme(t.f, t.n, r))
                if (x.valore > e.oltre) sopra.push_back({x.posti, x.valore});
            ASSERT_EQ(sopra.size(), e.valori.size());
            std::sort(sopra.begin(), sopra.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t q = 0; q < e.valori.size(); ++q) {
                EXPECT_EQ(e.posti[q].Conta(), r);
                const auto it = std::lower_bound(sopra.begin(), sopra.end(), e.posti[q],
                                                 [](const auto& a, const rf::Bits& b) { return a.first < b; });
                ASSERT_TRUE(it != sopra.end() && it->first == e.posti[q]);
                EXPECT_EQ(it->second, e.valori[q]);
            }
            // By pair: never less than the best set holding both, nor more than the best of all.
            std::vector<std::int32_t> coppia(static_cast<std::size_t>(t.n * t.n), -1);
            for (const InsiemeContato& x : OgniInsieme(t.f, t.n, r))
                for (int a = 0; a < t.n; ++a)
                    for (int b = 0; b < t.n; ++b)
                        if (a != b && x.posti.Ha(a) && x.posti.Ha(b)) {
                            auto& v = coppia[static_cast<std::size_t>(a * t.n + b)];
                            v = std::max(v, x.valore);
                        }
            ASSERT_EQ(e.coppie.size(), coppia.size());
            for (std::size_t q = 0; q < coppia.size(); ++q) {
                if (q / static_cast<std::size_t>(t.n) == q % static_cast<std::size_t>(t.n)) continue;
                EXPECT_GE(e.coppie[q], coppia[q]) << q;
                EXPECT_LE(e.coppie[q], e.valori.front()) << q;
            }
            // By position: the listed sets holding it, in the list's order.
            for (int p = 0; p < t.n; ++p) {
                std::vector<std::int32_t> attesi;
                for (std::size_t q = 0; q < e.valori.size(); ++q)
                    if (e.posti[q].Ha(p)) attesi.push_back(e.valori[q]);
                EXPECT_EQ(e.valoriCon[static_cast<std::size_t>(p)], attesi) << p;
                for (const rf::Bits& b : e.postiCon[static_cast<std::size_t>(p)]) EXPECT_TRUE(b.Ha(p));
            }
        }
    }
}

TEST(InsiemiTerni, ListsAreCutWhereASumChangesAndLeftOutWhereAllTie) {
    const auto tabelle = Tabelle();
    // Terni alike: every set of five listed, those of six and seven cut below the top; where
    // the limits are small, every size.
    const auto& stretti = Casi()[0].elenchi;
    const auto& alike = Casi()[1].elenchi;
    EXPECT_EQ(static_cast<double>(alike[5].valori.size()), CombinazioniInsiemi(18, 5));
    for (int r = 5; r <= 7; ++r) {
        for (const auto* elenchi : {&alike, &stretti}) {
            const rf::ElencoInsiemi& e = (*elenchi)[static_cast<std::size_t>(r)];
            if (r == 5 && elenchi == &alike) continue;
            ASSERT_FALSE(e.Vuoto()) << r;
            EXPECT_LT(static_cast<double>(e.valori.size()), CombinazioniInsiemi(18, r)) << r;
            EXPECT_GT(e.valori.back(), e.oltre) << r;
        }
        EXPECT_LE(stretti[static_cast<std::size_t>(r)].valori.size(), kStretti.elenco) << r;
    }
    // Every terno the same: the sets of six and seven, all tied, are too many to list.
    const auto uguali = rf::InsiemiMigliori(tabelle[3].f.data(), tabelle[3].n, 7);
    EXPECT_FALSE(uguali[5].Vuoto());
    EXPECT_TRUE(uguali[6].Vuoto());
    EXPECT_TRUE(uguali[7].Vuoto());
    // Too few numbers, or no size of five: nothing to list.
    EXPECT_TRUE(rf::InsiemiMigliori(tabelle[0].f.data(), 4, 7)[5].Vuoto());
    EXPECT_EQ(rf::InsiemiMigliori(tabelle[0].f.data(), tabelle[0].n, 4).size(), 5u);
}

TEST(InsiemiTerni, TheBestAmongSomePositionsIsNeverUnderstated) {
    std::mt19937 rng(17);
    for (const Caso& caso : Casi()) {
        const Tabella& t = *caso.tabella;
        const auto& elenchi = caso.elenchi;
        for (int r = 5; r <= 7; ++r) {
            const rf::ElencoInsiemi& e = elenchi[static_cast<std::size_t>(r)];
            if (e.Vuoto()) continue;
            SCOPED_TRACE(std::string(t.nome) + " r " + std::to_string(r));
            const std::vector<InsiemeContato> tutti = OgniInsieme(t.f, t.n, r);
            // Positions many and few, a given one among them or not, asked to reach sums low and high.
            for (int prova = 0; prova < 12; ++prova) {
                rf::Bits dentro;
                const int quanti = r + static_cast<int>(rng() % static_cast<unsigned>(t.n - r + 1));
                std::vector<int> tutte(static_cast<std::size_t>(t.n));
                for (int i = 0; i < t.n; ++i) tutte[static_cast<std::size_t>(i)] = i;
                std::shuffle(tutte.begin(), tutte.end(), rng);
                for (int i = 0; i < quanti; ++i) dentro.Metti(tutte[static_cast<std::size_t>(i)]);
                const int con = tutte[0];
                std::int32_t migliore = -1, miglioreCon = -1;
                for (const InsiemeContato& x : tutti) {
                    if (!dentro.Contiene(x.posti)) continue;
                    migliore = std::max(migliore, x.valore);
                    if (x.posti.Ha(con)) miglioreCon = std::max(miglioreCon, x.valore);
                }
                for (const std::int64_t serve : {std::int64_t{0}, std::int64_t{migliore}, std::int64_t{migliore} + 1,
                                                 std::int64_t{e.valori.front()} + 1}) {
                    const std::int32_t tra = rf::MassimoTra(e.valori, e.posti, e.oltre, dentro, serve);
                    const std::int32_t traCon = rf::MassimoTra(e.valoriCon[static_cast<std::size_t>(con)],
                                                               e.postiCon[static_cast<std::size_t>(con)], e.oltre, dentro, serve);
                    // Never below the best, and below what is asked only when the best is.
                    EXPECT_GE(tra, migliore) << serve;
                    EXPECT_GE(traCon, miglioreCon) << serve;
                }
            }
            // Every position there: the best set of all, read first.
            rf::Bits tutte;
            for (int i = 0; i < t.n; ++i) tutte.Metti(i);
            EXPECT_EQ(rf::MassimoTra(e.valori, e.posti, e.oltre, tutte, 0), e.valori.front());
        }
    }
}

} // namespace
