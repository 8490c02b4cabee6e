// Spy, spied and the prevalent number of a decade driven as the user drives it.
#include "RigheStampate.h"
#include "SpieProva.h"
#include "ambata/FinestreProva.h"

#include "common/FileAtomico.h"
#include "forecast/spies/frmSpia.h"
#include "support/ColonneLista.h"

namespace {

using forecast::spie::frmSpia;

// Holds the shared opening state of the spy window; f() reads the live form after each script.
class SpiaFinestra : public prova::Cartella {
protected:
    // Spy 5, spied 7, and the second entry of the shots list, which means two shots because "#"
    // counts from 0. No wheel is set here, so the tests rely on the one the window opens with.
    void Apri() {
        Lotto(spieprova::Sei());
        finestreprova::RegistraFinestre();
        Esegui("open frmSpia\nset frmSpia.DTPickerDa 05/01/2021\nset frmSpia.DTPickerA 16/01/2021\n"
               "set frmSpia.txtSpia 5\nset frmSpia.txtSpiato 7\nset frmSpia.cboColpi #1\n");
    }
    frmSpia& f() { return ui::form<frmSpia>(); }
};

TEST_F(SpiaFinestra, EventsShotsAndReports) {
    Apri();
    // Wheel 1 is the window's own choice and appears as Bari in the report. The decade follows the
    // 7 typed as the spied number.
    EXPECT_EQ(f().RuotaScelta, 1);
    EXPECT_EQ(f().cboDecina.Text(), " 1 - 10");
    Esegui("click frmSpia.cmdCalcola\n");
    // The caption's 3 and the total of 2 in the row of the 7 are different counts and need not
    // agree.
    EXPECT_EQ(f().lblTotUscite.Caption(), "Uscite del 7 dopo il 5 nel periodo considerato : 3");
    ASSERT_EQ(f().ListView1.Count(), 2);
    // Rows count from 1 and columns from 0, so this is the first number listed, right-aligned in
    // four characters.
    EXPECT_EQ(f().ListView1.CellText(1, 0), "   5");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Sortite tot."), "   2");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "1° Colpo"), "  2");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "2° Colpo"), "  0");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "3° Colpo"), "") << "only the shots of the search";

    // Five shots chosen after the search head nothing: the rows, and the heading over them,
    // are those of the search of two.
    Esegui("set frmSpia.cboColpi #4\n");
    // No new search is run after the change of shots, so the report has to take its shots from the
    // last search and not from the box.
    const auto file = dir.path() / "spia.txt";
    Esegui("answer save " + file.string() + "\nclick frmSpia.cmdPrintToFile\n");
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    // "   5" from column 3, the total from 13, the shots from 25 and 33, blanks up to column 100.
    const std::string riga = "     5" + std::string(6, ' ') + "   2" + std::string(8, ' ') + "  2" + std::string(5, ' ') + "  0" +
                             std::string(65, ' ');
    // The file is compared whole, so one blank or line end out of place fails. The row of the 7
    // has the same counts as that of the 5, hence it is the same text with the character at index
    // 5 replaced. The headings write 1'Colpo where the list on screen has 1°.
    EXPECT_EQ(byte, "Quintara by Verdane - Stampa risultati ricerca numero spia/spiato\r\n"
                    "Ruota : Bari - Numero spia 5 - Numero spiato 7\r\n"
                    "Dal 05/01/2021 al 16/01/2021\r\n"
                    "Uscite del 7 dopo il 5 nel periodo considerato : 3\r\n"
                    "Numeri sortiti nella decina considerata  1 - 10 nei 2 colpi successivi all'evento\r\n" +
                        std::string(10, ' ') + "\r\n Numero  Sortite tot. 1'Colpo 2'Colpo \r\n" + riga +
                        "\r\n" + riga.substr(0, 5) + "7" + riga.substr(6) + "\r\n");

    // Two copies: one document, two headers, no page break, everything bold.
    Esegui("answer printer 2\nclick frmSpia.cmdStampa\n");
    // Copies are repeated inside the one page, so the header is counted there: asking for two
    // copies must not give two documents or two pages. The count compares whole lines, so the 14
    // blanks of indent are checked too.
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), std::string(14, ' ') + "Quintara by Verdane - Stampa risultati ricerca numero spia/spiato"),
              2);
}

// Esc stops the search: the inputs are off while it runs, the list and the count stay empty,
// the inputs come back, and the next search lists the same rows.
TEST_F(SpiaFinestra, EscStopsTheSearchAndItListsNothing) {
    Apri();
    Esegui("click frmSpia.cmdCalcola\n");
    // Taken from a complete search, to be compared with the one run after the stop.
    const auto righe = f().ListView1.Dump();
    // Queued ahead of the click so that they run inside the search; the Esc comes after both
    // dumps.
    const std::string durante = Esegui("during-yield dump frmSpia.cmdCalcola enabled\n"
                                       "during-yield dump frmSpia.txtSpia enabled\n"
                                       "during-yield esc\nclick frmSpia.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\n");
    // The earlier search had filled the list and the caption, so these also show that its results
    // do not outlive a stopped one.
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblTotUscite.Caption(), "");
    EXPECT_TRUE(f().txtSpia.Enabled());
    Esegui("click frmSpia.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Dump(), righe);
    EXPECT_EQ(f().lblTotUscite.Caption(), "Uscite del 7 dopo il 5 nel periodo considerato : 3");
}

TEST_F(SpiaFinestra, RefusalsAndTheDecadeOfTheSpiedNumber) {
    Apri();
    Esegui("click frmSpia.cmdCalcola\n");
    // A refused search must leave these rows in place, unlike a stopped one, which empties the
    // list.
    const auto prima = f().ListView1.Dump();
    const struct {
        const char* righe;
        const char* messaggio;
    } casi[] = {
        {"set frmSpia.txtSpia \"\"\n", "E' necessario selezionare il numero spia !"},
        {"set frmSpia.txtSpiato 0\n", "E' necessario selezionare il numero da spiare !"},
        {"set frmSpia.chkPosDet 1\n", "E' necessario selezionare almeno una posizione estrattiva !"},
        {"set frmSpia.DTPickerDa 16/01/2021\nset frmSpia.DTPickerA 05/01/2021\n", "Data finale minore della data iniziale !"},
    };
    for (const auto& c : casi) {
        Esegui(std::string(c.righe) + "click frmSpia.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(f().ListView1.Dump(), prima) << c.messaggio;
        // Puts back every setting the table touches, both dates included, so that each row has
        // exactly one thing wrong.
        Esegui("set frmSpia.txtSpia 5\nset frmSpia.txtSpiato 7\nset frmSpia.chkPosDet 0\n"
               "set frmSpia.DTPickerDa 05/01/2021\nset frmSpia.DTPickerA 16/01/2021\n");
    }
    // A decade runs from 1 to 10, so its index agrees with (n - 1) / 10: 23 gives 2, and 30, the
    // last of its decade, also gives 2 and not 3. With 0 there is no number, and nothing is
    // selected.
    for (const auto& [spiato, decina] : std::vector<std::pair<const char*, int>>{{"23", 2}, {"30", 2}, {"0", -1}}) {
        Esegui(std::string("set frmSpia.txtSpiato ") + spiato + "\n");
        EXPECT_EQ(f().cboDecina.ListIndex(), decina) << spiato;
    }
}

} // namespace
