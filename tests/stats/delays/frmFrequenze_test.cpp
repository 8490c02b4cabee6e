// The frequencies window driven as the user drives it: the grid by frequency and by
// number, the hand-over file, the top 15, the split, the highlight, the quick periods,
// the printout and the text report; on a small archive and on the demo folder.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "RigheStampate.h"
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "stats/Windows.h"
#include "stats/delays/Frequenze.h"
#include "stats/delays/frmFrequenze.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <filesystem>
#include <sstream>

using prova::Estrazione;
using testsupport::ReadFile;

namespace {

using ritardiprova::Vuota;

// Bari and Cagliari on three draws; the Thursday draw has Bari alone.
std::vector<common::RecordEstrazione> ArchivioFinestraFrequenze() {
    // Wheels are stored by position, Bari at 0 and Cagliari at 1. The other nine places get Vuota,
    // so a draw has its eleven wheels even when only one or two of them drew.
    auto ruote = [](prova::Ruota ba, prova::Ruota ca) {
        std::vector<prova::Ruota> r(11, Vuota);
        r[0] = ba;
        r[1] = ca;
        return r;
    };
    // Five wheel draws give 25 numbers. 1 comes out on Bari in all three draws and on Cagliari in
    // the first; 2 on Bari in the first and third and on Cagliari in the third. The other 18 come
    // out once, so 4 + 3 + 18 = 25. The order inside a wheel matters too, because the positions
    // test counts the first number alone.
    return {
        Estrazione("05/01/2021", ruote({1, 2, 3, 4, 5}, {1, 11, 21, 31, 41})),
        Estrazione("07/01/2021", ruote({1, 6, 7, 8, 9}, Vuota)),
        Estrazione("09/01/2021", ruote({2, 1, 12, 13, 14}, {2, 22, 32, 42, 52})),
    };
}

// The grid of that archive on Bari and Cagliari: 1 (4), 2 (3), then the numbers out
// once, then those never out, each group in ascending order.
std::vector<int> OrdineAtteso() {
    std::vector<int> n{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 21, 22, 31, 32, 41, 42, 52};
    // Appending in rising order, and only what is not there yet, brings the list to exactly 90
    // entries, one for each cell of the grid. The first one appended is 10, at index 20.
    for (int k = 1; k <= 90; ++k)
        if (std::find(n.begin(), n.end(), k) == n.end()) n.push_back(k);
    return n;
}

// Fixture on the small archive. A test usually calls Calcola to open the window and count, sends
// further script lines through Esegui, then reads the window's controls, the files under dir, and
// what the platform recorded.
class Frequenze : public prova::Cartella {
protected:
    // The small archive is loaded for each test before its body runs. A test that needs other
    // draws calls Apri again with its own archive before it opens the window.
    void SetUp() override {
        prova::Cartella::SetUp();
        Apri(ArchivioFinestraFrequenze());
    }
    // Loads the archive and prepares what the window works with, but opens nothing: the scripts
    // open the window by name, so the registration has to come before the first of them.
    void Apri(const std::vector<common::RecordEstrazione>& archivio) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::SettaRestrizioni();
        stats::RegisterStatsWindows();
    }
    stats::frmFrequenze& f() { return ui::form<stats::frmFrequenze>(); }
    // Runs the lines; a failed line fails the test. Answers what the script printed.
    std::string Esegui(const std::string& testo) {
        // The output serves twice, as the failure text and as the answer. The check is an EXPECT
        // because the ASSERT macros can't be used in a function that returns a value.
        std::istringstream in(testo);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
        return out.str();
    }
    // Bari and Cagliari over the whole small archive, then the calculation.
    void Calcola(const std::string& altro = "") {
        // The extra lines go after the wheels and dates and before the click, so they can replace
        // a default: the report test passes a later end date this way. Each extra line must end
        // with a newline, or it would run into the click command.
        Esegui("open frmFrequenze\n"
               "set frmFrequenze.chkRuota(1) 1\n"
               "set frmFrequenze.chkRuota(2) 1\n"
               "set frmFrequenze.DTPickerDa 05/01/2021\n"
               "set frmFrequenze.DTPickerA 09/01/2021\n" +
               altro + "click frmFrequenze.cmdCalcola\n");
    }
    // One "number:frequency" text per cell, in cell order, so that a whole grid compares in one
    // check. A cell with nothing in it gives ":" alone.
    std::vector<std::string> Griglia() {
        std::vector<std::string> celle;
        for (int k = 0; k <= 89; ++k) celle.push_back(f().lblNumero[k].Caption() + ":" + f().lblValore[k].Caption());
        return celle;
    }
    // getline cuts at the LF and leaves the CR on the line, where it is checked and then removed.
    // An empty piece has no last character to read, so a blank stands in for it and makes the
    // check fail.
    std::vector<std::string> RigheFile(const std::filesystem::path& file) {
        std::vector<std::string> righe;
        std::istringstream in(ReadFile(file));
        for (std::string r; std::getline(in, r);) {
            EXPECT_EQ(r.empty() ? ' ' : r.back(), '\r') << "lines end with CR LF";
            if (!r.empty() && r.back() == '\r') r.pop_back();
            righe.push_back(r);
        }
        return righe;
    }
    // When the grid is ordered by frequency this file gets 33 lines: the wheels, the first date,
    // the last date and thirty places for numbers.
    std::filesystem::path FileFrequenze() { return dir / "Datiutente/Frequenze.dat"; }
    // Apri has already set the restrictions by the time a test calls this, so they are set again
    // once both the switch and its value are written.
    void Restrizione(const char* interruttore, const char* chiave, const std::string& valore) {
        common::ScriviImpostazioni("Restrizioni", {{interruttore, "Y"}});
        common::ScriviImpostazioni("Restrizioni", {{chiave, valore}});
        common::SettaRestrizioni();
    }

