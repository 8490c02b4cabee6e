// Marking a stake as a sum of the slip's amount boxes: every stake the bet windows accept
// is shown exactly, or refused before the print.
#include "SchedinaProva.h"

#include "bets/slips/modStampaSchedina.h"
#include "bets/slips/modStampaSchedinaC.h"
#include "bets/slips/modStampaSchedinaD.h"
#include "bets/slips/modStampaSchedinaG.h"
#include "common/Errore.h"

#include <cmath>
#include <set>

using namespace bets;

namespace {

Importo Euro(double e) { return Importo::Da(e); }

// Every sum of distinct boxes, by brute force over all the subsets.
template <std::size_t N>
std::set<std::int64_t> SommeComponibili(const std::array<Importo, N>& tagli, std::size_t primo = 0) {
    // Bit b of m stands for box primo + b, so n boxes take 2^n passes: 8192 for the 13 Lotto
    // boxes. The shift needs n below 32. Sums stay in integer units, so equal amounts compare
    // equal, and the set merges subsets with the same total. The empty subset puts 0 in the set.
    std::set<std::int64_t> somme;
    std::size_t n = N - primo;
    for (std::uint32_t m = 0; m < (1u << n); ++m) {
        std::int64_t s = 0;
        for (std::size_t b = 0; b < n; ++b)
            if (m & (1u << b)) s += tagli[primo + b].Unita();
        somme.insert(s);
    }
    return somme;
}

// The marking as it was first written: the largest box that fits, box by box.
template <class It>
std::vector<int> Avido(Importo importo, It inizio, It fine) {
    // The boxes must come largest first, and the result holds positions counted from inizio, not
    // amounts.
    std::vector<int> scelte;
    for (It i = inizio; i != fine && importo > Importo(); ++i)
        if (importo - *i >= Importo()) {
            scelte.push_back(static_cast<int>(i - inizio));
            importo -= *i;
        }
    // A zero amount gives an empty list, which is a success; a remainder gives {-1}, which no
    // position can equal. With boxes 2, 1.50 and 1, an amount of 2.50 takes the 2, is left with
    // 0.50 and ends as {-1}, although 1.50 + 1 would make it.
    return importo == Importo() ? scelte : std::vector<int>{-1};
}

TEST(Importi, LottoExamples) {
    // An empty list means accepted with nothing to mark, as for 0; nullopt means refused. Columns
    // run from 0, the 200 box, to 12, the 0.05 box.
    struct {
        double euro;
        std::optional<std::vector<int>> colonne;
    } casi[] = {
        {4, std::vector<int>{6, 8}},            // 3 + 1
        {7.50, std::vector<int>{5, 7, 9}},      // 5 + 2 + 0.50
        {1.15, std::vector<int>{8, 11, 12}},    // 1 + 0.10 + 0.05
        {391.85, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {200, std::vector<int>{0}},
        {0, std::vector<int>{}},
        {0.40, std::nullopt},  // 0.20 + 0.10 + 0.05 leaves 0.05
        {45, std::nullopt},    // every box below 50 makes 41.85
        {0.03, std::nullopt},
        {391.90, std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(ScomponiImportoLotto(Euro(c.euro)), c.colonne) << c.euro;
}

TEST(Importi, EveryLottoStakeTheBetWindowAcceptsIsMarkedExactlyOrRefused) {
    // A stake box takes any multiple of 0.05 up to the bet's limit of 200 euro.
    const auto componibili = SommeComponibili(TagliLotto);
    // Counting in whole cents keeps binary fractions out of the 4000 stakes tried.
    for (std::int64_t cent = 5; cent <= 20000; cent += 5) {
        Importo importo = Importo::Centesimi(cent);
        auto colonne = ScomponiImportoLotto(importo);
        // Checks both directions: a stake that some subset makes must not be refused, and one that
        // no subset makes must not be accepted.
        ASSERT_EQ(colonne.has_value(), componibili.count(importo.Unita()) > 0) << importo.Testo();
        if (!colonne) continue;
        Importo somma;
        for (std::size_t i = 0; i < colonne->size(); ++i) {
            // Strictly rising columns prove that no box is used twice, which the sum alone would
            // not show.
            if (i > 0) {
                ASSERT_LT((*colonne)[i - 1], (*colonne)[i]) << importo.Testo() << ": each box once";
            }
            somma += TagliLotto[static_cast<std::size_t>((*colonne)[i])];
        }
        ASSERT_EQ(somma, importo) << importo.Testo();
        auto avido = Avido(importo, TagliLotto.begin(), TagliLotto.end());
        // Where the greedy choice comes out even, the result must be that same choice and not
        // another combination with the same sum.
        if (avido != std::vector<int>{-1}) {
            ASSERT_EQ(*colonne, avido) << importo.Testo();
        }
    }
}

TEST(Importi, TenELottoFindsTheExactBoxes) {
    // Boxes are numbered from 1, the 1 euro box, to 6, the 10 euro box, and are listed largest
    // first.
    struct {
        double euro;
        std::optional<std::vector<int>> caselle;
    } casi[] = {
        {1, std::vector<int>{1}},     {1.50, std::vector<int>{2}}, {2, std::vector<int>{3}},
        {3, std::vector<int>{4}},     {5, std::vector<int>{5}},    {10, std::vector<int>{6}},
        {4, std::vector<int>{4, 1}},  {4.50, std::vector<int>{4, 2}}, {7, std::vector<int>{5, 3}},
        {22.50, std::vector<int>{6, 5, 4, 3, 2, 1}},
        {2.50, std::vector<int>{2, 1}},    // 2.00 first would leave 0.50
        {7.50, std::vector<int>{5, 2, 1}}, // 5 + 2 would leave 0.50
        {25, std::nullopt},
        {0.50, std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(ScomponiImporto10eLotto(Euro(c.euro)), c.caselle) << c.euro;

    std::array<Importo, 6> tagli;
    // Turns the table round so that Avido meets the largest box first: box 6 goes to position 0
    // and box 1 to position 5. Entry 0 of Importi10eLotto is not read.
    for (int k = 1; k <= 6; ++k) tagli[static_cast<std::size_t>(6 - k)] = Importi10eLotto[static_cast<std::size_t>(k)];
    const auto componibili = SommeComponibili(tagli);
    // Runs past 22.50, the sum of the six boxes, so that stakes too large for the slip are tried
    // as well.
    for (std::int64_t cent = 5; cent <= 2500; cent += 5) {
        Importo importo = Importo::Centesimi(cent);
        auto caselle = ScomponiImporto10eLotto(importo);
        ASSERT_EQ(caselle.has_value(), componibili.count(importo.Unita()) > 0) << importo.Testo();
        if (!caselle) continue;
        Importo somma;
        for (int k : *caselle) somma += Importi10eLotto[static_cast<std::size_t>(k)];
        ASSERT_EQ(somma, importo) << importo.Testo();
        auto avido = Avido(importo, tagli.begin(), tagli.end());
        if (avido != std::vector<int>{-1}) {
            // Turns positions back into box numbers, 0 into 6 and 5 into 1. The {-1} mark has to
            // be tested before this step, which would turn it into 7.
            for (int& j : avido) j = 6 - j;
            ASSERT_EQ(*caselle, avido) << importo.Testo() << ": the largest boxes when they fit";
        }
    }
}

class Marcatura : public prova::Stampa {};

TEST_F(Marcatura, AStakeIsMarkedInItsRow) {
    ImpostaSchedinaLotto();
    auto punti = Punti([] { StampaImportoLotto(Euro(7.50), 2); });
    std::vector<std::pair<double, double>> posti;
    for (const auto& p : punti) posti.push_back(prova::Posto(p));
    // Stake rows are 379 apart, so row 2 lies at 6258. Columns are 325 apart from 1074: 7.50 is 5
    // + 2 + 0.50, columns 5, 7 and 9, at 2699, 3349 and 3999.
    const double y = 5500 + 2 * 379;
    EXPECT_EQ(posti, (std::vector<std::pair<double, double>>{{1074 + 5 * 325, y}, {1074 + 7 * 325, y}, {1074 + 9 * 325, y}}));
    EXPECT_TRUE(Punti([] { StampaImportoLotto(Importo(), 1); }).empty()) << "no stake, no dot";
}

TEST_F(Marcatura, AStakeTheSlipCannotShowIsRefusedNotMarkedInPart) {
    ImpostaSchedinaLotto();
    EXPECT_TRUE(ControllaImportoLotto(Euro(41.85)));
    EXPECT_FALSE(ControllaImportoLotto(Euro(0.40)));
    ImpostaSchedina10eLotto();
    EXPECT_FALSE(ControllaImporto10eLotto(Euro(25)));
    // Comparing the whole list also proves that the accepted 41.85 raised no message.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{
                              "L'importo di 0,40 euro non si può segnare sulla schedina: nessuna combinazione delle "
                              "sue caselle lo compone!",
                              "L'importo di 25,00 euro non si può segnare sulla schedina: nessuna combinazione "
                              "delle sue caselle lo compone!"}));
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[2], "Errore");

    // A path that marks without checking gets an error instead of a wrong stake.
    ImpostaSchedinaLotto();
    std::vector<ui::PSetOp> punti;
    EXPECT_THROW(punti = Punti([] { StampaImportoLotto(Euro(45), 1); }), common::ErroreRuntime);
    ImpostaSchedina10eLotto();
    EXPECT_THROW(punti = Punti([] { StampaImporto10eLotto2(Euro(0.50)); }), common::ErroreRuntime);
    EXPECT_TRUE(punti.empty());
}

TEST(Importo, TextIsItalianWithGroupsAndTwoDecimals) {
    const std::pair<double, const char*> casi[] = {
        {0, "€ 0,00"}, {0.15, "€ 0,15"}, {2.5, "€ 2,50"}, {1234.5, "€ 1.234,50"}, {1000000, "€ 1.000.000,00"}};
    for (const auto& [euro, testo] : casi) EXPECT_EQ(Euro(euro).TestoEuro(), testo);
}

TEST(Importo, StopsAtTheEndsOfItsRangeInsteadOfWrappingRound) {
    // Amounts far beyond the range give its two ends, which the cases below use as operands.
    const Importo massimo = Euro(1e30), minimo = Euro(-1e30);
    EXPECT_GT(massimo, Euro(922337203685477.0));
    EXPECT_LT(minimo, Euro(-922337203685477.0));
    EXPECT_EQ(Euro(std::nan("")), Importo());
    // A result past an end stays at that end, and a negative factor moves the largest amount to
    // the smallest. The last three cases stay in range and must be exact: 0.1 + 0.2 equals 0.3
    // here, which does not hold for doubles.
    const std::pair<Importo, Importo> casi[] = {
        {massimo + Euro(1), massimo},     {minimo - Euro(1), minimo},       {minimo + Euro(1), minimo + Euro(1)},
        {massimo * 3, massimo},           {massimo * -3, minimo},           {minimo * 2, minimo},
        {Euro(0.5) * 3, Euro(1.5)},       {Euro(0.1) + Euro(0.2), Euro(0.3)}, {Euro(2) - Euro(2.5), Euro(-0.5)},
    };
    for (const auto& [ottenuto, atteso] : casi) EXPECT_EQ(ottenuto, atteso);
    Importo somma;
    // One stake of 9e14 still fits. The second addition passes the end, and the later ones must
    // leave the sum there.
    for (int i = 0; i < 11; ++i) somma += Euro(9e14);
    EXPECT_EQ(somma, massimo) << "eleven absurd stakes";
}

} // namespace
