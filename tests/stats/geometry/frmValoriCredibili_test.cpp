// The objective values window driven through the scenario runner: the three value kinds,
// the colours, the two length boxes, sorting, refusals, the printout and the text file.
#include "RigheStampate.h"
#include "ValoriOggettiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/RapportoTesto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/geometry/frmValoriCredibili.h"
#include "support/ColonneLista.h"
#include "ui/Color.h"

using testsupport::ReadFile;

namespace {

// Opens the window on the five hand-worked draws with the closing date on the last of them;
// lengths, positions and value kind stay as the window sets them.
class frmValoriCredibiliFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(valorioggettiviprova::Archivio());
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        Esegui("open frmValoriCredibili\nset frmValoriCredibili.DTPickerA 05/01/2021\n");
    }
    stats::frmValoriCredibili& f() { return ui::form<stats::frmValoriCredibili>(); }
};

// Returns the text before each CR LF. An unterminated remainder is not returned, so the line
// counts below hold for terminated lines alone.
std::vector<std::string> RigheFile(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t da = 0;
    for (std::size_t a; (a = testo.find("\r\n", da)) != std::string::npos; da = a + 2)
        righe.push_back(testo.substr(da, a - da));
    return righe;
}

TEST_F(frmValoriCredibiliFinestra, ShowsTheThreeValueKindsWithTheirColours) {
    EXPECT_EQ(f().Caption(), "Valori oggettivi dei 90 numeri");
    EXPECT_EQ(f().cboValoriVisualizzati.Text(), "Vedi i ritardi");
    // 6 January is one day past the last draw, so the calculation is refused and the table stays
    // empty.
    Esegui("set frmValoriCredibili.DTPickerA 06/01/2021\nclick frmValoriCredibili.cmdCalcola\n");
    // rfind from position 0 can match only at the start, so this checks how the message begins and
    // leaves its remainder open.
    EXPECT_EQ(Messaggi().back().rfind("La data non può essere superiore", 0), 0u) << Messaggi().back();
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("set frmValoriCredibili.DTPickerA 05/01/2021\nclick frmValoriCredibili.cmdCalcola\n");
    const auto& l = f().ListView1;
    ASSERT_EQ(l.Count(), 90);
    EXPECT_EQ(l.CellText(1, 0), "    1");
    EXPECT_EQ(testsupport::Cella(l, 1, "BA"), "  2");
    EXPECT_EQ(testsupport::Cella(l, 1, "CA"), "  4");
    EXPECT_EQ(testsupport::Cella(l, 1, "TUTTE"), "  3") << "the third draw counts over all wheels: Cagliari drew it";
    EXPECT_EQ(l.Item(1).cells[0].ForeColor, ui::RGB(0, 64, 0));
    // The marks of the table become colours: blue for the row minimum, Bari's 2, and magenta for
    // the table maximum, Cagliari's 4. The TUTTE column takes no part in that maximum, since
    // numbers not drawn at all reach 5 there.
    EXPECT_EQ(l.Item(1).cells[testsupport::Colonna(l, "BA")].ForeColor, ui::RGB(0, 0, 255));
    EXPECT_EQ(l.Item(1).cells[testsupport::Colonna(l, "CA")].ForeColor, ui::RGB(192, 0, 192));
    EXPECT_EQ(l.Item(1).cells[testsupport::Colonna(l, "TUTTE")].ForeColor, ui::RGB(0, 128, 0));
    // 17 has 0 on all eleven wheels, just drawn on ten and not met on Cagliari. With equal values
    // each cell counts as the row maximum, shown in bold red.
    EXPECT_EQ(l.Item(17).cells[testsupport::Colonna(l, "MI")].ForeColor, ui::RGB(255, 0, 0));
    EXPECT_TRUE(l.Item(17).cells[testsupport::Colonna(l, "MI")].Bold);

    Esegui("set frmValoriCredibili.cboValoriVisualizzati \"Vedi le frequenze\"\n");
    EXPECT_EQ(l.Count(), 0) << "a new value kind empties the table";
    Esegui("click frmValoriCredibili.cmdCalcola\n");
    EXPECT_EQ(testsupport::Cella(l, 1, "BA"), "  2");
    // 1 came out twice on each of the ten wheels that share Bari's numbers and once on Cagliari:
    // 10 x 2 + 1.
    EXPECT_EQ(testsupport::Cella(l, 1, "TUTTE"), " 21");
    Esegui("set frmValoriCredibili.cboValoriVisualizzati \"Vedi indici di convenienza\"\n"
           "set frmValoriCredibili.txtEstrazioni 10\nclick frmValoriCredibili.cmdCalcola\n");
    // 2 outings / 10 x delay 2. The divisor is the length typed in the box, although the archive
    // holds only five draws.
    EXPECT_EQ(testsupport::Cella(l, 1, "BA"), "0,40");
    // A cycle is 18 draws, so 10 draws are 10 / 18 = 0,56 cycles.
    EXPECT_EQ(f().txtCicli.Text(), "0,56");
}

