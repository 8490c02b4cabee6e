// The terzine window driven as the user drives it: the analysis and grouping choices,
// the list of a search, the refusals, closing and stopping during a search, the printout.
#include "ScenarioAmbetti.h"

#include "archive/RigheStampate.h"
#include "stats/searches/frmTerzineAmbo.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"

using prova::Estrazione;
using testsupport::Cella;

namespace {

class TerzineFinestra : public prova::ScenarioAmbetti {
protected:
    stats::frmTerzineAmbo& f() { return ui::form<stats::frmTerzineAmbo>(); }
    // Bari alone, the analysis by its text.
    void Cerca(const std::string& analisi, const std::string& extra = "") {
        Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\n"
               "set frmTerzineAmbo.chkRuota(11) 0\n" +
               std::string("set frmTerzineAmbo.chkRuota(1) 1\n") + "set frmTerzineAmbo.cboAnalisi \"" + analisi +
               "\"\n" + extra + "click frmTerzineAmbo.cmdCalcola\n");
    }
};

TEST_F(TerzineFinestra, TheMostFrequentTriplesOfOneDrawAndThePrintout) {
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}})});
    Cerca("Terzina più freq.");
    ASSERT_EQ(f().ListView.Count(), 10);
    EXPECT_EQ(f().ListView.Item(1).Text(), "1.2.3");
    EXPECT_EQ(Cella(f().ListView, 1, "Frequenza massima"), "    3  (300,00 %)");
    EXPECT_EQ(Cella(f().ListView, 1, "Ruote"), "BA");
    EXPECT_EQ(f().lblElabRuote.Caption(), "BA");
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso, 0);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr) << "the stop window goes with the search";

    platform.AnswerPrinter(1);
    Esegui("click frmTerzineAmbo.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GE(righe.size(), 17u);
    EXPECT_NE(righe[1].find("Ricerca storica terzine per ambo su 1 Ruota - "), std::string::npos) << righe[1];
    EXPECT_EQ(righe[5], "  Terzina    Frequenza massima   Ruote");
    // The value fills its field up to the wheels' column.
    EXPECT_EQ(righe[7], "  1.2.3             3  (300,00 %)BA" + std::string(16, ' '));
}

TEST_F(TerzineFinestra, TheMinimumTotalIsOfferedForTotalDelayOverSeveralWheels) {
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.cboAnalisi \"Ritardo totale\"\n");
    EXPECT_FALSE(f().chkSommaMinima.Visible());
    Esegui("set frmTerzineAmbo.cboContemporanee \"2 Ruote\"\nset frmTerzineAmbo.chkSommaMinima 1\n");
    EXPECT_TRUE(f().chkSommaMinima.Visible());
    Esegui("set frmTerzineAmbo.txtSommaMinima \"\"\nclick frmTerzineAmbo.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserire il valore minimo da ricercare!");
    Esegui("set frmTerzineAmbo.cboAnalisi \"Ritardo relativo\"\n");
    EXPECT_FALSE(f().chkSommaMinima.Visible());
    EXPECT_EQ(f().chkSommaMinima.Value(), ui::vbUnchecked);
}

TEST_F(TerzineFinestra, APeriodWithoutCountedDrawsIsRefusedWithAMessage) {
    // Cagliari never drawn: no draw counts for it.
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\nset frmTerzineAmbo.chkRuota(11) 0\n"
           "set frmTerzineAmbo.chkRuota(2) 1\nclick frmTerzineAmbo.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(Messaggi().back(), "Nessuna estrazione valida nel periodo indicato !");
}

TEST_F(TerzineFinestra, TheStopButtonKeepsTheFinishedGroupsAndClosingIsRefusedWhileItSearches) {
    Apri(prova::ArchivioCasuale(160, "05/01/2021", 5));
    Esegui("open frmTerzineAmbo\nset frmTerzineAmbo.cboAnalisi \"Terzina più freq.\"\n"
           "click frmTerzineAmbo.cmdCalcola\n");
    const int tutte = f().ListView.Count();
    ASSERT_GT(tutte, 0);
    Esegui("during-yield click frmElaborazioni.cmdStop\nclick frmTerzineAmbo.cmdCalcola\n");
    EXPECT_LT(f().ListView.Count(), tutte);
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_TRUE(f().cboAnalisi.Enabled());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso, 0);
    // Closing while it searches is refused: the search runs to its end and the window stays.
    Esegui("during-yield close frmTerzineAmbo\nclick frmTerzineAmbo.cmdCalcola\n");
    ASSERT_NE(ui::app().FindLoaded("frmTerzineAmbo"), nullptr);
    EXPECT_EQ(f().ListView.Count(), tutte);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso, 0);
    // Once it is over the window closes as usual.
    Esegui("close frmTerzineAmbo\n");
    EXPECT_EQ(ui::app().FindLoaded("frmTerzineAmbo"), nullptr);
}

} // namespace

namespace {

TEST_F(TerzineFinestra, APrintoutOfMoreThanSevenHundredPagesIsConfirmedFirst) {
    Apri({Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    Cerca("Terzina meno freq.");
    ASSERT_EQ(f().ListView.Count(), 117480 - 860);
    Esegui("answer msgbox no\nclick frmTerzineAmbo.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Sono previste 2083 pagine. Confermi?");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty()) << "refused: not even the printer dialog";
}

} // namespace
