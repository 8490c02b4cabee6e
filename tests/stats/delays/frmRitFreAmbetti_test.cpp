// The ambetto pairs window driven as the user drives it: family and member, wheels,
// ranking, header sorting, the printout and the text report.
#include "ScenarioAmbetti.h"

#include "archive/RigheStampate.h"
#include "quintara-demo/demo_folder.h"
#include "stats/delays/StampaAmbetti.h"
#include "stats/delays/frmRitFreAmbetti.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"
#include "vb/vb.h"

using prova::Estrazione;

namespace {

// Bari of three draws: 11-21 (the pair 11 and 22) in the first, 33-43 (the pair 33
// and 44) in the second; no other gemelli pair has an ambetto out.
std::vector<common::RecordEstrazione> ArchivioCoppie() {
    // The fourth draw, 12/01, lies after the end date that Calcola sets, so a count of 3 draws
    // also shows that the period is applied. Adding a draw or changing a number here shifts the
    // delays written out in the tests below.
    return {Estrazione("05/01/2021", {{11, 21, 1, 2, 3}}), Estrazione("07/01/2021", {{33, 43, 60, 70, 80}}),
            Estrazione("09/01/2021", {{50, 51, 52, 53, 54}}), Estrazione("12/01/2021", {{4, 5, 6, 7, 8}})};
}

// Runs the window on the small archive above, where delays and frequencies can be worked out by
// hand. Its tests share the window's state between calls, so a family chosen once stays chosen for
// a later Calcola in the same test.
class AmbettiCoppie : public prova::ScenarioAmbetti {
protected:
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri(ArchivioCoppie());
    }
    stats::frmRitFreAmbetti& f() { return ui::form<stats::frmRitFreAmbetti>(); }
    // Bari from 05/01 to 09/01, then the lines given, then the calculation.
    void Calcola(const std::string& scelte = "") {
        // The given lines run after the default wheel and dates and before the click, so they can
        // override a default, as the refusal test does. They must end with a newline, because the
        // click command is joined straight on.
        Esegui("open frmRitFreAmbetti\n"
               "set frmRitFreAmbetti.chkRuota(1) 1\n"
               "set frmRitFreAmbetti.DTPickerDa 05/01/2021\n"
               "set frmRitFreAmbetti.DTPickerA 09/01/2021\n" +
               scelte + "click frmRitFreAmbetti.cmdCalcola(0)\n");
    }
    // Joins the first four columns of each row with bars and keeps the padding blanks, so a
    // comparison also checks the alignment. List 0 is the one shown, cut to the chosen number of
    // results; list 1 holds the full ranking.
    std::vector<std::string> Righe(int lista = 0) {
        std::vector<std::string> out;
        const ui::ListView& l = f().ListView[lista];
        // List items count from 1, while the cells and column headers used further down count from
        // 0.
        for (int i = 1; i <= l.Count(); ++i)
            out.push_back(l.Item(i).Text() + "|" + l.Item(i).SubItem(1) + "|" + l.Item(i).SubItem(2) + "|" +
                          l.Item(i).SubItem(3));
        return out;
    }
};

TEST_F(AmbettiCoppie, GemelliRankedByDelayThenByFrequency) {
    Calcola("click frmRitFreAmbetti.cmdFormazione(7)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Ambetti di Gemelli ");
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "3 Estrazioni analizzate");
    auto righe = Righe();
    // The gemelli are the eight numbers 11, 22 up to 88, which make 8 x 7 / 2 = 28 pairs.
    ASSERT_EQ(righe.size(), 28u);
    // Never out: delay 3, in scan order; then the two pairs whose ambetti came out.
    EXPECT_EQ(righe[0], " 11.33|    3|    0|11-32 (3), 11-34 (3), 10-33 (3), 12-33 (3)");
    // The four ambetti keep one number of the pair and move the other by one. 11-21 came out in
    // the first of three draws, so two draws have passed since; the other three stand at 3, the
    // number of draws analysed. The pair takes the lowest of the four delays, here 2.
    EXPECT_EQ(righe[26], " 11.22|    2|    1|11-21 (2), 11-23 (3), 10-22 (3), 12-22 (3)");
    EXPECT_EQ(righe[27], " 33.44|    1|    1|33-43 (1), 33-45 (3), 32-44 (3), 34-44 (3)");
    const ui::ListView& lista = f().ListView[0];
    const ui::ListItem& voce = lista.Item(1);
    EXPECT_TRUE(voce.cells[0].Bold);
    EXPECT_EQ(voce.cells[testsupport::Colonna(lista, "Ritardo")].ForeColor, ui::RGB(128, 0, 0));
    EXPECT_EQ(voce.cells[testsupport::Colonna(lista, "Frequenza")].ForeColor, ui::RGB(0, 128, 0));
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_FALSE(f().cmdGioca.Visible());

    // The family isn't chosen again: the rows below are still gemelli because opening the window a
    // second time keeps the choice. The option ranks by frequency, and the number in brackets
    // becomes the times out instead of the delay, so 11-21 goes from (2) to (1).
    Calcola("set frmRitFreAmbetti.optTipologia(1) 1\n");
    EXPECT_EQ(f().ListView[0].ColumnHeaders()[3].Text, "Ambetti individuati (frequenza)");
    righe = Righe();
    EXPECT_EQ(righe[0], " 11.22|    2|    1|11-21 (1), 11-23 (0), 10-22 (0), 12-22 (0)");
    EXPECT_EQ(righe[1].substr(0, 6), " 33.44"); // equal frequency: scan order
}