    // Tied to the fixture's own platform and folder, so the messages, documents and events that a
    // script causes are the ones the tests read back. Both belong to the base class and therefore
    // exist before this member is built.
    script::Runner runner{platform, dir.path()};
};

// A printer that fails at the end of every job.
class StampanteGuasta : public ui::HeadlessPlatform {
public:
    // Only the print step is replaced. Answers and recorded events still work as in the headless
    // platform, so the test can read the error box from this object.
    void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
};

// The 23 characters in front of a split row's numbers: its label from column 3, its
// total from column 15.
std::string Prefisso(const std::string& etichetta, const std::string& totale) {
    // Both replacements put in as many characters as they take out, so the length stays 23. With "
    // 0" and "  14" the label's digit lands in column 7 and the total in columns 17 and 18. A
    // six-digit total fills columns 15 to 20 and still fits.
    std::string p(23, ' ');
    p.replace(2, etichetta.size(), etichetta);
    p.replace(14, totale.size(), totale);
    return p;
}

// A line of blanks with texts right-aligned so that each ends at its column.
std::string RigaACampi(std::size_t lunghezza, std::vector<std::pair<std::size_t, std::string>> campi) {
    // Each pair holds the column, counted from 1, where a text ends. {34, "20000"} starts at index
    // 29 and fills columns 30 to 34, while {34, "4"} fills column 34 alone. The column must not be
    // smaller than the text's length, because the unsigned subtraction would wrap, nor greater
    // than the line's length, or the line would grow.
    std::string r(lunghezza, ' ');
    for (const auto& [fine, testo] : campi) r.replace(fine - testo.size(), testo.size(), testo);
    return r;
}

// Counts line ends, so a last line without its LF would not be counted.
std::size_t RigheDi(const std::string& testo) { return static_cast<std::size_t>(std::count(testo.begin(), testo.end(), '\n')); }

TEST_F(Frequenze, GridByFrequencyGradesTheCellsAndHandsOverTheThirtyFirst) {
    Calcola();
    const auto ordine = OrdineAtteso();
    EXPECT_EQ(Griglia()[0], "1:4");
    EXPECT_EQ(Griglia()[1], "2:3");
    // Twenty different numbers came out, so cell 19 holds the last of them and cell 20 starts the
    // group that never did.
    EXPECT_EQ(Griglia()[19], "52:1");
    EXPECT_EQ(Griglia()[20], "10:0");
    for (int k = 0; k <= 89; ++k) EXPECT_EQ(f().lblNumero[k].Caption(), std::to_string(ordine[static_cast<std::size_t>(k)]));
    // 2 / 18 x 2 is 0.222, shown with one decimal and a comma.
    EXPECT_EQ(f().Label2.Caption(), "Estrazioni considerate :  3      -     Sortita media : 0,2");
    // Expected frequency 2 / 18 x 2 wheels: every number out is far above it, the rest far below.
    EXPECT_EQ(f().lblColor[0].BackColor(), stats::ColoreClasse(0));
    // Cells 19 and 20 are the border between numbers out once and numbers never out, and the
    // colour class jumps there from 0 to 12 with none of the classes between.
    EXPECT_EQ(f().lblColor[19].BackColor(), stats::ColoreClasse(0));
    EXPECT_EQ(f().lblColor[20].BackColor(), stats::ColoreClasse(12));
    EXPECT_TRUE(f().lblValore[0].Visible());
    EXPECT_TRUE(f().FrameSingole.Visible());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());

    // The file holds the wheels joined without a blank, the two dates, then the first thirty
    // cells. Twenty of those are numbers that came out; the last ten are the lowest that never
    // did, 10 and 15 to 20, then 23 to 25.
    std::vector<std::string> attese{"BACA", "05/01/2021", "09/01/2021"};
    for (int k = 0; k < 30; ++k) attese.push_back(std::to_string(ordine[static_cast<std::size_t>(k)]));
    EXPECT_EQ(RigheFile(FileFrequenze()), attese);
}

TEST_F(Frequenze, FewAllowedNumbersLeaveEmptyCellsAndTheOrderByNumberHandsNothingOver) {
    // The value has one character for each number, 1 to 90, and "1" allows it: 85 zeros leave only
    // 86 to 90.
    Restrizione("Numero", "Numeri", std::string(85, '0') + "11111"); // 86 to 90
    Calcola();
    EXPECT_EQ(Griglia()[0], "86:0");
    EXPECT_EQ(Griglia()[4], "90:0");
    EXPECT_EQ(Griglia()[5], ":");
    auto righe = RigheFile(FileFrequenze());
    // The 33 lines remain even with five numbers to write. After the three heading lines the fifth
    // number stands at index 7, and the 25 places left over are written as empty lines.
    ASSERT_EQ(righe.size(), 33u);
    EXPECT_EQ(righe[7], "90");
    EXPECT_EQ(righe[8], "");
    EXPECT_EQ(righe[32], "");

    // Only number 1 is excluded now, so 89 cells fill, from 2 to 90, and the last stays empty.
    Restrizione("Numero", "Numeri", "0" + std::string(89, '1'));
    // A known text is put in the file first, so that any write by the count in number order would
    // show.
    testsupport::WriteFile(FileFrequenze(), "vecchio\r\n");
    Esegui("set frmFrequenze.optNumero 1\n");
    EXPECT_FALSE(f().FrameSingole.Visible()) << "a new order hides the result";
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmFrequenze.cmdCalcola\n");
    EXPECT_EQ(Griglia()[0], "2:3");
    EXPECT_EQ(Griglia()[88], "90:0");
    EXPECT_EQ(Griglia()[89], ":");
    EXPECT_EQ(ReadFile(FileFrequenze()), "vecchio\r\n");
}

