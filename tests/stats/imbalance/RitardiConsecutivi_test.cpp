// The consecutive delays and their historical maxima: worked by hand on small Bari
// archives, and both checked against a literal walk over the map of outings on random
// archives with wheels missing from some draws.
#include "RitardiProva.h"

#include "stats/imbalance/RitardiConsecutivi.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using ritardiprova::Con;
using ritardiprova::Vuota;
using stats::RigaRitardiConsecutivi;

// n Bari draws, 1 January 2021 onwards; the draws counted back from the last (1 = the
// last) at the given places hold the number, the others only 81..85.
std::vector<common::RecordEstrazione> BariConsecutivi(int n, const std::vector<std::pair<int, prova::Ruota>>& dove) {
    std::vector<std::vector<prova::Ruota>> ruote(static_cast<std::size_t>(n), {{81, 82, 83, 84, 85}});
    for (const auto& [indietro, r] : dove) ruote[static_cast<std::size_t>(n - indietro)] = {r};
    return ritardiprova::Archivio(ruote);
}

stats::ParametriRitardiConsecutivi ParametriConsecutivi(int n, std::vector<int> numeri, int quanti, int j) {
    stats::ParametriRitardiConsecutivi p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = n;
    for (int x : numeri) p.Numeri[static_cast<std::size_t>(x)] = true;
    p.Ruote[1] = true;
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    p.Quanti = quanti;
    p.Consecutivi = j;
    p.MaxRisultati = 100;
    return p;
}

std::string DataBari(int n, int indietro) {
    return vb::FormatData(vb::DateSerial(2021, 1, n - indietro + 1));
}

TEST(RitardiConsecutiviStorici, TheBestRunOfTheWorkedExample) {
    // Hits 3, 10 and 30 draws back over 40: delays 3, 7, 20 and the cut 10.
    const auto a = BariConsecutivi(40, {{3, Con(5)}, {10, Con(5)}, {30, Con(5)}});
    struct Caso {
        int j, minimo, globale;
        std::vector<std::int32_t> ritardi;
        std::string data;
    };
    for (const Caso& c : {Caso{2, 0, 27, {7, 20}, DataBari(40, 3)},
                          Caso{2, 8, 20, {7, 20}, DataBari(40, 3)} /* 7 below the minimum adds nothing */,
                          Caso{1, 0, 20, {20}, DataBari(40, 10)},
                          Caso{3, 0, 30, {3, 7, 20}, ""} /* the run reaches the end draw */,
                          Caso{4, 0, 0, {}, ""} /* only J delays: no run, the cut one never enters */,
                          Caso{2, 21, 0, {}, ""} /* every run sums to 0 */}) {
        auto p = ParametriConsecutivi(40, {5}, 1, c.j);
        p.Minimo = c.minimo;
        const auto r = stats::MassimiRitardiConsecutivi(a, p);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].Globale, c.globale) << c.j << " " << c.minimo;
        EXPECT_EQ(r[0].Ritardi, c.ritardi) << c.j << " " << c.minimo;
        EXPECT_EQ(r[0].Data, c.data) << c.j << " " << c.minimo;
    }
}

TEST(RitardiConsecutiviStorici, EqualSumsKeepTheRecentRunAndNoDelaysAreLost) {
    // Out every 4th draw back from the end: delays 4, 4, 4, ... the first run wins.
    std::vector<std::pair<int, prova::Ruota>> ogni4;
    for (int k = 4; k <= 40; k += 4) ogni4.push_back({k, Con(5)});
    auto p = ParametriConsecutivi(40, {5}, 1, 2);
    const auto r = stats::MassimiRitardiConsecutivi(BariConsecutivi(40, ogni4), p);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Globale, 8);
    EXPECT_EQ(r[0].Data, "") << "the most recent of the equal runs";

    // 900 hits in a row, then 50 draws without it before them: the best run needs the
    // delay of 51 before the 900th hit, further back than 800 delays.
    std::vector<std::pair<int, prova::Ruota>> fitti;
    for (int k = 1; k <= 900; ++k) fitti.push_back({k, Con(5)});
    fitti.push_back({951, Con(5)});
    p = ParametriConsecutivi(960, {5}, 1, 2);
    const auto lungo = stats::MassimiRitardiConsecutivi(BariConsecutivi(960, fitti), p);
    ASSERT_EQ(lungo.size(), 1u);
    EXPECT_EQ(lungo[0].Globale, 52);
    EXPECT_EQ(lungo[0].Ritardi, (std::vector<std::int32_t>{1, 51}));
    EXPECT_EQ(lungo[0].Data, DataBari(960, 899));
}

