// The 10eLotto number search driven as the user drives it: the grid, the groups, the
// minimum score, the search and its statistics.
#include "ArchiviProva.h"
#include "CifreFormazione.h"
#include "terni/FinestreProva.h"

#include "RigheStampate.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/pairings/frmRicercaNumeri10eLotto.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using testsupport::ReadFile;

// The ten wheels' first two numbers make the 10eLotto draw: from primo on, 20 numbers.
common::RecordEstrazione Da(std::string_view data, int primo) {
    // Wheel w, from 0 to 9, opens with primo + 2w and primo + 2w + 1: primo 1 gives 1-2 up to
    // 19-20, and 41 gives 41-42 up to 59-60. The 81, 82 and 83 just complete each wheel's five
    // numbers and stay outside the 20.
    std::vector<prova::Ruota> ruote;
    for (int w = 0; w < 10; ++w) ruote.push_back({primo + 2 * w, primo + 2 * w + 1, 81, 82, 83});
    return prova::Estrazione(data, ruote);
}

// The tests share an archive of four draws of which three count: the first and last hold 1 to 20,
// the second 41 to 60, and the one of 07/01 lacks a number. The frequencies and delays expected
// below come from this sequence, so a changed draw changes them.
class Ricerca10eLotto : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        auto senzaBari = Da("07/01/2021", 1);
        // Wheel 0 is Bari. With its first number zero the draw would have 19 numbers, so the
        // search is expected to leave it out, counting neither a score nor a delay for it.
        senzaBari.Ruote[0][0] = 0;
        Apri({Da("05/01/2021", 1), Da("06/01/2021", 41), senzaBari, Da("08/01/2021", 1)});
    }
    stats::frmRicercaNumeri10eLotto& f() { return ui::form<stats::frmRicercaNumeri10eLotto>(); }
    // Joins the frequency, the current delay and the highest delay of the category with exactly k
    // hits, k from 0 to 10, so that one comparison checks the three labels together.
    std::string Statistica(int k) {
        return f().lblFreq[k].Caption() + "/" + f().lblRitardo[k].Caption() + "/" + f().lblRitardoMax[k].Caption();
    }
};

TEST_F(Ricerca10eLotto, EachColumnOfTheStatisticsIsHeadedAboveItsValues) {
    Esegui("open frmRicercaNumeri10eLotto\nclick frmRicercaNumeri10eLotto.lblTabella(0)\n"
           "set frmRicercaNumeri10eLotto.DTPickerDa 05/01/2021\nset frmRicercaNumeri10eLotto.DTPickerA 08/01/2021\n"
           "click frmRicercaNumeri10eLotto.cmdCalcola\n");
    // Zero to Cinque under the first heading, Sei to Dieci under the second.
    for (int c = 0; c <= 1; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Esegui("dump frmRicercaNumeri10eLotto.lblIntestazione(" + std::to_string(c) + ") caption\n"),
                  "Frequenza        -        Ritardo        -        Ritardo storico\n");
        const ui::Label& titolo = f().lblIntestazione[c];
        EXPECT_EQ(titolo.Container(), &f().Frame5);
        // Eleven categories fill two columns: c = 0 covers 0 to 5, while c = 1 would run from 6 to
        // 11 and is cut at 10, the last label index.
        for (int k = 6 * c; k <= std::min(6 * c + 5, 10); ++k)
            for (const ui::Label* valore : {&f().lblFreq[k], &f().lblRitardo[k], &f().lblRitardoMax[k]}) {
                // Each value must begin below the heading's lower edge and lie between its left
                // and right edges, so a label moved or widened past its heading fails here.
                EXPECT_GE(valore->Top(), titolo.Top() + titolo.Height()) << k;
                EXPECT_GE(valore->Left(), titolo.Left()) << k;
                EXPECT_LE(valore->Left() + valore->Width(), titolo.Left() + titolo.Width()) << k;
            }
        EXPECT_LE(titolo.Left() + titolo.Width(), f().Frame5.Width());
    }
}