TEST_F(Frequenze, TopFifteenOfEachWheelMostAndLeastFrequent) {
    Esegui("open frmFrequenze\n"
           "set frmFrequenze.chkRuota(0) 1\n"
           "set frmFrequenze.chkTop15 1\n");
    EXPECT_TRUE(f().FraTop.Visible());
    EXPECT_EQ(f().optFrequenza.Caption(), "più &frequenti");
    EXPECT_EQ(f().optNumero.Caption(), "meno f&requenti");
    EXPECT_TRUE(f().FrameTop15.Visible());
    Esegui("set frmFrequenze.DTPickerDa 05/01/2021\nclick frmFrequenze.cmdCalcola\n");
    // The 150 labels run in one sequence, fifteen to a wheel, so wheel w starts at 15 * w. The
    // values come from lblRitTop10, which holds frequencies in this window.
    auto riga = [this](int w) {
        std::string s;
        for (int j = 0; j <= 14; ++j)
            s += f().lblTop10[15 * w + j].Caption() + ":" + f().lblRitTop10[15 * w + j].Caption() + " ";
        return s;
    };
    // Bari drew 15 numbers in three draws: 3 + 2 + ten numbers out once. That makes only twelve
    // different numbers, so the lowest three never out, 10, 11 and 15, fill the row.
    EXPECT_EQ(riga(0), "1:3 2:2 3:1 4:1 5:1 6:1 7:1 8:1 9:1 12:1 13:1 14:1 10:0 11:0 15:0 ");
    // Cagliari drew twice with no number repeated, which gives ten entries of 1 and then the
    // lowest five of 0.
    EXPECT_EQ(riga(1), "1:1 2:1 11:1 21:1 22:1 31:1 32:1 41:1 42:1 52:1 3:0 4:0 5:0 6:0 7:0 ");
    // A wheel that never drew still gets a full row, with ties in ascending order.
    EXPECT_EQ(riga(9), "1:0 2:0 3:0 4:0 5:0 6:0 7:0 8:0 9:0 10:0 11:0 12:0 13:0 14:0 15:0 ");
    EXPECT_EQ(f().Label2.Caption(), "") << "no summary line";
    EXPECT_FALSE(std::filesystem::exists(FileFrequenze())) << "no hand-over file";
    EXPECT_EQ(f().ProgressBar1.Value(), 10);

    // The same option button that orders the plain grid by number asks for the least frequent in
    // this mode. The numbers never out come first, lowest first, and are more than enough to fill
    // Bari's row.
    Esegui("set frmFrequenze.optNumero 1\nclick frmFrequenze.cmdCalcola\n");
    EXPECT_EQ(riga(0), "10:0 11:0 15:0 16:0 17:0 18:0 19:0 20:0 21:0 22:0 23:0 24:0 25:0 26:0 27:0 ");

    // A single wheel hides the top 15 and takes the normal order back.
    Esegui("set frmFrequenze.chkRuota(3) 1\n");
    EXPECT_FALSE(f().FraTop.Visible());
    EXPECT_EQ(f().chkTop15.Value(), ui::vbUnchecked);
    EXPECT_EQ(f().optFrequenza.Caption(), "per &frequenza");
    EXPECT_TRUE(f().fraOrdina.Enabled());
    EXPECT_FALSE(f().FrameTop15.Visible());
    EXPECT_FALSE(f().FrameSingole.Visible());
}

