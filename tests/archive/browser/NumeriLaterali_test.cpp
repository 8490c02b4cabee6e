#include "archive/browser/NumeriLaterali.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using archive::InputLaterali;

namespace {

common::RecordEstrazione Bari(std::array<int, 5> numeri) {
    common::RecordEstrazione r{};
    std::memcpy(r.Data, "01012020", 8);
    for (std::size_t p = 0; p < 5; ++p) r.Ruote[0][p] = static_cast<std::uint8_t>(numeri[p]);
    return r;
}

// 10 in position 1, 20 in position 2, each with its laterali, each number only in its own place.
InputLaterali DieciEVenti() {
    InputLaterali in;
    in.NumeriRicerca[1] = 10;
    in.NumeriRicerca[2] = 20;
    in.Laterali[1] = 9;
    in.Laterali[2] = 11;
    in.Laterali[3] = 19;
    in.Laterali[4] = 21;
    in.PosizioniAttive[1][1] = in.PosizioniAttive[2][2] = true;
    return in;
}

const std::vector<common::RecordEstrazione> ArchivioLaterali{
    Bari({1, 2, 3, 4, 5}),      // 1: nothing
    Bari({10, 20, 30, 40, 50}), // 2: two numbers in place
    Bari({11, 21, 33, 44, 55}), // 3: two laterali in place
    Bari({0, 10, 20, 0, 0}),    // 4: first number missing: not analysed
    Bari({10, 20, 62, 63, 0}),  // 5: analysed, but a missing number is never listed
    Bari({20, 10, 7, 8, 6}),    // 6: both numbers out of their places
    Bari({10, 19, 1, 2, 3}),    // 7: a number and a laterale
};

} // namespace

TEST(NumeriLaterali, LateraliNeverWrapPastTheEnds) {
    const std::vector<std::tuple<int, int, int>> casi{{1, 2, 3}, {90, 88, 89}, {45, 44, 46}, {2, 1, 3}};
    for (auto [n, basso, alto] : casi) {
        auto [b, a] = archive::LateraliDi(n);
        EXPECT_EQ(b, basso) << n;
        EXPECT_EQ(a, alto) << n;
    }
}

