// The spy-number windows driven as the user drives them: the board, the search and its lists,
// the hand-over file, Esc, the refusals, the printouts and the text report.
#include "RigheStampate.h"
#include "SpieProva.h"
#include "ambata/FinestreProva.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "forecast/spies/FinestraSimpatici.h"
#include "vb/vb.h"

namespace {

using forecast::spie::frmNumeriSimpatici;

class SimpaticiFinestra : public prova::Cartella {
protected:
    // The archive must be written and the windows registered before the script opens one by name.
    // Board labels count from 0, so labels 4 and 11 choose 5 and 12. Leaving only wheel 1 ticked
    // makes the counts agree with the six draws worked by hand.
    void Apri() {
        Lotto(spieprova::Sei());
        finestreprova::RegistraFinestre();
        Esegui("open frmNumeriSimpatici\n"
               "set frmNumeriSimpatici.chkRuota(0) 0\nset frmNumeriSimpatici.chkRuota(11) 0\n"
               "set frmNumeriSimpatici.chkRuota(1) 1\n"
               "set frmNumeriSimpatici.DTPickerDa 05/01/2021\nset frmNumeriSimpatici.DTPickerA 16/01/2021\n"
               "click frmNumeriSimpatici.lblTabella(4)\nclick frmNumeriSimpatici.lblTabella(11)\n");
    }
    frmNumeriSimpatici& f() { return ui::form<frmNumeriSimpatici>(); }
    // Gives the raw bytes, so the comparisons also hold the CR LF line ends and the blank after
    // the wheel's name.
    std::string Simpatici() {
        std::string byte;
        common::LeggiFileIntero(dir.path() / "Datiutente" / "Simpatici.dat", byte);
        return byte;
    }
};

// Runs two searches on the same board, after following draws and then in the same draw, because
// they differ in which draws can be looked at and in whether the spies themselves are counted.
TEST_F(SimpaticiFinestra, BoardSearchListsAndHandOverFile) {
    Apri();
    EXPECT_EQ(f().lblSelezionati.Caption(), "2");
    EXPECT_EQ(f().cboQuanti.ListCount(), 2);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_EQ(f().lblTabella[4].BackColor(), ui::RGB(255, 255, 0));

    // Five following draws over six: only d1 is a spy draw; the spies count like any number.
    Esegui("click frmNumeriSimpatici.cmdCalcola\n");
    EXPECT_EQ(f().lblMessaggio.Caption(), "(Le ultime 5 estrazioni vengono considerate solo come successive)");
    // Only d1 has five draws after it inside the period, so one draw is considered.
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "1");
    auto righe = f().ListView1.Dump();
    // One header and 21 rows: d2 to d6 hold 25 numbers, but 7 comes three times and 1 and 5 twice.
    // 7 stands at position 2 in d3, d4 and d6, hence 3 in the second column.
    ASSERT_EQ(righe.size(), 22u);
    EXPECT_EQ(righe[0], "Estratti\tSortite\t1° p.\t2° p.\t3° p.\t4° p.\t5° p.");
    EXPECT_EQ(righe[1], "         7\t   3\t  0\t  3\t  0\t  0\t  0");
    EXPECT_EQ(righe[2], "         1\t   2\t  2\t  0\t  0\t  0\t  0");
    EXPECT_EQ(f().ListView2.Dump(), (std::vector<std::string>{"Formazione\tSortite", " 5-12\t 1"}));
    // After the wheel and the two dates the numbers follow the order of the list: by count,
    // highest first, then by value. So 7 (3 times) comes before 1 and 5 (twice), and then those
    // that came out once.
    EXPECT_EQ(Simpatici(), "BA \r\n05/01/2021\r\n16/01/2021\r\n7\r\n1\r\n5\r\n2\r\n3\r\n4\r\n8\r\n9\r\n10\r\n11\r\n12\r\n20\r\n"
                           "21\r\n22\r\n24\r\n31\r\n60\r\n61\r\n62\r\n63\r\n64\r\n");

