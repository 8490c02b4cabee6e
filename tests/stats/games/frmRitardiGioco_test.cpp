// The delays windows of the SuperEnalotto and of the 10eLotto driven as the user drives
// them: calculate in each part and order, the count, the hand-over, the rows left by a
// restriction, the finder, the printout, the report, "Gioca" and help.
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "bets/wagers/frmGiocate10eLotto.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/ArchivioLotto.h"
#include "common/ElencoNumeriDat.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "quintara-demo/demo_folder.h"
#include "stats/games/StampaFrequenzeGioco.h"
#include "stats/games/StampaRitardiGioco.h"
#include "stats/games/frmRitardiGioco.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <filesystem>
#include <functional>
#include <sstream>

using testsupport::ReadFile;

namespace {

// A calculation is followed from the starting draw and end date through the grid to the hand-over
// file, the printed pages and the report. The SuperEnalotto tests set the start in the frmDati
// window, while the 10eLotto ones take it from the saved settings. Changing the order empties the
// grid, so each new order needs its own click on the calculate button before rows are read. The
// hand-over file outlives the runs within a test, and several checks rely on finding the earlier
// list still in it.
class RitardiSuper : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        SuperEnalotto(giochiprova::SeiEstrazioni());
        Gioca(common::GiocoSuperEnalotto);
    }
    stats::frmRitardiSuperEnalotto& f() { return ui::form<stats::frmRitardiSuperEnalotto>(); }
    // Opens the window first, then sets the starting draw and the end date, and leaves the
    // calculation to the caller. The start is text, so a test can also pass a value that is no
    // valid draw.
    void Apri(const std::string& inizio = "3966") {
        Esegui("open frmRitardiSuperEnalotto\n"
               "set frmDati.txtNumEstrazioneInizio " + inizio + "\n"
               "set frmRitardiSuperEnalotto.DTPickerA 14/01/2020\n");
    }
    // One row as number, current delay, historical delay and ratio. The ratio is current over
    // historical, so 3 over 1 reads 3,00, and a historical delay of 0 gives 0,00 instead of a
    // division. An emptied row reads as three spaces.
    std::string Riga(int i) {
        return f().lblNumero[i].Caption() + " " + f().lblValore[i].Caption() + " " + f().lblStorico[i].Caption() +
               " " + f().lblRapporto[i].Caption();
    }
    // Reads the hand-over file back and checks its empty wheel and single date on the way, so each
    // caller tests the header too. A file that cannot be read gives an empty list, which no
    // expected list matches.
    std::vector<int> Consegnati() {
        common::ElencoNumeriDat e;
        if (!common::LeggiElencoNumeri(common::FileRitardi, 1, e)) return {};
        EXPECT_EQ(e.Ruote, "");
        EXPECT_EQ(e.Date, std::vector<std::string>{"14/01/2020"});
        return e.Numeri;
    }
};

