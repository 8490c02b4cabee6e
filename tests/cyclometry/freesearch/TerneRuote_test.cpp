// The three-wheel search against the claims and the placement pass walked literally on
// random draws, the cases worked by hand, and the single-wheel search beside it.
#include "ArchiviProva.h"

#include "cyclometry/freesearch/RicercaLibera.h"
#include "cyclometry/freesearch/RuotaSingola.h"
#include "cyclometry/freesearch/TerneRuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using cyclometry::InsiemeRuote;
using cyclometry::OpzioniInsiemi;
using cyclometry::freesearch::CercaTerneRuote;
using cyclometry::freesearch::FonteIsotopia;
using Posizioni = std::array<std::array<int, 4>, 4>;

// Checks the three-wheel search by comparing it with a second, slower implementation that tries
// the wheel triples one after another. Letterale computes the expected triples, Cerca runs the
// real search and brings its results to the same type, and the random test demands equal lists,
// order included. Hand-made draws then pin single rules: claiming, isotopy, adjacency, missing
// wheels. The tests at the end cover the text keys that store a result, the search on one wheel,
// and the refusals of its numbers. A rule changed in the search must be changed in Letterale too,
// or the random test fails.
struct TernaAttesa {
    std::array<int, 3> Ruote;
    // First index the wheel within the triple, second the searched number; the value is its
    // position from 1 to 5, or 0 if it is not marked on that wheel.
    Posizioni Posti;
    bool operator==(const TernaAttesa&) const = default;
};

// Each wheel, position by position and number by number, claims the unclaimed numbers it
// holds; a triple needs w1 to leave some, w2 to claim some and leave some, w3 to finish;
// then the numbers are placed position by position over the three wheels.
std::vector<TernaAttesa> Letterale(const common::RecordEstrazione& e, const std::vector<int>& n, bool isotopi,
                                   bool consecutive, FonteIsotopia fonte, const std::array<bool, 12>& scelte) {
    std::vector<TernaAttesa> trovate;
    // A single zero makes the wheel count as not drawn, whatever its other numbers are.
    const auto intera = [&e](int w) {
        return std::none_of(std::begin(e.Ruote[w - 1]), std::end(e.Ruote[w - 1]), [](int x) { return x == 0; });
    };
    struct Presa {
        // The index is that within the triple, 0 to 2, not the wheel number; -1 means still
        // unclaimed.
        int Ruota = -1, Posto = 0;
    };
    // Adds to the claims of the earlier wheels and returns how many numbers this wheel took, so
    // the calls must run in the order w1, w2, w3.
    const auto rivendica = [&](int w, int indice, std::vector<Presa>& prese) {
        int nuove = 0;
        for (int p = 0; p < 5; ++p)
            for (std::size_t k = 0; k < n.size(); ++k)
                if (prese[k].Ruota < 0 && e.Ruote[w - 1][p] == n[k]) {
                    prese[k] = {indice, p + 1};
                    ++nuove;
                    // One drawn number serves one searched number: with 5, 5, 80 a lone 5 claims
                    // the first entry and leaves the second open.
                    break;
                }
        return nuove;
    };
    const auto tutte = [](const std::vector<Presa>& prese) {
        return std::all_of(prese.begin(), prese.end(), [](const Presa& p) { return p.Ruota >= 0; });
    };
    // The bounds keep w1 < w2 < w3 within 11 wheels, so a triple is tried once and the results
    // come in ascending order.
    for (int w1 = 1; w1 <= 9; ++w1)
        for (int w2 = w1 + 1; w2 <= 10; ++w2)
            for (int w3 = w2 + 1; w3 <= 11; ++w3) {
                if (!scelte[w1] || !scelte[w2] || !scelte[w3]) continue; // wheels not played
                if (!intera(w1) || !intera(w2) || !intera(w3)) continue;
                std::vector<Presa> prese(n.size());
                const int a = rivendica(w1, 0, prese);
                // An empty list of numbers stops here too: nothing is claimed, so a is 0.
                if (a == 0 || tutte(prese)) continue;
                // With two numbers, one on w1 and one on w2, the set is already complete here, so
                // fewer than three numbers give no triple.
                if (rivendica(w2, 1, prese) == 0 || tutte(prese)) continue;
                // The count is not needed: something was still open, so a complete set after this
                // call means that w3 took it.
                rivendica(w3, 2, prese);
                if (!tutte(prese)) continue;
                const std::array<int, 3> w{w1, w2, w3};
                Posizioni posti{};
                // Placement starts afresh and ignores who claimed what; a drawn position can be
                // used once per wheel.
                std::array<std::array<bool, 5>, 3> usato{};
                std::vector<bool> posto(n.size(), false);
                // Position is the outer loop, so a number held by two wheels goes to the one where
                // it stands earlier, even if another wheel claimed it. At equal positions the
                // earlier wheel of the triple wins.
                for (int p = 0; p < 5; ++p)
                    for (std::size_t k = 0; k < n.size(); ++k)
                        for (std::size_t r = 0; r < 3; ++r)
                            if (!posto[k] && !usato[r][p] && e.Ruote[w[r] - 1][p] == n[k]) {
                                posto[k] = usato[r][p] = true;
                                posti[r][k] = p + 1;
                            }
                if (std::find(posto.begin(), posto.end(), false) != posto.end()) continue;
                // These are the positions that the isotopy check reads: either the placement above
                // or the claims, rewritten in the same layout.
                Posizioni prova{};
                if (fonte == FonteIsotopia::Assegnazione) prova = posti;
                else
                    for (std::size_t k = 0; k < n.size(); ++k)
                        prova[static_cast<std::size_t>(prese[k].Ruota)][k] = prese[k].Posto;
                if (isotopi) {
                    bool comune = false;
                    // Isotopic means that one position is marked on all three wheels, whichever
                    // number stands there. Starting at 1 keeps the zeros of unmarked numbers from
                    // matching.
                    for (int p = 1; p <= 5; ++p) {
                        bool ovunque = true;
                        for (std::size_t r = 0; r < 3; ++r)
                            ovunque = ovunque && std::find(prova[r].begin(), prova[r].end(), p) != prova[r].end();
                        comune = comune || ovunque;
                    }
                    if (!comune) continue;
                }
                // Neighbours by index, without wrapping: 9, 10, 11 passes, while 1, 10, 11 does
                // not.
                if (consecutive && (w2 != w1 + 1 || w3 != w2 + 1)) continue;
                trovate.push_back({w, fonte == FonteIsotopia::Assegnazione ? posti : prova});
            }
    return trovate;
}

