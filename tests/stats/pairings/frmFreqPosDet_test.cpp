// The position-frequency window driven as the user drives it: the six lists by count and
// by number, the stored wheels, the restriction, the text report and the printout.
#include "ArchiviProva.h"
#include "terni/FinestreProva.h"
#include "RitardiProva.h"

#include "RigheStampate.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/pairings/frmFreqPosDet.h"
#include "ui/App.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace {

using ritardiprova::Vuota;
using testsupport::ReadFile;

// Drives the position-frequency window through script commands and checks its lists, stored
// wheels, text report and printout. Lists 0 to 4 hold positions 1 to 5 and list 5 the total. Each
// test starts from the three-draw archive opened in SetUp, and Calcola picks wheels and dates
// before clicking the calculation. Later commands work on what the earlier ones left in the
// window, so wheels, order and dates carry over from step to step.
class FreqPosDet : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // Bari and Cagliari; the second draw's Bari is short of its third number.
        Apri(ritardiprova::Archivio({
            {{1, 2, 3, 4, 5}, {2, 1, 3, 40, 90}},
            {{1, 2, 0, 0, 0}, {5, 4, 3, 2, 1}},
            {{7, 8, 9, 10, 11}, {12, 13, 14, 15, 16}},
        }));
    }
    stats::frmFreqPosDet& f() { return ui::form<stats::frmFreqPosDet>(); }
    // Bari and Cagliari over the first two draws.
    void Calcola(const std::string& altro = "") {
        // The dates leave out the third draw. The extra commands go in before the click and must
        // each end with a newline.
        Esegui("open frmFreqPosDet\nset frmFreqPosDet.chkRuota(1) 1\nset frmFreqPosDet.chkRuota(2) 1\n"
               "set frmFreqPosDet.DTPickerDa 01/01/2021\nset frmFreqPosDet.DTPickerA 02/01/2021\n" +
               altro + "click frmFreqPosDet.cmdCalcola\n");
    }
    std::string Riga(int lista, int r) { return finestreprova::Riga(f().ListView[lista], r); }
};

TEST_F(FreqPosDet, ListsByCountAndByNumberFromTheStoredWheels) {
    Calcola();
    // One letter for each of the eleven wheels, Y for the two that are ticked.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "Ruote", ""), "YYNNNNNNNNN");
    for (int l = 0; l <= 5; ++l) EXPECT_EQ(f().ListView[l].Count(), 90);
    EXPECT_EQ(Riga(0, 1), " 1|   2");
    EXPECT_EQ(Riga(0, 2), " 2|   1") << "equal counts keep number order";
    // Position 2 holds 2, 1, 2 and 4 over the two draws and wheels, so 2 leads with two outings.
    EXPECT_EQ(Riga(1, 1), " 2|   2");
    EXPECT_EQ(Riga(2, 1), " 3|   3");
    // The total adds up the five positions: number 1 came out twice in the first, once in the
    // second and once in the fifth.
    EXPECT_EQ(Riga(5, 1), " 1|   4");
    EXPECT_EQ(Riga(5, 2), " 2|   4");
    EXPECT_EQ(Riga(5, 3), " 3|   3");
    EXPECT_EQ(finestreprova::CellaSotto(f().ListView[5], 1, "Freq.").ForeColor, ui::Rosso);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // A wheel click empties the lists; the print buttons stay enabled.
    Esegui("set frmFreqPosDet.chkRuota(2) 0\n");
    EXPECT_EQ(f().ListView[5].Count(), 0);
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    Esegui("set frmFreqPosDet.cboOrdinamento \"Ordina per numero\"\nclick frmFreqPosDet.cmdCalcola\n");
    // The click above took Cagliari off, so only Bari is counted: 2 never opens its draw and shows
    // 0, yet it keeps its place because the order is now by number.
    EXPECT_EQ(Riga(0, 1), " 1|   2");
    EXPECT_EQ(Riga(0, 2), " 2|   0");
    EXPECT_EQ(Riga(5, 90), "90|   0");
    // A header click reverses that list only.
    Esegui("column frmFreqPosDet.ListView(5) 1\n");
    EXPECT_EQ(Riga(5, 1), "90|   0");
    // List 4 still starts from 1, untouched by the click on list 5.
    EXPECT_EQ(Riga(4, 1), " 1|   0");

    // An end before the start: every count 0.
    Esegui("set frmFreqPosDet.DTPickerDa 03/01/2021\nset frmFreqPosDet.DTPickerA 01/01/2021\n"
           "click frmFreqPosDet.cmdCalcola\n");
    // The new calculation also undoes the reversal, bringing 1 back to the top.
    EXPECT_EQ(Riga(5, 1), " 1|   0");
}