// Every restriction takes a line of the heading, so the 45 rows of the delays and of the
// frequencies do not fit under it: the rows left go on on the next sheet under the heading
// again, and every copy starts a sheet of its own.
TEST_F(RitardiSuper, RowsPastALongHeadingGoOnUnderTheHeading) {
    // Five lines of restrictions stand where an unrestricted search has one, which is what pushes
    // the last rows off the first sheet.
    const std::string restrizioni = "     Sono stati esclusi alcuni numeri dalle ricerche\r\n"
                                    "     Solo estrazioni avvenute nei giorni di: mar gio sab \r\n"
                                    "     Solo estrazioni avvenute nei mesi di  : gen feb \r\n"
                                    "     Solo estrazioni avvenute tra il 01 gennaio e il 31 dicembre\r\n"
                                    "     Solo estrazioni avvenute dal giorno 1 al giorno 31 del mese";
    stats::RitardiGiocoMostrati ritardi{"Superenalotto", "14/01/2020", restrizioni, {}};
    stats::FrequenzeGiocoMostrate frequenze;
    frequenze.DataInizio = "02/01/2020";
    frequenze.DataFine = "14/01/2020";
    frequenze.Restrizioni = restrizioni;
    // All 90 places are filled, so that both halves of the 45 printed rows have text.
    for (std::size_t i = 0; i < 90; ++i) {
        ritardi.Elenco[i] = {std::to_string(i + 1), "1", "2", "3,00"};
        frequenze.Numeri[i] = std::to_string(i + 1);
        frequenze.Valori[i] = "4";
    }
    struct Caso {
        const char* titolo;
        std::function<void(ui::Printer&)> stampa;
    };
    // The printing functions are called directly, without a window, and the lambdas refer to the
    // data filled above. Each asks for two copies.
    for (const Caso& c :
         {Caso{"Ritardi Superenalotto", [&](ui::Printer& p) { stats::StampaRitardiGioco(p, 2, ritardi); }},
          Caso{"Frequenze", [&](ui::Printer& p) { stats::StampaFrequenzeGioco(p, 2, frequenze); }}}) {
        SCOPED_TRACE(c.titolo);
        auto& p = ui::ThePrinter();
        c.stampa(p);
        // The document has to be ended before its pages are read; back() then finds the one of
        // this case, since each case ends its own.
        p.EndDoc();
        const auto& pagine = platform.Documents().back().Pages;
        // Two copies of two sheets make four pages. If the second copy went on below the end of
        // the first there would be fewer.
        ASSERT_EQ(pagine.size(), 4u) << "two sheets a copy";
        for (std::size_t n = 0; n < pagine.size(); ++n) {
            const auto stampate = prova::RigheStampate(pagine[n]);
            ASSERT_FALSE(stampate.empty());
            EXPECT_NE(stampate[0].find(c.titolo), std::string::npos) << "sheet " << n + 1 << ": " << stampate[0];
        }
    }
}

