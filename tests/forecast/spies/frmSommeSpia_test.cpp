// The spy-sum window driven as the user drives it: sums, refusals, lists, printout and report.
#include "RigheStampate.h"
#include "SpieProva.h"
#include "ambata/FinestreProva.h"

#include "common/FileAtomico.h"
#include "forecast/spies/frmSommeSpia.h"
#include "vb/vb.h"

namespace {

using forecast::spie::frmSommeSpia;

// Each test calls Apri first, then drives the window with script lines through Esegui and reads
// the result from f(), from the message list or from the printed documents.
class SommeSpiaFinestra : public prova::Cartella {
protected:
    // The windows are registered before the script opens one by name. The setup leaves wheel 1
    // ticked, wheel 11 off and the same draw chosen, with 45 and 17 in the first two boxes. The
    // expected rows below depend on all of it.
    void Apri() {
        Lotto(spieprova::Sei());
        finestreprova::RegistraFinestre();
        Esegui("open frmSommeSpia\n"
               "set frmSommeSpia.chkRuota(0) 0\nset frmSommeSpia.chkRuota(11) 0\nset frmSommeSpia.chkRuota(1) 1\n"
               "set frmSommeSpia.DTPickerDa 05/01/2021\nset frmSommeSpia.DTPickerA 16/01/2021\n"
               "set frmSommeSpia.optStessaEstrazione 1\n");
        // Typed larger first on purpose: the list names the pair "45-17", in box order rather than
        // ascending.
        Somma(1, "45");
        Somma(2, "17");
    }
    // Types a sum and leaves its box.
    int Somma(int i, const std::string& testo) {
        // The leave is what sets off the range check, so a sum set without it would not show the
        // refusal here. The transcript then holds "ignored: leave" and the result is 1, as for
        // 200; an accepted sum gives 0.
        const std::string box = "frmSommeSpia.txtSommaTot(" + std::to_string(i) + ")";
        const std::string esito = Esegui("set " + box + " " + testo + "\nleave " + box + "\n");
        return esito.find("ignored: leave") != std::string::npos ? 1 : 0;
    }
    frmSommeSpia& f() { return ui::form<frmSommeSpia>(); }
};

TEST_F(SommeSpiaFinestra, SumsOfTheSameDrawAndTheirLists) {
    Apri();
    // Two filled boxes offer two counts; List counts from 0, so entry 1 is the second.
    EXPECT_EQ(f().cboQuanti.ListCount(), 2);
    EXPECT_EQ(f().cboQuanti.List(1), "2 somme");
    // d1 gives 17 (5 + 12) and 45 (5 + 40); d3 gives 17 twice (7 + 10, 8 + 9).
    Esegui("click frmSommeSpia.cmdCalcola\n");
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "6");
    // Row 0 of a dump is the heading. A draw is counted once, under the full set of sums it makes:
    // d1 goes to "45-17" and not to "17" as well, and d3, which makes 17 with two pairs, adds 1
    // and not 2.
    EXPECT_EQ(f().ListView2.Dump(), (std::vector<std::string>{"Somma/e\tSortite", "45-17\t 1", "17\t 1"}));
    const auto righe = f().ListView1.Dump();
    ASSERT_EQ(righe.size(), 1u + 9);
    EXPECT_EQ(righe[1], "        12\t   2\t  1\t  1\t  0\t  0\t  0") << "the numbers making the sums count too";

    // Out of 90: 30 + 75 would be 105, 15; here 40 + 50 = 90 stays 90.
    Esegui("set frmSommeSpia.chkTrovaF90 1\n");
    Somma(3, "90");
    Esegui("click frmSommeSpia.cmdCalcola\n");
    // The same d1 now makes all three sums, so its row changes name instead of a new one being
    // added.
    EXPECT_EQ(f().ListView2.Dump()[1], "45-17-90\t 1");

    const auto file = dir.path() / "somme.txt";
    // The answer is queued before the click, because the save question is asked while the click
    // runs.
    Esegui("answer save " + file.string() + "\nclick frmSommeSpia.cmdPrintToFile\n");
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    EXPECT_NE(byte.find("\r\n" + std::string(34, ' ') + "Quintara - Somme spia\r\n" + std::string(36, ' ') +
                        " Somme : 45 -17 -90\r\n"),
              std::string::npos);
    EXPECT_NE(byte.find(" Dal 05/01/2021 al 16/01/2021 nella stessa estrazione\r\n"), std::string::npos);
    // Rows join the sums as "45-17-90", while the heading above them puts a blank before each
    // dash.
    EXPECT_NE(byte.find("       45-17-90 uscito    1 volte"), std::string::npos);

