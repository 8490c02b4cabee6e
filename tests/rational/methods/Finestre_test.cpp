// The rational forecasting windows driven through the scenario runner as a user would: each
// calculates, steps, prints and reports, and shows what its calculation gives on the same archive.
#include "MetodiProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "rational/methods/AmbiPosizione.h"
#include "rational/methods/Direttrici.h"
#include "rational/methods/FinestraDirettrici.h"
#include "rational/methods/FinestraGruppiEstrazione.h"
#include "rational/methods/GruppiFormazione.h"
#include "rational/methods/Previsione.h"
#include "rational/methods/SpieFormazione.h"
#include "rational/methods/StampaGruppiFormazione.h"
#include "rational/methods/frmAmbiPosizione.h"
#include "rational/methods/frmExcelPrevisione.h"
#include "rational/methods/frmGruppiFormazione.h"
#include "rational/methods/frmGruppiFormazioneNew.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

using namespace rational::metodi;

// Splits at runs of blanks and line breaks, so two texts that differ only in where they wrap give
// the same words. The check of the summary's printed result line relies on this.
std::vector<std::string> Parole(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> parole;
    for (std::string p; in >> p;) parole.push_back(p);
    return parole;
}

// Fixture for the window tests. The same archive is opened for the windows and indexed again in
// indici, so each test can call the calculation itself and compare its result with what a window
// shows or prints.
class FinestreMetodi : public metodiprova::Finestre {
protected:
    void SetUp() override {
        // The archive has 4300 draws and the tests use draw numbers as fixed points: 4300 is the
        // last draw, which the windows take as their end date on opening. Changing this size moves
        // the expected values in nearly every test.
        archivio = metodiprova::Casuale(4300, 90, 3, "01/01/1990");
        Apri(archivio);
        indici = std::make_unique<ArchivioRuote>(archivio);
    }
    // Wheel 1 is Bari, the wheel that the expected values are calculated on. A test that leaves a
    // window on another wheel must not compare it with these.
    const Ruota& Bari() const { return indici->DiRuota(1); }
    std::string Data(std::int32_t d) const { return Bari().Data(d); }
    // Lines of one printed page, both indices counting from 0. The at() calls throw when the
    // document or page was not printed, so a missing sheet fails the test instead of reading past
    // the end.
    std::vector<std::string> Stampate(std::size_t documento = 0, std::size_t pagina = 0) {
        return prova::RigheStampate(platform.Documents().at(documento).Pages.at(pagina));
    }
    // Previsione on Bari at draw 4290 with a minimum of 30%: what its calculation gives, and its parameters.
    EsitoPrevisione Previsione(ParametriPrevisione& p) {
        // Wheel 2 is ticked before wheel 1, so the script makes a real change of wheel and still
        // ends on Bari. The wheels are set before the forecast is asked for, because a wheel click
        // clears a forecast.
        Esegui("open frmExcelPrevisione\nset frmExcelPrevisione.txtDataFine " + Data(4290) +
               "\nset frmExcelPrevisione.chkRuota(2) 1\nset frmExcelPrevisione.chkRuota(1) 1\n"
               "set frmExcelPrevisione.cboPercentuale 30\nclick frmExcelPrevisione.cmdPrevisione\n");
        // The caller's p is filled with the inputs the script has just given the window, so the
        // caller can reuse it, for example with another end draw.
        p.Fine = 4290;
        p.Minimo = 30;
        for (int q = 0; q < 5; ++q) p.Numeri[static_cast<std::size_t>(q)] = Bari().Numeri(4290)[q];
        return CalcolaPrevisione(Bari(), p);
    }
    // Window w over draws 30 to 4300 on its first group whose direttrice is open at the draw shown
    // (a group that came out in the 18 draws); -1 when there is none.
    int GruppoAperto(const std::string& w, bool decine) {
        // The dates are set before the groups are tried, since the draw shown decides whether a
        // group has an open direttrice.
        Esegui("open " + w + "\nset " + w + ".DTPickerDa " + Data(30) + "\nset " + w + ".DTPickerA " + Data(4300) + "\n");
        // The cast to a reference throws if the window is not a FinestraDirettrici. Both windows
        // that use this helper share that base, which is why one helper serves them.
        auto& f = dynamic_cast<FinestraDirettrici&>(*ui::app().FindLoaded(w));
        // The decine are numbered 0 to 8 and the sestine 1 to 15, since 90 numbers make nine
        // groups of ten or fifteen groups of six.
        for (int g = decine ? 0 : 1; g <= (decine ? 8 : 15); ++g) {
            Esegui("set " + w + ".UDDecine " + std::to_string(g) + "\n");
            // An empty caption means that the group has no open direttrice. Returning at the first
            // filled one leaves the window on that group, so callers go on to click cmdCalcola
            // without choosing it again.
            if (!f.lblDirAperte.Caption().empty()) return g;
        }
        return -1;
    }
    // Every line of the last document printed, page after page.
    std::vector<std::string> UltimaStampa() {
        // The lines of all pages run together without a page mark, so a comparison of two
        // printouts covers the order of their rows but not where the pages turn.
        std::vector<std::string> righe;
        for (const auto& pagina : platform.Documents().back().Pages)
            for (auto& r : prova::RigheStampate(pagina)) righe.push_back(std::move(r));
        return righe;
    }
    // Clicks the print button and answers the printer dialog; the lines printed.
    std::vector<std::string> Stampa(const std::string& pulsante) {
        // The answer is queued before the click because the dialog opens while the click is
        // running. The lines come from the last document in the list, so a test that expects no
        // printout counts the documents instead of calling this.
        Esegui("answer printer 1\nclick " + pulsante + "\n");
        return UltimaStampa();
    }

    // Declared before indici, so it is destroyed after the index that was built from it.
    metodiprova::Archivio archivio;
    std::unique_ptr<ArchivioRuote> indici;
};

