// The printed report: the heading on each page, pages broken only after a line of dashes
// once more than 61 lines stand on the page, copies running on without a break.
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

    // Two copies of a one-page report: no break between them, the second heading on page 1.
    const auto due = cyclometry::StampaReport(Report(1, 5), 2);
    EXPECT_EQ(Pagine(due), 1);
    EXPECT_EQ(std::count_if(due.begin(), due.end(), [](const auto& r) { return r.Testo == "titolo    Pag. 1"; }), 2);
    // Two copies of a report whose first copy breaks: the second copy goes on numbering.
    const auto seguito = cyclometry::StampaReport(Report(4, 20), 2);
    EXPECT_EQ(
        std::count_if(seguito.begin(), seguito.end(), [](const auto& r) { return r.Testo == "titolo    Pag. 2"; }), 2);
}

} // namespace
