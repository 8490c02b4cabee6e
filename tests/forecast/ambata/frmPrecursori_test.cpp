// The precursor windows driven as the user drives them: calculate, positions refused,
// the printout's pages, the text report, the bet window of each game and help; what each
// of the three games changes in the one window.
#include "ArchiviProva.h"
#include "games/GiochiProva.h"
#include "games/PrecursoriProva.h"
#include "FinestreProva.h"
#include "RigheStampate.h"

#include "forecast/ambata/frmPrecursori.h"
#include "stats/Windows.h"
#include "script/Runner.h"
#include "vb/vb.h"

using prova::Estrazione;
using testsupport::ReadFile;

namespace {

using precursoriprova::Cinque;

// The base class provides the archive, the script runner, the fake platform and the folder that
// the tests write into. Apri is a plain call, not a SetUp, so a test can add archives or change
// the current game before a script opens a window.
class PrecursoriFinestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& a) {
        Lotto(a);
        finestreprova::RegistraFinestre();
    }
    forecast::frmPrecursori& f() { return ui::form<forecast::frmPrecursori>(); }
    // Flattens the pages of all printed documents into one list, in print order. Index 1 is
    // therefore the second page only while a single document has been printed; a second print job
    // would add its pages to the same list.
    std::vector<std::vector<std::string>> Pagine() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& d : platform.Documents())
            for (const auto& p : d.Pages) out.push_back(prova::RigheStampate(p));
        return out;
    }
};

// Leaves the window open with its inputs set, so later scripts can click on from there. Every
// command ends in a newline, the last one too.
const std::string Calcola = "open frmPrecursori\n"
                            "set frmPrecursori.chkRuota(1) 1\n"
                            "set frmPrecursori.DTPickerDa 05/01/2021\n"
                            "set frmPrecursori.DTPickerA 14/01/2021\n"
                            "click frmPrecursori.cmdCalcola\n";

TEST_F(PrecursoriFinestra, CalculatesPrintsReportsAndPlays) {
    Apri(Cinque());
    Esegui(Calcola);
    // The pickers moved to the draws found.
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "05/01/2021");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "14/01/2021");
    const auto righe = f().ListView[0].Dump();
    // One heading plus ninety numbers, so a row's index is the number it describes: righe[3] is
    // number 3, which has no precursors and shows zeros.
    ASSERT_EQ(righe.size(), 91u);
    EXPECT_EQ(righe[0], "Numero\t1°\t2°\t3°\t4°\t5°");
    EXPECT_EQ(righe[1], "    1\t  6\t  2\t  7\t  8\t  9");
    EXPECT_EQ(righe[3], "    3\t  0\t  0\t  0\t  0\t  0");
    const auto previsti = f().ListView[1].Dump();
    ASSERT_EQ(previsti.size(), 13u);
    // The rows are not in number order: 6 with a count of 2 stands before 2 with a count of 1, so
    // the positions are part of what is checked.
    EXPECT_EQ(previsti[1], "     6\t    2");
    EXPECT_EQ(previsti[2], "     2\t    1");
    EXPECT_EQ(f().Label5.Caption(),
              "I numeri sopra esposti hanno maggiore probabilità di sortita nell'estrazione successiva al 14/01/2021");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // 90 rows: two pages, the second headed page 2.
    platform.AnswerPrinter(1);
    Esegui("click frmPrecursori.cmdStampa\n");
    const auto pagine = Pagine();
    ASSERT_EQ(pagine.size(), 2u);
    int pag = 0;
    // Adds one for each line holding the heading, so the check below fails both when the heading
    // is missing and when it is repeated on the page.
    for (const auto& r : pagine[1]) pag += r.find("Pag. 2") != std::string::npos;
    EXPECT_EQ(pag, 1);
    bool riga1 = false;
    // The whole line must match, blanks included. The five ranks 6, 2, 7, 8, 9 are those of the
    // list's first row.
    for (const auto& r : pagine[0]) riga1 = riga1 || r == "          1     6    2    7    8    9       6    (Precursori :  2)";
    EXPECT_TRUE(riga1);

    const auto file = dir / "prec.txt";
    // The save answer is queued before the click, since the click is what asks for the file.
    Esegui("answer save " + file.string() + "\nclick frmPrecursori.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_GT(testo.size(), 20u);
    EXPECT_EQ(testo[3], vb::Centrato("Sulla Bari      "));
    bool trovata = false, corta = false;
    for (const auto& r : testo) {
        // Same values as the printed row but with other spacing: four blanks before the 2 instead
        // of two, and two more after the bracket.
        trovata = trovata || r == "          1     6    2    7    8    9       6    (Precursori :    2)  ";
        // A number without precursors ends after its five zeros, with no bracketed count.
        corta = corta || r == "         90     0    0    0    0    0   ";
    }
    EXPECT_TRUE(trovata);
    EXPECT_TRUE(corta);

    Esegui("click frmPrecursori.cmdGioca\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    Esegui("click frmPrecursori.cmdHelp\n");
    // Fatal on purpose: the next line indexes the first event, which must exist.
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "4170");
}