TEST_F(Frequenze, HighlightUpToFiveNumbersInTheGridAndTheTopFifteen) {
    Calcola();
    Esegui("click frmFrequenze.cmdTrova\n");
    EXPECT_TRUE(f().picEvidenzia.Visible());
    // The first box is typed into, so its text passes through the key filter, which drops the
    // letter. The second is set directly.
    Esegui("type frmFrequenze.txtEstratto(1) a2\n"
           "set frmFrequenze.txtEstratto(2) 52\n"
           "click frmFrequenze.cmdOk\n");
    EXPECT_EQ(f().txtEstratto[1].Text(), "2") << "only digits can be typed";
    EXPECT_FALSE(f().picEvidenzia.Visible());
    // A cell counts as highlighted only when both colours match. The numbers come back in grid
    // order, not in the order of the boxes.
    auto evidenziate = [this] {
        std::vector<std::string> n;
        for (int k = 0; k <= 89; ++k)
            if (f().lblNumero[k].BackColor() == 255u && f().lblNumero[k].ForeColor() == 65535u)
                n.push_back(f().lblNumero[k].Caption());
        return n;
    };
    EXPECT_EQ(evidenziate(), (std::vector<std::string>{"2", "52"}));
    EXPECT_EQ(f().lblNumero[0].ForeColor(), 12582912u);
    EXPECT_EQ(f().lblNumero[0].BackColor(), f().BackColor());
    // The highlight finds the numbers the grid was given, whatever a label's text says.
    f().lblNumero[0].SetCaption("52");
    // No new number is entered, so 2 and 52 are highlighted again. Cell 0 still stands for number
    // 1, although its label now reads 52, and must stay plain.
    Esegui("click frmFrequenze.cmdTrova\nclick frmFrequenze.cmdOk\n");
    EXPECT_EQ(f().lblNumero[0].BackColor(), f().BackColor());

    // An empty box or 0 keeps the slot's earlier number; a new calculation keeps the highlight.
    Esegui("click frmFrequenze.cmdTrova\n"
           "set frmFrequenze.txtEstratto(1) \"\"\n"
           "set frmFrequenze.txtEstratto(2) 0\n"
           "set frmFrequenze.txtEstratto(3) 7\n"
           "click frmFrequenze.cmdOk\n"
           "click frmFrequenze.cmdCalcola\n");
    // 2 survives the emptied first box and 52 the 0 in the second, while 7 joins from the third.
    // The recount has also given cell 0 its own label back, so 52 is found only once.
    EXPECT_EQ(evidenziate(), (std::vector<std::string>{"2", "7", "52"}));

    // A number past 90 is refused when the box is left.
    f().txtEstratto[4].SetText("95");
    int annulla = 0;
    // Setting the text does not leave the box, so the check is called directly. It answers through
    // its argument, where 1 keeps the user in the box.
    f().txtEstratto[4].Validate(annulla);
    EXPECT_EQ(annulla, 1);
    EXPECT_EQ(Messaggi().back(), "inserisci un numero tra 1 e 90 !");
    f().txtEstratto[4].SetText("90");
    // The flag is set back by hand, or the 1 from the refusal would still be there after a valid
    // number.
    annulla = 0;
    f().txtEstratto[4].Validate(annulla);
    EXPECT_EQ(annulla, 0);

    Esegui("click frmFrequenze.cmdTrova\nclick frmFrequenze.cmdAnnulla\n");
    EXPECT_TRUE(evidenziate().empty());
    EXPECT_TRUE(f().picEvidenzia.Visible()) << "the panel stays open";
    EXPECT_EQ(f().txtEstratto[3].Text(), "");
    // The stored numbers must go to zero along with the boxes. Since an empty box keeps its slot's
    // earlier number, a value left there would come back at the next OK.
    EXPECT_EQ(f().NumeriEvidenziati, (std::array<std::int16_t, 6>{}));

    // The top 15 take the same highlight.
    Esegui("set frmFrequenze.txtEstratto(1) 14\nclick frmFrequenze.cmdOk\n"
           "set frmFrequenze.chkRuota(0) 1\nset frmFrequenze.chkTop15 1\nclick frmFrequenze.cmdCalcola\n");
    // Bari's row begins 1 to 9, 12, 13, 14, so the highlighted 14 is at index 11 and its plain
    // neighbour 13 at index 10.
    EXPECT_EQ(f().lblTop10[11].Caption(), "14");
    EXPECT_EQ(f().lblTop10[11].BackColor(), 255u);
    EXPECT_EQ(f().lblTop10[10].BackColor(), f().BackColor());
}

TEST_F(Frequenze, RefusalsChangeNoResult) {
    Calcola();
    const auto prima = Griglia();
    // With the file of the first count gone, its absence at the end shows that none of the refused
    // counts wrote it.
    std::filesystem::remove(FileFrequenze());
    // The first click is refused because positions are asked for and none is ticked. The option is
    // then switched off again, so that the second click meets only the reversed dates.
    Esegui("set frmFrequenze.chkPosDet 1\nclick frmFrequenze.cmdCalcola\n"
           "set frmFrequenze.DTPickerDa 09/01/2021\nset frmFrequenze.DTPickerA 05/01/2021\n"
           "set frmFrequenze.chkPosDet 0\nclick frmFrequenze.cmdCalcola\n");
    EXPECT_EQ(Griglia(), prima);
    Esegui("set frmFrequenze.chkRuota(1) 0\nset frmFrequenze.chkRuota(2) 0\nclick frmFrequenze.cmdCalcola\n");
    // One message for each click. At the third click the dates are still reversed, yet only the
    // missing wheel is told, so the wheels are checked before the dates.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"E' necessario selezionare almeno una posizione estrattiva !",
                                                    "Data fine minore della data inizio",
                                                    "E' necessario selezionare almeno una ruota!"}));
    EXPECT_FALSE(std::filesystem::exists(FileFrequenze()));
}

// Esc stops the count, of the grid as of the top 15: the cells stay empty, nothing is handed
// over, the inputs come back and the next count is whole; the close box stops it too.
TEST_F(Frequenze, EscOrTheCloseBoxStopsTheCountAndItShowsNothing) {
    Calcola();
    const auto intera = Griglia();
    std::filesystem::remove(FileFrequenze());
    // The during-yield lines are given before the click and take effect while the count is
    // running. The two dumps come before the Esc, so they show the controls switched off during
    // the count.
    const std::string durante = Esegui("during-yield dump frmFrequenze.cmdCalcola enabled\n"
                                       "during-yield dump frmFrequenze.chkRuota(1) enabled\n"
                                       "during-yield esc\nclick frmFrequenze.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(Griglia(), std::vector<std::string>(90, ":"));
    EXPECT_EQ(f().Label2.Caption(), "");
    EXPECT_FALSE(std::filesystem::exists(FileFrequenze()));
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().chkRuota[1].Enabled());
    EXPECT_FALSE(f().cmdStampa.Enabled()) << "the emptied grid is nothing to print";
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    Esegui("click frmFrequenze.cmdCalcola\n");
    EXPECT_EQ(Griglia(), intera);
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    EXPECT_TRUE(std::filesystem::exists(FileFrequenze()));

    Esegui("set frmFrequenze.chkRuota(0) 1\nset frmFrequenze.chkTop15 1\nclick frmFrequenze.cmdCalcola\n");
    // Makes sure the top 15 was filled by a whole count, so that the empty labels below come from
    // the stopped one.
    ASSERT_EQ(f().lblTop10[0].Caption(), "1");
    Esegui("during-yield esc\nclick frmFrequenze.cmdCalcola\n");
    // The first and last label of the first wheel, and the last label of the tenth: 15 * 9 + 14 =
    // 149.
    for (int i : {0, 14, 149}) EXPECT_EQ(f().lblTop10[i].Caption() + ":" + f().lblRitTop10[i].Caption(), ":") << i;

    Esegui("during-yield close frmFrequenze\nclick frmFrequenze.cmdCalcola\n");
    EXPECT_EQ(ui::app().FindLoaded("frmFrequenze"), nullptr);
}

