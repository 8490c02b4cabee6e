// The printed report: the heading on each page, pages broken after a line of dashes once more
// than 61 lines stand on the page or the next block no longer fits the sheet, each copy on
// pages of its own.
#include "cyclometry/shared/ReportPeriodo.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Report(int blocchi, int righePerBlocco) {
    std::vector<std::string> r = {"titolo", "h2", "h3", "h4", " "};
    for (int b = 0; b < blocchi; ++b) {
        for (int i = 0; i < righePerBlocco; ++i) r.push_back("riga " + std::to_string(b) + "." + std::to_string(i));
        r.push_back(std::string(85, '-'));
    }
    return r;
}

int Pagine(const std::vector<cyclometry::RigaStampaReport>& s) {
    int n = s.empty() ? 0 : 1;
    for (const auto& r : s) n += r.NuovaPagina ? 1 : 0;
    return n;
}

TEST(CyclometryStampaReport, HeadingsPagesAndCopies) {
    EXPECT_TRUE(cyclometry::StampaReport({"1", "2", "3", "4"}, 1).empty()) << "four lines print nothing";
    const auto cinque = cyclometry::StampaReport({"1", "2", "3", "4", "5"}, 1);
    ASSERT_EQ(cinque.size(), 8u);
    EXPECT_EQ(cinque[2].Testo, "1    Pag. 1");
    EXPECT_TRUE(cinque[2].Grassetto);
    EXPECT_EQ(cinque[7].Testo, "5");
    EXPECT_FALSE(cinque[7].Grassetto);

    // Blocks of 20 lines and a dash line: the page breaks after the dashes closing line 63.
    const auto s = cyclometry::StampaReport(Report(4, 20), 1);
    EXPECT_EQ(Pagine(s), 2);
    const auto nuova = std::find_if(s.begin(), s.end(), [](const auto& r) { return r.NuovaPagina; });
    ASSERT_NE(nuova, s.end());
    EXPECT_EQ((nuova - 1)->Testo, std::string(85, '-'));
    EXPECT_EQ((nuova + 2)->Testo, "titolo    Pag. 2");

    // No dash line: one long page, whatever its length.
    std::vector<std::string> lungo = {"t", "2", "3", "4"};
    for (int i = 0; i < 200; ++i) lungo.push_back("x");
    EXPECT_EQ(Pagine(cyclometry::StampaReport(lungo, 1)), 1);

    // Two copies: each starts a page of its own, numbered from 1.
    const auto due = cyclometry::StampaReport(Report(1, 5), 2);
    EXPECT_EQ(Pagine(due), 2);
    EXPECT_EQ(std::count_if(due.begin(), due.end(), [](const auto& r) { return r.Testo == "titolo    Pag. 1"; }), 2);
    const auto seguito = cyclometry::StampaReport(Report(4, 20), 2);
    EXPECT_EQ(Pagine(seguito), 4);
    EXPECT_EQ(
        std::count_if(seguito.begin(), seguito.end(), [](const auto& r) { return r.Testo == "titolo    Pag. 2"; }), 2);
}

TEST(CyclometryStampaReport, ASheetThatHoldsLessBreaksBeforeTheBlockThatNoLongerFits) {
    // A sheet of 68 lines holds 61 under the heading: two blocks of 21 lines and their dashes
    // (44 lines) leave no room for a third, which opens the next page.
    const auto s = cyclometry::StampaReport(Report(4, 21), 1, 68);
    EXPECT_EQ(Pagine(s), 2);
    const auto nuova = std::find_if(s.begin(), s.end(), [](const auto& r) { return r.NuovaPagina; });
    ASSERT_NE(nuova, s.end());
    EXPECT_EQ((nuova + 7)->Testo, "riga 2.0");
    // A block longer than the sheet goes on under the heading of the next page.
    const auto lungo = cyclometry::StampaReport(Report(1, 100), 1, 68);
    EXPECT_EQ(Pagine(lungo), 2);
    const auto seconda = std::find_if(lungo.begin(), lungo.end(), [](const auto& r) { return r.NuovaPagina; });
    ASSERT_NE(seconda, lungo.end());
    EXPECT_EQ(seconda - lungo.begin(), 7 + 61);
    EXPECT_EQ((seconda + 2)->Testo, "titolo    Pag. 2");
    // A title of 85 columns leaves the page number within a line of 95 only when it takes the
    // title's trailing blanks.
    auto largo = Report(30, 20);
    largo[0] = " Report" + std::string(78, ' ');
    const auto stretto = cyclometry::StampaReport(largo, 1, 68, 95);
    EXPECT_EQ(stretto[2].Testo, largo[0] + "    Pag. 1");
    const auto decima = std::find_if(stretto.begin(), stretto.end(),
                                     [](const auto& r) { return r.Testo.find("Pag. 10") != std::string::npos; });
    ASSERT_NE(decima, stretto.end());
    EXPECT_EQ(decima->Testo, " Report" + std::string(77, ' ') + "    Pag. 10");
}

} // namespace
