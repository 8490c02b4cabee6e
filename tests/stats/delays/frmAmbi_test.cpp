// The ambi window driven as the user drives it: family and digit, both halves, orders,
// refusals, printout, text report, the bet window and help; and once on the demo folder.
#include "AmbiProva.h"
#include "ArchiviProva.h"
#include "support/ColonneLista.h"
#include "RigheStampate.h"

#include "bets/Windows.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "stats/delays/StampaAmbi.h"
#include "stats/Windows.h"
#include "stats/delays/frmAmbi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <sstream>

using prova::Estrazione;
using testsupport::ReadFile;

namespace {

class AmbiFinestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio, bool conTabella = true) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::SettaRestrizioni();
        stats::RegisterStatsWindows();
        bets::RegisterBetsWindows();
        if (conTabella) {
            std::filesystem::create_directories(dir / "Dati");
            testsupport::WriteFile(dir / "Dati/Datiambi.dat", demo::MakeAmbiTable());
        }
    }
    stats::frmAmbi& f() { return ui::form<stats::frmAmbi>(); }
};

using ambiprova::Cadenza3;

// n draws of Bari with no number in common: 10 new ambi each.
std::vector<common::RecordEstrazione> Disgiunte(int n) {
    auto a = prova::ArchivioCasuale(n, "05/01/2021", 1);
    for (int i = 0; i < n; ++i)
        for (int p = 0; p < 5; ++p) a[static_cast<std::size_t>(i)].Ruote[0][p] = static_cast<std::uint8_t>(5 * i + p + 1);
    return a;
}

const std::string Cadenza3Bari = "open frmAmbi\n"
                                 "set frmAmbi.chkRuota(1) 1\n"
                                 "click frmAmbi.cmdFormazione(0)\n"
                                 "click frmAmbi.cmdNumero(3)\n"
                                 "set frmAmbi.DTPickerARit 12/01/2021\n"
                                 "set frmAmbi.DTPickerDa 05/01/2021\n"
                                 "set frmAmbi.DTPickerA 12/01/2021\n";

