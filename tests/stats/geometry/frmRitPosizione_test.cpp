// The position delays window through the scenario runner: the leaders of all wheels, the
// ranking of chosen wheels, the refusals, a scan that runs out of draws, sorting, the
// printout, the text file and "Gioca".
#include "RigheStampate.h"
#include "RitardiDiPosizioneProva.h"

#include "bets/wagers/frmGiocate.h"
#include "common/ArchivioLotto.h"
#include "common/RapportoTesto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/geometry/frmRitPosizione.h"
#include "support/ColonneLista.h"

using testsupport::ReadFile;

namespace {

// Has no SetUp of its own because the tests need different archives: each one calls Apri before it
// touches the window.
class frmRitPosizioneFinestra : public prova::Cartella {
protected:
    // Loads the archive first and opens the window last, then sets the closing date, given as
    // dd/mm/yyyy text. No wheel is ticked here, so the test has to choose one before calculating.
    void Apri(const std::vector<common::RecordEstrazione>& archivio, const std::string& data) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        Esegui("open frmRitPosizione\nset frmRitPosizione.DTPickerA " + data + "\n");
    }
    stats::frmRitPosizione& f() { return ui::form<stats::frmRitPosizione>(); }
};

// Keeps the lines that end in CR LF; anything after the last one is left out, so back() is the
// last terminated line.
std::vector<std::string> RigheDelFile(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t da = 0;
    for (std::size_t a; (a = testo.find("\r\n", da)) != std::string::npos; da = a + 2)
        righe.push_back(testo.substr(da, a - da));
    return righe;
}

TEST_F(frmRitPosizioneFinestra, ListsTheLeadersOfTheTenWheels) {
    Apri(ritardidiposizioneprova::Capolista(), "10/01/2021");
    common::ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
    // One character for each of the 90 numbers: five ones admit 1 to 5 and the 85 zeros refuse the
    // rest. SettaRestrizioni has to follow the writing and come before the calculation.
    common::ScriviImpostazioni("Restrizioni", {{"Numeri", "11111" + std::string(85, '0')}});
    common::SettaRestrizioni();
    Esegui("set frmRitPosizione.chkRuota(0) 1\nclick frmRitPosizione.cmdCalcola\n");
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi di posizione");
    const auto& l = f().ListView1;
    // Box 0 stands for the ten wheels from Bari to Venezia, one leader each; Nazionale gets no
    // row.
    ASSERT_EQ(l.Count(), 10);
    EXPECT_EQ(l.Item(1).cells[0].Text, "     1");
    EXPECT_EQ(testsupport::Cella(l, 1, "Ruota"), "BA");
    EXPECT_EQ(testsupport::Cella(l, 1, "Ritardo"), "     6");
    // 1 came last in draw 4, so its delay at draw 10 is 6. It has led since draw 8, when 3, until
    // then longer absent, was drawn; draws 9 and 10 make the position delay 2, and 2 / 6 gives
    // 0,333.
    EXPECT_EQ(testsupport::Cella(l, 1, "Ritardo di posizione"), "     2");
    EXPECT_EQ(testsupport::Cella(l, 1, "Rapporto"), "0,333");
    EXPECT_EQ(testsupport::Cella(l, 10, "Ruota"), "VE");
    EXPECT_EQ(l.ColumnHeaders()[testsupport::Colonna(l, "Ruota")].Width, 750);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    const auto file = dir / "capolista.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitPosizione.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_posizione_Tutte.txt");
    const auto righe = RigheDelFile(ReadFile(file));
    EXPECT_EQ(righe[1], vb::Centrato("Quintara - Ritardi di posizione - " + common::DataOraTitolo()));
    EXPECT_EQ(righe[3], vb::Centrato(" Sulla ruota/e di Tutte"));
    EXPECT_EQ(righe[4], vb::Centrato("Al 10/01/2021"));
    // Each row in the file follows a margin of 18 blanks, and Venezia, the tenth wheel, closes the
    // report.
    EXPECT_EQ(righe.back().substr(0, 18), std::string(18, ' '));
    // Venezia drew none of the draws: none is a draw of it, so its leader has delay 0.
    EXPECT_EQ(righe.back().substr(18), "     1   VE       0        0           ");

    Esegui("answer printer 1\nclick frmRitPosizione.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    // 48 characters: from column (80 - 48) / 2 = 16 on paper, after 15 blanks.
    EXPECT_NE(std::find(pagina.begin(), pagina.end(), std::string(15, ' ') + "Ritardi di posizione dei capolista al 10/01/2021"),
              pagina.end());

    // A wheel click empties the list and hides the wheel column.
    Esegui("set frmRitPosizione.chkRuota(1) 1\n");
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.ColumnHeaders()[testsupport::Colonna(l, "Ruota")].Width, 0);
}