std::vector<TernaAttesa> Cerca(const common::RecordEstrazione& e, const std::vector<int>& n, bool isotopi,
                               bool consecutive, FonteIsotopia fonte,
                               const std::array<bool, 12>& scelte = OpzioniInsiemi{}.Scelte) {
    OpzioniInsiemi o;
    o.Scelte = scelte;
    o.Isotopi = isotopi;
    o.Consecutive = consecutive;
    std::vector<TernaAttesa> trovate;
    for (const InsiemeRuote& i : CercaTerneRuote(e, n, o, fonte)) {
        // Checked here because the conversion below keeps three wheels and would hide a wrong
        // count.
        EXPECT_EQ(i.Quante, 3);
        trovate.push_back({{i.Ruote[0], i.Ruote[1], i.Ruote[2]}, i.Posizioni});
    }
    return trovate;
}

TEST(CyclometryTerneRuote, MatchesTheLiteralWalkOnRandomDraws) {
    std::mt19937 gen(4242);
    // Numbers stop at 14, with five to a wheel, so that hits are frequent; moneta has six equal
    // outcomes and serves for the various odds.
    std::uniform_int_distribution<int> numero(1, 14), quanti(0, 4), moneta(0, 5);
    int conTerne = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        common::RecordEstrazione e{};
        for (int w = 0; w < 11; ++w) {
            if (moneta(gen) == 0) continue; // a wheel not drawn that day
            std::vector<int> ruota;
            // Draws again on a repeat, as a wheel holds five different numbers.
            while (ruota.size() < 5) {
                const int x = numero(gen);
                if (std::find(ruota.begin(), ruota.end(), x) == ruota.end()) ruota.push_back(x);
            }
            std::copy(ruota.begin(), ruota.end(), e.Ruote[w]);
        }
        std::vector<int> n;
        // Takes from zero to four numbers, and repeats are allowed, so the empty list and equal
        // numbers are covered.
        for (int k = quanti(gen); k > 0; --k) n.push_back(numero(gen));
        const bool isotopi = moneta(gen) < 2, consecutive = moneta(gen) == 0;
        // The report plays only its ticked wheels: now and then some are left out.
        std::array<bool, 12> scelte{};
        // On every third draw a wheel is left out one time in six; otherwise the whole set is
        // ticked. moneta is not called in that other case, so changing this condition shifts the
        // random numbers of the draws that follow.
        for (int w = 1; w <= 11; ++w) scelte[static_cast<std::size_t>(w)] = prova % 3 != 0 || moneta(gen) != 0;
        for (FonteIsotopia fonte : {FonteIsotopia::Assegnazione, FonteIsotopia::Rivendicazione}) {
            const auto attese = Letterale(e, n, isotopi, consecutive, fonte, scelte);
            ASSERT_EQ(Cerca(e, n, isotopi, consecutive, fonte, scelte), attese) << "draw " << prova;
            conTerne += attese.empty() ? 0 : 1;
        }
    }
    // Two empty lists are equal too, so without this floor the comparison could pass while finding
    // nothing.
    EXPECT_GT(conTerne, 300) << "the random draws must reach the interesting cases";
}

