// The sfaldamenti searches on a hand-worked archive of two wheels.
#include "rational/grouptabulato/Sfaldamenti.h"

#include <gtest/gtest.h>

namespace {

using namespace rational::tabulatogruppi;

// Six draws on Bari and Cagliari.
common::TabellaEstrazioni Piccola() {
    const std::vector<std::array<std::array<int, 5>, 2>> estrazioni = {
        {{{1, 20, 30, 40, 50}, {11, 21, 31, 41, 51}}}, {{{60, 61, 62, 63, 64}, {71, 72, 73, 74, 75}}},
        {{{3, 22, 32, 42, 52}, {1, 5, 33, 43, 53}}},   {{{81, 82, 83, 84, 85}, {86, 87, 88, 89, 90}}},
        {{{12, 23, 34, 45, 56}, {7, 13, 24, 35, 46}}}, {{{1, 2, 14, 25, 36}, {15, 16, 17, 18, 19}}}};
    common::TabellaEstrazioni t;
    t.Ruote = 11;
    t.Posizioni = 5;
    t.Fine = static_cast<std::int32_t>(estrazioni.size());
    t.Valori.assign(estrazioni.size() * 55, 0);
    t.Valida.assign(estrazioni.size(), 1);
    for (std::size_t d = 0; d < estrazioni.size(); ++d)
        for (std::size_t r = 0; r < 2; ++r)
            for (std::size_t p = 0; p < 5; ++p) t.Valori[(d * 11 + r) * 5 + p] = static_cast<std::uint8_t>(estrazioni[d][r][p]);
    return t;
}

std::string Data(std::int32_t d) { return "0" + std::to_string(d) + "/01/2026"; }

TEST(Sfaldamenti, EachOutingOfANumberWithItsWheelsOldestFirst) {
    const auto t = Piccola();
    const auto campi = CampiSfaldamento(SfaldamentoDelNumero(t, {1, 2}, Famiglia::Decine, 1, 6, 27), Data);
    using C = std::array<std::string, 10>;
    ASSERT_EQ(campi.size(), 4u);
    EXPECT_EQ(campi[0], (C{Data(1), "BA ", Data(3), "CA", "2' colpo", " 1", " 5", " ", " ", " "}));
    EXPECT_EQ(campi[1], (C{" ", " ", Data(3), "BA", "2' colpo", " 3", " ", " ", " ", " "}));
    EXPECT_EQ(campi[2], (C{Data(3), "CA ", Data(5), "CA", "2' colpo", " 7", " ", " ", " ", " "}));
    EXPECT_EQ(campi[3], (C{Data(6), "BA ", "In corso", " ", " ", " ", " ", " ", " ", " "}));
    // The open outing does not use up the quota: one outing sought lists it and the next one.
    EXPECT_EQ(SfaldamentoDelNumero(t, {1, 2}, Famiglia::Decine, 1, 6, 1).size(), 2u);
    // On Bari alone the outing of draw 3 is Cagliari's: not an outing there.
    const auto bari = SfaldamentoDelNumero(t, {1}, Famiglia::Decine, 1, 6, 27);
    ASSERT_EQ(bari.size(), 2u);
    EXPECT_EQ(bari[0].Uscita, 1);
    EXPECT_EQ(bari[0].Sfaldamento, 3);
}

TEST(Sfaldamenti, SearchByColpiAndOutings) {
    const auto t = Piccola();
    struct Caso {
        int colpi, sortite;
        std::vector<int> attesi;
    };
    for (const Caso& c : std::vector<Caso>{{2, 2, {1, 3, 5, 7}}, {1, 2, {7}}, {2, 1, {3, 5, 7}}, {5, 0, {}}})
        EXPECT_EQ(NumeriSfaldati(t, {1, 2}, Famiglia::Decine, 1, 6, c.colpi, c.sortite), c.attesi)
            << c.colpi << " " << c.sortite;
    // An end draw before the sfaldamento leaves the outing open.
    EXPECT_EQ(NumeriSfaldati(t, {1, 2}, Famiglia::Decine, 1, 4, 5, 2), (std::vector<int>{1}));
}

TEST(Sfaldamenti, PrintedLineColumns) {
    const std::string r = RigaStampaSfaldamento(
        {"01/01/2026", "BA CA FI GE MI NA ", "03/01/2026", "CA", "12' colpo", " 1", "5", " ", " ", "90"});
    ASSERT_EQ(r.size(), 78u);
    EXPECT_EQ(r.substr(2, 10), "01/01/2026");
    // Many wheel codes are cut by the sfaldamento's date at column 27.
    EXPECT_EQ(r.substr(16, 10), "BA CA FI G");
    EXPECT_EQ(r.substr(26, 10), "03/01/2026");
    EXPECT_EQ(r.substr(41, 2), "CA");
    EXPECT_EQ(r.substr(46, 9), "12' colpo");
    EXPECT_EQ(r.substr(57, 2), " 1");
    EXPECT_EQ(r.substr(61, 2), " 5");
    EXPECT_EQ(r.substr(73, 2), "90");
}

TEST(Sfaldamenti, SameSeatCheckOnEachWheel) {
    const auto t = Piccola();
    ParametriSede p;
    p.RuotaSpia = 1;
    p.Ruote = {1, 2};
    p.Spia = 1;
    p.Controllati = {3, 5, 1, 0, 0, 0};
    p.Fine = 6;
    // The outing in the end draw is never judged; the one of draw 1 opens at draw 3 on both wheels.
    EsitoSede e = SfaldamentiInSede(t, p);
    ASSERT_EQ(e.Righe.size(), 3u);
    EXPECT_EQ(e.Righe[0].Ruota, 1);
    EXPECT_EQ(e.Righe[0].Numero, 3);
    EXPECT_EQ(e.Righe[1].Numero, 1);
    EXPECT_EQ(e.Righe[2].Numero, 5);
    EXPECT_EQ(e.Righe[2].Sfaldamento, 3);
    EXPECT_EQ(e.Totali[1], (std::array<std::int32_t, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(e.Totali[2], (std::array<std::int32_t, 6>{0, 1, 1, 0, 0, 0}));
    // Within the first colpo only: draw 3 is colpo 2, passed over.
    p.LimiteColpi = 1;
    e = SfaldamentiInSede(t, p);
    EXPECT_TRUE(e.Righe.empty());
    // A spy number of no group checks nothing.
    p.Spia = 0;
    EXPECT_TRUE(SfaldamentiInSede(t, p).Righe.empty());
}

} // namespace
