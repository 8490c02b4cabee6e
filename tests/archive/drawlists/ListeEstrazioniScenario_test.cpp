// The paged browsers and the draw printouts driven end to end as the scenario runner
// drives them: open, page, choose, print and write the text file.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "common/Windows.h"
#include "script/Runner.h"
#include "vb/vb.h"

#include <algorithm>
#include <sstream>

namespace {

// Gives both tests the same small archive: 30 Lotto draws and 30 SuperEnalotto draws on the same
// dates, with numbers computed from the indices so that each expected line can be worked out by
// hand.
class ListeEstrazioni : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // Both registrations come before any script runs, because open finds a window by its
        // registered name.
        common::RegisterCommonWindows();
        archive::RegisterArchiveWindows();
        std::vector<common::RecordEstrazione> lotto;
        for (int i = 0; i < 30; ++i) {
            std::vector<prova::Ruota> ruote;
            // The first two numbers of wheels 0 to 9 run from 1 to 20 without a repeat, which
            // gives each 10eLotto draw its twenty numbers; wheel 10 wraps round to 1 and 2. Wheel
            // 7 gets 15 16 47 67 87, the line expected for Roma below. The highest value is 80 +
            // 10 = 90, still a valid Lotto number.
            for (int w = 0; w < 11; ++w) ruote.push_back({2 * w % 20 + 1, 2 * w % 20 + 2, 40 + w, 60 + w, 80 + w});
            // A draw every other day from 02/01/2024: i = 1 falls on 04/01, i = 15 on 01/02 and i
            // = 29 on 29/02, 2024 being a leap year.
            lotto.push_back(prova::Estrazione(vb::FormatData(vb::DateSerial(2024, 1, 2) + 2 * i), ruote, i + 1));
        }
        Lotto(lotto);
        // A record's position gives its draw number, so 3965 fillers with no numbers push the
        // first real draw to 3966 and the last to 3995.
        std::vector<common::RecordSuperEnalotto> super(common::EstrazioneInizio1947 - 1,
                                                       prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
        // Only the sixth number changes, from 60 to 89, so it tells one draw from another in the
        // printed lines.
        for (int i = 0; i < 30; ++i)
            super.push_back(prova::Super(vb::FormatData(vb::DateSerial(2024, 1, 2) + 2 * i), {1, 22, 33, 44, 55, i + 60},
                                         7, 9, i + 1));
        SuperEnalotto(super);
    }
};

// Looks the names up without opening a window; a failure names the entry that is not registered.
TEST_F(ListeEstrazioni, WindowsAreRegisteredForTheirMenuEntries) {
    for (const char* nome : {"frm10EstrazioniSuperEnaLotto", "frm10Estrazioni10eLotto", "frmStampaEstrazioni",
                             "frmStampaEstrazioni10eLotto", "frmStampaEstrazioniSuperEnalotto"})
        EXPECT_TRUE(ui::app().HasForm(nome)) << nome;
}

TEST_F(ListeEstrazioni, PagedBrowsersPageHighlightAndPrint) {
    // Each dump adds its output in script order. An answer line stands before the click that opens
    // its dialog, since the reply must be waiting when the dialog asks for it.
    const std::string out = Esegui(R"(open frm10EstrazioniSuperEnaLotto
dump frm10EstrazioniSuperEnaLotto.lblTotaleEstrazioni caption
click frm10EstrazioniSuperEnaLotto.cmdFastPrec
dump frm10EstrazioniSuperEnaLotto.txtNumeroEstrazione(9)
click frm10EstrazioniSuperEnaLotto.cmdFormazione(3)
dump frm10EstrazioniSuperEnaLotto.txtEstratto(2) backcolor
answer printer 1
click frm10EstrazioniSuperEnaLotto.cmdStampa
dump printed
set frm10EstrazioniSuperEnaLotto.cboSalto 50
click frm10EstrazioniSuperEnaLotto.cmdFastPrec
dump frm10EstrazioniSuperEnaLotto.lblTotaleEstrazioni caption
open frm10Estrazioni10eLotto
set frm10Estrazioni10eLotto.Slider1 12
dump frm10Estrazioni10eLotto.txtNumeroEstrazione(9)
dump frm10Estrazioni10eLotto.txtEstratto(20)
click frm10Estrazioni10eLotto.cmdAnalisi(3)
dump frm10Estrazioni10eLotto.lblDescrFamiglia caption
answer printer cancel
click frm10Estrazioni10eLotto.cmdStampa
dump messages
)");
    // The first three dumps give one line each and are read in order. What follows includes a
    // whole printout, so the later checks search the text instead of counting lines.
    std::istringstream righe(out);
    std::string r;
    std::getline(righe, r);
    EXPECT_EQ(r, "3995");
    std::getline(righe, r);
    EXPECT_EQ(r, "20"); // the draw number within its year of draw 3985
    std::getline(righe, r);
    EXPECT_EQ(r, "255"); // 22, gemello, red
    // The first jump went back 10 draws, 3995 to 3985; with cboSalto at 50 the next one lands on
    // 3985 - 50 = 3935. That is among the fillers, so paging does not stop at draw 3966. The
    // newlines on both sides make the number match as a whole line.
    EXPECT_NE(out.find("\n3935\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Quintara - Stampa estrazioni Superenalotto\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"In evidenza \""), std::string::npos) << out;
    // Slider value 12 brings up draw 12, and its twentieth number is 20, the second number of
    // wheel 9 (2 * 9 + 2).
    EXPECT_NE(out.find("\n12\n20\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Non sortiti l'estrazione precedente"), std::string::npos) << out;
    EXPECT_NE(out.find("ShowPrinter"), std::string::npos) << out;
    // Cancelling the printer dialog must end the print quietly, and nothing earlier in the script
    // may have raised a message either.
    EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
}

