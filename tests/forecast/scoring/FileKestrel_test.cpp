// The method's records byte by byte: parameters, ranking and stored plays of the games.
#include "forecast/scoring/FileKestrel.h"
#include "forecast/scoring/GiocateKestrel.h"

#include <gtest/gtest.h>

using namespace forecast;

namespace {

// The length comes from sizeof, not from a terminator, so zero bytes and the closing \r take part
// in the comparison.
std::string Bytes(const RecordParametriMetodo& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

TEST(FileKestrel, ParameterRecordsKeepTheirFieldsAtTheirOffsets) {
    struct Caso {
        int k;
        RigaGriglia riga;
        std::string attesi;
    };
    // Each expected string is one 38-byte record: wheel 2, weight 1, date 10, index 6, date 10,
    // index 6, count 2, then \r. "012" is therefore wheel 01 with weight 2.
    const std::vector<Caso> casi = {
        {1,
         {"2", "15", "01/01/2020", "31/12/2020", 123, 456},
         "012"
         "01/01/2020"
         "123   "
         "31/12/2020"
         "456   "
         "15\r"},
        // A weight of 0 still writes the dates of a row with a count.
        {4,
         {"0", "5", "01/01/2020", "31/12/2020", 123, 456},
         "010"
         "01/01/2020"
         "123   "
         "31/12/2020"
         "456   "
         "5 \r"},
        // An empty count: blank dates, whatever the weight.
        {5,
         {"3", "", "01/01/2020", "31/12/2020", 123, 456},
         "013"
         "          "
         "0     "
         "          "
         "0     "
         "0 \r"},
        // A row without a range keeps only its count.
        {3,
         {"1", "2", "01/01/2020", "31/12/2020", 123, 456},
         "011"
         "          "
         "0     "
         "          "
         "0     "
         "2 \r"},
    };
    for (const Caso& c : casi) EXPECT_EQ(Bytes(RecordRiga("01", c.k, c.riga)), c.attesi) << "row " << c.k;
    // The forecast record shares this layout but puts its draw in the second date and index; the
    // first date is blank, and weight, first index and count are 0.
    EXPECT_EQ(Bytes(RecordPrevisione("  ", "07/01/2024", 10321)), "  0          0     07/01/202410321 0 \r");

    ParametriKestrel p{};
    for (auto& r : p) r = RecordPrevisione("05", "07/01/2024", 9);
    EXPECT_EQ(BytesParametri(p).size(), 570u);
    // 15 records of 38 bytes make 570; the two bytes added here are too few for a sixteenth record
    // and are dropped.
    const auto letti = LeggiParametri(BytesParametri(p) + "xx");
    ASSERT_EQ(letti.size(), 15u);
    EXPECT_EQ(Valore(letti[14].IndiceAl), 9);
    EXPECT_EQ(Valore(letti[14].Ruota), 5);
}

TEST(FileKestrel, RankingHoldsZeroOrTheSignedTotal) {
    // Slot 0 stands for no number, so that 1 to 90 index directly. The file has no record for it:
    // 90 records of 11 bytes make 990, and number n starts at (n - 1) * 11, which puts 90 at 979.
    std::array<std::int32_t, 91> punti{};
    punti[1] = 125;
    punti[90] = 7;
    const std::string bytes = BytesClassifica(punti);
    ASSERT_EQ(bytes.size(), 990u);
    // A positive total has a blank in the place of the sign, while a zero starts in the first
    // column.
    EXPECT_EQ(bytes.substr(0, 11), " 125      \r");
    EXPECT_EQ(bytes.substr(11, 11), "0         \r");
    EXPECT_EQ(bytes.substr(979, 11), " 7        \r");
    EXPECT_EQ(LeggiClassifica(bytes), punti);
    // "125" reads as " 125"; blanks and zero bytes read as 0.
    std::string altro = "125       \r" + std::string(10, ' ') + "\r" + std::string(10, '\0') + "\r";
    const auto letti = LeggiClassifica(altro);
    EXPECT_EQ(letti[1], 125);
    EXPECT_EQ(letti[2], 0);
    EXPECT_EQ(letti[3], 0);
}

TEST(FileKestrel, TheOrdersOfTheRankingLeaveOutRefusedNumbers) {
    std::array<std::int32_t, 91> punti{};
    punti[45] = 50;
    punti[7] = 50;
    punti[81] = 30;
    common::Filtro f;
    f.Numeri[7] = false;
    // Refusing 7, which would have shared the lead at 50 points, leaves 89 numbers. Those with 0
    // points stay in the order, lowest first, hence 1 and 2 after 81.
    const auto ordine = OrdinePerPunteggio(punti, f);
    ASSERT_EQ(ordine.size(), 89u);
    EXPECT_EQ(std::vector<int>(ordine.begin(), ordine.begin() + 4), (std::vector<int>{45, 81, 1, 2}));
    // The stored Lotto play keeps only numbers with points.
    EXPECT_EQ(MiglioriDieci(punti, f), (std::vector<int>{45, 81}));
}

TEST(FileKestrel, StoredPlaysWriteTheirNumbersTheWayTheirGameDoes) {
    ParametriKestrel p{};
    // Rows count from 1 but the array from 0, so rows 1 to 14 fill slots 0 to 13 and slot 14 is
    // left for the forecast record, the source of the play's wheel, date and index.
    for (int k = 1; k <= 14; ++k)
        p[static_cast<std::size_t>(k - 1)] = RecordRiga("03", k, {"2", "15", "01/01/2020", "31/12/2020", 123, 456});
    p[14] = RecordPrevisione("03", "07/01/2024", 10321);
    const std::string lotto = BytesGiocata(NuovaGiocata(GiocoKestrel::Lotto, p, {7, 45}));
    // 231 bytes: wheel 3, date 10, index 5, ten numbers of 3, 14 weights of 1, two blocks of 14
    // indexes of 5, 14 counts of 2, and \r. The blocks thus start at 18, 48, 62, 132 and 202.
    // Indexes take 5 characters here against 6 in the parameter records.
    ASSERT_EQ(lotto.size(), 231u);
    EXPECT_EQ(lotto.substr(0, 18), "03 07/01/202410321");
    EXPECT_EQ(lotto.substr(18, 30), "7  45 " + std::string(24, ' '));
    EXPECT_EQ(lotto.substr(48, 14), std::string(14, '2'));
    EXPECT_EQ(lotto.substr(62, 5), "123  ");
    EXPECT_EQ(lotto.substr(132, 5), "456  ");
    EXPECT_EQ(lotto.substr(202, 2), "15");
    EXPECT_EQ(lotto.substr(228, 3), "15\r");
    const std::string dieci = BytesGiocata(NuovaGiocata(GiocoKestrel::DieciELotto, p, {7, 45}));
    // The parameters still say wheel 03, yet this game stores a blank one. It also aligns 7 to the
    // right and fills the unused places with zero bytes, where Lotto uses blanks.
    EXPECT_EQ(dieci.substr(0, 3), "   ");
    EXPECT_EQ(dieci.substr(18, 30), " 7 45 " + std::string(24, '\0'));
    const auto letti = LeggiGiocate(lotto + dieci + BytesGiocata(GiocataCancellata()));
    ASSERT_EQ(letti.size(), 3u);
    // Both ways of writing must read back alike: numbers start at index 1, and an unused place
    // gives 0 whether it holds blanks or zero bytes.
    for (const auto& g : {letti[0], letti[1]}) {
        EXPECT_EQ(NumeriGiocati(g)[1], 7);
        EXPECT_EQ(NumeriGiocati(g)[2], 45);
        EXPECT_EQ(NumeriGiocati(g)[3], 0);
        EXPECT_EQ(TestoNumeriGiocati(g), "7.45 ");
    }
    EXPECT_EQ(BytesGiocata(GiocataCancellata()), std::string(230, ' ') + "\r");
    // A blank wheel is no Lotto play, but a play of the other games.
    EXPECT_TRUE(GiocataPresente(GiocoKestrel::Lotto, letti[0]));
    EXPECT_FALSE(GiocataPresente(GiocoKestrel::Lotto, letti[1]));
    EXPECT_TRUE(GiocataPresente(GiocoKestrel::DieciELotto, letti[1]));
    EXPECT_FALSE(GiocataPresente(GiocoKestrel::DieciELotto, letti[2]));
    const auto righe = ElencaGiocate(GiocoKestrel::Lotto, letti, 0, 3000000);
    ASSERT_EQ(righe.size(), 1u);
    // Record counts from 1, so the first play of the list is record 1.
    EXPECT_EQ(righe[0].Record, 1);
    EXPECT_EQ(righe[0].Ruota, 3);
}

TEST(FileKestrel, VerificationListsTheHitsColpoByColpo) {
    ParametriKestrel p{};
    for (int k = 1; k <= 14; ++k) p[static_cast<std::size_t>(k - 1)] = RecordRiga("01", k, {});
    p[14] = RecordPrevisione("01", "07/01/2024", 100);
    const RecordGiocataMetodo g = NuovaGiocata(GiocoKestrel::Lotto, p, {45, 12, 3});
    // The default numbers 60 to 64 are not in the play, so only draws 103 and 105 can give hits.
    auto estrazione = [](std::int32_t d) {
        EstrazioneKestrel e;
        e.Quanti = 5;
        e.Valida = true;
        e.Numeri = {60, 61, 62, 63, 64};
        if (d == 103) e.Numeri = {12, 70, 45, 71, 3};
        if (d == 105) e.Numeri = {3, 0, 45, 0, 0}; // a missing number ends the wheel's numbers
        return e;
    };
    // The colpo is the distance from the forecast draw: 103 - 100 = 3. Hits follow the order of
    // the draw, not of the play (45, 12, 3), and a single hit is enough for a line.
    EXPECT_EQ(VerificaGiocata(g, 10, 200, estrazione),
              (std::vector<std::string>{" 3' Colpo : 12-45-3 ", " 5' Colpo : 3 "}));
    // Only the first two numbers of the play are looked for.
    EXPECT_EQ(VerificaGiocata(g, 2, 200, estrazione), (std::vector<std::string>{" 3' Colpo : 12-45 "}));
    // With draws only up to 104 the forecast is still open, so a blank line and the notice follow
    // the hits found so far; with draws up to 200 neither appears.
    EXPECT_EQ(VerificaGiocata(g, 10, 104, estrazione),
              (std::vector<std::string>{" 3' Colpo : 12-45-3 ", "  ", " Previsione in corso..."}));
    // The last draw is the forecast draw itself: nothing has followed it yet, and only the two
    // closing lines remain.
    EXPECT_EQ(VerificaGiocata(g, 10, 100, estrazione), (std::vector<std::string>{"  ", " Previsione in corso..."}));
}

} // namespace