TEST_F(FreqPosDet, RestrictedNumbersHaveNoRowAndAShortPrintoutHasOnePage) {
    common::ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
    // One character per number, the first four allowed. The restriction is set before the
    // calculation, so the lists are built with four rows instead of 90.
    common::ScriviImpostazioni("Restrizioni", {{"Numeri", "1111" + std::string(86, '0')}});
    common::SettaRestrizioni();
    Calcola();
    EXPECT_EQ(f().ListView[0].Count(), 4);
    EXPECT_EQ(Riga(5, 1), " 1|   4");
    EXPECT_EQ(Riga(5, 4), " 4|   2");
    Esegui("answer printer 2\nclick frmFreqPosDet.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u) << "one document per copy";
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    EXPECT_NE(righe.at(2).find("Quintara - Frequenza posizione determinata - "), std::string::npos);
    // The printout puts wheels and dates on one line, where the text report uses two.
    EXPECT_EQ(vb::Trim(righe.at(4)), "Sulla ruota/e di BA CA dal 01/01/2021 al 02/01/2021");
}

TEST_F(FreqPosDet, TextReportAndTwoPagePrintout) {
    Calcola();
    const auto file = dir / "fp.txt";
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmFreqPosDet.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("Frequenze_P_determinata_BA_CA.txt"), std::string::npos) << out;
    const auto righe = prova::RigheCrLf(ReadFile(file));
    // Thirteen heading lines, then one row for each of the 90 numbers.
    ASSERT_EQ(righe.size(), 13u + 90u);
    // 69 characters with the date and time: 5.5 blanks, a half to the even 6.
    EXPECT_EQ(righe[1].substr(0, 6 + 48), std::string(6, ' ') + "Quintara - Frequenze in posizione determinata - ");
    // Centred on 80 columns: this text has 24 characters with its outer blanks, leaving 28 on the
    // left; the 28 of the period line leave 26.
    EXPECT_EQ(righe[3], std::string(28, ' ') + " Sulla ruota/e di BA CA ");
    EXPECT_EQ(righe[4], std::string(26, ' ') + "Dal 01/01/2021 al 02/01/2021");
    EXPECT_EQ(righe[8], "   *-----------*-----------*-----------*-----------*-----------*----------*");
    EXPECT_EQ(righe[10], "   |  N. Freq. |  N. Freq. |  N. Freq. |  N. Freq. |  N. Freq. |  N. Freq.| ");
    EXPECT_EQ(righe[12], std::string(10, ' '));
    // Six pairs of number and frequency, the top row of each list side by side. The lists are
    // sorted separately, so the numbers in a row differ: 1 with 2 outings in first position, 2
    // with 2 in second, up to the total of 4 for number 1.
    EXPECT_EQ(righe[13], "      1     2     2     2     3     3     2     1     1     1     1     4 ");
    EXPECT_EQ(righe[13].size(), 74u);

    Esegui("answer printer 1\nclick frmFreqPosDet.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u);
    const auto prima = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(prima.at(8), std::string(68, ' ') + "Pag. 1");
    EXPECT_EQ(prima.at(9), "  *-----------*-----------*-----------*-----------*-----------*----------*");
    // The same row as in the text file, starting one column further left.
    EXPECT_EQ(prima.at(13), "     1     2     2     2     3     3     2     1     1     1     1     4");
    const auto seconda = prova::RigheStampate(pagine[1]);
    EXPECT_EQ(seconda.at(1), std::string(68, ' ') + "Pag. 2");
    // In the first list 1, 2 and 5 lead and the zeros follow by number, so from the sixth row on,
    // row and number agree: 46 is row 46, carried over to the second page.
    EXPECT_EQ(seconda.at(7).substr(0, 7), "    46 ");

    // Both come from the rows the calculation listed, not from the cells on screen.
    for (int l = 0; l <= 5; ++l) finestreprova::ScriviSopra(f().ListView[l]);
    const auto dopo = dir / "fp2.txt";
    Esegui("answer save " + dopo.string() + "\nclick frmFreqPosDet.cmdPrintToFile\nanswer printer 1\nclick frmFreqPosDet.cmdStampa\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(dopo)), righe);
    ASSERT_EQ(platform.Documents().size(), 2u);
    // The second page is compared as well, so rows past the page break are covered too.
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[1].Pages.at(1)), seconda);

    // Cancelling either dialog writes and prints nothing.
    Esegui("answer printer cancel\nclick frmFreqPosDet.cmdStampa\nanswer save cancel\nclick frmFreqPosDet.cmdPrintToFile\n");
    // The count is still the two documents printed before, so the cancelled dialog added none.
    EXPECT_EQ(platform.Documents().size(), 2u);
    Esegui("click frmFreqPosDet.cmdGioca\nclick frmFreqPosDet.cmdHelp\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4110");
}

} // namespace