    // The same draw: every draw is a spy draw, the spies are never counted, position columns by
    // spied position only.
    Esegui("set frmNumeriSimpatici.optStessaEstrazione 1\nset frmNumeriSimpatici.chkPosDetSpiati 1\n"
           "set frmNumeriSimpatici.chkPosizioneS(2) 1\nclick frmNumeriSimpatici.cmdCalcola\n");
    EXPECT_EQ(f().lblMessaggio.Caption(), "");
    // This counts the draws looked at, not those where a spy came out: all six are looked at,
    // though 5 or 12 stands in only four.
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "6");
    righe = f().ListView1.Dump();
    ASSERT_EQ(righe.size(), 3u) << "12 at position 2 of d1 is a spy";
    // At position 2, d3 and d4 both hold 7 and d2 holds 2. The 7 of d6 is left out because that
    // draw has neither 5 nor 12. Positions not asked for show a dash instead of a zero.
    EXPECT_EQ(righe[1], "         7\t   2\t-\t  2\t-\t-\t-");
    EXPECT_EQ(f().ListView2.Dump(), (std::vector<std::string>{"Formazione\tSortite", " 5\t 2", "12\t 1", " 5-12\t 1"}));
    EXPECT_EQ(Simpatici().substr(0, 33), "BA \r\n05/01/2021\r\n16/01/2021\r\n7\r\n2");

    // A board click clears both lists; an eleventh number is refused.
    Esegui("click frmNumeriSimpatici.lblTabella(20)\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    // Three numbers are already chosen here, so labels 30 to 36 bring the board to ten and label
    // 37 is the first refused. The choice of how many spies must come out together stops at 5, the
    // size of a draw.
    for (int k = 30; k < 38; ++k) Esegui("click frmNumeriSimpatici.lblTabella(" + std::to_string(k) + ")\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), "10");
    EXPECT_EQ(f().cboQuanti.ListCount(), 5);
    Esegui("click frmNumeriSimpatici.lblTabella(50)\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), "10");
    EXPECT_EQ(f().lblTabella[50].BackColor(), ui::RGB(192, 255, 255));
}

// Pairs are searched in following draws only: choosing Ambi selects that option and disables the
// same-draw one.
TEST_F(SimpaticiFinestra, AmbiTerniAndTheHandOverFileOfTheirNumbers) {
    Apri();
    Esegui("set frmNumeriSimpatici.cboSorte Ambi\n");
    EXPECT_TRUE(f().optEstrazioniSuccessive.Value());
    EXPECT_FALSE(f().optStessaEstrazione.Enabled());
    EXPECT_EQ(f().ListView1.ColumnHeaders()[0].Text, "Ambi");
    Esegui("set frmNumeriSimpatici.txtNumeroEstrazioni 1\nclick frmNumeriSimpatici.cmdCalcola\n");
    // Spy draws d1 to d5 with 5 or 12: d1, d2, d3, d4; one following draw each.
    EXPECT_EQ(f().ListView1.Count(), 40);
    EXPECT_EQ(f().ListView1.Dump()[1], "     1- 2\t   1\t-\t-\t-\t-\t-");
    const std::string file = Simpatici();
    EXPECT_EQ(file.substr(0, 35), "BA \r\n05/01/2021\r\n16/01/2021\r\n1\r\n2\r\n");
    int righe = 0;
    for (char c : file) righe += c == '\n' ? 1 : 0;
    EXPECT_EQ(righe, 3 + 80) << "each ambo's two numbers, fewer than 101";

    Esegui("set frmNumeriSimpatici.chkPosDetSpiati 1\nset frmNumeriSimpatici.chkPosizioneS(1) 1\n"
           "click frmNumeriSimpatici.cmdCalcola\n");
    // One position holds a single number of a draw, so a pair needs at least two of them.
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno 2 posizioni estrattive dei n. spiati!");
}

TEST_F(SimpaticiFinestra, TheOnlyDrawBoxSaysWhatItDoes) {
    Apri();
    EXPECT_EQ(Esegui("dump frmNumeriSimpatici.chkSola caption\n"), "Cerca nella SOLA estrazione indicata\n");
}

// Each case spoils one input, checks the message and the untouched list, then puts the inputs back
// so that the next refusal has a single cause.
TEST_F(SimpaticiFinestra, RefusalsLeaveTheWindowAsItWas) {
    Apri();
    Esegui("click frmNumeriSimpatici.cmdCalcola\n");
    const auto prima = f().ListView1.Dump();
    ASSERT_GT(prima.size(), 1u);
    // Six following draws in a period of six leave no draw that could be a spy draw, which the
    // window reports as an end date before the start date.
    const struct {
        const char* righe;
        const char* messaggio;
    } casi[] = {
        {"set frmNumeriSimpatici.txtNumeroEstrazioni 0\n", "E' necessario selezionare il numero di estrazioni successive !"},
        {"set frmNumeriSimpatici.txtNumeroEstrazioni 6\n", "Data finale minore della data iniziale !"},
        {"set frmNumeriSimpatici.chkPosDet 1\n", "E' necessario selezionare almeno una posizione estrattiva dei n. ricercati!"},
        {"set frmNumeriSimpatici.chkPosDetSpiati 1\n", "E' necessario selezionare almeno una posizione estrattiva dei n. spiati!"},
    };
    for (const auto& c : casi) {
        Esegui(std::string(c.righe) + "click frmNumeriSimpatici.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(f().ListView1.Dump(), prima) << c.messaggio;
        Esegui("set frmNumeriSimpatici.txtNumeroEstrazioni 5\nset frmNumeriSimpatici.chkPosDet 0\n"
               "set frmNumeriSimpatici.chkPosDetSpiati 0\n");
    }
    // k above the searched positions.
    Esegui("set frmNumeriSimpatici.cboQuanti #1\nset frmNumeriSimpatici.chkPosDet 1\nset frmNumeriSimpatici.chkPosizione(1) 1\n"
           "click frmNumeriSimpatici.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno 2 posizioni estrattive dei n. ricercati!");

    // Typing N above 18 leaves 18.
    Esegui("set frmNumeriSimpatici.txtNumeroEstrazioni 25\n");
    EXPECT_EQ(f().txtNumeroEstrazioni.Text(), "18");
}

TEST_F(SimpaticiFinestra, AHandOverFileThatCannotBeWrittenIsToldAndTheListsStay) {
    Apri();
    Esegui("click frmNumeriSimpatici.cmdCalcola\n");
    const std::string prima = Simpatici();
    // Proves that the first search did write the file; without this the replacement below would
    // test nothing.
    ASSERT_FALSE(prima.empty());
    // The file's folder turned into a directory of the same name: no file can be put in its place.
    const auto file = dir.path() / "Datiutente" / "Simpatici.dat";
    // The file has to go first, since a directory can't be created under a regular file's name.
    // The inner directory "x" keeps the new one from being empty, so it can't simply be removed or
    // replaced.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "x");
    Esegui("click frmNumeriSimpatici.cmdCalcola\n");
    ASSERT_FALSE(Messaggi().empty());
    // Compares only the start of the message; rfind with position 0 is a "starts with" test.
    EXPECT_EQ(Messaggi().back().rfind("Impossibile scrivere il file ", 0), 0u) << Messaggi().back();
    EXPECT_EQ(f().ListView1.Count(), 21);
    EXPECT_TRUE(f().cmdStampa.Enabled());
}

// As a new user tries it: click a number, press Esc while nothing runs, then "Calcola": the
// search runs whole. Only an Esc pressed during the search stops it, and the stopped search
// shows nothing new: empty lists, no count, no file, the bar back at its start.
TEST_F(SimpaticiFinestra, OnlyAnEscDuringTheSearchStopsItAndItShowsNothingNew) {
    Apri();
    // Label 28 adds 29, which is in none of the six draws, so the spy draws stay the same. Both
    // forms of Esc come while nothing runs and must not linger until the search starts.
    Esegui("click frmNumeriSimpatici.lblTabella(28)\nkey frmNumeriSimpatici Esc\nesc\n"
           "click frmNumeriSimpatici.cmdCalcola\n");
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "1");
    EXPECT_GT(f().ListView1.Count(), 0);
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
    const std::string scritto = Simpatici();
    EXPECT_NE(scritto, "");

    // The Esc is queued before the click, because the click runs the search to its end before the
    // script goes on. It is delivered when the search yields.
    Esegui("during-yield esc\nclick frmNumeriSimpatici.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "");
    EXPECT_EQ(f().ProgressBar1.Value(), 0);
    EXPECT_EQ(Simpatici(), scritto) << "the file of the last whole search stays";
}

// Ticking Check1 proposes the last draw, number 6, and empties the board. The OK button then puts
// the five numbers of the chosen draw on it.
TEST_F(SimpaticiFinestra, DrawLoaderFillsTheBoardFromOneWheel) {
    Apri();
    Esegui("set frmNumeriSimpatici.Check1 1\n");
    EXPECT_EQ(f().txtNumeroEstrazione.Text(), "6");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "del 16/01/2021");
    EXPECT_EQ(f().lblSelezionati.Caption(), "0") << "a valid index clears the board";
    Esegui("set frmNumeriSimpatici.txtNumeroEstrazione 4\nclick frmNumeriSimpatici.cmdOk\n");
    EXPECT_EQ(f().Selezionati(), (std::vector<int>{5, 7, 11, 21, 31}));
    // One index above the archive and one below it: both get the same message, and the five
    // numbers of draw 4 stay chosen.
    for (const char* indice : {"9", "0"}) {
        Esegui(std::string("set frmNumeriSimpatici.txtNumeroEstrazione ") + indice + "\nclick frmNumeriSimpatici.cmdOk\n");
        EXPECT_EQ(Messaggi().back(), "Ultima estrazione memorizzata n. 6") << indice;
        EXPECT_EQ(f().Selezionati().size(), 5u);
    }
    // The loader reads a draw from a single wheel, so a second ticked wheel unticks and disables
    // it.
    Esegui("set frmNumeriSimpatici.chkRuota(2) 1\n");
    EXPECT_FALSE(f().Check1.Enabled());
    EXPECT_EQ(f().Check1.Value(), 0);
}

TEST_F(SimpaticiFinestra, PrintoutsAndTextReport) {
    Apri();
    // Lists emptied after a search (more following draws than the window takes) print nothing:
    // not even the choice of lists opens.
    Esegui("click frmNumeriSimpatici.cmdCalcola\nset frmNumeriSimpatici.txtNumeroEstrazioni 25\n"
           "click frmNumeriSimpatici.cmdStampa\n");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "Non c'è nulla da stampare!");
    EXPECT_FALSE(f().frameSceltaStampa.Visible());
    Esegui("set frmNumeriSimpatici.txtNumeroEstrazioni 5\nclick frmNumeriSimpatici.cmdCalcola\n"
           "click frmNumeriSimpatici.cmdStampa\n");
    EXPECT_TRUE(f().frameSceltaStampa.Visible());
    // The number labels written over: the heading names the chosen numbers themselves.
    for (int k = 0; k <= 89; ++k) f().lblTabella[k].SetCaption("77");
    // The printer answer is queued before the click that asks for it; 2 is the number of copies.
    Esegui("answer printer 2\nclick frmNumeriSimpatici.cmdStampaListaSpiati\n");
    EXPECT_FALSE(f().frameSceltaStampa.Visible());
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "one page a copy";
    const auto righe = prova::RigheStampate(pagine[0]);
    const std::string titolo = "Quintara by Verdane - Numeri Simpatici/Spia ";
    // The title has 44 characters with its closing blank, so centring it on 100 columns gives
    // column 28, after 27 blanks.
    EXPECT_EQ(righe.at(0), std::string(27, ' ') + titolo);
    EXPECT_EQ(vb::Trim(righe.at(1)), "Numeri : 5 -12 - Dal 05/01/2021 al 16/01/2021");
    EXPECT_EQ(vb::Trim(righe.at(2)), "Sulle ruote :  BA nelle 5 estrazioni successive");

    const auto file = dir.path() / "report.txt";
    Esegui("answer save " + file.string() + "\nclick frmNumeriSimpatici.cmdPrintToFile\n");
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    EXPECT_EQ(byte.substr(0, 12), std::string(10, ' ') + "\r\n");
    EXPECT_NE(byte.find("\r\n" + std::string(29, ' ') + "Quintara - Numeri simpatici/Spia\r\n"), std::string::npos);
    // The row of 7 keeps the columns of the positions layout: value at 6, count at 16, then the
    // five positions from 23 in steps of 5.
    EXPECT_NE(byte.find("\r\n     7         3      0    3    0    0    0"), std::string::npos) << byte.substr(0, 1500);

    Esegui("click frmNumeriSimpatici.cmdGioca\nclick frmNumeriSimpatici.cmdHelp\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "4140");
}

} // namespace

namespace {

// Both spy windows of the Lotto keep their lists when the period, the interval or the wheels
// change (and the spy sums when a sum is typed): the printout and the text report head the lists
// with the search that made them. An emptied list gives out nothing.
class SpieFinestre : public prova::Cartella {};

// Runs one sequence on both windows: search, change the inputs, print and save, then empty the
// list and try again. The headings must carry the first inputs although the controls already show
// others.
TEST_F(SpieFinestre, PrintoutsAndReportsHeadTheListsWithTheirSearch) {
    struct Caso {
        std::string w, dopo; // the window; its inputs changed after the search
        std::string valori, intervallo, svuota;
    };
    // For the sums the same draw is used: 45 is 5 + 40 in d1, and 17 is 5 + 12 in d1 or 7 + 10 and
    // 8 + 9 in d3. The heading keeps the order in which they were typed, 45 before 17.
    const Caso casi[] = {
        {"frmNumeriSimpatici", "set frmNumeriSimpatici.optStessaEstrazione 1\n", "Numeri : 5 -12",
         " nelle 5 estrazioni successive", "click frmNumeriSimpatici.lblTabella(20)\n"},
        {"frmSommeSpia",
         "set frmSommeSpia.optEstrazioniSuccessive 1\nset frmSommeSpia.txtNumeroEstrazioni 3\n"
         "set frmSommeSpia.txtSommaTot(3) 60\nleave frmSommeSpia.txtSommaTot(3)\n",
         "Somme : 45 -17", " nella stessa estrazione", "set frmSommeSpia.cboSorte Ambi\n"},
    };
    Lotto(spieprova::Sei());
    finestreprova::RegistraFinestre();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.w);
        const std::string w = c.w + ".";
        // Wheel 6 is unticked here so that ticking it after the search is a real change, which the
        // heading must not pick up.
        Esegui("open " + c.w + "\nset " + w + "chkRuota(0) 0\nset " + w + "chkRuota(11) 0\nset " + w +
               "chkRuota(6) 0\nset " + w + "chkRuota(1) 1\nset " + w + "DTPickerDa 05/01/2021\nset " + w + "DTPickerA 16/01/2021\n");
        if (c.w == "frmSommeSpia")
            Esegui("set frmSommeSpia.optStessaEstrazione 1\nset frmSommeSpia.txtSommaTot(1) 45\n"
                   "leave frmSommeSpia.txtSommaTot(1)\nset frmSommeSpia.txtSommaTot(2) 17\nleave frmSommeSpia.txtSommaTot(2)\n");
        else
            Esegui("click frmNumeriSimpatici.lblTabella(4)\nclick frmNumeriSimpatici.lblTabella(11)\n");
        Esegui("click " + w + "cmdCalcola\n");
        // Both windows are reached by name, so the list is found by its control name. The
        // reference belongs to the open window and is not used after the close at the end of the
        // loop.
        auto& lista = dynamic_cast<ui::ListView&>(*ui::app().FindLoaded(c.w)->FindControl("ListView1"));
        const auto righe = lista.Dump();
        ASSERT_GT(righe.size(), 1u);
        Esegui("set " + w + "DTPickerDa 07/01/2021\nset " + w + "DTPickerA 14/01/2021\nset " + w + "chkRuota(6) 1\n" +
               c.dopo);
        // The heading checks mean something only if the new period, wheel and interval left the
        // list in place, so the test stops here if they did not.
        ASSERT_EQ(lista.Dump(), righe);
        const std::string periodo = " Dal 05/01/2021 al 16/01/2021";

        // Printed documents pile up over both windows, so the check is for one more than before.
        const std::size_t stampati = platform.Documents().size();
        Esegui("answer printer 1\nclick " + w + "cmdStampa\nclick " + w + "cmdStampaListaSpiati\n");
        ASSERT_EQ(platform.Documents().size(), stampati + 1);
        const auto stampate = prova::RigheStampate(platform.Documents().back().Pages.at(0));
        ASSERT_GT(stampate.size(), 3u);
        EXPECT_EQ(vb::Trim(stampate[1]), c.valori + " -" + periodo);
        EXPECT_EQ(vb::Trim(stampate[2]), "Sulle ruote :  BA" + c.intervallo);
        const auto file = dir.path() / (c.w + ".txt");
        Esegui("answer save " + file.string() + "\nclick " + w + "cmdPrintToFile\n");
        std::string byte;
        ASSERT_TRUE(common::LeggiFileIntero(file, byte));
        EXPECT_NE(byte.find(" " + c.valori + "\r\n"), std::string::npos) << byte.substr(0, 600);
        EXPECT_NE(byte.find(periodo + c.intervallo + "\r\n"), std::string::npos) << byte.substr(0, 600);

        // Messages pile up too. Only those after this mark are compared: one refusal from the
        // print button and one from the text report.
        const std::size_t letti = Messaggi().size();
        Esegui(c.svuota + "click " + w + "cmdStampa\nanswer save " + (dir.path() / "vuoto.txt").string() + "\nclick " +
               w + "cmdPrintToFile\n");
        const auto messaggi = Messaggi();
        EXPECT_EQ(std::vector<std::string>(messaggi.begin() + static_cast<std::ptrdiff_t>(letti), messaggi.end()),
                  (std::vector<std::string>{"Non c'è nulla da stampare!", "Non c'è nulla da stampare!"}));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "vuoto.txt"));
        // The refused report never asks for a file name, so its queued answer is still waiting.
        // Left there, it could be taken by a dialog of the next window.
        platform.ClearAnswers();
        Esegui("close " + c.w + "\n");
    }
}

} // namespace
