// The Lotto quindicine tabulati of one wheel (the Libro and the Quindicine tabulato, and their books
// of the 90 numbers) against a literal walk of their loops, record by record, on small random
// archives of two wheels whose chosen wheel is empty in the first draws.
#include "LibroProva.h"
#include "common/Lotto.h"
#include "rational/books/ListeLibro.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

namespace {

using namespace rational::libri;
using common::TabellaEstrazioni;

using Archivio = libroprova::ArchivioRuote<2>; // [draw - 1][wheel - 1]

TabellaEstrazioni TabellaDueRuote(const Archivio& a) { return libroprova::TabellaRuote<2>(a); }

// Wheel 2 is empty (zeros) in the first vuote draws.
Archivio CasualeDueRuote(std::mt19937& rng, int quante, int vuote, int massimo) {
    return libroprova::CasualeRuote<2>(rng, quante, vuote, massimo);
}

// ---- The loops as the windows run them (kept here only, as the reference).

constexpr int kDecine[7][2] = {{0, 0}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};

struct Walk {
    const Archivio& a;
    int ruota;
    std::int32_t fine;
    int volte, limite;
    const std::array<int, 5>& Leggi(std::int32_t d) const {
        return a[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(ruota - 1)];
    }
    bool Esce(std::int32_t d, int n) const {
        const auto& v = Leggi(d);
        return std::find(v.begin(), v.end(), n) != v.end();
    }
    // The forward search after the outing in draw i; credita(x) for each member; returns whether
    // the outing is examined.
    template <typename Membro, typename Credita>
    bool Avanti(std::int32_t i, Membro&& membro, Credita&& credita) const {
        int colpo = 0;
        for (std::int32_t m = i + 1; m <= fine; ++m) {
            if (limite) {
                if (++colpo > 3) return true;
                if (colpo > limite) continue;
            }
            bool uno = false;
            for (int x : Leggi(m))
                if (membro(x)) {
                    credita(x);
                    uno = true;
                }
            if (uno) return true;
        }
        return false;
    }
};

// The one-wheel windows: PrimiSortiti(n, x) over every x.
std::vector<std::int32_t> UnaRuota(const Walk& w, bool libro) {
    std::vector<std::int32_t> primi(91 * 91, 0);
    auto cerca = [&](int n, auto membro, std::array<int, 91>& casi) {
        for (std::int32_t d = w.fine; d >= 1; --d) {
            if (casi[n] >= w.volte) break;
            if (!w.Esce(d, n) || d == w.fine) continue;
            if (w.Avanti(d, membro, [&](int x) { ++primi[static_cast<std::size_t>(n * 91 + x)]; })) ++casi[n];
        }
    };
    std::array<int, 91> casi{};
    if (libro) {
        for (int q = 1; q <= 6; ++q)
            for (int p = 0; p < 2; ++p) {
                casi.fill(0);
                for (int n = 1; n <= 90; ++n)
                    if (common::Quindicina(n) == q)
                        cerca(
                            n, [&](int x) { return x > 0 && common::Decina(x) == kDecine[q][p]; }, casi);
            }
    } else {
        for (int n = 1; n <= 90; ++n)
            cerca(
                n, [&](int x) { return x > 0 && common::Quindicina(x) == common::Quindicina(n); }, casi);
    }
    return primi;
}

// The 90-number books: the shown cells (n, x, Quindicina(x)) and the ambi of the next draws.
struct Libro90 {
    std::vector<std::int32_t> Primi = std::vector<std::int32_t>(91 * 91, 0);
    std::map<std::tuple<int, int, int>, std::int32_t> Ambi;
    std::array<std::int32_t, 91> Massimo{};
};

// famiglia: 0 the Libro (two decine per quindicina), else the groups searched themselves, read
// under x's own group: 6 quindicine, 9 decine or 15 Lumira sestine.
Libro90 Completo(const Walk& w, int famiglia) {
    const bool libro = famiglia == 0;
    const int G = libro ? 6 : famiglia;
    auto gruppo = [&](int x) {
        return G == 6 ? common::Quindicina(x) : G == 9 ? common::Decina(x) : common::SestinaLumira(x);
    };
    std::map<std::tuple<int, int, int>, std::int32_t> primi;
    std::vector<std::int32_t> ambi(91 * 91 * 91, 0);
    Libro90 l;
    std::array<int, 91> usciteAmbo{};
    auto passo = [&](int n, int p, std::vector<std::array<int, 16>>& casi) {
        for (std::int32_t i = w.fine; i >= 1; --i) {
            bool tutti = true;
            for (int q = 1; q <= G; ++q) tutti = tutti && casi[n][q] >= w.volte;
            if (tutti) break;
            if (!w.Esce(i, n)) continue;
            if (p == 1 && usciteAmbo[n] < w.volte) {
                ++usciteAmbo[n];
                if (i == w.fine) {
                    --usciteAmbo[n];
                } else {
                    const auto& s = w.Leggi(i + 1);
                    for (int x = 0; x < 5; ++x)
                        for (int y = x + 1; y < 5; ++y) {
                            if (s[x] == 0 || s[y] == 0) continue;
                            auto& c = ambi[static_cast<std::size_t>((n * 91 + s[x]) * 91 + s[y])];
                            ++c;
                            l.Massimo[n] = std::max(l.Massimo[n], c);
                            ++ambi[static_cast<std::size_t>((n * 91 + s[y]) * 91 + s[x])];
                        }
                }
            }
            if (i == w.fine) continue;
            for (int q = 1; q <= G; ++q) {
                if (casi[n][q] >= w.volte) continue;
                auto membro = [&](int x) {
                    return x > 0 && (libro ? common::Decina(x) == kDecine[q][p - 1] : gruppo(x) == q);
                };
                if (w.Avanti(i, membro, [&](int x) { ++primi[{n, x, q}]; })) ++casi[n][q];
            }
        }
    };
    std::vector<std::array<int, 16>> casi(91);
    if (libro) {
        for (int g = 1; g <= 6; ++g)
            for (int p = 1; p <= 2; ++p) {
                casi.assign(91, {});
                for (int n = 1; n <= 90; ++n)
                    if (common::Quindicina(n) == g) passo(n, p, casi);
            }
    } else {
        for (int n = 1; n <= 90; ++n) passo(n, 1, casi);
    }
    for (const auto& [k, v] : primi) {
        const auto [n, x, q] = k;
        if (gruppo(x) == q) l.Primi[static_cast<std::size_t>(n * 91 + x)] = v;
    }
    for (int n = 1; n <= 90; ++n)
        for (int x = 1; x <= 90; ++x)
            for (int y = x + 1; y <= 90; ++y)
                if (const auto v = ambi[static_cast<std::size_t>((n * 91 + x) * 91 + y)]) l.Ambi[{n, x, y}] = v;
    return l;
}

::testing::AssertionResult Uguali(const Libro& l, const Libro90& atteso) {
    std::map<std::tuple<int, int, int>, std::int32_t> ambi;
    for (int n = 1; n <= 90; ++n)
        for (const auto& am : l.Ambi[static_cast<std::size_t>(n)]) ambi[{n, am.A, am.B}] = am.Volte;
    if (l.Primi != atteso.Primi) return ::testing::AssertionFailure() << "counts differ";
    if (ambi != atteso.Ambi) return ::testing::AssertionFailure() << "ambi differ";
    if (l.MassimoAmbo != atteso.Massimo) return ::testing::AssertionFailure() << "most ambo differs";
    return ::testing::AssertionSuccess();
}

TEST(TabulatoQuindicineCasuale, EveryRuleAgreesWithTheLiteralWalk) {
    std::mt19937 rng(46101);
    for (int prova = 0; prova < 12; ++prova) {
        // A pool of 30 numbers covers quindicine 1 and 2 often; the full 90 the far groups.
        const auto a = CasualeDueRuote(rng, 40, 6, prova % 2 ? 90 : 30);
        for (RegolaLibro r : {RegolaLibro::DecineDellaQuindicina, RegolaLibro::Gruppo}) {
            const bool libro = r == RegolaLibro::DecineDellaQuindicina;
            const SorgenteLibro s(TabellaDueRuote(a), 2, FamigliaLibro::Quindicine, r);
            for (std::int32_t fine : {1, 3, 7, 25, 40}) {
                ParametriLibro p;
                p.Fine = fine;
                p.Volte = prova % 6 == 0 ? 0 : 1 + prova % 4;
                p.LimiteColpi = prova % 4;
                const Walk w{a, 2, fine, p.Volte, p.LimiteColpi};
                ASSERT_EQ(CalcolaTabulatoQuindicine(s, p).Primi, UnaRuota(w, libro)) << prova << " end " << fine;

                const Libro l = CalcolaLibro(s, p);
                const Libro90 atteso = Completo(w, libro ? 0 : 6);
                ASSERT_TRUE(Uguali(l, atteso)) << prova << " end " << fine;
            }
        }
    }
}

// The tabulati of the 90 numbers by decina and by Lumira sestina on one wheel.
TEST(TabulatoQuindicineCasuale, DecineAndSestineOfOneWheelAgreeWithTheLiteralWalk) {
    std::mt19937 rng(52101);
    for (int prova = 0; prova < 10; ++prova) {
        const auto a = CasualeDueRuote(rng, 40, 6, prova % 2 ? 90 : 30);
        for (FamigliaLibro f : {FamigliaLibro::Decine, FamigliaLibro::SestineLumira}) {
            const SorgenteLibro s(TabellaDueRuote(a), 2, f, RegolaLibro::Gruppo);
            for (std::int32_t fine : {1, 7, 40}) {
                ParametriLibro p;
                p.Fine = fine;
                p.Volte = prova % 5 == 0 ? 0 : 1 + prova % 4;
                p.LimiteColpi = prova % 4;
                const Libro l = CalcolaLibro(s, p);
                const Libro90 atteso = Completo(Walk{a, 2, fine, p.Volte, p.LimiteColpi}, QuantiGruppi(f));
                ASSERT_TRUE(Uguali(l, atteso)) << prova << " end " << fine;
            }
        }
    }
    EXPECT_EQ(MembriDi(FamigliaLibro::Decine, 9), (std::vector<int>{81, 82, 83, 84, 85, 86, 87, 88, 89, 90}));
    const auto g = Griglia(nullptr, FamigliaLibro::Decine, 2, 3, false);
    EXPECT_EQ(g.Celle.size(), 100u);
    EXPECT_EQ(g.Righe.front(), 11);
    EXPECT_EQ(g.Colonne.back(), 30);
}

// The cases the windows' rules turn on, on hand-made draws of wheel 1.
TEST(TabulatoQuindicineCasi, PassesQuindicinaAndHiddenColumns) {
    auto archivio = [](std::vector<std::array<int, 5>> righe) {
        Archivio a;
        for (const auto& r : righe) a.push_back({r, std::array<int, 5>{}});
        return a;
    };
    ParametriLibro p;
    // 15 then a draw of 11 and 14: the Quindicine tabulato credits both; the Libro too (decina 2,
    // second pass), and the first pass of 15 (decina 1) finds nothing before the end.
    {
        const auto a = archivio({{15, 40, 50, 60, 70}, {11, 14, 33, 44, 55}, {80, 81, 82, 83, 84}});
        p.Fine = 3;
        for (RegolaLibro r : {RegolaLibro::DecineDellaQuindicina, RegolaLibro::Gruppo}) {
            const Libro l =
                CalcolaTabulatoQuindicine(SorgenteLibro(TabellaDueRuote(a), 1, FamigliaLibro::Quindicine, r), p);
            EXPECT_EQ(l.Conteggio(15, 11), 1);
            EXPECT_EQ(l.Conteggio(15, 14), 1);
        }
    }
    // 3 then a draw of 17 only: the Libro's second pass credits 17, outside the grid of
    // quindicina 1; the Quindicine tabulato goes on past 16-30 and credits nothing.
    {
        const auto a = archivio({{3, 40, 50, 60, 70}, {17, 33, 44, 55, 66}, {80, 81, 82, 83, 84}});
        p.Fine = 3;
        const Libro libro = CalcolaTabulatoQuindicine(
            SorgenteLibro(TabellaDueRuote(a), 1, FamigliaLibro::Quindicine, RegolaLibro::DecineDellaQuindicina), p);
        EXPECT_EQ(libro.Conteggio(3, 17), 1);
        const auto g = Griglia(&libro, FamigliaLibro::Quindicine, 1, 1, false);
        for (const auto& c : g.Celle) EXPECT_EQ(c, "0");
        const Libro quind = CalcolaTabulatoQuindicine(
            SorgenteLibro(TabellaDueRuote(a), 1, FamigliaLibro::Quindicine, RegolaLibro::Gruppo), p);
        EXPECT_EQ(quind.Conteggio(3, 17), 0);
    }
    // Limit "1' colpo": an outing two draws before the end with no hit next is passed over
    // (colpo 4 does not exist); the older outing counts.
    {
        const auto a = archivio({{1, 40, 50, 60, 70},
                                 {2, 33, 44, 55, 66},
                                 {80, 81, 82, 83, 84},
                                 {1, 40, 50, 60, 70},
                                 {33, 44, 55, 66, 77},
                                 {80, 81, 82, 83, 84}});
        p.Fine = 6;
        p.Volte = 1;
        p.LimiteColpi = 1;
        const Libro l = CalcolaTabulatoQuindicine(
            SorgenteLibro(TabellaDueRuote(a), 1, FamigliaLibro::Quindicine, RegolaLibro::Gruppo), p);
        EXPECT_EQ(l.Conteggio(1, 2), 1);
    }
}

TEST(TabulatoQuindicineListe, OneWheelListingAndBookHeading) {
    Libro l;
    l.Primi[1 * 91 + 2] = 9;
    l.Primi[1 * 91 + 3] = 10;
    l.Primi[1 * 91 + 4] = 27;
    const auto righe = RigheTabulatoRuota(l, "Bari      ");
    EXPECT_EQ(righe[0], "BARI Probabilità d'uscita dei numeri da  1 a 15 ");
    EXPECT_EQ(righe[1], " ");
    EXPECT_EQ(righe[2], " 1)   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  ");
    EXPECT_EQ(righe[3], "     --  --  --  --  --  --  --  --  --  --  --  --  --  --  --");
    EXPECT_EQ(righe[4], "      S  90  91 108   S   S   S   S   S   S   S   S   S   S   S   %");
    EXPECT_EQ(righe[5], " ");
    // 15 numbers of four lines, then two blank lines; quindicina 3 keeps its trailing blank here.
    EXPECT_EQ(righe[2 + 60], " ");
    EXPECT_EQ(righe[2 + 61], " ");
    EXPECT_EQ(righe[2 * 64], "BARI Probabilità d'uscita dei numeri da 31 a 45 ");
    EXPECT_EQ(righe.size(), 6u * 64u);
    EXPECT_EQ(RigheTabulato(l, "Bari      ")[0], "BARI Probabilità d'uscita dei numeri da  1 a 15 ");
}

} // namespace
