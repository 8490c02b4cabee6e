// The formations late for terno and ambo: a hand-worked archive, the 1.05 mean rule at its
// boundary, and every type's latest group against a backward walk on random archives.
#include "ArchiviProva.h"

#include "common/GruppiNumeri.h"
#include "forecast/methods/FormazioniInRitardo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace forecast::formazioni;

namespace {

// Bari draws 1 2 3 4 5 every time, with the draws listed in vuote missing.
std::vector<common::RecordEstrazione> SempreUguale(int quante, std::vector<int> vuote = {}) {
    // The draw numbers in vuote count from 1, and such a draw gets no wheels at all. Each draw
    // carries the same date, as the search limits are draw numbers and not dates.
    std::vector<common::RecordEstrazione> a;
    for (int d = 1; d <= quante; ++d) {
        const bool vuota = std::count(vuote.begin(), vuote.end(), d) > 0;
        a.push_back(prova::Estrazione("05/01/2021", vuota ? std::vector<prova::Ruota>{} : std::vector<prova::Ruota>{{1, 2, 3, 4, 5}}));
    }
    return a;
}

// Ruote is indexed by wheel number from 1, and QuanteRuote has to agree with the flags set,
// because the mean is divided by it. Inizio keeps its default.
ParametriFormazioni Bari(SorteFormazioni s, std::int32_t fine) {
    ParametriFormazioni p;
    p.Sorte = s;
    p.Fine = fine;
    p.Ruote[1] = true;
    p.QuanteRuote = 1;
    return p;
}

std::vector<std::string> Tipi(const RisultatoFormazioni& r) {
    std::vector<std::string> t;
    for (const auto& riga : r.Righe) t.push_back(riga.Tipo + "|" + std::to_string(riga.Ritardo));
    return t;
}

} // namespace

// 250 draws, two without Bari: 248 counted. Only the terni of 1..5 ever come out, so each
// type's first group that never came out has delay 248 and is listed when 248 reaches its mean.
TEST(FormazioniRitardoCalcolo, HandWorkedTerni) {
    // The thresholds on one wheel are 220.5 for the gemelli, 147 for the cadences and 102.9 for
    // whole decades and figures, all within 248. The half decades need 1175 * 1.05 = 1233.75 and
    // stay out, and the consecutive terni have delay 0 through 1-2-3.
    const auto a = SempreUguale(250, {10, 200});
    const auto r = CalcolaFormazioni(a, Bari(SorteFormazioni::Terno, 250));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ContaEstrazioni, 248);
    EXPECT_EQ(Tipi(*r), (std::vector<std::string>{"Gemelli|248", "Cadenza 1|248", "Decina intera 1|248", "Figura 1|248"}));
    EXPECT_EQ(r->Righe[1].Numeri, " 1 11 21 31 41 51 61 71 81 ");
    EXPECT_DOUBLE_EQ(r->Righe[1].Media, 140);
    // 11 is in the gemelli, the cadence 1 and the decade 1.
    EXPECT_EQ(TestoRicorrenti(r->Ricorrenze), "Numero più ricorrente: 11  (3 volte)");
}

TEST(FormazioniRitardoCalcolo, HandWorkedAmbiWithTheListedFamilies) {
    const AmbiFamiglie f{{{12, 21}}, {{1, 89}}, {{2, 47}, {4, 49}}};
    auto a = SempreUguale(60);
    // The last draw brings the simmetrico 4-49.
    a.push_back(prova::Estrazione("05/01/2021", {{4, 49, 1, 61, 90}}));
    // Draw 61 has no 2, so there it is 4-90 that brings out the even decade 0; decade 1 keeps
    // delay 61, above 43.6 * 1.05 = 45.78.
    const auto r = CalcolaFormazioni(a, Bari(SorteFormazioni::Ambo, 61), f);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->ContaEstrazioni, 61);
    const auto t = Tipi(*r);
    // Vertibili and complementari never came out (61 >= 17.22 and 10.6); the simmetrici did in the last draw.
    EXPECT_NE(std::find(t.begin(), t.end(), "Vertibili|61"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Complementari|61"), t.end());
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) { return s.starts_with("Simmetrici"); }), 0);
    // The even decade 0 (90 2 4 6 8) holds 2-4, out every draw: the decade 1 is the late one.
    const auto pari = std::find_if(r->Righe.begin(), r->Righe.end(), [](const RigaFormazione& x) { return x.Tipo.starts_with("Decina pari"); });
    // This has to be an ASSERT: the checks below dereference pari, which must not be end().
    ASSERT_NE(pari, r->Righe.end());
    EXPECT_EQ(pari->Tipo, "Decina pari 1");
    EXPECT_EQ(pari->Numeri, "10 12 14 16 18 ");
}

