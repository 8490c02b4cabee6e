// The ambata forecast window driven as the user drives it: wheels and cycles, the typed
// cycles' limit, calculate, navigation, printout, report, bet window and help.
#include "AmbateProva.h"
#include "FinestreProva.h"
#include "RigheStampate.h"

#include "common/frmDati.h"
#include "forecast/ambata/frmPrevisioneAmbate.h"
#include "script/Runner.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

class PrevisioneAmbateFinestra : public prova::Cartella {
protected:
    void Apri() {
        Lotto(ambateprova::Dieci());
        finestreprova::RegistraFinestre();
        Esegui("open frmPrevisioneAmbate\n"
               "set frmPrevisioneAmbate.chkRuota(1) 1\n"
               "set frmPrevisioneAmbate.chkRuota(11) 0\n"
               "set frmPrevisioneAmbate.DTPickerA 26/01/2021\n");
    }
    forecast::frmPrevisioneAmbate& f() { return ui::form<forecast::frmPrevisioneAmbate>(); }
};

TEST_F(PrevisioneAmbateFinestra, WheelsSetTheDrawsOfTheCycles) {
    Apri();
    EXPECT_EQ(f().NumeroRuoteScelte, 1);
    EXPECT_EQ(f().lblEstrazioni.Caption(), "(180 estrazioni)");
    Esegui("set frmPrevisioneAmbate.chkRuota(0) 1\nset frmPrevisioneAmbate.chkRuota(11) 1\n");
    EXPECT_EQ(f().lblEstrazioni.Caption(), "(16 estrazioni)");
    // Typing past the panel's draws / 18 is refused; choosing from the list is not.
    ui::form<common::frmDati>().lblQuanteEstrazioni.SetCaption("(900)");
    f().cboCicli.UserKeyPress('0');
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{
                              "Non è possibile oltrepassare il n. estrazioni selezionate nel pannello impostazioni"}));
    EXPECT_EQ(f().cboCicli.Text(), "10");
    Esegui("set frmPrevisioneAmbate.cboCicli 100\n");
    EXPECT_EQ(f().cboCicli.Text(), "100");
}

