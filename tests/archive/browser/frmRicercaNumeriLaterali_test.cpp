// The lateral-numbers search, its grid, the link to the draw browser, the copy to
// "Verifica cinquine", the printout and the report, driven as the user drives them.
#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "ScenarioArchivio.h"

#include "archive/browser/frmConsultaEstrazioni.h"
#include "archive/browser/frmInput.h"
#include "archive/browser/frmRicercaNumeriLaterali.h"
#include "common/Esecuzione.h"
#include "support/ColonneLista.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"

using prova::Estrazione;
using testsupport::ReadFile;

namespace {

// Bari of draws 1..7 on the Tuesdays, Thursdays and Saturdays from 05/01/2021.
std::vector<common::RecordEstrazione> ArchivioRicercaLaterali() {
    const std::vector<prova::Ruota> bari{
        {1, 2, 3, 4, 5},      // 1 (05/01): nothing
        {10, 20, 30, 40, 50}, // 2 (07/01): two numbers in place
        {11, 21, 33, 44, 55}, // 3 (09/01): two laterali in place
        {0, 10, 20, 0, 0},    // 4 (12/01): not analysed
        {10, 20, 62, 63, 0},  // 5 (14/01): analysed, never listed
        {20, 10, 7, 8, 6},    // 6 (16/01): out of place
        {10, 19, 1, 2, 3},    // 7 (19/01): a number and a laterale
    };
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021",
                          "14/01/2021", "16/01/2021", "19/01/2021"};
    std::vector<common::RecordEstrazione> a;
    for (std::size_t i = 0; i < bari.size(); ++i) a.push_back(Estrazione(date[i], {bari[i]}));
    return a;
}

// A browser standing in for the real one: it counts the buttons the link presses.
class BrowserProva : public ui::Form {
public:
    static constexpr const char* FormName = "frmConsultaEstrazioni";
    BrowserProva() : ui::Form(FormName) {
        Move(0, 0, 15585, 6000);
        cmdVisualizza.Click = [this] {
            premuti.push_back("V");
            Show();
        };
        cmdResize.Click = [this] {
            premuti.push_back("R");
            Move(Left(), Top(), 4170);
        };
        for (int i = 0; i <= 11; ++i) cmdRuota[i].Click = [this, i] { premuti.push_back("W" + std::to_string(i)); };
    }
    ui::CommandButton cmdVisualizza{*this, "cmdVisualizza", {0, 0, 300, 300}, "V"};
    ui::CommandButton cmdResize{*this, "cmdResize", {300, 0, 300, 300}};
    ui::ControlArray<ui::CommandButton> cmdRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdRuota", ui::Rect{600 + 300 * i, 0, 300, 300}, "", i);
    }};
    std::vector<std::string> premuti;
};

class Laterali : public prova::Scenario {
protected:
    void SetUp() override {
        prova::Scenario::SetUp();
        Apri(ArchivioRicercaLaterali());
        // Every wheel has numbers from the first draw of these small archives.
        common::ctx().PrimaEstrazioneRuota.fill(1);
    }
    archive::frmRicercaNumeriLaterali& f() { return ui::form<archive::frmRicercaNumeriLaterali>(); }
    // 10 and 20 in their own places, laterali filled as the user leaves the boxes.
    std::string Cerca(const std::string& altro = "") {
        return Esegui("open frmRicercaNumeriLaterali\n"
                      "set frmRicercaNumeriLaterali.txtNumero(1) 10\n"
                      "set frmRicercaNumeriLaterali.txtLaterale(2) 9\n"
                      "set frmRicercaNumeriLaterali.txtLaterale(3) 11\n"
                      "set frmRicercaNumeriLaterali.txtNumero(2) 20\n"
                      "set frmRicercaNumeriLaterali.txtLaterale(4) 19\n"
                      "set frmRicercaNumeriLaterali.txtLaterale(5) 21\n"
                      "set frmRicercaNumeriLaterali.DTPickerDa 05/01/2021\n"
                      "set frmRicercaNumeriLaterali.DTPickerA 19/01/2021\n" +
                      altro + "click frmRicercaNumeriLaterali.cmdCalcola\n");
    }
};

