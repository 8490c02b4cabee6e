// The pairing reports: the table's body layout, the cut pair text, the view label, the chart,
// and the viewer's rows and export.
#include "ArchiviProva.h"

#include "forecast/pairingsearch/EstrazioniScelte.h"
#include "forecast/pairingsearch/StampaAbbinamenti.h"

#include <gtest/gtest.h>

namespace fp = forecast::pairingsearch;

namespace {

using Archivio = std::vector<common::RecordEstrazione>;

// Overwrites the five numbers of one wheel in one draw; draw and wheel count from 1, as in the
// reports.
void MettiRuota(Archivio& a, std::int32_t d, int w, prova::Ruota r) {
    for (std::size_t p = 0; p < 5; ++p) a[static_cast<std::size_t>(d - 1)].Ruote[w - 1][p] = static_cast<std::uint8_t>(r[p]);
}

// Number 1's partners on Bari: twenty two-digit numbers 11..30, ten of them (21..30) drawn
// on Bari in draw R - 1.
struct Tabella {
    Archivio a;
    // Filled by hand rather than by the search, so the tests fix exactly which partners the
    // reports see.
    fp::AbbinamentiTrovati r;
    Tabella() {
        for (int i = 0; i < 13; ++i) a.push_back(prova::Estrazione("07/01/2020"));
        MettiRuota(a, 13, 1, {1, 2, 3, 4, 5});
        // Draw 12 is one before the reference draw 13 and holds 21 to 25; the numbers 26 to 30
        // stand in draw 11, two before.
        MettiRuota(a, 12, 1, {21, 22, 23, 24, 25});
        MettiRuota(a, 11, 1, {26, 27, 28, 29, 30});
        r.ElencoRuote = {1};
        r.Riferimento = 13;
        r.Cinquine[1][0] = {0, 1, 2, 3, 4, 5};
        for (int m = 11; m <= 30; ++m) {
            // The table is flat: wheel times 91 plus number, times 91 plus partner. Wheel 1,
            // number 1, partner 11 is cell 8383, and the mirrored cell is 9283. Both are written
            // so that each number lists the other.
            r.Conteggi[static_cast<std::size_t>((1 * 91 + 1) * 91 + m)] = 1;
            r.Conteggi[static_cast<std::size_t>((1 * 91 + m) * 91 + 1)] = 1;
        }
    }
};

} // namespace

TEST(MorvelaStampa, BodyLinesLeaveAHalfEmptyBetweenGroups) {
    Tabella t;
    for (const auto& [ampiezza, linee, vuoteSinistra, vuoteDestra] :
         std::vector<std::tuple<int, std::size_t, std::vector<std::size_t>, std::vector<std::size_t>>>{
             {10, 49, {11, 22, 33, 44}, {6, 17, 28, 39}}, {15, 47, {16, 32}, {16, 32}}}) {
        fp::IntestazioneAbbinamenti h;
        h.Ampiezza = ampiezza;
        const auto righe = fp::ScriviTabellaAbbinamenti(t.a, t.r, 1, h);
        ASSERT_EQ(righe.size(), 6 + linee) << ampiezza;
        std::vector<std::size_t> sinistra, destra;
        // Six heading lines come first, so i - 5 numbers the body lines from 1. Column 48 parts
        // the two halves.
        for (std::size_t i = 6; i < righe.size(); ++i) {
            EXPECT_EQ(righe[i].size(), 100u);
            if (righe[i].substr(0, 48).find_first_not_of(' ') == std::string::npos) sinistra.push_back(i - 5);
            if (righe[i].substr(48).find_first_not_of(' ') == std::string::npos) destra.push_back(i - 5);
        }
        EXPECT_EQ(sinistra, vuoteSinistra) << ampiezza;
        EXPECT_EQ(destra, vuoteDestra) << ampiezza;
    }
}

TEST(MorvelaStampa, ALongPairTextIsCutWithAPlusWhileTAndSCountEveryPartner) {
    Tabella t;
    fp::IntestazioneAbbinamenti h;
    h.Ampiezza = 10;
    h.Scelte = {false, true};
    const auto v = fp::ValoriTabellaAbbinamenti(t.a, t.r, 1, h);
    // Twelve two-digit numbers with their dashes take 35 characters, and the plus stands for the
    // eight partners left out.
    EXPECT_EQ(v.Testo[1], "11-12-13-14-15-16-17-18-19-20-21-22+");
    EXPECT_EQ(v.T[1], 20);
    EXPECT_EQ(v.S[1], 5);  // 21 to 25 came out in draw R - 1
    const auto righe = fp::ScriviTabellaAbbinamenti(t.a, t.r, 1, h);
    // Number 46 has no partners: its text is blank, but T and S are still written as zeros.
    EXPECT_EQ(righe[6], "  1) 11-12-13-14-15-16-17-18-19-20-21-22+  20 5  46)" + std::string(40, ' ') + "0 0" + std::string(5, ' '));
    h.Scelte = {};
    // With no draw ticked no partner is recent, so S falls to zero although the pairs are
    // unchanged.
    EXPECT_EQ(fp::ValoriTabellaAbbinamenti(t.a, t.r, 1, h).S[1], 0);
    // Group totals: 20 partners of 1 in group 1-10, one partner (1) for each of 11..30.
    EXPECT_EQ(righe[2].substr(0, 32), std::string(12, ' ') + "20      10      10  ");
}