TEST(RitardiConsecutiviAttuali, CurrentAndPastDelaysWithTheMinimum) {
    // Back from the end: 5 out at 1, 2, 8 and 14, a draw without Bari at 4.
    const auto a = BariConsecutivi(20, {{1, Con(5)}, {2, Con(5)}, {4, Vuota}, {8, Con(5)}, {14, Con(5)}, {5, Con(7)}});
    struct Caso {
        int numero, j, minimo, globale;
        std::vector<std::int32_t> ritardi;
    };
    for (const Caso& c : {Caso{5, 4, 0, 0 + 1 + 5 + 6, {0, 1, 5, 6}} /* the draw without Bari not counted */,
                          Caso{5, 4, 6, 6, {0, 1, 5, 6}} /* 1 and 5 below the minimum */,
                          Caso{5, 1, 0, 0, {0}}, Caso{5, 6, 0, 12, {0, 1, 5, 6}} /* hits ran out */,
                          Caso{7, 3, 99, 3, {3}} /* the current delay counts whatever the minimum */,
                          Caso{9, 3, 0, 0, {}}}) {
        auto p = ParametriConsecutivi(20, {c.numero}, 1, c.j);
        p.Minimo = c.minimo;
        const auto r = stats::CalcolaRitardiConsecutivi(a, p);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].Globale, c.globale) << c.numero << " " << c.j << " " << c.minimo;
        EXPECT_EQ(r[0].Ritardi, c.ritardi) << c.numero << " " << c.j << " " << c.minimo;
    }
}

TEST(RitardiConsecutiviAttuali, GroupsRankedAcrossWheelsAndCut) {
    // Bari: 5 at 1 back, 7 at 3 back, both at 6 back (one hit for the pair). Cagliari: 5 at 9 back.
    std::vector<std::vector<prova::Ruota>> ruote(10, {{81, 82, 83, 84, 85}, {81, 82, 83, 84, 85}});
    ruote[9][0] = {5, 81, 82, 83, 84};
    ruote[7][0] = {7, 81, 82, 83, 84};
    ruote[4][0] = {5, 7, 81, 82, 83};
    ruote[1][1] = {5, 81, 82, 83, 84};
    const auto a = ritardiprova::Archivio(ruote);
    auto p = ParametriConsecutivi(10, {5, 7}, 2, 3);
    p.Ruote[2] = true;
    auto r = stats::CalcolaRitardiConsecutivi(a, p);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(stats::TestoGruppoConsecutivi(r[0]), " 5- 7");
    EXPECT_EQ(r[0].Ruota, 2) << "Cagliari's pair has waited longer";
    EXPECT_EQ(r[0].Ritardi, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(r[1].Ritardi, (std::vector<std::int32_t>{0, 2, 3}));

    // Singles: CA 5 (8), BA 5 (0 + 5), BA 7 (2 + 3), CA 7 never out (0) cut by K.
    p.Quanti = 1;
    p.MaxRisultati = 3;
    r = stats::CalcolaRitardiConsecutivi(a, p);
    ASSERT_EQ(r.size(), 3u);
    const std::vector<std::pair<int, int>> attese{{5, 2}, {5, 1}, {7, 1}};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::make_pair(r[i].Numeri[0], r[i].Ruota), attese[i]) << i;
}

// The map of outings read literally: one character per draw back from the end, "9" for a
// wheel not drawn, "0" not out, the position otherwise; each group scanned character by
// character as the window's searches describe it.
struct MappaLetterale {
    const std::vector<common::RecordEstrazione>& Archivio;
    std::array<std::array<std::string, 91>, 12> celle;
    MappaLetterale(const std::vector<common::RecordEstrazione>& a, const stats::ParametriRitardiConsecutivi& p)
        : Archivio(a) {
        const int n = p.Periodo.Fine - p.Periodo.Inizio + 1;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            for (auto& c : celle[static_cast<std::size_t>(w)]) c.assign(static_cast<std::size_t>(n), '0');
            for (int q = 1; q <= n; ++q) {
                const auto& r = a[static_cast<std::size_t>(p.Periodo.Fine - q)].Ruote[w - 1];
                for (int x = 1; x <= 90; ++x) {
                    char& ch = celle[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)][static_cast<std::size_t>(q - 1)];
                    if (r[0] == 0) ch = '9';
                }
                if (r[0] == 0) continue;
                for (int pos = 1; pos <= 5; ++pos)
                    if (p.Posizioni[static_cast<std::size_t>(pos)] && r[static_cast<std::size_t>(pos - 1)] != 0)
                        celle[static_cast<std::size_t>(w)][r[static_cast<std::size_t>(pos - 1)]][static_cast<std::size_t>(q - 1)] =
                            static_cast<char>('0' + pos);
            }
        }
    }
    // 'N' not drawn, 'S' hit, '.' counting draw without a hit.
    char Stato(int w, const RigaRitardiConsecutivi& g, std::size_t i) const {
        char s = '.';
        for (int m = 0; m < g.Quanti; ++m) {
            const char ch = celle[static_cast<std::size_t>(w)][static_cast<std::size_t>(g.Numeri[static_cast<std::size_t>(m)])][i];
            if (ch == '9') return 'N';
            if (ch != '0') s = 'S';
        }
        return s;
    }
};

