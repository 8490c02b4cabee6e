// The Top 20 summary window as the multilevel delays calculation shows it: beside its
// owner, columns by group size, the most frequent numbers in red and bold, the printout
// over pages and copies, the text report and the close button.
#include "RigheStampate.h"
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "support/ColonneLista.h"
#include "Top20Prova.h"

#include "common/ArchivioLotto.h"
#include "shell/MenuTable.h"
#include "stats/Windows.h"
#include "stats/multilevel/frmRitMulti3Top10.h"
#include "ui/App.h"
#include "ui/Constants.h"

#include <sstream>

using stats::ModoRuoteMultilivello;
using top20prova::Gruppo;
using top20prova::Passo;

namespace {

class RitMulti3Top10Finestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::CaricaNomiRuote();
        stats::RegisterStatsWindows();
        proprietario = &ui::app().Adopt(std::make_unique<ui::Form>("frmProprietario"));
        proprietario->Move(600, 450, 17808, 10300);
    }
    stats::frmRitMulti3Top10& f() { return ui::form<stats::frmRitMulti3Top10>(); }

    // 64 rows: level 1 has 45 groups tied at 40 (the 46th, at 39, is left out), levels 2
    // to 10 one group each on Napoli, levels 11 to 19 the number 7 on Bari and Napoli,
    // level 20 nothing. 7 occurs in ten rows, every other number in one.
    void MostraSessantaquattro() {
        std::vector<std::vector<stats::GruppoRitardo>> primo(10), secondo(10);
        for (int n = 1; n <= 45; ++n) primo[0].push_back(Gruppo({n}, 0, 40));
        primo[0].push_back(Gruppo({46}, 0, 39));
        for (int l = 1; l <= 8; ++l) primo[static_cast<std::size_t>(l)] = {Gruppo({50 + l}, 1, 100 * l)};
        primo[9] = {Gruppo({59}, 1, 12345)};
        for (int l = 0; l <= 8; ++l) secondo[static_cast<std::size_t>(l)] = {Gruppo({7}, 2, 5)};
        f().Mostra(*proprietario, Passo(primo), Passo(secondo), top20prova::Livelli(), 1, ModoRuoteMultilivello::Una,
                   "14/01/2021");
    }
    static std::vector<std::string> RigheFile(const std::filesystem::path& file) {
        std::vector<std::string> righe;
        std::istringstream in(testsupport::ReadFile(file));
        for (std::string r; std::getline(in, r);) {
            EXPECT_EQ(r.empty() ? ' ' : r.back(), '\r') << "lines end with CR LF";
            if (!r.empty() && r.back() == '\r') r.pop_back();
            righe.push_back(r);
        }
        return righe;
    }

    ui::Form* proprietario = nullptr;
};

const std::string Titolo = "  Quintara - Ritardo multilivello Top 10 al 14/01/2021";
const std::string Cornice = "  *------------------------------------*";
const std::string TitoliTop10 = "  | Liv.   Numeri     Ruote       Rit. |";

TEST_F(RitMulti3Top10Finestra, ShownBesideItsOwnerWithColumnsForTheGroupSize) {
    std::vector<std::vector<stats::GruppoRitardo>> primo(10), secondo(10);
    primo[0] = {Gruppo({1, 2, 3}, 2, 8), Gruppo({1, 4, 5}, 2, 8)};
    f().Mostra(*proprietario, Passo(primo), Passo(secondo), top20prova::Livelli(), 3, ModoRuoteMultilivello::Due,
               "07/01/2021");
    EXPECT_TRUE(f().Visible());
    EXPECT_EQ(f().Owner(), proprietario);
    EXPECT_EQ(f().Left(), 600 + 17808);
    EXPECT_EQ(f().Top(), 450);
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi multilivello  TOP 20");
    EXPECT_EQ(f().txtDataElaborazione.Text(), "07/01/2021");
    EXPECT_FALSE(f().txtDataElaborazione.Enabled());
    EXPECT_EQ(f().cmdPrintToFile.ToolTipText(), "Scrive i risultati della ricerca effettuata in un file di testo");
    const auto& colonne = f().ListViewTop.ColumnHeaders();
    ASSERT_EQ(colonne.size(), 6u);
    EXPECT_EQ(colonne[1].Text, "N.");
    EXPECT_EQ(colonne[4].Text, "Ruote");
    EXPECT_EQ(colonne[4].Alignment, ui::vbCenter);
    EXPECT_EQ(f().ListViewTop.Width(), 4800);
    EXPECT_EQ(f().Width(), 5150);
    // Both level-1 groups, 1 in red and bold in each; levels 2-20 have nothing.
    ASSERT_EQ(f().ListViewTop.Count(), 21);
    using testsupport::Cella;
    const ui::ListView& top = f().ListViewTop;
    // The k-th number of the first row (the headings repeat "N."), with its colour and weight.
    const auto numero = [&top](int k) {
        return top.Item(1).cells.at(static_cast<std::size_t>(testsupport::Colonna(top, "N.", k)));
    };
    EXPECT_EQ(top.Item(1).Text(), " 1");
    EXPECT_EQ(Cella(top, 1, "N.", 3), " 3");
    EXPECT_EQ(Cella(top, 1, "Ruote"), "BA NA");
    EXPECT_EQ(Cella(top, 1, "Rit."), "   8");
    EXPECT_EQ(numero(1).ForeColor, 255);
    EXPECT_TRUE(numero(1).Bold);
    EXPECT_FALSE(numero(2).Bold);
    EXPECT_EQ(Cella(top, 3, "Rit."), "N.D.");

    // The next calculation with single numbers rebuilds four columns and narrows the window.
    proprietario->Move(300, 200);
    MostraSessantaquattro();
    EXPECT_EQ(f().ListViewTop.ColumnHeaders().size(), 4u);
    EXPECT_EQ(f().ListViewTop.Width(), 3840);
    EXPECT_EQ(f().Width(), 4185);
    EXPECT_EQ(f().Left(), 300 + 17808);
    EXPECT_EQ(f().ListViewTop.Count(), 64);
    EXPECT_EQ(f().txtDataElaborazione.Text(), "14/01/2021");

    Esegui("click frmRitMulti3Top10.cmdChiudi\n");
    EXPECT_FALSE(ui::isLoaded<stats::frmRitMulti3Top10>());
}

