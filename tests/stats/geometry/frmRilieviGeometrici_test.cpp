// The geometric figures window through the scenario runner: marking cells and the sort
// list, the calculation and its rows, Esc, clearing, the refusals, the printout and the
// text file.
#include "RigheStampate.h"
#include "RitardiProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/geometry/frmRilieviGeometrici.h"
#include "support/ColonneLista.h"

using testsupport::ReadFile;

namespace {

// Opens the window on six daily Bari draws with only wheel 1 ticked and the whole archive as the
// period, so each test starts from the same state with no cell marked.
class frmRilieviGeometriciFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // The first positions decide the expected rows. 1 opens draws 1 and 3, with one draw
        // between; 6 opens draws 2 and 5, with two between; after draw 3, 1 stays out of draws 4,
        // 5 and 6. The tests below therefore find 2 as the past maximum and 3 as the running one,
        // so changing a first number changes both.
        Lotto(ritardiprova::Archivio({{{1, 2, 3, 4, 5}},
                                      {{6, 7, 8, 9, 10}},
                                      {{1, 11, 12, 13, 14}},
                                      {{15, 16, 17, 18, 19}},
                                      {{6, 20, 21, 22, 23}},
                                      {{24, 25, 26, 27, 28}}}));
        // Wheel names and window registrations have to be in place before the script below opens
        // the window by name.
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        Esegui("open frmRilieviGeometrici\nset frmRilieviGeometrici.chkRuota(1) 1\n"
               "set frmRilieviGeometrici.DTPickerDa 01/01/2021\nset frmRilieviGeometrici.DTPickerA 06/01/2021\n");
    }
    stats::frmRilieviGeometrici& f() { return ui::form<stats::frmRilieviGeometrici>(); }
    // Collects the note of each list row. Rows count from 1 and cells from 0: cell 0 is the date,
    // 1 to 5 the drawn numbers, 6 the delay and 7 the note.
    std::vector<std::string> Testi() {
        std::vector<std::string> t;
        for (int i = 1; i <= f().ListView1.Count(); ++i) t.push_back(f().ListView1.CellText(i, 7));
        return t;
    }
};

// Splits on CR LF and returns just the terminated lines: "a\r\n\r\nb" gives "a" and an empty line,
// while "b" is dropped. Text without a CR LF gives an empty list.
std::vector<std::string> LineeFile(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t da = 0;
    for (std::size_t a; (a = testo.find("\r\n", da)) != std::string::npos; da = a + 2)
        righe.push_back(testo.substr(da, a - da));
    return righe;
}