TEST_F(RitardiSuper, EachPartAndOrderWithItsCountAndHandOver) {
    Apri();
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi SuperEnalotto");
    EXPECT_FALSE(f().FrameSingole.Visible());
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_TRUE(f().FrameSingole.Visible());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().lblEstrazioni->Caption(), "Estrazioni valide per la ricerca della Sestina:  5");
    // Never out in a valid draw: the whole count; then by delay; equal delays by number.
    EXPECT_EQ(Riga(0), "7 5 0 0,00");
    // 44 came out in the last draw, so its current delay is 0, and the four draws before it count
    // as its historical delay.
    EXPECT_EQ(Riga(89), "44 0 4 0,00") << "first out in the fifth valid draw: a run of four";
    // The six numbers of the last draw have delay 0 and fill rows 84 to 89 in ascending order,
    // from 1 to 44.
    EXPECT_EQ(Riga(84), "1 0 2 0,00");
    // The numbers below 45 that never came out are these 17; the loop adds 45 to 57 to reach the
    // 30 handed over.
    std::vector<int> attesi{7, 8, 9, 15, 16, 17, 18, 19, 26, 27, 28, 29, 35, 36, 37, 38, 39};
    for (int n = 45; attesi.size() < 30; ++n) attesi.push_back(n);
    EXPECT_EQ(Consegnati(), attesi);

    // Choosing another order is enough to empty the grid and switch printing off, before anything
    // is calculated.
    Esegui("set frmRitardiSuperEnalotto.cboOrdinamento \"Ordina per rapporto storico/attuale\"\n");
    EXPECT_EQ(f().lblNumero[0].Caption(), "");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\n");
    // 10 came out in the second valid draw alone: one draw before it, three after it, 3 / 1 =
    // 3,00.
    EXPECT_EQ(Riga(0), "10 3 1 3,00");
    EXPECT_EQ(Riga(6), "21 2 2 1,00");
    EXPECT_EQ(Consegnati().at(0), 10);

    Esegui("set frmRitardiSuperEnalotto.cboTipo Jolly\n"
           "set frmRitardiSuperEnalotto.cboOrdinamento \"Ordina per ritardo storico\"\n"
           "click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().lblEstrazioni->Caption(), "Estrazioni valide per la ricerca del Jolly:  3");
    // 9 was first out as jolly in the last of three valid draws, so two draws went by before it
    // and none after.
    EXPECT_EQ(Riga(0), "9 0 2 0,00");
    // 10 is still the first number of the ratio list; had this run written the file, 9 would stand
    // there.
    EXPECT_EQ(Consegnati().at(0), 10) << "the historical order hands nothing over";

    Esegui("set frmRitardiSuperEnalotto.cboTipo Superstar\n"
           "set frmRitardiSuperEnalotto.cboOrdinamento \"Ordina per numero\"\n"
           "click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().lblEstrazioni->Caption(), "Estrazioni valide per la ricerca del Superstar:  2");
    // 8 was out in both valid draws, so it has neither a current nor a historical delay.
    EXPECT_EQ(Riga(7), "8 0 0 0,00");
    // A number never out gets the whole count, here 2, as its current delay and no historical one.
    EXPECT_EQ(Riga(0), "1 2 0 0,00");
}

// Esc stops the pass: the grid the new order emptied stays empty, nothing is handed over,
// the inputs come back, and the next run lists as a run never stopped.
TEST_F(RitardiSuper, EscStopsThePassAndShowsNothingNew) {
    Apri();
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\n");
    // Kept for comparison: the stopped run must leave the list of this finished run as it is.
    const std::vector<int> consegnati = Consegnati();
    // The order is changed first, so the grid is already empty when the pass starts. The dump
    // comes before esc and reads the button while the pass is running.
    const std::string durante =
        Esegui("set frmRitardiSuperEnalotto.cboOrdinamento \"Ordina per rapporto storico/attuale\"\n"
               "during-yield dump frmRitardiSuperEnalotto.cmdCalcola enabled\nduring-yield esc\n"
               "click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().lblNumero[0].Caption(), "");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().lblEstrazioni->Caption(), "");
    EXPECT_EQ(Consegnati(), consegnati);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().cboOrdinamento.Enabled());
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(Riga(0), "10 3 1 3,00");
    EXPECT_EQ(Consegnati().at(0), 10);
}

TEST_F(RitardiSuper, RowsPastTheAllowedNumbersAreEmptiedAndABadStartIsDrawOne) {
    Apri("0");
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumero[89].Caption(), "44");
    // The 0 typed as the start has been turned into draw 1 by the calculation.
    EXPECT_EQ(common::ctx().IndiceInizioRicerca, 1);
    std::string numeri(90, '0');
    // The mask has one character for each number, with number n at position n - 1; 1, 2 and 20
    // alone are allowed.
    for (int n : {1, 2, 20}) numeri[static_cast<std::size_t>(n - 1)] = '1';
    common::ScriviImpostazioni("RestrizioniSuper", {{"Numero", "Y"}});
    common::ScriviImpostazioni("RestrizioniSuper", {{"Numeri", numeri}});
    // The settings are written first and loaded here, so that the next calculation works with
    // them.
    common::SettaRestrizioni();
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(Riga(0), "20 2 2 1,00");
    EXPECT_EQ(Riga(2), "1 0 2 0,00");
    // The order was not changed since the full run, so the old rows from here on must be emptied
    // by the calculation itself.
    EXPECT_EQ(Riga(3), "   ");
    EXPECT_EQ(f().lblNumero[89].Caption(), "");
    std::vector<int> attesi{20, 2, 1};
    // The list keeps its length of 30, and the places past the three allowed numbers are zeros.
    attesi.resize(30, 0);
    EXPECT_EQ(Consegnati(), attesi);
}