// Esc stops the calculation: the inputs are off while it runs, both lists stay empty without
// the count of draws, the inputs come back, and the next run lists the same rows.
TEST_F(AmbettiCoppie, EscStopsTheCalculationAndItShowsNothing) {
    Calcola("click frmRitFreAmbetti.cmdFormazione(7)\n");
    // Righe returns copies of the text, so these rows outlive the stopped run that empties both
    // lists.
    const auto righe = Righe(), tutte = Righe(1);
    // The during-yield commands stand before the click because they wait for the calculation to
    // yield. Both dumps come ahead of the esc, so they read the inputs while the run is still
    // going.
    const std::string durante = Esegui("during-yield dump frmRitFreAmbetti.cmdCalcola(0) enabled\n"
                                       "during-yield dump frmRitFreAmbetti.optTipologia(1) enabled\n"
                                       "during-yield esc\nclick frmRitFreAmbetti.cmdCalcola(0)\n");
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "");
    EXPECT_TRUE(f().cmdCalcola[0].Enabled());
    // Clicks without calling Calcola, so the wheel, dates and family must have survived the stop
    // for the rows to match.
    Esegui("click frmRitFreAmbetti.cmdCalcola(0)\n");
    EXPECT_EQ(Righe(), righe);
    EXPECT_EQ(Righe(1), tutte);
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "3 Estrazioni analizzate");
}

TEST_F(AmbettiCoppie, FamilyAndMemberChooseThePairsAndTheRows) {
    Esegui("open frmRitFreAmbetti\nclick frmRitFreAmbetti.cmdFormazione(1)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Ambetti in Decina (tutte)");
    // Nine decine cover the 90 numbers, so members 0 to 8 can be picked and the tenth button stays
    // off.
    EXPECT_TRUE(f().cmdNumero[8].Enabled());
    EXPECT_FALSE(f().cmdNumero[9].Enabled());
    EXPECT_FALSE(f().cboNumeroRisultati.Visible());
    Calcola("click frmRitFreAmbetti.cmdNumero(0)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Ambetti in Decina 0");
    EXPECT_EQ(f().cmdNumero[0].Tag(), "1");
    // Ten numbers make 45 pairs, and the nine pairs of neighbours are the ones that go: 45 - 9 =
    // 36.
    EXPECT_EQ(f().ListView[0].Count(), 36); // the distance filter leaves 36 of 45
    // A new family clears the member and the list.
    Esegui("click frmRitFreAmbetti.cmdFormazione(8)\n");
    EXPECT_EQ(f().cmdNumero[0].Tag(), "0");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    EXPECT_TRUE(f().cboNumeroRisultati.Visible());
    Calcola("set frmRitFreAmbetti.cboNumeroRisultati \"25 Risultati\"\n");
    EXPECT_EQ(f().ListView[0].Count(), 25);
    // The result limit cuts list 0 only. The full list has the 90 x 89 / 2 = 4005 pairs less the
    // 89 pairs of neighbours, which is 3916.
    EXPECT_EQ(f().ListView[1].Count(), 3916);
    // A wheel click empties the list.
    Esegui("set frmRitFreAmbetti.chkRuota(2) 1\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(AmbettiCoppie, RefusesNoWheelAndAnEmptyPeriod) {
    Calcola("set frmRitFreAmbetti.chkRuota(1) 0\n");
    // Calcola ticks the wheel again first, so only the date is refused this time. An end date
    // equal to the start is refused as well as an earlier one.
    Calcola("set frmRitFreAmbetti.DTPickerA 05/01/2021\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"E' necessario selezionare almeno una ruota !",
                                                    "La data fine ricerca non può essere inferiore alla data inizio "}));
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(AmbettiCoppie, HeaderClickSortsAndTurnsTheDirection) {
    Calcola("click frmRitFreAmbetti.cmdFormazione(7)\n");
    Esegui("column frmRitFreAmbetti.ListView(0) 2\n"); // was descending: now ascending by delay
    EXPECT_EQ(f().ListView[0].Item(1).Text(), " 33.44");
    Esegui("column frmRitFreAmbetti.ListView(0) 1\n"); // descending by pair
    EXPECT_EQ(f().ListView[0].Item(1).Text(), " 77.88");
    // The report follows the list as it now stands.
    const auto righe = stats::RapportoCoppieAmbetto(f().DatiStampa());
    // Thirteen heading lines come before the rows, so index 13 is the first pair of the report.
    EXPECT_EQ(righe[13].substr(0, 9), "    77.88");
    EXPECT_EQ(righe.back().substr(0, 9), "    11.22");
}

