// The number search window driven as the user drives it: the preset formations, the sorti
// that follow the count of numbers, the search together and wheel by wheel, and the
// printouts and text report it shares with the figure search.
#include "SceltaProva.h"
#include "ScenarioAmbetti.h"
#include "searches/RicercaNumeriProva.h"

#include "archive/RigheStampate.h"
#include "common/StampaProtetta.h"
#include "stats/figures/frmRicercaNumeri.h"
#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <functional>

using prova::Estrazione;

namespace {

// Holds the archive open for each test but not the window: every test runs its own "open
// frmRicercaNumeri", so it starts with no number chosen and can close and reopen the window at
// will.
class RicercaNumeriSola : public prova::ScenarioAmbetti {
protected:
    // The base SetUp runs before Apri, which puts in place the archive the searches read. The
    // expected rows, dates and delays below all come from that archive.
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri(ricercaprova::ArchivioCinqueDodici());
    }
    // Looked up at each call instead of being kept in a member, because one test closes the window
    // and opens it again between its cases.
    stats::frmRicercaNumeri& f() { return ui::form<stats::frmRicercaNumeri>(); }
    // The sorte entries, the chosen one marked ">".
    std::string Sorti() {
        // Entries are written with their padding, so "Ambi    " must match to the last blank. With
        // no entry chosen no ">" appears, and an empty list gives an empty string.
        const ui::ComboBox& c = f().cboSorte;
        std::string s;
        for (int i = 0; i < c.ListCount(); ++i) s += (i == c.ListIndex() ? ">" : "") + c.List(i) + "\n";
        return s;
    }
    // Numbers count from 1 and the table's labels from 0, so 5 becomes a click on lblTabella(4).
    // Each number is a click of its own, and whatever the window recomputes after a click has run
    // before the next one.
    void Scegli(std::initializer_list<int> numeri) {
        for (int n : numeri) Esegui("click frmRicercaNumeri.lblTabella(" + std::to_string(n - 1) + ")\n");
    }
};