TEST_F(RitardiSuper, FinderPrintoutReportGiocaAndHelp) {
    Apri();
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\n"
           "click frmRitardiSuperEnalotto.cmdTrova\nset frmRitardiSuperEnalotto.txtEstratto(1) 44\n"
           "set frmRitardiSuperEnalotto.txtEstratto(2) 7\nclick frmRitardiSuperEnalotto.cmdOk\n");
    EXPECT_FALSE(f().Trova.picEvidenzia.Visible());
    // By delay 44 stands in the last row and 7 in the first, so the two marks lie at both ends of
    // the grid.
    EXPECT_EQ(f().lblNumero[89].BackColor(), ui::RGB(255, 0, 0));
    EXPECT_EQ(f().lblNumero[0].ForeColor(), ui::RGB(255, 255, 0));
    Esegui("set frmRitardiSuperEnalotto.cboOrdinamento \"Ordina per numero\"\nclick frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumero[6].BackColor(), ui::RGB(255, 0, 0)) << "the highlight follows the number";
    EXPECT_EQ(f().lblNumero[0].BackColor(), f().BackColor());
    Esegui("click frmRitardiSuperEnalotto.cmdTrova\nclick frmRitardiSuperEnalotto.cmdAnnulla\n");
    // Cancelling the finder takes away the marks left by the earlier search.
    EXPECT_EQ(f().lblNumero[6].BackColor(), f().BackColor());

    Esegui("set frmRitardiSuperEnalotto.cboOrdinamento \"Ordina per rapporto storico/attuale\"\n"
           "click frmRitardiSuperEnalotto.cmdCalcola\n");
    // The outputs print the grid as calculated, whatever its labels show afterwards.
    f().lblNumero[0].SetCaption("99");
    f().lblValore[45].SetCaption("77");
    Esegui("answer printer 2\nclick frmRitardiSuperEnalotto.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "each copy on its own page";
    const auto righe = prova::RigheStampate(pagine[0]);
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(righe[0], std::string(11, ' ') + "Quintara by Verdane - Ritardi Superenalotto al 14/01/2020");
    EXPECT_EQ(righe[2], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[4], stats::BordoRitardi);
    // The first printed row pairs row 0 with row 45, and neither of the captions changed above
    // appears in it.
    EXPECT_EQ(righe[8], "    10        3           1       3,00%   46        5           0       0,00%");

    const auto file = dir / "rit.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitardiSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_Superenalotto");
    const auto linee = giochiprova::Linee(file);
    ASSERT_EQ(linee.size(), 54u);
    EXPECT_EQ(linee[1], std::string(17, ' ') + "Quintara - Ritardi Superenalotto al 14/01/2020");
    EXPECT_EQ(linee[9], "    10        3           1       3,00%   46        5           0       0,00%   ");
    // The folder is never created, so the save has to end in a message naming both the file and
    // the folder.
    Esegui("answer save " + (dir / "manca/rit.txt").string() + "\nclick frmRitardiSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + (dir / "manca/rit.txt").string() + ": la cartella " + (dir / "manca").string() + " non esiste.");

    Esegui("click frmRitardiSuperEnalotto.cmdGioca\nclick frmRitardiSuperEnalotto.cmdHelp\n");
    ASSERT_TRUE(ui::isLoaded<bets::frmGiocateSuper>());
    EXPECT_TRUE(ui::form<bets::frmGiocateSuper>().Visible());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "22030");
}

TEST_F(RitardiSuper, ARefusedEndDateChangesNothing) {
    Apri();
    // The first run gives the grid that must survive. Either later step may raise the message; the
    // test asks only that there is one.
    Esegui("click frmRitardiSuperEnalotto.cmdCalcola\nset frmRitardiSuperEnalotto.DTPickerA 01/01/2021\n"
           "click frmRitardiSuperEnalotto.cmdCalcola\n");
    EXPECT_FALSE(Messaggi().empty());
    EXPECT_EQ(Riga(0), "7 5 0 0,00");
}

// Three valid draws remain, so a number never out has a delay of 3. Draws keep their archive
// numbers, which is why a start can be given as draw 3 although the empty one does not count.
class Ritardi10 : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        // Draw 2 gives no 10eLotto draw; 1..20 at draw 1, 21..40 at draws 3 and 4.
        Lotto({giochiprova::Lotto10("02/01/2020", 1, 1), prova::Estrazione("04/01/2020", {}, 2),
               giochiprova::Lotto10("07/01/2020", 21, 3), giochiprova::Lotto10("09/01/2020", 21, 4)});
        Gioca(common::Gioco10eLotto);
    }
    stats::frmRitardi10eLotto& f() { return ui::form<stats::frmRitardi10eLotto>(); }
};