// Esc stops the count, in either twin: both lists stay empty, there is nothing to print,
// the inputs come back, and the next run lists as a run never stopped.
TEST_F(PrecursoriFinestra, EscStopsTheCountAndListsNothing) {
    Apri(Cinque());
    Esegui(Calcola);
    // Rows of a complete run, kept as the reference for the run after the stop.
    const auto righe = f().ListView[0].Dump();
    // The during-yield commands are queued first and run inside the count. The dump comes before
    // esc, so it reads the button while the count is still going.
    const std::string durante = Esegui(
        "during-yield dump frmPrecursori.cmdCalcola enabled\nduring-yield esc\nclick frmPrecursori.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_EQ(f().Label5.Caption(), "");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui("click frmPrecursori.cmdCalcola\n");
    // Compares the full text, so anything left over from the stopped count would show up as a
    // difference.
    EXPECT_EQ(f().ListView[0].Dump(), righe);

    common::ctx().GiocoCorrente = common::Gioco10eLotto;
    Esegui(
        "open frmPrecursori10eLotto\nset frmPrecursori10eLotto.DTPickerDa 05/01/2021\n"
        "set frmPrecursori10eLotto.DTPickerA 14/01/2021\nduring-yield esc\nclick frmPrecursori10eLotto.cmdCalcola\n");
    EXPECT_EQ(ui::form<forecast::frmPrecursori10eLotto>().ListView[0].Count(), 0);
    Esegui("click frmPrecursori10eLotto.cmdCalcola\n");
    // A finished run lists ninety rows even when they hold nothing but zeros, so a count of 0
    // tells a stopped run from one that found nothing.
    EXPECT_EQ(ui::form<forecast::frmPrecursori10eLotto>().ListView[0].Count(), 90);
}

TEST_F(PrecursoriFinestra, DeterminedPositionsWithNoneTickedAreRefused) {
    Apri(Cinque());
    Esegui("open frmPrecursori\nset frmPrecursori.chkPosDet 1\nclick frmPrecursori.cmdCalcola\n");
    // The whole list of messages is compared, so a second message would fail the test as well.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"E' necessario selezionare almeno una posizione estrattiva !"}));
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(PrecursoriFinestra, TenELottoTwinHasNoWheelsAndPlaysItsGame) {
    Apri(Cinque());
    common::ctx().GiocoCorrente = common::Gioco10eLotto;
    Esegui("open frmPrecursori10eLotto\n"
           "set frmPrecursori10eLotto.DTPickerDa 05/01/2021\n"
           "set frmPrecursori10eLotto.DTPickerA 14/01/2021\n"
           "click frmPrecursori10eLotto.cmdCalcola\n");
    auto& g = ui::form<forecast::frmPrecursori10eLotto>();
    EXPECT_EQ(g.Caption(), "Quintara - Precursori 10eLotto");
    // Tests the control array itself, not a box's value: the window has no wheel boxes at all.
    EXPECT_FALSE(g.chkRuota);
    // Only Bari drew: no 10eLotto draw can be derived, every row is empty.
    ASSERT_EQ(g.ListView[0].Count(), 90);
    // Dump puts the headings at index 0 while Count leaves them out, so index 1 is number 1.
    EXPECT_EQ(g.ListView[0].Dump()[1], "    1\t  0\t  0\t  0\t  0\t  0");
    // The name has no extension and is read back unchanged, so the report must be written under
    // exactly this name.
    const auto file = dir / "dieci";
    Esegui("answer save " + file.string() + "\nclick frmPrecursori10eLotto.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_GT(testo.size(), 3u);
    // The title must start at the indent computed for its own text, taken from the Q to the end of
    // the line. Without a Q, substr throws and the test fails.
    EXPECT_EQ(testo[1].find("Quintara - Numeri precursori 10eLotto - "), static_cast<std::size_t>(vb::RientroCentrato(testo[1].substr(testo[1].find('Q')))));
    Esegui("click frmPrecursori10eLotto.cmdGioca\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate10eLotto"));
}

// One window for the three games: each names its titles, its rank headings, its report and
// its bet window; the Lotto alone has a wheel line, and the SuperEnalotto a positions line
// that stays empty, so the table's border starts two, none or one line later.
TEST_F(PrecursoriFinestra, EachGameNamesItsTitlesHeadingsReportAndBetWindow) {
    Apri(Cinque());
    SuperEnalotto(giochiprova::SeiEstrazioni());
    stats::RegisterStatsWindows();
    struct Caso {
        const char* finestra;
        std::int16_t gioco;
        const char *da, *a, *titolo, *ranghi, *nome, *rapporto, *stampa, *seconda, *scommesse, *gioca;
        std::size_t bordo;
    };
    // The script below ticks no wheel, so the Bari of the Lotto row depends on the wheel the
    // window opens with.
    const Caso casi[] = {
        {"frmPrecursori", common::GiocoLotto, "05/01/2021", "14/01/2021", "Quintara - Precursori", "Numero\t1°\t2°\t3°\t4°\t5°",
         "Numeri_precursori_Bari.txt", "Quintara - Numeri precursori - ", "Quintara - Precursori - ",
         "Numero estrazioni precedenti 1 sulla ruota di Bari", "frmGiocate", "Gioca", 8},
        {"frmPrecursori10eLotto", common::Gioco10eLotto, "05/01/2021", "14/01/2021", "Quintara - Precursori 10eLotto",
         "Numero\t1°\t2°\t3°\t4°\t5°", "Numeri_precursori_10eLotto", "Quintara - Numeri precursori 10eLotto - ",
         "Quintara - Precursori 10eLotto - ", "Numero estrazioni precedenti 1", "frmGiocate10eLotto", "Gioca", 6},
        {"frmPrecursoriSuperEnalotto", common::GiocoSuperEnalotto, "02/01/2020", "14/01/2020",
         "Quintara - Precursori SuperEnalotto", "Numero\t1\t2\t3\t4\t5", "Numeri_precursori_Superenalotto",
         "Quintara - Numeri precursori Superenalotto - ", "Quintara - Precursori Superenalotto - ",
         "Numero estrazioni precedenti 1", "frmGiocateSuper", "", 7},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        const std::string f = c.finestra;
        common::ctx().GiocoCorrente = c.gioco;
        // Lets at(0) below find this game's save request rather than the previous one's.
        platform.ClearEvents();
        // The count before printing is also the index of the next document: with 1 already there,
        // the new one is at 1 and the size becomes 2.
        const std::size_t stampati = platform.Documents().size();
        const auto file = dir / (f + ".txt");
        // The clock is set first because the report and the printout carry the date and time in
        // their titles.
        Esegui("clock 19/12/2026 10:11:12\nopen " + f + "\nset " + f + ".DTPickerDa " + c.da + "\nset " + f +
               ".DTPickerA " + c.a + "\nclick " + f + ".cmdCalcola\nanswer printer 1\nclick " + f +
               ".cmdStampa\nanswer save " + file.string() + "\nclick " + f + ".cmdPrintToFile\nclick " + f +
               ".cmdGioca\n");
        // The three windows are handled through their common base; a window of another type makes
        // the reference cast throw.
        auto& w = dynamic_cast<stats::FinestraPrecursori&>(*ui::app().FindLoaded(f));
        EXPECT_EQ(w.Caption(), c.titolo);
        EXPECT_EQ(w.ListView[0].Dump().at(0), c.ranghi);
        EXPECT_EQ(w.ListView[0].Count(), 90);
        EXPECT_EQ(w.cmdGioca.Caption(), c.gioca);
        EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), c.nome);
        const auto testo = prova::RigheCrLf(ReadFile(file));
        ASSERT_GT(testo.size(), c.bordo);
        // Trimmed, so the text is checked here and not its centring.
        EXPECT_EQ(vb::Trim(testo[1]), c.rapporto + std::string("19/12/2026 - 10:11:12"));
        EXPECT_EQ(testo[c.bordo], "     *-------*-------------------------*---------------------------------*");
        ASSERT_EQ(platform.Documents().size(), stampati + 1);
        const auto pagina = prova::RigheStampate(platform.Documents()[stampati].Pages.at(0));
        ASSERT_GT(pagina.size(), 3u);
        EXPECT_EQ(vb::Trim(pagina[1]), c.stampa + std::string("19/12/2026 - 10:11:12"));
        EXPECT_EQ(vb::Trim(pagina[3]), c.seconda);
        EXPECT_TRUE(ui::app().FindLoaded(c.scommesse));
    }
}

} // namespace
