// "Tabellone analitico" driven through the scenario runner: a wheel's table at an end draw,
// its orders, levels, highlights, copy, printout and text report, and its refusals.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneAnalitico.h"
#include "stats/tables/frmAmbataTabellone.h"
#include "stats/tables/frmAmbataTabelloneStorico.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"
#include "vb/vb.h"

namespace {

using testsupport::Cella;

// 521 draws; Bari repeats 1-5 up to 517, then 1 2 60 61 62, is not drawn at 519, draws
// 3 70 71 72 73 at 520 and 4 60 10 11 12 at 521.
std::vector<common::RecordEstrazione> ArchivioTabellone() {
    auto a = prova::ArchivioCasuale(521, "05/01/2010", 3);
    for (std::size_t d = 0; d < a.size(); ++d) {
        prova::Ruota r{1, 2, 3, 4, 5};
        if (d == 517) r = {1, 2, 60, 61, 62};
        if (d == 518) r = {0, 0, 0, 0, 0};
        if (d == 519) r = {3, 70, 71, 72, 73};
        if (d == 520) r = {4, 60, 10, 11, 12};
        for (std::size_t p = 0; p < 5; ++p) a[d].Ruote[0][p] = static_cast<std::uint8_t>(r[p]);
    }
    return a;
}

class TabelloneFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = ArchivioTabellone();
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
    std::string DataDi(std::int32_t n) const { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(n - 1)])); }
    std::string Calcola(std::int32_t fine, const std::string& altro = "click frmAmbataTabellone.cmdCalcola\n") {
        return Esegui("open frmAmbataTabellone\n"
                      "set frmAmbataTabellone.chkRuota(1) 1\n"
                      "set frmAmbataTabellone.DTPickerA " + DataDi(fine) + "\n"
                      "click frmAmbataTabellone.cmdPrecedente\nclick frmAmbataTabellone.cmdSuccessiva\n" + altro);
    }
    stats::frmAmbataTabellone& f() { return ui::form<stats::frmAmbataTabellone>(); }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(TabelloneFinestra, TableOrdersLevelsAndDeviations) {
    Calcola(520);
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "520");
    EXPECT_EQ(Esegui("dump frmAmbataTabellone.ListView\n"),
              "RC\t1°\t2°\t3°\t4°\t5°\tRLS\tRLS/RC\tQN\tUlt. sortita\n"
              "     2\t\t\t\t4\t5\t   \t0,000\t 0\t" + DataDi(517) + "\n"
              "     1\t1\t2\t60\t61\t62\t  1\t1,000\t 2\t" + DataDi(518) + "\n"
              "     0\t3\t70\t71\t72\t73\t   \t0,000\t 7\t" + DataDi(520) + "\n");
    EXPECT_EQ(f().lblQtaNUmeri[2].Caption(), "2");
    EXPECT_EQ(f().lblQtaNUmeri[5].Caption(), "10");
    EXPECT_EQ(f().lblMediaNumeri[2].Caption(), "-") << "no level file yet";
    const auto livelli = dir.path() / "Tabelle" / "BA__Liv.ind";
    ASSERT_TRUE(std::filesystem::exists(livelli)) << "a missing level file is created empty";
    EXPECT_EQ(std::filesystem::file_size(livelli), 0u);
    Esegui("set frmAmbataTabellone.cboOrdinamento \"Ordina per rapporto RLS/RC\"\n");
    EXPECT_EQ(Cella(f().ListView, 1, "RLS/RC"), "1,000");

    // Level L2 against the store's level file: the mean quantity of its draws at level 2.
    stats::FileTabellone file;
    ASSERT_TRUE(stats::PercorsiTabellone(dir.path() / "Tabelle", 1, "", file));
    ASSERT_EQ(stats::AggiornaTabellone(file, archivio, 1, 400), stats::EsitoStore::Aggiornato);
    Esegui("click frmAmbataTabellone.cmdLivello(2)\n");
    ASSERT_EQ(f().ListView.Count(), 1);
    EXPECT_EQ(f().lblQtaNUmeri[5].Caption(), "0");
    const std::array<int, 6> quantita{0, 0, 2, 0, 0, 0};
    const std::string atteso = stats::ScostamentiLivelli(testsupport::ReadFile(livelli), quantita, 2)[2];
    EXPECT_NE(atteso, "-");
    EXPECT_EQ(f().lblMediaNumeri[2].Caption(), atteso);
    EXPECT_EQ(f().lblMediaNumeri[5].Caption(), "-");

    // A level file out of step with its table, or a table record overwritten in the middle,
    // gives no mean: nothing of a damaged store is shown.
    const std::string tabella = testsupport::ReadFile(file.Tabella), liv = testsupport::ReadFile(livelli);
    for (const auto& [nome, tab, lv] : std::vector<std::tuple<const char*, std::string, std::string>>{
             {"a level file alone", "", std::string{0, 2, 0, 0, 1} + std::string(5, '\xff')},
             {"a number beyond 90", tabella.substr(0, 300 * 720 + 5) + "\x63" + tabella.substr(300 * 720 + 6), liv},
             {"a level count out of step", tabella, liv.substr(0, 300 * 5) + "\x3c" + liv.substr(300 * 5 + 1)}}) {
        SCOPED_TRACE(nome);
        testsupport::WriteFile(file.Tabella, tab);
        testsupport::WriteFile(livelli, lv);
        Esegui("click frmAmbataTabellone.cmdLivello(2)\n");
        EXPECT_EQ(f().lblQtaNUmeri[2].Caption(), "2");
        EXPECT_EQ(f().lblMediaNumeri[2].Caption(), "-");
    }
}