TEST_F(AmbiFinestra, DelaysAndFrequenciesOfAFamilyInEveryOrder) {
    Apri(Cadenza3());
    Esegui(Cadenza3Bari);
    EXPECT_EQ(f().lblDescrizione.Caption(), " Ambi in Cadenza 3");
    EXPECT_TRUE(f().cmdNumero[0].Enabled());
    EXPECT_FALSE(f().cboNumeroRisultati.Visible());
    EXPECT_FALSE(f().cmdStampa.Enabled());

    Esegui("click frmAmbi.cmdCalcola(0)\n");
    auto& ritardi = f().ListView[0];
    ASSERT_EQ(ritardi.Count(), 36); // 28 never drawn, 8 ranked
    EXPECT_EQ(ritardi.Dump()[1], "  3.43\tvergine\t       -\t       -\t       -");
    EXPECT_FALSE(ritardi.Item(1).cells[0].Bold);
    // The six of draw 1 tie: the last in scan order first; 63-73 last, drawn in the last draw.
    EXPECT_EQ(ritardi.Dump()[29], " 23.33\t     3\t      0\t      1\t     1");
    EXPECT_EQ(ritardi.Dump()[36], " 63.73\t     0\t      2\t      2\t     2");
    EXPECT_TRUE(ritardi.Item(29).cells[testsupport::Colonna(ritardi, "Ritardo")].Bold);
    // The current delay above the greatest.
    EXPECT_EQ(ritardi.Item(29).cells[testsupport::Colonna(ritardi, "Ritardo")].ForeColor, 255u);
    EXPECT_EQ(ritardi.Item(29).cells[0].ForeColor, 8388608u);
    EXPECT_FALSE(ritardi.Item(36).cells[testsupport::Colonna(ritardi, "Ritardo")].hasColor);
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "4 Estrazioni analizzate");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());

    // Greatest delay, smallest first: no never-drawn rows.
    Esegui("set frmAmbi.cboOrdine \"Max storico\"\nset frmAmbi.chkInverso(0) 1\nclick frmAmbi.cmdCalcola(0)\n");
    EXPECT_EQ(f().chkMax.Value(), ui::vbChecked);
    ASSERT_EQ(ritardi.Count(), 8);
    EXPECT_EQ(ritardi.Item(1).Text(), " 23.33");
    EXPECT_EQ(ritardi.Item(8).Text(), " 63.73");

    // The frequencies half leaves the delays list alone.
    Esegui("click frmAmbi.cmdCalcola(1)\n");
    auto& frequenze = f().ListView[1];
    ASSERT_EQ(frequenze.Count(), 8);
    EXPECT_EQ(frequenze.Dump()[1], " 63.73\t     2\t     0\t     2\t     2");
    EXPECT_EQ(frequenze.Dump()[2], "  3.13\t     1\t     3\t     0\t     1");
    EXPECT_EQ(frequenze.Item(2).cells[testsupport::Colonna(frequenze, "(Ritardo)")].ForeColor, 255u);
    EXPECT_EQ(ritardi.Count(), 8);
    Esegui("set frmAmbi.chkInverso(1) 1\nclick frmAmbi.cmdCalcola(1)\n");
    ASSERT_EQ(frequenze.Count(), 36);
    EXPECT_EQ(frequenze.Dump()[1], "  3.43\t     0\t     4\t     0\t     0");

    // A header click sorts by that column's text, ascending first, then the other way.
    Esegui("column frmAmbi.ListView(0) 3\n");
    EXPECT_EQ(testsupport::Cella(ritardi, 1, "R. max"), "      0");
    Esegui("column frmAmbi.ListView(0) 3\n");
    EXPECT_EQ(ritardi.Item(1).Text(), " 63.73");

    // Another family empties both lists and disables the outputs.
    Esegui("click frmAmbi.cmdFormazione(4)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Ambi di Vertibili ");
    EXPECT_FALSE(f().cmdNumero[3].Enabled());
    EXPECT_EQ(ritardi.Count() + frequenze.Count(), 0);
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    Esegui("click frmAmbi.cmdFormazione(8)\n");
    EXPECT_TRUE(f().cboNumeroRisultati.Visible());
    EXPECT_EQ(f().lblDescrizione.Caption(), " Tutti i 4005 ambi ");
}

// Esc stops either half: its inputs are off while it counts, the stopped list stays empty
// without its count of draws, the inputs come back, and the next count lists the same rows.
TEST_F(AmbiFinestra, EscStopsEitherHalfAndItShowsNothing) {
    Apri(Cadenza3());
    Esegui(Cadenza3Bari);
    for (const int k : {0, 1}) {
        const std::string calcola = "click frmAmbi.cmdCalcola(" + std::to_string(k) + ")\n";
        Esegui(calcola);
        const auto righe = f().ListView[k].Dump();
        const std::string conte = f().lblEstrazioniConsiderate[k].Caption();
        const std::string durante = Esegui("during-yield dump frmAmbi.cmdCalcola(" + std::to_string(k) +
                                           ") enabled\nduring-yield dump frmAmbi.chkRuota(1) enabled\n"
                                           "during-yield esc\n" + calcola);
        EXPECT_EQ(durante, "False\nFalse\n") << k;
        EXPECT_EQ(f().ListView[k].Count(), 0) << k;
        EXPECT_EQ(f().lblEstrazioniConsiderate[k].Caption(), "") << k;
        EXPECT_TRUE(f().chkRuota[1].Enabled()) << k;
        Esegui(calcola);
        EXPECT_EQ(f().ListView[k].Dump(), righe) << k;
        EXPECT_EQ(f().lblEstrazioniConsiderate[k].Caption(), conte) << k;
    }
}

