// The betting progression, its probability estimate and its reports' lines and dates.
#include "bets/wagers/Progressione.h"
#include "bets/wagers/RapportoProgressione.h"

#include "vb/vb.h"

#include <gtest/gtest.h>

using bets::ParametriProgressione;

namespace {

// Works out a bet draw by draw and checks the stakes, totals, wins and messages that come out.
// Premi and Estratto supply a small prize table and a valid bet; the tests alter some fields of
// the bet and pass both to CalcolaProgressione, whose result carries rows, messages and a
// completion flag. A refused bet has no rows, while one stopped by the outlay limit keeps its rows
// but is not complete. The last two tests, on probability, sorti, dates and report text, run no
// progression.
bets::TabellaPremiProgressione Premi() {
    bets::TabellaPremiProgressione t;
    // Cells go by sorte first, then by how many numbers are played. With three pairs set here, six
    // numbers on sorte 1 or a single one on sorte 2 meet no prize, and two refusal cases depend on
    // that.
    t.Premi[1][1] = 11.23;
    t.Premi[3][3] = 4500;
    t.Premi[6][3] = 30;
    t.Aliquota = 8;
    t.Franchigia = 500;
    return t;
}

// A valid starting bet whose 20 asks for a gain of at least 20 % of the total staked so far; the
// figures expected below hang on these values.
ParametriProgressione Estratto() {
    ParametriProgressione p;
    p.Sorte = 1;
    p.Numeri = 1;
    p.Durata = 10;
    p.Ruote = 1;
    p.Bollette = 1;
    p.Puntata = 1.0;
    p.Percentuale = 20;
    return p;
}

std::vector<std::string> Testi(const bets::EsitoProgressione& e) {
    std::vector<std::string> out;
    for (auto& m : e.Messaggi) out.push_back(m.Testo);
    return out;
}

} // namespace

TEST(Progressione, WorkedExampleRaisesTheLastStake) {
    auto e = bets::CalcolaProgressione(Estratto(), Premi());
    ASSERT_TRUE(e.Completa);
    ASSERT_EQ(e.Righe.size(), 10u);
    EXPECT_TRUE(e.Messaggi.empty());
    EXPECT_EQ(bets::TestoRigaProgressione(e.Righe[8]), "  9        1,0        9,0       11,2        2,2");
    // Nine stakes of 1 make 9, and a win of 11.23 leaves 2.23, above the 1.8 wanted. A tenth stake
    // of 1 would leave 1.23 out of 10, under 2, so it must grow: 11.23 x stake >= 1.2 x (9 +
    // stake) needs about 1.08, which rounds up to 1.5.
    EXPECT_DOUBLE_EQ(e.Righe[9].Puntata, 1.5);
    EXPECT_DOUBLE_EQ(e.Righe[9].Totale, 10.5);
    EXPECT_NEAR(e.Righe[9].Vincita, 16.845, 1e-9);
    EXPECT_EQ(bets::TestoRigaProgressione(e.Righe[9]).size(), 47u);
    // Terno, three numbers, prize 4500: taxed above the franchise only.
    ParametriProgressione t = Estratto();
    t.Sorte = 3;
    t.Numeri = 3;
    t.Durata = 1;
    // The 4000 above the franchise of 500 pays 8 %, that is 320, and 4500 - 320 = 4180.
    EXPECT_DOUBLE_EQ(bets::CalcolaProgressione(t, Premi()).Righe[0].Vincita, 4180);
}