TEST_F(ListeEstrazioni, PrintoutsPrintAndWriteTheirFiles) {
    const auto lotto = dir / "lotto.txt", dieci = dir / "dieci.txt", super = dir / "super.txt";
    // Each window stays open between its text file and its printout, so the dates and filters set
    // once serve both outputs.
    const std::string out = Esegui("open frmStampaEstrazioni\n"
                                   "set frmStampaEstrazioni.DTPickerA 04/01/2024\n"
                                   "set frmStampaEstrazioni.cboRuota \"Roma      \"\n"
                                   "answer printer 1\n"
                                   "click frmStampaEstrazioni.cmdStampa(17)\n"
                                   "dump printed\n"
                                   "answer save " + lotto.string() + "\n"
                                   "click frmStampaEstrazioni.cmdPrintToFile\n"
                                   "dump file lotto.txt\n"
                                   "open frmStampaEstrazioni10eLotto\n"
                                   "set frmStampaEstrazioni10eLotto.DTPickerDa 02/01/2024\n"
                                   "click frmStampaEstrazioni10eLotto.chkMeseDi\n"
                                   "set frmStampaEstrazioni10eLotto.cboMesi Febbraio\n"
                                   "answer save " + dieci.string() + "\n"
                                   "click frmStampaEstrazioni10eLotto.cmdPrintToFile\n"
                                   "answer printer 1\n"
                                   "click frmStampaEstrazioni10eLotto.cmdStampa(17)\n"
                                   "dump printed\n"
                                   "open frmStampaEstrazioniSuperEnalotto\n"
                                   "set frmStampaEstrazioniSuperEnalotto.DTPickerDa 02/01/2024\n"
                                   "set frmStampaEstrazioniSuperEnalotto.DTPickerA 04/01/2024\n"
                                   "answer save " + super.string() + "\n"
                                   "click frmStampaEstrazioniSuperEnalotto.cmdPrintToFile\n"
                                   "dump file super.txt\n"
                                   "answer printer 1\n"
                                   "click frmStampaEstrazioniSuperEnalotto.cmdStampa(17)\n"
                                   "dump printed\n");
    // The quotes belong to the dump of printed text. The same draw in the text file carries the
    // wheel code RO instead, so this check and the next two cannot be met by the wrong output.
    EXPECT_NE(out.find("\"04/01/2024   15 16 47 67 87\""), std::string::npos) << out;
    EXPECT_NE(out.find("02/01/2024  RO  15 16 47 67 87"), std::string::npos) << out;
    EXPECT_NE(out.find("04/01/2024  RO  15 16 47 67 87"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Ruota : Roma\""), std::string::npos) << out;
    // The heading comes from the printout made after the file was saved, which shows that the
    // month filter is still in force then.
    EXPECT_NE(out.find("\"Solo mese di Febbraio\""), std::string::npos) << out;
    // The last number is i + 60, so 60 and 61 prove that both ends of the period are included.
    EXPECT_NE(out.find("02/01/2024   01 22 33 44 55 60   07   09  "), std::string::npos) << out;
    EXPECT_NE(out.find("04/01/2024   01 22 33 44 55 61   07   09  "), std::string::npos) << out;
    EXPECT_NE(out.find("\"|    DATA    |      N U M E R I       | JOLLY | SUPERSTAR |\""), std::string::npos) << out;
    // February 2024: the draws of 1 February on, every other day.
    const std::string d = testsupport::ReadFile(dieci);
    EXPECT_EQ(d.substr(0, 10), "01/02/2024");
    // Draws i = 15 to 29 fall in February, 15 lines with a line end each; a missing final line end
    // would give 14.
    EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), 15);
}

} // namespace