TEST_F(AmbiFinestra, TableFamilyFromTheInstalledFileAndTheSavedStart) {
    Apri(Cadenza3());
    // The delays start at the saved search start: draw 3.
    common::ScriviImpostazioni("Settings", {{"InizioRicerca", "3"}});
    Esegui(Cadenza3Bari + "click frmAmbi.cmdFormazione(6)\nset frmAmbi.chkInverso(0) 1\nclick frmAmbi.cmdCalcola(0)\n");
    auto& ritardi = f().ListView[0];
    ASSERT_EQ(ritardi.Count(), 45); // simmetrici: never drawn, even in the reversed order
    EXPECT_EQ(ritardi.Item(1).Text(), "  1.46");
    EXPECT_TRUE(ritardi.Item(1).cells[0].Bold);
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "2 Estrazioni analizzate");
}

TEST_F(AmbiFinestra, RefusesNoWheelAnEndNotAfterTheStartAndAMissingTable) {
    Apri(Cadenza3(), false);
    Esegui("open frmAmbi\nset frmAmbi.chkRuota(0) 0\nclick frmAmbi.cmdCalcola(0)\n"
           "set frmAmbi.chkRuota(2) 1\nset frmAmbi.DTPickerARit 05/01/2021\nclick frmAmbi.cmdCalcola(0)\n"
           "set frmAmbi.DTPickerDa 12/01/2021\nclick frmAmbi.cmdCalcola(1)\n"
           "set frmAmbi.DTPickerDa 05/01/2021\nclick frmAmbi.cmdFormazione(5)\nclick frmAmbi.cmdCalcola(1)\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{
                              "E' necessario selezionare almeno una ruota !",
                              "La data fine ricerca non può essere inferiore alla data inizio ",
                              "La data fine ricerca non può essere inferiore alla data inizio ",
                              common::PercorsoFile(stats::FileTabellaAmbi).string() + " corrotto o mancante !",
                          }));
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[1], std::to_string(ui::vbExclamation));
    EXPECT_EQ(f().ListView[0].Count() + f().ListView[1].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(AmbiFinestra, PrintoutAsksForWholePagesAndRepeatsTheHeader) {
    Apri(Disgiunte(12));
    // Every ambo, smallest current delay first: the 120 drawn ambi, no never-drawn rows.
    const std::string calcola = "open frmAmbi\nset frmAmbi.chkRuota(1) 1\n"
                                "set frmAmbi.cboNumeroRisultati \"150 Risultati\"\nset frmAmbi.chkInverso(0) 1\n"
                                "click frmAmbi.cmdCalcola(0)\n";
    Esegui(calcola);
    ASSERT_EQ(f().ListView[0].Count(), 120);

    Esegui("answer msgbox no\nclick frmAmbi.cmdStampa\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Sono previste 3 pagine. Stampi ugualmente ?"});
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[1],
              std::to_string(ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2));
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[2], "Conferma");
    EXPECT_TRUE(platform.Documents().empty());

    Esegui("answer msgbox yes\nanswer printer 2\nclick frmAmbi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 6u); // 50, 50 and 20 rows, twice
    const auto prima = prova::RigheStampate(pagine[0]);
    const std::string titolo = "Quintara - Analisi degli ambi - ";
    EXPECT_EQ(prima[1].find(titolo), 13u) << prima[1]; // (80 - 53) / 2 = 13.5, to the even 14th column
    EXPECT_EQ(prima[2], std::string(17, ' ') + "Elaborazione effettuata su Tutti i 4005 ambi");
    EXPECT_EQ(prima[3], std::string(33, ' ') + "Ruota/e : BA");
    EXPECT_NE(prima[6].find("Non sono state applicate restrizioni"), std::string::npos);
    EXPECT_EQ(vb::Trim(prima[8]), "Pag.1");
    EXPECT_EQ(prima[10], std::string(11, ' ') + "Ritardi al " + common::DataEstrazione(12) + std::string(5, ' ') +
                             "Frequenze dal " + common::DataEstrazione(1) + " al " + common::DataEstrazione(12));
    EXPECT_EQ(prima[12], "   " + std::string("  Ambo  Ritardo  R.Max  R.Med   Freq.  -  Ambo  Frequen. Ritardo R.Max R.Med "));
    // The last draw's ambi first, 59-60 the last of them in scan order: drawn in the 12th.
    // R.Max keeps the seven characters the list gives it, a longer cell than its six.
    EXPECT_EQ(prima[14], std::string("   ") + " 59.60" + "  " + "     0" + " " + "     11" + " " + "    12" + " " + "     1");
    // Every row's R.Max ends under the heading's "R.Max", whatever its digits.
    const std::size_t fineRMax = prima[12].find("R.Max") + 5;
    for (std::size_t r = 14; r < 14 + 50; ++r) {
        EXPECT_NE(prima[r][fineRMax - 1], ' ') << prima[r];
        EXPECT_EQ(prima[r][fineRMax], ' ') << prima[r];
    }
    EXPECT_EQ(vb::Trim(prova::RigheStampate(pagine[2])[8]), "Pag.3");
    EXPECT_EQ(vb::Trim(prova::RigheStampate(pagine[3])[8]), "Pag.1"); // the second copy
    EXPECT_EQ(prova::RigheStampate(pagine[2]).size(), 14u + 20u);

    // 50 rows: no question, one page; a cancelled dialog prints nothing.
    Esegui("set frmAmbi.cboNumeroRisultati \"50 Risultati\"\nclick frmAmbi.cmdCalcola(0)\n"
           "answer printer cancel\nclick frmAmbi.cmdStampa\nanswer printer 1\nclick frmAmbi.cmdStampa\n");
    EXPECT_EQ(Messaggi().size(), 2u);
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[1].Pages.size(), 1u);
}