TEST(Progressione, RefusedInputsSayWhy) {
    struct Caso {
        std::function<void(ParametriProgressione&)> cambia;
        std::string messaggio;
    };
    // Each case makes one change to the valid bet and expects exactly one message, so the range
    // checks must come before the profit check: 11 numbers have no prize either, yet the range
    // message is the one given.
    const std::vector<Caso> casi{
        {[](auto& p) { p.Bollette = 0; }, "Inserire il numero di bollette da giocare!"},
        {[](auto& p) { p.Puntata = 0.05; }, "Puntata non valida!"},
        {[](auto& p) { p.Puntata.reset(); }, "Puntata non valida!"},
        {[](auto& p) { p.Ruote = 0; }, "Inserire il numero di ruote da giocare!"},
        {[](auto& p) { p.Numeri = 11; }, "Inserire i numeri per scheda (da 1 a 10)"},
        {[](auto& p) { p.Durata = 151; }, "Valori ammessi da 1 a 150"},
        {[](auto& p) { p.Numeri = 6; }, "La puntata non può generare un utile ! - Rivedere i parametri di gioco "},
        {[](auto& p) { p.Sorte = 2; }, "La puntata non può generare un utile ! - Rivedere i parametri di gioco "},
    };
    for (const Caso& c : casi) {
        ParametriProgressione p = Estratto();
        c.cambia(p);
        auto e = bets::CalcolaProgressione(p, Premi());
        EXPECT_EQ(Testi(e), std::vector<std::string>{c.messaggio});
        EXPECT_TRUE(e.Righe.empty());
        EXPECT_FALSE(e.Completa);
    }
}

TEST(Progressione, AdjustedStakeMessagesOnceAndOverflowStops) {
    ParametriProgressione p = Estratto();
    p.Percentuale = 0;
    p.Somma = 50;   // the first stake can't reach it
    p.Minimo = 100; // nor the minimum
    auto e = bets::CalcolaProgressione(p, Premi());
    EXPECT_EQ(Testi(e), (std::vector<std::string>{"La vincita richiesta è impossibile. Sarà adeguata la puntata iniziale ",
                                                  "La vincita minima richiesta è impossibile. Sarà adeguata la puntata iniziale "}));
    EXPECT_TRUE(e.Completa);
    // A raise rounds up to a multiple of 0.5; a whole raise is kept.
    for (std::size_t i = 1; i < e.Righe.size(); ++i) EXPECT_GE(e.Righe[i].Puntata, e.Righe[i - 1].Puntata);
    // Estratto determinato on three places triples the stake and divides the prize.
    ParametriProgressione d = Estratto();
    d.Sorte = 6;
    d.Numeri = 3;
    d.Posizioni = 3;
    d.Durata = 1;
    d.Percentuale = 0;
    auto de = bets::CalcolaProgressione(d, Premi());
    ASSERT_EQ(de.Righe.size(), 1u);
    EXPECT_DOUBLE_EQ(de.Righe[0].Puntata, 3);
    EXPECT_DOUBLE_EQ(de.Righe[0].Vincita, 30);
    // A target the win can't follow ends at the outlay limit, rows kept, no reports.
    ParametriProgressione o = Estratto();
    // The win must return six times the total, at 11.23 times the stake or less after tax, so a
    // new stake has to exceed all the earlier ones together. The total more than doubles from draw
    // to draw and passes a million long before draw 150.
    o.Durata = 150;
    o.Percentuale = 500;
    auto oe = bets::CalcolaProgressione(o, Premi());
    EXPECT_EQ(Testi(oe).back(), "Overflow - giocata oltre il milione!");
    EXPECT_FALSE(oe.Completa);
}

