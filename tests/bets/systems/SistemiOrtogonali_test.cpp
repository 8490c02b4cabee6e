// Orthogonal systems: the worked schede for eleven numbers, every ambo played exactly once
// for every count of numbers, and the table file read or refused.
#include "PaginaStampabile.h"
#include "bets/systems/Sistemi.h"
#include "bets/systems/SistemiOrtogonali.h"
#include "bets/systems/StampaOrtogonali.h"
#include "bets/systems/TabellaOrtogonali.h"
#include "vb/vb.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <unistd.h>

namespace {

std::vector<std::string> Testi(const bets::SistemaOrtogonale& s) {
    std::vector<std::string> out;
    for (const auto& sc : s.Schede) out.push_back(bets::TestoScheda(sc.numeri()));
    return out;
}

TEST(SistemiOrtogonali, ElevenNumbersWithTheWorkedRows) {
    struct Caso {
        bets::GruppiDaFormare gruppi;
        std::vector<std::string> schede;
        int sestine, terzine, ambi;
    };
    const Caso casi[] = {
        {{0, 0, 0},
         {" 1. 2. 3", " 1. 4. 5", " 1. 6. 7", " 1. 8. 9", " 1.10.11", " 2. 4. 6", " 2. 5. 7", " 2. 8.10", " 2. 9.11",
          " 3. 4. 7", " 3. 5. 6", " 3. 8.11", " 3. 9.10", " 4. 8", " 4. 9", " 4.10", " 4.11", " 5. 8", " 5. 9", " 5.10",
          " 5.11", " 6. 8", " 6. 9", " 6.10", " 6.11", " 7. 8", " 7. 9", " 7.10", " 7.11"},
         0, 13, 16},
        {{1, 0, 0},
         {" 1. 2. 3. 4. 5. 6", " 1. 7. 8", " 1. 9.10", " 2. 7. 9", " 2. 8.10", " 3. 7.10", " 3. 8. 9", " 4. 7.11",
          " 5. 8.11", " 6. 9.11", " 1.11", " 2.11", " 3.11", " 4. 8", " 4. 9", " 4.10", " 5. 7", " 5. 9", " 5.10",
          " 6. 7", " 6. 8", " 6.10", "10.11"},
         1, 9, 13},
    };
    for (const auto& c : casi) {
        auto s = bets::SviluppaOrtogonale(testsupport::OneTo(11), c.gruppi);
        EXPECT_EQ(Testi(s), c.schede);
        EXPECT_EQ(s.Sestine, c.sestine);
        EXPECT_EQ(s.Terzine, c.terzine);
        EXPECT_EQ(s.AmbiSingoli, c.ambi);
        EXPECT_EQ(s.TotaleAmbi(), 55);
    }

    auto due = bets::SviluppaOrtogonale(testsupport::OneTo(11), {2, 0, 0});
    ASSERT_EQ(due.Schede.size(), 27u);
    EXPECT_EQ(bets::TestoScheda(due.Schede[1].numeri()), " 1. 7. 8. 9.10.11");
    EXPECT_EQ(due.Terzine, 0);
    EXPECT_EQ(due.AmbiSingoli, 25);
}

TEST(SistemiOrtogonali, SummaryLines) {
    auto s = bets::SviluppaOrtogonale(testsupport::OneTo(11), {1, 0, 0});
    auto d = bets::DescrizioneOrtogonale(s, bets::Importo::Da(1));
    EXPECT_EQ(d[0], "55 ambi in gioco suddivisi in :");
    EXPECT_EQ(d[1], "1 sestine - ");
    EXPECT_EQ(d[2], "9 terzine");
    EXPECT_EQ(d[3], "13 ambi singoli");
    EXPECT_EQ(d[4], "23 schede da compilare");
    EXPECT_EQ(d[5], "Spesa totale : 55 Euro");

    auto puntata = bets::Importo::Da(2.35);
    EXPECT_EQ(bets::TestoImportoSemplice(bets::Importo::Unita(puntata.Unita() * s.Schede[0].Ambi())), "35.25");
    EXPECT_EQ(bets::TestoImportoSemplice(bets::Importo::Unita(puntata.Unita() * 3), ','), "7,05");
    EXPECT_EQ(bets::DescrizioneOrtogonale(s, puntata)[5], "Spesa totale : 129,25 Euro");
}

// Whatever the targets, each ambo of the chosen numbers is in exactly one scheda.
TEST(SistemiOrtogonali, EveryAmboExactlyOnce) {
    const bets::GruppiDaFormare righe[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {0, 3, 2}, {5, 5, 5}, {99, 99, 99}};
    for (int n = 11; n <= 30; ++n) {
        std::vector<int> numeri;
        for (int i = 0; i < n; ++i) numeri.push_back(90 - 3 * i);
        std::reverse(numeri.begin(), numeri.end());
        for (const auto& riga : righe) {
            auto s = bets::SviluppaOrtogonale(numeri, riga);
            std::vector<std::vector<int>> volte(91, std::vector<int>(91, 0));
            for (const auto& sc : s.Schede)
                for (int i = 0; i < sc.Quanti; ++i)
                    for (int j = i + 1; j < sc.Quanti; ++j) ++volte[sc.Numeri[static_cast<std::size_t>(i)]][sc.Numeri[static_cast<std::size_t>(j)]];
            for (std::size_t i = 0; i < numeri.size(); ++i)
                for (std::size_t j = i + 1; j < numeri.size(); ++j)
                    ASSERT_EQ(volte[static_cast<std::size_t>(numeri[i])][static_cast<std::size_t>(numeri[j])], 1) << "n " << n;
            EXPECT_EQ(s.TotaleAmbi(), n * (n - 1) / 2);
            EXPECT_LE(s.Sestine, riga[0]);
        }
    }
    auto trenta = bets::SviluppaOrtogonale(testsupport::OneTo(30), {0, 0, 0});
    EXPECT_EQ(trenta.Terzine, 140);
    EXPECT_EQ(trenta.AmbiSingoli, 15);
    EXPECT_EQ(trenta.Schede.size(), 155u);
}

// The shipped table asks, for every count of numbers, for what the walk forms in full, and
// its system takes no more schede than the one of terzine and ambi alone.
TEST(SistemiOrtogonali, TheShippedTableIsReachedInFull) {
    for (int n = 11; n <= 30; ++n) {
        SCOPED_TRACE(n);
        std::string errore;
        const auto riga = bets::RigaTabellaOrtogonali(bets::TabellaOrtogonaliSpedita(), n, "Ortogonali.ini", errore);
        ASSERT_TRUE(riga) << errore;
        const auto s = bets::SviluppaOrtogonale(testsupport::OneTo(n), *riga);
        EXPECT_EQ((bets::GruppiDaFormare{s.Sestine, s.Cinquine, s.Quartine}), *riga);
        EXPECT_LE(s.Schede.size(), bets::SviluppaOrtogonale(testsupport::OneTo(n), {0, 0, 0}).Schede.size());
    }
}

struct CartellaTabella : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("quintara-ortogonali-" + std::to_string(::getpid()));
    std::filesystem::path file = dir / "Ortogonali.ini";
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Scrivi(const std::string& testo) { std::ofstream(file, std::ios::binary) << testo; }
};

