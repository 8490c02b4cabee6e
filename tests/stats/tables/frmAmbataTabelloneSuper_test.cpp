// "Tabellone analitico Superenalotto" and its historical maxima driven through the scenario
// runner: the board at an end draw, its orders, levels, highlights, copy, stepping, printout
// and report; the maxima window building the two table files, its list, stop, cancel, the
// rebuild after a confirmation, the board closing during the scan, print and report.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "support/ColonneLista.h"
#include "TabelloneSuperProva.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/VerificaStop.h"
#include "common/Windows.h"
#include "quintara-demo/demo_folder.h"
#include "stats/Windows.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneAnalitico.h"
#include "stats/tables/frmAmbataTabelloneSuper.h"
#include "stats/tables/frmTabelloneStoricoSuperenalotto.h"
#include "support/testsupport.h"
#include "vb/vb.h"

#include <filesystem>
#include <functional>

namespace {

using testsupport::Cella;

// 521 draws two or three days apart: 1-6 up to 517, then 1 2 60 61 62 63, a draw missing a
// number at 519, 3 70-74 at 520 and 4 60 10-13 at 521.
std::vector<common::RecordSuperEnalotto> ArchivioTabelloneSuper() {
    std::vector<common::RecordSuperEnalotto> a;
    std::int32_t giorno = 0;
    vb::ParseData("05/01/2010", giorno);
    for (int d = 1; d <= 521; ++d) {
        std::array<int, 6> n{1, 2, 3, 4, 5, 6};
        if (d == 518) n = {1, 2, 60, 61, 62, 63};
        if (d == 519) n = {7, 0, 8, 9, 10, 11};
        if (d == 520) n = {3, 70, 71, 72, 73, 74};
        if (d == 521) n = {4, 60, 10, 11, 12, 13};
        a.push_back(prova::Super(vb::FormatData(giorno), n));
        giorno += d % 3 == 0 ? 3 : 2;
    }
    return a;
}

class TabelloneSuperFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(prova::ArchivioCasuale(30, "05/01/2010", 3));
        archivio = ArchivioTabelloneSuper();
        SuperEnalotto(archivio);
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        tabelle = dir.path() / "Tabelle";
    }
    std::string DataDi(std::int32_t n) const { return stats::DataTabellone(archivio[static_cast<std::size_t>(n - 1)]); }
    std::string Calcola(std::int32_t fine, const std::string& altro = "click frmAmbataTabelloneSuper.cmdCalcola\n") {
        return Esegui("open frmAmbataTabelloneSuper\n"
                      "set frmAmbataTabelloneSuper.DTPickerA " +
                      DataDi(fine) +
                      "\n"
                      "click frmAmbataTabelloneSuper.cmdPrecedente\nclick frmAmbataTabelloneSuper.cmdSuccessiva\n" +
                      altro);
    }
    // The maxima opened from the board at draw 520, at a level, calculated.
    stats::frmTabelloneStoricoSuperenalotto& Massimi(int livello, const std::string& prima = "") {
        Calcola(520, "click frmAmbataTabelloneSuper.cmdMaxStorici\n");
        auto* m = dynamic_cast<stats::frmTabelloneStoricoSuperenalotto*>(
            ui::app().FindLoaded("frmTabelloneStoricoSuperenalotto"));
        EXPECT_NE(m, nullptr);
        Esegui("set frmTabelloneStoricoSuperenalotto.optLivello(" + std::to_string(livello) + ") 1\n" + prima +
               "click frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
        return *m;
    }
    stats::frmAmbataTabelloneSuper& f() { return ui::form<stats::frmAmbataTabelloneSuper>(); }
    std::uintmax_t Dimensione(const char* nome) const { return std::filesystem::file_size(tabelle / nome); }
    std::vector<common::RecordSuperEnalotto> archivio;
    std::filesystem::path tabelle;
};