// The cadence's mean 140 on one wheel: listed from 147 draws (140 + 7) on.
TEST(FormazioniRitardoCalcolo, TheThresholdIsTheMeanPlusATwentieth) {
    for (const auto& [draws, listed] : std::vector<std::pair<int, bool>>{{146, false}, {147, true}}) {
        const auto r = CalcolaFormazioni(SempreUguale(draws), Bari(SorteFormazioni::Terno, draws));
        const auto t = Tipi(*r);
        EXPECT_EQ(std::find(t.begin(), t.end(), "Cadenza 1|" + std::to_string(draws)) != t.end(), listed) << draws;
    }
}

TEST(FormazioniRitardoCalcolo, AStopGivesNothingAndNoWheelGivesNoRows) {
    const auto a = SempreUguale(100);
    // The callback ends the calculation by returning false, here for an index of 40 or more. A
    // stop gives an empty optional, while no wheel gives a filled one without rows, so a caller
    // can tell the two apart.
    EXPECT_FALSE(CalcolaFormazioni(a, Bari(SorteFormazioni::Terno, 100), {}, [](std::int32_t i) { return i < 40; }));
    ParametriFormazioni p = Bari(SorteFormazioni::Terno, 100);
    p.QuanteRuote = 0;
    p.Ruote = {};
    EXPECT_TRUE(CalcolaFormazioni(a, p)->Righe.empty());
}