TEST_F(Ricerca10eLotto, GridGroupsAndSearch) {
    Esegui("open frmRicercaNumeri10eLotto\nclick frmRicercaNumeri10eLotto.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno un numero !");
    Esegui("click frmRicercaNumeri10eLotto.lblTabella(0)\nclick frmRicercaNumeri10eLotto.lblTabella(1)\n"
           "click frmRicercaNumeri10eLotto.lblTabella(2)\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), " 3");
    EXPECT_EQ(f().cboSorte.ListCount(), 3);
    EXPECT_EQ(f().cboSorte.Text(), "Tre");
    // The search counts the numbers chosen, whatever the label on screen now reads.
    f().lblSelezionati.SetCaption("0");
    Esegui("set frmRicercaNumeri10eLotto.DTPickerDa 05/01/2021\nset frmRicercaNumeri10eLotto.DTPickerA 08/01/2021\n"
           "click frmRicercaNumeri10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumeroEstrazioni.Caption(), "Estrazioni analizzate : 3") << "the draw without Bari has no 10eLotto";
    // The chosen 1, 2 and 3 score 3, 0 and 3 in the draws that count. Three hits came twice, the
    // latest in the last draw, so the delay is 0, with one draw missed in between. Zero hits came
    // once, in the second draw, with one draw before it and one since.
    EXPECT_EQ(Statistica(3), "2/0/1");
    EXPECT_EQ(Statistica(0), "1/1/1");
    // One hit did not occur in three draws, so both delays are 3. The two draws with three hits
    // add nothing here, because this panel counts exact scores and not the lower ones contained in
    // them.
    EXPECT_EQ(Statistica(1), "0/3/3");
    // Four hits cannot come from three chosen numbers, which is shown as N.d. and not as a zero.
    EXPECT_EQ(Statistica(4), "N.d./N.d./N.d.");
    ASSERT_EQ(f().ListView1.Count(), 2);
    EXPECT_EQ(f().ListView1.Item(2).Text(), "08/01/2021");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 2, "Prog."), "   2");
    // The row of 05/01 holds 1 to 20 in order: its third number, 3, is among the chosen and is
    // bold, the fourth, 4, is not.
    EXPECT_TRUE(finestreprova::CellaSotto(f().ListView1, 1, "3°").Bold);
    EXPECT_FALSE(finestreprova::CellaSotto(f().ListView1, 1, "4°").Bold);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // Decina 9 adds 81 to 90; cadenza 0 then adds the other tens; clearing empties all.
    Esegui("click frmRicercaNumeri10eLotto.cmdFormazione(1)\nclick frmRicercaNumeri10eLotto.cmdNumero(9)\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), " 13");
    EXPECT_EQ(f().cboSorte.ListCount(), 10);
    // Digit 0 has a group only as a cadenza, so choosing the decina turns that button off.
    EXPECT_FALSE(f().cmdNumero[0].Enabled());
    Esegui("click frmRicercaNumeri10eLotto.cmdFormazione(0)\nclick frmRicercaNumeri10eLotto.cmdNumero(0)\n");
    // Cadenza 0 has nine numbers, 10 to 90 in steps of ten, but 90 is already in from the decina:
    // the 13 grow by 8 to 21, and no number is held twice.
    EXPECT_EQ(f().NumeriScelti().size(), 13u + 8u);
    Esegui("click frmRicercaNumeri10eLotto.cmdCancella\n");
    EXPECT_TRUE(f().NumeriScelti().empty());
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRicercaNumeri10eLotto.cmdGioca\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate10eLotto"));
}

// The search stops on Esc: while it runs the buttons, the period and the grid take no
// input; stopped, it shows no row, no count and no statistic, and the next search shows them
// in full.
TEST_F(Ricerca10eLotto, EscStopsTheSearchAndShowsNothing) {
    Esegui("open frmRicercaNumeri10eLotto\nclick frmRicercaNumeri10eLotto.lblTabella(0)\n"
           "click frmRicercaNumeri10eLotto.lblTabella(1)\nclick frmRicercaNumeri10eLotto.lblTabella(2)\n"
           "set frmRicercaNumeri10eLotto.DTPickerDa 05/01/2021\nset frmRicercaNumeri10eLotto.DTPickerA 08/01/2021\n"
           "click frmRicercaNumeri10eLotto.cmdCalcola\n");
    const auto righe = f().ListView1.Dump();
    ASSERT_EQ(f().ListView1.Count(), 2);
    ASSERT_TRUE(f().cmdStampa.Enabled());
    // The during-yield commands are queued ahead of the click that starts the search and run when
    // it yields. Esc comes last, so the dumps and the click on number 6 meet a search still
    // running.
    const std::string durante = Esegui("during-yield dump frmRicercaNumeri10eLotto.cmdCalcola enabled\n"
                                       "during-yield dump frmRicercaNumeri10eLotto.cmdFormazione(0) enabled\n"
                                       "during-yield dump frmRicercaNumeri10eLotto.DTPickerDa enabled\n"
                                       "during-yield click frmRicercaNumeri10eLotto.lblTabella(5)\nduring-yield esc\n"
                                       "click frmRicercaNumeri10eLotto.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\nFalse\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblNumeroEstrazioni.Caption(), "");
    EXPECT_EQ(Statistica(3), "0/0/0");
    EXPECT_EQ(f().NumeriScelti(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().DTPickerDa.Enabled());
    EXPECT_FALSE(f().cmdStampa.Enabled()) << "the cleared results are nothing to print";
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    EXPECT_FALSE(f().cmdNumero[1].Enabled()) << "no group chosen yet: the digits stay off";
    Esegui("click frmRicercaNumeri10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Dump(), righe);
    EXPECT_EQ(Statistica(3), "2/0/1");
    EXPECT_EQ(f().lblNumeroEstrazioni.Caption(), "Estrazioni analizzate : 3");
}

// Every digit of the three group buttons, from an empty grid: cadenza 0 to 9, decina 1 (1-10)
// to 9 (81-90), figura 1 to 9.
TEST_F(Ricerca10eLotto, EachGroupDigitChoosesItsNumbers) {
    namespace c = cifreprova;
    Esegui("open frmRicercaNumeri10eLotto\n");
    for (int k = 0; k <= 2; ++k)
        for (int d = k == 0 ? 0 : 1; d <= 9; ++d) {
            // Groups add to what is already chosen, so the grid is cleared before each digit;
            // otherwise earlier members would remain.
            Esegui("click frmRicercaNumeri10eLotto.cmdCancella\nclick frmRicercaNumeri10eLotto.cmdFormazione(" +
                   std::to_string(k) + ")\nclick frmRicercaNumeri10eLotto.cmdNumero(" + std::to_string(d) + ")\n");
            // Membri counts the decina from zero while its buttons count from 1: digit 9 asks for
            // index 8, the numbers 81 to 90.
            const std::vector<int> attesi = k == 0   ? c::Membri(c::Cadenza, d)
                                            : k == 1 ? c::Membri(c::Decina, d - 1)
                                                     : c::Membri(c::Figura, d);
            EXPECT_EQ(f().NumeriScelti(), attesi) << k << "/" << d;
        }
}

TEST_F(Ricerca10eLotto, PrintChoiceReportAndPrintouts) {
    Esegui("open frmRicercaNumeri10eLotto\nclick frmRicercaNumeri10eLotto.lblTabella(0)\n"
           "click frmRicercaNumeri10eLotto.lblTabella(1)\nclick frmRicercaNumeri10eLotto.lblTabella(89)\n"
           "set frmRicercaNumeri10eLotto.DTPickerDa 05/01/2021\nset frmRicercaNumeri10eLotto.DTPickerA 08/01/2021\n"
           "set frmRicercaNumeri10eLotto.cboSorte Uno\nclick frmRicercaNumeri10eLotto.cmdCalcola\n"
           "click frmRicercaNumeri10eLotto.cmdStampa\n");
    EXPECT_TRUE(f().frameSceltaStampa.Visible());
    EXPECT_EQ(f().cmdStampaAnalitica.Caption(), "Stampa la lista (circa 1 pagina)");
    Esegui("key frmRicercaNumeri10eLotto Esc\n");
    EXPECT_FALSE(f().frameSceltaStampa.Visible()) << "Esc cancels the choice";
    EXPECT_EQ(stats::LineaNumeri({5, 12, 90}), "Numeri :  5-12-90");
    std::vector<int> tutti(90);
    std::iota(tutti.begin(), tutti.end(), 1);
    // The line for 90 numbers has 9 characters of heading, 180 of digits and 89 dashes, 278 in
    // all, which makes three pieces of 78 and a last one of 44.
    const auto pezzi = stats::PezziNumeri(stats::LineaNumeri(tutti));
    ASSERT_EQ(pezzi.size(), 4u);
    EXPECT_EQ(pezzi[3].size(), 44u);

    const auto file = dir / "r.txt";
    Esegui("answer save " + file.string() + "\nclick frmRicercaNumeri10eLotto.cmdPrintToFile\n");
    const auto righe = prova::RigheCrLf(ReadFile(file));
    // The sum follows the report's blocks. The eleven categories begin at index 10, so category k
    // stands at 10 + k, Due at 12 and Quattro at 14; the two listed draws are the last lines, 23
    // and 24.
    ASSERT_EQ(righe.size(), 5u + 1u + 1u + 1u + 1u + 1u + 11u + 2u + 2u);
    EXPECT_EQ(righe[5], "  Numeri :  1- 2-90");
    EXPECT_EQ(righe[6], "  Estrazioni analizzate : 3");
    EXPECT_EQ(righe[8], "   Sorte       Frequenza        Ritardo      Ritardo storico          ");
    EXPECT_EQ(righe[12], "   Due            2                0            1                     ");
    EXPECT_EQ(righe[14], "   Quattro     N.d.             N.d.         N.d.                     ");
    EXPECT_EQ(righe[23].substr(0, 22), "   05/01/2021    1  2 ");

    // The printer answer asks for two copies, which come out as two pages of a single document.
    Esegui("answer printer 2\nclick frmRicercaNumeri10eLotto.cmdStampa\n"
           "click frmRicercaNumeri10eLotto.cmdStampaAnalitica\n");
    EXPECT_FALSE(f().frameSceltaStampa.Visible());
    EXPECT_TRUE(f().ProgressBar1.Controllo().Visible());
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "each copy from a new page";
    const auto prima = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(prima.at(1), "  Quintara - Ricerca numeri 10eLotto dal 05/01/2021 al 08/01/2021");
    EXPECT_EQ(prima.at(7).substr(0, 21), "  05/01/2021     1  2");
    // The choice is hidden by every printout: the print button shows it again.
    Esegui("answer printer 1\nclick frmRicercaNumeri10eLotto.cmdStampa\nclick frmRicercaNumeri10eLotto.cmdStampaSintetica\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto sintetica = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    EXPECT_EQ(sintetica.at(7), "  Sorte       Frequenza        Ritardo      Ritardo storico");
    EXPECT_EQ(sintetica.at(11), "  Due               2              0                1");
}

// The outputs print the panel as the search wrote it, whatever its labels show later.
TEST_F(Ricerca10eLotto, TheOutputsKeepThePanelTheSearchWrote) {
    Esegui("open frmRicercaNumeri10eLotto\nclick frmRicercaNumeri10eLotto.lblTabella(0)\n"
           "click frmRicercaNumeri10eLotto.lblTabella(1)\nset frmRicercaNumeri10eLotto.DTPickerDa 05/01/2021\n"
           "set frmRicercaNumeri10eLotto.DTPickerA 08/01/2021\nset frmRicercaNumeri10eLotto.cboSorte Uno\n"
           "click frmRicercaNumeri10eLotto.cmdCalcola\n");
    const auto uscite = [&](const std::string& nome) {
        // The documents pile up across calls, so their number before printing is the index of the
        // one this call adds.
        const std::size_t stampati = platform.Documents().size();
        const auto file = dir / nome;
        Esegui("answer save " + file.string() + "\nclick frmRicercaNumeri10eLotto.cmdPrintToFile\n"
               "answer printer 1\nclick frmRicercaNumeri10eLotto.cmdStampa\n"
               "click frmRicercaNumeri10eLotto.cmdStampaSintetica\n");
        return std::make_pair(ReadFile(file), prova::RigheStampate(platform.Documents().at(stampati).Pages.at(0)));
    };
    const auto prima = uscite("prima.txt");
    const auto righe = prova::RigheCrLf(prima.first);
    ASSERT_GT(righe.size(), 12u);
    EXPECT_EQ(righe[6], "  Estrazioni analizzate : 3");
    EXPECT_EQ(righe[12], "   Due            2                0            1                     ");
    // An output that read its text back from the labels would carry this string and differ from
    // the first one.
    f().lblNumeroEstrazioni.SetCaption("scritta sopra");
    for (int k = 0; k <= 10; ++k)
        for (auto* l : {&f().Label8[k], &f().lblFreq[k], &f().lblRitardo[k], &f().lblRitardoMax[k]})
            l->SetCaption("scritta sopra");
    // The listed rows too: the outputs print the rows the search wrote, not the cells shown.
    ASSERT_GT(f().ListView1.Count(), 0);
    finestreprova::ScriviSopra(f().ListView1);
    const auto dopo = uscite("dopo.txt");
    EXPECT_EQ(dopo.first, prima.first);
    EXPECT_EQ(dopo.second, prima.second);
}

} // namespace