TEST_F(Frequenze, PositionsRestrictTheCountAndTheExpectedFrequency) {
    // Only the first number of each wheel counts. 1 is first on Bari in two draws and on Cagliari
    // in one; 2 is first on both wheels in the last draw. That gives 3 + 2, one for each of the
    // five wheel draws, and 0 for every other number.
    Calcola("set frmFrequenze.chkPosDet 1\nset frmFrequenze.chkPosizione(1) 1\n");
    EXPECT_TRUE(f().chkPosizione[2].Enabled());
    EXPECT_EQ(Griglia()[0], "1:3");
    EXPECT_EQ(Griglia()[1], "2:2");
    EXPECT_EQ(Griglia()[2], "3:0");
    // 2 / 18 x 2 wheels x 1 / 5.
    EXPECT_DOUBLE_EQ(f().SortitaMedia, 2.0 / 18 * 2 * 0.2);
    Esegui("set frmFrequenze.chkPosizione(2) 1\n");
    EXPECT_EQ(Griglia()[0], ":") << "a new position empties the grid";
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
}

TEST_F(Frequenze, HandOverFileThatCannotBeWrittenIsToldAndTheGridStays) {
    // A plain file takes the folder's name, so the hand-over file can't be created inside it.
    testsupport::WriteFile(dir / "Datiutente", "a file where the folder should be");
    Calcola();
    EXPECT_EQ(Griglia()[0], "1:4");
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0].rfind("Impossibile scrivere il file ", 0), 0u) << Messaggi()[0];
}

TEST_F(Frequenze, QuickPeriodsMoveOnlyThePickers) {
    // The end date is moved off the last draw first, so the check below shows that choosing a
    // quick period sets the end again as well as the start.
    Esegui("open frmFrequenze\nset frmFrequenze.DTPickerA 07/01/2021\n");
    EXPECT_FALSE(f().cboSceltaTipo.Enabled());
    // Fewer than 180 draws: the first draw.
    Esegui("set frmFrequenze.chkSpeciale 1\n");
    EXPECT_TRUE(f().cboSceltaTipo.Enabled());
    EXPECT_EQ(f().cboSceltaTipo.BackColor(), 16777215u);
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "05/01/2021");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "09/01/2021");
    Esegui("set frmFrequenze.DTPickerDa 07/01/2021\nset frmFrequenze.cboSceltaTipo \"a partire dal 14/9/1946\"\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "09/01/2021"); // draw 3950 is past the end
    // Draw 2 is the one of 07/01/2021. Switching the quick periods off takes the start from this
    // saved setting, not from the date the picker had before.
    common::ScriviImpostazioni("Settings", {{"InizioRicerca", "2"}});
    Esegui("set frmFrequenze.chkSpeciale 0\n");
    EXPECT_FALSE(f().cboSceltaTipo.Enabled());
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "07/01/2021");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "09/01/2021");
}

TEST_F(Frequenze, SplitByDecinaAndQuindicinaIgnoresTheNumberRestriction) {
    // Number 1 is excluded, yet the split below still lists it with its 4 and adds it to the
    // totals.
    Restrizione("Numero", "Numeri", "0" + std::string(89, '1'));
    Calcola("set frmFrequenze.chkDecineQuindicine 1\nset frmFrequenze.chkQta 1\n");
    EXPECT_TRUE(f().fraDecineQuindicine.Visible());
    EXPECT_TRUE(f().ListView[0].Visible());
    const std::string out = Esegui("dump frmFrequenze.ListView(0)\ndump frmFrequenze.ListView(1)\n");
    // The decina labelled 0 covers 1 to 10 and adds up to 4 + 3 + 7 x 1 = 14. 10 never came out,
    // so it is left out of the list instead of showing a 0.
    EXPECT_EQ(out.substr(0, out.find("\n    1\t")),
              "Decina\tQuantità\tNumeri\n"
              "    0\t  14\t 1 (4). 2 (3). 3 (1). 4 (1). 5 (1). 6 (1). 7 (1). 8 (1). 9 (1).");
    EXPECT_NE(out.find("\n    5\t   1\t52 (1).\n"), std::string::npos) << out;
    // The first quindicina covers 1 to 15: the same 14, plus 11, 12, 13 and 14 out once each,
    // makes 18.
    EXPECT_NE(out.find("Quind.\tQuantità\tNumeri\n    1\t  18\t"), std::string::npos) << out;
    // Back from the split, the panel of the mode shows again.
    Esegui("set frmFrequenze.chkDecineQuindicine 0\n");
    EXPECT_FALSE(f().ListView[0].Visible());
    EXPECT_TRUE(f().FrameSingole.Visible());
    EXPECT_FALSE(f().FrameTop15.Visible());
}

