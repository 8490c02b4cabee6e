// The single-wheel table as its window lists it, the level deviations and the report lines.
#include "TabelloneProva.h"
#include "stats/tables/StampaTabellone.h"
#include "stats/tables/TabelloneAnalitico.h"

#include <gtest/gtest.h>

namespace {

using stats::VoceTabelloneAnalitico;

// Each of the first 496 draws is struck whole by the equal draw after it, so at draw 500 only 497,
// 498 and 500 have a row. Draw 499 is not drawn and must add nothing to a delay.
std::vector<common::RecordEstrazione> ArchivioAMano() {
    std::vector<common::RecordEstrazione> a(497, prova::Bari({1, 2, 3, 4, 5}));
    a.push_back(prova::Bari({1, 2, 60, 61, 62}));
    a.push_back(prova::Bari({0, 0, 0, 0, 0}));
    a.push_back(prova::Bari({3, 70, 71, 72, 73}));
    std::copy_n("03052008", 8, a[496].Data);
    std::copy_n("06052008", 8, a[497].Data);
    std::copy_n("10052008", 8, a[499].Data);
    return a;
}

TEST(TabelloneAnalitico, RowsCellsQuantitiesAndOrders) {
    const auto a = ArchivioAMano();
    auto r = stats::CalcolaTabelloneAnalitico(a, 500, 1, 0);
    ASSERT_EQ(r.Voci.size(), 3u);
    const auto& v = r.Voci;
    // Draw 497 lost 1 and 2 to 498 and 3 to 500. RC is 2, not 3, because 499 doesn't count, and
    // the strike at 500 puts RLS back to 0, shown as blanks.
    EXPECT_EQ(v[0].RC, "     2");
    EXPECT_EQ(v[0].Numeri, (std::array<std::string, 5>{"", "", "", "4", "5"}));
    EXPECT_EQ(v[0].RLS, "   ");
    EXPECT_EQ(v[0].Data, "03/05/2008");
    EXPECT_EQ(v[1].RLS, "  1");
    EXPECT_EQ(v[1].Rapporto, "1,000");
    EXPECT_EQ(v[2].Rapporto, "0,000") << "RC 0";
    EXPECT_EQ(v[2].Data, "10/05/2008");
    // QN adds up the numbers in the rows above: 0, then 2 for the first row, then 2 + 5 = 7.
    EXPECT_EQ((std::vector<std::string>{v[0].QN, v[1].QN, v[2].QN}), (std::vector<std::string>{" 0", " 2", " 7"}));
    // Indexed by level and counting numbers, not rows: one row of two gives 2, two rows of five
    // give 10.
    EXPECT_EQ(r.Quantita, (std::array<int, 6>{0, 0, 2, 0, 0, 10}));

    // v refers to r.Voci, so the checks on the unsorted rows have to come first. QN is worked out
    // again for the new order: the row that had 2 has 0 once it is at the top.
    stats::OrdinaTabellone(r.Voci, stats::OrdineTabellone::Rapporto);
    EXPECT_EQ(r.Voci[0].Rapporto, "1,000");
    EXPECT_EQ(r.Voci[0].QN, " 0");
    EXPECT_EQ(r.Voci[1].RC, "     2") << "equal ratios keep the row order";

    // With level 2 chosen, the rows of five are left out of the totals as well as of the list.
    const auto l2 = stats::CalcolaTabelloneAnalitico(a, 500, 1, 2);
    ASSERT_EQ(l2.Voci.size(), 1u);
    EXPECT_EQ(l2.Quantita, (std::array<int, 6>{0, 0, 2, 0, 0, 0}));
}

TEST(TabelloneAnalitico, DeviationsFromTheLevelMeans) {
    // Level 2 byte over four draws with tables: 29 rows, mean quantity 58 / 4 = 14.5 -> 14.
    std::string file;
    // Built from a list of characters so that the zero bytes are kept. The level 5 byte is 2 in
    // each counted draw, a mean of 10 numbers, so the 18 passed below gives +8.
    for (int x : {7, 7, 7, 8}) file += std::string{1, static_cast<char>(x), 0, 0, 2};
    file += std::string(5, static_cast<char>(255));
    std::string alto = file;
    // Byte 6 is the second record's level 2 count, raised from 7 to 9: the 31 rows hold 62
    // numbers, and 62 / 4 = 15.5.
    alto[6] = 9; // 31 rows: 15.5 -> 16
    struct Caso {
        std::string nome, file;
        int quantita2, livello;
        std::string atteso2, atteso5;
    };
    const std::vector<Caso> casi{
        {"above the mean", file, 20, 0, "+6", "+8"},  {"below", file, 10, 0, "-4", "+8"},
        {"on the mean", file, 14, 0, "0", "+8"},      {"half up to even", alto, 16, 0, "0", "+8"},
        {"other level filtered", file, 14, 2, "0", "-"}, {"no file", "", 14, 0, "-", "-"},
        {"not whole records", file + "x", 14, 0, "-", "-"},
        {"only draws without tables", std::string(10, static_cast<char>(255)), 14, 0, "-", "-"},
    };
    for (const auto& c : casi) {
        const auto e = stats::ScostamentiLivelli(c.file, {0, 0, c.quantita2, 0, 0, 18}, c.livello);
        EXPECT_EQ(e[2], c.atteso2) << c.nome;
        EXPECT_EQ(e[5], c.atteso5) << c.nome;
    }
}

TEST(StampaTabellone, ReportAndPrintLines) {
    VoceTabelloneAnalitico v;
    v.RC = "    12";
    v.Numeri = {"7", "", "45", "", "88"};
    v.RLS = "  3";
    v.Rapporto = "0,250";
    v.QN = "17";
    v.Data = "03/05/2008";
    const auto righe = stats::RigheReportTabellone(stats::TitoloTabellone("Bari      ", "03/05/2008"), {v});
    ASSERT_EQ(righe.size(), 9u);
    EXPECT_EQ(righe[1], std::string(13, ' ') + " Tabellone analitico sulla ruota di Bari al 03/05/2008");
    EXPECT_EQ(righe[7], std::string(11, ' ') + " 12    7        45        88     3   0,250  17  03/05/2008");
    EXPECT_EQ(righe[8], std::string(10, ' '));
    v.RLS = "   ";
    // Columns 39 to 44 hold RLS. A delay of 0 fills them with blanks, so the columns after it
    // don't shift.
    EXPECT_EQ(stats::RigheReportTabellone("t", {v})[7].substr(39, 6), std::string(6, ' ')) << "RLS 0";
    // The printed line leaves QN out, and a struck number keeps its cell as blanks.
    EXPECT_EQ(stats::RigaStampaTabellone(v), "     |  12 |  7 |    | 45 |    | 88 |     | 0,250 | 03/05/2008");
}

} // namespace