TEST_F(Laterali, ListsHitsWithDelaysSorteAndTotals) {
    Cerca();
    EXPECT_TRUE(archive::MetodoLateraleAttivo);
    const std::string out = Esegui("dump frmRicercaNumeriLaterali.ListView1\n"
                                   "dump frmRicercaNumeriLaterali.lblNUmeroEstrazioni caption\n"
                                   "dump frmRicercaNumeriLaterali.lblestratti(0) caption\n"
                                   "dump frmRicercaNumeriLaterali.lblAmbi(0) caption\n"
                                   "dump frmRicercaNumeriLaterali.lblTerni(0) caption\n");
    EXPECT_EQ(out, "Data\t1°\t2°\t3°\t4°\t5°\tRit.\t\tRuota\tProg.\n"
                   "07/01/2021\t10\t20\t30\t40\t50\t    1\tA\tBA\t     1\n"
                   "09/01/2021\t11\t21\t33\t44\t55\t    0\tA\tBA\t     2\n"
                   "19/01/2021\t10\t19\t 1\t 2\t 3\t    2\tA\tBA\t     3\n"
                   "6\n6 \n3 \n \n"); // two numbers and four laterali: terni are possible
    const auto& riga = f().ListView1.Item(3);
    auto cella = [&](const char* titolo) { return riga.cells[static_cast<std::size_t>(testsupport::Colonna(f().ListView1, titolo))]; };
    EXPECT_EQ(cella("1°").ForeColor, 255u); // a chosen number
    EXPECT_TRUE(cella("1°").Bold);
    EXPECT_EQ(cella("2°").ForeColor, 16711680u); // a laterale
    EXPECT_FALSE(cella("3°").hasColor);

    // "Data" sorts by "Prog."; every click turns the direction round.
    Esegui("column frmRicercaNumeriLaterali.ListView1 1\n");
    EXPECT_EQ(f().ListView1.Item(1).Text(), "19/01/2021");
    Esegui("column frmRicercaNumeriLaterali.ListView1 7\n");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Rit."), "    0");
}

// Esc while the search runs: every input is off, the list stays empty and the totals show
// the last search's, the inputs come back as each was, and the next search lists what a
// search never stopped lists. The close box stops it too, and then the window goes.
TEST_F(Laterali, EscOrTheCloseBoxStopsTheSearchAndItShowsNothingNew) {
    Cerca();
    ASSERT_EQ(f().lblestratti[0].Caption(), "6 ");
    Esegui("click frmRicercaNumeriLaterali.ListView1 1\nset frmRicercaNumeriLaterali.chkCollegamento 1\n");
    // With "Ambi" the totals of estratti show a blank once a search ends.
    const std::string durante = Esegui("set frmRicercaNumeriLaterali.cboSorte Ambi\n"
                                       "during-yield dump frmRicercaNumeriLaterali.cmdCalcola enabled\n"
                                       "during-yield dump frmRicercaNumeriLaterali.txtNumero(1) enabled\n"
                                       "during-yield dump frmRicercaNumeriLaterali.chkRuota(2) enabled\n"
                                       "during-yield dump frmRicercaNumeriLaterali.DTPickerDa enabled\n"
                                       "during-yield dump frmRicercaNumeriLaterali.chkEvidenziaAmbi enabled\n"
                                       "during-yield dump frmRicercaNumeriLaterali.cmdNumero(3) enabled\n"
                                       "during-yield esc\nclick frmRicercaNumeriLaterali.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\nFalse\nFalse\nFalse\nFalse\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblestratti[0].Caption(), "6 ");
    EXPECT_EQ(f().lblAmbi[0].Caption(), "3 ");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().txtNumero[1].Enabled());
    EXPECT_TRUE(f().chkEvidenziaAmbi.Enabled()) << "the linked browser's marks stay usable";
    EXPECT_FALSE(f().txtMinimo[1].Enabled()) << "the second minimum stays off with its option unselected";
    EXPECT_FALSE(f().cmdCopia.Enabled());
    Esegui("click frmRicercaNumeriLaterali.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Count(), 3);
    EXPECT_EQ(f().lblestratti[0].Caption(), " ");

    Esegui("during-yield close frmRicercaNumeriLaterali\nclick frmRicercaNumeriLaterali.cmdCalcola\n");
    EXPECT_EQ(ui::app().FindLoaded("frmRicercaNumeriLaterali"), nullptr)
        << "the window goes once the search has stopped";
    EXPECT_FALSE(archive::MetodoLateraleAttivo);
}

// A click while another window calculates does nothing: the boxes, the period and the
// list stay as they were.
TEST_F(Laterali, ASearchAskedForWhileAnotherCalculationRunsChangesNothing) {
    Cerca();
    const auto righe = f().ListView1.Dump();
    // A search would empty the laterali of the empty fifth box and move the start to a draw.
    Esegui("set frmRicercaNumeriLaterali.txtLaterale(11) 56\nset frmRicercaNumeriLaterali.DTPickerDa 08/01/2021\n");
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    common::Esegui(ui::form<archive::frmInput>(), o,
                   [&](common::Esecuzione&) { Esegui("click frmRicercaNumeriLaterali.cmdCalcola\n"); });
    EXPECT_EQ(f().ListView1.Dump(), righe);
    EXPECT_EQ(f().txtLaterale[11].Text(), "56");
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "08/01/2021");
    EXPECT_TRUE(Messaggi().empty());
    Esegui("click frmRicercaNumeriLaterali.cmdCalcola\n");
    EXPECT_EQ(f().txtLaterale[11].Text(), "");
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "09/01/2021");
    EXPECT_EQ(f().ListView1.Count(), 2);
}