TEST_F(Frequenze, ReportOfTheGridAndOfTheSplit) {
    // Every number of the decina 1 to 10 out on Bari, so its row runs over two lines.
    auto archivio = ArchivioFinestraFrequenze();
    // The fourth draw gives Bari alone. Its 10 completes the first decina, whose total goes from
    // 14 to 15.
    archivio.push_back(Estrazione("12/01/2021", {{10, 20, 30, 40, 50}}));
    Apri(archivio);
    Calcola("set frmFrequenze.DTPickerA 12/01/2021\nset frmFrequenze.chkDecineQuindicine 1\nset frmFrequenze.chkQta 1\n");
    const auto file = dir / "Frequenze.txt";
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmFrequenze.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("Frequenze_BA_CA.txt"), std::string::npos) << out;
    const auto righe = RigheFile(file);
    ASSERT_GE(righe.size(), 60u);
    EXPECT_EQ(righe[0], std::string(10, ' '));
    // The comparison stops after the fixed part of the title: 18 blanks and 23 characters.
    EXPECT_EQ(righe[1].substr(0, 41), std::string(18, ' ') + "Quintara - Frequenze - ") << "44 characters: 18 blanks";
    EXPECT_EQ(righe[3], std::string(28, ' ') + " Sulla ruota/e di BA CA ");
    EXPECT_EQ(righe[4], std::string(26, ' ') + "Dal 05/01/2021 al 12/01/2021");
    EXPECT_EQ(righe[5], std::string(40, ' '));
    EXPECT_EQ(righe[6], std::string(10, ' '));
    EXPECT_EQ(righe[7], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[8], "");
    EXPECT_EQ(righe[10], std::string(17, ' ') + "*--------*-----------*   *--------*-----------*");
    EXPECT_EQ(righe[11], std::string(17, ' ') + "| Numero | Frequenza |   | Numero | Frequenza |");
    // Cell 0 (1, out 4 times) beside cell 45.
    EXPECT_EQ(righe[14], RigaACampi(60, {{22, "1"}, {34, "4"}, {47, f().lblNumero[45].Caption()}, {59, "0"}}));
    // The 90 cells print as 45 rows of two, cell i beside cell i + 45, and each row is exactly 60
    // characters long.
    for (int i = 14; i < 59; ++i) EXPECT_EQ(righe[static_cast<std::size_t>(i)].size(), 60u) << i;
    EXPECT_EQ(righe[59], std::string(10, ' '));
    EXPECT_EQ(righe[61], "*--------*-----------*------------------------------------------------------------------*");
    EXPECT_EQ(righe[62], "| Decina | Frequenza | Numeri                                                           |");
    const std::string decina0 = testsupport::Cella(f().ListView[0], 1, "Numeri");
    ASSERT_GE(decina0.size(), 64u);
    // The row breaks after the first full stop at or beyond index 58, so an entry is never cut in
    // two. The nine entries for 1 to 9 take 7 characters each and end at index 62, so the cut
    // falls at 63 and " 10 (1)." goes to the next line.
    const std::size_t taglio = decina0.find('.', 58) + 1;
    EXPECT_EQ(righe[65].substr(0, 23), Prefisso("    0", "  15"));
    EXPECT_EQ(righe[65].substr(23), decina0.substr(0, taglio));
    EXPECT_EQ(righe[66], std::string(23, ' ') + decina0.substr(taglio));
    // Searched for instead of read at a fixed index, because its place depends on how many lines
    // the decine above it take.
    EXPECT_NE(std::find(righe.begin(), righe.end(),
                        "| Quind. | Frequenza | Numeri                                                           |"),
              righe.end());

    // An existing file is overwritten only on Yes; a file that can't be written is told.
    const std::string prima = ReadFile(file);
    // A short text of its own takes the report's place, so that an overwrite after the answer no
    // would be seen.
    testsupport::WriteFile(file, "mio");
    Esegui("answer save " + file.string() + "\nanswer msgbox no\nclick frmFrequenze.cmdPrintToFile\n");
    EXPECT_EQ(ReadFile(file), "mio");
    Esegui("answer save " + (dir / "manca/Frequenze.txt").string() + "\nclick frmFrequenze.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back().rfind("Impossibile scrivere il file ", 0), 0u) << Messaggi().back();
    Esegui("answer save cancel\nclick frmFrequenze.cmdPrintToFile\n");
}

TEST_F(Frequenze, ReportOfTheTopFifteen) {
    // No wheel is set by the script, and the report covers all of them, as its proposed name and
    // heading show.
    Esegui("open frmFrequenze\nset frmFrequenze.chkTop15 1\nset frmFrequenze.DTPickerDa 05/01/2021\n"
           "click frmFrequenze.cmdCalcola\n");
    const auto file = dir / "Top.txt";
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmFrequenze.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("Frequenze_Top15_Tutte.txt"), std::string::npos) << out;
    const auto righe = RigheFile(file);
    // Seven heading lines, then three for each of the ten wheels: a blank one, the numbers and the
    // frequencies. Venezia, the tenth, therefore has its numbers at index 7 + 3 x 9 + 1 = 35.
    ASSERT_EQ(righe.size(), 7u + 30u);
    EXPECT_EQ(righe[3], std::string(28, ' ') + "Top 15 di tutte le ruote");
    EXPECT_EQ(righe[7], std::string(10, ' '));
    std::vector<std::pair<std::size_t, std::string>> numeri{{9, "Bari"}, {12, "N."}}, frequenze{{15, "Freq."}};
    const char* n[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "13", "14", "10", "11", "15"};
    const char* q[] = {"3", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0", "0", "0"};
    for (std::size_t j = 0; j < 15; ++j) {
        // The fifteen columns are four characters apart and end at 19, 23 and so on up to 75, one
        // short of the line's 76 characters.
        numeri.push_back({19 + 4 * j, n[j]});
        frequenze.push_back({19 + 4 * j, q[j]});
    }
    EXPECT_EQ(righe[8], RigaACampi(76, numeri));
    EXPECT_EQ(righe[9], RigaACampi(76, frequenze));
    EXPECT_EQ(righe[35].substr(0, 12), "  Venezia N.");
}