TEST_F(AmbettiCoppie, PrintsFiftyRowsAPageAndEveryCopyFromPageOne) {
    Calcola("set frmRitFreAmbetti.cboNumeroRisultati \"100 Risultati\"\n");
    // The printout takes the description and heading the window showed, not the labels now.
    f().lblDescrizione.SetCaption(" Ambetti di Gemelli ");
    const ui::ListView& lista = f().ListView[0];
    f().ListView[0].ColumnHeaders()[testsupport::Colonna(lista, "Ambetti individuati (ritardo)")].Text = "Ambetti";
    platform.AnswerMsgBox(ui::vbNo);
    Esegui("click frmRitFreAmbetti.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    platform.AnswerMsgBox(ui::vbYes);
    // Asks for two copies. With 100 rows at 50 a page, one copy takes 2 pages, which is the number
    // the question gives, and the single document holds 2 x 2 = 4.
    platform.AnswerPrinter(2);
    Esegui("click frmRitFreAmbetti.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Sono previste 2 pagine. Confermi?");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 4u);
    const auto p1 = prova::RigheStampate(pagine[0]);
    // Only the start of the title is checked, at its five-blank margin; what follows the last dash
    // is left free.
    EXPECT_EQ(p1[1].find("Quintara - Analisi delle coppie per ambetto - "), 5u);
    EXPECT_EQ(vb::Trim(p1[2]), "Elaborazione effettuata su Tutti i 4005 ambetti");
    EXPECT_EQ(p1[3], std::string(33, ' ') + "Ruota/e : BA");
    EXPECT_EQ(p1[6], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(p1[8], std::string(78, ' ') + "Pag. 1");
    EXPECT_EQ(p1[10], std::string(14, ' ') + "Analisi dal 05/01/2021 al 09/01/2021");
    EXPECT_EQ(p1[12], "   Coppia   Rit.  Freq.  Ambetti individuati (ritardo)");
    // 1.5 leads the full ranking because the pairs before it have an ambetto in the first draw,
    // which holds 1, 2 and 3: 1-2 counts for 1.3 and 1-3 for 1.4, while 1.2 is dropped as
    // neighbours. None of 1.5's ambetti came out, so it has the full delay of 3.
    EXPECT_EQ(p1[14].substr(0, 25), "     1. 5     3      0   ");
    EXPECT_EQ(p1.size(), 14u + 50u);
    EXPECT_EQ(prova::RigheStampate(pagine[1])[8], std::string(78, ' ') + "Pag. 2");
    // The third page opens the second copy, so its number starts again from 1.
    EXPECT_EQ(prova::RigheStampate(pagine[2])[8], std::string(78, ' ') + "Pag. 1");
    // A cancelled printer dialog prints nothing.
    platform.AnswerMsgBox(ui::vbYes);
    platform.AnswerPrinter(0);
    Esegui("click frmRitFreAmbetti.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
}

TEST_F(AmbettiCoppie, PageCountsRoundUp) {
    // The exact multiples 50, 100 and 500 guard against an empty last page, and 51 against losing
    // the one row left over.
    const std::pair<std::size_t, int> casi[] = {{50, 1}, {51, 2}, {60, 2}, {100, 2}, {500, 10}};
    for (auto [righe, pagine] : casi) EXPECT_EQ(stats::PagineCoppieAmbetto(righe), pagine) << righe;
}

TEST_F(AmbettiCoppie, TextReportWithItsDefaultNameAndAnUnwritableFile) {
    Calcola("click frmRitFreAmbetti.cmdFormazione(7)\n");
    const std::string file = (dir / "coppie.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmRitFreAmbetti.cmdPrintToFile\n");
    // The proposed name is built from the wheels and is separate from the path the user answers
    // with.
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "CoppiePerAmbetto_BA");
    const std::string testo = testsupport::ReadFile(file);
    std::vector<std::string> righe;
    // Collects only lines closed by CR LF. Text after the last line end would not be counted, so
    // the size check below covers complete lines.
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(testo.substr(a, b - a));
    ASSERT_EQ(righe.size(), 13u + 28u);
    EXPECT_EQ(righe[0], std::string(10, ' '));
    // The text report has its own layout: the wheel line and the dates have other margins than on
    // the printed page, and the colon touches the wheel's name. The two sets of expected lines
    // can't be shared.
    EXPECT_EQ(righe[3], std::string(34, ' ') + "Ruota/e :BA ");
    EXPECT_EQ(righe[4], std::string(40, ' '));
    EXPECT_EQ(righe[6], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[7], "");
    EXPECT_EQ(righe[9], std::string(11, ' ') + "Analisi dal 05/01/2021 al 09/01/2021");
    EXPECT_EQ(righe[11], "   Coppia   Rit.  Freq.  Ambetti individuati (ritardo)");
    EXPECT_EQ(righe[13], "    11.33     3      0   11-32 (3), 11-34 (3), 10-33 (3), 12-33 (3)");

    // All wheels: the name says so; a file that can't be written is told.
    Esegui("set frmRitFreAmbetti.chkRuota(0) 1\nclick frmRitFreAmbetti.cmdCalcola(0)\n");
    // The folder "manca" is not created here, so opening a file inside it fails; creating it would
    // break this check.
    platform.AnswerSave((dir / "manca" / "coppie.txt").string());
    Esegui("click frmRitFreAmbetti.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "CoppiePerAmbetto_Tutte");
    EXPECT_EQ(Messaggi().back().rfind("Impossibile scrivere il file ", 0), 0u);
}

TEST_F(AmbettiCoppie, ReportCutsALongDetailAtTheEightiethColumn) {
    // Filled by hand, without the window, because the small archive can't give delays of five
    // digits.
    stats::DatiCoppieAmbetto d;
    d.Ruote[11] = true;
    d.Righe.push_back({"  5.13", " 9999", "   12", " 5-12 (12345),  5-14 (12345),  4-13 (12345),  6-13 (12345)"});
    const auto righe = stats::RapportoCoppieAmbetto(d);
    EXPECT_EQ(righe[3].substr(righe[3].size() - 12), "Ruota/e :NZ ");
    // Four entries of 13 characters and three separators of two make a detail of 58; the report
    // keeps 56, so the closing "5)" is lost.
    EXPECT_EQ(righe.back(), "     5.13  9999     12    5-12 (12345),  5-14 (12345),  4-13 (12345),  6-13 (1234");
    EXPECT_EQ(stats::NomeRapportoCoppieAmbetto(d.Ruote), "CoppiePerAmbetto_NZ");
}

} // namespace

namespace {

// The demo folder as the program ships it: Nazionale alone over the whole archive.
class AmbettiDemo : public prova::ScenarioAmbetti {};

TEST_F(AmbettiDemo, NazionaleOverTheWholeDemoArchive) {
    // The folder must be written before the archives are opened, and the number of draws is read
    // only after that, since both date limits depend on it.
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    common::CaricaNomiRuote();
    stats::RegisterStatsWindows();
    const std::int32_t n = common::ctx().NumeroEstrazioni;
    Esegui("open frmRitFreAmbetti\n"
           "set frmRitFreAmbetti.chkRuota(11) 1\n"
           "set frmRitFreAmbetti.DTPickerDa " + common::DataEstrazione(1) + "\n"
           "set frmRitFreAmbetti.DTPickerA " + common::DataEstrazione(n) + "\n"
           "click frmRitFreAmbetti.cmdCalcola(0)\n");
    auto& f = ui::form<stats::frmRitFreAmbetti>();
    // Only the draws that hold Nazionale numbers are counted.
    const std::int32_t d = n - demo::kFirstDrawNazionale + 1;
    EXPECT_EQ(f.lblEstrazioniConsiderate[0].Caption(), std::to_string(d) + " Estrazioni analizzate");
    ASSERT_EQ(f.ListView[0].Count(), 10);
    // Comparing neighbouring rows is enough to prove the whole order; equal delays are allowed.
    for (int i = 2; i <= 10; ++i)
        EXPECT_GE(testsupport::Cella(f.ListView[0], i - 1, "Ritardo"), testsupport::Cella(f.ListView[0], i, "Ritardo"));
    // A pair whose ambetti never came out has a delay equal to the draws analysed, so that number
    // is the ceiling.
    EXPECT_LE(vb::Val(testsupport::Cella(f.ListView[0], 1, "Ritardo")), d);
    platform.AnswerSave((dir / "nz").string());
    Esegui("click frmRitFreAmbetti.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "CoppiePerAmbetto_NZ");
    // The file is read back under the exact name answered, so no extension may be added to it.
    EXPECT_NE(testsupport::ReadFile(dir / "nz").find("Ruota/e :NZ "), std::string::npos);
}

} // namespace
