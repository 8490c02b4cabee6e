// The lunghetta analysis driven as the user drives it: the numbers typed or taken from a
// formation and checked, the chosen months, the hits with their statistics and the ambi
// of the group, the ten wheels one by one, and the text report and printouts.
#include "RicercaNumeriProva.h"
#include "ScenarioAmbetti.h"

#include "archive/RigheStampate.h"

#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "stats/searches/frmRicercaNumeriPravello.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <functional>

namespace {

// In the six draws of the archive 12 comes out in draw 1 on Bari and in draws 4 and 5 on Cagliari,
// 5 in draws 1 and 5 on Bari. The counts and delays expected below follow from that.
class LunghettaFinestra : public prova::ScenarioAmbetti {
protected:
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri(ricercaprova::ArchivioCinqueDodici());
    }
    // The window open on every wheel, January ticked, the numbers typed in the boxes.
    stats::frmRicercaNumeriPravello& Prepara(const std::vector<std::string>& numeri, bool gennaio = true) {
        // Entry i goes to box i + 1, as the boxes count from 1. An empty entry types nothing but
        // keeps its place, so {"12", "", "5"} fills boxes 1 and 3. January is ticked unless the
        // caller declines, because a search without a month is refused.
        std::string s = "open frmRicercaNumeriPravello\nset frmRicercaNumeriPravello.chkRuota(0) 1\n";
        if (gennaio) s += "set frmRicercaNumeriPravello.chkMese(1) 1\n";
        for (std::size_t i = 0; i < numeri.size(); ++i)
            if (!numeri[i].empty()) s += "set frmRicercaNumeriPravello.txtEstratto(" + std::to_string(i + 1) + ") " + numeri[i] + "\n";
        Esegui(s);
        return ui::form<stats::frmRicercaNumeriPravello>();
    }
    // Box 1 lands at index 0 and blank boxes stay as empty strings, so a comparison covers gaps
    // and order too.
    static std::vector<std::string> Caselle(const stats::frmRicercaNumeriPravello& f) {
        std::vector<std::string> v;
        for (int i = 1; i <= 10; ++i) v.push_back(f.txtEstratto[i].Text());
        return v;
    }
};