// The top 15 copies run on over the sheets they fill; a wheel's numbers and frequencies are
// never split between two sheets.
TEST_F(Frequenze, TopFifteenKeepsEachWheelOnOneSheet) {
    Calcola("");
    Esegui("set frmFrequenze.chkRuota(0) 1\nset frmFrequenze.chkTop15 1\nclick frmFrequenze.cmdCalcola\n"
           "answer printer 2\nclick frmFrequenze.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u);
    int ruote = 0;
    for (const auto& pagina : pagine) {
        int numeri = 0, frequenze = 0;
        for (const std::string& r : prova::RigheStampate(pagina)) {
            numeri += r.find(" N.  ") != std::string::npos;
            frequenze += r.find(" Freq.  ") != std::string::npos;
        }
        // A wheel split between sheets would leave one sheet with a line of numbers too many and
        // the next with a line of frequencies too many. Equal counts on each sheet rule that out.
        EXPECT_EQ(frequenze, numeri);
        ruote += numeri;
    }
    // Ten wheels in two copies.
    EXPECT_EQ(ruote, 20);
}

TEST_F(Frequenze, PrintoutEveryCopyWithItsPages) {
    Calcola("set frmFrequenze.chkDecineQuindicine 1\n");
    Esegui("answer printer 2\nclick frmFrequenze.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 4u) << "grid, split, grid, split";
    const auto prima = prova::RigheStampate(pagine[0]);
    const std::string h1 = "Quintara by Verdane - Frequenze dal 05/01/2021 al 09/01/2021";
    // The line is 60 characters long and is centred on 80: (80 - 60) / 2 = 10 is the column it
    // starts in, so nine blanks come before it.
    EXPECT_EQ(prima[0], std::string(9, ' ') + h1); // column 10
    EXPECT_EQ(prima[1], std::string(27, ' ') + "Sulla/e ruota/e di BA CA");
    EXPECT_EQ(prima[3], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(prima[5], std::string(16, ' ') + "*--------*-----------*   *--------*-----------*");
    // Same columns as in the text report, but the printed row ends with its last digit at 59,
    // without the report's closing blank.
    EXPECT_EQ(prima[9], RigaACampi(59, {{22, "1"}, {34, "4"}, {47, f().lblNumero[45].Caption()}, {59, "0"}}));
    EXPECT_EQ(prima.size(), 9u + 45u);
    const auto seconda = prova::RigheStampate(pagine[1]);
    EXPECT_EQ(seconda[1], " *--------*-----------*------------------------------------------------------------------*");
    // The quantities option is off in this test, so the numbers are listed without their counts in
    // brackets, while the total of 14 still shows.
    EXPECT_EQ(seconda[5], Prefisso("    0", "  14") + " 1. 2. 3. 4. 5. 6. 7. 8. 9.");
    // The second copy begins again with the whole grid page, heading included: the pages go out
    // copy by copy.
    EXPECT_EQ(prova::RigheStampate(pagine[2]), prima);

    // Top 15: the copies run on without a page break.
    Esegui("set frmFrequenze.chkRuota(0) 1\nset frmFrequenze.chkTop15 1\nclick frmFrequenze.cmdCalcola\n"
           "answer printer 1\nclick frmFrequenze.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto top = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    EXPECT_EQ(top[1], "");
    EXPECT_EQ(top[2], "");
    EXPECT_EQ(top[5].substr(0, 19), " Bari     N.      1");
    EXPECT_EQ(top[6].substr(0, 19), "          Freq.   3");
    EXPECT_EQ(top[7], " ");

    // A cancelled dialog prints nothing and says nothing; a printer that fails is told in
    // an "Errore" box and its job is dropped, so the next print starts clean.
    Esegui("answer printer cancel\nclick frmFrequenze.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 2u);
    StampanteGuasta guasta;
    guasta.AnswerPrinter(1);
    ui::app().SetPlatform(&guasta);
    // The button is clicked directly because the runner belongs to the fixture's platform, not to
    // the failing one.
    EXPECT_TRUE(f().cmdStampa.UserClick());
    // The fixture's platform goes back before the first ASSERT. A failure there leaves the test at
    // once and destroys the local printer, which the application must no longer point to.
    ui::app().SetPlatform(&platform);
    ASSERT_EQ(guasta.CountOf("MsgBox"), 1u);
    EXPECT_EQ(guasta.EventsOf("MsgBox")[0].args[2], "Errore");
    EXPECT_TRUE(Messaggi().empty());
    Esegui("answer printer 1\nclick frmFrequenze.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 3u);
    // The same page as before the failure, so nothing of the dropped job has reached the next
    // document.
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[2].Pages.at(0)), top);
}

TEST_F(Frequenze, FiveDigitFrequenciesKeepTheColumnsOfTheReportAndThePrintout) {
    // 2000 draws of 1 2 3 4 5 on every wheel: each of them out 20000 times on the ten wheels.
    auto archivio = prova::ArchivioCasuale(2000, "05/01/2021", 3);
    // The generated archive supplies the dates and the number of draws; its numbers are all
    // replaced.
    for (auto& r : archivio)
        for (auto& ruota : r.Ruote)
            for (int p = 0; p < 5; ++p) ruota[p] = static_cast<std::uint8_t>(p + 1);
    Apri(archivio);
    Esegui("open frmFrequenze\nset frmFrequenze.chkRuota(0) 1\nset frmFrequenze.chkDecineQuindicine 1\n"
           "click frmFrequenze.cmdCalcola\nclick frmFrequenze.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4100");
    EXPECT_EQ(Griglia()[0], "1:20000");
    const auto file = dir / "Frequenze.txt";
    Esegui("answer save " + file.string() + "\nclick frmFrequenze.cmdPrintToFile\nanswer printer 1\nclick frmFrequenze.cmdStampa\n");
    const auto righe = RigheFile(file);
    // The five digits end in column 34, where a single digit ends too, so the columns to their
    // right don't move.
    EXPECT_EQ(righe.at(14), RigaACampi(60, {{22, "1"}, {34, "20000"}, {47, f().lblNumero[45].Caption()}, {59, "0"}}));
    // Five numbers at 20000 each make a six-digit total, and the numbers of the row still start
    // after the same 23 characters.
    EXPECT_EQ(righe.at(65).substr(0, 23), Prefisso("    0", "100000"));
    const auto pagine = platform.Documents().at(0).Pages;
    EXPECT_EQ(prova::RigheStampate(pagine.at(0)).at(9), RigaACampi(59, {{22, "1"}, {34, "20000"}, {47, f().lblNumero[45].Caption()}, {59, "0"}}));
}

// The demo folder, as the program opens it: the whole archive on every wheel.
class FrequenzeDemo : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        // The demo folder comes with its own settings file, so the program is pointed to it before
        // the archives are opened and the wheel names and restrictions are loaded.
        common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
        common::ApriArchivi();
        common::CaricaNomiRuote();
        common::SettaRestrizioni();
        stats::RegisterStatsWindows();
    }
    script::Runner runner{platform, dir.path()};
};

TEST_F(FrequenzeDemo, WholeArchiveCountsFiveNumbersForEveryWheelThatDrew) {
    auto esegui = [this](const std::string& testo) {
        std::istringstream in(testo);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
        return out.str();
    };
    // The label is dumped before the hand-over file, so the output holds the summary line first
    // and the file's wheels line right after it. The checks below rely on that order.
    const std::string out = esegui("open frmFrequenze\n"
                                   "set frmFrequenze.chkRuota(0) 1\n"
                                   "click frmFrequenze.cmdCalcola\n"
                                   "dump frmFrequenze.Label2 caption\n"
                                   "dump file Datiutente/Frequenze.dat\n"
                                   "answer printer 1\n"
                                   "click frmFrequenze.cmdStampa\n"
                                   "answer save " + (dir / "r.txt").string() + "\n"
                                   "click frmFrequenze.cmdPrintToFile\n");
    auto& f = ui::form<stats::frmFrequenze>();
    const auto& c = common::ctx();
    // Each wheel Bari to Venezia that drew gives five numbers, and every number is listed.
    long long uscite = 0, frequenze = 0;
    // The pickers stand on the period's first and last draw.
    const std::int32_t da = common::CercaEstrazione(vb::FormatData(f.DTPickerDa.Value()), false).EstrazioneTrovata;
    const std::int32_t a = common::CercaEstrazione(vb::FormatData(f.DTPickerA.Value()), true).EstrazioneTrovata;
    // The index of the first draw bounds the loop that reads the archive, so a date that gave no
    // draw above 0 ends the test before anything is read.
    ASSERT_GT(da, 0);
    // Counts straight from the archive, without the window. A wheel whose first number is 0 is
    // taken as not having drawn and adds nothing.
    for (std::int32_t d = da; d <= a; ++d)
        for (int w = 0; w < 10; ++w)
            for (int p = 0; p < 5; ++p) uscite += c.Estrazioni[d].Ruote[w][0] != 0 && c.Estrazioni[d].Ruote[w][p] != 0;
    for (int k = 0; k <= 89; ++k) frequenze += static_cast<long long>(vb::Val(f.lblValore[k].Caption()));
    EXPECT_GT(uscite, 0);
    // Each number drawn adds one to exactly one of the 90 cells, so the two totals must agree. A
    // draw missed at either end of the period, or a wheel counted twice, would part them.
    EXPECT_EQ(frequenze, uscite);
    for (int k = 1; k <= 89; ++k) EXPECT_GE(vb::Val(f.lblValore[k - 1].Caption()), vb::Val(f.lblValore[k].Caption()));
    EXPECT_NE(out.find("Estrazioni considerate :  "), std::string::npos) << out;
    // The text after the first line end is the first line of the hand-over file, which reads
    // "Tutte" instead of a row of abbreviations when all the wheels are chosen.
    EXPECT_EQ(out.find("Tutte"), out.find('\n') + 1) << out;
    EXPECT_EQ(platform.Documents().size(), 1u);
    // Fourteen lines before the grid and its 45 rows. With no split asked for, the report ends
    // there.
    EXPECT_EQ(RigheDi(ReadFile(dir / "r.txt")), 7u + 2u + 5u + 45u);

    esegui("set frmFrequenze.chkTop15 1\nclick frmFrequenze.cmdCalcola\n");
    // Neighbours are compared inside one wheel's fifteen labels only. The last of one wheel and
    // the first of the next have no order between them.
    for (int w = 0; w <= 9; ++w)
        for (int j = 1; j <= 14; ++j)
            EXPECT_GE(vb::Val(f.lblRitTop10[15 * w + j - 1].Caption()), vb::Val(f.lblRitTop10[15 * w + j].Caption()));
}

} // namespace
