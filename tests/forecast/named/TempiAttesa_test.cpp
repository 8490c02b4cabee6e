// The waiting-times method worked by hand on ten draws of Bari (AttesaProva.h): the waits,
// the spy's own gaps, the expected outing against the threshold, and the report lines.
#include "AttesaProva.h"

#include "forecast/named/TempiAttesa.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::named;

ParametriAttesa Spia1(std::int32_t uscite, std::int32_t soglia, bool stessa = false) {
    ParametriAttesa p;
    p.Estrazione = 10;
    p.Uscite = uscite;
    p.Soglia = soglia;
    p.StessaPosizione = stessa;
    p.Spie = {{1, 1}};
    return p;
}

std::vector<int> Numeri(const std::vector<RigaAttesa>& righe) {
    std::vector<int> v;
    for (const auto& r : righe) v.push_back(r.Numero);
    return v;
}

const RigaAttesa& Di(const std::vector<RigaAttesa>& righe, int n) {
    for (const auto& r : righe)
        if (r.Numero == n) return r;
    ADD_FAILURE() << "no row for " << n;
    static const RigaAttesa nessuna;
    return nessuna;
}

TEST(TempiAttesa, RowsWorkedByHand) {
    const auto a = attesaprova::Dieci();
    const auto righe = CalcolaTempiAttesa(a, Spia1(3, 2));
    // 9 came out with the spy's last outing, 20 only ever with the spy, 24 is due too early,
    // 49 is waiting from no spy outing: none of them is listed.
    EXPECT_EQ(Numeri(righe), (std::vector<int>{1, 5, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
    using C = std::array<std::string, 9>;
    // The spy's own gaps 7-4 and 4-1: two found before draw 1, so the mean divides by two.
    EXPECT_EQ(CelleAttesa(Di(righe, 1), 10, 1), (C{"    1", "BA", "  2", "N.D.", "   4", "    1", "  3,0", "26/01/2021", "In sortita "}));
    // Waits 6-4 and 2-1; the outing 7 has no 5 after it and is passed over.
    EXPECT_EQ(CelleAttesa(Di(righe, 5), 10, 1), (C{"    1", "BA", "  2", "N.D.", "   4", "    5", "  1,5", "23/01/2021", "    1+ "}));
    // A mean of 2.5 rounds to 2, 3.5 to 4: the half goes to the even number.
    EXPECT_EQ(Di(righe, 37).Prevista, 9);
    EXPECT_EQ(CelleAttesa(Di(righe, 42), 10, 1), (C{"    1", "BA", "  2", "N.D.", "   4", "   42", "  3,5", "  11", "    1- "}));
}

TEST(TempiAttesa, CountsThresholdAndPositions) {
    const auto a = attesaprova::Dieci();
    // With N = 2 the second counted outing is the first forecast.
    auto righe = CalcolaTempiAttesa(a, Spia1(2, 2));
    EXPECT_EQ(Di(righe, 5).Prima, 1);
    EXPECT_EQ(Di(righe, 1).Prima, 1);
    EXPECT_EQ(Di(righe, 1).Conteggio, 2);
    // With N = 1 the first forecast stays unknown.
    righe = CalcolaTempiAttesa(a, Spia1(1, 10000));
    EXPECT_EQ(Di(righe, 5).Prima, 0);
    EXPECT_EQ(Di(righe, 5).Ultima, 4);
    EXPECT_EQ(Di(righe, 24).Prevista, 5) << "an empty threshold lets the early one in";
    // A threshold of 0: only what is due at the draw itself.
    EXPECT_EQ(Numeri(CalcolaTempiAttesa(a, Spia1(3, 0))), (std::vector<int>{1}));
    // At its own position the spy's outing of draw 4 does not start a wait; its gaps and the
    // outing the number waits from still take every position.
    righe = CalcolaTempiAttesa(a, Spia1(3, 2, true));
    EXPECT_EQ(Di(righe, 5).Conteggio, 1);
    EXPECT_EQ(Di(righe, 5).Prevista, 8);
    EXPECT_FLOAT_EQ(Di(righe, 1).Media, 3.0f);
    // A spy never out gives nothing, not even its own row; a spy twice gives its rows twice.
    ParametriAttesa p = Spia1(3, 2);
    p.Spie = {{90, 1}};
    EXPECT_TRUE(CalcolaTempiAttesa(a, p).empty());
    p.Spie = {{1, 1}, {1, 2}};
    EXPECT_EQ(CalcolaTempiAttesa(a, p).size(), 22u);
}

TEST(TempiAttesa, ReportLines) {
    const std::array<std::string, 9> c{"    1", "BA", "  2", "N.D.", "   4", "    5", "  1,5", "23/01/2021", "    1+ "};
    const std::string riga = RigaTestoAttesa(c);
    EXPECT_EQ(riga.size(), 100u);
    EXPECT_EQ(riga, "     1      BA     2    N.D.            4           5          1,5     23/01/2021       1+          ");
    const auto r = RapportoAttesa(TitoloAttesa("26/01/2021"), {c});
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[1], std::string(20, ' ') + "Quintara - Tempi di attesa al 26/01/2021");
    EXPECT_EQ(r[4], " | Spia | Ruota | S | 1'Prev. | Ultima Prev.| Segnalato | Media rit. | Sort. prev.| N. estraz.|");
    EXPECT_EQ(r[7], riga);
    // A draw index of five digits stretches its field, but the line stops at 100 columns.
    std::array<std::string, 9> lunga = c;
    lunga[8] = std::string(20, 'x');
    EXPECT_EQ(RigaTestoAttesa(lunga).size(), 100u);
}

} // namespace