// Esc stops either calculation, the ten wheels' leaders and the chosen wheels' ranking: the
// inputs are off while it runs, the list stays empty, the inputs come back, and the next run
// lists the same rows.
TEST_F(frmRitPosizioneFinestra, EscStopsEitherCalculationAndItListsNothing) {
    // 72 + 4 draws, one a day from 1 January, end on 17 March 2021. A later closing date would lie
    // beyond the archive.
    Apri(ritardidiposizioneprova::Ciclico(72, 4), "17/03/2021");
    for (const char* ruota : {"chkRuota(0)", "chkRuota(1)"}) {
        // Box 0 is cleared first so that the second round runs the ranking of wheel 1 and not the
        // leaders again.
        Esegui(std::string("set frmRitPosizione.chkRuota(0) 0\nset frmRitPosizione.") + ruota +
               " 1\nclick frmRitPosizione.cmdCalcola\n");
        // The uninterrupted result is kept to compare with the run after the Esc; the size check
        // stops two empty lists from passing as equal.
        const auto righe = f().ListView1.Dump();
        ASSERT_GT(righe.size(), 1u) << ruota;
        // The two dumps are queued ahead of the Esc, so they read the controls while the
        // calculation still runs. Their output comes back as the result of the script.
        const std::string durante = Esegui("during-yield dump frmRitPosizione.cmdCalcola enabled\n"
                                           "during-yield dump frmRitPosizione.chkRuota(1) enabled\n"
                                           "during-yield esc\nclick frmRitPosizione.cmdCalcola\n");
        EXPECT_EQ(durante, "False\nFalse\n") << ruota;
        EXPECT_EQ(f().ListView1.Count(), 0) << ruota;
        EXPECT_TRUE(f().chkRuota[1].Enabled()) << ruota;
        Esegui("click frmRitPosizione.cmdCalcola\n");
        EXPECT_EQ(f().ListView1.Dump(), righe) << ruota;
    }
}

TEST_F(frmRitPosizioneFinestra, RanksTheChosenWheelsAndSaysWhenTheArchiveIsTooShort) {
    Apri(ritardidiposizioneprova::Ciclico(72, 4), "17/03/2021");
    Esegui("set frmRitPosizione.chkRuota(1) 1\nclick frmRitPosizione.cmdCalcola\n");
    const auto& l = f().ListView1;
    // Of the 90 numbers only 1 to 5, the group drawn in the last four draws, get no row.
    ASSERT_EQ(l.Count(), 85);
    EXPECT_EQ(l.CellText(1, 0), "     6");
    EXPECT_EQ(testsupport::Cella(l, 1, "Ruota"), " ");
    // 6 belongs to group 1, last drawn in draw 56, so its delay at draw 76 is 20. Its place held
    // through the last three draws, and 3 / 20 gives 0,150.
    EXPECT_EQ(testsupport::Cella(l, 1, "Ritardo"), "    20");
    EXPECT_EQ(testsupport::Cella(l, 1, "Ritardo di posizione"), "     3");
    EXPECT_EQ(testsupport::Cella(l, 1, "Rapporto"), "0,150");
    EXPECT_EQ(l.ColumnHeaders()[testsupport::Colonna(l, "Ritardo")].Width, 1300);
    // Sorting: descending first (the window opens descending and flips), then ascending.
    Esegui("column frmRitPosizione.ListView1 3\n");
    // The first click brings the smallest delay to the top: 86 to 90 came last in draw 72, four
    // draws before the end. The second click brings back the 20.
    EXPECT_EQ(testsupport::Cella(l, 1, "Ritardo"), "     4");
    Esegui("column frmRitPosizione.ListView1 3\n");
    EXPECT_EQ(testsupport::Cella(l, 1, "Ritardo"), "    20");

    // 20 February is draw 51, too few for the ranking to rebuild the state it starts from.
    Esegui("set frmRitPosizione.DTPickerA 20/02/2021\nclick frmRitPosizione.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(),
              "Le impostazioni di restrizione oppure il periodo di ricerca troppo ridotto\r\n"
              "non consentono il corretto svolgimento di questa statistica");
    // The 85 rows of the earlier run must not stay beside the refusal.
    EXPECT_EQ(l.Count(), 0);

    Esegui("set frmRitPosizione.chkRuota(1) 0\nclick frmRitPosizione.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota !");
    // The wheel is ticked again so that the wheel check passes and the position check answers:
    // chkPosDet asks for chosen positions and none is ticked.
    Esegui("set frmRitPosizione.chkRuota(1) 1\nset frmRitPosizione.chkPosDet 1\nclick frmRitPosizione.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");

    Esegui("click frmRitPosizione.cmdGioca\n");
    // The betting window opens even though the list is empty after the refusals.
    EXPECT_TRUE(ui::form<bets::frmGiocate>().Visible());
}

} // namespace