TEST(Progressione, ProbabilityEstimateAndSortiOffered) {
    // The chance that the sorte comes at least once over every draw, wheel and slip played,
    // cut to two decimals: it nears 100 and never passes it.
    struct Caso {
        int sorte, numeri, durata, ruote, bollette, posizioni;
        double attesa;
    } casi[] = {
        {1, 1, 30, 1, 1, 1, 81.99},    // 1 - (17/18)^30
        {1, 1, 150, 1, 1, 1, 99.98},
        {1, 2, 10, 1, 1, 1, 69.2},     // 1 - (16/18)^10
        {1, 1, 10, 3, 2, 1, 96.75},    // wheels and slips count as draws: 60 chances
        {2, 2, 10, 1, 1, 1, 2.47},     // 1 - (399/400)^10
        {2, 2, 1, 1, 1, 1, 0.25},      // one chance in 400, not cut below
        {6, 2, 5, 1, 1, 3, 29.17},     // 6 chances in 90 a draw
        {7, 3, 20, 2, 1, 1, 91.58},    // 12 in 200, 40 chances
        {3, 3, 1, 1, 1, 1, 0},         // 1 in 11748: below a hundredth
        {7, 10, 150, 10, 10, 1, 100},  // 180 in 200, 15000 chances
    };
    // The comparison is exact, so the cut has to land on the written value: 6 chances in 90 over
    // five draws give 29.175..., kept as 29.17 where rounding would give 29.18.
    for (const Caso& c : casi)
        EXPECT_EQ(bets::CalcolaProbabilita(c.sorte, c.numeri, c.durata, c.ruote, c.bollette, c.posizioni), c.attesa)
            << c.sorte << " " << c.numeri << " " << c.durata << " " << c.ruote << " " << c.bollette;
    EXPECT_FALSE(bets::CalcolaProbabilita(3, 2, 10, 1, 1, 1));
    EXPECT_FALSE(bets::CalcolaProbabilita(1, 0, 10, 1, 1, 1));
    auto uno = bets::SortiAbilitate(1);
    // Place 0 is skipped because sorti are numbered from 1. One number allows sorti 1 and 6; three
    // add 2, 3 and 7, while 4 and 5 need more.
    EXPECT_EQ(std::vector<bool>(uno.begin() + 1, uno.end()), (std::vector<bool>{1, 0, 0, 0, 0, 1, 0}));
    auto tre = bets::SortiAbilitate(3);
    EXPECT_EQ(std::vector<bool>(tre.begin() + 1, tre.end()), (std::vector<bool>{1, 1, 1, 0, 0, 1, 1}));
    EXPECT_DOUBLE_EQ(bets::ValorePremioProgressione("12,5      "), 12.5);
    EXPECT_DOUBLE_EQ(bets::ValorePremioProgressione("--"), 0);
}

TEST(Progressione, DrawingDaysAndTextReport) {
    // The seven letters start from Sunday, so this marks Tuesday, Thursday, Friday and Saturday.
    // Without the last argument the search starts on the day after: Tuesday the 17th gives the
    // 19th, but with true it gives the 17th itself.
    const auto giorni = bets::GiorniEstrazione("NNYNYYY");
    std::int32_t sabato, martedi, mercoledi;
    vb::ParseData("14/09/2024", sabato);
    vb::ParseData("17/09/2024", martedi);
    vb::ParseData("18/09/2024", mercoledi);
    EXPECT_EQ(vb::FormatData(bets::ProssimaEstrazione(sabato, giorni)), "17/09/2024");
    EXPECT_EQ(vb::FormatData(bets::ProssimaEstrazione(martedi, giorni)), "19/09/2024");
    EXPECT_EQ(vb::FormatData(bets::ProssimaEstrazione(mercoledi, giorni, true)), "19/09/2024");
    EXPECT_EQ(vb::FormatData(bets::ProssimaEstrazione(martedi, giorni, true)), "17/09/2024");
    // With no day marked the search still ends, one week on.
    EXPECT_EQ(vb::FormatData(bets::ProssimaEstrazione(sabato, bets::GiorniEstrazione("NNNNNNN"))), "21/09/2024");
    bets::ParametriRapporto p{"2", "3", bets::NomeSorteProgressione(7, 1), "20 % sulla puntata totale", "1,5"};
    auto righe = bets::RigheRapportoProgressione(p, {"r1", "r2", "r3"});
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[3], " Sorte puntata....................: Ambetto");
    EXPECT_EQ(righe[5], " Probabilità teoriche di riuscita.: 1,5 %");
    EXPECT_EQ(righe[11], "   r3");
    EXPECT_EQ(bets::NomeSorteProgressione(6, 3), "Estratto deter. (3 posizioni)");
}