TEST_F(Laterali, RefusesBadNumbersAndDropsLateraliEqualToANumber) {
    Esegui("open frmRicercaNumeriLaterali\nclick frmRicercaNumeriLaterali.cmdCalcola\n");
    // The box refuses 91 as the click leaves it and keeps the focus: the search does not run.
    Esegui("set frmRicercaNumeriLaterali.txtNumero(1) 91\nclick frmRicercaNumeriLaterali.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Selezionare almeno un numero!", "Numero non permesso"}));
    // 10 and 11 with laterali 9 11 and 10 12: the laterali 11 and 10 go.
    Esegui("set frmRicercaNumeriLaterali.txtNumero(1) 10\n"
           "set frmRicercaNumeriLaterali.txtLaterale(2) 9\nset frmRicercaNumeriLaterali.txtLaterale(3) 11\n"
           "set frmRicercaNumeriLaterali.txtNumero(2) 11\n"
           "set frmRicercaNumeriLaterali.txtLaterale(4) 10\nset frmRicercaNumeriLaterali.txtLaterale(5) 12\n"
           "set frmRicercaNumeriLaterali.cboSorte Terni\n"
           "click frmRicercaNumeriLaterali.cmdCalcola\n");
    EXPECT_EQ(f().txtLaterale[3].Text(), "");
    EXPECT_EQ(f().txtLaterale[4].Text(), "");
    EXPECT_EQ(f().txtLaterale[5].Text(), "12");
    EXPECT_EQ(f().lblestratti[0].Caption(), " "); // below the minimum sorte
    EXPECT_EQ(f().lblQuaterne[0].Caption(), " "); // two numbers and two laterali
    EXPECT_EQ(f().lblCinquine[0].Caption(), "N.d.");
}

// The printout prints a finished search's rows: before one, after a refused one and after a
// change of wheel that empties the list, it prints nothing (no sheets of column headings) and
// says so.
TEST_F(Laterali, APrintoutWithoutASearchPrintsNothing) {
    const std::string stampa = "answer printer 2\nclick frmRicercaNumeriLaterali.cmdStampa\n";
    const std::string nulla = "Non c'è nulla da stampare!";
    Esegui("open frmRicercaNumeriLaterali\n" + stampa);
    Esegui("click frmRicercaNumeriLaterali.cmdCalcola\n" + stampa);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{nulla, "Selezionare almeno un numero!", nulla}));
    EXPECT_TRUE(platform.Documents().empty());
    Cerca();
    Esegui(stampa);
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u);
    platform.ClearEvents();
    Esegui("set frmRicercaNumeriLaterali.chkRuota(2) 1\n" + stampa);
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{nulla});
}