TEST_F(CartellaTabella, ReadsTheRowOfN) {
    std::string testo;
    for (int n = 11; n <= 30; ++n) testo += std::to_string(n) + "\r\n" + std::to_string(n % 4) + " cinquine\r\n 2.5\r\n";
    Scrivi(testo);
    std::string errore;
    auto undici = bets::LeggiTabellaOrtogonali(file, 11, errore);
    ASSERT_TRUE(undici);
    EXPECT_EQ(*undici, (bets::GruppiDaFormare{11, 3, 2}));
    auto trenta = bets::LeggiTabellaOrtogonali(file, 30, errore);
    ASSERT_TRUE(trenta);
    EXPECT_EQ(*trenta, (bets::GruppiDaFormare{30, 2, 2}));
    EXPECT_EQ(errore, "");
}

TEST_F(CartellaTabella, MissingShortOrDamagedFileGivesAMessage) {
    std::string errore;
    EXPECT_FALSE(bets::LeggiTabellaOrtogonali(file, 11, errore));
    EXPECT_NE(errore.find("Ortogonali.ini"), std::string::npos);

    Scrivi("1\n0\n0\n2\n0\n");  // the row of 12 lacks its third line
    EXPECT_TRUE(bets::LeggiTabellaOrtogonali(file, 11, errore));
    EXPECT_FALSE(bets::LeggiTabellaOrtogonali(file, 12, errore));
    EXPECT_NE(errore.find("12 numeri"), std::string::npos);

    Scrivi("1\n99999999\n0\n");
    EXPECT_FALSE(bets::LeggiTabellaOrtogonali(file, 11, errore));
    EXPECT_NE(errore.find("danneggiata"), std::string::npos);
}