TEST_F(frmValoriCredibiliFinestra, KeepsTheTwoLengthBoxesInStep) {
    // 25 cycles x 18 = 450 draws. Writing in this box updates the other one without emptying the
    // table.
    Esegui("click frmValoriCredibili.cmdCalcola\nset frmValoriCredibili.txtCicli 25\n");
    EXPECT_EQ(f().txtEstrazioni.Text(), "450");
    EXPECT_EQ(f().ListView1.Count(), 90) << "the cycles box keeps the table";
    // Here the conversion goes the other way, 100 / 18 = 5,56, and a new number of draws does
    // empty the table.
    Esegui("set frmValoriCredibili.txtEstrazioni 100\n");
    EXPECT_EQ(f().txtCicli.Text(), "5,56");
    EXPECT_EQ(f().ListView1.Count(), 0);
    // The box reads a decimal comma: 1,5 x 18 = 27.
    Esegui("set frmValoriCredibili.txtCicli 1,5\n");
    EXPECT_EQ(f().txtEstrazioni.Text(), "27");

    Esegui("set frmValoriCredibili.txtEstrazioni 0\nclick frmValoriCredibili.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserire il numero estrazioni di ricerca!");
    EXPECT_EQ(f().ListView1.Count(), 0);
    // A valid length is put back first, otherwise the refusal for 0 draws would answer in place of
    // the one for the positions.
    Esegui("set frmValoriCredibili.txtEstrazioni 360\nset frmValoriCredibili.chkPosDet 1\n"
           "click frmValoriCredibili.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("set frmValoriCredibili.chkPosizione(1) 1\nclick frmValoriCredibili.cmdCalcola\n");
    // In first position 1 came out only in draw 1. Draws 2, 4 and 5 follow it; the third still
    // does not count because it lacks a position. With all positions the outing in draw 2 made the
    // delay 2.
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "BA"), "  3") << "position 1 only";
}

TEST_F(frmValoriCredibiliFinestra, SortsByTheClickedColumn) {
    // The column command counts from 1: 1 is the number, 2 Bari and 3 Cagliari.
    Esegui("click frmValoriCredibili.cmdCalcola\ncolumn frmValoriCredibili.ListView1 1\n");
    EXPECT_EQ(f().ListView1.CellText(1, 0), "   90") << "the number column first turns descending";
    Esegui("column frmValoriCredibili.ListView1 3\n");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "CA"), "  4") << "a new column keeps the order";
    // A second click on the same column reverses the order, so the zeros come first, those of
    // numbers not met on Cagliari among them.
    Esegui("column frmValoriCredibili.ListView1 3\n");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "CA"), "  0");
    Esegui("click frmValoriCredibili.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.CellText(1, 0), "    1") << "a new table starts in number order";
}

