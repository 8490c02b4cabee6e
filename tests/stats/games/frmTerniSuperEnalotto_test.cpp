// The terzine window driven as the user drives it: formation and class buttons, both
// lists with their summaries, the range check, the page questions, printout, report.
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "bets/wagers/frmGiocateSuper.h"
#include "stats/games/frmTerniSuperEnalotto.h"

#include <sstream>

namespace {

// The window keeps two lists side by side: index 0 is the delays up to one end date, index 1 the
// frequencies between two dates, each with its own button and summary. A formation and then a
// class narrow the numbers whose triples are listed, and both lists are worked out anew after a
// change. Printout and report pair the two lists row by row, so their length follows the longer
// one.
class TerniSuper : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        SuperEnalotto(giochiprova::SeiEstrazioni());
        Gioca(common::GiocoSuperEnalotto);
        Esegui("open frmTerniSuperEnalotto\nset frmTerniSuperEnalotto.DTPickerARit 14/01/2020\n"
               "set frmTerniSuperEnalotto.DTPickerDa 02/01/2020\nset frmTerniSuperEnalotto.DTPickerA 14/01/2020\n");
    }
    stats::frmTerniSuperEnalotto& f() { return ui::form<stats::frmTerniSuperEnalotto>(); }
    // Rows count from 1. The delays list has the delay before the frequency, the frequencies list
    // the other way round.
    std::string Riga(int k, int r) {
        const auto& i = f().ListView[k].Item(r);
        return i.Text() + "|" + i.SubItem(1) + "|" + i.SubItem(2);
    }
};

TEST_F(TerniSuper, FormationsListsSummariesAndTheRangeCheck) {
    EXPECT_EQ(f().cboNumeroRisultati.Text(), "50 Risultati");
    EXPECT_FALSE(f().cmdNumero[0].Enabled());
    // A class chosen under the first formation must not carry over: the second one starts again
    // from all its classes.
    Esegui("click frmTerniSuperEnalotto.cmdFormazione(0)\nclick frmTerniSuperEnalotto.cmdNumero(5)\n"
           "click frmTerniSuperEnalotto.cmdFormazione(1)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Numeri in Decina (tutte)");
    EXPECT_FALSE(f().cmdNumero[9].Enabled());
    Esegui("click frmTerniSuperEnalotto.cmdNumero(2)\nclick frmTerniSuperEnalotto.cmdCalcola(0)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Numeri in Decina 2");
    // Ten numbers give 10 * 9 * 8 / 6 = 120 triples. One draw holds 20 to 25, whose 20 triples
    // came out, and 100 are left.
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "Mai sortiti: 100 di 120 in 5 estrazioni");
    // 20.21.22 to 20.21.25 were drawn, so 20.21.26 is the first triple never out.
    EXPECT_EQ(Riga(0, 1), "   20.21.26|mai usc.|    --");
    // Row 101 is the first after the 100 never out: a delay of 2 and one appearance.
    EXPECT_EQ(Riga(0, 101), "   23.24.25|     2|     1");
    EXPECT_EQ(f().ListView[0].Count(), 120);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    Esegui("click frmTerniSuperEnalotto.cmdFormazione(5)\nclick frmTerniSuperEnalotto.cmdCalcola(1)\n");
    EXPECT_EQ(f().lblEstrazioniConsiderate[1].Caption(), "5 Estrazioni analizzate");
    // The frequencies list stops at the number of results chosen in the combo box.
    EXPECT_EQ(f().ListView[1].Count(), 50);
    EXPECT_EQ(Riga(1, 1), "    1. 2. 3|     1|     4");
    EXPECT_EQ(f().ListView[0].Count(), 0) << "a new formation empties both lists";

    // The start is moved onto the end date: a range of one day is refused too, and the list is
    // left empty.
    Esegui("set frmTerniSuperEnalotto.DTPickerDa 14/01/2020\nclick frmTerniSuperEnalotto.cmdCalcola(1)\n");
    EXPECT_EQ(Messaggi().back(), "La data fine ricerca non può essere inferiore alla data inizio ");
    EXPECT_EQ(f().ListView[1].Count(), 0);
    Esegui("click frmTerniSuperEnalotto.cmdGioca\nclick frmTerniSuperEnalotto.cmdHelp\n");
    EXPECT_TRUE(ui::form<bets::frmGiocateSuper>().Visible());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4220");
}

