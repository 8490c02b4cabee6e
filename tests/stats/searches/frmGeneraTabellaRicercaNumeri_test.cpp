// The probabilistic table of an advanced search's draws: the row codes worked out by
// hand on the small archive, decine and quindicine, whole draws or one row per position,
// and the printout's marks.
#include "RicercaNumeriProva.h"
#include "RigheStampate.h"
#include "ScenarioAmbetti.h"

#include "stats/searches/frmGeneraTabellaRicercaNumeri.h"
#include "stats/searches/frmRicercaNumeriAmpia.h"
#include "support/ColonneLista.h"

#include <variant>

namespace {

using testsupport::Cella;
using testsupport::Colonna;

class TabellaRicercaFinestra : public prova::ScenarioAmbetti {
protected:
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri(ricercaprova::ArchivioCinqueDodici());
        // 5 on Bari, every position, one draw at a time: draws 1 and 5.
        std::string s = "open frmRicercaNumeriAmpia\nmenu frmRicercaNumeriAmpia.mnuOpzioniAvanzate\n"
                        "set frmRicercaNumeriAmpia.txtNumero(0) 5\nset frmRicercaNumeriAmpia.chkRuotaAvanzate(1) 1\n"
                        "set frmRicercaNumeriAmpia.txtNumeroNumeri 1\n";
        for (int q = 1; q <= 5; ++q) s += "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(" + std::to_string(q) + ") 1\n";
        Esegui(s + "click frmRicercaNumeriAmpia.cmdCalcola(1)\nclick frmRicercaNumeriAmpia.cmdTabellaProbabilistica\n");
    }
    stats::frmGeneraTabellaRicercaNumeri& Tabella() { return ui::form<stats::frmGeneraTabellaRicercaNumeri>(); }
};

