// The forecast printout's lines: the count entries split after eight boxes, and the ambo
// table moved to a page of its own when the list is long.
#include "forecast/named/StampaVantesi3.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace forecast::named;

// numeri must not exceed 10: number i fills slots i and i + 10, so an eleventh would overwrite the
// first one's second slot.
DatiStampaVantesi Dati(int numeri, std::size_t ambi) {
    DatiStampaVantesi d;
    d.Data = "21/01/2021";
    for (int i = 0; i < numeri; ++i) {
        d.Numeri.push_back(std::to_string(i + 1));
        d.Risultati[static_cast<std::size_t>(i)] = {std::to_string(i + 7), "12"};
        d.Risultati[static_cast<std::size_t>(i + 10)] = {std::to_string(i + 1), "0"};
    }
    d.Ambi.assign(ambi, {" 1- 2", "   0", "Nessuno", "   0"});
    return d;
}

// A line without pieces becomes an empty string rather than being dropped, so neighbours in the
// result are neighbours on the printout.
std::vector<std::string> Testi(const std::vector<RigaVantesi>& righe) {
    std::vector<std::string> t;
    for (const RigaVantesi& r : righe) t.push_back(r.Pezzi.empty() ? std::string() : r.Pezzi[0].Testo);
    return t;
}

TEST(StampaVantesi3, CountLinesSplitAfterEightBoxes) {
    for (int n : {8, 9}) {
        const auto t = Testi(RigheStampaVantesi(Dati(n, 3)));
        // The whole line must match, so a ninth box left on it would make the search fail. Counts
        // start at 7, which puts 15 in the ninth box.
        const auto primo = std::find(t.begin(), t.end(), " 7 (12) -  8 (12) -  9 (12) - 10 (12) - 11 (12) - 12 (12) - 13 (12) - 14 (12) ");
        ASSERT_NE(primo, t.end()) << n;
        EXPECT_EQ(*(primo + 1), n == 8 ? "" : "15 (12) ") << n;
    }
}

TEST(StampaVantesi3, LongAmboListStartsANewPage) {
    // The sizes sit on either side of the limit: 30 pairs add no page break, 31 add exactly one.
    for (std::size_t ambi : {30u, 31u}) {
        const auto righe = RigheStampaVantesi(Dati(9, ambi));
        EXPECT_EQ(std::count_if(righe.begin(), righe.end(), [](const RigaVantesi& r) { return r.NuovaPagina; }),
                  ambi > 30 ? 1 : 0);
    }
    EXPECT_FALSE(StampabileVantesi(Dati(0, 0)));
    EXPECT_TRUE(StampabileVantesi(Dati(3, 3)));
}

} // namespace
