// The 10eLotto classic formations window, opened through the script as no menu opens it:
// the number grid, a classic kind, the search of chosen numbers with its stop, the
// printout and the report.
#include "FinestraFormazioniProva.h"

#include "stats/formations/FormazioniClassiche.h"
#include "stats/formations/frmFormazioniClassiche10eLotto.h"
#include "stats/games/FinestreGioco.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <sstream>

namespace {

// Drives the window with script lines and reads the outcome back from its labels, its list, the
// saved report and the recorded platform events. The fixture adds nothing to its base, which
// supplies the script runner, the raised messages, the output folder and the window itself. Ticks,
// kind and sorte stay set from one Esegui to the next inside a test, so the steps build on one
// another and can't be reordered. Expected delays come from StatisticaFormazione or from the plain
// length of the archive, and expected totals are binomial coefficients.
class FormazioniFinestra : public prova::FinestraFormazioniProva<stats::frmFormazioniClassiche10eLotto> {};

TEST_F(FormazioniFinestra, GridCountsAndAClassicKind) {
    Esegui("click frmFormazioniClassiche10eLotto.cmdSeleziona\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), " 90");
    // Ways of choosing 10 numbers out of 90, as the formation size starts at ten.
    EXPECT_EQ(f().lblFormazioni.Caption(), "5.720.645.481.903");
    Esegui("click frmFormazioniClassiche10eLotto.cmdElimina\nset frmFormazioniClassiche10eLotto.chkDecina(0) 1\n"
           "set frmFormazioniClassiche10eLotto.chkCadenza(10) 1\nset frmFormazioniClassiche10eLotto.chkCadenza(10) 0\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), " 9") << "d0 ticks 1 to 10, c10 clears 10 again";
    // Nine ticked numbers can't fill a formation of ten, so the total is 0.
    EXPECT_EQ(f().lblFormazioni.Caption(), "0");

    Esegui("click frmFormazioniClassiche10eLotto.optOrdine(6)\nset frmFormazioniClassiche10eLotto.cboSorte Dieci\n"
           "click frmFormazioniClassiche10eLotto.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile cercare la sorte selezionata!");
    // With a classic kind the groups come from the kind and not from the ticks, so the number
    // frame is off.
    EXPECT_FALSE(f().fraNumeriScelti.Enabled());

    Esegui("click frmFormazioniClassiche10eLotto.optOrdine(1)\nset frmFormazioniClassiche10eLotto.cboSorte Due\n"
           "click frmFormazioniClassiche10eLotto.cmdCalcola\n");
    // Ninety numbers cut into tens give nine rows.
    ASSERT_EQ(f().ListView1.Count(), 9);
    EXPECT_EQ(f().ListView1.Item(1).Text(), " 1. 2. 3. 4. 5. 6. 7. 8. 9.10");
    // The expected figures come from the shared statistic over draws 1 to 300 with exactly two
    // hits. This checks what the window passes on and shows, not the counting itself.
    const auto s = stats::StatisticaFormazione(stats::ArchivioCorrente(stats::Gioco::DieciELotto), 1, 300,
                                               stats::NumeriDelGruppo(" 1. 2. 3. 4. 5. 6. 7. 8. 9.10"), 2);
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Ritardo"), std::to_string(s.Ritardo));
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Frequenza"), std::to_string(s.Frequenza));
    EXPECT_EQ(f().lblClassificate.Caption(), "9");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    const auto file = dir / "form.txt";
    // The answer is queued ahead of the click because the save dialog asks for it while the click
    // is being handled.
    Esegui("answer save " + file.string() + "\nclick frmFormazioniClassiche10eLotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "10eLotto_ DECINA NATURALE");
    std::vector<std::string> linee;
    std::istringstream in(testsupport::ReadFile(file));
    // getline takes off the line feed, and the last character still there is cut too, so the
    // positions and the length of 80 below measure the text alone.
    for (std::string r; std::getline(in, r, '\n');) linee.push_back(r.substr(0, r.size() - 1));
    // Nine lines come before the rows, then nine rows and one closing line, which puts the first
    // row at index 9.
    ASSERT_EQ(linee.size(), 9u + 9u + 1u);
    EXPECT_EQ(vb::Trim(linee[3]), "Ricerca di  DECINA NATURALE - Sorte ricercata : Due");
    // Ten numbers of two characters and nine dots make 29 characters, after a margin of two.
    EXPECT_EQ(linee[9].substr(2, 29), " 1. 2. 3. 4. 5. 6. 7. 8. 9.10");
    EXPECT_EQ(linee[9].substr(35, 4), vb::ADestra(s.Ritardo, 4));
    EXPECT_EQ(linee[9].size(), 80u);
    Esegui("answer printer 1\nclick frmFormazioniClassiche10eLotto.cmdStampa\nclick frmFormazioniClassiche10eLotto.cmdHelp\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4240");
}

TEST_F(FormazioniFinestra, TheSearchOfChosenNumbersItsChecksAndItsStop) {
    Esegui("set frmFormazioniClassiche10eLotto.chkDecina(0) 1\nset frmFormazioniClassiche10eLotto.cboSorte Nove\n"
           "set frmFormazioniClassiche10eLotto.chkNumero(10) 0\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n");
    // Unticking 10 leaves nine numbers, one short of the starting formation size.
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno 10 numeri!");
    Esegui("set frmFormazioniClassiche10eLotto.chkNumero(10) 1\nset frmFormazioniClassiche10eLotto.chkNumero(11) 1\n"
           "set frmFormazioniClassiche10eLotto.chkNumero(12) 1\nset frmFormazioniClassiche10eLotto.cboTipoFormazioni Ottine\n"
           "set frmFormazioniClassiche10eLotto.txtRitMin \"\"\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Indicare il ritardo minimo desiderato!");
    // Eight numbers can't hold nine hits: every formation's delay is every loaded draw.
    Esegui("set frmFormazioniClassiche10eLotto.txtRitMin 1\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n");
    // 8 out of the 12 ticked numbers make 495 formations. Their delay of 300 is above the minimum
    // of 1, so none is filtered out and both labels agree.
    EXPECT_EQ(f().lblElaborate.Caption(), "495");
    EXPECT_EQ(f().lblClassificate.Caption(), "495");
    EXPECT_EQ(f().ListView1.Item(1).Text(), " 1. 2. 3. 4. 5. 6. 7. 8");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Ritardo"), " 300");
    // With equal delays the rows are expected in combination order, from 1 to 8 in the first to 5
    // to 12 in the last.
    EXPECT_EQ(f().ListView1.Item(495).Text(), " 5. 6. 7. 8. 9.10.11.12");

    // Twenty numbers make 125,970 formations: the stop button ends the search at 10,000.
    Esegui("set frmFormazioniClassiche10eLotto.chkDecina(1) 1\nset frmFormazioniClassiche10eLotto.cboSorte Uno\n"
           "during-yield click frmElaborazioni.cmdStop\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n");
    // This label holds the total possible, 8 out of 20, while lblElaborate below holds how many
    // were examined before the stop.
    EXPECT_EQ(f().lblFormazioni.Caption(), "125.970");
    EXPECT_EQ(f().lblElaborate.Caption(), "10.000");
    EXPECT_TRUE(f().cmdCalcola.Enabled()) << "the inputs come back";
    EXPECT_TRUE(f().fraNumeriScelti.Enabled());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    // The busy count has to return to 0 after a stopped search too, not just after a complete one.
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);

    // The close box while it searches is a stop too; a click on calculate meanwhile starts nothing.
    Esegui("during-yield click frmFormazioniClassiche10eLotto.cmdCalcola\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().lblElaborate.Caption(), "125.970") << "the click during the search was refused; it ran to its end";
    Esegui("during-yield close frmFormazioniClassiche10eLotto\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n");
    // The && reaches ui::form only if the window is still loaded. Both outcomes pass: a window
    // already gone, or one that stayed with its count short of 125.970.
    EXPECT_FALSE(ui::app().FindLoaded(stats::frmFormazioniClassiche10eLotto::FormName) &&
                 ui::form<stats::frmFormazioniClassiche10eLotto>().lblElaborate.Caption() == "125.970");
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

// "Seleziona" then "Calcola": the tens of all 90 numbers are refused up front, where the
// search ran for hours.
TEST_F(FormazioniFinestra, EveryNumberTickedIsRefusedUpFront) {
    Esegui("click frmFormazioniClassiche10eLotto.cmdSeleziona\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n");
    // rfind with position 0 can match only at the start, so the opening of the message is fixed
    // and its ending is left free.
    EXPECT_EQ(Messaggi().back().rfind("Le formazioni da esaminare sarebbero 5.720.645.481.903, troppe", 0), 0u)
        << Messaggi().back();
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

} // namespace