TEST_F(frmValoriCredibiliFinestra, PrintsAndWritesTheTable) {
    const auto file = dir / "valori.txt";
    // Without a table neither button gets as far as its dialog, which is why no answer is queued
    // here.
    Esegui("click frmValoriCredibili.cmdStampa\nclick frmValoriCredibili.cmdPrintToFile\n");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty()) << "nothing to print before a calculation";
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());

    Esegui("click frmValoriCredibili.cmdCalcola\nanswer printer 2\nclick frmValoriCredibili.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    // 90 rows at 45 a page make two pages, and each of the two copies repeats both.
    ASSERT_EQ(pagine.size(), 4u) << "two pages a copy";
    const auto uno = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(uno[3], "   Ritardi al 05/01/2021");
    EXPECT_EQ(uno[5], stats::RigaColonneValoriOggettivi);
    // Seven heading lines come before the 45 rows, on a page that ends with number 45.
    EXPECT_EQ(uno.size(), 7u + 45u);
    EXPECT_EQ(prova::RigheStampate(pagine[1]).back().substr(0, 16), "    90       0  ");

    Esegui("answer save " + file.string() + "\nclick frmValoriCredibili.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Quintara_Valori_oggettivi");
    const auto righe = RigheFile(ReadFile(file));
    // The file has five heading lines and one line for each number, with no page breaks and no
    // closing line.
    ASSERT_EQ(righe.size(), 5u + 90u);
    EXPECT_EQ(righe[1], "Ritardi al 05/01/2021");
    EXPECT_EQ(righe[2], std::string(10, ' '));
    EXPECT_EQ(righe[5].substr(0, 24), "     1       2     4    ");
    // The rows have a fixed width of 100 characters, which lets the all-wheels value be read at
    // offset 76.
    EXPECT_EQ(righe[5].size(), 100u);
    EXPECT_EQ(righe[5].substr(76, 5), "    3");

    // A file that cannot be written is told, and the old one stays.
    const auto cartella = dir / "sola";
    // Only the outer folder is created; x inside it does not exist, so v.txt cannot be opened for
    // writing.
    std::filesystem::create_directory(cartella);
    Esegui("answer save " + (cartella / "x" / "v.txt").string() + "\nclick frmValoriCredibili.cmdPrintToFile\n");
    EXPECT_FALSE(Messaggi().empty());
}

// Three draws without Nazionale, as every draw before its first: 1 on the ten wheels in the
// first, 6 on Bari alone in the second. A wheel that did not draw a number in the scan takes
// no part in its all-wheels delay, and the index there follows that delay.
class ValoriSenzaNazionale : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        using prova::Ruota;
        // Bari gets its own five numbers and wheels 2 to 10 share the others; the list stops at
        // ten, which leaves Nazionale out.
        const auto giorno = [](const char* data, Ruota ba, Ruota altre) {
            std::vector<Ruota> r{ba};
            for (int w = 2; w <= 10; ++w) r.push_back(altre);
            return prova::Estrazione(data, r);
        };
        // The dates are two days apart while delays count draws: 1, drawn on 5 January, has a
        // delay of 2 on 9 January.
        Lotto({giorno("05/01/2021", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}), giorno("07/01/2021", {6, 61, 62, 63, 64}, {60, 61, 62, 63, 64}),
               giorno("09/01/2021", {70, 71, 72, 73, 74}, {70, 71, 72, 73, 74})});
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        Esegui("open frmValoriCredibili\nset frmValoriCredibili.DTPickerA 09/01/2021\n");
    }
};

TEST_F(ValoriSenzaNazionale, AWheelThatDidNotDrawTheNumberTakesNoPartInAllWheels) {
    const auto& l = ui::form<stats::frmValoriCredibili>().ListView1;
    // Each case gives the value kind, the number, and the texts expected under Nazionale and under
    // all wheels.
    const struct {
        const char* valori;
        int numero;
        const char *nz, *tutte;
    } casi[] = {
        {"Vedi i ritardi", 1, "  0", "  2"},
        {"Vedi i ritardi", 6, "  0", "  1"},  // Cagliari to Venezia drew, but not 6
        {"Vedi i ritardi", 60, "  0", "  1"}, // Bari drew, but not 60
        {"Vedi i ritardi", 70, "  0", "  0"},
        {"Vedi indici di convenienza", 1, "0,00", "0,06"}, // 10 outings / 360 x 2
    };
    for (const auto& c : casi) {
        Esegui(std::string("set frmValoriCredibili.cboValoriVisualizzati \"") + c.valori +
               "\"\nclick frmValoriCredibili.cmdCalcola\n");
        ASSERT_EQ(l.Count(), 90);
        EXPECT_EQ(testsupport::Cella(l, c.numero, "NZ"), c.nz) << c.valori << " " << c.numero;
        // 6 shows 0 on the wheels that did not draw it. Were those zeros counted, its all-wheels
        // delay would be 0 instead of 1. For 1 the index would likewise fall from 10 / 360 x 2 =
        // 0,06 to 10 / 360 = 0,03.
        EXPECT_EQ(testsupport::Cella(l, c.numero, "TUTTE"), c.tutte) << c.valori << " " << c.numero;
    }
}

} // namespace