TEST_F(frmRilieviGeometriciFinestra, MarksCellsAndFollowsTheFigure) {
    EXPECT_EQ(f().Caption(), " I rilievi geometrici (simmetrie)");
    // Before a calculation, and after a refused one, the print button prints nothing.
    Esegui("click frmRilieviGeometrici.cmdStampa\n");
    // No cell is marked yet, so the calculation is refused and leaves nothing that the print
    // button could send.
    Esegui("click frmRilieviGeometrici.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una casella !");
    Esegui("click frmRilieviGeometrici.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
    for (int i : {0, 1, 2, 3, 4, 5}) Esegui("click frmRilieviGeometrici.lblTabella(" + std::to_string(i) + ")\n");
    EXPECT_EQ(f().cboSorte.ListCount(), 5) << "five sorts for six cells";
    Esegui("set frmRilieviGeometrici.cboSorte Cinquine\n");
    // A second click on a marked cell clears it. Six cells less two leave 0 to 3, so the longest
    // sort becomes four numbers and the chosen Cinquine has to give way to the first entry.
    for (int i : {5, 4}) Esegui("click frmRilieviGeometrici.lblTabella(" + std::to_string(i) + ")\n");
    EXPECT_EQ(f().cboSorte.ListCount(), 4);
    EXPECT_EQ(f().cboSorte.Text(), "Estratti") << "Cinquine is gone";
    // Cells 0 to 3 are still marked, so 6 to 11 bring the count to ten and the click on 12 is the
    // eleventh: it is refused and the cell stays white.
    for (int i = 6; i <= 12; ++i) Esegui("click frmRilieviGeometrici.lblTabella(" + std::to_string(i) + ")\n");
    EXPECT_EQ(Messaggi().back(), "La quantità massima di caselle selezionabili è 10");
    EXPECT_EQ(f().lblTabella[12].BackColor(), ui::RGB(255, 255, 255));
    // An empty list shows no sort: after "C&ancella tutto", and when the last cell is cleared.
    Esegui("click frmRilieviGeometrici.cmdCancella\n");
    EXPECT_EQ(f().cboSorte.ListCount(), 0);
    EXPECT_EQ(f().cboSorte.Text(), "");
    Esegui("click frmRilieviGeometrici.lblTabella(7)\n");
    EXPECT_EQ(f().cboSorte.Text(), "Estratti");
    Esegui("click frmRilieviGeometrici.lblTabella(7)\n");
    EXPECT_EQ(f().cboSorte.ListCount(), 0);
    EXPECT_EQ(f().cboSorte.Text(), "");

    Esegui("click frmRilieviGeometrici.cmdCancella\nclick frmRilieviGeometrici.lblTabella(0)\n"
           "click frmRilieviGeometrici.cmdCalcola\n");
    // Seven rows: a figure and its return for the preceding maximum, the figure still waiting, and
    // the running maximum, with rows between them whose note is a single blank.
    EXPECT_EQ(Testi(), (std::vector<std::string>{"<--- figura (max storico prec.)", " ",
                                                 "Sfaldamento (max storico prec.)", " ", "<--- figura (max storico)",
                                                 " ", "Max in corso"}));
    const auto& l = f().ListView1;
    EXPECT_EQ(l.CellText(3, 0), "05/01/2021");
    // Row 3 is the return of 6 on 5 January: draws 3 and 4 lie between it and draw 2, hence 2. The
    // bold cell checked next is the one holding the 6.
    EXPECT_EQ(testsupport::Cella(l, 3, "Rit."), "   2");
    EXPECT_TRUE(l.Item(3).cells[testsupport::Colonna(l, "1°")].Bold);
    EXPECT_EQ(l.Item(3).cells[testsupport::Colonna(l, "Rit.")].ForeColor, ui::RGB(0, 0, 192));
    EXPECT_EQ(f().lblNUmeroEstrazioni.Caption(), "6");
    EXPECT_EQ(f().lblSpacer.Caption(), "-");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // The Esc is queued before the click because the click runs the whole calculation; the runner
    // delivers it when the calculation yields.
    Esegui("during-yield esc\nclick frmRilieviGeometrici.cmdCalcola\n");
    // l refers to the live list, so it shows the rows of the earlier calculation gone after the
    // interruption.
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(f().lblDescrizioneSorte.Caption(), "Elaborazione interrotta");
    EXPECT_EQ(f().lblNUmeroEstrazioni.Caption(), "6");
}

// With no cell marked, whether none ever was, the last was cleared or all were, the
// calculate button says what to choose.
TEST_F(frmRilieviGeometriciFinestra, WithNoCellMarkedCalculatingSaysWhatToChoose) {
    // The cases share one window, so each starts from what the one before left. All three end with
    // no cell marked: untouched, marked and cleared singly, and calculated and then cleared as a
    // whole.
    for (const char* prima : {"", "click frmRilieviGeometrici.lblTabella(3)\nclick frmRilieviGeometrici.lblTabella(3)\n",
                              "click frmRilieviGeometrici.lblTabella(3)\nclick frmRilieviGeometrici.cmdCalcola\n"
                              "click frmRilieviGeometrici.cmdCancella\n"}) {
        SCOPED_TRACE(prima);
        Esegui(prima);
        // Drops the messages of the preceding steps, since the check below compares the complete
        // list and not just its last entry.
        platform.ClearEvents();
        Esegui("click frmRilieviGeometrici.cmdCalcola\n");
        EXPECT_EQ(Messaggi(), (std::vector<std::string>{"E' necessario selezionare almeno una casella !"}));
    }
}

TEST_F(frmRilieviGeometriciFinestra, PrintsAndWritesTheReport) {
    Esegui("click frmRilieviGeometrici.lblTabella(0)\nclick frmRilieviGeometrici.cmdCalcola\n");
    const auto file = dir / "rilievi.txt";
    Esegui("answer save " + file.string() + "\nclick frmRilieviGeometrici.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "RilieviGeometrici_BA");
    const auto righe = LineeFile(ReadFile(file));
    // Twenty heading lines (0 to 19), the seven list rows (20 to 26) and a closing line of ten
    // blanks.
    ASSERT_EQ(righe.size(), 20u + 7u + 1u);
    EXPECT_EQ(righe[1], vb::Centrato("Quintara - Rilievi geometrici sulla ruota: Bari"));
    EXPECT_EQ(righe[2], std::string(26, ' ') + "Dal 01/01/2021 al 06/01/2021");
    EXPECT_EQ(righe[3], std::string(28, ' ') + "Figura ricercata");
    // The searched figure is drawn as a grid with five positions a line; cell 0 is the X at the
    // top left.
    EXPECT_EQ(righe[5], std::string(29, ' ') + "X  -  -  -  -  ");
    EXPECT_EQ(righe[6], std::string(29, ' ') + "-  -  -  -  -  ");
    EXPECT_EQ(righe[16], vb::Centrato("Estrazioni analizzate : 6 -  "));
    EXPECT_EQ(righe[18], "         Data     N.1   N.2   N.3   N.4   N.5    Rit.");
    // The asterisk stands in front of the number that belongs to the figure, here the 6 in first
    // position.
    EXPECT_EQ(righe[20], "     02/01/2021    * 6     7     8     9    10           <--- figura (max storico prec.)");
    EXPECT_EQ(righe[26], std::string(49, ' ') + "   3    Max in corso");
    EXPECT_EQ(righe.back(), std::string(10, ' '));

    Esegui("answer printer 2\nclick frmRilieviGeometrici.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 2u) << "each copy on its own page";
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    // On paper this heading has two blanks between its words and a wider margin than in the text
    // file, so it is searched for as a whole printed line.
    EXPECT_NE(std::find(pagina.begin(), pagina.end(), std::string(37, ' ') + "Figura  ricercata"), pagina.end());

    // The figures under the list changed on screen: the report keeps those the search wrote.
    f().lblNUmeroEstrazioni.SetCaption("99");
    f().lblDescrizioneSorte.SetCaption("cambiata");
    f().lblestratti[0].SetCaption("7 ");
    const auto ancora = dir / "ancora.txt";
    Esegui("answer save " + ancora.string() + "\nclick frmRilieviGeometrici.cmdPrintToFile\n");
    EXPECT_EQ(LineeFile(ReadFile(ancora)), righe);
}

} // namespace