TEST_F(AmbiFinestra, TextReportPutsTheTwoListsSideBySide) {
    Apri(Cadenza3());
    Esegui(Cadenza3Bari + "click frmAmbi.cmdCalcola(0)\nset frmAmbi.chkInverso(1) 1\nclick frmAmbi.cmdCalcola(1)\n");
    const auto file = dir / "ambi.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbi.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave")[0].args[2], "Ambi_BA");
    const std::string testo = ReadFile(file);
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) righe.push_back(testo.substr(a, b - a));
    ASSERT_EQ(righe.size(), 13u + 36u);
    EXPECT_EQ(righe[0], std::string(10, ' '));
    EXPECT_EQ(righe[2], std::string(18, ' ') + "Elaborazione effettuata su Ambi in Cadenza 3");
    EXPECT_EQ(righe[3], std::string(34, ' ') + "Ruota/e :BA ");
    EXPECT_EQ(righe[4], std::string(40, ' '));
    EXPECT_EQ(righe[6], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[7], "");
    EXPECT_EQ(righe[9], std::string(11, ' ') + "Ritardi al 12/01/2021" + std::string(12, ' ') +
                            "Frequenze dal 05/01/2021 al 12/01/2021");
    EXPECT_EQ(righe[11], "      Ambo  Ritardo  R.Max  R.Med   Freq.  -  Ambo  Frequen. Ritardo R.Max R.Med ");
    // A never-drawn row on both sides; a mean delay of 0 prints empty, a frequency of 0 as 0.
    EXPECT_EQ(righe[13], std::string("    ") + "  3.43" + "  " + "vergine" + "     -" + " " + "     -" + " " + "     -" +
                             "     " + "  3.43" + "  " + "     0" + "   " + "    4");
    EXPECT_EQ(righe[13 + 35], std::string("    ") + " 63.73" + "  " + "     0" + " " + "     2" + " " + "     2" + " " +
                                  "     2" + "     " + " 63.73" + "  " + "     2" + "   " + "    0" + " " + "    2" + " " +
                                  "    2");

    // A file that can't be written is told, and nothing else happens.
    Esegui("answer save " + (dir / "manca" / "ambi.txt").string() + "\nclick frmAmbi.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + (dir / "manca" / "ambi.txt").string() + ": la cartella " + (dir / "manca").string() + " non esiste.");
    // Disabled after a change: nothing is asked.
    Esegui("set frmAmbi.chkRuota(2) 1\n");
    f().cmdPrintToFile.Click();
    EXPECT_EQ(platform.CountOf("ShowSave"), 2u);
    EXPECT_EQ(f().NomeRapporto(), "Ambi_BA_CA");
}