TEST_F(TabelloneSuperFinestra, BoardOrdersLevelsAndDeviations) {
    Calcola(520);
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "520");
    EXPECT_EQ(Esegui("dump frmAmbataTabelloneSuper.ListView\n"),
              "RC\t1°\t2°\t3°\t4°\t5°\t6°\tRLS\tRLS/RC\tQN\tUlt. sortita\n"
              "     2\t\t\t\t4\t5\t6\t   \t0,000\t 0\t" +
                  DataDi(517) +
                  "\n"
                  "     1\t1\t2\t60\t61\t62\t63\t  1\t1,000\t 3\t" +
                  DataDi(518) +
                  "\n"
                  "     0\t3\t70\t71\t72\t73\t74\t   \t0,000\t 9\t" +
                  DataDi(520) + "\n");
    EXPECT_EQ(f().lblQtaNUmeri[3].Caption(), "3");
    EXPECT_EQ(f().lblQtaNUmeri[6].Caption(), "12");
    EXPECT_EQ(f().lblMediaNumeri[6].Caption(), "-") << "no level file yet";
    ASSERT_TRUE(std::filesystem::exists(tabelle / "Superenalotto_Liv.ind")) << "created empty";
    Esegui("set frmAmbataTabelloneSuper.cboOrdinamento \"Ordina per ritardo di liv. sincrono\"\n");
    EXPECT_EQ(Cella(f().ListView, 1, "RLS"), "  1");
    EXPECT_EQ(Cella(f().ListView, 1, "QN"), " 0") << "QN counted again in the new order";

    // Level 6 against the store's level file: the mean of its draws at level 6.
    const auto file = stats::PercorsiTabelloneSuper(tabelle);
    ASSERT_EQ(stats::AggiornaTabelloneSuper(file, archivio, 400), stats::EsitoStore::Aggiornato);
    Esegui("click frmAmbataTabelloneSuper.cmdLivello(6)\n");
    EXPECT_EQ(f().ListView.Count(), 2);
    EXPECT_EQ(f().lblQtaNUmeri[3].Caption(), "0");
    const std::array<int, 7> quantita{0, 0, 0, 0, 0, 0, 12};
    const std::string atteso = stats::ScostamentiLivelliSuper(testsupport::ReadFile(file.Livelli), quantita, 6)[6];
    EXPECT_NE(atteso, "-");
    EXPECT_EQ(f().lblMediaNumeri[6].Caption(), atteso);
    EXPECT_EQ(f().lblMediaNumeri[3].Caption(), "-");

    // A level file alone, or a table record overwritten in the middle: no mean is shown.
    const std::string tab = testsupport::ReadFile(file.Tabella), liv = testsupport::ReadFile(file.Livelli);
    for (const auto& [nome, t, l] : std::vector<std::tuple<const char*, std::string, std::string>>{
             {"a level file alone", "", std::string{0, 0, 0, 0, 0, 1} + std::string(6, '\xff')},
             {"a number beyond 90", tab.substr(0, 300 * 660 + 3) + "\x5b" + tab.substr(300 * 660 + 4), liv}}) {
        SCOPED_TRACE(nome);
        testsupport::WriteFile(file.Tabella, t);
        testsupport::WriteFile(file.Livelli, l);
        Esegui("click frmAmbataTabelloneSuper.cmdLivello(6)\n");
        EXPECT_EQ(f().lblQtaNUmeri[6].Caption(), "12");
        EXPECT_EQ(f().lblMediaNumeri[6].Caption(), "-");
    }
    EXPECT_EQ(f().LivelloScelto, 0) << "the next plain calculation shows every level";
}

