// The position delays worked by hand: the wheel leaders and the draws since they were
// last overtaken, and the ranking of the chosen wheels kept place by place.
#include "RitardiDiPosizioneProva.h"

#include "stats/geometry/RitardiDiPosizione.h"

#include <gtest/gtest.h>

namespace {

using stats::RigaRitardoDiPosizione;

stats::ParametriRitardiDiPosizione ParametriPosizione(std::int32_t fine) {
    stats::ParametriRitardiDiPosizione p;
    p.Fine = fine;
    p.Ruote[1] = true;
    p.Posizioni.fill(true);
    return p;
}

TEST(RitardiDiPosizione, LeadersAndTheDrawsSinceTheyWereOvertaken) {
    const auto a = ritardidiposizioneprova::Capolista();
    auto p = ParametriPosizione(10);
    p.Filtro.Numeri.fill(false);
    for (int n = 1; n <= 5; ++n) p.Filtro.Numeri[static_cast<std::size_t>(n)] = true;
    std::vector<int> ruote;
    const auto righe = stats::CapolistaRuote(a, p, [&](int w) { ruote.push_back(w); });
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(ruote, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // 3 came back at draw 8 after a gap of 5, longer than 1's delay of 4 then.
    EXPECT_EQ(righe[0], (RigaRitardoDiPosizione{1, 1, 6, 2}));
    EXPECT_EQ(righe[1], (RigaRitardoDiPosizione{1, 2, 10, 0})) << "a tie: the lower number, never overtaken";
    EXPECT_EQ(stats::RapportoPosizione(2, 6), "0,333");
    EXPECT_EQ(stats::RapportoPosizione(0, 10), "0,000");
    EXPECT_EQ(stats::RapportoPosizione(3, 0), "     ");

    // Refusing 1 makes 2 (delay 3) the Bari leader; nobody overtook it within reach.
    p.Filtro.Numeri[1] = false;
    EXPECT_EQ(stats::CapolistaRuote(a, p)[0], (RigaRitardoDiPosizione{2, 1, 3, 0}));
    // 3 alone: nobody can overtake it, however far back the search looks.
    auto solo = p;
    solo.Filtro.Numeri.fill(false);
    solo.Filtro.Numeri[3] = true;
    EXPECT_EQ(stats::CapolistaRuote(a, solo)[0], (RigaRitardoDiPosizione{3, 1, 2, 0}));
    // Position 1 refused: the allowed numbers never come out.
    p.Posizioni[1] = false;
    EXPECT_EQ(stats::CapolistaRuote(a, p)[0], (RigaRitardoDiPosizione{2, 1, 10, 0}));
}

TEST(RitardiDiPosizione, ChosenWheelsKeepTheirPlacesWhileOneGroupRepeats) {
    // After 72 cycling draws group 0 is drawn four times: the first of them lifts it from
    // the top and moves everybody; the next three leave every other place as it was.
    const auto a = ritardidiposizioneprova::Ciclico(72, 4);
    auto p = ParametriPosizione(76);
    auto r = stats::ClassificaPosizione(a, p);
    ASSERT_TRUE(r.ArchivioSufficiente);
    ASSERT_EQ(r.Righe.size(), 85u);
    EXPECT_EQ(r.Righe.front(), (RigaRitardoDiPosizione{6, 0, 20, 3}));
    EXPECT_EQ(r.Righe.back(), (RigaRitardoDiPosizione{90, 0, 4, 3}));

    // A refused number keeps its place in the ranking but gets no row.
    p.Filtro.Numeri[6] = false;
    r = stats::ClassificaPosizione(a, p);
    EXPECT_EQ(r.Righe.size(), 84u);
    EXPECT_EQ(r.Righe.front().Numero, 7);

    // Plain cycling moves every place at every draw: no row.
    EXPECT_TRUE(stats::ClassificaPosizione(ritardidiposizioneprova::Ciclico(80, 0), ParametriPosizione(80)).Righe.empty());
}

TEST(RitardiDiPosizione, AScanThatReachesDrawOneIsReported) {
    // Enough for the window, not for the starting state behind it.
    EXPECT_FALSE(stats::ClassificaPosizione(ritardidiposizioneprova::Ciclico(50, 0), ParametriPosizione(50)).ArchivioSufficiente);
    // Number 90 never on Cagliari.
    auto p = ParametriPosizione(76);
    p.Ruote = {};
    p.Ruote[2] = true;
    EXPECT_FALSE(stats::ClassificaPosizione(ritardidiposizioneprova::Ciclico(72, 4), p).ArchivioSufficiente);
    EXPECT_TRUE(stats::ClassificaPosizione(ritardidiposizioneprova::Ciclico(61, 0), ParametriPosizione(61)).ArchivioSufficiente);
}

} // namespace
