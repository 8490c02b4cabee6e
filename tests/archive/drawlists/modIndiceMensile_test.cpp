/*
 * Checks how each draw is numbered within its month, when a month counts as closed, and which
 * fixed values the colour tables hold. The tests fill their own TabelleElenco, so they need no
 * archive, window or shared state.
 */
#include "archive/drawlists/modIndiceMensile.h"

#include "common/Lotto.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

using archive::TabelleElenco;

namespace {

std::vector<std::int32_t> Date(std::initializer_list<const char*> testi) {
    // Draws count from 1, so slot 0 is a filler that keeps date i at index i.
    std::vector<std::int32_t> d{0};
    for (const char* t : testi) {
        std::int32_t s = 0;
        EXPECT_TRUE(vb::ParseData(t, s)) << t;
        d.push_back(s);
    }
    return d;
}

struct CasoMese {
    const char* nome;
    std::vector<std::int32_t> date;
    const char* giorni;
    std::vector<std::int32_t> indici; // 1..N
    std::vector<bool> fine;           // 1..N
};

TEST(IndiceMensile, NumbersDrawsWithinTheirMonthAndMarksMonthEnds) {
    // The seven letters run from Sunday to Saturday. A month ends at a draw when the next one is
    // in another month; the final draw has no next one, so the following draw day decides. For
    // 31/05/2024, a Friday, with Saturday alone, that is 01/06, so the month is closed.
    const CasoMese casi[] = {
        {"a month then the next", Date({"02/03/2023", "04/03/2023", "07/03/2023", "09/03/2023", "30/03/2023", "01/04/2023"}),
         "NNYNYYY", {1, 2, 3, 4, 5, 1}, {false, false, false, false, true, false}},
        {"last on Saturday 30, next draw day in the next month", Date({"28/03/2024", "30/03/2024"}), "NNYNYYY",
         {1, 2}, {false, true}},
        {"last on Thursday 28, Friday 29 still to come", Date({"26/03/2024", "28/03/2024"}), "NNYNYYY", {1, 2},
         {false, false}},
        {"last on Saturday 31 December", Date({"29/12/2022", "31/12/2022"}), "NNYNYYY", {1, 2}, {false, true}},
        {"no draw day set: Saturday alone", Date({"28/03/2024"}), "NNNNNNN", {1}, {false}},
        {"empty setting: Saturday alone", Date({"31/05/2024"}), "", {1}, {true}},
        {"lower-case letters count as no day", Date({"28/03/2024"}), "yyyyyyy", {1}, {false}},
        {"Sunday only", Date({"30/04/2022"}), "YNNNNNN", {1}, {true}},
        // Two Januaries across a gap of a year are two months, not one.
        {"January of two years", Date({"14/01/2020", "16/01/2020", "12/01/2021", "14/01/2021"}), "NNYNYYY",
         {1, 2, 1, 2}, {false, true, false, false}},
    };
    for (const CasoMese& c : casi) {
        TabelleElenco t;
        archive::CalcolaIndiceMensile(c.date, c.giorni, t);
        ASSERT_EQ(t.IndiceMensile.size(), c.date.size()) << c.nome;
        EXPECT_EQ(t.IndiceMensile[0], 0) << c.nome;
        EXPECT_FALSE(t.FineMese[0]) << c.nome;
        for (std::size_t i = 1; i < c.date.size(); ++i) {
            EXPECT_EQ(t.IndiceMensile[i], c.indici[i - 1]) << c.nome << " draw " << i;
            EXPECT_EQ(t.FineMese[i], c.fine[i - 1]) << c.nome << " draw " << i;
        }
    }
}

TEST(IndiceMensile, ColourTablesAreTheFixedOnes) {
    TabelleElenco t;
    archive::ImpostaColoriElenco(t);
    // A second call must leave the same values as the first.
    archive::ImpostaColoriElenco(t);
    EXPECT_EQ(t.ColoriSfondoElenco[2], 16711680u);
    EXPECT_EQ(t.ColoriTestoElenco[4], 0u);
    EXPECT_EQ(t.ColoriRuoteElenco[0], 0u);
    EXPECT_EQ(t.ColoriRuoteElenco[11], 8438015u);
    // A ten includes its closing multiple: 1 to 10 have index 0, 81 to 90 index 8.
    EXPECT_EQ(common::DecinaIndice(10), 0);
    EXPECT_EQ(common::DecinaIndice(81), 8);
}

} // namespace