namespace {

// A type: its name for each group and the groups' members; elenco when the group is made
// of the listed combinations only.
struct TipoProva {
    // Mean delays on a single wheel; 0 where the kind is not used for that sort.
    double Terno, Ambo;
    std::vector<std::pair<std::string, std::vector<std::vector<int>>>> Gruppi; // name, combinations
};

// scelta marks the k chosen members. It starts with its true values in front, the highest
// permutation, so that prev_permutation passes through each choice once: {1, 31, 61} with k = 2
// gives 1-31, 1-61, 31-61. k must not exceed the size of m, or the fill would run past the end.
std::vector<std::vector<int>> Combinazioni(const std::vector<int>& m, int k) {
    std::vector<std::vector<int>> out;
    std::vector<bool> scelta(m.size(), false);
    std::fill(scelta.begin(), scelta.begin() + k, true);
    do {
        std::vector<int> c;
        for (std::size_t i = 0; i < m.size(); ++i)
            if (scelta[i]) c.push_back(m[i]);
        out.push_back(c);
    } while (std::prev_permutation(scelta.begin(), scelta.end()));
    return out;
}

// The order of the kinds is the order of the expected rows, and the order of the groups within a
// kind settles ties, so neither can be changed freely.
std::vector<TipoProva> TipiProva(int k, const AmbiFamiglie& f, int ruote) {
    auto serie = [](int da, int passo, int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(da + passo * i);
        return v;
    };
    std::vector<TipoProva> t;
    auto tipo = [&](double terno, double ambo, std::vector<std::pair<std::string, std::vector<int>>> gruppi) {
        TipoProva tp{terno, ambo, {}};
        for (auto& [nome, m] : gruppi) tp.Gruppi.emplace_back(nome, Combinazioni(m, k));
        t.push_back(tp);
    };
    tipo(210, 16.5, {{"Gemelli", serie(11, 11, 8)}});
    std::vector<std::pair<std::string, std::vector<int>>> g;
    // n % 10 names the tenth cadence 0, with 10, 20 and so on to 90; standing last, it loses ties
    // to cadences 1 to 9.
    for (int n = 1; n <= 10; ++n) g.emplace_back("Cadenza " + std::to_string(n % 10), serie(n, 10, 9));
    tipo(140, 13.1, g);
    g.clear();
    for (int d = 0; d <= 8; ++d) g.emplace_back("Decina intera " + std::to_string(d), serie(10 * d + 1, 1, 10));
    tipo(98, 10.7, g);
    g.clear();
    // 90 takes the place of 0 in the first even decade, as the numbers run from 1 to 90.
    for (int d = 0; d <= 8; ++d) g.emplace_back("Decina pari " + std::to_string(d), d ? serie(10 * d, 2, 5) : std::vector<int>{90, 2, 4, 6, 8});
    tipo(1175, 43.6, g);
    g.clear();
    for (int d = 0; d <= 8; ++d) g.emplace_back("Decina dispari " + std::to_string(d), serie(10 * d + 1, 2, 5));
    tipo(1175, 43.6, g);
    g.clear();
    for (int fi = 1; fi <= 9; ++fi) g.emplace_back("Figura " + std::to_string(fi), serie(fi, 9, 10));
    tipo(98, 10.7, g);
    // Here the pairs are the combinations themselves: they all go into a single group, whose delay
    // ends as soon as one of them comes out.
    auto elenco = [&](const std::string& nome, double terno, double ambo, const std::vector<std::pair<int, int>>& c) {
        TipoProva tp{terno, ambo, {{nome, {}}}};
        for (auto [x, y] : c) tp.Gruppi[0].second.push_back({x, y});
        t.push_back(tp);
    };
    if (k == 2) {
        elenco("Vertibili", 0, 16.4, f.Vertibili);
        elenco("Complementari", 0, 10.1, f.Complementari);
        elenco("Simmetrici", 0, 10.7, f.Simmetrici);
    }
    // Consecutivi takes part just with a single wheel. The runs stop at 90 without wrapping to 1:
    // for terni the last is 88-89-90.
    if (ruote == 1) {
        TipoProva tp{133, 5.2, {{"Consecutivi", {}}}};
        for (int n = 1; n + k - 1 <= 90; ++n) tp.Gruppi[0].second.push_back(serie(n, 1, k));
        t.push_back(tp);
    }
    if (k == 2) {
        g.clear();
        for (int c = 1; c <= 30; ++c) g.emplace_back("Terzina simm. " + std::string(c < 10 ? " " : "") + std::to_string(c), serie(c, 30, 3));
        tipo(0, 136.6, g);
    }
    g.clear();
    for (int q = 1; q <= 8; ++q) {
        const auto& a = common::GruppoDi(common::TipoGruppi::Radicali, q);
        g.emplace_back("Quartina rad. " + std::string(q < 10 ? " " : "") + std::to_string(q), std::vector<int>(a.begin(), a.end()));
    }
    tipo(2937, 70.3, g);
    g.clear();
    for (int c = 1; c <= 18; ++c) {
        const auto& a = common::GruppoDi(common::TipoGruppi::CinquinaPentagonale, c);
        // This name has no space after the dot, so from 10 on the number follows directly, as in
        // Cinquina pent.10. The names are compared exactly.
        g.emplace_back("Cinquina pent." + std::string(c < 10 ? " " : "") + std::to_string(c), std::vector<int>(a.begin(), a.end()));
    }
    tipo(1175, 43.6, g);
    g.clear();
    for (int c = 1; c <= 15; ++c) {
        const auto& a = common::GruppoDi(common::TipoGruppi::SestinaLumira, c);
        g.emplace_back("Sestina esag. " + std::string(c < 10 ? " " : "") + std::to_string(c), std::vector<int>(a.begin(), a.end()));
    }
    tipo(588, 29.3, g);
    return t;
}

// Walks back from the end, counting the draws with a chosen wheel drawn, to the first
// draw holding one of the group's combinations on a chosen wheel.
std::vector<std::string> FormazioniForzaBruta(const std::vector<common::RecordEstrazione>& a, const ParametriFormazioni& p,
                                              const AmbiFamiglie& f) {
    const int k = static_cast<int>(p.Sorte);
    std::vector<std::string> righe;
    for (const TipoProva& tipo : TipiProva(k, f, p.QuanteRuote)) {
        // Starting from -1 lets a first group with delay 0 be taken; the strict comparison below
        // then keeps the earliest group on a tie.
        int migliore = -1;
        std::string nome;
        for (const auto& [n, combinazioni] : tipo.Gruppi) {
            int ritardo = 0;
            for (int d = p.Fine; d >= p.Inizio; --d) {
                bool contata = false, uscita = false;
                for (int w = 1; w <= 11; ++w) {
                    const auto& r = a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
                    // A first number of 0 marks a wheel not drawn. Skipping it before contata is
                    // set means that a draw with none of the chosen wheels adds nothing to the
                    // delay, and one with several of them counts once.
                    if (!p.Ruote[static_cast<std::size_t>(w)] || r[0] == 0) continue;
                    contata = true;
                    for (const auto& c : combinazioni)
                        uscita = uscita || std::all_of(c.begin(), c.end(), [&](int x) { return std::count(r, r + 5, x) > 0; });
                }
                // Leaving before the increment keeps the draw of the outing out of the delay: a
                // group out in draw p.Fine has delay 0.
                if (uscita) break;
                ritardo += contata ? 1 : 0;
            }
            if (ritardo > migliore) {
                migliore = ritardo;
                nome = n;
            }
        }
        // More wheels shorten the mean: a cadence for terno on ten wheels has 140 / 10 = 14 and
        // threshold 14.7, so delay 15 is listed and 14 is not. The small tolerance keeps an exact
        // hit such as 147 from being lost to rounding.
        const double media = (k == 3 ? tipo.Terno : tipo.Ambo) / p.QuanteRuote;
        if (migliore >= media * 1.05 - 1e-9) righe.push_back(nome + "|" + std::to_string(migliore));
    }
    return righe;
}

} // namespace

