// The formations file read as the Metodo Quarnel window reads it: title entries, blocks
// by tag, group titles and separators, the line counter, and the files it refuses.
#include "forecast/formationtables/FileFormazioni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace forecast::quarnel;

std::vector<std::string> RigheQuarnel(const std::string& testo) { return RigheFileFormazioni(testo); }

std::string NomiTitoliQuarnel(const TitoliLetti& t) {
    std::string s;
    for (const auto& x : t.Titoli) s += x.Nome + "/" + x.Etichetta + "/" + std::to_string(x.Punti) + ";";
    return s;
}

TEST(QuarnelFileFormazioni, TitlesAreReadUpToTheEndMarker) {
    struct Caso {
        const char* nome;
        std::string file;
        std::string titoli;
        bool nonValido;
    };
    const std::vector<Caso> casi{
        {"four fields each", "TITOLO,Ambi,AMB,2\r\nTITOLO,Terni,TER,3\r\nTITOLO\\\r\n", "Ambi/AMB/2;Terni/TER/3;", false},
        {"three or five fields ignored", "TITOLO,Uno,U\r\nTITOLO,Due,D,2,x\r\nTITOLO,Tre,T,1\r\n", "Tre/T/1;", false},
        {"titles after the marker are not offered", "TITOLO,A,A,1\r\nTITOLO\\\r\nTITOLO,B,B,1\r\n", "A/A/1;", false},
        {"without marker every title line counts", "x\r\n<A>\r\nTITOLO,A,A,1\r\nFINE\r\nTITOLO,B,B,2", "A/A/1;B/B/2;", false},
        {"blanks around the hits", "TITOLO,A,A, 3 \n", "A/A/3;", false},
        {"the marker is case-sensitive", "titolo,A,A,1\r\n", "", false},
        {"a word as hits stops the reading", "TITOLO,A,A,1\r\nTITOLO,B,B,due\r\nTITOLO,C,C,1\r\n", "A/A/1;", true},
        {"hits beyond 16 bits are refused", "TITOLO,A,A,40000\r\n", "", true},
        {"empty hits are refused", "TITOLO,A,A,\r\n", "", true},
        {"no title at all", "<A>\r\n1-2\r\nFINE\r\n", "", false},
    };
    for (const Caso& c : casi) {
        const TitoliLetti t = LeggiTitoliFormazioni(RigheQuarnel(c.file));
        EXPECT_EQ(NomiTitoliQuarnel(t), c.titoli) << c.nome;
        EXPECT_EQ(t.NonValido, c.nonValido) << c.nome;
    }
}

std::string ListaQuarnel(const std::vector<RigaQuarnel>& righe) {
    std::string s;
    for (const auto& r : righe) {
        const char k = r.Tipo == TipoRigaQuarnel::Separatore ? 'S' : r.Tipo == TipoRigaQuarnel::Gruppo ? 'G' : 'F';
        s += std::string(1, k) + std::to_string(r.Contatore) + "[" + r.Testo + "]" +
             (r.Selezionabile() ? std::to_string(r.Elementi) : "") + ";";
    }
    return s;
}

TEST(QuarnelFileFormazioni, BlocksGiveGroupsSeparatorsAndFormations) {
    const std::string file = "TITOLO,A,AAA,2\r\nTITOLO,B,BBB,2\r\nTITOLO\\\r\n"
                             "<AAA>,<BBB>\r\n"
                             "[Primo] resto\r\n"
                             "1-2-3\r\n"
                             "\r\n"
                             "5-6\r\n"
                             "[Secondo\r\n"
                             "10-20-30-40\r\n"
                             "1\r\n"
                             "FINE\r\n"
                             "7-8 outside\r\n"
                             "< AAA>,<aaa>,<BBB> ,<CCC>\r\n"
                             "<AAA>\r\n"
                             "[Terzo]\r\n"
                             "<BBB>\r\n"
                             "FINE\r\n";
    int contatore = -1;
    const auto a = LeggiBloccoFormazioni(RigheQuarnel(file), "AAA", &contatore);
    // The empty line moves the counter on; the second block's first group gets a separator;
    // a header inside a block is a formation.
    EXPECT_EQ(ListaQuarnel(a), "G1[Primo   ];F2[1-2-3 ]3;F4[5-6 ]2;S5[ ];G6[Secondo   ];F7[10-20-30-40 ]4;S10[ ];G11[Terzo   ];"
                        "F12[<BBB> ]1;");
    EXPECT_EQ(contatore, 13);
    // A tag listed after a comma shares the first block only: the later header has a blank.
    EXPECT_EQ(ListaQuarnel(LeggiBloccoFormazioni(RigheQuarnel(file), "BBB")),
              "G1[Primo   ];F2[1-2-3 ]3;F4[5-6 ]2;S5[ ];G6[Secondo   ];F7[10-20-30-40 ]4;");
    // A tag alone after the comma opens its block; the other block's header inside it is a formation.
    EXPECT_EQ(ListaQuarnel(LeggiBloccoFormazioni(RigheQuarnel(file), "CCC", &contatore)), "F1[<AAA> ]1;S2[ ];G3[Terzo   ];F4[<BBB> ]1;");
    EXPECT_EQ(contatore, 5);
    LeggiBloccoFormazioni(RigheQuarnel(file), "DDD", &contatore);
    EXPECT_EQ(contatore, 0);
    LeggiBloccoFormazioni(RigheQuarnel("<CCC>\r\n"), "CCC", &contatore);
    EXPECT_EQ(contatore, 0) << "a header alone reads no line";
}

TEST(QuarnelFileFormazioni, LinesEndAtCrLfCrOrLfAndTextIsUtf8) {
    EXPECT_EQ(RigheQuarnel("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(RigheQuarnel("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(RigheQuarnel("Citt\xE0\r\n")[0], "Citt\xC3\xA0") << "Windows-1252 text is read as such";
}

TEST(QuarnelFileFormazioni, FormationNumbersSkipPartsOutsideOneToNinety) {
    EXPECT_EQ(NumeriFormazione("5-12-33 "), (std::vector<int>{5, 12, 33}));
    EXPECT_EQ(NumeriFormazione("5--x-91-0-90-"), (std::vector<int>{5, 90}));
    EXPECT_EQ(NumeriFormazione("07-7"), (std::vector<int>{7, 7}));
}

TEST(QuarnelFileFormazioni, GroupKeyFilterKeepsDigitsDashAndControlKeys) {
    for (int k : {8, 13, int('-'), int('0'), int('9')}) EXPECT_EQ(FiltraTastoGruppo(k), k);
    for (int k : {int('a'), int(' '), int('+'), int('.'), int(','), 0x20AC, 0x3B1, 0x1F600, 0x1002D}) EXPECT_EQ(FiltraTastoGruppo(k), 0);
}

} // namespace