TEST_F(PrevisioneAmbateFinestra, CalculatesEachRulePrintsReportsAndPlays) {
    Apri();
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("set frmPrevisioneAmbate.cboScelta \"Ritardo medio\"\nclick frmPrevisioneAmbate.cmdCalcola\n");
    const auto righe = f().ListView[0].Dump();
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[0], "Numero\tRit. medio\tRitardo\tProbabile sortita entro");
    EXPECT_EQ(righe[1], "    60\t   3\t   2\t 3 estrazioni");
    EXPECT_EQ(righe[3], "    76\t   4\t   5\t 1 estrazione");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    platform.AnswerPrinter(1);
    Esegui("click frmPrevisioneAmbate.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    bool riga = false;
    for (const auto& r : pagina) riga = riga || r == std::string(11, ' ') + "60" + std::string(10, ' ') + "  3" +
                                                         std::string(11, ' ') + "  2" + std::string(7, ' ') + " 3 estrazioni";
    EXPECT_TRUE(riga);

    const auto file = dir / "amb.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrevisioneAmbate.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_EQ(testo.size(), 8u + 10u);
    EXPECT_EQ(vb::Trim(testo[1]), "Quintara - Previsione ambate al 26/01/2021");
    EXPECT_EQ(vb::Trim(testo[2]), "10 cicli analizzati sulla ruota/e di  BA");
    EXPECT_EQ(testo[5], "         |  N.   |  Ritardo medio  | Ritardo | sortita prevista entro |");
    EXPECT_EQ(testo[8], std::string(12, ' ') + "60" + std::string(12, ' ') + "3" + std::string(14, ' ') + "2" +
                            std::string(9, ' ') + " 3 estrazioni  ");
    // Every cell written over: the report keeps the rows the calculation wrote.
    for (int i = 1; i <= f().ListView[0].Count(); ++i)
        for (auto& cella : f().ListView[0].Item(i).cells) cella.Text = "77";
    const auto file2 = dir / "amb2.txt";
    Esegui("answer save " + file2.string() + "\nclick frmPrevisioneAmbate.cmdPrintToFile\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(file2)), testo);

    // The rule's header follows the rule.
    Esegui("set frmPrevisioneAmbate.cboScelta \"Ritardo prevalente\"\nclick frmPrevisioneAmbate.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].ColumnHeaders()[1].Text, "Rit. prevalente");
    EXPECT_EQ(f().ListView[0].Count(), 14);

    Esegui("click frmPrevisioneAmbate.cmdGioca\nclick frmPrevisioneAmbate.cmdHelp\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "5020");
}

// Esc stops every rule: the inputs are off while it runs, the list stays empty with the output
// buttons off, the inputs come back, and the next run lists the same rows.
TEST_F(PrevisioneAmbateFinestra, EscStopsEachRuleAndItListsNothing) {
    Apri();
    for (int regola = 0; regola < f().cboScelta.ListCount(); ++regola) {
        Esegui("set frmPrevisioneAmbate.cboScelta #" + std::to_string(regola) + "\nclick frmPrevisioneAmbate.cmdCalcola\n");
        const auto righe = f().ListView[0].Dump();
        const std::string durante = Esegui("during-yield dump frmPrevisioneAmbate.cmdCalcola enabled\n"
                                           "during-yield dump frmPrevisioneAmbate.cboScelta enabled\n"
                                           "during-yield esc\nclick frmPrevisioneAmbate.cmdCalcola\n");
        EXPECT_EQ(durante, "False\nFalse\n") << regola;
        EXPECT_EQ(f().ListView[0].Count(), 0) << regola;
        EXPECT_FALSE(f().cmdStampa.Enabled()) << regola;
        EXPECT_TRUE(f().cboScelta.Enabled()) << regola;
        Esegui("click frmPrevisioneAmbate.cmdCalcola\n");
        EXPECT_EQ(f().ListView[0].Dump(), righe) << regola;
    }
}

// A first opening, before any wheel click has stored the choice: the boxes show every
// wheel and Nazionale ticked, and the draws of the cycles are counted on those eleven.
TEST_F(PrevisioneAmbateFinestra, TheFirstOpeningCountsTheWheelsItShows) {
    Lotto(ambateprova::Dieci());
    finestreprova::RegistraFinestre();
    Esegui("open frmPrevisioneAmbate\n");
    EXPECT_EQ(Esegui("dump frmPrevisioneAmbate.chkRuota(0)\ndump frmPrevisioneAmbate.chkRuota(11)\n"), "1\n1\n");
    EXPECT_EQ(Esegui("dump frmPrevisioneAmbate.lblEstrazioni caption\n"), "(16 estrazioni)\n");
    EXPECT_EQ(f().NumeroRuoteScelte, 11);
}

// Cagliari is not drawn from the second to the seventh draw, Palermo always is: Palermo's
// numbers of those draws keep their outings. 10 comes out there three times (gaps 2, 1, 1
// in wheel-draws, mean 1) and has delay 2; 41 to 44 once each, four wheel-draws in.
TEST_F(PrevisioneAmbateFinestra, AWheelNotDrawnLeavesTheOtherWheelsOfTheDraw) {
    using prova::Estrazione;
    const prova::Ruota assente{};
    auto e = [&](const char* data, prova::Ruota ca, prova::Ruota pa) {
        return Estrazione(data, {assente, ca, assente, assente, assente, assente, pa});
    };
    Lotto({e("05/01/2021", {1, 2, 3, 4, 5}, {11, 12, 13, 14, 15}), e("07/01/2021", assente, {10, 21, 22, 23, 24}),
           e("09/01/2021", assente, {31, 32, 33, 34, 35}), e("12/01/2021", assente, {10, 41, 42, 43, 44}),
           e("14/01/2021", assente, {51, 52, 53, 54, 55}), e("16/01/2021", assente, {10, 61, 62, 63, 64}),
           e("19/01/2021", assente, {71, 72, 73, 74, 75}), e("21/01/2021", {6, 7, 8, 9, 16}, {81, 82, 83, 84, 85})});
    finestreprova::RegistraFinestre();
    Esegui("open frmPrevisioneAmbate\n"
           "set frmPrevisioneAmbate.chkRuota(2) 1\n"
           "set frmPrevisioneAmbate.chkRuota(11) 0\n"
           "set frmPrevisioneAmbate.chkRuota(7) 1\n"
           "set frmPrevisioneAmbate.DTPickerA 21/01/2021\n");
    ASSERT_EQ(f().lblEstrazioni.Caption(), "(90 estrazioni)");
    const struct {
        const char* regola;
        const char* intestazione;
    } casi[] = {{"Ritardo prevalente", "Rit. prevalente"}, {"Ritardo medio", "Rit. medio"}};
    for (const auto& c : casi) {
        Esegui(std::string("set frmPrevisioneAmbate.cboScelta \"") + c.regola + "\"\nclick frmPrevisioneAmbate.cmdCalcola\n");
        EXPECT_EQ(Esegui("dump frmPrevisioneAmbate.ListView(0)\n"),
                  std::string("Numero\t") + c.intestazione + "\tRitardo\tProbabile sortita entro\n" +
                      "    10\t   1\t   2\t 1 estrazione\n"
                      "    41\t   4\t   4\t 2 estrazioni\n"
                      "    42\t   4\t   4\t 2 estrazioni\n"
                      "    43\t   4\t   4\t 2 estrazioni\n"
                      "    44\t   4\t   4\t 2 estrazioni\n")
            << c.regola;
    }
}

TEST_F(PrevisioneAmbateFinestra, NavigationMovesTheEndDateByOneDraw) {
    Apri();
    Esegui("click frmPrevisioneAmbate.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "23/01/2021");
    Esegui("click frmPrevisioneAmbate.cmdUltima\nclick frmPrevisioneAmbate.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "26/01/2021");
    Esegui("set frmPrevisioneAmbate.DTPickerA 05/01/2021\nclick frmPrevisioneAmbate.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "05/01/2021");
}

} // namespace
