// The reduced-system window as the user drives it: developments and guarantees, the list
// and its counts, the resets, the tabulato pages and the text report; and one scenario
// from a chosen-numbers file to the printed and written outputs.
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "RigheStampate.h"
#include "bets/systems/TabulatoSistema.h"
#include "bets/Windows.h"
#include "bets/systems/frmSistemi.h"
#include "common/ElencoNumeriDat.h"
#include "common/frmElaborazioni.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "support/ColonneLista.h"

#include <sstream>

namespace {

using bets::frmSistemi;
using testsupport::ReadFile;

// A platform whose printer fails at the end of every job.
class StampanteGuasta : public ui::HeadlessPlatform {
public:
    // Nothing is recorded as printed, because the throw replaces the base's Print. The
    // failed-print test expects the error number and this text joined in one message, "Errore 482
    // Errore della stampante".
    void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
};

// A printed line from its pieces, each at its column (from 1).
std::string Riga(const std::vector<std::pair<std::size_t, std::string>>& pezzi) {
    std::string r;
    for (const auto& [colonna, testo] : pezzi) {
        // Pads with blanks up to the piece's column, but also cuts text already beyond it, so
        // pieces must come in rising column order and columns start at 1. For {12, "    1"} and
        // {21, " 3. 5. 9.12"}: 11 blanks, five characters up to column 16, blanks to column 20,
        // then the numbers, 31 characters in all.
        r.resize(colonna - 1, ' ');
        r += testo;
    }
    return r;
}

// Drives one window through the controls a user would touch. The helpers reach it through F() and
// keep no state of their own, so what one of them selects or builds is what the next one reads.
class FinestraSistemi : public prova::Stampa {
protected:
    void SetUp() override {
        Stampa::SetUp();
        bets::RegisterBetsWindows();
    }
    frmSistemi& F() {
        auto& f = ui::form<frmSistemi>();
        f.Show();
        return f;
    }
    // Adds to the numbers already selected, so a test that wants a fresh choice clicks cmdCancella
    // first. The selection is refreshed once at the end, not per number.
    void Scegli(std::initializer_list<int> numeri) {
        for (int n : numeri) F().tabella.Seleziona(n);
        F().tabella.AggiornaSelezionati();
    }
    void Da1A(int n) {
        for (int i = 1; i <= n; ++i) F().tabella.Seleziona(i);
        F().tabella.AggiornaSelezionati();
    }
    // The development must be set before the guarantee: choosing a development refills the
    // guarantee box and puts it back on "Integrale". A failed ASSERT leaves this helper but not
    // the calling test, which goes on to its own checks.
    void Sviluppa(const char* sviluppo, const char* garanzia) {
        ASSERT_TRUE(F().cboSviluppo.UserSet(sviluppo));
        ASSERT_TRUE(F().cboGaranzia.UserSet(garanzia));
        ASSERT_TRUE(F().cmdCalcola.UserClick());
    }
    // Gives one text per list row, the row's number and its scheda, such as "1| 1. 2. 3". List
    // rows count from 1.
    std::vector<std::string> Righe() {
        std::vector<std::string> righe;
        auto& l = F().ListView1;
        for (int r = 1; r <= l.Count(); ++r) righe.push_back(l.CellText(r, 0) + "|" + testsupport::Cella(l, r, "Scheda"));
        return righe;
    }
    // Element 0 is for the size of two numbers and element 4 for six, so terzine are at [1] and
    // sestine at [4]. Each text is full count, slash, reduced count, as in "35/7"; captions that
    // have been blanked give "/".
    std::vector<std::string> Conteggi() {
        std::vector<std::string> c;
        for (int i = 2; i <= 6; ++i) c.push_back(F().lblquantiIntegrale[i].Caption() + "/" + F().lblQuantiRidotto[i].Caption());
        return c;
    }
    // True when all four outputs are enabled. A false result therefore tells just that at least
    // one is off; tests that need them all off join the buttons with || instead.
    bool Uscite() {
        auto& f = F();
        return f.cmdStampaTabulato.Enabled() && f.cmdPrintToFile.Enabled() && f.cmdStampaBollette.Enabled() &&
               f.cmdSalva.Enabled();
    }
    // Runs on the fixture's own platform and folder, so after a script F() shows the window the
    // script worked on, and the printed documents and messages are read from the same platform.
    std::string Script(const std::string& righe) {
        return prova::EseguiScript(platform, dir.path(), righe);
    }
};

TEST_F(FinestraSistemi, LoadsEmptyAndOffersTheGuaranteesOfEachDevelopment) {
    auto& f = F();
    EXPECT_EQ(f.Caption(), " Quintara - Sistemi ridotti fino a 40 numeri");
    EXPECT_TRUE(ui::app().HasForm(frmSistemi::FormName));
    EXPECT_EQ(f.cboSviluppo.Text(), "Terzine");
    EXPECT_FALSE(f.cmdCalcola.Enabled());
    EXPECT_FALSE(f.cmdStampaTabulato.Enabled() || f.cmdPrintToFile.Enabled() || f.cmdStampaBollette.Enabled() ||
                 f.cmdSalva.Enabled());
    EXPECT_EQ(f.tabella.lblTabella[0].BackColor(), bets::TabellaNumeriSistema::Libero);
    struct Caso {
        const char* sviluppo;
        std::vector<std::string> garanzie;
    };
    // The guarantees run from the full development down to ambo, always smaller than the scheda:
    // two choices for three numbers, five for six.
    const Caso casi[] = {{"Terzine", {"Integrale", "Ambo"}},
                         {"Quartine", {"Integrale", "Terno", "Ambo"}},
                         {"Cinquine", {"Integrale", "Quaterna", "Terno", "Ambo"}},
                         {"Sestine", {"Integrale", "Cinquina", "Quaterna", "Terno", "Ambo"}}};
    for (const auto& c : casi) {
        f.cboSviluppo.UserSet(c.sviluppo);
        std::vector<std::string> voci;
        for (int i = 0; i < f.cboGaranzia.ListCount(); ++i) voci.push_back(f.cboGaranzia.List(i));
        EXPECT_EQ(voci, c.garanzie);
        // The box falls back to the first item whenever the development changes, so no guarantee
        // of the previous development can linger.
        EXPECT_EQ(f.cboGaranzia.Text(), "Integrale");
    }
}

TEST_F(FinestraSistemi, ListsTheSchedeWithTheirCounts) {
    Da1A(7);
    Sviluppa("Terzine", "Ambo");
    // Seven schede of three pairs each hold 21 pairs, exactly the 21 that seven numbers form: each
    // pair stands in one scheda and none is repeated.
    EXPECT_EQ(Righe(), (std::vector<std::string>{"1| 1. 2. 3", "2| 1. 4. 5", "3| 1. 6. 7", "4| 2. 4. 6", "5| 2. 5. 7",
                                                 "6| 3. 4. 7", "7| 3. 5. 6"}));
    // The full development of seven numbers in threes has 7*6*5/6 = 35 schede. Sizes other than
    // the one built read zero.
    EXPECT_EQ(Conteggi(), (std::vector<std::string>{"0/0", "35/7", "0/0", "0/0", "0/0"}));
    EXPECT_TRUE(Uscite());

    F().tabella.cmdCancella.UserClick();
    Scegli({5, 11, 22, 90});
    Sviluppa("Terzine", "Integrale");
    // Four numbers in threes give four schede, in ascending order. Numbers below 10 take a leading
    // blank, which keeps the fields two characters wide.
    EXPECT_EQ(Righe(), (std::vector<std::string>{"1| 5.11.22", "2| 5.11.90", "3| 5.22.90", "4|11.22.90"}));
    EXPECT_EQ(Conteggi()[1], "4/4");

    // Fewer numbers than a scheda: nothing listed, zero counts, the outputs still enabled.
    F().tabella.cmdCancella.UserClick();
    Scegli({8, 9});
    Sviluppa("Terzine", "Ambo");
    EXPECT_TRUE(Righe().empty());
    EXPECT_EQ(Conteggi(), (std::vector<std::string>(5, "0/0")));
    EXPECT_TRUE(Uscite());
    EXPECT_TRUE(Messaggi().empty());
    // Short developments never bring up the stop window.
    EXPECT_EQ(platform.YieldCount(), 0);
    EXPECT_EQ(ui::app().FindLoaded(common::frmElaborazioni::FormName), nullptr);
}

TEST_F(FinestraSistemi, FortyOneNumbersAreRefusedAndTheListStays) {
    Da1A(40);
    Sviluppa("Sestine", "Ambo");
    // 31 sestine hold at most 31*15 = 465 of the 780 pairs of 40 numbers, so here, unlike with the
    // seven terzine above, not every pair stands in a scheda.
    EXPECT_EQ(Righe().size(), 31u);
    EXPECT_EQ(Conteggi()[4], "3838380/31");
    F().tabella.Seleziona(41);
    F().tabella.AggiornaSelezionati(); // told once as the table grows past 40
    F().cmdCalcola.UserClick();
    // The refusal is told twice: once by the refresh of the selection, once by the click on the
    // calculation. Neither touches the list or the counts built before.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>(2, "E' possibile selezionare al massimo 40 numeri!")));
    EXPECT_EQ(Righe().size(), 31u);
    EXPECT_EQ(Conteggi()[4], "3838380/31");
}

TEST_F(FinestraSistemi, ClickOnTheTableClearsTheListAndSilencesBothOutputs) {
    Da1A(7);
    Sviluppa("Terzine", "Ambo");
    ASSERT_TRUE(F().tabella.lblTabella[20].UserClick());
    EXPECT_TRUE(Righe().empty());
    // Cleared captions are empty, not "0/0": the zeros belong to a development that was run and
    // gave no schede.
    EXPECT_EQ(Conteggi(), (std::vector<std::string>(5, "/")));
    EXPECT_FALSE(F().cmdStampaTabulato.Enabled() || F().cmdStampaBollette.Enabled() || F().cmdSalva.Enabled());
    // This button stays enabled after the clearing, unlike the other three, so the click below
    // must end without opening the save dialog.
    EXPECT_TRUE(F().cmdPrintToFile.Enabled());
    F().cmdPrintToFile.UserClick();
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    // Loading numbers keeps the list until the next build.
    Sviluppa("Terzine", "Ambo");
    const auto prima = Righe();
    F().tabella.optNumeri[4].UserClick();
    F().tabella.cmdAggiorna.UserClick();
    // The count proves that the selection did change, which gives the comparison of the rows its
    // meaning.
    EXPECT_EQ(F().tabella.lblSelezionati.Caption(), "11");
    EXPECT_EQ(Righe(), prima);
}

TEST_F(FinestraSistemi, StopDuringALongDevelopmentListsNothing) {
    Da1A(30);
    // The action has to be set before the build starts, since it runs while the development yields
    // to the platform. It presses the stop button of the progress window as a user would.
    platform.DuringYield([] { ui::form<common::frmElaborazioni>().cmdStop.UserClick(); });
    Sviluppa("Sestine", "Integrale");
    EXPECT_GT(platform.YieldCount(), 0);
    EXPECT_TRUE(Righe().empty());
    EXPECT_FALSE(Uscite());
    EXPECT_EQ(ui::app().FindLoaded(common::frmElaborazioni::FormName), nullptr);
    // Built again without a stop, the whole development is there.
    Sviluppa("Sestine", "Integrale");
    // 30 numbers in sixes give 593,775 combinations. They are listed in ascending order, so the
    // last one is made of the six highest numbers.
    EXPECT_EQ(F().ListView1.Count(), 593775);
    EXPECT_EQ(testsupport::Cella(F().ListView1, 593775, "Scheda"), "25.26.27.28.29.30");
}

// The tabulato of a list made by hand: two columns of as many lines as the sheet holds under
// its heading, at most 60.
class Tabulato : public prova::Stampa {
protected:
    // Builds terzine whose first number runs from 1 to 80 and then starts again, so scheda 81 is
    // 1.88.90 like the first. Staying at 80 or below keeps the three numbers distinct and
    // ascending.
    static bets::ElencoSchede Schede(std::size_t quante) {
        bets::ElencoSchede e(3);
        for (std::size_t i = 0; i < quante; ++i) {
            const std::uint8_t s[] = {static_cast<std::uint8_t>(1 + i % 80), 88, 90};
            e.Aggiungi(s);
        }
        return e;
    }
    // The data hold a pointer to the list, which must live until the print is done. EndDoc closes
    // the job before its pages are read from the platform's last document.
    std::vector<ui::PrintPage> Stampa(const bets::ElencoSchede& e, int copie, std::string numeri = " 1, 2, 3") {
        const bets::DatiTabulato d{"Terzine", "Ambo", std::move(numeri), &e};
        bets::StampaTabulato(ui::ThePrinter(), d, copie);
        ui::ThePrinter().EndDoc();
        return platform.Documents().back().Pages;
    }
    // Two characters per number and a comma between them make 74 characters for 25 numbers. The
    // first 71 are exactly 24 numbers, without the comma after them.
    static std::string Venticinque() {
        std::string n;
        for (int i = 1; i <= 25; ++i) n += (i > 1 ? "," : "") + std::string(i < 10 ? " " : "") + std::to_string(i);
        return n;
    }
};

TEST_F(Tabulato, TwoColumnsPairTheLinesASheetHoldsUnderItsHeading) {
    const std::string voce1 = Riga({{12, "    1"}, {21, " 1.88.90"}});
    const std::string colonna = " N.   Numeri                        ";
    // 36 is also the distance between the two columns, whose schede start at columns 12 and 48, so
    // the title printed twice in a row falls alike over both.
    ASSERT_EQ(colonna.size(), 36u);
    // An A4 sheet holds 68 lines: 59 under the heading of 9, 58 when the numbers in play take
    // two lines (25 numbers and more).
    struct Caso {
        std::size_t schede;
        bool lunghi;
        std::size_t pagine;
    };
    // 118 is two full columns of 59 and 119 spills one scheda onto a second page. With the longer
    // heading the columns hold 58, so 117 already spills.
    for (Caso c : {Caso{0, false, 1}, Caso{118, false, 1}, Caso{119, false, 2}, Caso{117, true, 2}}) {
        auto e = Schede(c.schede);
        auto pagine = Stampa(e, 1, c.lunghi ? Venticinque() : " 1, 2, 3");
        ASSERT_EQ(pagine.size(), c.pagine) << c.schede;
        auto righe = prova::RigheStampate(pagine[0]);
        ASSERT_GE(righe.size(), 8u);
        EXPECT_EQ(righe[1], Riga({{24, bets::TitoloTabulatoSistema}}));
        EXPECT_EQ(righe[3].substr(0, 43), "  Sviluppo in Terzine a garanzia di Ambo   ");
        // Offset 79 is column 80, where the page number stands.
        EXPECT_EQ(righe[3].substr(79), "Pag.  1");
        const std::size_t testata = c.lunghi ? 10 : 9, linee = 68 - testata;
        if (!c.lunghi) {
            EXPECT_EQ(righe[5], "  Numeri in gioco :  1, 2, 3");
        }
        EXPECT_EQ(righe[testata - 2], Riga({{15, colonna + colonna}}));
        if (c.schede == 0) {
            // The heading's last line, the blank one under the column titles, is absent when no
            // scheda follows, hence 8 and not 9.
            EXPECT_EQ(righe.size(), 8u) << "the header alone";
            continue;
        }
        ASSERT_EQ(righe.size(), testata + linee) << c.schede;
        EXPECT_EQ(righe[testata].substr(0, voce1.size()), voce1);
        // Scheda k, at its number's column and its numbers' column.
        auto voce = [](std::size_t k, std::size_t dove) -> std::vector<std::pair<std::size_t, std::string>> {
            // Repeats the rule of Schede() for a k counted from 1: scheda 118 gives 1 + 117 % 80 =
            // 38, printed as "38.88.90".
            const std::size_t primo = 1 + (k - 1) % 80;
            // The second argument is a count of schede, not a width. Numbers are at least five
            // characters wide, so a count of 5 gives the same field as 119 would.
            return {{dove, bets::NumeroScheda(k, 5)},
                    {dove + 9, (primo < 10 ? " " : "") + std::to_string(primo) + ".88.90"}};
        };
        // Schede run down the left column before the right one starts, so the last line of a full
        // page pairs 59 with 118, or 58 with 116 under the longer heading.
        auto riga = voce(linee, 12);
        for (auto& v : voce(2 * linee, 48)) riga.push_back(v);
        EXPECT_EQ(righe.back(), Riga(riga));
        if (c.pagine == 2) {
            auto seconda = prova::RigheStampate(pagine[1]);
            EXPECT_EQ(seconda[3].substr(79), "Pag.  2");
            // One scheda is left for the second page, so a single line follows the repeated
            // heading.
            ASSERT_EQ(seconda.size(), testata + 1);
            EXPECT_EQ(seconda.back(), Riga(voce(2 * linee + 1, 12)));
        }
    }
}

TEST_F(Tabulato, CopiesStartOverAndLongNumberListsWrap) {
    auto e = Schede(130);
    auto pagine = Stampa(e, 3);
    // 130 schede are more than the 118 of a page, so a copy takes two pages. The three copies
    // follow one another in the same document, and the page number starts again with each.
    ASSERT_EQ(pagine.size(), 6u);
    for (std::size_t p = 0; p < 6; ++p)
        EXPECT_EQ(prova::RigheStampate(pagine[p])[3].substr(79), p % 2 == 0 ? "Pag.  1" : "Pag.  2");

    const std::string venticinque = Venticinque(), ventiquattro = venticinque.substr(0, 71);
    auto righe = prova::RigheStampate(Stampa(e, 1, ventiquattro)[0]);
    EXPECT_EQ(righe[5], "  Numeri in gioco : " + ventiquattro);
    // With 24 numbers the second line stays blank and still belongs to the heading of 9; the 25th
    // number fills it and adds a line.
    EXPECT_EQ(righe[6], "");
    righe = prova::RigheStampate(Stampa(e, 1, venticinque)[0]);
    // The cut comes after the comma that follows 24, at 72 characters, so no number is split
    // between lines.
    EXPECT_EQ(righe[5], "  Numeri in gioco : " + venticinque.substr(0, 72));
    EXPECT_EQ(righe[6], "  25");
}

TEST_F(Tabulato, TextReportListsEverySchedaInWideEnoughFields) {
    auto e = Schede(40000);
    const std::string testo = bets::TestoRapportoSistema({"Terzine", "Ambo", " 1, 2, 3", &e});
    ASSERT_EQ(testo.substr(testo.size() - 2), "\r\n");
    std::vector<std::string> righe;
    // Text after the last line end would be dropped by this loop; the check above, that the report
    // ends with one, makes sure nothing is lost.
    for (std::size_t da = 0, a; (a = testo.find("\r\n", da)) != std::string::npos; da = a + 2)
        righe.push_back(testo.substr(da, a - da));
    // Nine heading lines and one closing line surround the schede, so scheda k is at index k + 8:
    // 7 at [15] and 40000 at [40008].
    ASSERT_EQ(righe.size(), 40000u + 10);
    EXPECT_EQ(righe[0], std::string(10, ' '));
    EXPECT_EQ(righe[1], std::string(24, ' ') + bets::TitoloTabulatoSistema);
    EXPECT_EQ(righe[3], "   Sviluppo in Terzine a garanzia di Ambo");
    EXPECT_EQ(righe[5], "   Numeri in gioco :  1, 2, 3");
    EXPECT_EQ(righe[7], std::string(15, ' ') + " N.   Numeri                      ");
    EXPECT_EQ(righe[15], std::string(12, ' ') + "    7    " + " 7.88.90" + std::string(21, ' '));
    EXPECT_EQ(righe[40008], std::string(12, ' ') + "40000    " + "80.88.90" + std::string(21, ' '));
    EXPECT_EQ(righe.back(), std::string(10, ' '));
    // Past 99,999 schede the numbers widen together and stay in line.
    EXPECT_EQ(bets::NumeroScheda(7, 3838380), "      7");
    EXPECT_EQ(bets::NumeroScheda(3838380, 3838380), "3838380");
}

TEST_F(FinestraSistemi, PrintoutsNameTheBuiltDevelopmentAndAFailedPrintIsTold) {
    Da1A(7);
    Sviluppa("Terzine", "Ambo");
    // The box is changed after the build; the printout must still name the development that made
    // the list.
    F().cboSviluppo.UserSet("Sestine");
    platform.AnswerPrinter(1);
    F().cmdStampaTabulato.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    EXPECT_EQ(righe[3].substr(0, 40), "  Sviluppo in Terzine a garanzia di Ambo");

    platform.AnswerPrinter(0); // cancelled: nothing, silently
    F().cmdStampaTabulato.UserClick();
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_TRUE(Messaggi().empty());

    StampanteGuasta guasta;
    ui::app().SetPlatform(&guasta);
    F().cmdStampaTabulato.UserClick();
    // The usual platform goes back before any ASSERT can leave the test, since guasta is destroyed
    // with this scope and the application would be left pointing at it.
    ui::app().SetPlatform(&platform);
    ASSERT_EQ(guasta.CountOf("MsgBox"), 1u);
    EXPECT_EQ(guasta.EventsOf("MsgBox")[0].args[0], "Errore 482 Errore della stampante");
}

// From a delays file to the list, the printed tabulato and the text report.
TEST_F(FinestraSistemi, ScenarioFromTheDelaysFileToTheOutputs) {
    // Twelve numbers in order of delay, of which the script takes ten: 70 and 66 stay out, and the
    // window shows the others in ascending order.
    ASSERT_TRUE(common::ScriviElencoNumeri(common::FileRitardi,
                                           {"BA NA ", {"29/12/2008"}, {45, 3, 77, 12, 60, 81, 9, 33, 21, 5, 70, 66}}));
    const std::string report = (dir.path() / "Sistemi ridotti.txt").string();
    // Answers to the printer and save dialogs are given before the click that opens each dialog.
    const std::string out = Script("open frmSistemi\n"
                                   "set frmSistemi.optNumeri(2) 1\n"
                                   "set frmSistemi.cboNumeroNumeri(2) 10\n"
                                   "click frmSistemi.cmdInserisci(2)\n"
                                   "dump frmSistemi.lblDescrizioneNumeri(2) caption\n"
                                   "dump frmSistemi.lblSelezionati caption\n"
                                   "set frmSistemi.cboSviluppo Quartine\n"
                                   "set frmSistemi.cboGaranzia Terno\n"
                                   "click frmSistemi.cmdCalcola\n"
                                   "dump frmSistemi.lblQuantiRidotto(4) caption\n"
                                   "answer printer 1\n"
                                   "click frmSistemi.cmdStampaTabulato\n"
                                   "answer save \"" + report + "\"\n"
                                   "click frmSistemi.cmdPrintToFile\n");
    EXPECT_NE(out.find("Ruota di BA NA al 29/12/2008"), std::string::npos) << out;
    auto& f = F();
    EXPECT_EQ(f.tabella.lblSelezionati.Caption(), "10");
    const std::string ridotto = f.lblQuantiRidotto[4].Caption();
    // Ten numbers in fours: 10*9*8*7/24 = 210.
    EXPECT_EQ(f.lblquantiIntegrale[4].Caption(), "210");
    EXPECT_EQ(std::to_string(f.ListView1.Count()), ridotto);
    EXPECT_EQ(testsupport::Cella(f.ListView1, 1, "Scheda"), " 3. 5. 9.12");
    EXPECT_EQ(f.tabella.NumeriInGioco(), " 3, 5, 9,12,21,33,45,60,77,81");

    ASSERT_EQ(platform.Documents().size(), 1u);
    auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    EXPECT_EQ(righe[5], "  Numeri in gioco :  3, 5, 9,12,21,33,45,60,77,81");
    EXPECT_EQ(righe[9].substr(0, 31), Riga({{12, "    1"}, {21, " 3. 5. 9.12"}}));

    const std::string testo = ReadFile(report);
    EXPECT_NE(testo.find("   Sviluppo in Quartine a garanzia di Terno\r\n"), std::string::npos);
    // The numbers' field is 29 characters wide whatever the development: 11 and 18 blanks here, 8
    // and 21 for terzine.
    EXPECT_NE(testo.find(std::string(12, ' ') + "    1     3. 5. 9.12" + std::string(18, ' ') + "\r\n"),
              std::string::npos);
    std::size_t righeFile = 0;
    for (char c : testo) righeFile += c == '\n';
    // Takes away the nine heading lines and the closing one, leaving one line per scheda.
    EXPECT_EQ(std::to_string(righeFile - 10), ridotto);

    // The same schede saved as Lotto bets on Bari with 1 euro on the ambo, then two slips.
    // The development box changed since: the bets are still checked and named after the list.
    std::filesystem::create_directories(dir / "Giocate");
    const std::string bollette = (dir.path() / "Giocate" / "Ridotto.gio").string();
    // Drops the save dialog and messages of the first half, so the checks below see just those of
    // the second script. The printed documents are still counted from the start of the test.
    platform.ClearEvents();
    Script("set frmSistemi.cboSviluppo Terzine\n"
           "click frmSistemi.cmdSalva\n"
           "set frmSistemi.chkRuota(1) 1\n"
           "set frmSistemi.txtImporto(2) 1\n"
           "answer save \"" + bollette + "\"\n"
           "click frmSistemi.cmdSalvaInArchivio\n"
           "click frmSistemi.cmdStampaBollette\n"
           "set frmSistemi.txtAlla 2\n"
           "answer printer 1\n"
           "click frmSistemi.cmdOk\n");
    auto salva = platform.EventsOf("ShowSave");
    ASSERT_EQ(salva.size(), 1u);
    EXPECT_EQ(salva[0].args[2], "RidottoQuartineTerno_BA");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Archivio " + bollette + " salvato"}));
    const std::string record = ReadFile(bollette);
    // A bet takes 118 bytes. The division alone would hide a partial record, so the remainder is
    // checked as well.
    ASSERT_EQ(std::to_string(record.size() / 118), ridotto);
    EXPECT_EQ(record.size() % 118, 0u);
    // Ten bytes hold the numbers, 3, 5, 9 and 12, with zeros in the unused places. The explicit
    // length is needed because a string built from the literal alone would end at the first zero.
    EXPECT_EQ(record.substr(0, 10), std::string("\x03\x05\x09\x0c\0\0\0\0\0\0", 10));
    // Twelve characters for the wheels: the "1" in first place is the wheel ticked with
    // chkRuota(1).
    EXPECT_EQ(record.substr(10, 12), "10000000000 ");
    EXPECT_FALSE(f.cmdSalva.Enabled());
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[1].Pages.size(), 2u);
    EXPECT_TRUE(errors.empty());
}

} // namespace
