// The classic formation groups and the spy search on four draws worked by hand.
#include "SpiaProva.h"

#include "forecast/ambata/FormazioniSpia.h"

#include <gtest/gtest.h>

namespace {

using Membri = std::vector<std::int32_t>;

TEST(FormazioniClassiche, GroupsOfTheNineTypesAndTheirLabelTexts) {
    struct Caso {
        int tipo, gruppo;
        Membri membri;
    };
    // Members are compared as ordered lists, so a changed order fails as well as a wrong number:
    // group 3 of type 3 has to end with 80 and then 11.
    for (const Caso& c : {Caso{1, 0, {90, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, Caso{3, 3, {3, 14, 25, 36, 47, 58, 69, 80, 11}},
                          Caso{3, 10, {10, 21, 32, 43, 54, 65, 76, 87, 88}}, Caso{4, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
                          Caso{2, 9, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}}, Caso{7, 8, {8, 80, 88, 89}},
                          Caso{8, 1, {11, 22, 33, 44, 55, 66, 77, 88}}})
        EXPECT_EQ(common::GruppiClassici(c.tipo)[static_cast<std::size_t>(c.gruppo)], c.membri)
            << c.tipo << " " << c.gruppo;
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(5)[1]), " 1.11.13.15.17.19.31.51.71");
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(6)[9]), "10.30.50.70.90.29.49.69.89");
    // Which labels each type uses, and every text read back gives its members.
    const std::array<std::pair<int, int>, 9> usati{{{0, 8}, {0, 8}, {1, 9}, {1, 10}, {0, 9}, {1, 9}, {1, 9}, {1, 8}, {1, 1}}};
    for (int t = 0; t < 9; ++t) {
        const auto g = common::GruppiClassici(t);
        for (int i = 0; i <= 10; ++i) {
            // Both ends of a range are labels in use. Type 3 leaves slot 0 empty and fills slots 1
            // to 10, while type 8 fills slot 1 alone.
            const bool usato = i >= usati[static_cast<std::size_t>(t)].first && i <= usati[static_cast<std::size_t>(t)].second;
            EXPECT_EQ(!g[static_cast<std::size_t>(i)].empty(), usato) << t << " " << i;
            // Unused slots pass through here too, so the text of an empty group has to read back
            // as an empty group.
            EXPECT_EQ(common::LeggiGruppo(common::TestoGruppo(g[static_cast<std::size_t>(i)])),
                      g[static_cast<std::size_t>(i)]);
        }
    }
}

forecast::ParametriSpia Parametri() {
    forecast::ParametriSpia p;
    p.Inizio = 1;
    p.Fine = 4;
    p.Ruote[1] = true;
    p.NomeSpia = "Decina Naturale";
    p.Esiti[0] = true;
    p.Successive = 2;
    return p;
}

// Spy draws 1, 2 and 3 look at draws 2-3, 3-4 and 4. Decina 0 follows in 2, 3 and again 3, making
// 3; decina 2 follows twice, both times in draw 4. A lone member such as 30 in draw 3 adds
// nothing.
TEST(FormazioniSpia, FollowingDrawsCountEachOutcomeOncePerDraw) {
    const auto r = forecast::CercaFormazioniSpia(spiaprova::Quattro(), Parametri());
    // Decina 0 is a spy in draws 1 to 3; draw 2 also shows decina 8 (82, 85).
    EXPECT_EQ(forecast::MiglioriCandidati(r.Candidati, 3),
              (std::vector<std::string>{"   3 volte su 3 (100,0%): Decina Naturale 0 ---> Decina naturale 0 su BA",
                                        "   2 volte su 3 (66,7%): Decina Naturale 0 ---> Decina naturale 2 su BA",
                                        "   1 volte su 3 (33,3%): Decina Naturale 0 ---> Decina naturale 8 su BA"}));
    // The two candidates beyond those listed belong to decina 8, a spy in draw 2: decina 0 follows
    // it in draw 3 and decina 2 in draw 4.
    EXPECT_EQ(r.Candidati.size(), 5u);
}

TEST(FormazioniSpia, PrecedingDrawsStopAtTheFirstDrawAndStopsEndTheSearch) {
    auto p = Parametri();
    p.Successive = 0;
    p.Precedenti = 3;
    p.Inizio = 2;
    const auto r = forecast::CercaFormazioniSpia(spiaprova::Quattro(), p);
    // Spies from draw 2 on; their preceding draws reach draw 1, before the period.
    const auto righe = forecast::MiglioriCandidati(r.Candidati, 1);
    ASSERT_EQ(righe.size(), 1u);
    // The count adds up outcomes, not spies, so it can pass 100%: the spy in draw 2 finds decina 0
    // in draw 1, the spy in draw 3 finds it in draws 2 and 1, which makes 3 over 2 spies.
    EXPECT_EQ(righe[0], "   3 volte su 2 (150,0%): Decina Naturale 0 <--- Decina naturale 0 su BA");
    EXPECT_TRUE(forecast::CercaFormazioniSpia(spiaprova::Quattro(), p, [](std::int32_t) { return true; }).Interrotta);
    // The first number picks the minimum wording and the third the outcome wording. A direction
    // passed as nullopt drops out of the sentence, unlike an empty text.
    EXPECT_EQ(forecast::DescrizioneSpia(2, "Decina Naturale", 2, "4", "3"),
              "Min. ambo in Decina Naturale. Ricerca di ambi nelle 4 successive e 3 precedenti");
    EXPECT_EQ(forecast::DescrizioneSpia(4, "Figura", 1, std::nullopt, "3"),
              "Min. quat.in Figura. Ricerca di ambate nelle 3 precedenti");
    // A ticked box left empty examines no draw but still names its direction.
    EXPECT_EQ(forecast::DescrizioneSpia(1, "Cadenza", 3, "", "3"),
              "Min. ambata in Cadenza. Ricerca di terni nelle  successive e 3 precedenti");
}

} // namespace