// Follows one window through a refused date, a highlighted list, the summary, both printouts and a
// wheel click. The steps share one window and one list of documents, so their order matters: the
// summary is document 0 and the list printout document 1.
TEST_F(FinestreMetodi, GruppiFormazioneListsHighlightsSummarisesAndPrints) {
    // A start at draw 4100 is refused with a message, while the tests below that start at 4123 get
    // a list. The end date is left as the window opened it.
    Esegui("open frmGruppiFormazione\nset frmGruppiFormazione.txtDataInizio " + Data(4100) +
           "\nclick frmGruppiFormazione.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Data non supportata!");
    Esegui("set frmGruppiFormazione.txtDataInizio " + Data(4280) + "\nset frmGruppiFormazione.txtDataFine " + Data(4300) +
           "\nset frmGruppiFormazione.chkEvidenzia 1\nclick frmGruppiFormazione.cmdCalcola\n");
    auto& f = ui::form<frmGruppiFormazione>();
    ParametriGruppi p;
    // The same period and highlight as the script sets, so ListaGruppi has to give the rows that
    // the window lists, highlight lines included.
    p.Periodo = {4280, 4300};
    p.Evidenzia = Evidenziazione::Ripetuti;
    const auto righe = ListaGruppi(Bari(), p);
    // Three heading rows come before the data, hence the 3 here and in the other row counts of
    // this window.
    ASSERT_EQ(f.ListView2.Count(), 3 + static_cast<int>(righe.size()));
    // The first heading row holds the tens digits and the second the units. Decina 8 covers 81 to
    // 90, so its tens read eight eights, one more for 89, then the 9 of 90; its units, as in every
    // decina, run from 1 to 9 and end in 0.
    EXPECT_EQ(testsupport::Cella(f.ListView2, 1, "Decina 8"), "8888888889");
    EXPECT_EQ(testsupport::Cella(f.ListView2, 2, "Decina 0"), "1234567890");
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // List rows count from 1 and three of them are headings, so element 0 of the calculation
        // stands at row 4.
        const int riga = 4 + static_cast<int>(i);
        EXPECT_EQ(f.ListView2.CellText(riga, 0), righe[i].Data);
        // Griglia holds the 90 numbers without separators, ten characters to a decina: decina 8
        // starts at character 80 and ends at character 89.
        for (int d = 0; d < 9; ++d)
            EXPECT_EQ(testsupport::Cella(f.ListView2, riga, "Decina " + std::to_string(d)),
                      righe[i].Griglia.substr(static_cast<std::size_t>(10 * d), 10));
    }
    // Ticking the other highlight unticks this one.
    Esegui("set frmGruppiFormazione.chkEvidenziaSortiti 1\n");
    EXPECT_EQ(f.chkEvidenzia.Value(), 0);
    // With the second highlight ticked, a count of 0 draws is refused. The refusal comes after the
    // headings are written, so the list holds exactly those three rows and no data.
    Esegui("set frmGruppiFormazione.txtNumeroEstrazioni 0\nclick frmGruppiFormazione.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare il numero di estrazioni per le quali evidenziare i sortiti");
    EXPECT_EQ(f.ListView2.Count(), 3) << "the heading rows were written";

    // The summary over the last 27 draws, at the occurrence count 27.
    Esegui("set frmGruppiFormazione.cboMinimo 0\nclick frmGruppiFormazione.cmdRiepilogo\n");
    const RiepilogoGruppi r = Riepilogo(Bari(), 4300, 0);
    EXPECT_TRUE(f.fraRiepilogo.Visible());
    ASSERT_EQ(f.ListView3.Count(), 3 + static_cast<int>(r.Righe.size()));
    EXPECT_EQ(f.txtRisultato.Text(), r.Risultato);
    // The summary is printed before cmdOk hides its panel. Nothing has been printed earlier in
    // this test, so it must be the only document.
    Esegui("answer printer 1\nclick frmGruppiFormazione.cmdStampaRiepilogo\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto sommario = Stampate();
    EXPECT_NE(sommario.at(1).find(" Riepilogo Gruppi di formazione alla 27 - Ruota : Bari al " + Data(4300)), std::string::npos);
    Esegui("click frmGruppiFormazione.cmdOk\n");
    EXPECT_FALSE(f.fraRiepilogo.Visible());

    // The list printout: each grid character in its slot under the two rulers.
    Esegui("set frmGruppiFormazione.txtNumeroEstrazioni 5\nclick frmGruppiFormazione.cmdCalcola\n"
           "answer printer 1\nclick frmGruppiFormazione.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto& pagina = platform.Documents()[1].Pages.at(0);
    // These pointers refer to operations inside the printed page, so they are used up before the
    // script prints anything else.
    std::vector<const ui::TextOp*> testi;
    for (const auto& op : pagina.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op)) testi.push_back(t);
    // Looks for a text at a horizontal position with a tolerance of less than one twip, which
    // absorbs rounding in the computed coordinate. The line it stands on is not checked.
    auto trova = [&](double x, const std::string& testo) {
        return std::any_of(testi.begin(), testi.end(), [&](const ui::TextOp* t) { return std::abs(t->X - x) < 1 && t->Text == testo; });
    };
    // Each slot is 90 twips wide and the grid is offset by 800. A blank slot after each ten shifts
    // the numbers that follow: 11 falls in slot 12, so its digit is drawn at 800 + 90 * 12 = 1880.
    EXPECT_TRUE(trova(800 + 90 * SlotNumero(90), "9")) << "the ruler's tens digit of 90";
    EXPECT_TRUE(trova(800 + 90 * SlotNumero(11), "1"));
    EXPECT_EQ(SlotNumero(11), 12);
    // The tens ruler: nine zeros for 1 to 9, the 1 of number 10, the blank slot, then nine ones
    // for 11 to 19 and the 2 of number 20. That makes 10 + 1 + 10 = 21 characters.
    EXPECT_EQ(RigaRighello(false).substr(0, 21), "0000000001 1111111112");
    // The date too is drawn one character at a time, so its first character alone is the text at
    // the left edge.
    EXPECT_TRUE(trova(0, righe.front().Data.substr(0, 1)));
    // A wheel click empties the list, headings included.
    Esegui("set frmGruppiFormazione.chkRuota(2) 1\n");
    EXPECT_EQ(f.ListView2.Count(), 0);
    EXPECT_EQ(f.txtDataFine.Text(), Data(4300)) << "the window keeps its dates";
}

// A page length past what a sheet holds: the printer turns the page first, the next sheet opens
// with the heading and its row stays whole on it, drawn a character at a time; every row once.
TEST_F(FinestreMetodi, GruppiFormazioneListLongerThanASheetHoldsOpensEverySheetWithItsHeading) {
    // With 500 rows allowed, the row count cannot turn the page for a list of this size, so each
    // page turn comes from the height of the sheet.
    common::ScriviImpostazioni("Options", {{"RighePagina", "500"}});
    Esegui("open frmGruppiFormazione\nset frmGruppiFormazione.txtDataInizio " + Data(4123) +
           "\nset frmGruppiFormazione.txtDataFine " + Data(4300) +
           "\nclick frmGruppiFormazione.cmdCalcola\nanswer printer 1\nclick frmGruppiFormazione.cmdStampa\n");
    const auto& f = ui::form<frmGruppiFormazione>();
    ASSERT_EQ(platform.Documents().size(), 1u) << f.ListView2.Count() << ::testing::PrintToString(Messaggi());
    const auto& d = platform.Documents()[0];
    // Three sheets give at least one that has a page turn both before and after it, besides the
    // first and the last.
    ASSERT_GE(d.Pages.size(), 3u);
    // Lists the texts that fall outside the sheet. Comparing with an empty list, instead of
    // testing a flag, shows the offending texts when it fails.
    EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{});
    int righe = 0;
    for (const auto& pagina : d.Pages) {
        const auto stampate = prova::RigheStampate(pagina);
        ASSERT_GT(stampate.size(), 5u);
        EXPECT_EQ(stampate.at(1).find("Gruppi di formazione alla 27 - Ruota : "), 0u);
        // A row starts with its date's first character (a blank on a highlight line) at the left edge.
        std::map<long, int> caratteri;
        // Counts the single characters on each printed line, keyed by the rounded height. The
        // whole page is counted first, because the second loop asks for a line's total as soon as
        // it meets that line's first character.
        for (const auto& op : pagina.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Text.size() == 1) ++caratteri[std::lround(t->Y)];
        for (const auto& op : pagina.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Text.size() == 1 && t->X == 0) {
                ++righe;
                // A whole row has at least its character at the left edge and the 90 of the grid,
                // 91 together. A row split by a page turn would leave fewer on one of the two
                // sheets.
                EXPECT_GE(caratteri[std::lround(t->Y)], 91) << "a row whole on its line";
            }
    }
    // Summed over all sheets, the rows printed must equal the list without its three headings. A
    // row lost at a page turn makes the sum too small, and one printed twice makes it too large.
    EXPECT_EQ(righe, f.ListView2.Count() - 3);
}

