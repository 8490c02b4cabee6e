// The table of sums as every tabulato window of the decine opens it, and the short-term tendency
// of the two single-wheel group windows, on a hand-made archive small enough to count by hand.
#include "ArchiviProva.h"

#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/followup/FinestreRisultato.h"
#include "rational/grouptabulato/frmDecCadFigRazionale.h"
#include "rational/grouptabulato/frmDecCadFigSestine.h"
#include "shell/Windows.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"

#include <string>
#include <vector>

namespace {

// Every wheel the same five numbers. Spia 5 comes out in draws 1 and 3 and at the end (draw 5);
// the first number of its decina after it is 3 (draw 2) and 7 (draw 4). Every other number comes
// out once, so 5 is the only spia with followers: 3 and 7, both at 10%.
class TabellaETendenza : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto({prova::EstrazioneUguale("02/01/2024", {5, 41, 42, 43, 44}),
               prova::EstrazioneUguale("04/01/2024", {3, 45, 46, 47, 48}),
               prova::EstrazioneUguale("06/01/2024", {5, 51, 52, 53, 54}),
               prova::EstrazioneUguale("09/01/2024", {7, 55, 56, 57, 58}),
               prova::EstrazioneUguale("11/01/2024", {5, 61, 62, 63, 64})});
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    // The tables of sums open, in the order they were opened.
    static std::vector<shell::frmTabelline*> Tabelle() {
        std::vector<shell::frmTabelline*> v;
        for (ui::Form* w : ui::app().Forms())
            if (auto* t = dynamic_cast<shell::frmTabelline*>(w)) v.push_back(t);
        return v;
    }
    // The lines to pick Genova alone in a window with a box per wheel and "Tutte" (index 0).
    static std::string SoloGenova(const std::string& w) {
        std::string s = "set " + w + ".chkRuota(0) 0\n";
        for (int r = 1; r <= 11; ++r)
            if (r != 4) s += "set " + w + ".chkRuota(" + std::to_string(r) + ") 0\n";
        return s + "set " + w + ".chkRuota(4) 1\n";
    }
};

// Decina 1 against decina 1 on Genova up to 11/01/2024: the row of 5 (row 4) holds 10 under 3 and
// 10 under 7, so it sums 20; Lumira sestina 1's row 4 is 61, never out before, so it sums 0. The
// scarti take the box as it stands at the click, not the outings of the calculation; the sums and
// scarti are navy; the line names the one wheel, or "Tutte".
TEST_F(TabellaETendenza, EveryWindowOpensItsTableOfSumsTheSameWay) {
    const struct {
        const char* finestra;
        bool piuRuote;     // a box per wheel and the seats
        int sommaRiga4;    // the sum of row 4
    } casi[] = {
        {"frmDecCadFigSestine", false, 20},
        {"frmDecCadFigRazionale", false, 20},
        {"frmDecineComplete", false, 20},
        {"frmSestineLumiraComplete", false, 0},
        {"frmDecCadFigSestineTutte", true, 20},
        {"frmDecineCompleteTutte", true, 20},
    };
    const ui::Color navy = 8388608;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        const std::string w = c.finestra;
        Esegui("open " + w + "\n" + (c.piuRuote ? SoloGenova(w) : "click " + w + ".chkRuota(4)\n") + "set " + w +
               ".txtDataFine 11/01/2024\nclick " + w + ".cmdCalcola\n");
        // The box changed after the calculation, then emptied: each click reads it as it stands.
        Esegui("set " + w + ".txtNumeroVolte 30\nclick " + w + ".cmdTabellina\nset " + w +
               ".txtNumeroVolte \"\"\nclick " + w + ".cmdTabellina\n");
        auto tabelle = Tabelle();
        ASSERT_EQ(tabelle.size(), 2u);
        for (shell::frmTabelline* t : tabelle) {
            EXPECT_EQ(t->lblDescrizione.Caption(), "Ruota : Genova al 11/01/2024");
            EXPECT_EQ(t->lblSommaOrizz[4].Caption(), std::to_string(c.sommaRiga4));
            for (int i = 0; i <= 10; ++i) EXPECT_EQ(t->lblSommaVert[i].ForeColor(), navy) << i;
            EXPECT_EQ(t->lblScarto[0].ForeColor(), navy);
            EXPECT_EQ(t->lblSommaOrizz[0].ForeColor(), navy);
        }
        EXPECT_EQ(tabelle[0]->lblScarto[4].Caption(), std::to_string(c.sommaRiga4 - 300));
        EXPECT_EQ(tabelle[1]->lblScarto[4].Caption(), std::to_string(c.sommaRiga4));
        for (shell::frmTabelline* t : tabelle) t->Unload();

        if (c.piuRuote) {
            Esegui("click " + w + ".cmdSede(0)\nclick " + w + ".cmdCalcola\nclick " + w + ".cmdTabellina\n");
            tabelle = Tabelle();
            ASSERT_EQ(tabelle.size(), 1u);
            EXPECT_EQ(tabelle[0]->lblDescrizione.Caption(), "Ruota : Tutte al 11/01/2024");
            tabelle[0]->Unload();
        }
        Esegui("close " + w + "\n");
    }
}

// The tendency after 11/01/2024 at 10%: the latest earlier outing of 5 (06/01) is followed by 7,
// the second follower, before any other line of the click; the one before (02/01) by 3. The
// window with the Lumira sestine lists that first line of the second follower, the window of
// decine, cadenze and figure leaves it out; both count it into the summary.
TEST_F(TabellaETendenza, TheFirstLineOfTheSecondFollower) {
    const std::vector<std::string> sestine{" ",
                                           " 5 --> 3 e 7 al 10%",
                                           "06/01/2024:  7 al 1° colpo ",
                                           "02/01/2024:  3 al 1° colpo ",
                                           " ",
                                           "Evoluzioni:",
                                           " ",
                                           "  2   3   4   6   7   8 "};
    std::vector<std::string> razionale = sestine;
    razionale.erase(razionale.begin() + 2);
    const struct {
        const char* finestra;
        const std::vector<std::string>& righe;
    } casi[] = {{"frmDecCadFigSestine", sestine}, {"frmDecCadFigRazionale", razionale}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        const std::string w = c.finestra;
        Esegui("open " + w + "\nclick " + w + ".chkRuota(4)\nset " + w + ".txtDataFine 11/01/2024\nset " + w +
               ".cboPercentuale 10\nclick " + w + ".cmdTendenzaBreve\n");
        auto& f = dynamic_cast<rational::grouptabulato::FinestraTabulatoRuota&>(*ui::app().FindLoaded(w));
        ASSERT_EQ(f.Risultati().Aperte().size(), 1u);
        auto& t = dynamic_cast<shell::frmTendenza&>(*f.Risultati().Aperte()[0]);
        std::vector<std::string> righe;
        for (int i = 0; i < t.lstPronostico.ListCount(); ++i) righe.push_back(t.lstPronostico.List(i));
        EXPECT_EQ(righe, c.righe);
        Esegui("click " + w + ".Command1\nclose " + w + "\n");
    }
}

} // namespace