    Esegui("click frmSommeSpia.cmdGioca\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    // One printer answer and two clicks must end in a single document.
    Esegui("answer printer 1\nclick frmSommeSpia.cmdStampa\nclick frmSommeSpia.cmdStampaListaRicercati\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_EQ(vb::Trim(stampate.at(0)), "Quintara by Verdane - Somme spia -");
    // The paper says "uscita" and closes the cell with a bar, where the text file says "uscito":
    // the two outputs have separate wordings.
    EXPECT_NE(std::find_if(stampate.begin(), stampate.end(),
                           [](const std::string& r) { return r.find("45-17-90 uscita    1 volte|") != std::string::npos; }),
              stampate.end());
}

// Esc stops the search: the inputs are off while it runs, both lists stay empty, the inputs
// come back, and the next search lists the same rows.
TEST_F(SommeSpiaFinestra, EscStopsTheSearchAndItListsNothing) {
    Apri();
    Esegui("click frmSommeSpia.cmdCalcola\n");
    const auto spiati = f().ListView1.Dump(), somme = f().ListView2.Dump();
    // The during-yield lines wait for the search to yield, so they must come before the click. The
    // two dumps run first and Esc last, which is why both show the inputs still off.
    const std::string durante = Esegui("during-yield dump frmSommeSpia.cmdCalcola enabled\n"
                                       "during-yield dump frmSommeSpia.txtSommaTot(1) enabled\n"
                                       "during-yield esc\nclick frmSommeSpia.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\n");
    // The lists were full from the first search, so a stopped one must also clear the old rows.
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui("click frmSommeSpia.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Dump(), spiati);
    EXPECT_EQ(f().ListView2.Dump(), somme);
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "6");
}

TEST_F(SommeSpiaFinestra, RefusedSumsAndSettings) {
    Apri();
    EXPECT_EQ(Somma(3, "200"), 1);
    EXPECT_EQ(Messaggi().back(), "inserisci un numero tra 3 e 179 !");
    // Each row is a script that spoils one setting, and the message the following click must end
    // with. 100 lies within 3 to 179 but not within the 90 of the ticked option; 45 is refused
    // because box 1 already holds it.
    const struct {
        const char* righe;
        const char* messaggio;
    } casi[] = {
        // The box refuses a sum out of range as the click leaves it, before the run can.
        {"set frmSommeSpia.txtSommaTot(3) 200\n", "inserisci un numero tra 3 e 179 !"},
        {"set frmSommeSpia.txtSommaTot(3) 100\nset frmSommeSpia.chkTrovaF90 1\n", "Una somma non è compresa tra 3 e 90!"},
        {"set frmSommeSpia.txtSommaTot(3) 45\n", "Non sono permesse somme uguali!"},
        {"set frmSommeSpia.txtSommaTot(3) 0\n", "inserisci un numero tra 3 e 179 !"},
        {"set frmSommeSpia.optEstrazioniSuccessive 1\nset frmSommeSpia.txtNumeroEstrazioni 0\n",
         "E' necessario selezionare il numero di estrazioni successive !"},
        {"set frmSommeSpia.optEstrazioniSuccessive 1\nset frmSommeSpia.txtNumeroEstrazioni 6\n",
         "Data finale minore della data iniziale !"},
        {"set frmSommeSpia.chkPosDetSpiati 1\n", "E' necessario scegliere almeno una posizione estrattiva dei n. spiati!"},
    };
    for (const auto& c : casi) {
        Esegui(std::string(c.righe) + "click frmSommeSpia.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        // All rows share one open window, so whatever a row spoiled is put back before the next.
        // The number of following draws is left as it was, since the last row runs on the same
        // draw.
        Esegui("set frmSommeSpia.txtSommaTot(3) \"\"\nset frmSommeSpia.chkTrovaF90 0\nset frmSommeSpia.optStessaEstrazione 1\n"
               "set frmSommeSpia.chkPosDetSpiati 0\n");
    }
    // Ticking the option over a sum of 100 warns but leaves it ticked; the refusal comes at the
    // search, as in the table above.
    Esegui("set frmSommeSpia.txtSommaTot(3) 100\nset frmSommeSpia.chkTrovaF90 1\n");
    EXPECT_EQ(Messaggi().back(), "Se selezionato il fuori 90, il valore max delle somme ricercate è 90!");
    EXPECT_EQ(f().chkTrovaF90.Value(), 1);

    // Emptying the boxes leaves the counts offered; no sum at all is refused.
    Esegui("click frmSommeSpia.cmdEliminaSomme\n");
    EXPECT_EQ(f().cboQuanti.ListCount(), 3);
    Esegui("click frmSommeSpia.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario indicare almeno una somma !");
    // Terni moves the choice to the following draws and disables the same draw, so the user cannot
    // go back to it with this sort.
    Esegui("set frmSommeSpia.cboSorte Terni\n");
    EXPECT_TRUE(f().optEstrazioniSuccessive.Value());
    EXPECT_FALSE(f().optStessaEstrazione.Enabled());
    // A number of draws that is too high is brought down to 18 in the box, without being refused.
    Esegui("set frmSommeSpia.txtNumeroEstrazioni 25\n");
    EXPECT_EQ(f().txtNumeroEstrazioni.Text(), "18");
}

} // namespace