TEST_F(TabelloneFinestra, HighlightsCopyPrintAndReport) {
    Calcola(520);
    // A5 styles column 5' of the level-2 row (5), E1 nothing; the next draw brings 4 and 60.
    Esegui("click frmAmbataTabellone.cmdEvidenzia(9)\nclick frmAmbataTabellone.cmdEvidenzia(0)\n"
           "click frmAmbataTabellone.cmdUscitiProx\nclick frmAmbataTabellone.cmdCopia\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), "3");
    EXPECT_EQ(platform.ClipboardText(), "4 5 60 ");
    Esegui("click frmAmbataTabellone.cmdReset\nclick frmAmbataTabellone.cmdCopia\n");
    EXPECT_EQ(platform.ClipboardText(), "");

    const auto file = dir.path() / "Tabellone.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataTabellone.cmdPrintToFile\n");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find(" Tabellone analitico sulla ruota di Bari al " + DataDi(520) + "\r\n"), std::string::npos);
    EXPECT_NE(testo.find(std::string(11, ' ') + "  1    1    2   60   61   62     1   1,000   2  " + DataDi(518) + "\r\n"),
              std::string::npos)
        << testo;

    platform.AnswerPrinter(2);
    Esegui("click frmAmbataTabellone.cmdStampa\n");
    ASSERT_FALSE(platform.Documents().empty());
    const auto& pagine = platform.Documents().back().Pages;
    ASSERT_EQ(pagine.size(), 2u) << "a page per copy";
    const auto righe = prova::RigheStampate(pagine[1]);
    EXPECT_NE(std::find(righe.begin(), righe.end(), "     |   1 |  1 |  2 | 60 | 61 | 62 |   1 | 1,000 | " + DataDi(518)),
              righe.end());
}