// An end date typed into the picker empties the board once the picker is left, as the end
// draw buttons do.
TEST_F(TabelloneSuperFinestra, ATypedEndDateEmptiesTheBoardOnceThePickerIsLeft) {
    Calcola(520);
    ASSERT_GT(f().ListView.Count(), 0);
    Esegui("type frmAmbataTabelloneSuper.DTPickerA " + DataDi(519) + "\nclick frmAmbataTabelloneSuper.cboOrdinamento\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "519");
    EXPECT_EQ(f().ListView.Count(), 0);
}

TEST_F(TabelloneSuperFinestra, HighlightsCopyStepsPrintAndReport) {
    Calcola(520);
    // T4 styles column 4' of the level-3 row (4), E1 nothing; the next draw brings 4 and 60.
    Esegui("click frmAmbataTabelloneSuper.cmdEvidenzia(15)\nclick frmAmbataTabelloneSuper.cmdEvidenzia(0)\n"
           "click frmAmbataTabelloneSuper.cmdUscitiProx\nclick frmAmbataTabelloneSuper.cmdCopia\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), "2");
    EXPECT_EQ(platform.ClipboardText(), "4 60 ");
    Esegui("click frmAmbataTabelloneSuper.cmdReset\nclick frmAmbataTabelloneSuper.cmdCopia\n");
    EXPECT_EQ(platform.ClipboardText(), "");

    const auto file = dir.path() / "Tabellone.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataTabelloneSuper.cmdPrintToFile\n");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find(std::string(13, ' ') + " Tabellone analitico Superenalotto al " + DataDi(520) + "\r\n"),
              std::string::npos);
    EXPECT_NE(
        testo.find(std::string(7, ' ') + "  1    1    2   60   61   62   63     1   1,000  " + DataDi(518) + "\r\n"),
        std::string::npos)
        << testo;

    platform.AnswerPrinter(2);
    Esegui("click frmAmbataTabelloneSuper.cmdStampa\n");
    ASSERT_FALSE(platform.Documents().empty());
    const auto& pagine = platform.Documents().back().Pages;
    ASSERT_EQ(pagine.size(), 2u) << "a page per copy";
    const auto righe = prova::RigheStampate(pagine[1]);
    EXPECT_NE(std::find(righe.begin(), righe.end(),
                        "     |   1 |  1 |  2 | 60 | 61 | 62 |  63|   1 | 1,000 | " + DataDi(518)),
              righe.end());

    Esegui("click frmAmbataTabelloneSuper.cmdSuccessiva\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "521");
    EXPECT_EQ(f().ListView.Count(), 0) << "a move empties the board";
    EXPECT_EQ(Esegui("dump frmAmbataTabelloneSuper.cmdUscitiProx enabled\n"), "False\n");
    Esegui("click frmAmbataTabelloneSuper.cmdSuccessiva\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "521") << "no draw after the last";
    Esegui("click frmAmbataTabelloneSuper.cmdPrecedente\nclick frmAmbataTabelloneSuper.cmdPrecedente\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "519");
    Esegui("click frmAmbataTabelloneSuper.cmdUltima\n");
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "521");

    const int alta = f().ListView.Height();
    Esegui("click frmAmbataTabelloneSuper.ListView\n");
    EXPECT_NE(f().ListView.Height(), alta) << "a click switches the list's height";
    EXPECT_EQ(f().ListView.Height(), f().Height() - 5100);
    Esegui("click frmAmbataTabelloneSuper.ListView\n");
    EXPECT_EQ(f().ListView.Height(), f().Height() - 1400) << "over the commands";

    Calcola(499);
    EXPECT_EQ(f().txtNumEstrazioneFine.Text(), "499");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "Funzione attiva solamente con archivi di almeno 500 estrazioni !");
}

TEST_F(TabelloneSuperFinestra, MaximaBuildTheTableFilesAndListTheBestStates) {
    auto& m = Massimi(6);
    EXPECT_EQ(m.Caption(), " Tabellone analitico - Max storici  ");
    EXPECT_EQ(Dimensione("Superenalotto_Tab.ind"), 520u * 660u) << "built up to the board's end draw";
    EXPECT_EQ(Dimensione("Superenalotto_Liv.ind"), 520u * 6u);
    ASSERT_EQ(m.ListView[1].Count(), 20);
    EXPECT_EQ(m.ListView[1].Item(1).Text(), "  1");
    EXPECT_EQ(Cella(m.ListView[1], 1, "3°"), "60");
    EXPECT_EQ(Cella(m.ListView[1], 1, "RLS/RC"), "1,000");
    EXPECT_EQ(Cella(m.ListView[1], 1, "Data"), DataDi(520)) << "the latest draw of that state";
    EXPECT_EQ(Cella(m.ListView[1], 2, "1°"), "3") << "equal delays: the later draw first";
    EXPECT_EQ(Cella(m.ListView[1], 3, "Data"), DataDi(517));
    EXPECT_TRUE(m.ListView[1].Visible());
    EXPECT_FALSE(m.ListView[0].Visible());

    // The board's level file now gives a mean.
    Esegui("click frmAmbataTabelloneSuper.cmdCalcola\n");
    EXPECT_NE(f().lblMediaNumeri[6].Caption(), "-");

    const auto file = dir.path() / "Massimi.txt";
    Esegui("answer save " + file.string() + "\nclick frmTabelloneStoricoSuperenalotto.cmdPrintToFile\n");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find(std::string(33, ' ') + "Max storici L6\r\n"), std::string::npos);
    EXPECT_NE(testo.find(std::string(11, ' ') + "  1    1    2   60   61   62   63     1   1,000  " + DataDi(520)),
              std::string::npos)
        << testo;
    platform.AnswerPrinter(1);
    Esegui("click frmTabelloneStoricoSuperenalotto.cmdStampa\n");
    ASSERT_FALSE(platform.Documents().empty());
    const auto righe = prova::RigheStampate(platform.Documents().back().Pages[0]);
    EXPECT_NE(std::find(righe.begin(), righe.end(), "     Max storici L6"), righe.end());

    // Each click opens a new window.
    Esegui("click frmAmbataTabelloneSuper.cmdMaxStorici\n");
    int quante = 0;
    for (ui::Form* x : ui::app().Forms()) quante += x->Name() == "frmTabelloneStoricoSuperenalotto";
    EXPECT_EQ(quante, 2);
}

