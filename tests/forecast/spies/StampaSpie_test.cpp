// The row layouts, pages and blocks of the spy printouts and reports.
#include "forecast/spies/StampaSpie.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::spie;

// Makes entries that name themselves: entry 51 has text "51" and count " 51", so a row shows which
// list index landed there. The text has no left padding, which leaves the alignment to the layout
// under test.
std::vector<VoceSpia> Lista(int quante) {
    std::vector<VoceSpia> v;
    for (int i = 1; i <= quante; ++i) v.push_back({std::to_string(i), " " + std::to_string(i), {"  1", "-", "  2", "-", "-"}});
    return v;
}

// One list entry per call, so the other 49 rows of the block must still come out as blanks of the
// full width.
TEST(SpieStampaRighe, EachLayoutPutsItsFieldsAtTheirColumns) {
    const std::vector<VoceSpia> due{{"     7-12", "   3", {}}, {"         5", "  12", {"  1", "  2", "  3", "  4", "-"}}};
    struct Caso {
        Disposizione d;
        std::size_t larghezza;
        const char* parola;
        std::string attesa;
    };
    const Caso casi[] = {
        // A 9-character ambo runs one column past its field: " uscito " starts at 17.
        {Disposizione::Unita8, 80, " uscito ", "            7-12 uscito    3 volte"},
        {Disposizione::Divisa15, 100, " uscito ", std::string(18, ' ') + "7-12 uscito    3 volte|"},
        {Disposizione::Divisa18, 100, " uscita ", std::string(18, ' ') + "7-12 uscita    3 volte|"},
        {Disposizione::Divisa21, 80, " uscito ", std::string(18, ' ') + "7-12 uscito    3 volte|"},
        {Disposizione::Unita21, 85, " uscito ", std::string(18, ' ') + "7-12 uscito    3 volte"},
    };
    // The expected text is only the start of the row; the separate size check catches a row that
    // is not filled up to its width.
    for (const Caso& c : casi) {
        const auto righe = BloccoSpie({due[0]}, 0, c.d, c.larghezza, c.parola);
        ASSERT_EQ(righe.size(), 50u);
        EXPECT_EQ(righe[0].size(), c.larghezza);
        EXPECT_EQ(righe[0].substr(0, c.attesa.size()), c.attesa) << static_cast<int>(c.d);
        EXPECT_EQ(righe[1], std::string(c.larghezza, ' '));
    }
    // With this layout the value ends at column 6, the count at 16 and the five positions at 23,
    // 28, 33, 38 and 43.
    const auto posizioni = BloccoSpie({due[1]}, 0, Disposizione::Posizioni, 100);
    EXPECT_EQ(posizioni[0].substr(0, 43), "     5        12      1    2    3    4    -");

    // The right column of row i holds entry i + 50; its count text has no bar.
    const auto lista = Lista(60);
    // Sixty entries put 51 to 60 in rows 0 to 9 of the right column, so row 10 has entry 11 on the
    // left and 59 blanks on the right. The left column takes 41 characters, bar included.
    const auto righe = BloccoSpie(lista, 0, Disposizione::Divisa15, 100);
    EXPECT_EQ(righe[0].substr(41), "             51 uscito   51 volte" + std::string(26, ' '));
    EXPECT_EQ(righe[10].substr(41), std::string(59, ' '));
}

