#include "archive/browser/SommeDistanze.h"
#include "archive/browser/SommeIsotope.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

TEST(SommeDistanze, FoldedSumsAndCircularDistances) {
    struct Caso {
        int a, b;
        const char* somma;
        const char* distanza;
    };
    const std::vector<Caso> casi{
        {45, 90, "45", "45"}, {1, 89, "90", "2"}, {46, 90, "46", "44"}, {0, 0, "-", "-"}, {12, 34, "46", "22"}};
    for (const auto& c : casi) {
        EXPECT_EQ(archive::TestoValore(archive::SommaCoppia(c.a, c.b)), c.somma) << c.a << " " << c.b;
        EXPECT_EQ(archive::TestoValore(archive::DistanzaCoppia(c.a, c.b)), c.distanza) << c.a << " " << c.b;
    }
}

TEST(SommeDistanze, EqualValuesAlongRowsOrColumns) {
    // Row 1: pairs 1-2 and 3-4 both sum 30, pairs 1-3 and 2-4 both at distance 5.
    // Row 2 repeats pair 1-2 of row 1; row 3 has no numbers.
    const std::vector<archive::RigaCinque> righe{{10, 20, 5, 25, 70}, {10, 20, 1, 3, 2}, {0, 0, 0, 0, 0}};
    const auto righeMode = archive::CalcolaSommeDistanze(righe, false);
    EXPECT_TRUE(righeMode[0][0].SommaEvidenziata);
    EXPECT_TRUE(righeMode[0][7].SommaEvidenziata);
    EXPECT_TRUE(righeMode[0][1].DistanzaEvidenziata);
    EXPECT_TRUE(righeMode[0][5].DistanzaEvidenziata);
    EXPECT_FALSE(righeMode[0][0].DistanzaEvidenziata);
    EXPECT_FALSE(righeMode[0][1].SommaEvidenziata);
    for (const auto& c : righeMode[2]) EXPECT_FALSE(c.SommaEvidenziata || c.DistanzaEvidenziata); // "-" never marked
    const auto colonne = archive::CalcolaSommeDistanze(righe, true);
    EXPECT_TRUE(colonne[0][0].SommaEvidenziata);
    EXPECT_TRUE(colonne[1][0].SommaEvidenziata);
    EXPECT_FALSE(colonne[0][7].SommaEvidenziata);
    EXPECT_EQ(colonne[0][7].Somma, righeMode[0][7].Somma); // the mode changes the marks only
}

TEST(SommeIsotope, PlainDistancesAndFoldedSums) {
    using archive::Confronto;
    EXPECT_EQ(archive::ValoreIsotopo(Confronto::Distanze, 10, 85), 75);
    EXPECT_EQ(archive::ValoreIsotopo(Confronto::Distanze, 85, 10), 75);
    EXPECT_EQ(archive::ValoreIsotopo(Confronto::Somme, 50, 60), 20);
    EXPECT_EQ(archive::ValoreIsotopo(Confronto::Somme, 20, 90), 20);
    EXPECT_EQ(archive::ValoreIsotopo(Confronto::Somme, 30, 60), 90);
}

TEST(SommeIsotope, EachCellColouredOnceAndZerosNeverTakePart) {
    const std::vector<std::array<int, 5>> righe{
        {10, 20, 1, 2, 3}, {5, 25, 4, 6, 7}, {15, 15, 8, 9, 11}, {0, 30, 12, 13, 14}};
    const auto nessuno = archive::EvidenziaIsotopi(righe, archive::Confronto::Nessuno);
    EXPECT_EQ(nessuno[0][0], -1);
    const auto c = archive::EvidenziaIsotopi(righe, archive::Confronto::Somme);
    // Rows 1 and 2 share the sum 30 at positions 1-2; row 3 meets cells already coloured.
    EXPECT_EQ(c[0][0], 0);
    EXPECT_EQ(c[0][1], 0);
    EXPECT_EQ(c[1][0], 0);
    EXPECT_EQ(c[1][1], 0);
    EXPECT_EQ(c[2][0], -1);
    EXPECT_EQ(c[3][1], -1); // 0 + 30 reads 30 but a missing number never takes part
}