// Wheels by index, 1 Bari; the others hold 60..64.
common::RecordEstrazione Estrazione(std::vector<std::pair<int, prova::Ruota>> ruote) {
    // Filler numbers are not among those searched by the tests, so an unlisted wheel cannot claim
    // anything.
    std::vector<prova::Ruota> tutte(11, prova::Ruota{60, 61, 62, 63, 64});
    for (const auto& [w, r] : ruote) tutte[static_cast<std::size_t>(w - 1)] = r;
    return prova::Estrazione("01/01/2021", tutte);
}

TEST(CyclometryTerneRuote, CasesWorkedByHand) {
    struct Caso {
        const char* Nome;
        std::vector<std::pair<int, prova::Ruota>> Ruote;
        std::vector<int> Numeri;
        bool Isotopi, Consecutive;
        std::vector<std::array<int, 3>> Terne;
    };
    // For 17 on two wheels, Bari claims 5, then Cagliari or Firenze claims 17, and wheel 5 brings
    // 80: two triples. Cagliari - Firenze - wheel 5 fails because nobody holds the 5, and Bari -
    // Cagliari - Firenze because 80 is missing.
    const std::vector<Caso> casi = {
        {"one number on each wheel",
         {{1, {5, 1, 2, 3, 4}}, {3, {17, 1, 2, 3, 4}}, {5, {80, 1, 2, 3, 4}}},
         {5, 17, 80},
         false,
         false,
         {{1, 3, 5}}},
        {"17 on two wheels",
         {{1, {5, 1, 2, 3, 4}}, {2, {17, 1, 2, 3, 4}}, {3, {17, 6, 7, 8, 9}}, {5, {80, 1, 2, 3, 4}}},
         {5, 17, 80},
         false,
         false,
         {{1, 2, 5}, {1, 3, 5}}},
        {"the first two wheels hold them all",
         {{1, {5, 17, 2, 3, 4}}, {2, {80, 1, 2, 3, 4}}, {3, {17, 6, 7, 8, 9}}},
         {5, 17, 80},
         false,
         false,
         {}},
        {"a second wheel claiming nothing",
         {{1, {5, 1, 2, 3, 4}}, {3, {17, 80, 2, 3, 4}}},
         {5, 17, 80},
         false,
         false,
         {}},
        {"a repeated number on two wheels",
         {{1, {5, 1, 2, 3, 4}}, {2, {5, 6, 7, 8, 9}}, {4, {80, 1, 2, 3, 4}}},
         {5, 5, 80},
         false,
         false,
         {{1, 2, 4}}},
        {"one 5 never stands for both", {{1, {5, 1, 2, 3, 4}}, {4, {80, 1, 2, 3, 4}}}, {5, 5, 80}, false, false, {}},
        {"two numbers", {{1, {5, 1, 2, 3, 4}}, {2, {17, 1, 2, 3, 4}}}, {5, 17}, false, false, {}},
        {"isotopic, third position",
         {{1, {1, 2, 5, 3, 4}}, {3, {1, 2, 17, 3, 4}}, {5, {1, 2, 80, 3, 4}}},
         {5, 17, 80},
         true,
         false,
         {{1, 3, 5}}},
        {"not isotopic",
         {{1, {1, 2, 5, 3, 4}}, {3, {1, 2, 17, 3, 4}}, {5, {1, 2, 3, 80, 4}}},
         {5, 17, 80},
         true,
         false,
         {}},
        {"consecutive, no wrap to Bari",
         {{1, {5, 1, 2, 3, 4}}, {10, {17, 1, 2, 3, 4}}, {11, {80, 1, 2, 3, 4}}},
         {17, 80, 5},
         false,
         true,
         {}},
        {"consecutive Torino Venezia Nazionale",
         {{9, {5, 1, 2, 3, 4}}, {10, {17, 1, 2, 3, 4}}, {11, {80, 1, 2, 3, 4}}},
         {5, 17, 80},
         false,
         true,
         {{9, 10, 11}}},
    };
    for (const Caso& c : casi) {
        std::vector<std::array<int, 3>> terne;
        for (const auto& t :
             Cerca(Estrazione(c.Ruote), c.Numeri, c.Isotopi, c.Consecutive, FonteIsotopia::Assegnazione))
            terne.push_back(t.Ruote);
        EXPECT_EQ(terne, c.Terne) << c.Nome;
    }
    // Nazionale missing takes part in no triple.
    auto e = Estrazione({{1, {5, 1, 2, 3, 4}}, {2, {17, 1, 2, 3, 4}}, {11, {80, 1, 2, 3, 4}}});
    // 80 still stands in first position, and 1, 2, 11 would be a triple; the zero in fifth
    // position is enough to exclude the wheel.
    e.Ruote[10][4] = 0;
    EXPECT_TRUE(Cerca(e, {5, 17, 80}, false, false, FonteIsotopia::Assegnazione).empty());
}