TEST(FormazioniRitardoCalcolo, LatestGroupsMatchABackwardWalk) {
    const AmbiFamiglie f{{{12, 21}, {13, 31}, {23, 32}}, {{1, 89}, {2, 88}, {44, 46}}, {{1, 46}, {2, 47}, {45, 90}}};
    for (unsigned seme : {5u, 17u}) {
        auto a = prova::ArchivioCasuale(700, "05/01/2021", seme);
        // About one wheel in seven is blanked in all five places, so that the chosen wheels are
        // missing from some draws; the fixed seed makes the gaps repeatable.
        std::mt19937 rng(seme);
        for (auto& e : a)
            for (int w = 0; w < 11; ++w)
                if (rng() % 7 == 0) std::fill(e.Ruote[w], e.Ruote[w] + 5, std::uint8_t{0});
        struct Caso {
            SorteFormazioni sorte;
            std::vector<int> ruote;
            int inizio, fine;
        };
        // The single-wheel cases bring in Consecutivi, and the later starts check that the search
        // stops at Inizio. On ten wheels even the quartine come within reach for terno: 293.7 *
        // 1.05 is about 308.4, against the 451 draws from 200 to 650.
        for (const Caso& c : std::vector<Caso>{{SorteFormazioni::Terno, {1}, 1, 700},
                                               {SorteFormazioni::Terno, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 200, 650},
                                               {SorteFormazioni::Ambo, {11}, 1, 700},
                                               {SorteFormazioni::Ambo, {3, 7}, 100, 400},
                                               {SorteFormazioni::Ambo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 300, 700}}) {
            ParametriFormazioni p;
            p.Sorte = c.sorte;
            p.Inizio = c.inizio;
            p.Fine = c.fine;
            for (int w : c.ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
            p.QuanteRuote = static_cast<int>(c.ruote.size());
            SCOPED_TRACE(std::to_string(seme) + " sorte " + std::to_string(static_cast<int>(c.sorte)) + " wheels " +
                         std::to_string(p.QuanteRuote) + " from " + std::to_string(c.inizio));
            const auto r = CalcolaFormazioni(a, p, f);
            ASSERT_TRUE(r);
            // Comparing the whole lists checks the thresholds, the order of the kinds and the ties
            // as well as the delays; members and means are not compared here.
            EXPECT_EQ(Tipi(*r), FormazioniForzaBruta(a, p, f));
        }
    }
}
