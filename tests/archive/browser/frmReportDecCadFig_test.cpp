// The statistical report window driven as the user drives it.
#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "ScenarioArchivio.h"

#include "archive/browser/frmDecCadFig.h"
#include "archive/browser/frmReportDecCadFig.h"
#include "common/clsIni.h"
#include "ui/Constants.h"
#include "vb/vb.h"

using prova::Estrazione;
using prova::EstrazioneUguale;
using testsupport::ReadFile;

namespace {

class ReportFinestra : public prova::Scenario {
protected:
    void SetUp() override {
        prova::Scenario::SetUp();
        Apri({
            Estrazione("29/12/2020"),
            EstrazioneUguale("05/01/2021", {1, 11, 21, 31, 41}), // the useful case: 11 22 33 44 with 55
            Estrazione("07/01/2021"),
            Estrazione("09/01/2021", {{11, 22, 55, 60, 70}}),
            Estrazione("12/01/2021", {{33, 55, 44, 1, 2}}),
            Estrazione("14/01/2021"),
        });
    }
    archive::frmReportDecCadFig& Finestra() { return ui::form<archive::frmReportDecCadFig>(); }
};

TEST_F(ReportFinestra, StoredColpiAreBroughtWithinRangeAndThePeriodFollowsTheSettings) {
    const std::vector<std::pair<std::string, std::string>> casi{{"12", "12"}, {"50", "36"}, {"0", "1"}, {"x", "1"}};
    common::ScriviImpostazioni("Settings", {{"InizioRicerca", "2"}});
    common::ScriviImpostazioni("Settings", {{"FineRicerca", "5"}});
    for (const auto& [memorizzato, mostrato] : casi) {
        common::ScriviImpostazioni("Options", {{"NumeroColpi", memorizzato}});
        auto& f = Finestra();
        EXPECT_EQ(f.lblColpi.Caption(), mostrato) << memorizzato;
        EXPECT_EQ(f.UpDown1.Value(), std::stoi(mostrato));
        EXPECT_EQ(vb::FormatData(f.DTPickerDa.Value()), "05/01/2021");
        EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), "12/01/2021");
        f.Unload();
    }
}