TEST(CyclometryTerneRuote, PlacementMarksTheEarlierPositionAndKeysHoldIt) {
    // 17 claimed by Cagliari at 4, but standing at 1 on Firenze: the board marks Firenze.
    const auto e = Estrazione({{1, {5, 1, 2, 3, 4}}, {2, {6, 7, 8, 17, 80}}, {3, {17, 9, 10, 11, 12}}});
    OpzioniInsiemi o;
    const auto terne = CercaTerneRuote(e, std::vector<int>{5, 17, 80}, o, FonteIsotopia::Assegnazione);
    ASSERT_EQ(terne.size(), 0u) << "Cagliari completes the set before Firenze";
    const auto altre = Estrazione({{1, {5, 1, 2, 3, 4}}, {2, {6, 7, 8, 17, 13}}, {3, {17, 80, 10, 11, 12}}});
    const auto t = CercaTerneRuote(altre, std::vector<int>{5, 17, 80}, o, FonteIsotopia::Assegnazione);
    ASSERT_EQ(t.size(), 1u);
    // The key has two digits per wheel, then four per wheel giving the position of each searched
    // number. Cagliari's four are zeros: its claim on 17 was needed to form the triple, but
    // placement gave 17 to Firenze at position 1.
    EXPECT_EQ(cyclometry::freesearch::ChiaveCombinazione(t[0]), "010203"
                                                                "1000"
                                                                "0000"
                                                                "0120");
    const auto r = CercaTerneRuote(altre, std::vector<int>{5, 17, 80}, o, FonteIsotopia::Rivendicazione);
    ASSERT_EQ(r.size(), 1u);
    // Under the claims the same triple keeps 17 on Cagliari at position 4, and Firenze marks just
    // the 80 at position 2.
    EXPECT_EQ(cyclometry::freesearch::ChiaveCombinazione(r[0]), "010203"
                                                                "1000"
                                                                "0400"
                                                                "0020");
    InsiemeRuote letta;
    ASSERT_TRUE(cyclometry::freesearch::LeggiChiaveCombinazione("010203100000000120", letta));
    EXPECT_EQ(letta.Quante, 3);
    // Third wheel, second number: the 1 in the closing "0120".
    EXPECT_EQ(letta.Posizioni[2][1], 1);
}

TEST(CyclometryRuotaSingola, WheelsHoldingEveryNumberWithTheirKeys) {
    auto e =
        Estrazione({{1, {45, 1, 2, 3, 4}}, {3, {77, 9, 8, 12, 6}}, {4, {1, 2, 3, 4, 45}}, {11, {45, 77, 12, 3, 0}}});
    std::array<bool, 12> tutte{};
    tutte.fill(true);
    const auto ruote = [&](std::vector<int> n, const std::array<bool, 12>& scelte) {
        std::vector<std::string> chiavi;
        for (const auto& i : cyclometry::freesearch::CercaRuoteSingole(e, n, scelte))
            chiavi.push_back(cyclometry::freesearch::ChiaveCombinazione(i));
        return chiavi;
    };
    // A single-wheel key is the wheel in two digits, "00", then four position digits: 45 is first
    // on Bari and fifth on wheel 4.
    EXPECT_EQ(ruote({45}, tutte), (std::vector<std::string>{"01001000", "04005000"}))
        << "Nazionale has a missing number";
    // Position digits follow the order of the search, not of the draw: 12 stands fourth and 77
    // first, hence 41.
    EXPECT_EQ(ruote({12, 77}, tutte), (std::vector<std::string>{"03004100"}));
    // No number to search gives no wheel, although an empty list could be said to stand on any of
    // them.
    EXPECT_TRUE(ruote({}, tutte).empty());
    // Bari and wheel 4 do hold these five, but a result has room for four positions.
    EXPECT_TRUE(ruote({45, 1, 2, 3, 4}, tutte).empty()) << "more than four numbers";
    auto senzaBari = tutte;
    senzaBari[1] = false;
    EXPECT_EQ(ruote({45}, senzaBari), (std::vector<std::string>{"04005000"}));

    InsiemeRuote letta;
    ASSERT_TRUE(cyclometry::freesearch::LeggiChiaveCombinazione("03004100", letta));
    EXPECT_EQ(letta.Quante, 1);
    EXPECT_EQ(letta.Ruote[0], 3);
    EXPECT_EQ(letta.Posizioni[0], (std::array<int, 4>{4, 1, 0, 0}));
    // In order: a second pair other than 00, a wheel beyond 11, a digit too few, a position beyond
    // 5.
    for (const char* guasta : {"03014100", "12004100", "0300410", "03004900"})
        EXPECT_FALSE(cyclometry::freesearch::LeggiChiaveCombinazione(guasta, letta)) << guasta;
}