// Titles of 45 and 47 characters leave halves of 17.5 and 16.5 on 80 columns. The expected columns
// 18 and 16 are those halves rounded to the even number; plain truncation would give 17 and 16.
TEST(SpieStampaRighe, PagesOfAHundredAndCentredHeaders) {
    StampaElencoSpie s;
    s.Testata = {std::string(45, 'a'), std::string(47, 'b')};
    s.Restrizioni = {"  Nessuna restrizione"};
    s.Didascalia = "Lista numeri spiati";
    s.Voci = Lista(101);
    const auto pagine = PagineElencoSpie(s);
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(pagine[0].Righe[0], std::string(17, ' ') + std::string(45, 'a')) << "column 18 on 80";
    EXPECT_EQ(pagine[0].Righe[1], std::string(15, ' ') + std::string(47, 'b')) << "column 16 on 80";
    EXPECT_EQ(pagine[1].Righe[5], std::string(28, ' ') + "Lista numeri spiati" + std::string(22, ' ') + "Pag. 2");
    EXPECT_EQ(pagine[1].Grassetto, 6u);
    // Entry 101 is alone on page 2, yet the page keeps its 50 rows under six heading lines and an
    // empty one.
    EXPECT_EQ(pagine[1].Righe.size(), 6u + 1 + 50);
    EXPECT_EQ(pagine[1].Righe[7].substr(0, 20), std::string(12, ' ') + "101 usci");
    s.Voci = Lista(100);
    EXPECT_EQ(PagineElencoSpie(s).size(), 1u) << "exactly 100 rows: no empty page";
}

TEST(SpieStampaRighe, ASheetHoldingFewerLinesTakesFewerRowsAPage) {
    StampaElencoSpie s;
    s.Testata = {"Titolo", "Numeri", "Periodo"};
    s.Restrizioni = {"  Nessuna restrizione"};
    // Page 1 takes entries 1 to 48 on the left and 49 to 96 on the right, so page 2 must start at
    // 97.
    s.Voci = Lista(101);
    // A sheet of 56 lines (Courier New 12) under a heading of 8: 48 rows, 96 entries a page.
    const auto pagine = PagineElencoSpie(s, 56);
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(pagine[0].Righe.size(), 56u);
    EXPECT_EQ(pagine[0].Righe[8].substr(0, 20), std::string(14, ' ') + "1 usci");
    EXPECT_EQ(pagine[0].Righe[8].substr(38, 20), std::string(6, ' ') + "49 uscito   49")
        << "the right column goes on at 49";
    EXPECT_EQ(pagine[1].Righe[8].substr(0, 20), std::string(13, ' ') + "97 usci");
    // A heading line wider than the sheet takes two lines, and so does a row.
    const auto due = PagineElencoSpie(s, 56, [](const std::string& t) { return t.size() > 60 ? 2u : 1u; });
    // The 48 lines left under the heading hold 24 rows at two lines each. Righe counts rows, not
    // the lines they take on the sheet.
    EXPECT_EQ(due[0].Righe.size(), 8u + 24u);
}

TEST(SpieStampaRighe, ReportHoldsOneBlankBlockPerEmptyList) {
    RapportoElenchiSpie r;
    r.Testata = {std::string(45, 'a'), std::string(47, 'b')};
    r.Restrizioni = {"R"};
    r.RigaPosizioniVuota = true;
    r.TitoloPosizioni = true;
    const auto righe = RigheRapportoSpie(r);
    EXPECT_EQ(righe[1], std::string(22, ' ') + std::string(45, 'a'));
    EXPECT_EQ(righe[2], std::string(22, ' ') + std::string(47, 'b'));
    EXPECT_EQ(righe[5], "") << "the twins' positions line has no characters";
    EXPECT_EQ(righe[7].size(), 90u);
    // This caption is the middle one of three lines, 9 to 11, that TitoloPosizioni adds before the
    // first block.
    EXPECT_EQ(righe[10], TitoloPosizioniSpie);
    // Heading, 50 blank rows, 3 empty lines, the caption, an empty line and 50 blank rows.
    EXPECT_EQ(righe.size(), 9u + 3 + 50 + 3 + 2 + 50);
    EXPECT_EQ(righe.back(), std::string(80, ' '));

    r.Spiati = Lista(101);
    r.RigheSpiati = Disposizione::Divisa15;
    r.TitoloPosizioni = false;
    const auto due = RigheRapportoSpie(r);
    // With TitoloPosizioni off those three lines go. Entry 101 opens a second block at row 9 + 50
    // + 3 = 62.
    EXPECT_EQ(due.size(), 9u + 50 + 3 + 50 + 3 + 2 + 50) << "two blocks three empty lines apart";
    EXPECT_EQ(due[9 + 50 + 3].substr(0, 41), std::string(19, ' ') + "101 uscito  101 volte|");
}

} // namespace