RigaRitardiConsecutivi AttualeLetterale(const MappaLetterale& m, RigaRitardiConsecutivi g,
                                        const stats::ParametriRitardiConsecutivi& p) {
    const std::size_t n = static_cast<std::size_t>(p.Periodo.Fine - p.Periodo.Inizio + 1);
    std::size_t i = 0;
    for (int c = 1; c <= p.Consecutivi; ++c) {
        int gap = 0;
        while (i < n && m.Stato(g.Ruota, g, i) != 'S') gap += m.Stato(g.Ruota, g, i++) == '.';
        if (i >= n) break;
        ++i;
        const int valore = c == 1 ? gap : gap + 1;
        g.Ritardi.push_back(valore);
        if (c == 1 || valore >= p.Minimo) g.Globale += valore;
    }
    return g;
}

RigaRitardiConsecutivi StoricoLetterale(const MappaLetterale& m, RigaRitardiConsecutivi g,
                                        const stats::ParametriRitardiConsecutivi& p) {
    const std::size_t n = static_cast<std::size_t>(p.Periodo.Fine - p.Periodo.Inizio + 1);
    std::vector<int> ritardi;
    std::vector<std::size_t> chiusura;
    int conta = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char s = m.Stato(g.Ruota, g, i);
        if (s == '.') ++conta;
        if (s != 'S') continue;
        ritardi.push_back(conta + 1);
        chiusura.push_back(i);
        conta = 0;
    }
    if (conta > 0) ritardi.push_back(conta);
    int migliore = 0;
    std::size_t da = 0;
    const auto j = static_cast<std::size_t>(p.Consecutivi);
    for (std::size_t s = 0; s + j < ritardi.size(); ++s) {
        int somma = 0;
        for (std::size_t k = s; k < s + j; ++k) somma += ritardi[k] >= p.Minimo ? ritardi[k] : 0;
        if (somma > migliore) {
            migliore = somma;
            da = s;
        }
    }
    if (migliore == 0) return g;
    g.Globale = migliore;
    g.Ritardi.assign(ritardi.begin() + static_cast<std::ptrdiff_t>(da), ritardi.begin() + static_cast<std::ptrdiff_t>(da + j));
    if (da > 0) {
        const std::string d(m.Archivio[static_cast<std::size_t>(p.Periodo.Fine - 1) - chiusura[da - 1]].Data, 8);
        g.Data = d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4);
    }
    return g;
}

TEST(RitardiConsecutiviStorici, BothSearchesAgreeWithALiteralWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 3; ++seme) {
        auto a = prova::ArchivioCasuale(300, "01/01/2021", seme);
        std::mt19937 caso(seme);
        // Cagliari missing from a draw in seven.
        for (auto& r : a) {
            if (caso() % 7 == 0)
                for (auto& x : r.Ruote[1]) x = 0;
        }
        for (int quanti = 1; quanti <= 3; ++quanti) {
            auto p = ParametriConsecutivi(300, {}, quanti, static_cast<int>(caso() % 5) + 1);
            for (int k = 0; k < 8; ++k) p.Numeri[caso() % 90 + 1] = true;
            p.Ruote[2] = true;
            p.Posizioni = {false, true, false, true, true, false};
            p.Minimo = static_cast<int>(caso() % 12);
            p.Periodo.Inizio = 1 + static_cast<int>(caso() % 40);
            p.MaxRisultati = 100000;
            const MappaLetterale m(a, p);
            std::size_t k = 0;
            for (bool x : p.Numeri) k += x;
            const std::size_t gruppi = quanti == 1 ? k : quanti == 2 ? k * (k - 1) / 2 : k * (k - 1) * (k - 2) / 6;
            for (bool storico : {false, true}) {
                const auto r = storico ? stats::MassimiRitardiConsecutivi(a, p) : stats::CalcolaRitardiConsecutivi(a, p);
                ASSERT_EQ(r.size(), gruppi * 2) << "each group on each wheel";
                for (std::size_t i = 0; i < r.size(); ++i) {
                    if (i > 0) {
                        EXPECT_GE(r[i - 1].Globale, r[i].Globale) << "ranked by the sum";
                    }
                    RigaRitardiConsecutivi g;
                    g.Numeri = r[i].Numeri;
                    g.Quanti = r[i].Quanti;
                    g.Ruota = r[i].Ruota;
                    const auto atteso = storico ? StoricoLetterale(m, g, p) : AttualeLetterale(m, g, p);
                    EXPECT_EQ(r[i].Globale, atteso.Globale) << seme << " " << quanti << " " << storico;
                    EXPECT_EQ(r[i].Ritardi, atteso.Ritardi) << seme << " " << quanti << " " << storico;
                    EXPECT_EQ(r[i].Data, atteso.Data) << seme << " " << quanti << " " << storico;
                }
            }
        }
    }
}

} // namespace