TEST_F(Ritardi10, DerivedDrawsTheSavedStartAndItsOwnBetWindow) {
    Esegui("open frmRitardi10eLotto\nset frmRitardi10eLotto.DTPickerA 09/01/2020\nclick frmRitardi10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi 10eLotto");
    // This window has no label for the count of valid draws, so the pointer must not be followed
    // here as it is in the SuperEnalotto tests.
    EXPECT_EQ(f().lblEstrazioni, nullptr);
    EXPECT_EQ(f().lblNumero[0].Caption(), "41");
    EXPECT_EQ(f().lblValore[0].Caption(), "3");
    // 41 to 90 were never out and fill rows 0 to 49; then come 1 to 20 with delay 2 in rows 50 to
    // 69, and 21 to 40 with delay 0.
    EXPECT_EQ(f().lblNumero[50].Caption(), "1");
    EXPECT_EQ(f().lblValore[50].Caption(), "2");
    EXPECT_EQ(f().lblNumero[70].Caption(), "21");
    EXPECT_EQ(f().lblStorico[89].Caption(), "1") << "the one valid draw before its first appearance";
    // The saved start read anew: from draw 3 the first appearance of 21 is at the first valid draw.
    common::ScriviImpostazioni("Settings10", {{"InizioRicerca", "3"}});
    Esegui("set frmRitardi10eLotto.cboOrdinamento \"Ordina per ritardo storico\"\nclick frmRitardi10eLotto.cmdCalcola\n");
    EXPECT_EQ(common::ctx().IndiceInizioRicerca, 3);
    // Row 0 has the highest historical delay in this order, so a 0 here means that no number has a
    // longer one.
    EXPECT_EQ(f().lblStorico[0].Caption(), "0");
    Esegui("click frmRitardi10eLotto.cmdGioca\nclick frmRitardi10eLotto.cmdHelp\n");
    EXPECT_TRUE(ui::form<bets::frmGiocate10eLotto>().Visible());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "12030");
}

TEST_F(Ritardi10, EscStopsThePass) {
    Esegui("open frmRitardi10eLotto\nset frmRitardi10eLotto.DTPickerA 09/01/2020\n"
           "during-yield esc\nclick frmRitardi10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumero[0].Caption(), "");
    // Nothing was calculated before the stop, so the frame has never been shown.
    EXPECT_FALSE(f().FrameSingole.Visible());
    Esegui("click frmRitardi10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumero[0].Caption(), "41");
}

// The demo folder's archives as a user first opens the window.
class RitardiGiochiDemo : public giochiprova::Cartella {};

TEST_F(RitardiGiochiDemo, SuperEnalottoOverTheWholeDemoArchive) {
    // The archives are opened after the demo folder is written, since the last draw's date is read
    // from them below.
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    Gioca(common::GiocoSuperEnalotto);
    const std::string fine = common::DataEstrazione(common::ctx().NumeroEstrazioniSuper);
    const std::string out = Esegui("open frmRitardiSuperEnalotto\nset frmDati.txtNumEstrazioneInizio 3966\n"
                                   "set frmRitardiSuperEnalotto.DTPickerA " + fine +
                                   "\nclick frmRitardiSuperEnalotto.cmdCalcola\ndump messages\n");
    // The messages are dumped at the end of the same script, so a dialog raised by any of its
    // steps would show up here.
    EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
    auto& f = ui::form<stats::frmRitardiSuperEnalotto>();
    // Val gives 0 for an empty caption, so this proves that each of the 90 rows has a number.
    for (int i = 0; i < 90; ++i) EXPECT_GT(vb::Val(f.lblNumero[i].Caption()), 0) << i;
    EXPECT_EQ(f.lblValore[89].Caption(), "0");
    // The text up to the count is 49 characters long, two spaces included, so the digits start at
    // position 49. The offset fits the wording for the Sestina; the other parts have a text of
    // another length.
    EXPECT_GT(vb::Val(f.lblEstrazioni->Caption().substr(49)), 100);
    common::ElencoNumeriDat e;
    ASSERT_TRUE(common::LeggiElencoNumeri(common::FileRitardi, 1, e));
    EXPECT_EQ(e.Numeri.at(0), static_cast<int>(vb::Val(f.lblNumero[0].Caption())));
}

} // namespace