TEST_F(TabellaRicercaFinestra, WholeDrawsInDecineWithTheCountsOfTheEarlierOutings) {
    auto& t = Tabella();
    EXPECT_EQ(t.Owner(), &ui::form<stats::frmRicercaNumeriAmpia>());
    EXPECT_EQ(t.cboMinimo.Text(), "9");
    Esegui("answer printer 1\nclick frmGeneraTabellaRicercaNumeri.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty()) << "no table to print before a calculation";
    Esegui("click frmGeneraTabellaRicercaNumeri.cmdCalcola\n");
    ASSERT_EQ(t.ListView2.Count(), 7);
    EXPECT_EQ(Cella(t.ListView2, 1, "Decina 0"), "0000000001");
    EXPECT_EQ(Cella(t.ListView2, 2, "Decina 8"), "1234567890");
    EXPECT_EQ(t.ListView2.Item(4).Text(), "05/01/21");
    EXPECT_EQ(Cella(t.ListView2, 4, "Decina 0"), "..........") << "no earlier draw: nothing counted";
    EXPECT_EQ(t.ListView2.Item(5).Tag, "salto");
    // Draw 5 on Bari, 1 2 5 4 6: 1, 2, 4 and 6 came out in their positions in draws 2, 3
    // and 4, whose windows up to the archive's end count them 5 + 4 + 3 = 12 times ("C");
    // 3 stands in draws 2, 3, 4 and 6: 4 + 3 + 2 = 9; 5 only in draw 5: 3, below 9.
    EXPECT_EQ(t.ListView2.Item(6).Text(), "14/01/21");
    EXPECT_EQ(Cella(t.ListView2, 6, "Decina 0"), "CC9C.C....");
    EXPECT_EQ(Cella(t.ListView2, 6, "Decina 1"), "..........");
    EXPECT_EQ(Cella(t.ListView2, 6, "3°"), "5");
    EXPECT_EQ(Cella(t.ListView2, 6, "R."), "BA");
    // A threshold of 0 shows every count.
    Esegui("set frmGeneraTabellaRicercaNumeri.cboMinimo 0\nclick frmGeneraTabellaRicercaNumeri.cmdCalcola\n");
    EXPECT_EQ(Cella(t.ListView2, 6, "Decina 0"), "CC9C3C0000");
    // The search window closing first takes its table with it.
    Esegui("close frmRicercaNumeriAmpia\n");
    EXPECT_EQ(ui::app().FindLoaded("frmGeneraTabellaRicercaNumeri"), nullptr);
}

TEST_F(TabellaRicercaFinestra, PositionsInQuindicineAndThePrintoutMarksTheDrawnNumbers) {
    Esegui("set frmGeneraTabellaRicercaNumeri.cboDecineQuindicine Quindicine\n"
           "set frmGeneraTabellaRicercaNumeri.cboVisualizza \"Visualizza singole posizioni\"\n"
           "click frmGeneraTabellaRicercaNumeri.cmdCalcola\n");
    auto& t = Tabella();
    EXPECT_FALSE(t.ListView2.Visible());
    // Leading rows, draw 1: five positions and an empty row, separator, draw 5 likewise, separator.
    ASSERT_EQ(t.ListView1.Count(), 3 + 6 + 1 + 6 + 1);
    // One row a position: the number under "n.", its position in the next (blank-headed) column.
    EXPECT_EQ(Colonna(t.ListView1, "n."), Colonna(t.ListView1, "Quindicina 6") + 1);
    const int terza = 3 + 6 + 1 + 3;
    EXPECT_EQ(t.ListView1.Item(terza).Text(), " ");
    EXPECT_EQ(Cella(t.ListView1, terza, "n."), "5");
    EXPECT_EQ(t.ListView1.CellText(terza, Colonna(t.ListView1, "n.") + 2), "3°") << "on screen with its degree sign";
    EXPECT_EQ(Cella(t.ListView1, terza, "R."), "BA");
    // Position 3 of draw 5 holds 5, first seen there in draw 5 itself: nothing earlier.
    EXPECT_EQ(Cella(t.ListView1, terza, "Quindicina 1"), "...............");
    EXPECT_EQ(Cella(t.ListView1, 3 + 6 + 1 + 1, "Quindicina 1"), "CC9C.C.........") << "position 1: 1 in draws 2, 3, 4";

    platform.AnswerPrinter(1);
    Esegui("click frmGeneraTabellaRicercaNumeri.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    // Dates and rulers placed a character a slot, 90 twips apart, in the settings' print font.
    EXPECT_EQ(prova::FontStampati(platform.Documents()[0].Pages[0]), std::vector<std::string>{"Arial Narrow 9"});
    // The printout keeps the positions' apostrophe.
    std::string stampato;
    for (const auto& op : platform.Documents()[0].Pages[0].Ops)
        if (const auto* testo = std::get_if<ui::TextOp>(&op)) stampato += testo->Text + "|";
    EXPECT_NE(stampato.find("3'"), std::string::npos) << stampato;
    EXPECT_EQ(stampato.find("°"), std::string::npos) << stampato;
    std::vector<std::string> segnati;
    for (const auto& op : platform.Documents()[0].Pages[0].Ops)
        if (const auto* testo = std::get_if<ui::TextOp>(&op); testo && testo->Color == 255 && testo->Font.Underline)
            segnati.push_back(testo->Text + "@" + std::to_string(static_cast<int>(testo->X)));
    // Each position row marks its own number alone: 5 12 30 40 50 of draw 1, then 1 2 5 4 6
    // of draw 5; number n in slot n + (n - 1) / 15, 90 twips each from 800.
    EXPECT_EQ(segnati, (std::vector<std::string>{".@1250", ".@1880", ".@3590", ".@4580", ".@5570", "C@890", "C@980",
                                                 ".@1250", "C@1160", "C@1340"}));
}

TEST_F(TabellaRicercaFinestra, BuildsThroughTheRunnerAndPrintsTheRowsItListed) {
    // The table is built as the program's one calculation, its inputs off while it yields.
    const std::string durante = Esegui("during-yield dump frmGeneraTabellaRicercaNumeri.cmdCalcola enabled\n"
                                       "click frmGeneraTabellaRicercaNumeri.cmdCalcola\n");
    EXPECT_NE(durante.find("alse"), std::string::npos) << durante;
    auto& t = Tabella();
    EXPECT_TRUE(t.cmdCalcola.Enabled());
    ASSERT_EQ(t.ListView2.Count(), 7);
    auto stampa = [&] {
        platform.AnswerPrinter(1);
        Esegui("click frmGeneraTabellaRicercaNumeri.cmdStampa\n");
        std::vector<std::string> testi;
        for (const auto& op : platform.Documents().back().Pages.at(0).Ops)
            if (const auto* testo = std::get_if<ui::TextOp>(&op))
                testi.push_back(testo->Text + "@" + std::to_string(static_cast<int>(testo->X)));
        return testi;
    };
    const auto prima = stampa();
    // Cells changed on screen change nothing printed: the printout takes the listed rows.
    t.ListView2.Item(6).SetSubItem(Colonna(t.ListView2, "Decina 0"), "XXXXXXXXXX");
    t.ListView2.Item(6).SetSubItem(0, "01/01/99");
    t.ListView2.Item(6).SetSubItem(Colonna(t.ListView2, "R."), "ZZ");
    EXPECT_EQ(stampa(), prima);
}

} // namespace
