// The number classes the pack compares by, and the reading of one help topic.
#include "forecast/isotopy/modAurelan.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace forecast::isotopy {
namespace {

TEST(AurelanClassi, DecadeFigureAndCadenceOfEdgeNumbers) {
    struct Caso {
        int n;
        const char* decina;
        const char* figura;
        const char* cadenza;
    };
    for (const Caso& c : {Caso{1, "0", "1", "1"}, Caso{9, "0", "9", "9"}, Caso{10, "1", "1", "0"}, Caso{19, "1", "1", "9"},
                          Caso{55, "5", "1", "5"}, Caso{80, "8", "8", "0"}, Caso{89, "8", "8", "9"}, Caso{90, "0", "9", "0"}}) {
        EXPECT_EQ(DecinaCabalistica(c.n), c.decina) << c.n;
        EXPECT_EQ(FiguraTesto(c.n), c.figura) << c.n;
        EXPECT_EQ(ClasseNumero(0, c.n), c.cadenza) << c.n;
        EXPECT_EQ(ClasseNumero(1, c.n), c.decina) << c.n;
        EXPECT_EQ(ClasseNumero(2, c.n), c.figura) << c.n;
    }
    EXPECT_EQ(FiguraTesto(0), "0");
}

TEST(AurelanClassi, InternalDistanceClassesOfTheNinetyNumbers) {
    std::map<int, std::set<int>> classi;
    for (int n = 1; n <= 90; ++n) classi[DistanzaInterna(n)].insert(n);
    EXPECT_EQ(classi[0], (std::set<int>{11, 22, 33, 44, 55, 66, 77, 88}));
    EXPECT_EQ(classi[1], (std::set<int>{1, 10, 12, 21, 23, 32, 34, 43, 45, 54, 56, 65, 67, 76, 78, 87, 89}));
    EXPECT_EQ(classi[4], (std::set<int>{4, 15, 26, 37, 40, 48, 51, 59, 62, 73, 84}));
    EXPECT_EQ(classi[7], (std::set<int>{7, 18, 29, 70, 81}));
    EXPECT_EQ(classi[8], (std::set<int>{8, 19, 80}));
    EXPECT_EQ(classi[9], (std::set<int>{9}));
    EXPECT_EQ(classi[90], (std::set<int>{90}));
    EXPECT_EQ(classi.size(), 11u);
}

TEST(AurelanAiuto, TopicFromItsKeyToTheNextKey) {
    const std::string file = "Intestazione\r\n[35]Isotopia\r\nriga 1\r\n\r\n  riga 3  \r\n[34] Markers\r\naltro\r\n"
                             "[35]Doppione\r\nmai\r\n";
    const ArgomentoAiuto a = LeggiArgomentoAiuto(file, "[35]");
    ASSERT_TRUE(a.Trovato);
    EXPECT_EQ(a.Titolo, "Isotopia") << "the first key line wins";
    EXPECT_EQ(a.Righe, (std::vector<std::string>{"riga 1", "", "  riga 3  "}));
    EXPECT_TRUE(a.ChiusoDaChiave);

    // The last topic runs to the end of the file; line ends may be CR, CR LF or LF alone.
    const ArgomentoAiuto b = LeggiArgomentoAiuto("[44]Scia\rprima\nseconda\r\nterza", "[44]");
    EXPECT_EQ(b.Righe, (std::vector<std::string>{"prima", "seconda", "terza"}));
    EXPECT_FALSE(b.ChiusoDaChiave);

    // A key line holding only the key has no title; a missing key finds nothing.
    EXPECT_EQ(LeggiArgomentoAiuto("[33]\r\ntesto\r\n", "[33]").Titolo, "");
    EXPECT_FALSE(LeggiArgomentoAiuto("[33]\r\ntesto\r\n", "[32]").Trovato);
    EXPECT_FALSE(LeggiArgomentoAiuto("[3\r\n", "[33]").Trovato) << "a line shorter than the key";
    EXPECT_FALSE(LeggiArgomentoAiuto("", "[33]").Trovato);
}

} // namespace
} // namespace forecast::isotopy
