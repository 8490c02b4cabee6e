/*
 * Checks the arithmetic on lottery numbers (classes, sums and distances that wrap at 90,
 * neighbouring pairs) and a few helpers for elapsed time, files and the first usable draw of a
 * wheel. The class functions run first against a table of edge values with zero, negatives and
 * numbers past 90, and three of them are then checked again over the whole range from 1 to 90. The
 * tests hand no state to one another.
 */
#include "common/Context.h"
#include "common/Lotto.h"
#include "common/ModQnt11.h"
#include "common/mAmbetto.h"
#include "common/modRazionale.h"
#include "common/modSorvane.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

// Tens run from 1 to 10, so 10 still belongs to the first and 11 opens the second; the index is
// the same ten counted from zero, which makes it -1 for 0.
TEST(ClassiNumero, ValuesAtTheEdges) {
    struct Caso {
        std::int32_t n, decina, indice, cadenza, somma, quindicina;
        const char* figura;
        std::int32_t controfigura, sestina;
    } casi[] = {
        {0, 0, -1, 0, 0, 0, "0", 2, 0},       {1, 1, 0, 1, 1, 1, "1", 1, 1},
        {9, 1, 0, 9, 9, 1, "9", 9, 9},        {10, 1, 0, 0, 0, 1, "1", 10, 10},
        {11, 2, 1, 1, 2, 1, "2", 3, 11},      {15, 2, 1, 5, 6, 1, "6", 4, 15},
        {16, 2, 1, 6, 7, 2, "7", 5, 1},       {19, 2, 1, 9, 10, 2, "1", 8, 4},
        {20, 2, 1, 0, 1, 2, "2", 9, 5},       {30, 3, 2, 0, 2, 2, "3", 8, 15},
        {31, 4, 3, 1, 4, 3, "4", 9, 1},       {45, 5, 4, 5, 9, 3, "9", 1, 15},
        {46, 5, 4, 6, 10, 4, "1", 2, 1},      {55, 6, 5, 5, 10, 4, "1", 7, 10},
        {88, 9, 8, 8, 16, 6, "7", 10, 13},    {89, 9, 8, 9, 17, 6, "8", 1, 14},
        {90, 9, 8, 0, 8, 6, "9", 2, 15},      {91, 10, 9, 1, 10, 7, "1", 3, 0},
        {-1, 0, -1, 1, 0, 0, "-1", 3, 0},     {-10, -1, -2, 0, 0, 0, "-10", 2, 0},
        {-7, 0, -1, 7, 0, 0, "-7", 9, 0},     {99, 10, 9, 9, 18, 7, "9", 11, 0},
        {100, 10, 9, 0, 9, 7, "1", 2, 0},     {123, 13, 12, 3, 15, 9, "4", 5, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Decina(c.n), c.decina);
        EXPECT_EQ(DecinaIndice(c.n), c.indice);
        EXPECT_EQ(Cadenza(c.n), c.cadenza);
        // Zero-based ten plus last digit: 19 gives 1 + 9 = 10 and 90 gives 8 + 0 = 8. The rows at
        // or below zero expect 0.
        EXPECT_EQ(SommaDecinaCadenza(c.n), c.somma);
        EXPECT_EQ(Quindicina(c.n), c.quindicina);
        // Compared as text. Zero and negatives come back as the number itself, so -7 is "-7".
        EXPECT_EQ(Figura(c.n), c.figura);
        EXPECT_EQ(Controfigura(c.n), c.controfigura);
        // Places within a block of fifteen exist only for 1 to 90; the rows outside that range
        // expect 0.
        EXPECT_EQ(SestinaLumira(c.n), c.sestina);
    }
}

// Ten groups of nine cover the ninety numbers. The group is the remainder by 11, except that the
// multiples of 11 go to their quotient plus 2: 11 to group 3, 88 to group 10.
TEST(ClassiNumero, EveryClassOfTheNinetyNumbers) {
    const std::vector<std::vector<int>> controfigure = {
        {1, 12, 23, 34, 45, 56, 67, 78, 89}, {2, 13, 24, 35, 46, 57, 68, 79, 90}, {3, 11, 14, 25, 36, 47, 58, 69, 80},
        {4, 15, 22, 26, 37, 48, 59, 70, 81}, {5, 16, 27, 33, 38, 49, 60, 71, 82}, {6, 17, 28, 39, 44, 50, 61, 72, 83},
        {7, 18, 29, 40, 51, 55, 62, 73, 84}, {8, 19, 30, 41, 52, 63, 66, 74, 85}, {9, 20, 31, 42, 53, 64, 75, 77, 86},
        {10, 21, 32, 43, 54, 65, 76, 87, 88}};
    for (std::size_t c = 0; c < controfigure.size(); ++c)
        for (int n : controfigure[c]) EXPECT_EQ(Controfigura(n), static_cast<int>(c + 1)) << n;
    for (int n = 1; n <= 90; ++n) {
        // Repeated digit sum without a loop: 18 gives 1 + 17 % 9 = 9, where a plain 18 % 9 would
        // give 0.
        int radice = 1 + (n - 1) % 9;
        EXPECT_EQ(Figura(n), std::to_string(radice)) << n;
        EXPECT_EQ(SestinaLumira(n), (n - 1) % 15 + 1) << n;
    }
}

