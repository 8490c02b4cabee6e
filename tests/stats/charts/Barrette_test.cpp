// The presences of one wheel in three blocks of 18 draws and the bars they make.
#include "ArchiviProva.h"

#include "stats/charts/Barrette.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// 60 draws in which Roma (wheel 8) draws 80..84 except where a row is given (by draw index).
std::vector<common::RecordEstrazione> ArchivioRoma(const std::map<int, prova::Ruota>& righe, int quante = 60) {
    std::vector<common::RecordEstrazione> a;
    for (int d = 1; d <= quante; ++d) {
        std::vector<prova::Ruota> ruote(8, prova::Ruota{80, 81, 82, 83, 84});
        if (auto it = righe.find(d); it != righe.end()) ruote[7] = it->second;
        a.push_back(prova::Estrazione("04/01/2005", ruote));
    }
    return a;
}

} // namespace

TEST(Barrette, BlocksStackFromTheMostRecent) {
    // Number 7 in 4 of the last 18 draws, 2 of the 18 before, 1 of the oldest 18; draw 6
    // (beyond the 54) does not count.
    std::map<int, prova::Ruota> righe;
    for (int d : {60, 55, 50, 43}) righe[d] = {7, 1, 2, 3, 4};
    for (int d : {42, 30}) righe[d] = {1, 7, 2, 3, 4};
    righe[10] = {1, 2, 3, 4, 7};
    righe[6] = {7, 1, 2, 3, 4};
    const auto p = stats::ContaPresenze(ArchivioRoma(righe), 8, 60);
    EXPECT_EQ(p[0][7], 4);
    EXPECT_EQ(p[1][7], 2);
    EXPECT_EQ(p[2][7], 1);
    EXPECT_EQ(p[3][7], 0);
    const auto b = stats::Barre(p);
    const std::array<int, 8> attesa{0, 0, 0, 0, 1, 1, 2, -1};
    for (std::size_t r = 0; r < attesa.size(); ++r) EXPECT_EQ(b[7][r], attesa[r]) << r;
    // 80 comes out in the 47 other draws: 14 recent cells, then 6 of the middle block fill the 20.
    EXPECT_EQ(p[0][80] + p[1][80] + p[2][80], 54 - 7);
    EXPECT_EQ(b[80][13], 0);
    EXPECT_EQ(b[80][14], 1);
    EXPECT_EQ(b[80][19], 1);
}

TEST(Barrette, AnEndNearTheFirstDrawAndAWheelNotDrawn) {
    auto a = ArchivioRoma({{3, {5, 6, 7, 8, 9}}}, 20);
    // Draws 20 back to 1 only: block 0 holds 20..3, block 1 draws 2 and 1.
    auto p = stats::ContaPresenze(a, 8, 20);
    EXPECT_EQ(p[0][5], 1);
    EXPECT_EQ(p[1][80], 2);
    EXPECT_EQ(p[2][80], 0);
    // Nazionale never drawn: its empty places gather on number 0, no bar anywhere.
    p = stats::ContaPresenze(a, 11, 20);
    EXPECT_EQ(p[0][0], 18 * 5);
    const auto b = stats::Barre(p);
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(b[static_cast<std::size_t>(n)][0], -1);
}