// An end date typed into the picker shows its draw and empties the board once the picker is
// left, as the end draw buttons do.
TEST_F(TabelloneFinestra, ATypedEndDateEmptiesTheBoardOnceThePickerIsLeft) {
    Calcola(520);
    ASSERT_EQ(f().ListView.Count(), 3);
    ASSERT_EQ(f().lblQtaNUmeri[2].Caption(), "2");
    Esegui("type frmAmbataTabellone.DTPickerA " + DataDi(519) + "\nleave frmAmbataTabellone.DTPickerA\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "519");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().lblQtaNUmeri[2].Caption(), "0");
    EXPECT_EQ(f().lblMediaNumeri[2].Caption(), "-");
}

TEST_F(TabelloneFinestra, RefusalsAndTheEndDrawButtons) {
    Calcola(499);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Funzione attiva solamente con archivi di almeno 500 estrazioni !"}));
    Calcola(521);
    EXPECT_EQ(Esegui("dump frmAmbataTabellone.cmdUscitiProx enabled\n"), "False\n");
    Esegui("click frmAmbataTabellone.cmdPrecedente\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "520");
    EXPECT_EQ(f().ListView.Count(), 0) << "a move empties the table";
    Esegui("click frmAmbataTabellone.cmdUltima\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "521");
}

} // namespace

namespace {

TEST_F(TabelloneFinestra, HistoricalMaximaBuildTheStoreAndListTheBestRows) {
    Calcola(520);
    Esegui("click frmAmbataTabellone.cmdMaxStorici\n");
    auto* f = dynamic_cast<stats::frmAmbataTabelloneStorico*>(ui::app().FindLoaded("frmAmbataTabelloneStorico"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), " Tabellone analitico - Max storici  ");
    // The stored tables' writing moves its own bar, shown only meanwhile, and the search's bar
    // ends full.
    std::vector<int> scritte;
    bool visibile = false;
    f->ProgressBar2.Change = [&] {
        scritte.push_back(f->ProgressBar2.Value());
        visibile = visibile || f->ProgressBar2.Visible();
    };
    Esegui("set frmAmbataTabelloneStorico.optLivello(5) 1\nclick frmAmbataTabelloneStorico.cmdCalcola\n");
    EXPECT_TRUE(visibile);
    EXPECT_FALSE(f->ProgressBar2.Visible());
    ASSERT_FALSE(scritte.empty());
    EXPECT_GE(scritte.back(), 500) << "the bar follows the draws written";
    EXPECT_GT(f->ProgressBar1.Max(), 1);
    EXPECT_EQ(f->ProgressBar1.Value(), f->ProgressBar1.Max());
    const auto tab = dir.path() / "Tabelle" / "BA__Tab.ind";
    EXPECT_EQ(std::filesystem::file_size(tab), 520u * 720u) << "built up to the period's end";
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "Tabelle" / "BA__Liv.ind"), 520u * 5u);
    ASSERT_EQ(f->ListView.Count(), 20);
    EXPECT_EQ(f->ListView.Item(1).Text(), "  1");
    EXPECT_EQ(Cella(f->ListView, 1, "3°"), "60");
    EXPECT_EQ(Cella(f->ListView, 1, "RLS/RC"), "1,000");
    EXPECT_EQ(Cella(f->ListView, 2, "1°"), "3") << "equal delays: the later draw first";
    EXPECT_EQ(Cella(f->ListView, 3, "Data"), DataDi(517));

    Esegui("set frmAmbataTabelloneStorico.optLivello(2) 1\nclick frmAmbataTabelloneStorico.cmdCalcola\n");
    ASSERT_EQ(f->ListView.Count(), 1);
    EXPECT_EQ(f->ListView.Item(1).Text(), "  2");
    EXPECT_EQ(Cella(f->ListView, 1, "RLS/RC"), "---");

    // A level file out of step: a confirmation first; No leaves both files as they are.
    const std::string liv = testsupport::ReadFile(dir.path() / "Tabelle" / "BA__Liv.ind");
    ASSERT_EQ(liv.size(), 521u * 5u) << "a store behind the archive gains a record at each calculation";
    testsupport::WriteFile(dir.path() / "Tabelle" / "BA__Liv.ind", liv.substr(5));
    Esegui("answer msgbox no\nclick frmAmbataTabelloneStorico.cmdCalcola\n");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back().rfind("ATTENZIONE !", 0), 0u);
    EXPECT_EQ(testsupport::ReadFile(dir.path() / "Tabelle" / "BA__Liv.ind").size(), liv.size() - 5);
    Esegui("answer msgbox yes\nclick frmAmbataTabelloneStorico.cmdCalcola\n");
    EXPECT_TRUE(testsupport::ReadFile(dir.path() / "Tabelle" / "BA__Liv.ind") == liv.substr(0, 520 * 5))
        << "rebuilt up to the period's end";
    EXPECT_EQ(f->ListView.Count(), 1);

    // The report names the wheel handed over, whatever the label on screen now reads.
    f->lblRuota.SetCaption("scritta sopra");
    const auto file = dir.path() / "Massimi.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataTabelloneStorico.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args.at(2), "Tabellone_Bari_Storici_L2");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find(std::string(18, ' ') + "Tabellone analitico sulla ruota di Bari      \r\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find(std::string(33, ' ') + "Max storici L2\r\n"), std::string::npos);

    // A store that reaches past the period's end but not the archive's last draw gains
    // exactly one record, then none while the archive stays as it is: the table window
    // moved back to draw 510 hands that end over.
    Esegui("close frmAmbataTabelloneStorico\nset frmAmbataTabellone.DTPickerA " + DataDi(510) +
           "\nclick frmAmbataTabellone.cmdPrecedente\nclick frmAmbataTabellone.cmdSuccessiva\n"
           "click frmAmbataTabellone.cmdMaxStorici\nclick frmAmbataTabelloneStorico.cmdCalcola\n");
    EXPECT_EQ(std::filesystem::file_size(tab), 521u * 720u);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "Tabelle" / "BA__Liv.ind"), 521u * 5u);
    Esegui("click frmAmbataTabelloneStorico.cmdCalcola\n");
    EXPECT_EQ(std::filesystem::file_size(tab), 521u * 720u);
}

// A window with no wheel to work on, or an archive name that can't be part of a file name,
// names the archive by its file, as the table window's refusal does, and writes nothing.
TEST_F(TabelloneFinestra, HistoricalMaximaRefusedNameTheArchiveFile) {
    const std::string atteso = "Archivio " + common::FileEstrazioni().string() + " non valido!";
    Esegui("open frmAmbataTabelloneStorico\nclick frmAmbataTabelloneStorico.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{atteso}) << "opened without a wheel handed over";
    Esegui("close frmAmbataTabelloneStorico\n");
    auto& f = dynamic_cast<stats::frmAmbataTabelloneStorico&>(ui::app().OpenForm("frmAmbataTabelloneStorico"));
    f.Imposta(1, "Bari      ", "../fuori", 1, 520);
    Esegui("click frmAmbataTabelloneStorico.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{atteso, atteso})) << "a name with a separator";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tabelle"));
}

} // namespace
