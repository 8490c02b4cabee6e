// The tris per tre printout's pages: where the pages break, the centred titles and the
// wheel line.
#include "forecast/named/StampaTrisPerTre.h"

#include <gtest/gtest.h>

namespace {

TEST(StampaTrisPerTre, PagesBreakAfter62RowsThenEvery68) {
    forecast::named::StampaTris s;
    s.Ruote = "Sulla/e ruota/e di BA"; // 21 characters: (100 - 21) / 2 = 39.5, column 40
    s.IntestazioneGlobale = "Globale";
    for (int i = 1; i <= 62 + 68 + 1; ++i) s.Righe.push_back({std::to_string(i), "BA", "1", "2", "3", "  -"});
    const auto pagine = forecast::named::PagineTris(s);
    ASSERT_EQ(pagine.size(), 3u);
    EXPECT_EQ(pagine[0].Righe.at(0).find('Q'), 31u) << "37 characters start at column 32";
    EXPECT_EQ(pagine[0].Righe.at(1).find('S'), 39u);
    EXPECT_EQ(pagine[0].Grassetto, 7) << "no positions line";
    EXPECT_EQ(pagine[0].Righe.size(), 9u + 62u);
    EXPECT_EQ(pagine[0].Righe.back().substr(0, 4), "  62");
    EXPECT_EQ(pagine[1].Righe.size(), 3u + 68u);
    EXPECT_EQ(pagine[1].Righe[1], pagine[0].Righe[7]) << "each page repeats the heading";
    EXPECT_EQ(pagine[2].Righe.size(), 4u);

    s.Posizioni = std::string(43, 'p');
    EXPECT_EQ(forecast::named::PagineTris(s)[0].Righe.at(3).find('p'), 27u) << "43 characters start at column 28";
}

TEST(StampaTrisPerTre, WheelLine) {
    std::array<bool, 12> r{};
    r[0] = true;
    EXPECT_EQ(forecast::named::RigaRuoteTris(r), "Su tutte le ruote senza Naz.");
    r[11] = true;
    EXPECT_EQ(forecast::named::RigaRuoteTris(r), "Su tutte le ruote + Naz.");
    r = {};
    r[2] = r[11] = true;
    EXPECT_EQ(forecast::named::RigaRuoteTris(r), "Sulla/e ruota/e di CA NZ");
}

} // namespace