TEST_F(AmbiFinestra, TextReportFollowsEachListsSortedOrder) {
    Apri(Cadenza3());
    Esegui(Cadenza3Bari + "click frmAmbi.cmdCalcola(0)\nset frmAmbi.chkInverso(1) 1\nclick frmAmbi.cmdCalcola(1)\n"
                          "column frmAmbi.ListView(0) 3\ncolumn frmAmbi.ListView(0) 3\ncolumn frmAmbi.ListView(1) 1\n");
    const auto file = dir / "ambi.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbi.cmdPrintToFile\n");
    const std::string testo = ReadFile(file);
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) righe.push_back(testo.substr(a, b - a));
    const auto& ritardi = f().ListView[0];
    const auto& frequenze = f().ListView[1];
    ASSERT_EQ(righe.size(), 13u + static_cast<std::size_t>(std::max(ritardi.Count(), frequenze.Count())));
    // Each report row names the ambo each list shows on that row after the sorts.
    EXPECT_EQ(ritardi.Item(1).Text(), " 63.73");
    for (int i = 1; i <= ritardi.Count(); ++i) {
        const std::string& riga = righe[static_cast<std::size_t>(12 + i)];
        EXPECT_EQ(riga.substr(4, 6), ritardi.Item(i).Text()) << i;
        EXPECT_EQ(riga.substr(44, 6), frequenze.Item(i).Text()) << i;
    }
}

TEST_F(AmbiFinestra, GiocaOpensTheBetWindowAndHelpItsTopic) {
    Apri(Cadenza3());
    Esegui("open frmAmbi\nclick frmAmbi.cmdGioca\nclick frmAmbi.cmdHelp\n");
    const ui::Form* giocate = ui::app().FindLoaded("frmGiocate");
    ASSERT_NE(giocate, nullptr);
    EXPECT_TRUE(giocate->Visible());
    EXPECT_EQ(giocate->Owner(), nullptr);
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args[1], "4200");
}

// The whole demo archive, as quintara-script runs it: every ambo on all wheels, then the
// vertibili from the installed table, printed and written to a report.
TEST_F(AmbiFinestra, DemoFolderEndToEnd) {
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    common::CaricaNomiRuote();
    common::SettaRestrizioni();
    stats::RegisterStatsWindows();
    bets::RegisterBetsWindows();
    const auto file = dir / "Ambi_Tutte.txt";
    const std::string out = Esegui("open frmAmbi\nset frmAmbi.chkRuota(11) 1\nset frmAmbi.chkRuota(0) 1\n"
                                   "click frmAmbi.cmdCalcola(0)\n"
                                   "dump frmAmbi.lblEstrazioniConsiderate(0) caption\n"
                                   "click frmAmbi.cmdFormazione(4)\nclick frmAmbi.cmdCalcola(1)\n"
                                   "answer printer 1\nclick frmAmbi.cmdStampa\n"
                                   "answer save " + file.string() + "\nclick frmAmbi.cmdPrintToFile\n"
                                   "dump messages\n");
    EXPECT_EQ(out.rfind(std::to_string(common::ctx().NumeroEstrazioni) + " Estrazioni analizzate\n", 0), 0u) << out;
    EXPECT_EQ(f().ListView[1].Count(), 28);
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_NE(ReadFile(file).find("12.21"), std::string::npos);
    EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
}

} // namespace