TEST(CyclometryRuotaSingola, NumbersRefusedOnOneWheel) {
    using cyclometry::freesearch::ControllaNumeri;
    using cyclometry::freesearch::MessaggioNumeri;
    using cyclometry::freesearch::RifiutoNumeri;
    struct Caso {
        std::vector<int> Numeri;
        bool Tutti;
        RifiutoNumeri Atteso;
    };
    // On one wheel a repeat is refused even with the flag off, since a wheel cannot hold a number
    // twice; the flag matters for the empty list alone.
    for (const Caso& c : std::vector<Caso>{{{}, true, RifiutoNumeri::Pochi},
                                           {{}, false, RifiutoNumeri::Nessuno},
                                           {{45}, true, RifiutoNumeri::Nessuno},
                                           {{30, 41, 30}, true, RifiutoNumeri::Uguali},
                                           {{30, 41, 30}, false, RifiutoNumeri::Uguali}})
        EXPECT_EQ(ControllaNumeri(c.Numeri, 1, c.Tutti), c.Atteso) << c.Numeri.size();
    EXPECT_EQ(MessaggioNumeri(RifiutoNumeri::Pochi, 1, false), "Deve essere valorizzato almeno un numero!");
    EXPECT_EQ(MessaggioNumeri(RifiutoNumeri::Pochi, 1, true), "Deve essere valorizzato almeno un numero da ricercare!");
    EXPECT_EQ(MessaggioNumeri(RifiutoNumeri::Uguali, 1, true), "Non sono permessi numeri uguali!");
    // Over three wheels the pair of 30s is accepted, as the two can stand on different wheels.
    EXPECT_EQ(ControllaNumeri(std::vector<int>{30, 30, 41}, 3, true), RifiutoNumeri::Nessuno);
    EXPECT_EQ(ControllaNumeri(std::vector<int>{30, 41}, 3, true), RifiutoNumeri::Pochi);
    EXPECT_EQ(MessaggioNumeri(RifiutoNumeri::Pochi, 3, false), "Devono essere valorizzati almeno 3 numeri!");

    // The stored formula of one wheel: two equal numbers to search name the second box.
    const auto f = cyclometry::freesearch::FormulaDaCaselle({7, 0, 40, 7}, {15, 0, 0, 0, 0, 0}, "", 1);
    EXPECT_EQ(f.Messaggio, "Non sono permessi numeri uguali!");
    EXPECT_TRUE(f.Avvertimento);
    EXPECT_EQ(f.Casella, 4);
    // Two equal numbers to play name the box of the later one, gaps before it included.
    const auto d = cyclometry::freesearch::FormulaDaCaselle({7, 0, 0, 0}, {15, 0, 9, 15, 0, 0}, "", 1);
    EXPECT_EQ(d.Messaggio, "Non sono permessi numeri da giocare uguali!");
    EXPECT_TRUE(d.DaGiocare);
    // Here the place counts from 0 with the gap included, so the second 15 is 3. Without the
    // one-wheel argument, the similar 4, 0, 9, 4 in the formula box test gives 2, its rank among
    // the filled boxes.
    EXPECT_EQ(d.Casella, 3);
    const auto g = cyclometry::freesearch::FormulaDaCaselle({7, 0, 40, 0}, {15, 16, 0, 0, 0, 0}, "G", 1);
    EXPECT_EQ(g.Messaggio, "");
    EXPECT_EQ(g.Formula.NumeriDaCercare, "  7 40");
}

} // namespace