// A print button before a calculation, or after a wheel click emptied the list, prints no sheet.
TEST_F(FinestreMetodi, GroupPrintoutsPrintNothingBeforeACalculation) {
    for (const std::string w : {"frmGruppiFormazione", "frmGruppiFormazione2", "frmGruppiFormazione3"}) {
        // A printer answer is ready before the click, so the lack of a document cannot be put down
        // to an unanswered dialog.
        platform.AnswerPrinter(1);
        Esegui("open " + w + "\nclick " + w + ".cmdStampa\n");
        EXPECT_TRUE(platform.Documents().empty()) << w;
    }
    // The first window is still open from the loop, so it is used without opening it again. The
    // list is calculated first and then emptied by the wheel click, which is the second way to
    // have nothing to print.
    Esegui("set frmGruppiFormazione.txtNumeroEstrazioni 5\nclick frmGruppiFormazione.cmdCalcola\n"
           "set frmGruppiFormazione.chkRuota(2) 1\nclick frmGruppiFormazione.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    // The forecast's print button before a forecast; the grids print what the window shows.
    Esegui("open frmExcelPrevisione\nset frmExcelPrevisione.chkRuota(1) 1\nclick frmExcelPrevisione.cmdStampa(2)\n");
    EXPECT_TRUE(platform.Documents().empty());
    // The same button prints as soon as there is a forecast, which shows that the empty result
    // above came from the missing forecast and not from the button.
    Esegui("click frmExcelPrevisione.cmdPrevisione\nclick frmExcelPrevisione.cmdStampa(2)\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
}

// Two uses of one window: a calculation stopped halfway, then printouts split into pages of five
// rows. The second calculation also shows that a stop leaves the window fit for use.
TEST_F(FinestreMetodi, GruppiFormazioneStopsOnTheStopWindowAndPagesItsPrintouts) {
    common::ScriviImpostazioni("Options", {{"RighePagina", "5"}});
    // The during-yield line only queues the Stop click. It has to stand before the click on
    // cmdCalcola, since it runs when the calculation yields, while that second click is still in
    // progress.
    Esegui("open frmGruppiFormazione\nset frmGruppiFormazione.txtDataInizio " + Data(4123) +
           "\nset frmGruppiFormazione.txtDataFine " + Data(4300) +
           "\nduring-yield click frmStoppaElaborazioni.cmdStop\nclick frmGruppiFormazione.cmdCalcola\n");
    auto& f = ui::form<frmGruppiFormazione>();
    ParametriGruppi p;
    p.Periodo = {4123, 4300};
    // The full list for the same period gives the upper bound. A stopped run must show some rows
    // but fewer than these; how many depends on when it yields, so no exact count is expected.
    const auto tutte = ListaGruppi(Bari(), p);
    EXPECT_GT(f.ListView2.Count(), 3);
    EXPECT_LT(f.ListView2.Count(), 3 + static_cast<int>(tutte.size())) << "stopped: the lines so far";
    EXPECT_TRUE(f.cmdCalcola.Enabled());
    // Five rows a page, the heading again on each.
    Esegui("set frmGruppiFormazione.txtDataInizio " + Data(4290) + "\nclick frmGruppiFormazione.cmdCalcola\n"
           "answer printer 1\nclick frmGruppiFormazione.cmdStampa\n");
    // Taken from the list shown, without its three headings. The page count below rounds up: 11
    // rows give (11 + 4) / 5 = 3 pages, the last with a single row.
    const int righe = f.ListView2.Count() - 3;
    const auto& documento = platform.Documents().at(0);
    ASSERT_EQ(static_cast<int>(documento.Pages.size()), (righe + 4) / 5);
    const auto seconda = prova::RigheStampate(documento.Pages.at(1));
    EXPECT_EQ(seconda.at(1).find("Gruppi di formazione alla 27 - Ruota : "), 0u);
    // The summary printout: the presence marks of the numbers reaching the minimum in red.
    Esegui("set frmGruppiFormazione.cboMinimo 3\nclick frmGruppiFormazione.cmdRiepilogo\n"
           "answer printer 1\nclick frmGruppiFormazione.cmdStampaRiepilogo\n");
    // Presenze is indexed by the number itself, from 1 to 90. The loop below collects the marks in
    // number order, and the red texts of the sheet are expected in that same order.
    const RiepilogoGruppi r = Riepilogo(Bari(), 4300, 3);
    std::vector<std::string> rossi;
    for (int n = 1; n <= 90; ++n)
        if (r.Presenze[static_cast<std::size_t>(n)] >= 3)
            rossi.emplace_back(1, CaratterePresenza(r.Presenze[static_cast<std::size_t>(n)]));
    std::vector<std::string> stampati;
    for (const auto& pagina : platform.Documents().at(1).Pages)
        for (const auto& t : prova::TestiColore(pagina, ui::RGB(255, 0, 0))) stampati.push_back(t);
    // Strictly more red texts than marks, because the result line is printed in red as well and
    // must leave at least one text after them.
    ASSERT_GT(stampati.size(), rossi.size());
    // The result line after them, whole: longer than the sheet is wide, it goes on at the lines below.
    std::string risultato;
    // Everything red after the marks is joined into one text. This must happen before stampati is
    // cut down to the marks, or the result line would be gone.
    for (std::size_t i = rossi.size(); i < stampati.size(); ++i) risultato += stampati[i] + " ";
    stampati.resize(rossi.size());
    EXPECT_EQ(stampati, rossi);
    // Compared word by word, since wrapping at the sheet's edge moves the breaks without changing
    // the words.
    EXPECT_EQ(Parole(risultato), Parole(r.Risultato));
}

// The summary runs through the runner: every input is off while it counts; Esc or the close box
// stops it, and a stopped summary leaves the panel as it was, the last summary still to print.
TEST_F(FinestreMetodi, GruppiFormazioneSummaryStopsAtEscOrTheCloseBoxAndShowsNothingNew) {
    Esegui("open frmGruppiFormazione\nset frmGruppiFormazione.txtDataFine " + Data(4300) +
           "\nset frmGruppiFormazione.cboMinimo 3\nclick frmGruppiFormazione.cmdRiepilogo\n");
    auto& f = ui::form<frmGruppiFormazione>();
    // The list and the result text of a finished summary are kept as copies, so they can be
    // compared after each stopped run.
    const auto righe = f.ListView3.Dump();
    const std::string risultato = f.txtRisultato.Text();
    ASSERT_EQ(risultato, Riepilogo(Bari(), 4300, 3).Risultato);
    // The stop is tried with the panel shown and then hidden, because a stopped summary must
    // neither hide the first nor open the second.
    for (const bool aperto : {true, false}) {
        SCOPED_TRACE(aperto ? "panel shown" : "panel hidden");
        if (!aperto) Esegui("click frmGruppiFormazione.cmdOk\n");
        // The end date is moved to 4290 so that the stopped run is working on another draw than
        // the summary on show. The three dumps are queued before Esc, so they report the inputs
        // while the count is still running.
        const std::string durante = Esegui("set frmGruppiFormazione.txtDataFine " + Data(4290) +
                                           "\nduring-yield dump frmGruppiFormazione.cmdRiepilogo enabled\n"
                                           "during-yield dump frmGruppiFormazione.cmdStampaRiepilogo enabled\n"
                                           "during-yield dump frmGruppiFormazione.cboMinimo enabled\n"
                                           "during-yield esc\nclick frmGruppiFormazione.cmdRiepilogo\n");
        EXPECT_EQ(durante, "False\nFalse\nFalse\n");
        EXPECT_EQ(f.fraRiepilogo.Visible(), aperto);
        EXPECT_EQ(f.ListView3.Dump(), righe);
        EXPECT_EQ(f.txtRisultato.Text(), risultato);
        // The summary kept for printing has to stay the finished one as well, not just the labels,
        // since the print button is enabled again after the stop.
        EXPECT_EQ(f.UltimoRiepilogo().Risultato, risultato);
        EXPECT_TRUE(f.cmdRiepilogo.Enabled());
        EXPECT_TRUE(f.cmdStampaRiepilogo.Enabled());
        // Puts the date back so that the second pass starts from the same state as the first.
        Esegui("set frmGruppiFormazione.txtDataFine " + Data(4300) + "\n");
    }
    // Closing during the count must both end it and unload the window. The reference f is not used
    // after this line, because the form it named is gone.
    Esegui("during-yield close frmGruppiFormazione\nclick frmGruppiFormazione.cmdRiepilogo\n");
    EXPECT_EQ(ui::app().FindLoaded("frmGruppiFormazione"), nullptr);
}

// This window calculates on opening and again at each key, so there is no click on a calculate
// button here. Each step compares the group text with CalcolaSpie for the inputs that the window
// has at that moment.
TEST_F(FinestreMetodi, GruppiFormazioneNewRecalculatesOnEveryKeyAndReports) {
    Esegui("open frmGruppiFormazioneNew\n");
    auto& f = ui::form<frmGruppiFormazioneNew>();
    // The window's opening inputs: the last draw, 27 outings back and a minimum of 6. The minimum
    // is in tens, as the later choice of 30 in the box shows: it reaches the calculation as 3.
    const EsitoSpie e = CalcolaSpie(Bari(), {4300, 27, 6});
    EXPECT_EQ(f.txtGruppo.Text(), TestoGruppoSpie(e.Gruppo));
    EXPECT_EQ(f.lblDescrizioneSpia.Caption(), "Spie alla -27°");
    // The labels run by rows of nine, one column for each decina: column 2 of row 1 is label 2 + 9
    // * 1 = 11. Columns can differ in length, so each is checked only as far as its own numbers
    // go.
    for (int c = 0; c < 9; ++c)
        for (std::size_t r = 0; r < e.Spie[static_cast<std::size_t>(c)].size(); ++r)
            EXPECT_EQ(f.lblSpia1[c + 9 * static_cast<int>(r)].Caption(), std::to_string(e.Spie[static_cast<std::size_t>(c)][r]));
    // The box is emptied first, so that typing gives 9 and not 279. The x is dropped, and the
    // value left is the one calculated with.
    Esegui("set frmGruppiFormazioneNew.txtNumeroVolte \"\"\ntype frmGruppiFormazioneNew.txtNumeroVolte 9x\n");
    EXPECT_EQ(f.txtNumeroVolte.Text(), "9") << "letters are dropped";
    EXPECT_EQ(f.lblDescrizioneSpia.Caption(), "Spie alla -9°");
    EXPECT_EQ(f.txtGruppo.Text(), TestoGruppoSpie(CalcolaSpie(Bari(), {4300, 9, 6}).Gruppo));
    // The step back recalculates with both the new minimum and the earlier draw, hence 4299, 9 and
    // 3 in the expected call.
    Esegui("set frmGruppiFormazioneNew.cboMinimo 30\nclick frmGruppiFormazioneNew.cmdDataPrec\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(4299));
    EXPECT_EQ(f.txtGruppo.Text(), TestoGruppoSpie(CalcolaSpie(Bari(), {4299, 9, 3}).Gruppo));
    Esegui("click frmGruppiFormazioneNew.cmdUltima\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(4300));
    // The report, and the printout at the same columns.
    const auto file = (dir.path() / "gruppi.txt").string();
    Esegui("answer save " + file + "\nclick frmGruppiFormazioneNew.cmdPrintToFile\n");
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    // Guards the fixed line numbers read below, the highest of which is 9.
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(righe[2], "Ricerca dei gruppi di formazione su BA al " + Data(4300));
    EXPECT_EQ(righe[4], "Segnalazione minima della spia: 30");
    EXPECT_EQ(righe[8].substr(0, 19), "Ultimo estratto  : ");
    // The report writes an apostrophe where the screen label has the degree sign.
    EXPECT_EQ(righe[9].substr(0, 18), "Spie alla -9'   : ");
    EXPECT_EQ(righe.back(), "Gruppo di formazione: " + f.txtGruppo.Text());
    Esegui("answer printer 1\nclick frmGruppiFormazioneNew.cmdStampa\n");
    const auto stampate = Stampate();
    // The printout has the report's lines at the same line numbers, each moved two blanks to the
    // right. That is why 19 characters were compared in the file and 21 are compared here.
    EXPECT_EQ(stampate.at(2), "  Ricerca dei gruppi di formazione su BA al " + Data(4300));
    EXPECT_EQ(stampate.at(8).substr(0, 21), "  Ultimo estratto  : ");
    Esegui("close frmGruppiFormazioneNew\n");
    // The value is read back from the ini file, so it can be checked only once the window has been
    // closed.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Forms", "MinimoFormazioneNewTop", ""), "0");
}

// Two windows with one calculation behind them: frmGruppiFormazione2 searches for the five numbers
// of a draw, frmGruppiFormazione3 for one number at chosen positions. The expected parameters
// differ in Intera and in the numbers sought with their position masks.
TEST_F(FinestreMetodi, GruppiFormazioneOfAWholeDrawAndOfOneNumber) {
    Esegui("open frmGruppiFormazione2\nset frmGruppiFormazione2.txtNumeroVolte 0\nclick frmGruppiFormazione2.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserisci il n. di volte di cui cercare il numero!");
    auto& f = ui::form<frmGruppiFormazione2>();
    Esegui("set frmGruppiFormazione2.txtNumeroVolte 3\nset frmGruppiFormazione2.chkStessaPosizione 1\n"
           "click frmGruppiFormazione2.cmdCalcola\n");
    ParametriGruppiEstrazione p;
    p.Fine = 4300;
    p.Volte = 3;
    // With the same position required, each number carries a mask with just its own position: bit
    // 0 for the first, bit 4 for the fifth. The third number of the draw, for example, gets 1 << 2
    // = 4.
    for (int q = 0; q < 5; ++q) p.Cercati.push_back({Bari().Numeri(4300)[q], static_cast<std::uint8_t>(1u << q)});
    const auto e = CalcolaGruppiEstrazione(Bari(), p);
    ASSERT_EQ(f.ListView2.Count(), static_cast<int>(e.Righe.size()));
    EXPECT_EQ(f.ListView2.CellText(5, 0), Data(4300)) << "the end draw is every number's first outing";
    EXPECT_EQ(f.ListView2.CellText(f.ListView2.Count(), 1), e.Righe.back().Decine[0]);
    EXPECT_NE(f.lblDescrizione.Caption().find(" Ruota di Bari - Estrazione del " + Data(4300) + " - Numeri sortiti: "), std::string::npos);
    Esegui("answer printer 1\nclick frmGruppiFormazione2.cmdStampa\n");
    // find counts from 0, so 9 is the tenth column.
    EXPECT_EQ(Stampate().at(2).find("Ruota di Bari"), 9u) << "the description at column 10";
    // Character j of decade d at 800 + 90 (5 + 11d + j) twips: the tens row of the first heading.
    std::map<double, std::string> alto;
    const auto& pagina = platform.Documents().back().Pages.at(0);
    double primaY = -1;
    // Texts from 1340 twips on belong to the grid, since its first character stands at 800 + 90 *
    // (5 + 1). The first one that is not blank fixes the height of the tens row, and only texts at
    // that same height are collected.
    for (const auto& op : pagina.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->X >= 1340 && t->Text.find_first_not_of(' ') != std::string::npos) {
            if (primaY < 0) primaY = t->Y;
            if (t->Y == primaY) alto[t->X] = t->Text;
        }
    // The columns are whole numbers of twips, which a double holds exactly, so they work as map
    // keys. For 10 the key is 800 + 90 * 15 = 2150 and for 90 it is 800 + 90 * 103 = 10070. A
    // character that was not printed gives an empty text and fails the comparison.
    EXPECT_EQ(alto[1340], "0");
    EXPECT_EQ(alto[800 + 90 * (5 + 11 * 0 + 10)], "1");
    EXPECT_EQ(alto[800 + 90 * (5 + 11 * 8 + 10)], "9");
    // A step to another draw empties the list, because its rows belong to the draw that was shown
    // before.
    Esegui("click frmGruppiFormazione2.cmdPrecedente\n");
    EXPECT_EQ(f.ListView2.Count(), 0);
    EXPECT_EQ(f.txtDataFine.Text(), Data(4299));
    // The labels count positions from 1, the draw's numbers from 0.
    EXPECT_EQ(f.lblEstrazione[1].Caption(), std::to_string(Bari().Numeri(4299)[0]));

    // One number at positions 1 and 3, far more outings asked than the archive holds: one warning.
    Esegui("open frmGruppiFormazione3\nset frmGruppiFormazione3.cboNumeri #44\nset frmGruppiFormazione3.chkPosDet 1\n"
           "set frmGruppiFormazione3.chkPosizione(1) 1\nset frmGruppiFormazione3.chkPosizione(3) 1\nset frmGruppiFormazione3.txtNumeroVolte 900\n"
           "answer msgbox ok\nclick frmGruppiFormazione3.cmdCalcola\n");
    auto& g = ui::form<frmGruppiFormazione3>();
    EXPECT_EQ(Messaggi().back(), "Attenzione: il numero non ha raggiunto il limite impostato di 900!");
    ParametriGruppiEstrazione q;
    q.Fine = 4300;
    q.Volte = 900;
    q.Intera = false;
    // The mask 0x05 has bits 0 and 2 set, which are the positions 1 and 3 ticked in the window.
    q.Cercati = {{45, 0x05}};
    const auto h = CalcolaGruppiEstrazione(Bari(), q);
    // Falling short of the limit is a warning and not a refusal: the outings that were found are
    // still listed.
    ASSERT_EQ(g.ListView2.Count(), static_cast<int>(h.Righe.size()));
    EXPECT_EQ(g.ListView2.CellText(1, 0), "Numero  45");
    EXPECT_NE(g.lblDescrizione.Caption().find(" - Numero  45 - Posizione determinata "), std::string::npos);
    // No position ticked: the shared message and the list as it was.
    Esegui("set frmGruppiFormazione3.chkPosizione(1) 0\nset frmGruppiFormazione3.chkPosizione(3) 0\nclick frmGruppiFormazione3.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
}

// The printouts of a whole draw and of one number print every row's label whole, left of the
// grid: the number of a "Numero" row, the year of an outing's date, "Secondo" and "Quinto".
TEST_F(FinestreMetodi, GruppiFormazionePrintoutsPrintTheWholeLabelOfEveryRow) {
    // What differs between the two windows: the name, the script lines that set the inputs, and a
    // function that fetches the form. The form is fetched through a function so that this happens
    // after the script has opened the window.
    struct Caso {
        const char* finestra;
        const char* righe;
        FinestraGruppiEstrazione& (*forma)();
    };
    const Caso casi[] = {
        {"frmGruppiFormazione2", "set frmGruppiFormazione2.txtNumeroVolte 2\n",
         [] () -> FinestraGruppiEstrazione& { return ui::form<frmGruppiFormazione2>(); }},
        {"frmGruppiFormazione3", "set frmGruppiFormazione3.cboNumeri #10\nset frmGruppiFormazione3.txtNumeroVolte 2\n",
         [] () -> FinestraGruppiEstrazione& { return ui::form<frmGruppiFormazione3>(); }},
    };
    for (const Caso& c : casi) {
        const std::string w = c.finestra;
        SCOPED_TRACE(w);
        Esegui("open " + w + "\n" + c.righe + "click " + w + ".cmdCalcola\nanswer printer 1\nclick " + w + ".cmdStampa\n");
        const ui::ListView& lista = c.forma().ListView2;
        // The labels as the list shows them, without blank ones. They come from the window's own
        // first column, so the test follows whatever rows the search gives.
        std::vector<std::string> attese;
        for (int i = 1; i <= lista.Count(); ++i)
            if (const std::string t = vb::Trim(lista.CellText(i, 0)); !t.empty()) attese.push_back(t);
        ASSERT_FALSE(attese.empty());
        // The characters left of the grid's first column, line by line.
        std::map<double, std::map<double, std::string>> sinistra;
        for (const auto& pagina : platform.Documents().back().Pages)
            for (const auto& op : pagina.Ops)
                if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->X < 1340 && t->Text.size() == 1)
                    sinistra[t->Y + 100000.0 * static_cast<double>(&pagina - &platform.Documents().back().Pages[0])][t->X] =
                        t->Text;
        std::vector<std::string> stampate;
        for (const auto& [y, caratteri] : sinistra) {
            std::string e;
            // Characters are joined without looking at the gaps between them, so a label such as
            // "Numero  45" matches only if its blanks are printed as characters too.
            for (const auto& [x, ch] : caratteri) e += ch;
            if (const std::string t = vb::Trim(e); !t.empty()) stampate.push_back(t);
        }
        EXPECT_EQ(stampate, attese);
        // Dropping the first window's sheets means the second pass cannot read them by mistake if
        // its own print fails.
        platform.ClearDocuments();
        Esegui("close " + w + "\n");
    }
}

// Checks the counts against CalcolaAmbiPosizione, then the chart, the printout and the clearing of
// old results. The chart shows one decina at a time and starts on the one with the most ambi.
TEST_F(FinestreMetodi, AmbiPosizioneCountsChartsAndPrints) {
    Esegui("open frmAmbiPosizione\nset frmAmbiPosizione.txtNumeroVolte 5\nclick frmAmbiPosizione.cmdCalcola\n");
    auto& f = ui::form<frmAmbiPosizione>();
    ParametriAmbiPosizione p;
    p.Analizzata = 4300;
    p.Volte = 5;
    for (int q = 0; q < 5; ++q) p.Numeri[static_cast<std::size_t>(q)] = Bari().Numeri(4300)[q];
    const auto e = CalcolaAmbiPosizione(Bari(), p);
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(f.lblQuantiAmbi[k].Caption(), std::to_string(e.AmbiDecina[static_cast<std::size_t>(k)]));
    // Searching backwards makes max_element stop at the last of equal maxima. The distance from
    // the end then gives the decina: 2 steps back is decina 6, whose first chart label is 61.
    const auto massimo = std::max_element(e.AmbiDecina.rbegin(), e.AmbiDecina.rend());
    const int ultimaMassima = 8 - static_cast<int>(massimo - e.AmbiDecina.rbegin());
    EXPECT_EQ(f.MSChart1.RowCount(), 10);
    EXPECT_EQ(f.MSChart1.RowLabels.front(), std::to_string(10 * ultimaMassima + 1)) << "the last of the tied decine";
    // Decina 0 is chosen by hand so that the chart rows 1 to 10 are the numbers 1 to 10, and
    // Conteggio can be read with the same index.
    Esegui("click frmAmbiPosizione.cmdDecina(0)\n");
    long long somma = 0;
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(f.MSChart1.Value(n, 1), static_cast<double>(e.Conteggio[static_cast<std::size_t>(n)]));
        somma += e.Conteggio[static_cast<std::size_t>(n)];
    }
    // The caption is the sum of the ten counts on the chart, not the total for all decine.
    EXPECT_EQ(f.lblAmbate.Caption(), " " + std::to_string(somma) + " ambate");
    Esegui("answer printer 1\nclick frmAmbiPosizione.cmdStampa\n");
    const auto righe = Stampate();
    EXPECT_EQ(righe.at(1), "  Ambi di posizione - Ricerca di ogni numero in posizione per 5 volte");
    EXPECT_EQ(righe.at(4), "  Ambi in decina 0 : " + std::to_string(e.AmbiDecina[0]));
    // A key in the box clears the results; a bad count is refused.
    Esegui("set frmAmbiPosizione.txtNumeroVolte \"\"\ntype frmAmbiPosizione.txtNumeroVolte -3\nclick frmAmbiPosizione.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserisci il n. di volte di cui cercare il numero!");
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.MSChart1.RowCount(), 0);
}

// A date typed into the box counts from its own draw, as the arrows to the same date do.
TEST_F(FinestreMetodi, AmbiPosizioneFromATypedDateCountsFromThatDraw) {
    auto& f = ui::form<frmAmbiPosizione>();
    // Joins everything that the window shows for a calculation into one text: the draw's numbers,
    // the nine decina counts and the list rows. One comparison then covers the whole window, and a
    // failure prints both states.
    const auto mostrato = [&] {
        std::string s;
        for (int p = 1; p <= 5; ++p) s += f.lblEstrazione[p].Caption() + " ";
        for (int k = 0; k <= 8; ++k) s += "|" + f.lblQuantiAmbi[k].Caption();
        for (int r = 1; r <= f.ListView1.Count(); ++r) s += "|" + f.ListView1.CellText(r, 0) + ":" + f.ListView1.CellText(r, 1);
        return s;
    };
    Esegui("open frmAmbiPosizione\nset frmAmbiPosizione.txtNumeroVolte 5\n");
    ASSERT_EQ(f.txtDataFine.Text(), Data(4300));
    std::string frecce;
    // Ten steps back from the last draw, 4300, lead to 4290.
    for (int k = 0; k < 10; ++k) frecce += "click frmAmbiPosizione.cmdPrecedente\n";
    Esegui(frecce + "click frmAmbiPosizione.cmdCalcola\n");
    ASSERT_EQ(f.txtDataFine.Text(), Data(4290));
    const std::string atteso = mostrato();
    // The arrows back to the last draw show its numbers; then the earlier date is typed.
    std::string avanti;
    for (int k = 0; k < 10; ++k) avanti += "click frmAmbiPosizione.cmdSuccessiva\n";
    Esegui(avanti + "click frmAmbiPosizione.cmdCalcola\n");
    ASSERT_EQ(f.txtDataFine.Text(), Data(4300));
    // The last draw must show something else than 4290 does. If the two were alike, the comparison
    // after typing the date would pass even if the typed date were ignored.
    ASSERT_NE(mostrato(), atteso);
    Esegui("set frmAmbiPosizione.txtDataFine " + Data(4290) + "\nclick frmAmbiPosizione.cmdCalcola\n");
    EXPECT_EQ(mostrato(), atteso);
    EXPECT_TRUE(Messaggi().empty());
}

// Return in the window's boxes computes the forecast, its one action; the greatest percentage
// reads "-" until there is one, and again once a wheel click clears the forecast.
TEST_F(FinestreMetodi, PrevisioneComputesOnReturnAndShowsADashBeforeItsMaximum) {
    // The same dump is placed at three points of one script: after opening, after the wheels are
    // set and after Return. The output therefore has three lines, two dashes and then the maximum.
    const std::string massimo = "dump frmExcelPrevisione.lblPercDecine(0) caption\n";
    const std::string out =
        Esegui("open frmExcelPrevisione\n" + massimo + "set frmExcelPrevisione.txtDataFine " + Data(4290) +
               "\nset frmExcelPrevisione.chkRuota(2) 1\nset frmExcelPrevisione.chkRuota(1) 1\n" + massimo +
               "set frmExcelPrevisione.cboPercentuale 30\nkey frmExcelPrevisione Enter\n" + massimo);
    ParametriPrevisione p;
    p.Fine = 4290;
    p.Minimo = 30;
    for (int q = 0; q < 5; ++q) p.Numeri[static_cast<std::size_t>(q)] = Bari().Numeri(4290)[q];
    EXPECT_EQ(out, "-\n-\n" + std::to_string(CalcolaPrevisione(Bari(), p).Massimo) + "\n");
    EXPECT_TRUE(Messaggi().empty());
}

// A date typed into the box shows its draw before the forecast counts from it: the forecast is
// the one the arrows give at that draw, by the button and by Return.
TEST_F(FinestreMetodi, PrevisioneFromATypedDateForecastsTheNumbersOfThatDraw) {
    auto& f = ui::form<frmExcelPrevisione>();
    const auto mostrato = [&] {
        std::string s;
        for (int p = 1; p <= 5; ++p) s += f.Blocco.lblEstrazione[p].Caption() + " ";
        // The loop starts at 0 because element 0 of lblPercDecine holds the greatest percentage;
        // the numbers themselves start at 1.
        for (int n = 0; n <= 90; ++n) s += "|" + f.lblVerificaDecine[n].Caption() + ":" + f.lblPercDecine[n].Caption();
        return s;
    };
    Esegui("open frmExcelPrevisione\nset frmExcelPrevisione.chkRuota(2) 1\nset frmExcelPrevisione.chkRuota(1) 1\n"
           "set frmExcelPrevisione.cboPercentuale 30\n");
    ASSERT_EQ(f.txtDataFine.Text(), Data(4300));
    std::string frecce;
    // Each step back also makes the forecast again, so no click on cmdPrevisione follows before
    // the window's state is taken.
    for (int k = 0; k < 10; ++k) frecce += "click frmExcelPrevisione.cmdPrecedente\n";
    Esegui(frecce);
    ASSERT_EQ(f.txtDataFine.Text(), Data(4290));
    const std::string atteso = mostrato();
    ParametriPrevisione p;
    p.Fine = 4290;
    p.Minimo = 30;
    for (int q = 0; q < 5; ++q) p.Numeri[static_cast<std::size_t>(q)] = Bari().Numeri(4290)[q];
    ASSERT_EQ(f.lblPercDecine[0].Caption(), std::to_string(CalcolaPrevisione(Bari(), p).Massimo));

    for (const char* via : {"click frmExcelPrevisione.cmdPrevisione\n", "key frmExcelPrevisione Enter\n"}) {
        SCOPED_TRACE(via);
        // Each pass goes back to a forecast at the last draw first. Without this the second pass
        // would start from the right answer and could not fail.
        Esegui("set frmExcelPrevisione.txtDataFine " + Data(4300) + "\nclick frmExcelPrevisione.cmdPrevisione\n");
        ASSERT_NE(mostrato(), atteso);
        Esegui("set frmExcelPrevisione.txtDataFine " + Data(4290) + "\n" + via);
        EXPECT_EQ(mostrato(), atteso);
        EXPECT_EQ(f.Blocco.lblDataEst[18].Caption(), Data(4290));
    }
    EXPECT_TRUE(Messaggi().empty());
}

// Goes through the window in the order of use: forecast, verification of one decina, highlight in
// the block, choice of grids, printouts and a step back. Later checks rely on the decina ticked
// and the minimum set earlier.
TEST_F(FinestreMetodi, PrevisioneForecastsHighlightsVerifiesAndPrintsTheGrids) {
    ParametriPrevisione p;
    const EsitoPrevisione e = Previsione(p);
    auto& f = ui::form<frmExcelPrevisione>();
    std::vector<int> previsti;
    for (int n = 1; n <= 90; ++n) {
        EXPECT_EQ(f.lblVerificaDecine[n].Caption(), e.Mostrato[static_cast<std::size_t>(n)] ? std::to_string(n) : "") << n;
        if (e.Mostrato[static_cast<std::size_t>(n)]) previsti.push_back(n);
    }
    EXPECT_EQ(f.lblPercDecine[0].Caption(), std::to_string(e.Massimo));
    // The block shows 18 draws with the forecast's own draw last, so its first is 4290 - 17 =
    // 4273.
    EXPECT_EQ(f.Blocco.lblDataEst[18].Caption(), Data(4290));
    EXPECT_EQ(f.Blocco.lblDataEst[1].Caption(), Data(4273));
    // The verification needs a ticked decina holding forecast numbers.
    Esegui("click frmExcelPrevisione.cmdVerifica\n");
    EXPECT_EQ(Messaggi().back(), "Nessuna decina selezionata !");
    ASSERT_FALSE(previsti.empty());
    // Number to decina, counted from 1: 40 gives 39 / 10 + 1 = 4 and 41 gives 40 / 10 + 1 = 5.
    // Taking the decina of the first forecast number ensures that the ticked one is not empty.
    const int q = (previsti.front() - 1) / 10 + 1;
    Esegui("set frmExcelPrevisione.chkDecina(" + std::to_string(q) + ") 1\nclick frmExcelPrevisione.cmdVerifica\n");
    auto& popup = ui::form<frmVerificaColpi>();
    ParametriVerifica v;
    v.Fine = 4290;
    for (int n : previsti)
        if ((n - 1) / 10 + 1 == q) v.Numeri.push_back(n);
    const EsitoVerifica atteso = VerificaColpi(Bari(), v);
    // The popup adds two entries after the result lines, a blank one and the closing sentence. The
    // number of colpi was not set here, so the 5 in that sentence is the window's opening value.
    ASSERT_EQ(popup.lstRisultati.ListCount(), static_cast<int>(atteso.Righe.size()) + 2);
    EXPECT_EQ(popup.lstRisultati.List(0), atteso.Righe.front());
    EXPECT_EQ(popup.lstRisultati.List(popup.lstRisultati.ListCount() - 1), "Verifica effettuata su BA nei  5 colpi successivi");
    // A highlighted decina colours the block's cells of its forecast numbers.
    bool colorata = false;
    // The block has 18 draws of five numbers, so 90 cells. Each caption has to be a number, as
    // stoi throws on anything else.
    for (int i = 1; i <= 90; ++i)
        if (std::find(v.Numeri.begin(), v.Numeri.end(), std::stoi(f.Blocco.lblNumero[i].Caption())) != v.Numeri.end())
            colorata = colorata || f.Blocco.lblNumero[i].BackColor() != ui::vbWhite;
    // A forecast number need not have come out in the 18 draws shown. Whether a coloured cell is
    // expected is therefore worked out from the block itself, and the test holds in both cases.
    const bool inBlocco = std::any_of(v.Numeri.begin(), v.Numeri.end(), [&](int n) {
        for (int i = 1; i <= 90; ++i)
            if (std::stoi(f.Blocco.lblNumero[i].Caption()) == n) return true;
        return false;
    });
    EXPECT_EQ(colorata, inBlocco);
    // Up-down choices rebuild both grids; the decine grid prints at its columns.
    Esegui("set frmExcelPrevisione.UDDecine 0\nset frmExcelPrevisione.UDQuindicine 5\n");
    // Quindicine count from 0, so number 5 starts at 15 * 5 + 1 = 76 and ends at 90.
    EXPECT_EQ(f.Quindicine.lblDescrizione[0].Caption(), "Quindicina 76 - 90");
    Esegui("answer printer 1\nclick frmExcelPrevisione.cmdStampa(0)\n");
    const auto righe = Stampate();
    EXPECT_EQ(righe.at(1), "  Direttrici BARI : Decina 1 - 10");
    // The ten numbers of the decina stand four columns apart: the first at 15, the tenth at 15 + 4
    // * 9 = 51.
    EXPECT_EQ(righe.at(3).substr(15, 2), " 1");
    EXPECT_EQ(righe.at(3).substr(51, 2), "10");
    EXPECT_EQ(righe.at(5).substr(3, 10), Data(4273));
    EXPECT_EQ(righe.at(5).substr(26, 1), "|");
    EXPECT_EQ(righe.at(5).substr(42, 1), "|");
    Esegui("click frmVerificaColpi.cmdOk\n");
    // A step back shows the draw before and forecasts again from it.
    Esegui("click frmExcelPrevisione.cmdPrecedente\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(4289));
    // Only the draw and its numbers change in the parameters. The minimum stays at 30, since the
    // step back keeps the window's own choice.
    p.Fine = 4289;
    for (int k = 0; k < 5; ++k) p.Numeri[static_cast<std::size_t>(k)] = Bari().Numeri(4289)[k];
    const EsitoPrevisione dopo = CalcolaPrevisione(Bari(), p);
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(f.lblVerificaDecine[n].Caption(), dopo.Mostrato[static_cast<std::size_t>(n)] ? std::to_string(n) : "") << n;
    Esegui("answer printer 1\nclick frmExcelPrevisione.cmdStampa(2)\n");
    const auto previsione = Stampate(platform.Documents().size() - 1);
    EXPECT_EQ(previsione.at(1), "  Previsioni al " + Data(4289) + " su BARI - Perc. min: 30%");
    EXPECT_EQ(previsione.at(4).substr(3, 6), "Decina");
    EXPECT_EQ(previsione.at(4).substr(31, 10), "Previsioni");
}

// The verification popup step by step: every ticked decina's forecast numbers, the colpi after
// the draw up to the archive's last, one line per colpo with a hit, its ordinal as the screen
// writes it.
TEST_F(FinestreMetodi, VerificationListsEachHitAtItsColpoWithTheDegreeSign) {
    ParametriPrevisione p;
    const EsitoPrevisione e = Previsione(p);
    std::string righe;
    std::vector<int> verificati;
    // Ticks all nine decine and collects their forecast numbers, so the verification covers the
    // whole forecast and not one group of ten.
    for (int q = 1; q <= 9; ++q) {
        righe += "set frmExcelPrevisione.chkDecina(" + std::to_string(q) + ") 1\n";
        for (int n = 10 * q - 9; n <= 10 * q; ++n)
            if (e.Mostrato[static_cast<std::size_t>(n)]) verificati.push_back(n);
    }
    ASSERT_FALSE(verificati.empty());
    struct Caso {
        const char* colpi;
        int letti; // the archive ends ten draws after 4290
    } casi[] = {{"1", 1}, {"3", 3}, {"15", 10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.colpi);
        Esegui(righe + "set frmExcelPrevisione.txtNumeroColpi " + c.colpi + "\nclick frmExcelPrevisione.cmdVerifica\n");
        std::vector<std::string> attese;
        for (int k = 1; k <= c.letti; ++k) {
            std::string riga;
            for (int q = 0; q < 5; ++q) {
                // The expected lines are built from the archive's numbers directly and not through
                // VerificaColpi, so an error in that calculation shows up here.
                const int n = metodiprova::Num(archivio, 4290 + k, 1, q);
                // Hits of one draw are joined in the order drawn, and a colpo without a hit gives
                // no line. Numbers 12 and 40 both coming out at the second colpo would read "12 -
                // 40 al 2° colpo".
                if (std::find(verificati.begin(), verificati.end(), n) != verificati.end())
                    riga += (riga.empty() ? "" : " - ") + std::to_string(n);
            }
            if (!riga.empty()) attese.push_back(riga + " al " + std::to_string(k) + "° colpo");
        }
        if (attese.empty()) attese.push_back("Nessun risultato utile");
        attese.push_back(" ");
        // One colpo reads in the singular.
        attese.push_back("Verifica effettuata su BA nei  " + std::to_string(c.letti) +
                         (c.letti == 1 ? " colpo successivo" : " colpi successivi"));
        const auto& lista = ui::form<frmVerificaColpi>().lstRisultati;
        std::vector<std::string> mostrate;
        for (int i = 0; i < lista.ListCount(); ++i) mostrate.push_back(lista.List(i));
        EXPECT_EQ(mostrate, attese);
    }
    // The popup still shows the last case, the one with ten colpi. A result without hits has three
    // entries, the message, the blank and the closing sentence, so more than three means at least
    // two lines of hits.
    EXPECT_GT(ui::form<frmVerificaColpi>().lstRisultati.ListCount(), 3) << "the ten colpi hold a hit";
}

// Runs the same checks on the window for decine and the one for sestine, through their common
// base. The group comes from GruppoAperto, because a search needs an open direttrice to look for.
TEST_F(FinestreMetodi, DirettriciSearchTheRecurrencesAndPrint) {
    for (const char* nome : {"frmDirettrici", "frmDirettriciSestine"}) {
        const std::string w = nome;
        const bool decine = w == "frmDirettrici";
        const int gruppo = GruppoAperto(w, decine);
        auto& f = dynamic_cast<FinestraDirettrici&>(*ui::app().FindLoaded(w));
        ASSERT_GE(gruppo, 0);
        const Raggruppamento tipo = decine ? Raggruppamento::Decine : Raggruppamento::Sestine;
        // The caption must be the direttrice calculated at the draw the grid stands on, so it is
        // compared at EstrazioneCorrente and not at a fixed draw.
        EXPECT_EQ(f.lblDirAperte.Caption(), CalcolaDirettrice(Bari(), tipo, gruppo, f.EstrazioneCorrente));
        Esegui("click " + w + ".cmdCalcola\n");
        ParametriDirettrici p;
        p.Tipo = tipo;
        p.Gruppo = gruppo;
        p.Direttrice = f.lblDirAperte.Caption();
        p.Periodo = {30, 4300};
        const auto e = CercaRicorrenze(Bari(), p);
        ASSERT_EQ(f.ListViewRicorrenze.Count(), static_cast<int>(e.Ricorrenze.size())) << w;
        EXPECT_EQ(f.lblRicorrenze.Caption(), "Rilevate " + std::to_string(e.Ricorrenze.size()) + " ricorrenze precedenti");
        // Without recurrences there is no row to click and no first date to find in the printout,
        // so the rest is left out for this window.
        if (e.Ricorrenze.empty()) continue;
        if (decine) {
            Esegui("click " + w + ".ListView 1\n");
            EXPECT_EQ(Messaggi().back().substr(0, 10), "Report N. ");
            EXPECT_EQ(Messaggi().back().find("' colpo"), std::string::npos) << "each colpo with its degree sign";
        }
        // A recurrence moves the grid to its draw; the lists stay.
        Esegui("click " + w + ".ListViewRicorrenze 1\n");
        // The grid moves but the search results stay, so that further recurrences can be picked
        // from the same list.
        EXPECT_EQ(f.EstrazioneCorrente, e.Ricorrenze.front().Estrazione);
        EXPECT_EQ(f.ListViewRicorrenze.Count(), static_cast<int>(e.Ricorrenze.size()));
        Esegui("answer printer 1\nclick " + w + ".cmdStampa(0)\n");
        const auto righe = Stampate(platform.Documents().size() - 1);
        EXPECT_NE(righe.at(1).find("Quintara - Verifica direttrici su Bari"), std::string::npos);
        EXPECT_EQ(righe.at(6).substr(9), "N.   Sortite     -   Data eventi   Sortiti");
        EXPECT_EQ(righe.at(8).substr(30, 10), e.Ricorrenze.front().Data);
        // Stepping clears the results.
        Esegui("click " + w + ".cmdPrecedente\n");
        EXPECT_EQ(f.ListViewRicorrenze.Count(), 0);
    }
}

// The outputs and the calculations start from what the windows computed: labels and cells
// changed on the screen after the run change none of them.
TEST_F(FinestreMetodi, PrevisioneAndDirettriciReadTheirKeptValuesNotTheLabels) {
    ParametriPrevisione p;
    const EsitoPrevisione e = Previsione(p);
    auto& f = ui::form<frmExcelPrevisione>();
    // Both printouts are taken before any label is changed and serve as the reference for the ones
    // made afterwards.
    const auto griglia = Stampa("frmExcelPrevisione.cmdStampa(0)");
    const auto previsione = Stampa("frmExcelPrevisione.cmdStampa(2)");
    // Overwrites the labels with values that are wrong but still well formed, such as a number or
    // a date. An output that read them back would go on without an error and differ from the
    // reference.
    auto scarabocchia = [&] {
        for (int n = 1; n <= 90; ++n) {
            f.lblVerificaDecine[n].SetCaption("7");
            f.lblPercDecine[n].SetCaption("99");
            f.Blocco.lblNumero[n].SetCaption("7");
        }
        for (int q = 0; q <= 8; ++q) f.lblDescrizioneDecina[q].SetCaption("x");
        for (int i = 1; i <= 5; ++i) {
            f.Blocco.lblEstrazione[i].SetCaption("7");
            f.lblNumeroInDecina[i].SetCaption("7");
        }
        f.Blocco.lblDataEst[1].SetCaption("01/01/1900");
        for (int c = 0; c <= 10; ++c) f.Decine.lblDescrizione[c].SetCaption("7");
    };
    scarabocchia();
    EXPECT_EQ(Stampa("frmExcelPrevisione.cmdStampa(0)"), griglia);
    EXPECT_EQ(Stampa("frmExcelPrevisione.cmdStampa(2)"), previsione);
    // The forecast again from the draw shown, and the verification of the numbers put forward.
    Esegui("click frmExcelPrevisione.cmdPrevisione\n");
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(f.lblVerificaDecine[n].Caption(), e.Mostrato[static_cast<std::size_t>(n)] ? std::to_string(n) : "") << n;
    // Finds the decina of the first forecast number; the loop ends as soon as q is no longer 0.
    int q = 0;
    for (int n = 1; n <= 90 && q == 0; ++n)
        if (e.Mostrato[static_cast<std::size_t>(n)]) q = (n - 1) / 10 + 1;
    ASSERT_GT(q, 0);
    // The forecast just made has written the labels anew, so they are spoiled again before the
    // verification is tried.
    scarabocchia();
    Esegui("set frmExcelPrevisione.chkDecina(" + std::to_string(q) + ") 1\nclick frmExcelPrevisione.cmdVerifica\n");
    ParametriVerifica v;
    v.Fine = 4290;
    for (int n = 10 * (q - 1) + 1; n <= 10 * q; ++n)
        if (e.Mostrato[static_cast<std::size_t>(n)]) v.Numeri.push_back(n);
    EXPECT_EQ(ui::form<frmVerificaColpi>().lstRisultati.List(0), VerificaColpi(Bari(), v).Righe.front());
    Esegui("click frmVerificaColpi.cmdOk\n");

    const int gruppo = GruppoAperto("frmDirettrici", true);
    auto& d = ui::form<frmDirettrici>();
    ASSERT_GE(gruppo, 0);
    const std::string direttrice = d.lblDirAperte.Caption();
    // Spoiled before the search this time, since the search is what might read the direttrice from
    // its label. The true value was copied just above.
    d.lblDirAperte.SetCaption("9999");
    Esegui("click frmDirettrici.cmdCalcola\n");
    ParametriDirettrici r;
    r.Tipo = Raggruppamento::Decine;
    r.Gruppo = gruppo;
    r.Direttrice = direttrice;
    r.Periodo = {30, 4300};
    const auto ricorrenze = CercaRicorrenze(Bari(), r).Ricorrenze;
    ASSERT_EQ(d.ListViewRicorrenze.Count(), static_cast<int>(ricorrenze.size()));
    ASSERT_FALSE(ricorrenze.empty());
    // Spoiled once more after the search, so that the heading of the printout is tested as well
    // and not only the search.
    d.lblDirAperte.SetCaption("9999");
    const auto stampa = Stampa("frmDirettrici.cmdStampa(0)");
    EXPECT_NE(stampa.at(3).find("Direttrici aperte : " + direttrice), std::string::npos);
    // Summary label, grid heading and cells of both lists are changed between two printouts of the
    // same result. The two must be equal line by line.
    d.lblRicorrenze.SetCaption("x");
    d.Griglia.lblDescrizione[0].SetCaption("x");
    d.ListView.Item(1).cells[0].Text = "x";
    d.ListView.Item(1).SetSubItem(1, "x");
    d.ListViewRicorrenze.Item(1).cells[0].Text = "01/01/1900";
    d.ListViewRicorrenze.Item(1).SetSubItem(1, "x");
    EXPECT_EQ(Stampa("frmDirettrici.cmdStampa(0)"), stampa);
    // A recurrence picked moves the grid to the draw it was found at, whatever its cell says.
    Esegui("click frmDirettrici.ListViewRicorrenze 1\n");
    EXPECT_EQ(d.EstrazioneCorrente, ricorrenze.front().Estrazione);
}

// A date typed or a minimum chosen after a calculation acts at the next one and keeps what the
// window shows: the printout and the report head it with the date, wheel and minimum it was
// made with. Once the window shows no calculation (a new wheel clears the forecast, a date the
// search refuses empties the grid) there is nothing to print.
// The same windows over a shorter archive, where what is checked needs no long history.
class FinestreMetodiBrevi : public FinestreMetodi {
protected:
    // Replaces the base SetUp without calling it, so the long archive is not built at all. Draw
    // 400 is the last one here and takes the place of 4300.
    void SetUp() override {
        archivio = metodiprova::Casuale(400, 90, 3, "01/01/1990");
        Apri(archivio);
        indici = std::make_unique<ArchivioRuote>(archivio);
    }
};

TEST_F(FinestreMetodiBrevi, APrintoutHeadsItsResultWithTheInputsOfItsCalculation) {
    // One window's script in pieces: apri makes a calculation, cambi edits the inputs without
    // making a new one, and svuota leaves the window with no calculation. An empty file means that
    // the window has no report button.
    struct Caso {
        std::string finestra, apri, cambi, stampa, file;
        std::size_t riga; // the line of the printout that heads the result
        std::string testata, svuota;
    };
    const Caso casi[] = {
        {"frmExcelPrevisione",
         "open frmExcelPrevisione\nset frmExcelPrevisione.txtDataFine " + Data(390) +
             "\nset frmExcelPrevisione.chkRuota(1) 1\nset frmExcelPrevisione.cboPercentuale 30\n"
             "click frmExcelPrevisione.cmdPrevisione\n",
         "set frmExcelPrevisione.txtDataFine " + Data(380) + "\nset frmExcelPrevisione.cboPercentuale 90\n",
         "frmExcelPrevisione.cmdStampa(2)", "", 1, "  Previsioni al " + Data(390) + " su BARI - Perc. min: 30%",
         "set frmExcelPrevisione.chkRuota(2) 1\n"},
        {"frmGruppiFormazioneNew", "open frmGruppiFormazioneNew\nset frmGruppiFormazioneNew.chkRuota(1) 1\n",
         "set frmGruppiFormazioneNew.txtDataFine " + Data(380) + "\nset frmGruppiFormazioneNew.cboMinimo 30\n",
         "frmGruppiFormazioneNew.cmdStampa", "frmGruppiFormazioneNew.cmdPrintToFile", 2,
         "  Ricerca dei gruppi di formazione su BA al " + Data(400),
         "set frmGruppiFormazioneNew.txtDataFine 31/02/2020\nclick frmGruppiFormazioneNew.cmdCalcola\n"},
    };
    const auto file = dir.path() / "testata.txt";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        // Collects all that the window puts out: the printed lines and, where there is a report,
        // its whole text as the last element. The old file is removed first, so a report that was
        // not written cannot be mistaken for a new one.
        const auto uscite = [&] {
            std::vector<std::string> v = Stampa(c.stampa);
            if (c.file.empty()) return v;
            std::filesystem::remove(file);
            Esegui("answer save " + file.string() + "\nclick " + c.file + "\n");
            v.push_back(testsupport::ReadFile(file));
            return v;
        };
        Esegui(c.apri);
        const auto attese = uscite();
        // Makes sure that the heading line exists before it is read by its index.
        ASSERT_GT(attese.size(), c.riga);
        EXPECT_EQ(attese[c.riga], c.testata);
        Esegui(c.cambi);
        // The inputs on the screen have changed but no new calculation was made, so printout and
        // report must be the same as before, heading included.
        EXPECT_EQ(uscite(), attese);
        const std::size_t documenti = platform.Documents().size();
        Esegui(c.svuota);
        // Counted after the emptying step, because a refused date may bring up a message of its
        // own that does not belong to the print buttons.
        const std::size_t letti = Messaggi().size();
        std::filesystem::remove(file);
        Esegui("answer printer 1\nclick " + c.stampa + "\n" +
               (c.file.empty() ? std::string() : "answer save " + file.string() + "\nclick " + c.file + "\n"));
        EXPECT_EQ(platform.Documents().size(), documenti);
        EXPECT_FALSE(std::filesystem::exists(file));
        // Copied once, so that both iterators below belong to the same list. Each button pressed
        // must have added exactly one message: one for the forecast window, two for the window
        // that also has a report.
        const auto m = Messaggi();
        EXPECT_EQ(std::vector<std::string>(m.begin() + static_cast<std::ptrdiff_t>(letti), m.end()),
                  std::vector<std::string>(c.file.empty() ? 1 : 2, common::NullaDaStampare));
        Esegui("close " + c.finestra + "\n");
    }
}

// Applies the same test to three more windows: take an output, spoil the labels, then print or
// calculate again and expect no difference.
TEST_F(FinestreMetodi, GruppiAndAmbiPosizioneReadTheirKeptValuesNotTheLabels) {
    Esegui("open frmGruppiFormazione2\nset frmGruppiFormazione2.txtNumeroVolte 3\nclick frmGruppiFormazione2.cmdCalcola\n");
    auto& g = ui::form<frmGruppiFormazione2>();
    const auto gruppi = Stampa("frmGruppiFormazione2.cmdStampa");
    const auto lista = g.ListView2.Dump();
    g.lblDescrizione.SetCaption("x");
    for (int i = 1; i <= 5; ++i) g.lblEstrazione[i].SetCaption("7");
    EXPECT_EQ(Stampa("frmGruppiFormazione2.cmdStampa"), gruppi);
    // The five number labels all read 7 at this point, so a search that started from them would
    // give another list.
    Esegui("click frmGruppiFormazione2.cmdCalcola\n");
    EXPECT_EQ(g.ListView2.Dump(), lista) << "the search starts from the draw's numbers";

    Esegui("open frmAmbiPosizione\nset frmAmbiPosizione.txtNumeroVolte 5\nclick frmAmbiPosizione.cmdCalcola\n");
    auto& a = ui::form<frmAmbiPosizione>();
    const auto ambi = Stampa("frmAmbiPosizione.cmdStampa");
    // A copy and not a reference, since the second calculation below replaces the window's own
    // result.
    const EsitoAmbiPosizione esito = a.Risultato();
    for (int k = 0; k <= 8; ++k) {
        a.lblQuantiAmbi[k].SetCaption("x");
        a.cmdDecina[k].SetCaption("x");
    }
    EXPECT_EQ(Stampa("frmAmbiPosizione.cmdStampa"), ambi);
    // Spoiled only after the printout was compared, so that this second check is about the
    // calculation alone.
    for (int i = 1; i <= 5; ++i) a.lblEstrazione[i].SetCaption("7");
    Esegui("click frmAmbiPosizione.cmdCalcola\n");
    EXPECT_EQ(a.Risultato().Conteggio, esito.Conteggio);

    Esegui("open frmGruppiFormazioneNew\n");
    auto& n = ui::form<frmGruppiFormazioneNew>();
    // There is no calculate click before this printout, because the window already has a result
    // when it opens.
    const auto nuovi = Stampa("frmGruppiFormazioneNew.cmdStampa");
    n.lblDescrizioneSpia.SetCaption("x");
    // The 45 labels of each grid are nine columns by five rows, numbered from 0 to 44.
    for (int i = 0; i <= 44; ++i) {
        n.lblUltimoEstratto[i].SetCaption("7");
        n.lblSpia1[i].SetCaption("7");
    }
    for (int c = 0; c <= 8; ++c) n.lblDescrizione[c].SetCaption("x");
    EXPECT_EQ(Stampa("frmGruppiFormazioneNew.cmdStampa"), nuovi);
}

} // namespace
