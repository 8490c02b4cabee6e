// The printouts of the pack as lines: the isotopy table with short lists, the markers table,
// the inverse trail's sizes and the Terminator's page breaks.
#include "forecast/isotopy/StampaAurelan.h"

#include <gtest/gtest.h>

namespace forecast::isotopy {
namespace {

// Flattens a document to plain strings so rows can be compared by index. A page break becomes the
// marker "<pagina>" and whatever text its row carries is dropped, so breaks can be searched for
// and counted like any line.
std::vector<std::string> Testi(const DocumentoStampa& d) {
    std::vector<std::string> t;
    for (const RigaStampa& r : d) t.push_back(r.NuovaPagina ? "<pagina>" : r.Testo);
    return t;
}

TEST(StampaAurelan, HeadingCentredAndTablePrintsTheRowsTheListsHold) {
    DocumentoStampa d = TestataAurelan("Titolo", {std::string(90, 'x')});
    const auto testata = Testi(d);
    ASSERT_EQ(testata.size(), 6u);
    EXPECT_EQ(testata[2], std::string(36, ' ') + "Titolo") << "column 37: (80 - 6) / 2";
    EXPECT_EQ(testata[4], std::string(90, 'x')) << "a long line starts at column 1";
    EXPECT_TRUE(d[2].Grassetto);

    // Three rows in the first list, one in the second, none in the third: three lines, blank cells.
    const std::vector<std::vector<Riga>> liste{{{"  1", "3", "300 %"}, {"  2", "2", "200 %"}, {"  3", "1", "100 %"}},
                                               {{" 1- 2", "2"}},
                                               {}};
    // Each group of four reads list, cell, column, width. A cell loses its outer blanks and is set
    // right within its width: "3" at column 14, width 3, lands on column 16. Text wider than that,
    // such as "300 %", starts at its column and runs on.
    TabellaAurelan(d, 3, {"testata"}, liste, {{0, 0, 6, 2}, {0, 1, 14, 3}, {0, 2, 21, 3}, {1, 0, 31, 2}, {1, 1, 41, 3}, {2, 0, 53, 2}});
    const auto t = Testi(d);
    // Six heading rows, then the column title and an empty line, then as many rows as the longest
    // list holds.
    ASSERT_EQ(t.size(), 6u + 2u + 3u);
    EXPECT_EQ(t[6], "  testata");
    EXPECT_EQ(t[7], "");
    EXPECT_EQ(t[8], "      1        3    300 %     1- 2        2");
    // The other two lists have run out by the third row, and the line ends at its last filled cell
    // with no padding behind it.
    EXPECT_EQ(t[10], "      3        1    100 %");
    EXPECT_FALSE(d[8].Grassetto);
}

TEST(StampaAurelan, MarkersTableCountsFollowedByPercentSign) {
    DocumentoStampa d;
    // Positions count from 1, so slot 0 stays empty. Position n prints from column 14 + 12 * (n -
    // 1): position 3 starts at column 38, under the third cell of the ruler.
    std::array<std::vector<Riga>, 6> pos;
    pos[1] = {{"1", "2"}, {"5", "1"}};
    pos[3] = {{"12", "10"}};
    TabellaMarkers(d, pos);
    const auto t = Testi(d);
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0], std::string(10, ' ') + "*-----------*-----------*-----------*-----------*-----------*");
    EXPECT_EQ(t[5], std::string(13, ' ') + " 1    2%" + std::string(16, ' ') + "12   10%");
    EXPECT_EQ(t[6], std::string(13, ' ') + " 5    1%");
}

TEST(StampaAurelan, InverseTrailTitlesAtTwelveResultsAtSixteen) {
    const DocumentoStampa d = StampaScia({"uno", "due", "tre"}, {{"6", "2"}, {"15", "1"}});
    // Nine rows come before the results, which take seven rows even when only two are given: the
    // other five keep the wording with blanks for number and count.
    ASSERT_EQ(d.size(), 9u + 7u);
    EXPECT_EQ(d[2].Dimensione, 12);
    EXPECT_EQ(d[9].Testo, std::string(10, ' ') + "Numero  6   (2 valore scie presenti)");
    EXPECT_EQ(d[10].Testo, std::string(10, ' ') + "Numero 15   (1 valore scie presenti)");
    EXPECT_EQ(d[11].Testo, std::string(10, ' ') + "Numero      ( valore scie presenti)");
    EXPECT_EQ(d[15].Dimensione, 16);
    EXPECT_TRUE(d[15].Grassetto);
}

TEST(StampaAurelan, TerminatorPagesBreakAfterTheCountedItems) {
    DatiStampaTerminator s;
    s.Testata = {"T1", "T2", "T3", "T4", "T5"};
    s.Isolate = "Isolate";
    s.TotaleSortite = "Sortite : 44";
    // Four items to a row make 44 items eleven rows, the last holding 50 to 53. Each item is 13
    // wide with 7 blanks after it, so the items start at columns 3, 23, 43 and 63.
    for (int i = 0; i < 44; ++i) s.Sortite.push_back("(1)  " + std::to_string(10 + i) + "-00-00");
    const auto t = Testi(StampaTerminator(s));
    // 44 items fill the first page: the break follows the last row all the same.
    const auto pagina = std::find(t.begin(), t.end(), "<pagina>");
    ASSERT_NE(pagina, t.end());
    EXPECT_EQ(std::count(t.begin(), t.end(), "<pagina>"), 1);
    EXPECT_EQ(*(pagina - 1), std::string(62, ' ') + "Segue --->");
    EXPECT_EQ(*(pagina - 3), "  (1)  50-00-00" + std::string(7, ' ') + "(1)  51-00-00" + std::string(7, ' ') +
                                 "(1)  52-00-00" + std::string(7, ' ') + "(1)  53-00-00");
    // The continuation heading is printed although no item is left for the new page.
    EXPECT_EQ(*(pagina + 3), "  Segue (sortite)");
    EXPECT_EQ(t.back(), std::string(15, ' ') + "------------------> Fine lista <------------------");

    // Both lists empty: the heading, the totals line, an empty line and the end.
    DatiStampaTerminator vuoto;
    vuoto.Testata = {"T1", "T2", "T3", "T4", "T5", "T6"};
    vuoto.Isolate = "Isolate";
    const auto v = Testi(StampaTerminator(vuoto));
    ASSERT_GE(v.size(), 3u);
    // The line is indented, so its leading blanks are cut and only the wording is compared.
    EXPECT_EQ(v[v.size() - 3].substr(v[v.size() - 3].find_first_not_of(" ")), "Isolate");
    EXPECT_EQ(v[v.size() - 2], "");
    EXPECT_EQ(std::count(v.begin(), v.end(), "<pagina>"), 0);
}

} // namespace
} // namespace forecast::isotopy
