// The historical maxima scan over stored tables worked by hand.
#include "TabelloneProva.h"
#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/MassimiStorici.h"

#include <gtest/gtest.h>

namespace {

using stats::OrdineTabellone;

// Bari: 1-5 up to 277, then 1 2 60 61 62, not drawn, 3 70 71 72 73, 80-84, 4 85 86 87 88.
struct Prova {
    // Draw n sits at a[n - 1], and its table record is the n-th run of 720 bytes in tabella, which
    // is why a test can cut the text at 281 * 720.
    std::vector<common::RecordEstrazione> a;
    std::string tabella;
    Prova() {
        a.assign(277, prova::Bari({1, 2, 3, 4, 5}));
        for (prova::Ruota r : {prova::Ruota{1, 2, 60, 61, 62}, prova::Ruota{0, 0, 0, 0, 0}, prova::Ruota{3, 70, 71, 72, 73},
                               prova::Ruota{80, 81, 82, 83, 84}, prova::Ruota{4, 85, 86, 87, 88}})
            a.push_back(prova::Bari(r));
        // Index 280 is draw 281. Its date differs from the common 01/01/2000 so that the level 2
        // test can tell which draw the maximum was taken from.
        std::copy_n("15012000", 8, a[280].Data);
        for (std::int32_t n = 1; n <= 282; ++n) {
            stats::RecordTabellone r;
            stats::RecordLivelli l;
            stats::CalcolaRecordTabellone(a, n, 1, r, l);
            tabella.append(reinterpret_cast<const char*>(r.data()), r.size());
        }
    }
};

std::vector<std::string> Colonna(const stats::RisultatoMassimi& r, std::string stats::RigaMassimo::*campo) {
    std::vector<std::string> v;
    for (const auto& m : r.Righe) v.push_back(m.*campo);
    return v;
}

TEST(MassimiStorici, FirstSightingGoingBackIsTheRowsMaximum) {
    const Prova p;
    using V = std::vector<std::string>;
    // The scan goes from draw 282 back to 280. At 282 the rows of 278, 280, 281 and 282 still hold
    // five numbers, with 3, 2, 1 and 0 counted draws after them; 279 was not drawn and counts for
    // nothing.
    auto l5 = stats::CercaMassimiStorici(p.tabella, p.a, 280, 282, 5, OrdineTabellone::RC);
    EXPECT_EQ(Colonna(l5, &stats::RigaMassimo::RC), (V{"  3", "  2", "  1", "  0"}));
    EXPECT_EQ(Colonna(l5, &stats::RigaMassimo::Rapporto), (V{"1,000", "1,000", "1,000", "---"}));
    EXPECT_EQ(l5.Righe[3].RLS, "   ");
    EXPECT_EQ(l5.Righe[0].Numeri, (std::array<std::string, 5>{"1", "2", "60", "61", "62"}));
    EXPECT_EQ(l5.Raggiunta, 280);

    // Row 277 stands at level 2 at draws 280 and 281 only: its maximum is the later one.
    const auto l2 = stats::CercaMassimiStorici(p.tabella, p.a, 280, 282, 2, OrdineTabellone::RC);
    ASSERT_EQ(l2.Righe.size(), 1u);
    EXPECT_EQ(l2.Righe[0].RC, "  3");
    EXPECT_EQ(l2.Righe[0].RLS, "  1");
    // RC 3 counts draws 278, 280 and 281. RLS 1 counts 281 alone, since 280 struck the 3. 1 / 3
    // gives 0,333.
    EXPECT_EQ(l2.Righe[0].Rapporto, "0,333");
    EXPECT_EQ(l2.Righe[0].Data, "15/01/2000");
    EXPECT_EQ(l2.Righe[0].Numeri, (std::array<std::string, 5>{"", "", "", "4", "5"}));
}

TEST(MassimiStorici, KeepsTheBestByRankingStopsAndNeverReadsPastTheFile) {
    const Prova p;
    using V = std::vector<std::string>;
    // By ratio the newest row ("---") ranks last, whatever order it was found in.
    const auto due = stats::CercaMassimiStorici(p.tabella, p.a, 280, 282, 5, OrdineTabellone::Rapporto, 3);
    EXPECT_EQ(Colonna(due, &stats::RigaMassimo::RC), (V{"  3", "  2", "  1"}));
    // The callback lets 282 pass and says stop at 281, so Raggiunta stays on 282, the last draw
    // scanned.
    const auto fermo = stats::CercaMassimiStorici(p.tabella, p.a, 280, 282, 5, OrdineTabellone::RC, 20,
                                                  [](std::int32_t k) { return k > 281; });
    EXPECT_TRUE(fermo.Fermato);
    EXPECT_EQ(fermo.Raggiunta, 282);
    // The text ends with draw 281's record though the scan is asked to start from 282. The rows
    // are then those standing at 281: 278, 280 and 281 itself, each with an RC one lower than at
    // 282.
    const auto corto = stats::CercaMassimiStorici(std::string_view(p.tabella).substr(0, 281 * 720), p.a, 280, 282, 5,
                                                  OrdineTabellone::RC);
    EXPECT_EQ(Colonna(corto, &stats::RigaMassimo::RC), (V{"  2", "  1", "  0"}));
}

} // namespace