TEST_F(Laterali, ReferenceDrawTakesTheLaterDrawAndFillsTheLaterali) {
    // 08/01 lies between draws 2 and 3.
    Esegui("open frmRicercaNumeriLaterali\n"
           "set frmRicercaNumeriLaterali.DTPickerEstrazione 08/01/2021\n"
           "click frmRicercaNumeriLaterali.cmdOk\n");
    EXPECT_EQ(f().txtNumero[1].Text(), "11");
    EXPECT_EQ(f().txtNumero[5].Text(), "55");
    EXPECT_EQ(f().txtLaterale[2].Text(), "10");
    EXPECT_EQ(f().txtLaterale[11].Text(), "56");
    Esegui("click frmRicercaNumeriLaterali.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerEstrazione.Value()), "07/01/2021");
    Esegui("click frmRicercaNumeriLaterali.cmdUltima\nclick frmRicercaNumeriLaterali.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerEstrazione.Value()), "19/01/2021");
}

TEST_F(Laterali, GridOfTheClickedDrawDecadeAndCopyToTheCinquine) {
    Cerca();
    Esegui("click frmRicercaNumeriLaterali.ListView1 1\n"); // draw 2: one draw before it, five after
    EXPECT_EQ(f().lblData.Caption(), "07/01/2021");
    EXPECT_EQ(f().lblNumero[1].Caption(), "10");
    EXPECT_EQ(f().lblNumero[6].Caption(), " 1");  // draw 1
    EXPECT_EQ(f().lblNumero[11].Caption(), "--"); // before the first draw
    EXPECT_EQ(f().lblNumero[35].Caption(), " 0"); // draw 4 misses its fifth number
    EXPECT_EQ(f().lblNumero[41].Caption(), "20"); // draw 6
    EXPECT_TRUE(f().cmdCopia.Enabled());

    Esegui("click frmRicercaNumeriLaterali.cmdNumero(0)\n");
    EXPECT_EQ(f().lblDecinaEvidenziata.Caption(), "0");
    EXPECT_EQ(f().lblNumero[1].BackColor(), 255u);   // 10
    EXPECT_EQ(f().lblNumero[2].BackColor(), 12648447u); // 20
    EXPECT_EQ(f().lblNumero[6].BackColor(), 255u);   // 1
    EXPECT_EQ(f().lblNumero[11].BackColor(), 16777215u);
    Esegui("click frmRicercaNumeriLaterali.cmdEliminaDistanze\n");
    EXPECT_EQ(f().lblDecinaEvidenziata.Caption(), "--");
    EXPECT_EQ(f().lblNumero[1].BackColor(), 12648447u);

    // Rows with "--" or a missing number are skipped; the order is the clicked draw,
    // then the draws before, then the draws after: the numbers the window put in the grid,
    // whatever its labels show.
    f().lblNumero[1].SetCaption("77");
    Esegui("set frmRicercaNumeriLaterali.chkRiga(41) 0\nclick frmRicercaNumeriLaterali.cmdCopia\n");
    auto& c = ui::form<archive::frmInput>();
    EXPECT_EQ(c.Cinquine(), (std::vector<std::string>{"10 20 30 40 50", "1 2 3 4 5", "11 21 33 44 55"}));
    EXPECT_EQ(c.lblCinquinePresenti.Caption(), "3");
    EXPECT_EQ(c.lstCinquine.ListIndex(), 2);
    EXPECT_EQ(c.Owner(), &f());
    EXPECT_FALSE(f().cmdCopia.Enabled());

    // The proposed file name takes the wheel the search window chose, whatever its hidden label says.
    f().lblRuotaNascosta.SetCaption("3");
    const auto file = dir / "ambi.txt";
    const std::string out = Esegui("click frmInput.cmdCalcola\n"
                                   "dump frmInput.ListView1\n"
                                   "answer save " + file.string() + "\n"
                                   "click frmInput.cmdPrintToFile\n"
                                   "dump messages\n"
                                   "set frmInput.cboTipoVerifica \"Verifica estratti in decina\"\n"
                                   "dump frmInput.ListView1\n");
    EXPECT_EQ(out.rfind("Ambo\tPresenze\n 1 -  2\t   1\n", 0), 0u) << out;
    EXPECT_NE(out.find("\"Verifica_presenza_ambi_BA\""), std::string::npos) << out;
    EXPECT_NE(out.find("\nAmbo\tPresenze\n"), std::string::npos) << out; // a new type empties the results
    const std::string testo = ReadFile(file);
    EXPECT_EQ(testo.rfind(std::string(10, ' ') + "\r\n*-------------------*\r\n|  Ambo    Presenze |\r\n"
                                                 "*-------------------*\r\n   1 -  2      1    \r\n",
                          0),
              0u)
        << testo;

    // Deleting one entry asks first; deleting all does not.
    platform.AnswerMsgBox(ui::vbNo);
    c.lstCinquine.SetListIndex(0);
    c.lstCinquine.DblClick();
    EXPECT_EQ(c.lstCinquine.ListCount(), 3);
    platform.AnswerMsgBox(ui::vbYes);
    c.lstCinquine.DblClick();
    EXPECT_EQ(c.lblCinquinePresenti.Caption(), "2");
    EXPECT_EQ(Messaggi().back(), "Confermi la cancellazione della cinquina 10 20 30 40 50?");
    c.cmdElimina.Click();
    EXPECT_EQ(c.lblCinquinePresenti.Caption(), "0");
    EXPECT_EQ(c.ListView1.Count(), 0);
}

TEST_F(Laterali, LinkPlacesTheBrowserAndItsMarksReachTheGrid) {
    ui::RegisterForm<BrowserProva>(ui::Instancing::Single);
    Cerca();
    f().Move(3000, 500);
    Esegui("click frmRicercaNumeriLaterali.ListView1 1\nset frmRicercaNumeriLaterali.chkCollegamento 1\n");
    auto& b = ui::form<BrowserProva>();
    EXPECT_EQ(b.premuti, (std::vector<std::string>{"V", "R", "W1"}));
    EXPECT_EQ(b.Left(), 0);
    EXPECT_EQ(b.Top(), 500);
    EXPECT_EQ(f().Left(), 4200);
    EXPECT_TRUE(f().chkEvidenziaAmbi.Enabled());

    // Isotopi and ambi exclude each other; every change redraws the browser.
    Esegui("set frmRicercaNumeriLaterali.chkEvidenziaNUmeriEstratti 1\nset frmRicercaNumeriLaterali.chkEvidenziaAmbi 1\n");
    EXPECT_EQ(f().chkEvidenziaNUmeriEstratti.Value(), ui::vbUnchecked);
    EXPECT_TRUE(archive::EvidenziaAmbiUguali);
    EXPECT_FALSE(archive::EvidenziaNumeriIsotopi);
    EXPECT_EQ(b.premuti.size(), 5u);

    // The browser's redraw: its first row 10 20 30 40 50 against the grid's clicked draw.
    std::array<int, 56> numeri{};
    for (int p = 1; p <= 5; ++p) numeri[static_cast<std::size_t>(p)] = 10 * p;
    std::array<ui::Color, 56> sfondo{}, testo{};
    ASSERT_TRUE(archive::SovrapposizioneLateraleBrowser(numeri, sfondo, testo));
    EXPECT_EQ(sfondo[1], 65280u); // equal ambi: green
    EXPECT_EQ(f().lblNumero[3].BackColor(), 65280u);

    Esegui("set frmRicercaNumeriLaterali.chkCollegamento 0\n");
    EXPECT_EQ(f().chkEvidenziaAmbi.Value(), ui::vbUnchecked);
    EXPECT_FALSE(f().chkEvidenziaAmbi.Enabled());
    EXPECT_FALSE(archive::EvidenziaAmbiUguali);
    EXPECT_FALSE(archive::SovrapposizioneLateraleBrowser(numeri, sfondo, testo));
    f().Unload();
    EXPECT_FALSE(archive::MetodoLateraleAttivo);
}

TEST_F(Laterali, PrintoutPagesEveryCopyAndTheReport) {
    // 120 draws with 10 in the first place.
    auto a = prova::ArchivioCasuale(120, "05/01/2021", 7);
    for (auto& r : a) r.Ruote[0][0] = 10;
    Lotto(a);
    Esegui("open frmRicercaNumeriLaterali\nset frmRicercaNumeriLaterali.txtNumero(1) 10\n"
           "set frmRicercaNumeriLaterali.txtLaterale(2) 9\nset frmRicercaNumeriLaterali.txtLaterale(3) 11\n");
    f().DTPickerDa.SetValue(prova::Data(a.front()));
    f().DTPickerA.SetValue(prova::Data(a.back()));
    Esegui("click frmRicercaNumeriLaterali.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 120);

    platform.AnswerPrinter(0);
    f().cmdStampa.Click();
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(Messaggi().empty());
    platform.AnswerPrinter(2);
    f().cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 1u);
    // Each page holds the rows that fit under the page head (52 of Courier New 12), and each
    // copy starts on a page of its own: 52, 52 and 16 rows, twice.
    const ui::PrintDocument& documento = platform.Documents()[0];
    EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
    ASSERT_EQ(documento.Pages.size(), 6u);
    std::vector<std::string> date;
    for (std::size_t n = 0; n < documento.Pages.size(); ++n) {
        const auto righe = prova::RigheStampate(documento.Pages[n]);
        ASSERT_GT(righe.size(), 4u);
        EXPECT_EQ(righe[0], "") << n;
        EXPECT_EQ(righe[1], "") << n;
        EXPECT_EQ(righe[2], "        Data     Numeri  estratti   Ritardo  Ruota") << n;
        EXPECT_EQ(righe[3], "") << n;
        EXPECT_EQ(righe.size() - 4, n % 3 == 2 ? 16u : 52u) << n;
        for (std::size_t r = 4; r < righe.size(); ++r) date.push_back(righe[r].substr(5, 10));
    }
    ASSERT_EQ(date.size(), 240u);
    for (int i = 1; i <= 120; ++i) {
        EXPECT_EQ(date[static_cast<std::size_t>(i - 1)], f().ListView1.Item(i).Text()) << i;
        EXPECT_EQ(date[static_cast<std::size_t>(i + 119)], f().ListView1.Item(i).Text()) << i;
    }
    EXPECT_TRUE(f().ProgressBar1.Controllo().Visible()); // the bar hidden for printing is back

    prova::StampanteGuasta guasta;
    ui::app().SetPlatform(&guasta);
    guasta.AnswerPrinter(1);
    f().cmdStampa.Click();
    ui::app().SetPlatform(&platform);
    ASSERT_EQ(guasta.CountOf("MsgBox"), 1u);
    EXPECT_EQ(guasta.EventsOf("MsgBox")[0].args[2], "Errore");
    EXPECT_TRUE(f().ProgressBar1.Controllo().Visible());

    const auto file = dir / "laterali.txt";
    platform.AnswerSave(file.string());
    f().cmdPrintToFile.Click();
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Ricerca_numeri_pos_multiple");
    const std::string testo = ReadFile(file);
    EXPECT_NE(testo.find("\r\n" + std::string(16, ' ') + "Ricerca numeri e laterali in posizioni multiple\r\n"),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find("\r\n  Numeri : 9 10 11 \r\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\r\n  Estratti :  120 "), std::string::npos) << testo;
    EXPECT_NE(testo.find("\r\n      " + f().ListView1.Item(1).Text() + "  10"), std::string::npos) << testo;
}

TEST_F(Laterali, ReportTakesTheRowsInTheSortedOrder) {
    Cerca();
    // "Data" sorts by "Prog.", the last row first.
    Esegui("column frmRicercaNumeriLaterali.ListView1 1\n");
    const auto file = dir / "laterali.txt";
    platform.AnswerSave(file.string());
    f().cmdPrintToFile.Click();
    const std::string testo = ReadFile(file);
    const auto riga = [](const std::string& data, const std::string& numeri, const std::string& ritardo) {
        return "\r\n      " + data + "  " + numeri + "      " + ritardo + "     BA";
    };
    const auto ultima = testo.find(riga("19/01/2021", "10 19  1  2  3", "   2"));
    const auto seconda = testo.find(riga("09/01/2021", "11 21 33 44 55", "   0"));
    const auto prima = testo.find(riga("07/01/2021", "10 20 30 40 50", "   1"));
    ASSERT_NE(prima, std::string::npos) << testo;
    EXPECT_LT(ultima, seconda) << testo;
    EXPECT_LT(seconda, prima) << testo;
    // The statistics as the panel shows them.
    EXPECT_NE(testo.find("\r\n  Estrazioni analizzate :  6\r\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\r\n  Ambi :      3 "), std::string::npos) << testo;
    EXPECT_NE(testo.find("\r\n  Estratti :  6 "), std::string::npos) << testo;
}

TEST_F(Laterali, CinquinePrintoutFillsEachPageColumnByColumnUnderItsHead) {
    // Seventeen cinquine without a shared number: 170 ambi.
    std::vector<std::string> cinquine;
    for (int c = 0; c < 17; ++c) {
        std::string riga;
        for (int i = 1; i <= 5; ++i) riga += (i > 1 ? " " : "") + std::to_string(5 * c + i);
        cinquine.push_back(riga);
    }
    auto& f = ui::form<archive::frmInput>();
    f.AggiungiCinquine(cinquine, nullptr);
    f.cmdCalcola.Click();
    ASSERT_EQ(f.ListView1.Count(), 170);
    platform.AnswerPrinter(2);
    f.cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const ui::PrintDocument& documento = platform.Documents()[0];
    // Blocks of 55 lines under the five-line head are more than a page of Courier New 12 holds:
    // each block takes the 51 lines the paper has room for, so a page holds 153 entries.
    EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
    ASSERT_EQ(documento.Pages.size(), 4u);
    const auto pulito = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    };
    std::vector<std::string> voci;
    for (std::size_t n = 0; n < documento.Pages.size(); ++n) {
        const auto righe = prova::RigheStampate(documento.Pages[n]);
        ASSERT_GT(righe.size(), 5u);
        EXPECT_EQ(righe[2], "     |  Ambo    Presenze |  Ambo    Presenze |  Ambo    Presenze |") << n;
        EXPECT_EQ(righe.size() - 5, n % 2 == 0 ? 51u : 17u) << n;
        for (std::size_t blocco = 0; blocco < 3; ++blocco)
            for (std::size_t r = 5; r < righe.size(); ++r) {
                const std::size_t colonna = 7 + 20 * blocco;
                if (righe[r].size() > colonna) voci.push_back(pulito(righe[r].substr(colonna, 11)));
            }
    }
    ASSERT_EQ(voci.size(), 340u);
    for (int i = 1; i <= 170; ++i) {
        EXPECT_EQ(voci[static_cast<std::size_t>(i - 1)], pulito(f.ListView1.Item(i).Text())) << i;
        EXPECT_EQ(voci[static_cast<std::size_t>(i + 169)], pulito(f.ListView1.Item(i).Text())) << i;
    }
}

TEST_F(Laterali, TheLinkedBrowserMarksTheAmbiItShares) {
    Cerca();
    Esegui("click frmRicercaNumeriLaterali.ListView1 1\n"
           "set frmRicercaNumeriLaterali.chkCollegamento 1\n"
           "set frmRicercaNumeriLaterali.chkEvidenziaAmbi 1\n");
    auto* b = dynamic_cast<archive::frmConsultaEstrazioni*>(ui::app().FindLoaded("frmConsultaEstrazioni"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Visible());
    EXPECT_LE(b->Width(), 10000); // narrowed beside the search
    // Bari's draws in the browser share ambi with the grid's draws: at least draw 2 whole.
    int verdi = 0;
    for (int i = 1; i <= 55; ++i) verdi += b->txtEstratto[i].BackColor() == 65280u;
    EXPECT_GE(verdi, 5);
    EXPECT_EQ(f().lblNumero[1].BackColor(), 65280u);
}

} // namespace