TEST_F(RicercaNumeriSola, PresetsAddWholeFormationsAndNeverTakeAway) {
    // tipo is the index of the cmdFormazione button and cifra that of the cmdNumero button, both
    // put into the script as they are; attesi is the whole selection afterwards, in rising order.
    struct Caso {
        int tipo, cifra;
        std::vector<int> attesi;
    };
    // Kind 2 with 9 expects the numbers whose digits add down to 9, so 90 belongs too. Kind 1 with
    // d runs from 10d+1 to 10d+10: 0 gives 1 to 10, and 8 gives 81 to 90. Kind 0 expects the
    // numbers ending in the digit, and 0 gives nine of them because there is no number 0.
    const Caso casi[] = {
        {2, 9, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        {1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {1, 8, {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
    };
    Esegui("open frmRicercaNumeri\n");
    EXPECT_FALSE(f().cmdNumero[0].Enabled()) << "no preset kind chosen yet";
    for (const Caso& c : casi) {
        // cmdCancella comes first because presets add to the selection: without it the numbers of
        // the previous case would still be there. The kind comes before the digit, since the digit
        // buttons are disabled until a kind is chosen.
        Esegui("click frmRicercaNumeri.cmdCancella\nclick frmRicercaNumeri.cmdFormazione(" + std::to_string(c.tipo) +
               ")\nclick frmRicercaNumeri.cmdNumero(" + std::to_string(c.cifra) + ")\n");
        EXPECT_EQ(f().NumeriScelti(), c.attesi) << c.tipo << " " << c.cifra;
    }
    // Depends on the last case having left kind 1 selected: digit 9 would start at 91, past the
    // end of the table. The repeated press below relies on that case too, with its ten numbers
    // from 81 to 90.
    EXPECT_FALSE(f().cmdNumero[9].Enabled()) << "no decina 9";
    // Pressing a digit again adds nothing and takes nothing away.
    Esegui("click frmRicercaNumeri.cmdNumero(8)\n");
    EXPECT_EQ(f().NumeriScelti().size(), 10u);

    // The gemelli the number restriction allows, beside what was chosen before.
    sceltaprova::Restrizioni({{"Numero", "Y"}, {"Numeri", std::string(43, '1') + "0" + std::string(46, '1')}});
    Esegui("click frmRicercaNumeri.cmdCancella\n");
    Scegli({3});
    Esegui("click frmRicercaNumeri.cmdFormazione(3)\n");
    // The restriction string has 90 characters, with its one "0" after 43 ones, so it bars 44. The
    // eight gemelli from 11 to 88 lose that one, and with the 3 chosen by hand the selection comes
    // to 8.
    EXPECT_EQ(f().NumeriScelti(), (std::vector<int>{3, 11, 22, 33, 55, 66, 77, 88}));
    EXPECT_EQ(f().lblSelezionati.Caption(), " 8");
    // This kind needs no digit: its numbers were added by the click on cmdFormazione(3) itself,
    // and no digit button stays open.
    for (int d = 0; d <= 9; ++d) EXPECT_FALSE(f().cmdNumero[d].Enabled()) << d;
}

TEST_F(RicercaNumeriSola, TheSortiFollowTheCountOfNumbersAndThePositions) {
    Esegui("open frmRicercaNumeri\n");
    EXPECT_EQ(Sorti(), "") << "nothing chosen, nothing offered";
    Scegli({1});
    EXPECT_EQ(Sorti(), ">Estratti\n");
    Scegli({2});
    EXPECT_EQ(Sorti(), "Estratti\n>Ambi    \nAmbetti \n") << "index 0 is not brought back";
    // Estratti is picked by hand this time, to show that even a deliberate choice at index 0 gives
    // way to Ambi when the next number refills the list.
    Esegui("set frmRicercaNumeri.cboSorte Estratti\n");
    Scegli({3});
    EXPECT_EQ(Sorti(), "Estratti\n>Ambi    \nAmbetti \nTerni   \n");
    Scegli({4, 5, 6, 7, 8, 9, 10});
    // The quotes keep the trailing blank, which is part of the entry. Ambetti stands at index 2
    // and is still offered with ten numbers; the eleventh removes it, and index 2 of the shorter
    // list is Terni.
    Esegui("set frmRicercaNumeri.cboSorte \"Ambetti \"\n");
    Scegli({11});
    EXPECT_EQ(Sorti(), "Estratti\nAmbi    \n>Terni   \nQuaterne\nCinquine\n") << "the place is kept, not the sorte";

    // Eleven numbers are still chosen, yet with determined positions Estratti is the sole sorte
    // offered. No position is ticked at this point; the list empties once a position has been
    // ticked and unticked again.
    Esegui("set frmRicercaNumeri.chkPosDet 1\n");
    EXPECT_EQ(Sorti(), ">Estratti\n");
    Esegui("set frmRicercaNumeri.chkPosizione(2) 1\nset frmRicercaNumeri.chkPosizione(2) 0\n");
    EXPECT_EQ(f().NumeroPosizioni, 0);
    EXPECT_EQ(Sorti(), "");
    EXPECT_EQ(f().cboSorte.Text(), "") << "an empty list shows no sorte";
    // Leaving the determined positions brings back the list for eleven numbers, still without
    // Ambetti, and the choice falls on index 1 as it does after an empty or one-entry list.
    Esegui("set frmRicercaNumeri.chkPosDet 0\n");
    EXPECT_EQ(Sorti(), "Estratti\n>Ambi    \nTerni   \nQuaterne\nCinquine\n");
}

TEST_F(RicercaNumeriSola, TheCountOfAnalysedDrawsSaysWhichDrawsItCounts) {
    // The same text is expected on the caption and on the figure beside it, in both search
    // windows, so a change of wording must reach all four places.
    for (const std::string finestra : {"frmRicercaNumeri", "frmRicercaFigure"})
        for (const std::string controllo : {"Label8(0)", "lblNUmeroEstrazioni"})
            EXPECT_EQ(Esegui("open " + finestra + "\ndump " + finestra + "." + controllo + " tooltip\n"),
                      "Estrazioni effettivamente avvenute tra le 2 date di ricerca (Se sono state selezionate 2 o più "
                      "ruote - sono valide le estrazioni in cui è presente almeno una ruota)\n")
                << finestra << "." << controllo;
}

TEST_F(RicercaNumeriSola, TheAmbettiListTheDateAlone) {
    // 1 and 3: their ambetti 1-2, 1-4 and 2-3 come out on Cagliari in the first draw.
    Esegui("open frmRicercaNumeri\n");
    // An ambetto pairs one chosen number with a neighbour of the other: 1 with 2 or 4, and 3 with
    // 2.
    Scegli({1, 3});
    Esegui("set frmRicercaNumeri.cboSorte \"Ambetti \"\nclick frmRicercaNumeri.cmdCalcola\n");
    ASSERT_GT(f().ListView1.Count(), 0);
    // Rows count from 1. The comparison is exact, so the two blanks that pad the date in the
    // search for Estratti would make it fail here.
    EXPECT_EQ(f().ListView1.Item(1).Text(), "05/01/2021");
}

TEST_F(RicercaNumeriSola, TheSearchTogetherListsTheHitsAndPrintsThem) {
    Esegui("open frmRicercaNumeri\n");
    Scegli({5, 12});
    Esegui("set frmRicercaNumeri.cboSorte Estratti\nclick frmRicercaNumeri.cmdCalcola\n");
    // "Rit." counts the draws passed since the previous hit: from the first draw to the fourth, on
    // 12/01, there are 2 between. The fifth follows at once and gives 0, and a second wheel hit in
    // that same draw shows "-".
    EXPECT_EQ(Esegui("dump frmRicercaNumeri.ListView1\n"),
              "Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n"
              "05/01/2021  \t 5\t12\t30\t40\t50\t    0\tBari      \t     1\n"
              "12/01/2021  \t12\t 8\t 9\t10\t11\t    2\tCagliari  \t     2\n"
              "14/01/2021  \t 1\t 2\t 5\t 4\t 6\t    0\tBari      \t     3\n"
              "14/01/2021  \t 7\t 8\t 9\t10\t12\t    -\tCagliari  \t     4\n");
    // Six draws analysed against four rows, since a draw without hits gets no row and one with
    // hits on two wheels gets two. The single ambo is 5 with 12 on Bari in the first draw, and two
    // numbers can't make a terno, hence "N.d.".
    EXPECT_EQ(f().Pannello.lblNUmeroEstrazioni.Caption(), "6");
    EXPECT_EQ(f().Pannello.lblAmbi[0].Caption(), "1 ");
    EXPECT_EQ(f().Pannello.lblTerni[0].Caption(), "N.d.");
    EXPECT_EQ(f().RuotaAnalisi, 0);
    ASSERT_TRUE(f().cmdStampa.Enabled());

    // The first click just opens the choice of printouts; printing starts from the buttons inside
    // it. That is why the Esc below leaves no document behind, and the later count of documents
    // starts from one.
    Esegui("click frmRicercaNumeri.cmdStampa\n");
    EXPECT_TRUE(f().frameSceltaStampa.Visible());
    EXPECT_EQ(f().cmdStampaAnalitica.Caption(), "Stampa tutto (circa 2 pagine)");
    EXPECT_EQ(f().ActiveControl(), &f().cmdStampaAnalitica) << "the first choice takes the keys";
    Esegui("key frmRicercaNumeri Esc\n");
    EXPECT_FALSE(f().frameSceltaStampa.Visible()) << "Esc cancels the choice";
    // The answer has to be set before the click that prints, because the printer is asked for
    // while the script runs. Two copies still make one document, and both are read from its first
    // page.
    platform.AnswerPrinter(2);
    Esegui("click frmRicercaNumeri.cmdStampa\nclick frmRicercaNumeri.cmdStampaAnalitica\n");
    EXPECT_FALSE(f().frameSceltaStampa.Visible());
    EXPECT_TRUE(f().ProgressBar1.Controllo().Visible()) << "the bar comes back after the printout";
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagina = platform.Documents()[0].Pages[0];
    const auto righe = prova::RigheStampate(pagina);
    // Two copies one after the other, no page heading.
    const std::vector<std::string> copia = {
        "",
        "     Non sono state applicate restrizioni nella ricerca",
        "",
        "        Data     Numeri  estratti   Ritardo  Ruota",
        "",
        "     05/01/2021    5 12 30 40 50         0   Bari",
        "     12/01/2021   12  8  9 10 11         2   Cagliari",
        "     14/01/2021    1  2  5  4  6         0   Bari",
        "     14/01/2021    7  8  9 10 12         -   Cagliari",
        "",
    };
    // The closing empty line of the second copy leaves no text to read back.
    ASSERT_EQ(righe.size(), 2 * copia.size() - 1);
    for (std::size_t i = 0; i < righe.size(); ++i) EXPECT_EQ(righe[i], copia[i % copia.size()]) << i;
    // The four rows hold five hits: 5 and 12 in the first, then 12, 5 and 12. Numbers are printed
    // two characters wide, so the 5 is looked for as " 5".
    int grassetti = 0;
    for (const ui::DrawOp& op : pagina.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Font.Bold && (t->Text == " 5" || t->Text == "12"))
            ++grassetti;
    EXPECT_EQ(grassetti, 2 * 5) << "each hit number in bold, in both copies";

    platform.AnswerPrinter(1);
    Esegui("click frmRicercaNumeri.cmdStampa\nclick frmRicercaNumeri.cmdStampaSintetica\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto sintesi = prova::RigheStampate(platform.Documents()[1].Pages[0]);
    // Stops the test here if the page is too short, since the lines below are read by index.
    ASSERT_GE(sintesi.size(), 6u);
    EXPECT_EQ(sintesi[3], "  Numeri :  5-12");
    EXPECT_EQ(sintesi[5], "  Tutte le ruote dal 05/01/2021 al 16/01/2021");

    const std::string file = (dir / "numeri.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmRicercaNumeri.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Ricerca_numeri_Tutte");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find("Dal 05/01/2021 al 16/01/2021"), std::string::npos);
    EXPECT_NE(testo.find("\r\n      14/01/2021   7  8  9 10 12         -   Cagliari   \r\n"), std::string::npos);
}

TEST_F(RicercaNumeriSola, TheReportFollowsTheSortedListAndThePanel) {
    Esegui("open frmRicercaNumeri\n");
    Scegli({5, 12});
    // "Data" sorts by "Prog.", the last row first after two clicks.
    Esegui("set frmRicercaNumeri.cboSorte Estratti\nclick frmRicercaNumeri.cmdCalcola\n"
           "column frmRicercaNumeri.ListView1 1\ncolumn frmRicercaNumeri.ListView1 1\n");
    const auto& lista = f().ListView1;
    // An assertion rather than an expectation: with an empty list the loop below would check
    // nothing and still pass.
    ASSERT_EQ(lista.Count(), 4);
    const std::string file = (dir / "numeri.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmRicercaNumeri.cmdPrintToFile\n");
    const std::string testo = testsupport::ReadFile(file);
    // Each listed row once, in the list's order: its date and its "Prog." name it.
    std::size_t da = 0;
    // The search restarts just past the last match, which is what proves the order. Two rows share
    // 14/01/2021, and without moving on both would be found in the same place.
    for (int i = 1; i <= lista.Count(); ++i) {
        const std::string data = lista.Item(i).Text().substr(0, 10);
        const auto dove = testo.find("\r\n      " + data, da);
        // Must stop the test on a failure: adding 1 to npos gives 0, and the next date would be
        // searched from the top again.
        ASSERT_NE(dove, std::string::npos) << i << "\n" << testo;
        da = dove + 1;
    }
    // Dates alone don't show that a row kept its own numbers. These two are the rows with "Prog."
    // 4 and 1, which the double click on the column has put in reverse order.
    EXPECT_LT(testo.find("7  8  9 10 12"), testo.find(" 5 12 30 40 50")) << testo;
    // The panel's figures as it shows them.
    EXPECT_NE(testo.find(f().Pannello.lblAmbi[0].Caption()), std::string::npos);
    EXPECT_NE(testo.find("N.d."), std::string::npos) << testo;
}

TEST_F(RicercaNumeriSola, RefusalsSayWhatIsMissingAndLeaveNothingBusy) {
    const std::pair<const char*, const char*> casi[] = {
        {"set frmRicercaNumeri.chkPosDet 1\n", "E' necessario selezionare almeno una posizione estrattiva !"},
        {"set frmRicercaNumeri.chkRuota(0) 0\nset frmRicercaNumeri.chkRuota(11) 0\n",
         "E' necessario selezionare almeno una ruota !"},
    };
    // The window is closed after each case, so boxes changed by one don't carry over to the next.
    // A number is chosen every time, which leaves the position or the wheel as the one thing
    // lacking.
    for (const auto& [azione, messaggio] : casi) {
        Esegui("open frmRicercaNumeri\n");
        Scegli({5});
        Esegui(std::string(azione) + "click frmRicercaNumeri.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), messaggio);
        EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
        EXPECT_TRUE(f().cmdCalcola.Enabled()) << "the window takes the next click";
        Esegui("close frmRicercaNumeri\n");
    }
}

// Nazionale ticked beside "Tutte": each pass reads its own wheel alone.
class RicercaNumeriRuoteDistinte : public prova::ScenarioAmbetti {
protected:
    // Nazionale gets a 5 in every draw, so any pass that read it beside its own wheel would count
    // 6 hits where Bari has 2. The record keeps it at index 10, while its check box in the window
    // is number 11. The change is made before Apri, which takes the altered archive.
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        std::vector<common::RecordEstrazione> arch = ricercaprova::ArchivioCinqueDodici();
        const std::uint8_t nazionale[5] = {5, 20, 30, 40, 50};
        for (auto& r : arch) std::copy(nazionale, nazionale + 5, r.Ruote[10]);
        Apri(arch);
    }
};

TEST_F(RicercaNumeriRuoteDistinte, EachWheelCountedOnceWithItsOwnCounts) {
    Esegui("open frmRicercaNumeri\nset frmRicercaNumeri.chkRuota(0) 1\nset frmRicercaNumeri.chkRuota(11) 1\n"
           "click frmRicercaNumeri.lblTabella(4)\nset frmRicercaNumeri.cboSceltaElaboraz \"Ruote distinte\"\n"
           "click frmRicercaNumeri.cmdCalcola\n");
    auto& f = ui::form<stats::frmRicercaNumeri>();
    EXPECT_EQ(f.chkRuota[11].Value(), ui::vbChecked);
    auto& rd = ui::form<stats::frmRicNumeriRuoteDistinte>();
    EXPECT_EQ(rd.lblNumeriCercati.Caption(), "Numeri :  5 ");
    EXPECT_EQ(rd.Label2.Caption(), "Estratti dal 05/01/2021 al 16/01/2021");
    // Bari: 5 in the first and fifth draws only; Nazionale's 5 in every draw stays out.
    EXPECT_EQ(rd.lblNEstrazioni[0].Caption(), "6");
    EXPECT_EQ(rd.lblUsciteEffettive[0].Caption(), "2");
    // With hits in draws 1 and 5, the longest wait covers draws 2, 3 and 4, which makes 3; after
    // the fifth only the sixth has passed, which makes 1.
    EXPECT_EQ(rd.lblRiterdoMax[0].Caption(), "3");
    EXPECT_EQ(rd.lblRiterdoAttuale[0].Caption(), "1");
    EXPECT_EQ(rd.lblUsciteEffettive[1].Caption(), "0") << "Cagliari never drew 5";
    EXPECT_EQ(rd.lblNEstrazioni[1].Caption(), "6");
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    // The search wheel by wheel leaves 1 here and the search together leaves 0.
    EXPECT_EQ(f.RuotaAnalisi, 1);
    EXPECT_EQ(f.ListView1.Count(), 0);
    // The rows are in the report, which prints them: the window itself shows no list and no
    // figures, and has nothing to print, not even the choice of printouts.
    ASSERT_TRUE(f.cmdStampa.Enabled());
    Esegui("click frmRicercaNumeri.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), common::NullaDaStampare);
    EXPECT_FALSE(f.frameSceltaStampa.Visible());
}

// The report window prints what the search wrote to it, whatever its labels show later.
TEST_F(RicercaNumeriRuoteDistinte, TheReportWindowPrintsWhatTheSearchWrote) {
    Esegui("open frmRicercaNumeri\nclick frmRicercaNumeri.lblTabella(4)\n"
           "set frmRicercaNumeri.cboSceltaElaboraz \"Ruote distinte\"\nclick frmRicercaNumeri.cmdCalcola\n");
    // Saves and prints the report once, returning the file's text and the lines of the first
    // printed page. The number of documents is taken before the clicks, so it is the index of the
    // one this call adds; at() throws if nothing was printed.
    const auto uscite = [&](const std::string& nome) {
        const std::size_t stampati = platform.Documents().size();
        const std::string file = (dir / nome).string();
        platform.AnswerSave(file);
        platform.AnswerPrinter(1);
        Esegui("click frmRicNumeriRuoteDistinte.cmdPrintToFile\nclick frmRicNumeriRuoteDistinte.cmdStampa\n");
        return std::make_pair(testsupport::ReadFile(file), prova::RigheStampate(platform.Documents().at(stampati).Pages.at(0)));
    };
    const auto prima = uscite("prima.txt");
    // Makes sure the first report has real content; otherwise the comparison at the end could pass
    // on two empty texts.
    for (const char* atteso : {"Estratti dal 05/01/2021 al 16/01/2021", "Numeri :  5"})
        EXPECT_NE(prima.first.find(atteso), std::string::npos) << atteso << "\n" << prima.first;
    auto& rd = ui::form<stats::frmRicNumeriRuoteDistinte>();
    // Both headings and all five figures of the ten rows are overwritten. A report built from the
    // labels would now carry "scritta sopra" and 99, and differ from the first.
    rd.Label2.SetCaption("scritta sopra");
    rd.lblNumeriCercati.SetCaption("scritta sopra");
    for (auto* valori : {&rd.lblNEstrazioni, &rd.lblUsciteTeoriche, &rd.lblUsciteEffettive, &rd.lblRiterdoMax,
                         &rd.lblRiterdoAttuale})
        for (int r = 0; r <= 9; ++r) (*valori)[r].SetCaption("99");
    const auto dopo = uscite("dopo.txt");
    EXPECT_EQ(dopo.first, prima.first);
    EXPECT_EQ(dopo.second, prima.second);
}

TEST_F(RicercaNumeriRuoteDistinte, WhileTheWheelsAreSearchedTheInputsWaitAndASecondClickIsIgnored) {
    Esegui("open frmRicercaNumeri\nclick frmRicercaNumeri.lblTabella(4)\n"
           "set frmRicercaNumeri.cboSceltaElaboraz \"Ruote distinte\"\n");
    auto& f = ui::form<stats::frmRicercaNumeri>();
    // Both start false and are set only inside the callback, so the test also fails if no yield
    // happens while the search is running.
    bool bloccata = false, ignorato = false;
    // A named std::function, because the callback has to hand itself over again: a yield that
    // arrives before the search has raised ElaborazioneInCorso proves nothing, so it waits for a
    // later one.
    std::function<void()> controlla = [&] {
        if (common::ctx().ElaborazioneInCorso() == 0) {
            platform.DuringYield(controlla);
            return;
        }
        bloccata = !f.cmdCancella.Enabled() && !f.cmdStampa.Enabled() && !f.cmdPrintToFile.Enabled() &&
                   !f.cmdCalcola.Enabled() && !f.cboSorte.Enabled() && !f.cmdFormazione[0].Enabled();
        // Clicks the controls directly, as the script that started the search is still running at
        // this point. Number 6 must not join the selection, which has to remain just 5.
        f.lblTabella[5].Click();
        f.cmdCalcola.Click();
        ignorato = f.NumeriScelti() == std::vector<int>{5};
    };
    // Registered before the click, since the whole search runs inside that Esegui call. The locals
    // captured by reference are still alive for the same reason.
    platform.DuringYield(controlla);
    Esegui("click frmRicercaNumeri.cmdCalcola\n");
    EXPECT_TRUE(bloccata);
    EXPECT_TRUE(ignorato);
    // Back at zero even though cmdCalcola was clicked twice, and the inputs that were held during
    // the search are open again.
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_TRUE(f.cmdCalcola.Enabled());
    EXPECT_TRUE(f.cmdFormazione[0].Enabled());
}

} // namespace