// Sums drop 90 until they fit 1 to 90, so 180 stays 90 and never becomes 0. Distances take the
// shorter way round: 1 to 47 is 46 one way and 44 the other.
TEST(Ciclometria, SumsDistancesWheelsAndParity) {
    EXPECT_EQ(SommaFuori90(45, 45), 90);
    EXPECT_EQ(SommaFuori90(46, 45), 1);
    EXPECT_EQ(SommaFuori90(90, 90), 90);
    EXPECT_EQ(SommaFuori90(90, 1), 1);
    EXPECT_EQ(SommaFuori90(0, 0), 90);
    EXPECT_EQ(DistanzaCiclometrica(7, 7), 0);
    EXPECT_EQ(DistanzaCiclometrica(1, 46), 45);
    EXPECT_EQ(DistanzaCiclometrica(1, 47), 44);
    EXPECT_EQ(DistanzaCiclometrica(1, 90), 1);
    EXPECT_EQ(DistanzaCiclometrica(45, 90), 45);
    EXPECT_EQ(RuotaEstratto(0), 0);
    EXPECT_EQ(RuotaEstratto(1), 1);
    EXPECT_EQ(RuotaEstratto(5), 1);
    EXPECT_EQ(RuotaEstratto(6), 2);
    // Five numbers to a wheel, so position 55 is the last of wheel 11.
    EXPECT_EQ(RuotaEstratto(55), 11);
    EXPECT_TRUE(NumeroPari(0));
    EXPECT_TRUE(NumeroPari(-4));
    EXPECT_FALSE(NumeroPari(-3));
    EXPECT_FALSE(NumeroPari(89));
}

// Each number is held in turn while the others move down and then up by one, in list order. Pairs
// of equal numbers or outside 1 to 90 are left out, but repeats stay: 5, 10, 12 yields {5, 11}
// twice.
TEST(Ambetti, PairsInTheOrderGenerated) {
    using T = TabellaAmbetti;
    struct Caso {
        std::vector<std::int16_t> numeri; // element 0 unused
        // Zero takes the whole list; 2 uses only the first two numbers, so the 40 adds no pair.
        std::int16_t quanti;
        T atteso;
    } casi[] = {
        {{0, 10, 12}, 0, {{0, 0}, {10, 11}, {10, 13}, {9, 12}, {11, 12}}},
        {{0, 1, 90}, 0, {{0, 0}, {1, 89}, {2, 90}}},
        {{0, 10, 11}, 0, {{0, 0}, {10, 12}, {9, 11}}},
        {{0, 5, 10, 12}, 0, {{0, 0}, {5, 9}, {5, 11}, {5, 11}, {5, 13}, {4, 10}, {6, 10}, {10, 11},
                              {10, 13}, {4, 12}, {6, 12}, {9, 12}, {11, 12}}},
        {{0, 10, 12, 40}, 2, {{0, 0}, {10, 11}, {10, 13}, {9, 12}, {11, 12}}},
        {{0, 10, 12}, 9, {{0, 0}, {10, 11}, {10, 13}, {9, 12}, {11, 12}}}, // a count past the list is cut
        {{0, 10}, 0, {{0, 0}}},
        {{0, 10, 12}, 1, {{0, 0}}},
        {{0}, 0, {{0, 0}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::PrintToString(c.numeri));
        EXPECT_EQ(GeneraAmbetti(c.numeri, c.quanti), c.atteso);
    }
}

TEST(PiccoliAiuti, TempoTrascorso) {
    using namespace std::chrono;
    // Read once, so that both ends of each interval come from the same instant.
    const system_clock::time_point ora = system_clock::now();
    EXPECT_EQ(TempoTrascorso(ora - hours(100), ora), "100:00:00");
    EXPECT_EQ(TempoTrascorso(ora - seconds(59), ora), "00:00:59");
    EXPECT_EQ(TempoTrascorso(ora - (hours(1) + minutes(2) + seconds(5)), ora), "01:02:05");
    // The fraction of a second is dropped, not rounded up.
    EXPECT_EQ(TempoTrascorso(ora - hours(7) - milliseconds(999), ora), "07:00:00");
}

TEST(PiccoliAiuti, EsisteFile) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Rank.ind", "x");
    testsupport::WriteFile(dir / ".nascosto", "x");
    std::filesystem::create_directories(dir / "Cartella");
    EXPECT_TRUE(EsisteFile(dir / "Rank.ind"));
    EXPECT_FALSE(EsisteFile(dir / "Manca.ind"));
    EXPECT_FALSE(EsisteFile(dir / "Cartella")) << "a folder is no file";
    EXPECT_FALSE(EsisteFile(dir / ".nascosto")) << "hidden files do not count";
    EXPECT_FALSE(EsisteFile(""));
    EXPECT_FALSE(EsisteFile(dir / "Rank.ind/sotto")) << "a malformed path is false, not an error";
}

TEST(PiccoliAiuti, InizioValidoRuota) {
    ResetContext();
    // The draw asked for is raised to the wheel's first one: 1 becomes 7440 on wheel 11, while
    // 8000 is already past it and stays.
    EXPECT_EQ(InizioValidoRuota(1, 1), 174);
    EXPECT_EQ(InizioValidoRuota(1, 11), 7440);
    EXPECT_EQ(InizioValidoRuota(8000, 11), 8000);
    EXPECT_EQ(InizioValidoRuota(174, 1), 174);
    EXPECT_EQ(InizioValidoRuota(5, 0), 5);
    EXPECT_EQ(InizioValidoRuota(5, 12), 5) << "no wheel outside the table is read";
}

} // namespace