TEST(NumeriLaterali, LateraliEqualToAChosenNumberAreDropped) {
    InputLaterali in;
    in.NumeriRicerca[1] = 10;
    in.NumeriRicerca[2] = 11;
    in.Laterali = {0, 9, 11, 10, 12, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(archive::PulisciLaterali(in), (std::vector<int>{2, 3}));
    EXPECT_EQ(archive::ConteggioLaterali(in), 2);
    EXPECT_EQ(archive::ConteggioNumeri(in), 2);
}

TEST(NumeriLaterali, HitsDelaysAndTotals) {
    const auto r = archive::RicercaLaterali(ArchivioLaterali, 1, 1, 7, DieciEVenti());
    EXPECT_EQ(r.Analizzate, 6);
    ASSERT_EQ(r.Righe.size(), 3u);
    EXPECT_EQ(r.Righe[0].Estrazione, 2);
    EXPECT_EQ(r.Righe[0].Ritardo, 1); // one analysed draw before it
    EXPECT_EQ(r.Righe[0].Colpo[1], 'N');
    EXPECT_EQ(r.Righe[0].Colpo[3], 0);
    EXPECT_EQ(r.Righe[1].Estrazione, 3);
    EXPECT_EQ(r.Righe[1].Ritardo, 0); // next analysed draw
    EXPECT_EQ(r.Righe[1].Colpo[1], 'L');
    EXPECT_EQ(r.Righe[2].Estrazione, 7);
    EXPECT_EQ(r.Righe[2].Ritardo, 2); // draws 5 and 6 analysed between; 4 not
    EXPECT_STREQ(archive::LetteraSorte(r.Righe[2].Punti), "A");
    EXPECT_EQ(r.Totali[1], 6);
    EXPECT_EQ(r.Totali[2], 3);
}

TEST(NumeriLaterali, MinimumSorteAndIsotopicMinimum) {
    struct Caso {
        int sorte, minimo;
        bool laterali;
        std::vector<std::int32_t> listate;
    };
    const std::vector<Caso> casi{
        {3, 0, false, {}},
        {2, 2, false, {2}},       // two chosen numbers in their own places
        {2, 2, true, {2, 3, 7}},  // laterali count too
        {2, 1, false, {2, 7}},
    };
    for (const auto& c : casi) {
        auto in = DieciEVenti();
        in.SorteMinima = c.sorte;
        in.MinimoIsotopi = c.minimo;
        in.IsotopiLaterali = c.laterali;
        const auto r = archive::RicercaLaterali(ArchivioLaterali, 1, 1, 7, in);
        std::vector<std::int32_t> listate;
        for (const auto& riga : r.Righe) listate.push_back(riga.Estrazione);
        EXPECT_EQ(listate, c.listate) << c.sorte << " " << c.minimo;
        if (c.sorte == 3) {
            EXPECT_EQ(r.Totali[1], 0);
            EXPECT_EQ(r.Totali[2], 0);
        }
    }
}

TEST(NumeriLaterali, PositionsAndSharedLaterali) {
    // The laterali of 10 and 12 are both 11: a drawn 11 is one hit. All positions ticked for 10.
    InputLaterali in;
    in.NumeriRicerca[1] = 10;
    in.NumeriRicerca[2] = 12;
    in.Laterali = {0, 9, 11, 11, 13, 0, 0, 0, 0, 0, 0};
    for (int p = 1; p <= 5; ++p) in.PosizioniAttive[p][1] = true;
    in.PosizioniAttive[2][2] = true;
    const std::vector<common::RecordEstrazione> a{Bari({5, 11, 7, 8, 10}), Bari({12, 1, 2, 3, 4})};
    const auto r = archive::RicercaLaterali(a, 1, 1, 2, in);
    ASSERT_EQ(r.Righe.size(), 1u); // 12 out of its ticked position is no hit
    EXPECT_EQ(r.Righe[0].Punti, 2);
    EXPECT_EQ(r.Righe[0].Colpo[5], 'N');
    EXPECT_EQ(r.Righe[0].Colpo[2], 'L');
    EXPECT_TRUE(archive::RicercaLaterali(a, 1, 2, 1, in).Righe.empty()); // end before start
}

TEST(NumeriLaterali, EveryFiftiethDrawReportsAndAsksWhetherToStop) {
    // The seven draws over and over: 126 draws, three listed in every seven.
    std::vector<common::RecordEstrazione> a;
    for (int volte = 0; volte < 18; ++volte) a.insert(a.end(), ArchivioLaterali.begin(), ArchivioLaterali.end());
    std::vector<std::int32_t> detti;
    int chieste = 0;
    const auto intera = archive::RicercaLaterali(
        a, 1, 2, 126, DieciEVenti(), [&](std::int32_t v) { detti.push_back(v); },
        [&] {
            ++chieste;
            return false;
        });
    EXPECT_EQ(detti, (std::vector<std::int32_t>{0, 50, 100}));
    EXPECT_EQ(chieste, 3);
    EXPECT_EQ(intera.Righe.size(), 54u);

    // Stopped at the second check: the draws 2..51 only.
    chieste = 0;
    const auto fermata = archive::RicercaLaterali(a, 1, 2, 126, DieciEVenti(), {}, [&] { return ++chieste == 2; });
    const auto fino51 = archive::RicercaLaterali(a, 1, 2, 51, DieciEVenti());
    EXPECT_EQ(chieste, 2);
    ASSERT_EQ(fermata.Righe.size(), fino51.Righe.size());
    EXPECT_EQ(fermata.Righe.back().Estrazione, fino51.Righe.back().Estrazione);
    EXPECT_EQ(fermata.Analizzate, fino51.Analizzate);
    EXPECT_EQ(fermata.Totali, fino51.Totali);
}