// Esc stops either list: its inputs are off while it runs, the stopped list stays empty
// without a summary, the inputs come back, and the next run gives the rows of a whole one.
TEST_F(TerniSuper, EscStopsEitherListAndItShowsNothing) {
    Esegui("click frmTerniSuperEnalotto.cmdFormazione(1)\nclick frmTerniSuperEnalotto.cmdNumero(2)\n");
    for (const int i : {0, 1}) {
        const std::string k = std::to_string(i);
        const std::string calcola = "click frmTerniSuperEnalotto.cmdCalcola(" + k + ")\n";
        // A whole run comes first. It gives the rows and summary to compare with, and the stop
        // then meets a filled list.
        Esegui(calcola);
        const auto righe = f().ListView[i].Dump();
        const std::string riepilogo = f().lblEstrazioniConsiderate[i].Caption();
        const std::string durante = Esegui("during-yield dump frmTerniSuperEnalotto.cmdCalcola(" + k +
                                           ") enabled\nduring-yield esc\n" + calcola);
        EXPECT_EQ(durante, "False\n") << k;
        EXPECT_EQ(f().ListView[i].Count(), 0) << k;
        EXPECT_EQ(f().lblEstrazioniConsiderate[i].Caption(), "") << k;
        EXPECT_TRUE(f().cmdCalcola[i].Enabled()) << k;
        Esegui(calcola);
        EXPECT_EQ(f().ListView[i].Dump(), righe) << k;
        EXPECT_EQ(f().lblEstrazioniConsiderate[i].Caption(), riepilogo) << k;
    }
}

TEST_F(TerniSuper, PageQuestionsPrintoutAndReport) {
    // All 90 numbers: over a hundred thousand never-drawn rows, far beyond 700 pages.
    Esegui("click frmTerniSuperEnalotto.cmdCalcola(0)\nclick frmTerniSuperEnalotto.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Troppe pagine da stampare (oltre 700!) - Stampa impossibile");
    EXPECT_TRUE(platform.Documents().empty());

    Esegui("click frmTerniSuperEnalotto.cmdFormazione(1)\nclick frmTerniSuperEnalotto.cmdNumero(2)\n"
           "click frmTerniSuperEnalotto.cmdCalcola(0)\nclick frmTerniSuperEnalotto.cmdCalcola(1)\n"
           "answer msgbox no\nclick frmTerniSuperEnalotto.cmdStampa\n");
    // The longer list decides: 120 rows at 50 a page make 3 pages. The queued no ends the printing
    // before a document exists.
    EXPECT_EQ(Messaggi().back(), "Sono previste circa 3 pagine. Stampi ugualmente ?");
    EXPECT_TRUE(platform.Documents().empty());
    // The question comes before the printer dialog, so both answers are queued in that order.
    Esegui("answer msgbox yes\nanswer printer 1\nclick frmTerniSuperEnalotto.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 3u) << "50 rows a page";
    // The last page holds the 20 rows left after two full ones.
    const auto righe = prova::RigheStampate(pagine[2]);
    EXPECT_NE(std::find_if(righe.begin(), righe.end(),
                           [](const std::string& r) { return r.find("Pag. 3") != std::string::npos; }),
              righe.end());
    const auto prima = prova::RigheStampate(pagine[0]);
    ASSERT_GE(prima.size(), 14u);
    EXPECT_EQ(prima[1].find("Quintara - Analisi dele terzine Superenalotto"), 17u);
    EXPECT_EQ(prima[11], "       Terzina   Ritardo   (Frequenza)    -    Terzina  Frequenza    (Ritardo)");
    EXPECT_EQ(prima[13], "      20.21.26   mai usc.         --          20.21.22        1            2");

    const auto file = dir / "terz.txt";
    Esegui("answer save " + file.string() + "\nclick frmTerniSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Terzine_Superenalotto");
    const auto linee = giochiprova::Linee(file);
    // Twelve lines of heading, then one line for each row of the delays list.
    ASSERT_EQ(linee.size(), 12u + 120u);
    EXPECT_EQ(linee[3], std::string(40, ' '));
    EXPECT_EQ(linee[6], "");
    EXPECT_EQ(linee[8], "           Ritardi al 14/01/2020            Frequenze dal 02/01/2020 al 14/01/2020");
    EXPECT_EQ(linee[12], "       20.21.26  mai usc.     --            20.21.22      1            2");
    // The frequencies list has run out by the last row, so that line has its left half alone.
    EXPECT_EQ(linee.back(), "       20.21.22        2      1");
}

} // namespace
