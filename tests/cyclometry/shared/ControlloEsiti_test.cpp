// The outcome check and the ambata detail on a few draws worked by hand.
#include "ArchiviProva.h"

#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/shared/TavolaEstrazione.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using prova::Ruota;

// Draw 1 is the one shown; Bari and Cagliari after it (and before it for the backward check).
std::vector<common::RecordEstrazione> Quattro() {
    // The first wheel of each draw is Bari, the second Cagliari. Draws are counted from 1 in the
    // calls below, so the vector's index 0 is draw 1.
    return {
        prova::Estrazione("05/01/2021", {{15, 2, 3, 4, 5}, {60, 61, 62, 63, 64}}),
        prova::Estrazione("07/01/2021", {{45, 16, 7, 8, 9}, {45, 61, 62, 63, 64}}),
        prova::Estrazione("09/01/2021", {{1, 2, 3, 4, 6}, {60, 61, 62, 63, 64}}),
        prova::Estrazione("12/01/2021", {{16, 14, 25, 5, 15}, {60, 61, 62, 63, 64}}),
    };
}

TEST(CyclometryControlloEsiti, FollowingDrawsLinesClassesAndBoxes) {
    const auto a = Quattro();
    const std::vector<int> ruote{1, 2};
    // Ambata 15 with 16, 14, 25, 5 and 45 in box 5.
    const auto esito = cyclometry::ControllaEsiti(a, 1, 9, false, ruote, {15, 16, 14, 25, 5, 45});
    // One row stands for one wheel in one draw with at least one hit. Draw 3 has none of the six
    // numbers, so it gives no row but still counts: draw 4 is the third colpo.
    ASSERT_EQ(esito.Righe.size(), 3u);
    // Hits are listed in the order of the boxes and not of the positions: 16 at position 2 comes
    // before 45 at position 1.
    EXPECT_EQ(cyclometry::TestoRigaEsito(esito.Righe[0], "Bari", false),
              " 16 in 2' pos  45 in 1' pos  su Bari al 1' colpo");
    EXPECT_EQ(cyclometry::TestoRigaEsito(esito.Righe[1], "Cagliari", false), " 45 in 1' pos  su Cagliari al 1' colpo");
    EXPECT_EQ(cyclometry::TestoRigaEsito(esito.Righe[2], "Bari", false),
              " 15 in 5' pos  16 in 1' pos  14 in 2' pos  25 in 3' pos  5 in 4' pos  su Bari al 3' colpo");
    // The index is the number of hits in a row. The three rows have 2, 1 and 5 hits, so entries 2,
    // 1 and 5 are one each.
    EXPECT_EQ(esito.Classi, (std::array<int, 6>{0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(cyclometry::TestoVincite(esito.Classi, false), "Vincite:  1 ambata   1 ambo 1 cinquina");
    EXPECT_EQ(esito.Caselle, (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST(CyclometryControlloEsiti, NumbersGivenTwiceCountOnceAndEmptyBoxesNeverMatch) {
    auto a = Quattro();
    // Puts a 0 on Cagliari in draw 4. If the empty boxes, also 0, were compared with it, a third
    // row would appear.
    a[3].Ruote[1][0] = 0; // Cagliari with missing numbers
    const std::vector<int> ruote{1, 2};
    const auto esito = cyclometry::ControllaEsiti(a, 1, 9, false, ruote, {16, 16, 0, 0, 91, 0});
    ASSERT_EQ(esito.Righe.size(), 2u);
    EXPECT_EQ(esito.Righe[0].Colpiti.size(), 1u);
    EXPECT_EQ(esito.Classi, (std::array<int, 6>{0, 2, 0, 0, 0, 0}));
    // Both boxes with 16 are marked, although the number counts as one hit in each row.
    EXPECT_EQ(esito.Caselle, (std::array<bool, 6>{true, true, false, false, false, false}));
    // Six copies of one number on a wheel that holds it: one hit, never past the cinquina.
    const auto sei = cyclometry::ControllaEsiti(a, 3, 1, false, ruote, {5, 5, 5, 5, 5, 5});
    EXPECT_EQ(sei.Classi, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
}

TEST(CyclometryControlloEsiti, PreviousDrawsAndTheArchiveEdges) {
    const auto a = Quattro();
    const std::vector<int> ruote{1, 2};
    // Going back from draw 4, draw 3 has no 45 and draw 2 has it on both wheels: two rows, each
    // two draws ago.
    const auto indietro = cyclometry::ControllaEsiti(a, 4, 9, true, ruote, {45, 0, 0, 0, 0, 0});
    ASSERT_EQ(indietro.Righe.size(), 2u);
    EXPECT_EQ(cyclometry::TestoRigaEsito(indietro.Righe[0], "Bari", true), " 45 in 1' pos  su Bari  2 estrazioni fa");
    // A count of 1 takes the singular.
    EXPECT_EQ(cyclometry::TestoColpo(1, true), "  1 estrazione fa");
    EXPECT_EQ(cyclometry::TestoColpo(1, false), " al 1' colpo");
    EXPECT_EQ(cyclometry::TestoVincite(indietro.Classi, true), "Usciti:  2 ambate  ");
    // Draw 4 is the last, so none of the nine draws asked for exists and the result is empty.
    const auto ultima = cyclometry::ControllaEsiti(a, 4, 9, false, ruote, {45, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ultima.Righe.empty());
    EXPECT_EQ(cyclometry::TestoVincite(ultima.Classi, false), "Nessuna vincita");
    EXPECT_EQ(cyclometry::TestoVincite(ultima.Classi, true), "Nessuna uscita precedente");
}

TEST(CyclometryControlloEsiti, AmbataCompanionsAndLastOuting) {
    struct Caso {
        std::vector<int> cercati;
        int ambata;
        std::array<int, 4> compagni;
    };
    for (const Caso& c : std::vector<Caso>{{{45, 60}, 15, {16, 14, 25, 5}},
                                           {{89, 2}, 1, {2, 90, 11, 81}},
                                           {{45, 45}, 90, {1, 89, 10, 80}},
                                           {{90, 90, 90, 90}, 90, {1, 89, 10, 80}}}) {
        // The sum is brought into 1..90: 45 + 60 = 105 gives 15. A multiple of 90 gives 90 and not
        // 0, as with 45 + 45.
        const int ambata = cyclometry::Ambata(c.cercati);
        EXPECT_EQ(ambata, c.ambata);
        // The order has to match the columns of compagni. Companions wrap as well: from 1, -1
        // leads to 90 and -10 to 81.
        const std::array<int, 4> scostamenti{1, -1, 10, -10};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(cyclometry::Compagno(ambata, scostamenti[k]), c.compagni[k]) << ambata;
    }
    // Offsets stored out of the up-down's range are played as they stand, still within 1..90.
    for (const auto& [ambata, scostamento, compagno] :
         std::vector<std::array<int, 3>>{{15, 95, 20}, {88, 95, 3}, {10, -150, 40}, {90, -179, 1}}) {
        // One turn of 90 is not enough here: 88 + 95 = 183 has to lose 180 to give 3, and 10 - 150
        // = -140 has to gain 180 to give 40.
        EXPECT_EQ(cyclometry::Compagno(ambata, scostamento), compagno) << ambata << " " << scostamento;
    }
    const auto a = Quattro();
    const std::vector<int> cagliari{2}, entrambe{1, 2};
    EXPECT_EQ(cyclometry::UltimaUscita(a, 4, cagliari, 45), 2);
    // Draw 4 itself has 15 on Bari, but the search starts from the draw before it and finds draw
    // 1, three draws back.
    EXPECT_EQ(cyclometry::UltimaUscita(a, 4, entrambe, 15), 3);
    EXPECT_EQ(cyclometry::UltimaUscita(a, 1, entrambe, 15), 0) << "nothing before the first draw";
    EXPECT_EQ(cyclometry::TestoUltimaUscita(45, 2), "il  45 è uscito 2 estrazioni addietro");
    EXPECT_EQ(cyclometry::TestoUltimaUscita(45, 1), "il  45 è uscito 1 estrazione addietro");
    EXPECT_EQ(cyclometry::TestoUltimaUscita(45, 0), "");
}

TEST(CyclometryControlloEsiti, OffsetsRefusedPairByPair) {
    using E = cyclometry::ErroreScostamenti;
    EXPECT_EQ(cyclometry::ControllaScostamenti({1, -1, 10, -10}), E::Nessuno);
    EXPECT_EQ(cyclometry::ControllaScostamenti({1, 1, 10, -10}), E::Uguali);
    EXPECT_EQ(cyclometry::ControllaScostamenti({0, 0, 10, -10}), E::Uguali) << "equality is tested first";
    EXPECT_EQ(cyclometry::ControllaScostamenti({5, 0, 10, -10}), E::Zero);
}

TEST(CyclometryScorrimento, StopsWhereAskedOrAtTheEdges) {
    std::vector<std::int32_t> visitate;
    // Builds a stop condition that records each draw it is asked about. Draws start at 1, so
    // ferma(0) never stops the scan and lets it run to the edge.
    const auto ferma = [&](std::int32_t da) {
        return [&visitate, da](std::int32_t i) {
            visitate.push_back(i);
            return i == da;
        };
    };
    // The starting draw 5 is not tested; the scan begins with its neighbour.
    EXPECT_EQ(cyclometry::Scorri(5, -1, 10, ferma(2)), 2);
    EXPECT_EQ(visitate, (std::vector<std::int32_t>{4, 3, 2}));
    visitate.clear();
    EXPECT_EQ(cyclometry::Scorri(1, -1, 10, ferma(0)), 1) << "draw 1 is shown and searched again";
    EXPECT_EQ(visitate, (std::vector<std::int32_t>{1}));
    visitate.clear();
    // At the edge the last draw visited is returned even though the condition never held.
    EXPECT_EQ(cyclometry::Scorri(8, +1, 10, ferma(0)), 10);
    EXPECT_EQ(visitate, (std::vector<std::int32_t>{9, 10}));
    visitate.clear();
    EXPECT_EQ(cyclometry::Scorri(10, +1, 10, ferma(0)), 0) << "nothing after the last draw";
    EXPECT_TRUE(visitate.empty());
}

} // namespace