TEST(MorvelaStampa, ViewLabelIsWrittenOverTheHeaderWithoutLengtheningIt) {
    EXPECT_EQ(fp::EtichettaVista(false, "Bari"), "(Singola ruota)");
    EXPECT_EQ(fp::EtichettaVista(true, "Sede di Roma"), "(Totale Sede di Roma)");
    // A list of wheel letters gives way to a fixed wording, while the seat's name above is kept.
    EXPECT_EQ(fp::EtichettaVista(true, "BA CA FI GE MI NA "), "(Totale Ruote selez.)");
    const auto h = fp::IntestazioneAnalitica("(Totale Ruote selez.)");
    EXPECT_EQ(h.size(), 95u);
    EXPECT_EQ(h, "  N. Abbinamenti (Totale Ruote selez.)      T S   N. Abbinamenti (Totale Ruote selez.)      T S");
    EXPECT_EQ(fp::IntestazioneSintetica("(Singola ruota)").size(), 118u);
}

TEST(MorvelaStampa, ChartBarsHangFromTheRulersAndAPlusMarksMoreThanFifteen) {
    std::array<int, 91> t{};
    t[1] = 15;
    t[90] = 16;
    t[11] = 1;
    const auto g = fp::GraficoAbbinamenti(t, 10);
    ASSERT_EQ(g.size(), 19u);
    EXPECT_EQ(g[0], "0000000001 1111111112 2222222223 3333333334 4444444445 5555555556 6666666667 7777777778 8888888889");
    EXPECT_EQ(g[1], "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890");
    EXPECT_EQ(g[3], "X" + std::string(10, ' ') + "X" + std::string(85, ' ') + "X");
    EXPECT_EQ(g[17], "X" + std::string(96, ' ') + "X");  // level 15
    EXPECT_EQ(g[18], std::string(97, ' ') + "+");
    const auto q = fp::GraficoAbbinamenti(t, 15);
    EXPECT_EQ(q[0], "000000000111111 111122222222223 333333333444444 444455555555556 666666666777777 777788888888889");
    // In fifteens there are five gaps instead of eight, so the plus of number 90 ends the line at
    // 95 characters.
    EXPECT_EQ(q[18].size(), 95u);
}

TEST(MorvelaStampa, TextReportHasOneTitledTablePerWheel) {
    Tabella t;
    t.r.ElencoRuote = {1, 2};
    fp::IntestazioneAbbinamenti h;
    h.DataDa = "01/01/2020";
    h.DataA = "07/01/2020";
    h.NomiRuote[1] = "Bari";
    h.NomiRuote[2] = "Cagliari";
    const auto r = fp::RapportoAbbinamenti(t.a, t.r, h);
    ASSERT_EQ(r.size(), 1u + 2 * (1 + 1 + 6 + 47 + 1 + 1));
    EXPECT_EQ(r[1], "Ricerca dal 01/01/2020 - Ruota: Bari - Cinquina del 07/01/2020: 1-2-3-4-5");
    EXPECT_EQ(r[57], std::string(95, '-'));
    // Cagliari has no reference numbers in the table, and its title shows zeros instead of being
    // dropped.
    EXPECT_EQ(r[58], "Ricerca dal 01/01/2020 - Ruota: Cagliari - Cinquina del 07/01/2020: 0-0-0-0-0");
    EXPECT_EQ(fp::NomeRapportoAbbinamenti("BA NA "), "Morvela_BA NA .txt");
}

TEST(MorvelaVisualizza, RowsBeforeTheFirstDrawAreEmptyAndTheExportListsTickedRowsOldestFirst) {
    Archivio a{prova::Estrazione("04/01/2020", {{1, 2, 3, 4, 5}}, 1), prova::Estrazione("07/01/2020", {{6, 7, 8, 9, 10}}, 2)};
    std::array<fp::RigaEstrazioneScelta, 10> righe;
    // Row k is the draw k before the reference: row 0 is draw 2, row 1 is draw 1, and from row 2
    // on there is no draw.
    for (int k = 0; k <= 9; ++k) righe[static_cast<std::size_t>(k)] = fp::RigaEstrazione(a, 2, 1, k);
    EXPECT_EQ(righe[0].Data, "07/01/2020");
    EXPECT_EQ(righe[1].Numeri, (std::array<std::string, 5>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(righe[2].Data, "");
    std::array<bool, 10> spuntate{true, true, true};
    // The ticked row 2 has no draw but still gets its line, with the offset and empty fields.
    // Dates are cut to a two-digit year.
    EXPECT_EQ(fp::RigheEsportazione("12", "Bari      ", righe, spuntate),
              (std::vector<std::string>{";12;    Bari;;;;;;;", ";;;;;;;;;;", "- 2;;;;;;;;", "- 1;1;04/01/20;1;2;3;4;5;",
                                        "- 0;2;07/01/20;6;7;8;9;10;"}));
    // An empty text gives one piece of value 0, not an empty list.
    EXPECT_EQ(fp::PezziAbbinamenti(""), std::vector<int>{0});
    EXPECT_EQ(fp::PezziAbbinamenti("3-17-45"), (std::vector<int>{3, 17, 45}));
    EXPECT_EQ(fp::NomeEsportazione("Bari      "), "Morvela_Bari.csv");
}