TEST(SommeIsotope, PaletteWrapsAfterTwentyFive) {
    // Thirty rows, each the same pair 1-2 with distance 1 and fresh numbers elsewhere:
    // rows (1,2), (3,4), ... pair off, so 15 coincidences; then more from positions 3-4.
    std::vector<std::array<int, 5>> righe;
    for (int n = 0; n < 30; ++n) righe.push_back({1 + n, 2 + n, 40 + n, 41 + n, 90 - n});
    const auto c = archive::EvidenziaIsotopi(righe, archive::Confronto::Distanze);
    // Row 1 pairs with row 2 at 1-2 (colour 0) and 3-4 (colour 1); rows 3/4 take 2 and 3 ...
    EXPECT_EQ(c[0][0], 0);
    EXPECT_EQ(c[0][2], 1);
    EXPECT_EQ(c[24][0], 24);
    EXPECT_EQ(c[24][2], 0); // the twenty-sixth coincidence takes colour 0 again
    EXPECT_EQ(archive::ColoriSfondoIsotopi[21], 16711680);
    EXPECT_EQ(archive::ColoriTestoIsotopi[21], 33023);
}

TEST(SommeDistanze, ThirtyDrawSetsTakeOneColourEach) {
    // Rows mode: sum 45 at pairs 1 and 8 of one draw, at pairs 2 and 6 of the next.
    std::vector<std::array<int, 10>> somme{{45, 1, 2, 3, 4, 5, 6, 45, 7, 8}, {9, 45, 10, 11, 12, 45, 13, 14, 15, 0}};
    auto c = archive::ColoriValoriUguali(somme, false, 0);
    EXPECT_EQ(c[0][0], 0);
    EXPECT_EQ(c[0][7], 0);
    EXPECT_EQ(c[1][1], 1);
    EXPECT_EQ(c[1][5], 1);
    EXPECT_EQ(c[0][1], -1);
    // Columns mode, distances start at 13: a set of three shares one colour; 0 never matches.
    std::vector<std::array<int, 10>> distanze(3);
    distanze[0][3] = distanze[1][3] = distanze[2][3] = 7;
    c = archive::ColoriValoriUguali(distanze, true, 13);
    EXPECT_EQ(c[0][3], 13);
    EXPECT_EQ(c[2][3], 13);
    EXPECT_EQ(c[0][0], -1);
    // Twenty-six sets: the last wraps to 0.
    std::vector<std::array<int, 10>> molte(26);
    for (std::size_t r = 0; r < 26; ++r) molte[r][0] = molte[r][1] = static_cast<int>(r) + 1;
    EXPECT_EQ(archive::ColoriValoriUguali(molte, false, 0)[25][0], 0);
    EXPECT_EQ(archive::ColoriValoriUguali(molte, false, 13)[12][0], 0);
}

TEST(SommeDistanze, ReportLayout) {
    std::array<std::string, 10> somme, distanze;
    somme.fill("-");
    distanze.fill("-");
    somme[0] = "46";
    distanze[0] = "8";
    const auto riga = archive::RigaSommeDistanze("15/12/2026", somme, distanze);
    EXPECT_EQ(riga.size(), 78u);
    EXPECT_EQ(riga.substr(0, 28), "     15/12/2026|46  8| -  -|");
    EXPECT_EQ(riga.substr(70), " -  -|  ");
    EXPECT_EQ(archive::CorniceSommeDistanze()[1].size(), 72u);
    EXPECT_EQ(vb::RientroCentrato(std::string(10, 'x')), 35);
    EXPECT_EQ(vb::RientroCentrato(std::string(27, 'x')), 26); // 26.5 goes to the even 26
    EXPECT_EQ(vb::RientroCentrato(std::string(25, 'x')), 28); // 27.5 goes to 28
}
