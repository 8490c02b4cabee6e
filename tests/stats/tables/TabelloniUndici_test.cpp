// The eleven-wheel tables worked by hand: rows and delays, figure marks, the screen with its
// stripes, marks and next-draw numbers, saturation, and the report lines.
#include "ArchiviProva.h"
#include "stats/tables/TabelloniUndici.h"

#include <gtest/gtest.h>

namespace {

namespace u = stats::undici;

// 5401 dated draws with no wheel drawn, then a few wheels set by hand.
struct ArchivioUndici {
    std::vector<common::RecordEstrazione> a = prova::ArchivioCasuale(5401, "03/01/1950", 1);
    ArchivioUndici() {
        for (auto& r : a) std::fill_n(&r.Ruote[0][0], 55, std::uint8_t{0});
        Metti(5400, 1, {1, 2, 3, 4, 5});
        Metti(5400, 8, {10, 20, 30, 40, 50});
        Metti(5399, 1, {1, 6, 7, 8, 9});   // 1 came out again at 5400
        Metti(5360, 1, {2, 60, 61, 62, 63}); // 2 as well
        Metti(5100, 11, {11, 12, 13, 14, 15});
        Metti(5099, 6, {5, 6, 7, 8, 9});    // outside the 301 draws
        Metti(5401, 1, {60, 0, 0, 0, 0});  // the next draw: Bari 60, the other wheels not drawn
    }
    void Metti(int k, int w, std::array<int, 5> n) {
        for (std::size_t p = 0; p < 5; ++p) a[static_cast<std::size_t>(k - 1)].Ruote[w - 1][p] = static_cast<std::uint8_t>(n[p]);
    }
};

// Built once: the tests only read it.
const ArchivioUndici& Undici() {
    static const ArchivioUndici x;
    return x;
}

std::vector<int> CelleUndici(const u::Tabelloni& t, int riga, int w) {
    const auto& r = t.Numeri[static_cast<std::size_t>(riga)];
    return {r.begin() + (w - 1) * 5, r.begin() + w * 5};
}

TEST(TabelloniUndici, RowsHoldEachNumberAtItsCurrentDelayOnly) {
    const ArchivioUndici& x = Undici();
    const auto t = u::CaricaTabelloni(x.a, 5400);
    ASSERT_EQ(t.Rit, (std::vector<std::int32_t>{0, 1, 40, 300})) << "draws with no residual number give no row";
    EXPECT_EQ(CelleUndici(t, 0, 1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(CelleUndici(t, 0, 8), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(CelleUndici(t, 1, 1), (std::vector<int>{0, 6, 7, 8, 9}));
    EXPECT_EQ(CelleUndici(t, 2, 1), (std::vector<int>{0, 60, 61, 62, 63}));
    EXPECT_EQ(CelleUndici(t, 3, 11), (std::vector<int>{11, 12, 13, 14, 15}));
    for (int w : {2, 6, 10}) EXPECT_EQ(CelleUndici(t, 3, w), (std::vector<int>(5, 0)));

    for (std::int32_t fuori : {5299, 5402}) EXPECT_EQ(u::CaricaTabelloni(x.a, fuori).Estrazione, 0) << fuori;
    EXPECT_EQ(u::CaricaTabelloni(x.a, 5300).Estrazione, 5300);
}

TEST(TabelloniUndici, FiguresMarkEachWheelsOldestRowButRowZero) {
    const ArchivioUndici& x = Undici();
    const auto t = u::CaricaTabelloni(x.a, 5400);
    u::SegniFigura segni(t.Numeri.size());
    u::EvidenziaFigura(t, 5, segni);
    u::EvidenziaFigura(t, 6, segni);
    auto segnate = [&](int bit) {
        std::vector<std::pair<int, int>> v; // (row, wheel) with all five places marked
        for (std::size_t j = 0; j < segni.size(); ++j)
            for (int w = 1; w <= 11; ++w)
                if (std::all_of(&segni[j][(w - 1) * 5], &segni[j][w * 5], [&](std::uint8_t s) { return s & bit; }))
                    v.emplace_back(static_cast<int>(j), w);
        return v;
    };
    EXPECT_EQ(segnate(1), (std::vector<std::pair<int, int>>{{3, 11}})) << "cinquine: Bari and Roma only in row 0";
    EXPECT_EQ(segnate(2), (std::vector<std::pair<int, int>>{{2, 1}})) << "quartine: the oldest of Bari's two";
    u::CancellaFigura(6, segni);
    EXPECT_TRUE(segnate(2).empty());
    EXPECT_EQ(segnate(1).size(), 1u) << "another kind stays";
}

TEST(TabelloniUndici, ScreenStripesMarksAndNextDraw) {
    const ArchivioUndici& x = Undici();
    const auto t = u::CaricaTabelloni(x.a, 5400);
    u::SegniFigura segni(t.Numeri.size());
    u::EvidenziaFigura(t, 6, segni);
    const auto sortiti = u::CaricaSortiti(x.a, 5401);
    EXPECT_TRUE(sortiti[1][60]);
    EXPECT_FALSE(sortiti[2][0]) << "a wheel not drawn draws no number";

    u::Schermo s;
    bool alternata = false;
    u::VisualizzaTabelloni(t, segni, sortiti, 5, alternata, false, s);
    EXPECT_EQ(s.Primo, 0) << "fewer rows than the screen: from row 0";
    EXPECT_EQ(s.Rit[35], 0);
    EXPECT_EQ(s.Rit[32], 300);
    EXPECT_EQ(s.Rit[31], -1);
    auto cella = [&](int r, int w, int q) { return s.Celle[static_cast<std::size_t>((r - 1) * 55 + (w - 1) * 5 + q - 1)]; };
    EXPECT_EQ(cella(36, 1, 1).Numero, 1);
    EXPECT_EQ(cella(36, 1, 1).Sfondo, u::SfondoRigaScura);
    EXPECT_EQ(cella(35, 2, 1).Sfondo, u::SfondoRigaChiara);
    EXPECT_TRUE(alternata);
    // Bari's quartina at Rit 40: its numbers bold in the kind's colours, 60 drawn next in red.
    EXPECT_EQ(cella(34, 1, 1).Sfondo, u::SfondoEvidenza[6]) << "the empty place is coloured too";
    EXPECT_FALSE(cella(34, 1, 1).Grassetto);
    EXPECT_EQ(cella(34, 1, 2).Sfondo, u::Rosso);
    EXPECT_EQ(cella(34, 1, 2).Testo, u::Giallo);
    EXPECT_TRUE(cella(34, 1, 3).Grassetto);
    EXPECT_EQ(cella(34, 1, 3).Sfondo, u::SfondoEvidenza[6]);
    EXPECT_EQ(cella(34, 2, 1).Sfondo, u::SfondoRigaScura) << "other wheels keep the stripe";

    // Shown again from the same row, the stripes follow the rows: the state flips each time.
    u::VisualizzaTabelloni(t, segni, {}, 0, alternata, false, s);
    EXPECT_EQ(cella(36, 1, 1).Sfondo, u::SfondoRigaChiara);
    EXPECT_EQ(cella(34, 1, 2).Sfondo, u::SfondoEvidenza[6]) << "no next draw, no red";
}

// A screen whose cells are filled where asked.
u::Schermo SchermoPieno(const std::vector<std::pair<int, int>>& righeRuote) {
    u::Schermo s;
    for (auto [r, w] : righeRuote)
        for (int q = 0; q < 5; ++q) s.Celle[static_cast<std::size_t>((r - 1) * 55 + (w - 1) * 5 + q)].Numero = static_cast<std::uint8_t>(5 * w + q + 1);
    return s;
}

bool Dipinta(const u::Schermo& s, int r, int w) {
    const auto& c = s.Celle[static_cast<std::size_t>((r - 1) * 55 + (w - 1) * 5)];
    return c.Sfondo == u::Nero || c.Sfondo == u::Rosso;
}

TEST(TabelloniUndici, SaturationPaintsRunsOfFullRowsAndSharedFullRows) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> piene;
        std::vector<std::pair<int, int>> dipinte;
    };
    const std::vector<Caso> casi = {
        {"six full rows from the bottom", {{36, 1}, {35, 1}, {34, 1}, {33, 1}, {32, 1}, {31, 1}},
         {{36, 1}, {35, 1}, {34, 1}, {33, 1}, {32, 1}, {31, 1}}},
        {"five are not enough", {{36, 1}, {35, 1}, {34, 1}, {33, 1}, {32, 1}}, {}},
        {"a run starting above a gap is painted where it stands",
         {{36, 2}, {34, 2}, {33, 2}, {32, 2}, {31, 2}, {30, 2}, {29, 2}},
         {{34, 2}, {33, 2}, {32, 2}, {31, 2}, {30, 2}, {29, 2}}},
        {"three wheels full on a middle row", {{20, 1}, {20, 4}, {20, 11}, {19, 2}}, {{20, 1}, {20, 4}, {20, 11}}},
        {"two wheels are not enough", {{20, 1}, {20, 4}}, {}},
    };
    for (const auto& c : casi) {
        auto s = SchermoPieno(c.piene);
        u::EvidenziaSaturazione(s, {}, 30);
        std::vector<std::pair<int, int>> dipinte;
        for (int r = 36; r >= 1; --r)
            for (int w = 1; w <= 11; ++w)
                if (Dipinta(s, r, w)) dipinte.emplace_back(r, w);
        auto attese = c.dipinte;
        std::sort(attese.begin(), attese.end(), [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
        EXPECT_EQ(dipinte, attese) << c.nome;
    }
    // A painted number drawn next turns red.
    auto s = SchermoPieno({{20, 1}, {20, 4}, {20, 11}});
    u::NumeriSortiti sortiti{};
    sortiti[4][22] = true;
    u::EvidenziaSaturazione(s, sortiti, 30);
    EXPECT_EQ(s.Celle[19 * 55 + 15 + 1].Sfondo, u::Rosso);
    EXPECT_EQ(s.Celle[19 * 55 + 15 + 1].Testo, u::Giallo);
    EXPECT_EQ(s.Celle[19 * 55 + 15].Sfondo, u::Nero);
}

TEST(TabelloniUndici, ReportLinesAndPages) {
    EXPECT_EQ(std::string(u::TestataFileTabelloni),
              "Rit    BARI            CAGLIARI        FIRENZE         GENOVA          MILANO          NAPOLI          "
              "PALERMO         ROMA            TORINO          VENEZIA         NAZIONALE      Rit");
    EXPECT_EQ(std::string(u::TestataStampaTabelloni),
              " Rit   BARI            CAGLIARI        FIRENZE         GENOVA          MILANO          NAPOLI          "
              "PALERMO         ROMA            TORINO          VENEZIA         NAZIONALE       Rit");
    u::Tabelloni t;
    t.Estrazione = 5400;
    for (int k = 0; k < 200; ++k) {
        t.Rit.push_back(k == 0 ? 7 : 7 + k);
        t.Numeri.push_back({});
    }
    t.Numeri[0][0] = 5;
    t.Numeri[0][2] = 23;
    t.Numeri[0][4] = 90;
    const std::string riga = u::RigaTabelloni(t, 0);
    ASSERT_EQ(riga.size(), 190u);
    EXPECT_EQ(riga.substr(0, 37), "  7 | 5  .  23 .  90| .  .  .  .  . |");
    EXPECT_EQ(riga.substr(170), "  .  .  . |   7     ");

    const auto report = u::RigheReportTabelloni(t, "01/02/2003");
    ASSERT_EQ(report.size(), 206u);
    EXPECT_EQ(report[0], " Tabelloni analitici delle 11 ruote al 01/02/2003");
    EXPECT_EQ(report[1], std::string(195, ' '));
    EXPECT_EQ(report[4], u::RigaTabelloni(t, 199)) << "oldest first";
    EXPECT_EQ(report[203], riga);
    EXPECT_EQ(report[205], u::TestataFileTabelloni);

    const auto stampa = u::RigheStampaTabelloni(t, "01/02/2003");
    ASSERT_EQ(stampa.size(), 4u + 200);
    EXPECT_EQ(std::vector<std::string>(stampa.begin(), stampa.begin() + 4),
              (std::vector<std::string>{"", report[0], u::TestataStampaTabelloni, ""}));
    EXPECT_EQ(stampa[4], " " + u::RigaTabelloni(t, 199)) << "oldest first, one column to the right";
    EXPECT_EQ(stampa.back(), " " + riga);
    EXPECT_EQ(u::TestataPagineTabelloni(), (std::vector<std::string>{"", u::TestataStampaTabelloni, ""}));
}

} // namespace
