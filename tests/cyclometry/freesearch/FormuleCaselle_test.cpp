// A formula taken from the window's boxes with its refusals, the report heading laid out at
// fixed columns, and the printed formula list with its pages and copies.
#include "cyclometry/freesearch/RicercaLibera.h"
#include "cyclometry/freesearch/StampaFormule.h"

#include <gtest/gtest.h>

namespace {

// Checks the text side of the free search: numbers typed in boxes become fixed-width formula
// strings or a refusal, and headings and formula lists become printable lines. The first test
// feeds box arrays to the parser and reads back either the formula or the message with the box at
// fault. The other two compare lines character by character, so one changed space in a layout
// fails them. No state passes from one test to the next.
TEST(CyclometryFormuleCaselle, FormulaFromTheBoxesAndItsRefusals) {
    struct Caso {
        const char* nome;
        std::array<int, 4> cercare;
        std::array<int, 6> giocare;
        // Empty means that the boxes are accepted; the two strings at the end of the record are
        // compared in that case alone.
        std::string messaggio;
        bool daGiocare;
        // Boxes to search count from 1 and boxes to play from 0: a 91 in the second search box
        // gives 2, a 91 in the last play box gives 5.
        int casella;
        // A number takes three characters, right aligned, and zero boxes are dropped: 12, 0, 7, 0
        // becomes " 12  7".
        std::string cercati, giocati;
    };
    const std::vector<Caso> casi = {
        {"gaps between the boxes", {12, 0, 7, 0}, {4, 0, 9, 0, 0, 0}, "", false, 0, " 12  7", "  4  9"},
        {"two pairs of equal numbers pass", {5, 5, 7, 7}, {1, 0, 0, 0, 0, 0}, "", false, 0, "  5  5  7  7", "  1"},
        {"three equal numbers",
         {5, 5, 5, 0},
         {1, 0, 0, 0, 0, 0},
         "Non sono permessi più di 2 numeri uguali!",
         false,
         1,
         "",
         ""},
        {"no number to search",
         {0, -3, 0, 0},
         {1, 0, 0, 0, 0, 0},
         "Inserire almeno un numero da cercare!",
         false,
         1,
         "",
         ""},
        {"91 to search", {12, 91, 0, 0}, {1, 0, 0, 0, 0, 0}, "Numero errato!", false, 2, "", ""},
        {"91 to play before the equal pair", {12, 0, 0, 0}, {4, 4, 0, 0, 0, 91}, "Numero errato!", true, 5, "", ""},
        {"no number to play",
         {12, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         "Inserire almeno un numero da giocare!",
         true,
         0,
         "",
         ""},
        {"equal numbers to play: the box of the later one's place",
         {12, 0, 0, 0},
         {4, 0, 9, 4, 0, 0},
         "Non sono permessi numeri da giocare uguali!",
         true,
         2,
         "",
         ""},
    };
    for (const Caso& c : casi) {
        const auto f = cyclometry::freesearch::FormulaDaCaselle(c.cercare, c.giocare, "g");
        EXPECT_EQ(f.Messaggio, c.messaggio) << c.nome;
        if (!c.messaggio.empty()) {
            EXPECT_EQ(f.DaGiocare, c.daGiocare) << c.nome;
            EXPECT_EQ(f.Casella, c.casella) << c.nome;
            continue;
        }
        EXPECT_EQ(f.Formula.NumeriDaCercare, c.cercati) << c.nome;
        EXPECT_EQ(f.Formula.NumeriDaGiocare, c.giocati) << c.nome;
    }
}

TEST(CyclometryFormuleCaselle, ReportHeadingAtItsColumns) {
    cyclometry::freesearch::IntestazioneLibera i;
    i.Cercare = {"12", "5", "", "45"};
    i.Giocare = {0, 43, 0, 0, 0, 50};
    i.ColpoDa = "1";
    i.ColpoA = "9";
    i.DataDa = "30/01/2021";
    i.DataA = "06/02/2021";
    const auto righe = cyclometry::freesearch::RigheIntestazione(i);
    ASSERT_EQ(righe.size(), 5u);
    for (const auto& r : righe) EXPECT_EQ(r.size(), 85u);
    // The empty third box prints neither number nor dash, but its gap stays, so 45 comes after
    // eight spaces.
    EXPECT_EQ(righe[0].substr(0, 33), " Numeri cercati: 12- 5        -45");
    // The first box is printed even at zero, while later zeros are dropped: 0, 43, 0, 0, 0, 50
    // gives "0,43,50".
    EXPECT_EQ(righe[1].substr(0, 28), " I numeri da giocare:0,43,50");
    EXPECT_EQ(righe[2].substr(0, 53), " Controllo degli esiti dal 1' al 9' colpo successivo ");
    EXPECT_EQ(righe[3].substr(0, 51), " Periodo considerato: dal 30/01/2021 al 06/02/2021 ");
    EXPECT_EQ(righe[4], std::string(85, ' '));
}

TEST(CyclometryFormuleCaselle, FormulaListPagesGroupsAndCopies) {
    std::vector<cyclometry::FormulaRicerca> formule;
    // Odd indexes get group "b" and even ones the empty group, 20 formulas of each.
    for (int i = 0; i < 40; ++i) formule.push_back({" 12 30", " 42 43", i % 2 ? "b" : ""});
    const auto conta = [](const std::vector<cyclometry::RigaStampaReport>& s, const std::string& testo) {
        return std::count_if(s.begin(), s.end(), [&](const auto& r) { return r.Testo == testo; });
    };
    // The numbers to search from print column 4, to play from column 25, the group from 48.
    const std::string vuota = "    12 30" + std::string(15, ' ') + " 42 43" + std::string(17, ' '), riga = vuota + "b";
    // find counts from 0, so column 25 is index 24 and column 48 is index 47.
    ASSERT_EQ(riga.find(" 42 43"), 24u);
    ASSERT_EQ(riga.find('b'), 47u);
    const std::string testata = "    Numeri da cercare     Numeri da giocare      Gruppo                 Pag.";
    // Two copies of 40: each copy on a page of its own, numbered 1.
    const auto due = cyclometry::freesearch::StampaFormule(formule, std::nullopt, 2);
    EXPECT_EQ(conta(due, testata + " 1"), 2);
    EXPECT_EQ(conta(due, testata + " 2"), 0);
    // The first page carries no new-page mark, so the first mark found opens the second copy. Were
    // page one marked too, the count from here would be 80, not 40.
    const auto pagina2 = std::find_if(due.begin(), due.end(), [](const auto& r) { return r.NuovaPagina; });
    ASSERT_NE(pagina2, due.end());
    EXPECT_EQ(std::count_if(pagina2, due.end(), [](const auto& r) { return r.Testo.rfind("    12 30", 0) == 0; }), 40);
    // The last formula has index 39, an odd one, so the list ends on a line of group "b" with
    // nothing after it.
    EXPECT_EQ(due.back().Testo, riga);
    // 65 rows a page, or what a sheet of 68 lines holds under the four heading lines: 64.
    auto molte = formule;
    molte.resize(130, formule[1]);
    for (const auto& [foglio, prima] : {std::pair<std::size_t, std::size_t>{100, 65}, {68, 64}}) {
        const auto s = cyclometry::freesearch::StampaFormule(molte, std::nullopt, 1, foglio);
        const auto seconda = std::find_if(s.begin(), s.end(), [](const auto& r) { return r.NuovaPagina; });
        ASSERT_NE(seconda, s.end());
        // Four heading lines and the rows of page one come before the marked line, which puts it
        // at index 69 or 68.
        EXPECT_EQ(static_cast<std::size_t>(seconda - s.begin()), 4 + prima) << foglio;
        // 130 rows fill two pages of 65 exactly, without an empty third; at 64 a page two rows are
        // left over and page 3 appears.
        EXPECT_EQ(conta(s, testata + " 3"), foglio == 68 ? 1 : 0) << foglio;
    }
    // The group filter, case counting; the empty group when the name is empty.
    EXPECT_EQ(conta(cyclometry::freesearch::StampaFormule(formule, std::string("b"), 1), riga), 20);
    EXPECT_EQ(conta(cyclometry::freesearch::StampaFormule(formule, std::string(""), 1), vuota), 20);
    // A filter that matches nothing gives no lines, not even a heading.
    EXPECT_TRUE(cyclometry::freesearch::StampaFormule(formule, std::string("B"), 1).empty());
}

} // namespace