TEST_F(ReportFinestra, CalculatesRefusesBadInputAndSaves) {
    const auto file = dir / "Report.txt";
    const std::string out = Esegui("open frmReportDecCadFig\n"
                                   "set frmReportDecCadFig.DTPickerDa 29/12/2020\n"
                                   "set frmReportDecCadFig.DTPickerA 07/01/2021\n"
                                   "set frmReportDecCadFig.UpDown1 3\n"
                                   "click frmReportDecCadFig.cmdCalcola\n"
                                   "dump frmReportDecCadFig.cmdStampa enabled\n"
                                   "dump frmReportDecCadFig.lstReport\n"
                                   // A last colpo below the first: the message, the report stays.
                                   "set frmReportDecCadFig.UpDown2 5\n"
                                   "click frmReportDecCadFig.cmdCalcola\n"
                                   "set frmReportDecCadFig.UpDown2 1\n"
                                   // A date past the archive: the search's message, and it stops there.
                                   "set frmReportDecCadFig.DTPickerA 20/01/2021\n"
                                   "click frmReportDecCadFig.cmdCalcola\n"
                                   "dump messages\n"
                                   "answer save " + file.string() + "\n"
                                   "click frmReportDecCadFig.cmdPrintToFile\n");
    EXPECT_NE(out.find("True\n"), std::string::npos) << out;
    // On screen the ordinals have their degree sign; the file keeps the rows.
    EXPECT_NE(out.find("Controllo degli esiti dal 1° al 3° colpo successivo"), std::string::npos) << out;
    EXPECT_NE(out.find("\n3° colpo 2 (100,00%)"), std::string::npos) << out;
    EXPECT_EQ(out.find("' colpo"), std::string::npos) << out;
    EXPECT_NE(out.find("MsgBox \"Verificare i colpi successivi <Da - A> minore di zero!\" \"48\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("La data non pu"), std::string::npos) << out;
    const std::string testo = ReadFile(file);
    EXPECT_EQ(testo.rfind(" Report per somme di decine-cadenze-figure", 0), 0u) << testo;
    EXPECT_NE(testo.find(" Controllo degli esiti dal 1' al 3' colpo successivo"), std::string::npos);
    EXPECT_NE(testo.find("\r\n3' colpo 2 (100,00%)\r\n"), std::string::npos) << testo;
}

TEST_F(ReportFinestra, ProgressRangeIsTakenInAnyOrder) {
    auto& f = Finestra();
    // The control refuses a maximum not above its minimum and a minimum not below its maximum.
    ASSERT_NE(f.ProgressBar1.Tidebar(), nullptr);
    for (auto [da, a, min, max] : std::vector<std::tuple<const char*, const char*, double, double>>{
             {"07/01/2021", "14/01/2021", 3, 6}, {"29/12/2020", "05/01/2021", 1, 2}, {"14/01/2021", "14/01/2021", 6, 7}}) {
        int serie = 0;
        vb::ParseData(da, serie);
        f.DTPickerDa.SetValue(serie);
        vb::ParseData(a, serie);
        f.DTPickerA.SetValue(serie);
        f.cmdCalcola.Click();
        EXPECT_EQ(f.ProgressBar1.Min(), min) << da;
        EXPECT_EQ(f.ProgressBar1.Max(), max) << da;
    }
}

TEST_F(ReportFinestra, PrintingIsSilentOnCancelAndToldOnFailure) {
    auto& f = Finestra();
    f.cmdCalcola.Click();
    const std::size_t righe = f.Righe().size();
    platform.AnswerPrinter(0);
    f.cmdStampa.Click();
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(Messaggi().empty());

    // Two copies in one document, each opening a sheet of its own numbered from 1; a full page
    // ends where the paper does, and the next opens with the header and its number.
    platform.AnswerPrinter(2);
    f.cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    const std::size_t corpo = righe - 4; // the report's lines 5 to the last, each copy
    ASSERT_EQ(corpo, 33u);
    ASSERT_EQ(pagine.size(), 2u);
    std::vector<std::string> testate;
    std::size_t stampate = 0;
    const auto& rapporto = f.Righe();
    std::size_t corpoScritto = 0; // the body's lines that print something
    for (std::size_t i = 4; i < rapporto.size(); ++i) corpoScritto += !vb::Trim(rapporto[i]).empty();
    for (std::size_t n = 0; n < pagine.size(); ++n) {
        const auto linee = prova::RigheStampate(pagine[n]);
        EXPECT_EQ(linee[2], rapporto[0] + "    Pag.1") << n;
        for (std::size_t k = 0; k < linee.size(); ++k) {
            const std::string& l = linee[k];
            if (l.find("    Pag.") != std::string::npos) testate.push_back(l.substr(l.find("Pag.")));
            else if (k > 5 && !vb::Trim(l).empty()) ++stampate; // past the header's lines
        }
    }
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    // 7 + 33 lines a copy: one sheet each.
    EXPECT_EQ(testate, (std::vector<std::string>{"Pag.1", "Pag.1"}));
    EXPECT_EQ(stampate, 2 * corpoScritto) << "every line of both copies, once each";

    // A printer that fails: the job is dropped and the user told; the next print is clean.
    prova::StampanteGuasta guasta;
    ui::app().SetPlatform(&guasta);
    guasta.AnswerPrinter(1);
    f.cmdStampa.Click();
    ui::app().SetPlatform(&platform);
    ASSERT_EQ(guasta.CountOf("MsgBox"), 1u);
    EXPECT_EQ(guasta.EventsOf("MsgBox")[0].args[0], "Errore 482 Errore della stampante");
    EXPECT_EQ(guasta.EventsOf("MsgBox")[0].args[2], "Errore");
    EXPECT_TRUE(Messaggi().empty());
    platform.AnswerPrinter(1);
    f.cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[1].Pages.size(), 1u);
}

TEST_F(ReportFinestra, OpensFromTheSummaryWindow) {
    const std::string out = Esegui("click frmDecCadFig.cmdReport\ndump forms\n");
    EXPECT_NE(out.find("frmReportDecCadFig shown"), std::string::npos) << out;
    EXPECT_EQ(Finestra().Owner(), &ui::form<archive::frmDecCadFig>());
}

// Over a long period the report stops on Esc: nothing is listed, there is nothing to print,
// and the inputs come back; the next run reports in full as before.
class ReportLungo : public prova::Scenario {
protected:
    void SetUp() override {
        prova::Scenario::SetUp();
        Apri(prova::ArchivioCasuale(400, "02/01/2020", 5));
    }
};

TEST_F(ReportLungo, EscStopsTheReportAndShowsNothing) {
    auto& f = ui::form<archive::frmReportDecCadFig>();
    const std::string periodo = "open frmReportDecCadFig\nset frmReportDecCadFig.DTPickerDa 02/01/2020\n"
                                "set frmReportDecCadFig.DTPickerA 31/12/2021\n";
    Esegui(periodo + "click frmReportDecCadFig.cmdCalcola\n");
    const std::vector<std::string> intero = f.Righe();
    ASSERT_GT(intero.size(), 10u);

    const std::string durante = Esegui("during-yield dump frmReportDecCadFig.cmdCalcola enabled\nduring-yield esc\n"
                                       "click frmReportDecCadFig.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_TRUE(f.Righe().empty());
    EXPECT_EQ(f.lstReport.Count(), 0);
    EXPECT_FALSE(f.cmdStampa.Enabled());
    EXPECT_FALSE(f.cmdPrintToFile.Enabled());
    EXPECT_TRUE(f.cmdCalcola.Enabled());
    EXPECT_TRUE(f.DTPickerDa.Enabled());

    Esegui("click frmReportDecCadFig.cmdCalcola\n");
    EXPECT_EQ(f.Righe(), intero);
    EXPECT_TRUE(f.cmdStampa.Enabled());
}

} // namespace
