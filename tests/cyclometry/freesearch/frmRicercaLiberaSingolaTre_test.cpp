// The single-wheel and three-wheel free-search windows driven as the user drives them:
// stepping, a found wheel or triple with its numbers to play, the outcome check, the
// formula lists with their own files, and the reports they open.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/Windows.h"
#include "cyclometry/freesearch/frmReportRicercaLibera.h"
#include "cyclometry/freesearch/frmRicercaLibera.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

using prova::Ruota;

// Filler for the third wheel, Firenze. None of its values 60 to 64 is searched for or played by
// the tests on the five draws, so where it stands Firenze gives neither a hit nor a win.
const Ruota altriUnoTre{60, 61, 62, 63, 64};

// Each test lays down its archive with Apri, drives the windows through Esegui scripts, then reads
// the outcome from the controls, the ini settings and the files under Formule. The expected dates,
// wheels and colpi are worked out from the draws in Cinque, so changing one number there can move
// results in both tests that use them.
class RicercaLiberaUnoTre : public prova::Cartella {
protected:
    // 45 stands on Bari on 30/01, on Cagliari on 01/02 (where Bari brings four of its
    // companions) and on Firenze on 03/02; 5, 17 and 80 are spread over Bari, Cagliari and
    // Firenze on 05/02.
    void Apri() { Apri(Cinque()); }
    // Lotto gets the draws before the common routines run, and both groups of windows are
    // registered before a script can open one by name. The Formule folder is made here so that
    // "Salva" finds it ready.
    void Apri(const std::vector<common::RecordEstrazione>& estrazioni) {
        Lotto(estrazioni);
        std::filesystem::create_directories(dir / "Formule");
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        cyclometry::RegisterCyclometryWindows();
    }
    // The draws run from oldest to newest and the windows open on the last. Counted from 30/01,
    // the draw of 06/02 is the fourth colpo.
    static std::vector<common::RecordEstrazione> Cinque() {
        return {
            prova::Estrazione("30/01/2021", {{45, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, altriUnoTre}),
            prova::Estrazione("01/02/2021", {{46, 44, 55, 35, 10}, {45, 11, 12, 13, 14}, altriUnoTre}),
            prova::Estrazione("03/02/2021", {{17, 18, 19, 20, 21}, {22, 23, 24, 25, 26}, {5, 45, 17, 80, 33}}),
            prova::Estrazione("05/02/2021", {{5, 1, 2, 3, 4}, {17, 6, 7, 8, 9}, {80, 61, 62, 63, 64}}),
            prova::Estrazione("06/02/2021", {{44, 43, 42, 3, 4}, {1, 5, 6, 7, 8}, altriUnoTre}),
        };
    }
    cyclometry::frmRicercaLiberaSingola& s() { return ui::form<cyclometry::frmRicercaLiberaSingola>(); }
    cyclometry::frmRicercaLiberaTre& t() { return ui::form<cyclometry::frmRicercaLiberaTre>(); }
    // The expected texts carry their "\r\n", so line ends and the padding of the numbers are
    // checked too.
    std::string File(const std::string& nome) { return testsupport::ReadFile(dir / "Formule" / nome); }
    std::vector<std::string> Righe(const ui::ListView& l) {
        std::vector<std::string> righe;
        for (int i = 1; i <= l.Count(); ++i) righe.push_back(l.Item(i).Text());
        return righe;
    }
    // Report rows may end in padding spaces, so only the right side is trimmed. Leading spaces
    // belong to the expected text.
    bool HaRiga(const ui::ListView& l, const std::string& testo) {
        const auto righe = Righe(l);
        return std::any_of(righe.begin(), righe.end(), [&](const std::string& r) { return vb::RTrim(r) == testo; });
    }
};

// The steps build on one another: the pick on 30/01 fills the numbers to play, which the outcome
// check, the saved formula and the report then use. Reordering them changes what the later checks
// see.
TEST_F(RicercaLiberaUnoTre, SingleWheelStepPickCheckFormulasAndReport) {
    Apri();
    Esegui("open frmRicercaLiberaSingola\n");
    EXPECT_EQ(s().Caption(), " Ricerca libera - Ruota Singola");
    EXPECT_FALSE(s().chkIsotopi.Visible());
    Esegui("click frmRicercaLiberaSingola.cmdPrecedente\n");
    EXPECT_EQ(Messaggi().back(), "Deve essere valorizzato almeno un numero!");
    EXPECT_EQ(s().lblDataEstrazione.Caption(), "05/02/2021") << "one draw, then the refusal stops the step";

    // Going back from 05/02, 45 first turns up on Firenze on 03/02. The two clicks that follow
    // stop on 01/02 for Cagliari and on 30/01 for Bari.
    Esegui("set frmRicercaLiberaSingola.txtDistanza(2) 45\nclick frmRicercaLiberaSingola.cmdPrecedente\n");
    EXPECT_EQ(s().lblDataEstrazione.Caption(), "03/02/2021");
    ASSERT_EQ(Righe(s().ListView1), (std::vector<std::string>{"FI"}));
    // The tag opens with 03, the number of Firenze, where 45 is the second number drawn.
    EXPECT_EQ(s().ListView1.Item(1).Tag, "03002000") << "box 2 is the first number to search";
    Esegui("click frmRicercaLiberaSingola.cmdPrecedente\nclick frmRicercaLiberaSingola.cmdPrecedente\n");
    EXPECT_EQ(s().lblDataEstrazione.Caption(), "30/01/2021");
    ASSERT_EQ(Righe(s().ListView1), (std::vector<std::string>{"BA"}));

    Esegui("click frmRicercaLiberaSingola.ListView1 1\n");
    // The number found, 45, comes first, followed by 45+1, 45-1, 45+10 and 45-10. The sixth box
    // stays empty.
    const std::vector<std::string> giocare = {"45", "46", "44", "55", "35", ""};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(s().txtAmbata[i].Text(), giocare[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(s().lblR[0]->Caption(), "1");
    EXPECT_EQ(s().txtEstratto[1].BackColor(), ui::Rosso);
    Esegui("click frmRicercaLiberaSingola.cmdControlla\n");
    ASSERT_EQ(s().lstRisultati.ListCount(), 2);
    // Only Bari is played, so the 45 on Cagliari in this same draw does not count. Four of the
    // five numbers come out together, which makes the quaterna.
    EXPECT_EQ(s().lstRisultati.List(0), " 46 in 1° pos  44 in 2° pos  55 in 3° pos  35 in 4° pos  su Bari al 1° colpo");
    // The second and third colpi, 03/02 and 05/02, bring none of the five numbers on Bari. The
    // fourth, 06/02, brings 44 alone, which counts as an ambata.
    EXPECT_EQ(s().lstRisultati.List(1), " 44 in 1° pos  su Bari al 4° colpo");
    EXPECT_EQ(s().lblVincite.Caption(), "Vincite:  1 ambata   1 quaterna");

    // Two equal numbers are refused by the search and by the formula list.
    Esegui("set frmRicercaLiberaSingola.txtDistanza(3) 45\nclick frmRicercaLiberaSingola.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Non sono permessi numeri uguali!");
    Esegui("click frmRicercaLiberaSingola.cmdAggiungi\n");
    EXPECT_EQ(Messaggi().back(), "Non sono permessi numeri uguali!");
    // The focus lands on box 3, the later of the two equal boxes, ready for the correction.
    EXPECT_EQ(s().ActiveControl(), &s().txtDistanza[3]);

    // The formula goes to the single-wheel files only.
    Esegui("set frmRicercaLiberaSingola.txtDistanza(3) \"\"\nset frmRicercaLiberaSingola.txtNomeGruppo uno\n"
           "click frmRicercaLiberaSingola.cmdAggiungi\nclick frmRicercaLiberaSingola.cmdSalva\n");
    EXPECT_EQ(s().lblTotFormule.Caption(), "1 formula in archivio");
    // One formula is spread over three files: numbers to search, numbers to play, group name. Each
    // number takes three columns, so 45 is written with a leading space.
    EXPECT_EQ(File("Formule1Singola.ind"), " 45\r\n");
    EXPECT_EQ(File("Formule2Singola.ind"), " 45 46 44 55 35\r\n");
    EXPECT_EQ(File("Formule3Singola.ind"), "uno\r\n");
    // The shared file must not appear, or the other searches would pick up a single-wheel formula.
    EXPECT_FALSE(std::filesystem::exists(dir / "Formule" / "Formule1.ind"));
    // Its list keeps its order under keys of its own.
    s().ListView2.ColumnClick(2);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "ColSortRicercaLibera1", ""), "1");
    // The fallback "none" tells a key that was never written from one written empty.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "ColSortRicercaLibera2", "none"), "none");
    Esegui("click frmRicercaLiberaSingola.cmdVerifica\n");
    EXPECT_EQ(Righe(s().ListView3), (std::vector<std::string>{" 45"}));

    // The report takes the formula; the cases of 30/01, 01/02 and 03/02, one positive.
    Esegui("click frmRicercaLiberaSingola.ListView3 1\nclick frmRicercaLiberaSingola.cmdReport\n");
    auto& r = ui::form<cyclometry::frmReportRicercaLiberaSingola>();
    EXPECT_EQ(r.Caption(), "Report statistiche a ricerca libera - Ruota singola");
    EXPECT_EQ(r.txtNumeroDaCercare[1].Text(), "45");
    // The report's boxes count from 1 while txtAmbata counts from 0, so the 35 of txtAmbata[4]
    // arrives in box 5.
    EXPECT_EQ(r.txtNumeroDaGiocare[5].Text(), "35");
    Esegui("set frmReportRicercaLiberaSingola.DTPickerDa 30/01/2021\nclick frmReportRicercaLiberaSingola.cmdCalcola\n");
    // Only the case of 30/01 on Bari wins. After 01/02 Cagliari brings none of the five numbers,
    // and neither does Firenze after 03/02, so the share is 1 of 3.
    EXPECT_TRUE(HaRiga(r.lstReport, " Totale periodo :     3 casi utili e     1 caso positivo (33,33 %)"));
    Esegui("set frmReportRicercaLiberaSingola.txtNumeroDaCercare(1) \"\"\nclick "
           "frmReportRicercaLiberaSingola.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Deve essere valorizzato almeno un numero da ricercare!");
    // Unlike a refused step, which still moves the date, a refused report leaves its list empty,
    // with no rows of the earlier calculation.
    EXPECT_EQ(r.lstReport.Count(), 0);

    Esegui("close frmReportRicercaLiberaSingola\nclose frmRicercaLiberaSingola\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "AbilitazioneRL", ""), "1");
}

// The two-wheel window is opened beside the three-wheel one on purpose: it shows that the formula
// list is shared, and it still holds the list after the three-wheel window has closed.
TEST_F(RicercaLiberaUnoTre, ThreeWheelStepPickSharedListAndReport) {
    Apri();
    Esegui("open frmRicercaLiberaTre\nopen frmRicercaLiberaDoppia\n"
           "set frmRicercaLiberaTre.txtDistanza(1) 5\nset frmRicercaLiberaTre.txtDistanza(2) 17\n"
           "click frmRicercaLiberaTre.cmdPrecedente\n");
    EXPECT_EQ(Messaggi().back(), "Devono essere valorizzati almeno 3 numeri!");
    EXPECT_EQ(t().Caption(), " Ricerca libera - 3 RUOTE");
    EXPECT_EQ(t().lblDataEstrazione.Caption(), "05/02/2021") << "the refusal stops the step on the next draw";
    Esegui("set frmRicercaLiberaTre.txtDistanza(3) 80\nclick frmRicercaLiberaTre.cmdSuccessiva\n");
    EXPECT_EQ(t().lblDataEstrazione.Caption(), "06/02/2021");
    // On 06/02 the 5 is on Cagliari but 17 and 80 are missing, so no triple is listed.
    EXPECT_EQ(t().ListView1.Count(), 0);
    Esegui("click frmRicercaLiberaTre.cmdPrecedente\n");
    EXPECT_EQ(t().lblDataEstrazione.Caption(), "05/02/2021");
    ASSERT_EQ(Righe(t().ListView1), (std::vector<std::string>{"BA - CA - FI"}));
    // The tag opens with 01, 02 and 03, the numbers of the three wheels in the row.
    EXPECT_EQ(t().ListView1.Item(1).Tag, "010203100001000010");

    Esegui("click frmRicercaLiberaTre.ListView1 1\n");
    // The sum is 102, and 102 - 90 gives 12.
    EXPECT_EQ(t().txtAmbata[0].Text(), "12") << "5 + 17 + 80 brought into 1..90";
    // The last number to play is the first less ten, 12 - 10 = 2.
    EXPECT_EQ(t().txtAmbata[4].Text(), "2");
    EXPECT_EQ(t().lblR[2]->Caption(), "3");
    // The board has five places to a wheel, so 1, 6 and 11 are the first places of Bari, Cagliari
    // and Firenze, where 5, 17 and 80 stand.
    EXPECT_TRUE(t().Tavola.Segni[1] && t().Tavola.Segni[6] && t().Tavola.Segni[11]);

    // The stored formulas are the list of the two- and four-wheel searches.
    Esegui("set frmRicercaLiberaTre.txtNomeGruppo tre\nclick frmRicercaLiberaTre.cmdAggiungi\n");
    EXPECT_EQ(t().lblTotFormule.Caption(), "1 formula in archivio");
    // Its questions carry the question icon (Yes/No, No the default).
    Esegui("answer msgbox no\nclick frmRicercaLiberaTre.cmdAggiungi\n");
    ASSERT_EQ(Messaggi().back(), "Elemento già presente in archivio. Desideri aggiungerlo ugualmente?");
    // The sum is the MsgBox flags for Yes/No (4), the question icon (32) and the second button as
    // default (256).
    EXPECT_EQ(platform.EventsOf("MsgBox").back().args[1], std::to_string(4 + 32 + 256));
    EXPECT_EQ(t().lblTotFormule.Caption(), "1 formula in archivio");
    // The formula was added in the other window, and the two-wheel count is read after its own
    // verification.
    Esegui("click frmRicercaLiberaDoppia.cmdVerifica\n");
    EXPECT_EQ(ui::form<cyclometry::frmRicercaLiberaDoppia>().lblTotFormule.Caption(), "1 formula in archivio");
    Esegui("click frmRicercaLiberaTre.cmdVerifica\n");
    EXPECT_EQ(Righe(t().ListView3), (std::vector<std::string>{"  5 17 80"}));

    Esegui("click frmRicercaLiberaTre.ListView3 1\nclick frmRicercaLiberaTre.cmdReport\n");
    auto& r = ui::form<cyclometry::frmReportRicercaLiberaTre>();
    EXPECT_EQ(r.Caption(), "Report statistiche a ricerca libera - 3 RUOTE");
    EXPECT_EQ(r.txtNumeroDaCercare[3].Text(), "80");
    Esegui("set frmReportRicercaLiberaTre.DTPickerDa 30/01/2021\nclick frmReportRicercaLiberaTre.cmdCalcola\n");
    // On the screen a count of one in the singular and the ordinals with the degree sign.
    EXPECT_TRUE(HaRiga(r.lstReport, " Totale periodo :     1 caso utile e     0 casi positivi (0,00 %)"));
    // A forecast that never won: its share written with the decimal comma, as every other number.
    EXPECT_TRUE(HaRiga(r.lstReport, "1° colpo 0 ( 0,00%)"));
    // A stop leaves no report, and the inputs come back.
    Esegui("during-yield click frmStoppaElaborazioni.cmdStop\nclick frmReportRicercaLiberaTre.cmdCalcola\n");
    EXPECT_EQ(r.lstReport.Count(), 0);
    EXPECT_FALSE(r.cmdStampa.Enabled());
    EXPECT_TRUE(r.cmdCalcola.Enabled());
    EXPECT_TRUE(r.txtNumeroDaCercare[1].Enabled());
    // A stop must also bring the running-work flag back to 0 and unload the stop window, as
    // checked next.
    EXPECT_EQ(common::ctx().ElaborazioneAttiva(), 0);
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
    Esegui("set frmReportRicercaLiberaTre.txtNumeroDaCercare(3) \"\"\nclick frmReportRicercaLiberaTre.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Devono essere valorizzati almeno 3 numeri da ricercare!");

    Esegui("close frmReportRicercaLiberaTre\nclose frmRicercaLiberaTre\n");
    // This is read before the two-wheel window closes, because closing that one writes
    // NumeroColpi.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeroColpi", "none"), "none")
        << "the three-wheel search only reads the colpi";
    // The two-wheel window, last to hold the shared list, asks to save it.
    Esegui("answer msgbox yes\nclose frmRicercaLiberaDoppia\n");
    EXPECT_EQ(File("Formule1.ind"), "  5 17 80\r\n");
}

// The short archive cannot show a stop in the middle of the scan, so this test uses a longer
// generated one. It then runs the same report again to show that a stop leaves nothing behind that
// blocks the next calculation.
TEST_F(RicercaLiberaUnoTre, ReportStoppedDuringItsScan) {
    Apri(prova::ArchivioCasuale(120, "02/01/2020", 35));
    Esegui("open frmRicercaLiberaSingola\nset frmRicercaLiberaSingola.txtDistanza(1) 45\n"
           "set frmRicercaLiberaSingola.txtAmbata(0) 45\nclick frmRicercaLiberaSingola.cmdReport\n"
           "set frmReportRicercaLiberaSingola.DTPickerDa 02/01/2020\n");
    auto& r = ui::form<cyclometry::frmReportRicercaLiberaSingola>();
    // The first yield is before the scan; the stop comes at the progress of draw 50.
    Esegui("during-yield during-yield click frmStoppaElaborazioni.cmdStop\n"
           "click frmReportRicercaLiberaSingola.cmdCalcola\n");
    EXPECT_EQ(r.lstReport.Count(), 0);
    EXPECT_FALSE(r.cmdPrintToFile.Enabled());
    EXPECT_TRUE(r.cmdCalcola.Enabled());
    EXPECT_EQ(common::ctx().ElaborazioneAttiva(), 0);
    Esegui("click frmReportRicercaLiberaSingola.cmdCalcola\n");
    // With random draws the exact rows are not fixed here, so only a full-looking report is asked
    // for.
    EXPECT_GT(r.lstReport.Count(), 10);
    EXPECT_TRUE(r.cmdPrintToFile.Enabled());
}

} // namespace