TEST(StampaOrtogonali, ReportRowsHoldTwoSchedeInFixedColumnsAndEveryCostWhole) {
    bets::StampaOrtogonale s;
    s.Numeri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    s.Schede = {" 1. 2. 3. 4. 5. 6", " 1. 7. 8", "10.11"};
    s.Costi = {"15", "3", "1"};
    auto righe = bets::RigheRapportoOrtogonale(s, "17/12/2026 - 02:47:06");
    // 53 characters: 13.5 blanks, a half going to the even 14.
    EXPECT_EQ(righe[1], std::string(14, ' ') + "Quintara - Sistemi ortogonali - 17/12/2026 - 02:47:06");
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[righe.size() - 2], "       1     1. 2. 3. 4. 5. 6   15    |     2              1. 7. 8    3         ");
    EXPECT_EQ(righe.back(), "       3" + std::string(16, ' ') + "10.11    1    |" + std::string(41, ' '));

    // A cost wider than four columns is written whole, the right half moved along.
    s.Costi = {"35,25", "7,05", "2,35"};
    righe = bets::RigheRapportoOrtogonale(s, "17/12/2026 - 02:47:06");
    const std::string& prima = righe[righe.size() - 2];
    EXPECT_EQ(prima.substr(30, 5), "35,25");
    EXPECT_EQ(prima[39], '|');
    EXPECT_EQ(prima.substr(68, 5), " 7,05");

    // The heading widens with them: the bar, the right scheda's "N." and each "Euro" stand
    // over the rows' own.
    const std::string& testata = righe[righe.size() - 4];
    EXPECT_EQ(testata.find('|'), prima.find('|')) << testata;
    EXPECT_EQ(testata.find("N.", testata.find('|')) + 2, prima.find('2', prima.find('|')) + 1) << testata;
    EXPECT_EQ(testata.find("Euro") + 4, prima.find("35,25") + 5) << testata;
    EXPECT_EQ(testata.rfind("Euro") + 4, prima.find("7,05") + 4) << testata;

    // The tabulato of the same schede: a line for two, the costs whole.
    auto tab = bets::RigheTabulatoOrtogonale(s);
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(tab[0], "     1     1. 2. 3. 4. 5. 6   35,25      2    1. 7. 8            7,05");
    EXPECT_EQ(tab[1], "     3     10.11              2,35");
}

// Columns are characters: a cost written with "€" or a date with "giovedì" takes a column for
// each character, so the bar, the right scheda and the centred title stand where their
// ASCII twins do.
TEST(StampaOrtogonali, ColumnsCountCharactersNotBytes) {
    const std::string euro = "\xE2\x82\xAC", i = "\xC3\xAC";
    bets::StampaOrtogonale s;
    s.Numeri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    s.Schede = {" 1. 2. 3. 4. 5. 6", " 1. 7. 8"};
    s.Costi = {euro + " 35,25", euro + " 7,05"}; // 7 characters, the widest
    const auto rapporto = bets::RigheRapportoOrtogonale(s, "17/12/2026 - 02:47:06");
    const auto tabulato = bets::RigheTabulatoOrtogonale(s);
    const auto testata = bets::IntestazioneTabulatoOrtogonale(s, "gioved" + i + " 17/12/2026 - 02:47:06");
    EXPECT_EQ(prova::TestiFuoriColonna({
                  // Costs 7 wide from column 31: the bar four blanks after them, in the heading and the row.
                  {"report heading bar", rapporto[rapporto.size() - 3], "|", 42},
                  {"report row bar", rapporto.back(), "|", 42},
                  {"report row cost", rapporto.back(), euro + " 35,25", 31},
                  {"report right cost", rapporto.back(), euro + " 7,05", 72},
                  // One column wider than six: the right scheda moves one along, its number ending at 43.
                  {"tabulato right number", tabulato[0], "2 ", 43},
                  {"tabulato right cost", tabulato[0], euro + " 7,05", 67},
                  // 72 characters centred over 80: column 4.
                  {"tabulato title", testata[1], "Quintara", 4},
              }),
              std::vector<std::string>{});
}

} // namespace