// One record in the middle of the table file overwritten, the pair whole and its last record
// right: the rebuild is offered as for a pair out of line, and the record is never listed.
TEST_F(TabelloneSuperFinestra, AnOverwrittenRecordOffersTheRebuildAndIsNeverListed) {
    auto& m = Massimi(6);
    ASSERT_EQ(m.ListView[1].Count(), 20);
    const auto file = tabelle / "Superenalotto_Tab.ind";
    std::string tab = testsupport::ReadFile(file);
    // RC 250, RLS 1, level 6, the numbers 99 98 97 96 95 94, draw 400.
    tab.replace(399 * 660, 11, std::string("\xfa\x01\x36\x63\x62\x61\x60\x5f\x5e\x04\x00", 11));
    testsupport::WriteFile(file, tab);
    const std::size_t prima = Messaggi().size();
    Esegui("answer msgbox no\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    const auto detti = Messaggi();
    ASSERT_EQ(detti.size(), prima + 1);
    EXPECT_EQ(detti.back(), "ATTENZIONE !\nVerranno azzerate e rigenerate le tabelle Superenalotto_Tab.ind e "
                            "Superenalotto_Liv.ind\nper riallineamento delle stesse.\n\nConfermi?");
    EXPECT_EQ(m.ListView[1].Count(), 0) << "nothing of the damaged file is listed";
    EXPECT_TRUE(testsupport::ReadFile(file) == tab) << "refused: the files stay as they were";
    Esegui("answer msgbox yes\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    ASSERT_EQ(m.ListView[1].Count(), 20);
    EXPECT_EQ(m.ListView[1].Item(1).Text(), "  1");
    for (int i = 1; i <= 20; ++i) EXPECT_NE(Cella(m.ListView[1], i, "1°"), "99");

    // A table file of 20 GB (sparse: it costs no disk) is told by its size, never read.
    std::filesystem::resize_file(file, std::uintmax_t{20} << 30);
    Esegui("answer msgbox no\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back().substr(0, 12), "ATTENZIONE !");
    EXPECT_EQ(m.ListView[1].Count(), 0);
    EXPECT_EQ(Dimensione("Superenalotto_Tab.ind"), std::uintmax_t{20} << 30) << "refused: left as it was";
    Esegui("answer msgbox yes\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_EQ(Dimensione("Superenalotto_Tab.ind"), 520u * 660u);
    EXPECT_EQ(m.ListView[1].Count(), 20);
}

TEST_F(TabelloneSuperFinestra, CancelStopRebuildAndTheBoardClosing) {
    // "Annulla" during the update keeps the draws done, the pair in line.
    Massimi(6, "during-yield click frmTabelloneStoricoSuperenalotto.cmdAnnulla\n");
    const auto tab = Dimensione("Superenalotto_Tab.ind");
    EXPECT_GT(tab, 0u);
    EXPECT_LT(tab, 520u * 660u);
    EXPECT_EQ(tab / 660, Dimensione("Superenalotto_Liv.ind") / 6);
    EXPECT_EQ(tab % 660, 0u);
    EXPECT_FALSE(stats::TabelloneInAggiornamento);

    // The next calculation goes on; a stop of the scan shows what it covered.
    auto& m = Massimi(6);
    EXPECT_EQ(Dimensione("Superenalotto_Tab.ind"), 520u * 660u);
    EXPECT_EQ(m.ListView[1].Count(), 20);
    Esegui("click frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_EQ(Dimensione("Superenalotto_Tab.ind"), 521u * 660u) << "a table short of the archive gains a draw a time";
    Esegui("during-yield click frmElaborazioni.cmdStop\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_TRUE(m.lblElaborazioneParziale[0].Visible());
    EXPECT_EQ(m.lblElaborazioneParziale[4].Caption(), DataDi(520));
    EXPECT_FALSE(m.lblElaborazioneParziale[3].Caption().empty());

    // A level file a record short: rebuilt only after a yes.
    std::filesystem::resize_file(tabelle / "Superenalotto_Liv.ind", 520u * 6u);
    Esegui("answer msgbox no\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_EQ(Dimensione("Superenalotto_Liv.ind"), 520u * 6u);
    EXPECT_EQ(m.ListView[1].Count(), 0);
    Esegui("answer msgbox yes\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_EQ(Dimensione("Superenalotto_Liv.ind"), 520u * 6u);
    EXPECT_EQ(Dimensione("Superenalotto_Tab.ind"), 520u * 660u);
    EXPECT_EQ(m.ListView[1].Count(), 20);

    // While the scan runs, the main window's close is its stop rather than refused.
    bool chiusuraFerma = false;
    std::function<void()> guarda = [&] {
        if (common::ctx().ElaborazioneInCorso() == 0) {
            platform.DuringYield(guarda);
            return;
        }
        chiusuraFerma = common::ChiusuraPrincipaleFerma::Attiva();
    };
    platform.DuringYield(guarda);
    Esegui("click frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_TRUE(chiusuraFerma);
    EXPECT_FALSE(common::ChiusuraPrincipaleFerma::Attiva());

    // Closing the board during the scan stops it first.
    Esegui("during-yield close frmAmbataTabelloneSuper\nclick frmTabelloneStoricoSuperenalotto.cmdCalcola\n");
    EXPECT_EQ(ui::app().FindLoaded("frmAmbataTabelloneSuper"), nullptr);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

} // namespace

namespace {

// The demo folder, as the program opens it: draws past 9999, the table files built whole.
class TabelloneSuperDemo : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
        common::ApriArchivi();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
};

TEST_F(TabelloneSuperDemo, BoardMaximaAndTheTableFilesOverTheWholeArchive) {
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    const auto n = static_cast<std::int32_t>(archivio.size());
    ASSERT_GT(n, 10000) << "the demo reaches indexes of five digits";
    const std::string out = Esegui("open frmAmbataTabelloneSuper\nclick frmAmbataTabelloneSuper.cmdCalcola\n"
                                   "click frmAmbataTabelloneSuper.cmdMaxStorici\n"
                                   "set frmTabelloneStoricoSuperenalotto.optLivello(2) 1\n"
                                   "set frmTabelloneStoricoSuperenalotto.cboOrdinamento \"Per rapporto RLS/RC\"\n"
                                   "click frmTabelloneStoricoSuperenalotto.cmdCalcola\n"
                                   "click frmAmbataTabelloneSuper.cmdCalcola\n"
                                   "dump frmAmbataTabelloneSuper.lblMediaNumeri(2) caption\n");
    auto& board = ui::form<stats::frmAmbataTabelloneSuper>();
    EXPECT_GT(board.ListView.Count(), 0);
    EXPECT_NE(out, "-\n") << "the level file gives a mean";
    const std::string tab = testsupport::ReadFile(dir.path() / "Tabelle/Superenalotto_Tab.ind");
    const std::string liv = testsupport::ReadFile(dir.path() / "Tabelle/Superenalotto_Liv.ind");
    ASSERT_EQ(tab.size(), static_cast<std::size_t>(n) * 660);
    ASSERT_EQ(liv.size(), static_cast<std::size_t>(n) * 6);
    for (std::int32_t k : {229, 230, 9999, 10000, 10229, n}) {
        stats::RecordTabelloneSuper r;
        stats::RecordLivelliSuper l;
        ASSERT_TRUE(prova::RecordSuperLetterale(archivio, k, r, l)) << k;
        EXPECT_TRUE(tab.compare(static_cast<std::size_t>(k - 1) * 660, 660,
                                std::string(reinterpret_cast<const char*>(r.data()), r.size())) == 0)
            << k;
        EXPECT_EQ(liv.substr(static_cast<std::size_t>(k - 1) * 6, 6),
                  std::string(reinterpret_cast<const char*>(l.data()), 6))
            << k;
    }
    auto* m = dynamic_cast<stats::frmTabelloneStoricoSuperenalotto*>(
        ui::app().FindLoaded("frmTabelloneStoricoSuperenalotto"));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->ListView[1].Count(), 20);
    for (int i = 2; i <= 20; ++i) EXPECT_GE(Cella(m->ListView[1], i - 1, "RLS/RC"), Cella(m->ListView[1], i, "RLS/RC"));
}

} // namespace
