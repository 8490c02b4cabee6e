// The delays window driven as the user drives it: calculate in each order, the hand-over
// of the most delayed numbers, the wheel and position checks, the top 15 with the
// highlight, the printout, the text report and "Gioca".
#include "RigheStampate.h"
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RitardiProva.h"

#include "bets/wagers/frmGiocate.h"
#include "common/ArchivioLotto.h"
#include "common/ElencoNumeriDat.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "common/Windows.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "stats/Windows.h"
#include "stats/delays/frmRitardi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <filesystem>
#include <sstream>

using testsupport::ReadFile;

namespace {

// The fixture pairs a script side, which clicks and types, with readers of the results: f() for
// the live window, Righe for the grid's captions and Consegna for the file written by a
// calculation. Expected delays all rest on the one archive loaded in SetUp, so changing that
// archive changes nearly every number below.
class RitardiFinestra : public prova::Cartella {
protected:
    // The base class prepares the test folder first, then the archive and the wheel names are
    // loaded, and the windows are registered last. All of it has to be done before Apri, whose
    // script refers to the windows by name.
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(ritardiprova::ArchivioBari());
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
    // Looks the window up at each use instead of keeping a reference, so an assertion reads the
    // window the script has just acted on.
    stats::frmRitardi& f() { return ui::form<stats::frmRitardi>(); }
    // Opens the window on the whole archive, with "Tutte" as the settings leave it.
    void Apri() {
        // Starting from draw 1 makes the whole archive count. With a later start the 12 expected
        // for the numbers never out, and the historical delays, would no longer hold.
        Esegui("open frmRitardi\n"
               "set frmDati.txtNumEstrazioneInizio 1\n"
               "set frmRitardi.DTPickerA 13/01/2021\n");
    }
    // A missing file gives "(none)", which keeps "nothing was ever handed over" apart from a file
    // that exists but is empty.
    std::string Consegna() const {
        const auto file = dir / "Datiutente/Ritardi.dat";
        return std::filesystem::exists(file) ? ReadFile(file) : std::string("(none)");
    }
    // Rows i..j of the grid as "number current historical ratio" each.
    std::vector<std::string> Righe(int da, int a) {
        // Both bounds are included and the rows count from 0, so 0 to 89 is the full grid. The
        // captions are compared as text, decimal comma included: "80 3 1 3,00" is number 80, out
        // three draws ago, with a historical delay of 1.
        std::vector<std::string> out;
        for (int i = da; i <= a; ++i)
            out.push_back(f().lblNumero[i].Caption() + " " + f().lblValore[i].Caption() + " " +
                          f().lblStorico[i].Caption() + " " + f().lblRapporto[i].Caption());
        return out;
    }
};

// "Tutte" with 13 draws: the numbers never out first (1, 2, 3, 4, 6, 9, ...), 33 the 30th.
std::string ConsegnaAttuale() {
    // Two heading lines, then thirty numbers: five from the first loop and the 25 from 9 to 33. 5,
    // 7 and 8 are skipped because they came out lately, with delays 0, 2 and 1, and so sort near
    // the end.
    std::string s = "Tutte\r\n13/01/2021\r\n";
    for (int n : {1, 2, 3, 4, 6}) s += std::to_string(n) + "\r\n";
    for (int n = 9; n <= 33; ++n) s += std::to_string(n) + "\r\n";
    return s;
}

// The steps build on each other: the file left by one order is what the next one is compared with,
// so the blocks can't be reordered or run alone.
TEST_F(RitardiFinestra, EachOrderFillsTheGridAndOnlyTwoHandTheNumbersOver) {
    Apri();
    // Before the first calculation there is no result, so the grid is hidden and printing is off.
    EXPECT_FALSE(f().FrameSingole.Visible());
    EXPECT_FALSE(f().lblValore[0].Visible());
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRitardi.cmdCalcola\n");
    EXPECT_TRUE(f().FrameSingole.Visible());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    // A historical delay of 0 would mean dividing by zero, so the ratio is expected as 0,00 and
    // not as an error or a huge number.
    EXPECT_EQ(Righe(0, 1), (std::vector<std::string>{"1 12 0 0,00", "2 12 0 0,00"}));
    // 82 numbers never came out and fill rows 0 to 81, so the drawn ones begin at row 82. The
    // ratio is current over historical: 3/1 is 3,00, 2/4 is 0,50 and 1/7 rounds to 0,14.
    EXPECT_EQ(Righe(82, 85), (std::vector<std::string>{"80 3 1 3,00", "7 2 4 0,50", "8 1 7 0,14", "5 0 11 0,00"}));
    EXPECT_EQ(f().lblValore[0].ToolTipText(), "Ritardo");
    EXPECT_EQ(Consegna(), ConsegnaAttuale());

    // A new order empties the grid until the next calculation.
    Esegui("set frmRitardi.cboOrdinamento \"Ordina per ritardo storico\"\n");
    EXPECT_FALSE(f().FrameSingole.Visible());
    EXPECT_FALSE(f().cmdStampa.Enabled());
    // The captions are cleared as well as the frame hidden, so old rows can't reappear under the
    // new order.
    EXPECT_EQ(f().lblNumero[0].Caption(), "");
    Esegui("click frmRitardi.cmdCalcola\n");
    EXPECT_EQ(Righe(0, 3), (std::vector<std::string>{"5 0 11 0,00", "8 1 7 0,14", "7 2 4 0,50", "80 3 1 3,00"}));
    // A file written in this order would begin with 5, 8 and 7, so equality with the earlier text
    // proves it wasn't rewritten.
    EXPECT_EQ(Consegna(), ConsegnaAttuale()) << "the historical order hands nothing over";

    Esegui("set frmRitardi.cboOrdinamento \"Ordina per rapporto storico/attuale\"\nclick frmRitardi.cmdCalcola\n");
    // The numbers never out have the longest current delay, yet their ratio counts as 0, which
    // puts them behind 80, 7 and 8. Among equal ratios the lower number comes first, hence 1 in
    // row 3.
    EXPECT_EQ(Righe(0, 3), (std::vector<std::string>{"80 3 1 3,00", "7 2 4 0,50", "8 1 7 0,14", "1 12 0 0,00"}));
    const std::string rapporto = Consegna();
    // rfind with start 0 can only match at the beginning, so this is a prefix check on the heading
    // and the first four numbers.
    EXPECT_EQ(rapporto.rfind("Tutte\r\n13/01/2021\r\n80\r\n7\r\n8\r\n1\r\n", 0), 0u) << rapporto;

    Esegui("set frmRitardi.cboOrdinamento \"Ordina per numero\"\nclick frmRitardi.cmdCalcola\n");
    EXPECT_EQ(Righe(0, 0), (std::vector<std::string>{"1 12 0 0,00"}));
    EXPECT_EQ(Righe(89, 89), (std::vector<std::string>{"90 12 0 0,00"}));
    // Sorted by number, the file would begin with 1, 2 and 3. It still holds the list of the ratio
    // order.
    EXPECT_EQ(Consegna(), rapporto);
}

// Esc stops either calculation: the window shows nothing new (the grid the new order emptied
// stays empty, nothing is handed over), its inputs come back, and the next run is whole.
TEST_F(RitardiFinestra, EscStopsTheCalculationAndShowsNothingNew) {
    Apri();
    Esegui("click frmRitardi.cmdCalcola\n");
    // All ninety rows of an undisturbed run are kept, to be compared with the run that follows the
    // stopped one.
    const auto righe = Righe(0, 89);
    const std::string consegna = Consegna();
    // The during-yield commands are queued before the click and run when the calculation gives way
    // to events. The dump comes ahead of Esc, so it reads the button while the calculation is
    // still going, and "False" means it can't be started a second time.
    const std::string durante = Esegui("set frmRitardi.cboOrdinamento \"Ordina per rapporto storico/attuale\"\n"
                                       "during-yield dump frmRitardi.cmdCalcola enabled\nduring-yield esc\n"
                                       "click frmRitardi.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_FALSE(f().FrameSingole.Visible());
    EXPECT_EQ(f().lblNumero[0].Caption(), "");
    // The stopped run was in ratio order, which does write the file. The old text still being
    // there shows that the hand-over happens only after a complete calculation.
    EXPECT_EQ(Consegna(), consegna);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().cboOrdinamento.Enabled());
    // No Esc is queued this time. The full comparison would reveal counts left over from the
    // stopped run, since they would add to the new delays.
    Esegui("set frmRitardi.cboOrdinamento \"Ordina per ritardo attuale\"\nclick frmRitardi.cmdCalcola\n");
    EXPECT_EQ(Righe(0, 89), righe);

    // The top 15 is filled by its own calculation, so Esc is tried on it separately. The queued
    // Esc serves one run only: the click further down runs to its end.
    Esegui("set frmRitardi.chkTop15 1\nduring-yield esc\nclick frmRitardi.cmdCalcola\n");
    EXPECT_EQ(f().lblTop10[0].Caption(), "");
    EXPECT_FALSE(f().cboOrdinamento.Enabled()) << "the order stays off while the top 15 is ticked";
    Esegui("click frmRitardi.cmdCalcola\n");
    EXPECT_EQ(f().lblTop10[0].Caption(), "1");
    EXPECT_EQ(f().lblRitTop10[0].Caption(), "12");
}

// Each refusal is checked together with what must not have happened, that is, no grid shown and no
// file written.
TEST_F(RitardiFinestra, RefusesWithoutWheelsOrPositionsAndNamesTheWheelsItUsed) {
    Apri();
    // Box 0 stands for "Tutte" and is the one ticked at the start, so clearing it leaves no wheel
    // at all.
    Esegui("set frmRitardi.chkRuota(0) 0\nclick frmRitardi.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"E' necessario selezionare almeno una ruota!"});
    EXPECT_FALSE(f().FrameSingole.Visible());
    EXPECT_EQ(Consegna(), "(none)");

    // Bari and Napoli at position 1 only; positions asked for and none ticked first.
    Esegui("set frmRitardi.chkRuota(1) 1\nset frmRitardi.chkRuota(6) 1\n"
           "set frmRitardi.chkPosDet 1\nclick frmRitardi.cmdCalcola\n");
    // Messaggi keeps the earlier refusal too, so only the last entry belongs to this click.
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
    EXPECT_FALSE(f().FrameSingole.Visible());
    // Asking for particular positions takes the top 15 frame away; without them it is visible, as
    // the top 15 test checks.
    EXPECT_FALSE(f().FraTop.Visible());
    Esegui("set frmRitardi.chkPosizione(2) 1\nclick frmRitardi.cmdCalcola\n");
    // At position 2 only 81 is ever read: every other number shares the whole count.
    EXPECT_EQ(Righe(0, 0), (std::vector<std::string>{"1 12 0 0,00"}));
    // 81 has the only delay of 0 here, so in descending order it drops to the last row, 89.
    EXPECT_EQ(f().lblNumero[89].Caption(), "81");
    EXPECT_EQ(f().lblValore[89].Caption(), "0");
    // Each wheel's abbreviation is followed by a space, the last one included, so the heading is
    // "BA NA " and not "BA NA". Whoever reads the file back has to allow for it.
    EXPECT_EQ(Consegna().rfind("BA NA \r\n13/01/2021\r\n1\r\n2\r\n3\r\n", 0), 0u) << Consegna();

    // A hand-over that can't be written is told; the grid stays.
    std::filesystem::remove_all(dir / "Datiutente");
    // A plain file under the folder's name makes the write fail on any system, whatever the user's
    // rights, because a folder can't be created there.
    testsupport::WriteFile(dir / "Datiutente", "not a folder");
    Esegui("click frmRitardi.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + (dir / "Datiutente/Ritardi.dat").string() +
                                     ": al posto della cartella " + (dir / "Datiutente").string() + " c'è un file.");
    // The calculation had succeeded, so failing to write the file must not cost the user the grid.
    EXPECT_TRUE(f().FrameSingole.Visible());
}

TEST_F(RitardiFinestra, FewerAllowedNumbersLeaveTheirPlacesInTheHandOverEmpty) {
    // Only 5, 7 and 80 allowed: three rows, the rest of the thirty handed over empty.
    std::string numeri(90, '0');
    // The setting is a string of ninety characters with number n at index n - 1: 5 sets index 4
    // and 80 sets index 79.
    for (int n : {5, 7, 80}) numeri[static_cast<std::size_t>(n - 1)] = '1';
    common::ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
    common::ScriviImpostazioni("Restrizioni", {{"Numeri", numeri}});
    // The restrictions are taken from the settings just written, so this call comes after both
    // writes and before the calculation.
    common::SettaRestrizioni();
    Apri();
    Esegui("click frmRitardi.cmdCalcola\n");
    EXPECT_EQ(Righe(0, 2), (std::vector<std::string>{"80 3 1 3,00", "7 2 4 0,50", "5 0 11 0,00"}));
    EXPECT_EQ(f().lblNumero[3].Caption(), "");
    std::string atteso = "Tutte\r\n13/01/2021\r\n80\r\n7\r\n5\r\n";
    // Three numbers and 27 empty lines still make thirty, so the file keeps its fixed length of 32
    // lines with the heading.
    for (int i = 3; i < 30; ++i) atteso += "\r\n";
    EXPECT_EQ(Consegna(), atteso);
}

// The labels form one run of fifteen per wheel: 0 to 14 for Bari, 15 to 29 for Cagliari and so on.
// Label 17 is therefore Cagliari's third.
TEST_F(RitardiFinestra, TopFifteenOfEachWheelWithTheHighlight) {
    Apri();
    EXPECT_TRUE(f().FraTop.Visible());
    Esegui("set frmRitardi.chkTop15 1\n");
    EXPECT_FALSE(f().cboOrdinamento.Enabled());
    Esegui("click frmRitardi.cmdCalcola\n");
    EXPECT_TRUE(f().FrameTop15.Visible());
    EXPECT_EQ(f().FrameTop15.Top(), 1740);
    // Bari: the numbers never out, delay 12; Cagliari never drawn: 1 to 15, delay 0.
    EXPECT_EQ(f().lblTop10[0].Caption(), "1");
    EXPECT_EQ(f().lblRitTop10[0].Caption(), "12");
    EXPECT_EQ(f().lblTop10[4].Caption(), "6");
    // 1, 2, 3, 4 and 6 take the first five places and 9 to 18 the other ten, so the fifteenth is
    // 18.
    EXPECT_EQ(f().lblTop10[14].Caption(), "18");
    EXPECT_EQ(f().lblTop10[15].Caption(), "1");
    EXPECT_EQ(f().lblRitTop10[15].Caption(), "0");
    EXPECT_EQ(Consegna(), "(none)") << "the top 15 hands nothing over";

    // "03" finds 3 on every wheel; an empty box keeps its place; "Annulla" clears all.
    Esegui("click frmRitardi.cmdTrova\nset frmRitardi.txtEstratto(1) 03\nclick frmRitardi.cmdOk\n");
    EXPECT_FALSE(f().picEvidenzia.Visible());
    // The text "03" is matched by value with the caption "3". Label 3, which shows 4, keeps the
    // window's own background.
    EXPECT_EQ(f().lblTop10[2].BackColor(), ui::RGB(255, 0, 0));
    EXPECT_EQ(f().lblTop10[2].ForeColor(), ui::RGB(255, 255, 0));
    EXPECT_EQ(f().lblTop10[17].BackColor(), ui::RGB(255, 0, 0));
    EXPECT_EQ(f().lblTop10[3].BackColor(), f().BackColor());
    Esegui("click frmRitardi.cmdTrova\nset frmRitardi.txtEstratto(1) \"\"\nclick frmRitardi.cmdOk\n");
    // Confirming with an empty box doesn't remove the highlight: 3 stays red until "Annulla" is
    // clicked.
    EXPECT_EQ(f().lblTop10[2].BackColor(), ui::RGB(255, 0, 0));
    Esegui("click frmRitardi.cmdTrova\nclick frmRitardi.cmdAnnulla\n");
    EXPECT_EQ(f().lblTop10[2].BackColor(), f().BackColor());
    EXPECT_EQ(f().lblTop10[2].ForeColor(), ui::RGB(0, 0, 128));

    // The highlight survives calculations and marks the list too.
    Esegui("set frmRitardi.txtEstratto(2) 7\nclick frmRitardi.cmdOk\n"
           "set frmRitardi.chkTop15 0\nclick frmRitardi.cmdCalcola\n");
    EXPECT_TRUE(f().cboOrdinamento.Enabled());
    EXPECT_EQ(f().lblNumero[83].Caption(), "7");
    EXPECT_EQ(f().lblNumero[83].BackColor(), ui::RGB(255, 0, 0));
    // Row 82 holds 80, which wasn't searched for, and shows the list's normal text colour. It
    // differs from the top 15's, so clearing a highlight has to restore the right one of the two.
    EXPECT_EQ(f().lblNumero[82].ForeColor(), ui::RGB(0, 0, 192));

    // A find box takes digits only and refuses a number beyond 90.
    Esegui("click frmRitardi.cmdTrova\ntype frmRitardi.txtEstratto(3) 9x1\n");
    // The x is dropped while typing, but 91 passes because each key is judged alone. The limit of
    // 90 is applied only when the box is validated.
    EXPECT_EQ(f().txtEstratto[3].Text(), "91");
    int annulla = 0;
    // Validate reports through its argument: 1 cancels leaving the box, 0 would let the user go
    // on.
    f().txtEstratto[3].Validate(annulla);
    EXPECT_EQ(annulla, 1);
    EXPECT_EQ(Messaggi().back(), "inserisci un numero tra 1 e 90 !");
}

TEST_F(RitardiFinestra, PrintsTheShownResult) {
    Apri();
    // Ticking wheel 1 replaces "Tutte", as the heading with BA alone shows. The printer's answer,
    // two copies, is queued before the click that opens the dialog.
    Esegui("set frmRitardi.chkRuota(1) 1\nclick frmRitardi.cmdCalcola\nanswer printer 2\nclick frmRitardi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "each copy of the list on its own page";
    const auto righe = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(righe, prova::RigheStampate(pagine[1]));
    // Stops the test here if the page is too short, before the lines are read by index.
    ASSERT_GE(righe.size(), 12u);
    EXPECT_EQ(righe[0], std::string(17, ' ') + "Quintara by Verdane - Ritardi al 13/01/2021");
    EXPECT_EQ(righe[1], std::string(29, ' ') + "Sulla/e ruota/e di BA");
    EXPECT_EQ(righe[3], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[5], "  *----*---------*--------------*------**----*---------*--------------*------*");
    // Row 0 (1) beside row 45 (49); the last pair: row 44 (48) beside row 89 (84).
    EXPECT_EQ(righe[9], "     1       12           0       0,00%   49       12           0       0,00%");
    // The ninety rows are printed in two columns of 45, with row i beside row i + 45. The last
    // line therefore pairs row 44 with row 89.
    EXPECT_EQ(righe.back(), "    48       12           0       0,00%   84        0           0       0,00%");

    // The top 15: two lines a wheel and a blank one, the copies running on.
    Esegui("set frmRitardi.chkRuota(0) 1\nset frmRitardi.chkTop15 1\nclick frmRitardi.cmdCalcola\n"
           "answer printer 2\nclick frmRitardi.cmdStampa\n");
    // The documents pile up during the test, so the second printout is at index 1.
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto top = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    EXPECT_EQ(top[4], " Bari      N.     1   2   3   4   6   9  10  11  12  13  14  15  16  17  18");
    EXPECT_EQ(top[5], "           Rit.  12  12  12  12  12  12  12  12  12  12  12  12  12  12  12");

    // A cancelled dialog prints nothing.
    Esegui("answer printer cancel\nclick frmRitardi.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 2u);
}

// The copies of the top 15 run on: the second one goes on from the bottom of the first page to
// the next page, every wheel of both copies kept and none below the printable area.
TEST_F(RitardiFinestra, TopFifteenCopiesRunOnOverThePagesTheyFill) {
    Apri();
    Esegui("set frmRitardi.chkRuota(0) 1\nset frmRitardi.chkTop15 1\nclick frmRitardi.cmdCalcola\n"
           "answer printer 2\nclick frmRitardi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const ui::PrintDocument& d = platform.Documents()[0];
    // Comparing with an empty list, rather than counting, makes a failure name the texts that fell
    // outside the page.
    EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{});
    ASSERT_EQ(d.Pages.size(), 2u);
    std::vector<std::string> ruote;
    int ritardi = 0;
    for (const auto& pagina : d.Pages) {
        int numeriPagina = 0, ritardiPagina = 0;
        for (const std::string& r : prova::RigheStampate(pagina)) {
            // " N.  " marks a wheel's line of numbers. Its first ten characters hold the padded
            // name, so " Bari     " is trimmed to "Bari".
            if (r.find(" N.  ") != std::string::npos) ruote.push_back(vb::Trim(r.substr(0, 10))), ++numeriPagina;
            ritardiPagina += r.find(" Rit.  ") != std::string::npos;
        }
        // A pair split by the page break would leave one sheet with an extra line of numbers and
        // the next with an extra line of delays.
        EXPECT_EQ(ritardiPagina, numeriPagina) << "a wheel's numbers and delays on one sheet";
        ritardi += ritardiPagina;
    }
    const std::vector<std::string> dieci{"Bari", "Cagliari", "Firenze", "Genova", "Milano",
                                         "Napoli", "Palermo", "Roma", "Torino", "Venezia"};
    std::vector<std::string> attese = dieci;
    attese.insert(attese.end(), dieci.begin(), dieci.end());
    // The names are collected in printing order over both pages, so a wheel lost, repeated or out
    // of place at the break shows up.
    EXPECT_EQ(ruote, attese);
    EXPECT_EQ(ritardi, 20);
}

// What the labels show afterwards is not what was calculated: the printout and the report
// keep the calculated rows.
TEST_F(RitardiFinestra, PrintAndReportTakeTheCalculatedRowsNotTheLabels) {
    Apri();
    const auto file = dir / "rit.txt";
    Esegui("click frmRitardi.cmdCalcola\n");
    // Only the captions change after the calculation. If printing read the labels, 77 and 999
    // would appear in the first row.
    f().lblNumero[0].SetCaption("77");
    f().lblValore[0].SetCaption("999");
    Esegui("answer printer 1\nclick frmRitardi.cmdStampa\nanswer save " + file.string() +
           "\nclick frmRitardi.cmdPrintToFile\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[0].Pages.at(0)).at(9),
              "     1       12           0       0,00%   49       12           0       0,00%");
    EXPECT_NE(ReadFile(file).find("     1       12           0       0,00%   49"), std::string::npos);

    Esegui("set frmRitardi.chkTop15 1\nclick frmRitardi.cmdCalcola\n");
    f().lblTop10[0].SetCaption("88");
    f().lblRitTop10[1].SetCaption("0");
    const auto top15 = dir / "top15.txt";
    Esegui("answer printer 1\nclick frmRitardi.cmdStampa\nanswer save " + top15.string() +
           "\nclick frmRitardi.cmdPrintToFile\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const std::string bari = " Bari      N.     1   2   3   4   6   9  10  11  12  13  14  15  16  17  18";
    const std::string ritardi = "           Rit.  12  12  12  12  12  12  12  12  12  12  12  12  12  12  12";
    const auto top = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    EXPECT_EQ(top.at(4), bari);
    EXPECT_EQ(top.at(5), ritardi);
    const std::string testo = ReadFile(top15);
    // The text report spaces the top 15 differently from the printed sheet and ends each line with
    // a blank, so the strings used for the printout don't fit here.
    EXPECT_NE(testo.find("     Bari N.      1   2   3   4   6   9  10  11  12  13  14  15  16  17  18 \r\n"
                         "          Rit.   12  12  12  12  12  12  12  12  12  12  12  12  12  12  12 \r\n"),
              std::string::npos)
        << testo;
}

TEST_F(RitardiFinestra, WritesTheTextReport) {
    Apri();
    // The clock is fixed, so the run doesn't depend on the day. Of the dated line only the title
    // and its column are checked, not what follows.
    platform.SetNow(std::chrono::system_clock::from_time_t(0));
    const auto file = dir / "rit.txt";
    Esegui("click frmRitardi.cmdCalcola\nanswer save " + file.string() + "\nclick frmRitardi.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_Tutte.txt");
    const std::string testo = ReadFile(file);
    std::vector<std::string> righe;
    std::istringstream in(testo);
    // Splitting at the line feed leaves a carriage return at the end of each line, and the shorter
    // substr removes it. A line ending without one would lose its last character instead.
    for (std::string r; std::getline(in, r, '\n');) righe.push_back(r.substr(0, r.size() - 1));
    // Twelve lines of heading and 45 of data: the rows run from index 12 to index 56.
    ASSERT_EQ(righe.size(), 57u) << testo;
    EXPECT_EQ(righe[0], std::string(10, ' '));
    EXPECT_EQ(righe[1].find("Quintara - Ritardi - "), 19u) << righe[1];
    EXPECT_EQ(righe[3], std::string(28, ' ') + " Sulla ruota/e di Tutte");
    EXPECT_EQ(righe[4], std::string(34, ' ') + "Al 13/01/2021");
    EXPECT_EQ(righe[5], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[6], "");
    EXPECT_EQ(righe[8], "  *----*---------*--------------*------**----*---------*--------------*------*");
    EXPECT_EQ(righe[12], "     1       12           0       0,00%   49       12           0       0,00%   ");
    EXPECT_EQ(righe[56], "    48       12           0       0,00%   84        0           0       0,00%   ");

    // The name proposed follows the wheels; a file that can't be written is told.
    Esegui("set frmRitardi.chkRuota(1) 1\nset frmRitardi.chkRuota(6) 1\nclick frmRitardi.cmdCalcola\n"
           "answer save " + (dir / "manca/rit.txt").string() + "\nclick frmRitardi.cmdPrintToFile\n");
    // The abbreviations are joined by underscores, without the trailing blank found in the
    // hand-over's heading.
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args.at(2), "Ritardi_BA_NA.txt");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + (dir / "manca/rit.txt").string() + ": la cartella " + (dir / "manca").string() + " non esiste.");
}

TEST_F(RitardiFinestra, GiocaShowsTheBetWindowAndHelpItsTopic) {
    Apri();
    Esegui("click frmRitardi.cmdGioca\n");
    ASSERT_TRUE(ui::isLoaded<bets::frmGiocate>());
    EXPECT_TRUE(ui::form<bets::frmGiocate>().Visible());
    // Without an owner the bet window stands by itself and isn't tied to the delays window.
    EXPECT_EQ(ui::form<bets::frmGiocate>().Owner(), nullptr);
    Esegui("click frmRitardi.cmdHelp\n");
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "4050");
}

// The demo folder's whole archive, on every wheel, as a user first opens the window.
TEST_F(RitardiFinestra, DemoArchiveFromMenuToHandOver) {
    // The default seed gives the same archive on each run. The archives are opened again
    // afterwards so that the demo draws replace those loaded by SetUp.
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    // The closing date is read from the last draw and not written out, so the test holds however
    // long the demo archive is.
    const auto fine = common::DataEstrazione(common::ctx().NumeroEstrazioni);
    const std::string out = Esegui("open frmRitardi\n"
                                   "set frmDati.txtNumEstrazioneInizio 1\n"
                                   "set frmRitardi.chkRuota(11) 1\n"
                                   "set frmRitardi.chkRuota(1) 1\n"
                                   "set frmRitardi.DTPickerA " + fine + "\n"
                                   "click frmRitardi.cmdCalcola\n"
                                   "dump messages\n"
                                   "dump frmRitardi.lblNumero(89) caption\n");
    EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
    // Every number has its row, the least delayed last (drawn in the last draw: delay 0).
    EXPECT_EQ(f().lblValore[89].Caption(), "0");
    EXPECT_GT(vb::Val(f().lblStorico[0].Caption()), vb::Val(f().lblValore[89].Caption()));
    // Val of an empty caption is 0, so this finds any row left blank.
    for (int i = 0; i < 90; ++i) EXPECT_GT(vb::Val(f().lblNumero[i].Caption()), 0) << i;
    common::ElencoNumeriDat elenco;
    // The file is read back through the program's own reader, which checks that what the
    // calculation writes is what the other windows can take over.
    ASSERT_TRUE(common::LeggiElencoNumeri(common::FileRitardi, 1, elenco));
    EXPECT_EQ(common::DescriviElencoNumeri(elenco), "Ruota di BA al " + fine);
    ASSERT_EQ(elenco.Numeri.size(), 30u);
    EXPECT_EQ(elenco.Numeri[0], static_cast<int>(vb::Val(f().lblNumero[0].Caption())));
}

} // namespace