// The printable area holds 56 lines of Courier New 12: the header's 6 and 50 rows. Each copy
// opens a sheet of its own numbered from 1, and each page the rows fill opens with the header
// and its own number. (A page of 59 rows ran past the bottom of the paper.)
TEST_F(RitMulti3Top10Finestra, TwoCopiesEachOnSheetsOfItsOwnAsManyRowsAPageAsFit) {
    MostraSessantaquattro();
    Esegui("answer printer 2\nclick frmRitMulti3Top10.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 4u);

    for (std::size_t copia = 0; copia < 2; ++copia) {
        SCOPED_TRACE(copia);
        const auto p1 = prova::RigheStampate(pagine[2 * copia]);
        ASSERT_EQ(p1.size(), 6u + 50u);
        EXPECT_EQ(p1[0], "");
        EXPECT_EQ(p1[1], Titolo);
        EXPECT_EQ(p1[3], Cornice + "   P.1");
        EXPECT_EQ(p1[4], TitoliTop10);
        EXPECT_EQ(p1[5], Cornice);
        EXPECT_EQ(p1[6], "     1      1         BA           40");
        EXPECT_EQ(p1[12], "     1      7         BA           40");

        // Rows 51 to 64 end the copy under the header of its second sheet.
        const auto p2 = prova::RigheStampate(pagine[2 * copia + 1]);
        ASSERT_EQ(p2.size(), 6u + 14u);
        EXPECT_EQ(p2[1], Titolo);
        EXPECT_EQ(p2[3], Cornice + "   P.2");
        EXPECT_EQ(p2[9], "    10     59         NA         12345"); // the 54th row, wider than its field
        EXPECT_EQ(p2[18], "    19      7         BA NA         5");
        EXPECT_EQ(p2[19], "    20                           N.D.");
    }

    // 7, in ten rows, is the only number in red, twice ten times over the two copies.
    std::vector<std::string> rossi;
    for (const auto& pagina : pagine)
        for (const auto& t : prova::TestiColore(pagina, 255)) rossi.push_back(t);
    EXPECT_EQ(rossi, std::vector<std::string>(20, " 7"));

    // A cancelled dialog prints nothing.
    Esegui("answer printer cancel\nclick frmRitMulti3Top10.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
}

TEST_F(RitMulti3Top10Finestra, TextReportUnderItsProposedName) {
    MostraSessantaquattro();
    // The title takes the date handed over, whatever the box now reads.
    f().txtDataElaborazione.SetText("01/01/1999");
    const auto file = dir / "Top20.txt";
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmRitMulti3Top10.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("\"Ritardi_multilivello_T10\""), std::string::npos) << out;
    const auto righe = RigheFile(file);
    ASSERT_EQ(righe.size(), 7u + 64u);
    const std::string dieci(10, ' ');
    EXPECT_EQ(righe[0], dieci);
    EXPECT_EQ(righe[1], "Quintara - Ritardo multilivello Top 10 al 14/01/2021");
    EXPECT_EQ(righe[2], dieci);
    EXPECT_EQ(righe[3], Cornice.substr(2));
    EXPECT_EQ(righe[4], TitoliTop10.substr(2));
    EXPECT_EQ(righe[5], Cornice.substr(2));
    EXPECT_EQ(righe[6], dieci);
    EXPECT_EQ(righe[7], "    1     1         BA           40     ");
    EXPECT_EQ(righe[60], "   10    59         NA         12345    ");
    EXPECT_EQ(righe[70], "   20                          N.D.     ");

    // Cancelling the dialog writes nothing.
    std::filesystem::remove(file);
    Esegui("answer save cancel\nclick frmRitMulti3Top10.cmdPrintToFile\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// No menu entry opens the summary; the calculation creates it through the factory.
TEST_F(RitMulti3Top10Finestra, RegisteredButOnNoMenu) {
    EXPECT_TRUE(ui::app().HasForm(stats::frmRitMulti3Top10::FormName));
    for (const shell::MenuEntry& e : shell::MenuEntries()) EXPECT_NE(e.window, stats::frmRitMulti3Top10::FormName) << e.name;
}

} // namespace