// The search first packs and sorts the boxes: 12, gap, 5 becomes 5, 12. With Ambi as the sorte it
// lists just the draw where both come out on one wheel, draw 1 on Bari; the rows with one of them
// alone are left out.
TEST_F(LunghettaFinestra, AGroupIsSortedSearchedAndItsAmbiListed) {
    auto& f = Prepara({"12", "", "5"});
    Esegui("click frmRicercaNumeriPravello.cmdCalcola\n");
    EXPECT_EQ(Caselle(f), (std::vector<std::string>{"5", "12", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.lblSelezionati.Caption(), " 2");
    EXPECT_EQ(f.cboSorte.Text(), "Ambi    ") << "with two numbers the rebuilt list offers the ambi";
    EXPECT_EQ(Esegui("dump frmRicercaNumeriPravello.ListView1\n"),
              "Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n"
              "05/01/2021  \t 5\t12\t30\t40\t50\t    0\tBari      \t     1\n");
    EXPECT_EQ(f.Pannello.lblNUmeroEstrazioni.Caption(), "6");
    // Estratti lie below the chosen sorte: they keep their expected hits but show no count,
    // written with a leading blank that the sorti out of reach of two numbers lack. The ambo came
    // once, in draw 1 of 6, so 5 draws have passed and there is no gap between hits to give a
    // longest delay.
    const std::vector<std::array<std::string, 4>> attese = {
        {" N.d.", "(Previsti : 1)", "Ritardo max  -", "attuale  -"}, {"1 ", "(Previsti : 0)", "Ritardo max  -", "attuale 5"},
        {"N.d.", "", "Ritardo max  -", "attuale  N.d."},             {"N.d.", "", "Ritardo max  -", "attuale  N.d."},
        {"N.d.", "", "Ritardo max  -", "attuale  N.d."},
    };
    for (std::size_t j = 0; j < 5; ++j)
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(f.Pannello.Riga(static_cast<int>(j) + 1)[i].Caption(), attese[j][static_cast<std::size_t>(i)])
                << j << i;
    EXPECT_EQ(Esegui("dump frmRicercaNumeriPravello.ListViewAmbi\n"), "Ambo\tRitardo\tFreq.\n05 - 12\t    5\t    1\n");
    EXPECT_EQ(f.lblTabella[4].BackColor(), 0xFFFFu) << "the grid shows the group";
    EXPECT_FALSE(f.cmdStampa.Enabled()) << "one row alone enables no printout";
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

// cmdSelezionaTutti is a toggle. With February alone ticked, the first click adds the other months
// and turns the caption to "Cancella tutti"; the second unticks them all, and the search then
// refuses to run.
TEST_F(LunghettaFinestra, MonthsLeaveTheirDrawsOutOfTheAnalysis) {
    // Only February: no draw of the archive is analysed.
    auto& f = Prepara({"12"}, false);
    Esegui("set frmRicercaNumeriPravello.chkMese(2) 1\nclick frmRicercaNumeriPravello.cmdCalcola\n");
    EXPECT_EQ(f.Pannello.lblNUmeroEstrazioni.Caption(), "0");
    EXPECT_EQ(f.ListView1.Count(), 0);
    // With no draw analysed the current delay is the figure 0, not a dash.
    EXPECT_EQ(f.Pannello.lblestratti[3].Caption(), "attuale 0");
    Esegui("click frmRicercaNumeriPravello.cmdSelezionaTutti\nclick frmRicercaNumeriPravello.cmdCalcola\n");
    EXPECT_EQ(f.cmdSelezionaTutti.Caption(), "Cancella tutti");
    EXPECT_EQ(f.ListView1.Count(), 3);
    EXPECT_EQ(f.Pannello.lblestratti[0].Caption(), "3 ");
    EXPECT_TRUE(f.cmdStampa.Enabled());
    Esegui("click frmRicercaNumeriPravello.cmdSelezionaTutti\nclick frmRicercaNumeriPravello.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Nessun mese selezionato!");
}

TEST_F(LunghettaFinestra, WrongNumbersAreRefusedWhereTheyStand) {
    struct Caso {
        std::vector<std::string> caselle;
        std::string messaggio;
        std::vector<std::string> dopo; // the first four boxes after the click
    };
    // The first case shows the order of work: the boxes are packed and sorted to 7, 45, 45 before
    // the equal numbers are refused, and they stay that way. In the two range cases they keep what
    // was typed.
    const Caso casi[] = {
        {{"45", "", "7", "45"}, "Non sono permessi numeri uguali !", {"7", "45", "45", ""}},
        // The last box typed refuses its number as the click leaves it, before the search can.
        {{"5", "91"}, "inserisci un numero tra 1 e 90 !", {"5", "91", "", ""}},
        {{"0"}, "inserisci un numero tra 1 e 90 !", {"0", "", "", ""}},
        {{}, "E' necessario selezionare almeno un numero !", {"", "", "", ""}},
    };
    for (const Caso& c : casi) {
        auto& f = Prepara(c.caselle);
        Esegui("click frmRicercaNumeriPravello.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        const auto caselle = Caselle(f);
        EXPECT_EQ(std::vector<std::string>(caselle.begin(), caselle.begin() + 4), c.dopo) << c.messaggio;
        EXPECT_EQ(f.ListView1.Count(), 0);
        // The next case needs a new window, or the numbers of this one would still be in the boxes
        // it leaves empty.
        Esegui("close frmRicercaNumeriPravello\n");
    }
}

TEST_F(LunghettaFinestra, FormationsFillTheBoxes) {
    std::filesystem::create_directories(dir / "Datiutente");
    // The file has to exist before Prepara opens the window, which lists its formation ahead of
    // the presets. The second record holds 95, above the limit of 90, so its element is listed but
    // cannot be taken whole.
    testsupport::WriteFile(dir / "Datiutente" / "FormazioniPersonali.ind",
                           prova::RecordFormazione("Mia", "1", {40, 4}) + prova::RecordFormazione("Mia", "2", {7, 95}));
    auto& f = Prepara({});
    ASSERT_GE(f.cboTipoNumeri.ListCount(), 9);
    EXPECT_EQ(f.cboTipoNumeri.List(0), "Mia");
    EXPECT_EQ(f.cboTipoNumeri.List(1), "Decine naturali");
    EXPECT_EQ(Esegui("dump frmRicercaNumeriPravello.ListViewElementi\n"), "Elementi\tId\n40. 4\t  1\n 7.95\t  2\n");
    Esegui("click frmRicercaNumeriPravello.ListViewElementi 2\n");
    EXPECT_EQ(Messaggi().back(), "Un numero dell'elemento scelto non è corretto !");
    EXPECT_EQ(Caselle(f)[0], "7") << "the numbers before the wrong one stay";
    Esegui("set frmRicercaNumeriPravello.cboTipoNumeri ControFigure\n"
           "click frmRicercaNumeriPravello.ListViewElementi 3\n");
    const std::vector<std::string> controFigura3 = {"3", "11", "14", "25", "36", "47", "58", "69", "80", ""};
    EXPECT_EQ(Caselle(f), controFigura3);
    EXPECT_EQ(f.lblSelezionati.Caption(), " 9");
    // The boxes take the element the window listed, whatever its row shows now.
    f.ListViewElementi.Item(3).cells[0].Text = " 1. 2";
    // Element 1 is clicked in between so that the boxes really change. Clicking 3 again must then
    // bring back its nine numbers, not the 1 and 2 written over its row.
    Esegui("click frmRicercaNumeriPravello.ListViewElementi 1\nclick frmRicercaNumeriPravello.ListViewElementi 3\n");
    EXPECT_EQ(Caselle(f), controFigura3);
}

// An unreadable file costs a message and no more: the window still opens, and with no personal
// formation its list starts at the first preset, whose nine elements are shown.
TEST_F(LunghettaFinestra, ADamagedFormationsFileLeavesThePresets) {
    std::filesystem::create_directories(dir / "Datiutente");
    testsupport::WriteFile(dir / "Datiutente" / "FormazioniPersonali.ind", std::string(34, 'x'));
    auto& f = Prepara({});
    EXPECT_EQ(Messaggi().back(), "Archivio Formazioni personali non valido!");
    EXPECT_EQ(f.cboTipoNumeri.List(0), "Decine naturali");
    EXPECT_EQ(f.ListViewElementi.Count(), 9);
}

TEST_F(LunghettaFinestra, WheelByWheelFillsTheReportAndLocksTheInputs) {
    auto& f = Prepara({"12"});
    Esegui("set frmRicercaNumeriPravello.cboSceltaElaboraz \"Ruote distinte\"\n");
    bool bloccata = false;
    // The probe queues itself again until a run is on and the report is loaded, then checks the
    // lock once. As bloccata starts false, a probe that never gets that far fails the test. The
    // lock reaches beyond the buttons, to the number boxes and the months.
    std::function<void()> controlla = [&] {
        if (common::ctx().ElaborazioneInCorso() == 0 || !ui::app().FindLoaded("frmRicNumeriRuoteDistinte")) {
            platform.DuringYield(controlla);
            return;
        }
        bloccata = !f.cmdCalcola.Enabled() && !f.txtEstratto[1].Enabled() && !f.cmdStampa.Enabled() &&
                   !f.chkMese[1].Enabled();
    };
    platform.DuringYield(controlla);
    Esegui("click frmRicercaNumeriPravello.cmdCalcola\n");
    EXPECT_TRUE(bloccata);
    EXPECT_EQ(f.ListView1.Count(), 0);
    auto& rd = ui::form<stats::frmRicNumeriRuoteDistinte>();
    EXPECT_EQ(rd.Owner(), &f);
    EXPECT_EQ(rd.Label2.Caption(), "Estratti dal 05/01/2021 al 16/01/2021");
    EXPECT_EQ(rd.lblNumeriCercati.Caption(), "Numeri : 12 ");
    // 12 came once on Bari and twice on Cagliari; the third wheel has no draws in the archive.
    EXPECT_EQ(rd.lblUsciteEffettive[0].Caption(), "1");
    EXPECT_EQ(rd.lblUsciteEffettive[1].Caption(), "2");
    EXPECT_EQ(rd.lblNEstrazioni[2].Caption(), "0");
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_TRUE(f.cmdStampa.Enabled());
    EXPECT_TRUE(f.cmdCalcola.Enabled());
    // The rows are in the report, which prints them: the window shows no list and no figures,
    // and has nothing to print, not even the choice of printouts.
    Esegui("click frmRicercaNumeriPravello.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), common::NullaDaStampare);
    EXPECT_FALSE(f.frameSceltaStampa.Visible());
}

TEST_F(LunghettaFinestra, ReportAndPrintoutsShowMonthsStatisticsAmbiAndRows) {
    // With positions 1 and 3 in play, three rows hold four hits, because draw 1 on Bari has both
    // the 5 first and the 30 third. The numbers are typed out of order and the report must show
    // them sorted.
    Prepara({"12", "5", "30"});
    Esegui("set frmRicercaNumeriPravello.cboSorte Estratti\n"
           "set frmRicercaNumeriPravello.chkPosDet 1\nset frmRicercaNumeriPravello.chkPosizione(1) 1\n"
           "set frmRicercaNumeriPravello.chkPosizione(3) 1\nclick frmRicercaNumeriPravello.cmdCalcola\n");
    auto& f = ui::form<stats::frmRicercaNumeriPravello>();
    // 5 at position 1 and 30 at 3 on Bari, 12 first on Cagliari, 5 third on Bari.
    ASSERT_EQ(f.ListView1.Count(), 3);
    const std::string file = (dir / "lunghetta.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmRicercaNumeriPravello.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Ricerca_numeri_Tutte");
    const std::string testo = testsupport::ReadFile(file);
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(testo.substr(a, b - a));
    ASSERT_EQ(righe.size(), 31u);
    EXPECT_EQ(righe[5], "     Posizioni determinate:  1, 3");
    EXPECT_EQ(righe[7], "  Mese/i: GEN ");
    EXPECT_EQ(righe[8], "  Numeri :  5-12-30-");
    EXPECT_EQ(righe[9], "  Estrazioni analizzate :  6");
    // Hits at analysed draws 1, 4 and 5 of 6; two of the positions in play.
    EXPECT_EQ(vb::RTrim(righe[11]), "  Estratti :  4      (Previsti : 1)      Ritardo max 2      attuale 1");
    // The ambi are counted over all five positions, whatever is ticked: 05 - 12 has its hit in
    // draw 1 although 12 stood second there and position 2 is not in play.
    EXPECT_EQ(righe[18], "  Informazioni sugli ambi della lunghetta");
    // Three ambi: the first and the third on one line, the second alone.
    EXPECT_EQ(righe[22], "  05 - 12       5          1            12 - 30       5          1    ");
    EXPECT_EQ(righe[23], "  05 - 30       5          1                                          ");
    EXPECT_EQ(righe[26], "         Data     Numeri  estratti   Ritardo  Ruota");
    // The delay of 2 on 12/01 stands for draws 2 and 3, which have no hit.
    EXPECT_EQ(righe[29], "      12/01/2021  12  8  9 10 11         2   Cagliari   ");

    platform.AnswerPrinter(1);
    Esegui("click frmRicercaNumeriPravello.cmdStampa\nclick frmRicercaNumeriPravello.cmdStampaSintetica\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    // Printed lines are looked up by their whole text, so the test does not fix their place on the
    // page. The numbers must match without the dash that follows the 30 in the text file.
    const auto contiene = [&](const std::string& t) {
        return std::find(stampate.begin(), stampate.end(), t) != stampate.end();
    };
    EXPECT_TRUE(contiene("  Numeri :  5-12-30"));
    EXPECT_TRUE(contiene("  Mese/i: GEN "));
    EXPECT_TRUE(contiene("  Informazioni sugli ambi della lunghetta"));
}

} // namespace
