// The terzine window when memory runs short, driven as the user drives it: the search, the
// sort of a list of a hundred thousand tied rows and the sort right after a search each say so
// in the window's words, and the window goes on as it was, its rows kept, the next search and
// sort as usual.
#include "ScenarioAmbetti.h"

#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GestisciErrore.h"
#include "script/Runner.h"
#include "stats/searches/frmTerzineAmbo.h"
#include "support/MemoriaMancante.h"
#include "ui/App.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

using prova::Estrazione;
using testsupport::MemoriaMancante;

namespace {

class MemoriaTerzine : public prova::ScenarioAmbetti {
protected:
    stats::frmTerzineAmbo& f() { return ui::form<stats::frmTerzineAmbo>(); }
    // The last message box: it says memory ran short, titled by the window, and no box so far
    // reported an unexpected error.
    void DiceMemoriaInsufficiente() {
        const auto avvisi = platform.EventsOf("MsgBox");
        ASSERT_FALSE(avvisi.empty());
        EXPECT_EQ(avvisi.back().args.at(0), common::MemoriaInsufficienteCalcolo);
        EXPECT_EQ(avvisi.back().args.at(2), "Ricerca storica terzine per ambo");
        for (const auto& a : avvisi) EXPECT_NE(a.args.at(2), "Errore inatteso") << a.args.at(0);
    }
    // The lines run as the program runs them: an error escaping a handler goes to the
    // program's reporter, not to the script's record.
    void Passi(const std::string& righe) {
        script::Runner runner(platform, dir.path());
        common::InstallaGestoreErrori();
        std::istringstream in(righe);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
    }
    std::string Minuscolo(std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    }
};

TEST_F(MemoriaTerzine, TheSearchAndTheSortSaySoAndTheWindowGoesOn) {
    if (!MemoriaMancante::Possibile()) GTEST_SKIP() << "this build keeps the allocation functions";
    // One draw: the least frequent are every triple with at most one number of 1..5.
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    Passi("open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\nset frmTerzineAmbo.chkRuota(11) 0\n"
           "set frmTerzineAmbo.chkRuota(1) 1\nset frmTerzineAmbo.cboAnalisi \"Terzina meno freq.\"\n");
    {
        // The search's tables cannot be had.
        const MemoriaMancante poca(256 << 10);
        Passi("click frmTerzineAmbo.cmdCalcola\n");
    }
    DiceMemoriaInsufficiente();
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_TRUE(f().cboAnalisi.Enabled());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);

    Passi("click frmTerzineAmbo.cmdCalcola\n");
    const int righe = 117480 - 860;
    ASSERT_EQ(f().ListView.Count(), righe);
    EXPECT_EQ(f().ListView.CellText(1, 0), "1.6.7");
    const std::size_t avvisi = platform.CountOf("MsgBox");
    {
        // The order of the rows cannot be had.
        const MemoriaMancante poca(256 << 10);
        Passi("column frmTerzineAmbo.ListView 1\n");
    }
    ASSERT_EQ(platform.CountOf("MsgBox"), avvisi + 1);
    DiceMemoriaInsufficiente();
    ASSERT_EQ(f().ListView.Count(), righe) << "the rows stay";
    EXPECT_EQ(f().ListView.CellText(1, 0), "1.6.7") << "in the order they had";
    EXPECT_EQ(f().ListView.CellText(righe, 0), "88.89.90");

    // With memory again the next click sorts them, and the next search lists them.
    Passi("column frmTerzineAmbo.ListView 1\n");
    const bool discendente = f().ListView.SortOrder() == 1;
    std::string prima = Minuscolo(f().ListView.CellText(1, 0));
    for (int r = 2; r <= righe; ++r) {
        const std::string t = Minuscolo(f().ListView.CellText(r, 0));
        ASSERT_TRUE(discendente ? prima >= t : prima <= t) << r << ": " << prima << " then " << t;
        prima = t;
    }
    Passi("click frmTerzineAmbo.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), righe);
    EXPECT_EQ(platform.CountOf("MsgBox"), avvisi + 1);
}

TEST_F(MemoriaTerzine, ASortRightAfterTheSearchThatCannotHaveItsMemorySaysSoAndTheRowsStayInTheirOrder) {
    if (!MemoriaMancante::Possibile()) GTEST_SKIP() << "this build keeps the allocation functions";
    // One draw on Bari and Firenze, Cagliari not drawn: the least frequent are nearly every
    // triple of each of the first two, and Cagliari's group has no draw to count.
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {6, 7, 8, 9, 10}})});
    Passi("open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\nset frmTerzineAmbo.chkRuota(11) 0\n"
          "set frmTerzineAmbo.chkRuota(1) 1\nset frmTerzineAmbo.chkRuota(2) 1\nset frmTerzineAmbo.chkRuota(3) 1\n"
          "set frmTerzineAmbo.cboAnalisi \"Terzina meno freq.\"\n"
          // The list kept sorted from a click before the search.
          "column frmTerzineAmbo.ListView 1\n");
    ASSERT_TRUE(f().ListView.Sorted());
    const std::size_t prima = platform.CountOf("MsgBox");
    {
        // The search's tables are had (none reaches 700 KB); the order of its 233,240 rows is not.
        const MemoriaMancante poca(700 << 10);
        Passi("click frmTerzineAmbo.cmdCalcola\n");
    }
    const auto avvisi = platform.EventsOf("MsgBox");
    ASSERT_EQ(avvisi.size(), prima + 2);
    EXPECT_EQ(avvisi[prima].args.at(0), common::MemoriaInsufficienteCalcolo);
    EXPECT_EQ(avvisi[prima].args.at(2), "Ricerca storica terzine per ambo");
    EXPECT_EQ(avvisi[prima + 1].args.at(0), "Nessuna estrazione valida nel periodo indicato per CA !")
        << "the search's own notice still follows";
    const int righe = 2 * (117480 - 860);
    ASSERT_EQ(f().ListView.Count(), righe) << "the rows stay";
    EXPECT_FALSE(f().ListView.Sorted()) << "shown in their own order, not as sorted";
    EXPECT_EQ(f().ListView.CellText(1, 0), "1.6.7");
    EXPECT_EQ(f().ListView.CellText(1, 2), "BA");
    EXPECT_EQ(f().ListView.CellText(righe, 2), "FI");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_FALSE(f().RicercaInCorso());

    // With memory again a click sorts them.
    Passi("column frmTerzineAmbo.ListView 3\n");
    EXPECT_TRUE(f().ListView.Sorted());
    EXPECT_EQ(f().ListView.CellText(1, 2), f().ListView.SortOrder() == 0 ? "BA" : "FI");
    EXPECT_EQ(platform.CountOf("MsgBox"), prima + 2);
}

} // namespace
