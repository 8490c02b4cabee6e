// The tris per tre printout's pages: where the pages break, the centred titles and the
// wheel line.
#include "forecast/named/StampaTrisPerTre.h"

#include "PaginaStampabile.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

// Both kinds of page total 71 lines: 9 before the first row plus 62 rows, then 3 plus 68. The 131
// rows are one more than two full pages hold, which forces a third page with a single row.
TEST(StampaTrisPerTre, PagesBreakAfter62RowsThenEvery68) {
    forecast::named::StampaTris s;
    s.Ruote = "Sulla/e ruota/e di BA"; // 21 characters: (100 - 21) / 2 = 39.5, column 40
    s.IntestazioneGlobale = "Globale";
    for (int i = 1; i <= 62 + 68 + 1; ++i) s.Righe.push_back({std::to_string(i), "BA", "1", "2", "3", "  -"});
    const auto pagine = forecast::named::PagineTris(s);
    ASSERT_EQ(pagine.size(), 3u);
    // find returns a zero-based index, one less than the printed column: (100 - 37) / 2 = 31.5
    // goes to column 32, index 31.
    EXPECT_EQ(pagine[0].Righe.at(0).find('Q'), 31u) << "37 characters start at column 32";
    EXPECT_EQ(pagine[0].Righe.at(1).find('S'), 39u);
    EXPECT_EQ(pagine[0].Grassetto, 7) << "no positions line";
    EXPECT_EQ(pagine[0].Righe.size(), 9u + 62u);
    EXPECT_EQ(pagine[0].Righe.back().substr(0, 4), "  62");
    EXPECT_EQ(pagine[1].Righe.size(), 3u + 68u);
    EXPECT_EQ(pagine[1].Righe[1], pagine[0].Righe[7]) << "each page repeats the heading";
    EXPECT_EQ(pagine[2].Righe.size(), 4u);

    // (100 - 43) / 2 = 28.5 goes to the even column 28. This width tells half-to-even from
    // half-up, since 31.5 and 39.5 land on 32 and 40 either way.
    s.Posizioni = std::string(43, 'p');
    EXPECT_EQ(forecast::named::PagineTris(s)[0].Righe.at(3).find('p'), 27u) << "43 characters start at column 28";
}

TEST(StampaTrisPerTre, ASheetHoldingFewerLinesTakesWhatFits) {
    forecast::named::StampaTris s;
    for (int i = 1; i <= 140; ++i) s.Righe.push_back({std::to_string(i), "BA", "1", "2", "3", "  -"});
    // A portrait sheet in Courier New 10 holds 68 lines.
    const auto pagine = forecast::named::PagineTris(s, 68);
    ASSERT_EQ(pagine.size(), 3u);
    EXPECT_EQ(pagine[0].Righe.size(), 68u);
    EXPECT_EQ(pagine[1].Righe.size(), 68u);
    // The first two pages take 59 and 65 rows, so 16 of the 140 remain and the last page has 19
    // lines.
    EXPECT_EQ(pagine[2].Righe.size(), 3u + 140u - (68u - 9u) - (68u - 3u));
    EXPECT_EQ(pagine[1].Righe[3].substr(0, 4), "  60") << "no row lost or repeated at the break";
}

TEST(StampaTrisPerTre, WheelLine) {
    std::array<bool, 12> r{};
    r[0] = true;
    EXPECT_EQ(forecast::named::RigaRuoteTris(r), "Su tutte le ruote senza Naz.");
    r[11] = true;
    EXPECT_EQ(forecast::named::RigaRuoteTris(r), "Su tutte le ruote + Naz.");
    // Clearing the array also drops r[0], so the wheels are listed by abbreviation and index 11
    // reads NZ instead of Naz.
    r = {};
    r[2] = r[11] = true;
    EXPECT_EQ(forecast::named::RigaRuoteTris(r), "Sulla/e ruota/e di CA NZ");
}

// Columns are characters: a line holding "giovedì" or "€" is centred and its fields placed as
// an ASCII line of as many characters would be.
TEST(StampaTrisPerTre, ColumnsCountCharactersNotBytes) {
    // UTF-8 spells these with three bytes and two. Counted in bytes, both centred lines would be
    // 30 long and start at column 35, and the row's three-character first cell would count as
    // five.
    const std::string euro = "\xE2\x82\xAC", i = "\xC3\xAC";
    forecast::named::StampaTris s;
    s.Ruote = "Sulla/e ruota/e di BA gioved" + i;            // 29 characters: 35.5, the even 36
    s.Posizioni = "Posizione determinata  1  " + euro + " "; // 28 characters: 36
    s.IntestazioneGlobale = "Globale";
    s.Righe.push_back({euro + " 1", "BA", "1", "2", "3", "  -"});
    const auto righe = forecast::named::PagineTris(s)[0].Righe;
    EXPECT_EQ(prova::TestiFuoriColonna({
                  {"wheels", righe.at(1), "Sulla", 36},
                  {"positions", righe.at(3), "Posizione", 36},
                  {"row's wheel after a cell with the euro sign", righe.back(), "BA", 19},
                  {"row's current delay", righe.back(), "2", 44},
              }),
              std::vector<std::string>{});
}

} // namespace
