// The ambata pairings window driven as the user drives it: the four lists, the case line,
// the refusals, the text report and the printout.
#include "ArchiviProva.h"
#include "terni/FinestreProva.h"
#include "RitardiProva.h"

#include "RigheStampate.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/pairings/frmAbbinamenti.h"
#include "ui/App.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ReadFile;

// Drives the pairings window through script commands and reads back its lists, captions, messages,
// saved file and printed pages. Each test starts from the same two-draw archive opened in SetUp;
// Calcola then opens the window, fills in ambata 7, Bari, Cagliari and the period, and clicks the
// calculation. Later commands act on the window as that left it, so the order of the steps within
// a test matters.
class AbbinamentiFinestra : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Apri(ritardiprova::Archivio({
            {{7, 17, 27, 90, 1}, {7, 17, 3, 4, 5}},
            {{1, 2, 7, 16, 81}, {8, 9, 10, 11, 12}},
        }));
    }
    stats::frmAbbinamenti& f() { return ui::form<stats::frmAbbinamenti>(); }
    void Calcola(const std::string& altro = "") {
        // The extra commands go in just before the click, so each must end with a newline or it
        // would run into the click command.
        Esegui("open frmAbbinamenti\nset frmAbbinamenti.cboNumero 7\nset frmAbbinamenti.chkRuota(1) 1\n"
               "set frmAbbinamenti.chkRuota(2) 1\nset frmAbbinamenti.DTPickerDa 01/01/2021\n"
               "set frmAbbinamenti.DTPickerA 02/01/2021\n" +
               altro + "click frmAbbinamenti.cmdCalcola\n");
    }
    std::string Riga(int lista, int r) { return finestreprova::Riga(f().ListView[lista], r); }
};

TEST_F(AbbinamentiFinestra, FourListsAndTheCaseLine) {
    Calcola();
    EXPECT_EQ(f().lblCasi.Caption(), "Sortite del  7 nel periodo considerato :  3");
    EXPECT_EQ(f().lblDescrizioneRuota.Caption(), "Finito");
    ASSERT_EQ(f().ListView[1].Count(), 89);
    // Number 1 came out with 7 on Bari in both draws, and 17 on Bari and Cagliari in the first;
    // equal counts go by number.
    EXPECT_EQ(Riga(1, 1), " 1|   2");
    EXPECT_EQ(Riga(1, 2), "17|   2");
    // The last row is 89 and not 90, because 90 came out once and so stands above the zeros.
    EXPECT_EQ(Riga(1, 89), "89|   0");
    EXPECT_EQ(Riga(2, 1), " 1|   2") << "decina 1 to 10";
    EXPECT_EQ(Riga(3, 1), "17|   2");
    EXPECT_EQ(Riga(4, 1), "16|   1") << "figura 7: 16";
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // Positions 1 and 3: the case line names them.
    Esegui("set frmAbbinamenti.chkPosDet 1\nset frmAbbinamenti.chkPosizione(1) 1\nset frmAbbinamenti.chkPosizione(3) 1\n"
           "click frmAbbinamenti.cmdCalcola\n");
    // The count stays 3: 7 is in first place twice in draw 1 and in third place on Bari in draw 2.
    EXPECT_EQ(f().lblCasi.Caption(), "Sortite del  7 in 1° e 3° posizione nel periodo considerato :  3");

    // A number never out: the count 0, the lists empty.
    Esegui("set frmAbbinamenti.chkPosDet 0\nset frmAbbinamenti.cboNumero 50\nclick frmAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(f().lblCasi.Caption(), "Sortite del  50 nel periodo considerato :  0");
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(AbbinamentiFinestra, ExcludedAmbataIsRefused) {
    Calcola();
    common::ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
    // One character for each of the 90 numbers: only 1 to 6 are allowed, so ambata 7 is refused.
    common::ScriviImpostazioni("Restrizioni", {{"Numeri", "111111" + std::string(84, '0')}});
    common::SettaRestrizioni();
    Esegui("click frmAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Il numero impostato non è presente nella tabella generale dei numeri da considerare !");
    EXPECT_EQ(f().ListView[1].Count(), 89) << "the lists stay";
}

TEST_F(AbbinamentiFinestra, ReportAndPrintout) {
    Calcola();
    const auto file = dir / "a.txt";
    // The answer to the save dialog has to be given before the click that opens it.
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmAbbinamenti.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("Abbinamenti_7_BA_CA"), std::string::npos) << out;
    const auto righe = prova::RigheCrLf(ReadFile(file));
    // Fourteen heading lines, then 45 rows: the 89 companions run down two columns, 45 in the
    // first and 44 in the second.
    ASSERT_EQ(righe.size(), 14u + 45u);
    // The headings are centred on 80 columns: 32 characters leave 48 blanks, 24 on the left. The
    // case line has 43, and half of the remaining 37 is 18.5, which goes to the even 18.
    EXPECT_EQ(righe[3], std::string(24, ' ') + "Numero 7 sulla ruota/e di BA CA ");
    EXPECT_EQ(righe[5], std::string(18, ' ') + "Sortite del  7 nel periodo considerato :  3");
    EXPECT_EQ(righe[8], "");
    EXPECT_EQ(righe[9], "         *----------------------*-----------*------------*-----------*");
    EXPECT_EQ(righe[14], "             1 ( 2)     45 ( 0)     1 ( 2)     17 ( 2)      16 ( 1)");
    // Tenth row: the decina, cadenza and figura lists hold 9, 8 and 9 numbers and have run out, so
    // only the two columns of the full list remain.
    EXPECT_EQ(righe[23], "            90 ( 1)     54 ( 0)");
    EXPECT_EQ(righe[58], "            44 ( 0)");

    Esegui("answer printer 1\nclick frmAbbinamenti.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    // The printout pads the numbers of the three class lists differently from the text file, so
    // the two layouts are checked separately.
    EXPECT_EQ(pagina.at(15), "             1 ( 2)     45 ( 0)     1  ( 2)    17  ( 2)     16  ( 1)");

    // The outputs come from the rows and the line the calculation wrote, not from the screen.
    f().lblCasi.SetCaption("scritta sopra");
    // With caption and cells overwritten, outputs read from the screen would differ from the first
    // pair.
    for (int i = 1; i <= 4; ++i) finestreprova::ScriviSopra(f().ListView[i]);
    const auto dopo = dir / "b.txt";
    Esegui("answer save " + dopo.string() + "\nclick frmAbbinamenti.cmdPrintToFile\nanswer printer 1\nclick frmAbbinamenti.cmdStampa\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(dopo)), righe);
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[1].Pages.at(0)), pagina);
}

} // namespace
