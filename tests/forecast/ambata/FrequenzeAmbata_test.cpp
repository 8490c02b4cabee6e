// The frequency-type searches on three draws of two wheels worked by hand.
#include "FrequenzeProva.h"

#include "forecast/ambata/FrequenzeAmbata.h"

#include <gtest/gtest.h>

namespace {

using Attese = std::vector<std::string>;

forecast::ParametriFrequenzeAmbata ParametriFreq(bool cagliari = true) {
    forecast::ParametriFrequenzeAmbata p;
    p.Fine = 3;
    p.Ruote[1] = true;
    p.Ruote[2] = cagliari;
    return p;
}

Attese Migliori(int tipo, std::size_t quante, const forecast::ParametriFrequenzeAmbata& p = ParametriFreq()) {
    const auto t = forecast::ContaFrequenzeNumeri(frequenzeprova::Tre(), p);
    return forecast::MiglioriCandidati(forecast::CandidatiFrequenza(t, p.Ruote, tipo), quante);
}

TEST(FrequenzeAmbata, NumbersPairsAndTriplesRankByTheirTotals) {
    // Equal totals: the higher number first.
    EXPECT_EQ(Migliori(0, 3), (Attese{"   6 su CA freq.    3", "   1 su BA freq.    3", "   2 su BA freq.    2"}));
    EXPECT_EQ(Migliori(1, 2), (Attese{"   1 su BA-CA freq.    4  (   3+   1)", "   6 su BA-CA freq.    3  (   0+   3)"}));
    // Bari's most frequent number with the next; among the numbers out once the higher ranks first.
    EXPECT_EQ(Migliori(3, 2, ParametriFreq(false)),
              (Attese{"   1 -  2 su BA freq.    5 (   3 +   2)", "   1 - 23 su BA freq.    4 (   3 +   1)"}));
    EXPECT_EQ(Migliori(5, 1, ParametriFreq(false)), (Attese{"   1 -  2 - 23 su BA freq.    6 (   3 +   2 +   1)"}));
    // Each wheel keeps the lowest numbers at its highest count: one of each here.
    EXPECT_EQ(Migliori(4, 50), (Attese{"   1 su BA -  6 su CA freq.    6  (   3+   3)"}));
    // Only position 1: Bari's first numbers alone.
    auto p = ParametriFreq(false);
    p.Posizioni = {false, true, false, false, false, false};
    EXPECT_EQ(Migliori(0, 2, p), (Attese{"   1 su BA freq.    3", "  90 su BA freq.    0"}));
    // An excluded number counts 0 but keeps its lines; a month keeps its draws only.
    p = ParametriFreq(false);
    p.Filtro.Numeri[1] = false;
    EXPECT_EQ(Migliori(0, 1, p), (Attese{"   2 su BA freq.    2"}));
    p.Mese = "02";
    EXPECT_EQ(Migliori(0, 1, p), (Attese{"  90 su BA freq.    0"}));
}

TEST(FrequenzeAmbata, FormationGroupsCountTheWaysOfKNumbers) {
    std::vector<forecast::GruppoFormazione> gruppi;
    const auto classici = common::GruppiClassici(0);
    for (int g = 0; g <= 8; ++g) {
        const auto& m = classici[static_cast<std::size_t>(g)];
        gruppi.push_back({g, common::TestoGruppo(m), m});
    }
    const auto p = ParametriFreq();
    const auto conteggi = forecast::ContaFormazioni(frequenzeprova::Tre(), p, gruppi, 2);
    // Bari: five of decina 0 (10 ways), then three (3); decina 1 two (1); decina 2 three (3).
    EXPECT_EQ(conteggi[0][1], 13);
    EXPECT_EQ(conteggi[1][1], 1);
    EXPECT_EQ(conteggi[2][1], 3);
    EXPECT_EQ(conteggi[3][2], 3);
    std::array<bool, 12> bari{};
    bari[1] = true;
    EXPECT_EQ(forecast::MiglioriCandidati(forecast::CandidatiFormazione(gruppi, conteggi, bari, "Decina Naturale"), 2),
              (Attese{" Decina Naturale  0:  1. 2. 3. 4. 5. 6. 7. 8. 9.10  su BA  freq.  13",
                     " Decina Naturale  2: 21.22.23.24.25.26.27.28.29.30  su BA  freq.   3"}));
    const std::vector<forecast::GruppoFormazione> gemelli{{1, "11.22", {11, 22}}};
    EXPECT_EQ(forecast::CandidatiFormazione(gemelli, {{0, 5}}, bari, "Gemelli")[0].Testo, " Gemelli: 11.22  su BA  freq.   5");
    // k above the numbers a wheel can bring adds nothing.
    EXPECT_EQ(forecast::ContaFormazioni(frequenzeprova::Tre(), p, gruppi, 5)[0][1], 1);
}

} // namespace
