// "Spazi determinati" driven as the user drives it: calculate, highlight, sort, step,
// the historical maxima, the printouts and the text reports.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/modSettaggi.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "stats/Windows.h"
#include "stats/delays/SpaziDeterminati.h"
#include "stats/delays/frmSpaziDeterminati.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>
#include <sstream>

using testsupport::ReadFile;

namespace {

// Every test here goes the same way: Apri builds and installs the archive, Calcola drives the
// window through a script, and the expected values come from calling the stats functions directly
// with the same draws and positions. Draw numbers count from 1, as the window's indices do.
class SpaziDeterminatiFinestra : public prova::Cartella {
protected:
    // Must run before any call to DataDi or Calcola, because both read the dates from archivio.
    // The same archive is kept in the fixture and handed to Lotto, so the window and the expected
    // values work on equal draws.
    void Apri(int estrazioni) {
        archivio = prova::ArchivioCasuale(estrazioni, "02/01/1990", 11);
        Lotto(archivio);
        common::CaricaNomiRuote();
        stats::RegisterStatsWindows();
    }
    // Draw n sits at index n - 1, so DataDi(320) reads archivio[319]. n has to lie between 1 and
    // the archive's size; there is no bounds check.
    std::string DataDi(std::int32_t n) const { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(n - 1)])); }
    // Opens the window and calculates at draw n.
    std::string Calcola(std::int32_t n, const std::string& altro = "") {
        // The lines in altro run after the date is set and before the click, which is where
        // options and "during-yield" lines have to stand to affect this calculation. Each must end
        // with its own line break, or it would run into the click command. The result is whatever
        // the script dumped.
        return Esegui("open frmSpaziDeterminati\nset frmSpaziDeterminati.DTPickerA " + DataDi(n) + "\n" + altro +
                      "click frmSpaziDeterminati.cmdCalcola\n");
    }
    stats::frmSpaziDeterminati& f() { return ui::form<stats::frmSpaziDeterminati>(); }
    std::string Data() { return vb::FormatData(f().DTPickerA.Value()); }
    // The historical list's text file, saved where the dialog is answered: the name it proposes
    // holds the date of the search at draw n.
    std::string FileStorici(std::int32_t n) {
        const auto file = dir / "storici.txt";
        // The answer is queued before the click, since the dialog opens and closes while the click
        // is being handled.
        platform.AnswerSave(file.string());
        Esegui("click frmSpaziDeterminati.cmdPrintTofileStorici\n");
        // The date is cut into day, month and year to replace the slashes: 19/01/2021 becomes
        // 19_01_2021 in the proposed name. n is the draw of the search that filled the list, which
        // may differ from the date now in the picker.
        const std::string d = DataDi(n);
        EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2],
                  "Storici_spazi_determinati_al_" + d.substr(0, 2) + "_" + d.substr(3, 2) + "_" + d.substr(6));
        return ReadFile(file);
    }

    std::vector<common::RecordEstrazione> archivio;
};

// Indexed directly by position 1 to 5; element 0 stands for no position and stays false.
const std::array<bool, 6> Tutte{false, true, true, true, true, true};

// A long walk is stoppable: while it runs the window's inputs are off, Esc ends it, and the
// window keeps the table it showed before; the next run goes to the end again.
TEST_F(SpaziDeterminatiFinestra, EscStopsTheWalkAndKeepsTheTableShown) {
    Apri(700);
    const std::string durante = Calcola(320, "during-yield dump frmSpaziDeterminati.cmdCalcola enabled\n"
                                             "during-yield dump frmSpaziDeterminati.DTPickerA enabled\n");
    // The two dumps follow each other in the output, so one search covers both controls being off
    // while the walk runs.
    EXPECT_NE(durante.find("False\nFalse"), std::string::npos) << durante;
    ASSERT_EQ(f().ListView1.Count(), 90);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    // Taken after a complete run, as the reference for the stopped one: a table emptied or half
    // filled by the stopped run would differ from it.
    const std::string prima = Esegui("dump frmSpaziDeterminati.ListView1\ndump frmSpaziDeterminati.lblMax caption\n");

    Calcola(320, "during-yield esc\n");
    EXPECT_EQ(Esegui("dump frmSpaziDeterminati.ListView1\ndump frmSpaziDeterminati.lblMax caption\n"), prima);
    EXPECT_EQ(common::ctx().IndiceFineRicerca, 320);
    // Stopping has to give the inputs back just as a normal end does, or the window could not be
    // used again.
    EXPECT_TRUE(f().cmdCalcola.Enabled() && f().DTPickerA.Enabled());

    Calcola(700);
    // Five positions take 300 draws, so a search ending at draw 700 starts at 400. A stop request
    // left over from the earlier run would cut this walk short, and the caption would not match
    // the full result.
    const auto r = stats::CalcolaSpaziDeterminati(common::ctx().Estrazioni.Tutti(), 400, 700, Tutte, false, common::FiltroCorrente());
    EXPECT_FALSE(r.Interrotta);
    EXPECT_EQ(f().lblMax.Caption(), stats::TestoMassimoSpazi(r.Tabella, stats::MassimoRitardoSpazio(r.Tabella),
                                                             common::ctx().SigleRuote));
}

TEST_F(SpaziDeterminatiFinestra, TableHighlightsTheMaximumSortsAndSteps) {
    Apri(320);
    Calcola(320);
    ASSERT_EQ(f().ListView1.Count(), 90);
    EXPECT_EQ(common::ctx().IndiceInizioRicerca, 20); // five positions: 300 draws
    EXPECT_EQ(common::ctx().IndiceFineRicerca, 320);

    const auto r = stats::CalcolaSpaziDeterminati(common::ctx().Estrazioni.Tutti(), 20, 320, Tutte, false, common::FiltroCorrente());
    // The maximum may be shared by several cells; the checks below follow the first one.
    const auto m = stats::MassimoRitardoSpazio(r.Tabella);
    EXPECT_EQ(f().lblMax.Caption(), stats::TestoMassimoSpazi(r.Tabella, m, common::ctx().SigleRuote));
    // Rows count from 1 and are still in number order, so number N is row N. This lookup holds
    // only before the column clicks further down.
    const auto& riga = f().ListView1.Item(m.Celle[0].Numero);
    using testsupport::Cella, testsupport::Colonna;
    // Finds the RS column that belongs to the given space, as the RS heading is repeated for each
    // space. The result indexes both SubItem and cells.
    const int colonna = Colonna(f().ListView1, "RS", m.Celle[0].Spazio);
    EXPECT_EQ(vb::Trim(riga.SubItem(colonna)), std::to_string(m.Valore));
    EXPECT_TRUE(riga.cells[static_cast<std::size_t>(colonna)].Bold);
    EXPECT_EQ(riga.cells[static_cast<std::size_t>(colonna)].ForeColor, 128u);
    const auto& primo = f().ListView1.Item(1);
    EXPECT_EQ(primo.Text(), " 1");
    EXPECT_EQ(primo.SubItem(3), common::ctx().SigleRuote[static_cast<std::size_t>(r.Tabella.Spazi[1][1].Ruota)]);
    EXPECT_EQ(vb::Trim(Cella(f().ListView1, 1, "RC")), std::to_string(r.Tabella.RitardoCorrente(1, 1)));
    EXPECT_EQ(primo.cells[Colonna(f().ListView1, "RS", 2)].ForeColor, 16711680u); // space 2 in blue

    // The first click on RS of space 1 sorts it descending; every click turns the order
    // round. Equal values stay in number order, whatever column was sorted before.
    auto ordinata = [&](bool discendente) {
        // The cells hold padded text, so they are compared by value: as text, " 9" and "10" would
        // depend on the padding.
        auto rs = [&](int i) { return static_cast<int>(vb::Val(Cella(f().ListView1, i, "RS"))); };
        auto numero = [&](int i) { return vb::Val(f().ListView1.Item(i).Text()); };
        for (int i = 2; i <= 90; ++i) {
            // Equal delays must have rising numbers in both directions, so an ascending list is
            // not the descending one read backwards: with equal delays, 7 stands before 40 either
            // way.
            if (rs(i - 1) == rs(i)) {
                if (numero(i - 1) > numero(i)) return false;
            } else if ((rs(i - 1) > rs(i)) != discendente) {
                return false;
            }
        }
        return true;
    };
    Esegui("column frmSpaziDeterminati.ListView1 3\n");
    EXPECT_TRUE(ordinata(true));
    // Two clicks have passed since the last check, so the order is descending again. The sort on
    // column 5 in between shuffles the rows, which shows that equal delays are put back in number
    // order and do not keep the previous arrangement.
    Esegui("column frmSpaziDeterminati.ListView1 5\ncolumn frmSpaziDeterminati.ListView1 3\n");
    EXPECT_TRUE(ordinata(true));
    Esegui("column frmSpaziDeterminati.ListView1 3\n");
    EXPECT_TRUE(ordinata(false));

    // At the last draw, forward steps change nothing; a step back empties the table.
    Esegui("click frmSpaziDeterminati.cmdSuccessiva\nclick frmSpaziDeterminati.cmdUltima\n");
    EXPECT_EQ(f().ListView1.Count(), 90);
    common::ctx().EstrazioneTrovata = 1; // another window moved the shared draw
    Esegui("click frmSpaziDeterminati.cmdPrecedente\nclick frmSpaziDeterminati.cmdPrecedente\n");
    // Two steps back from 320 give 318: the arrows count from the window's own date. Had they
    // started from the shared draw, now 1, the picker would stand at the beginning of the archive.
    EXPECT_EQ(Data(), DataDi(318));
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("click frmSpaziDeterminati.cmdUltima\n");
    EXPECT_EQ(Data(), DataDi(320));
    Esegui("set frmSpaziDeterminati.DTPickerA " + DataDi(1) + "\nclick frmSpaziDeterminati.cmdPrecedente\n");
    // There is no draw before the first, so the step back leaves the date where it is, and no
    // message appears.
    EXPECT_EQ(Data(), DataDi(1));
    EXPECT_TRUE(Messaggi().empty());
}

// A date typed into the picker empties the table once the picker is left, as the arrows do: no
// table of another draw stands beside it or prints under it.
TEST_F(SpaziDeterminatiFinestra, ATypedDateEmptiesTheTableOnceThePickerIsLeft) {
    Apri(400);
    const struct {
        std::string data;
        const char* via; // how the user leaves the picker
    } casi[] = {
        {DataDi(300), "leave frmSpaziDeterminati.DTPickerA"},
        {DataDi(400), "click frmSpaziDeterminati.ListView1"}, // the last draw
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        // Fills the table anew for each case, so that the empty list checked below comes from this
        // case's way of leaving the picker.
        Calcola(350);
        ASSERT_EQ(f().ListView1.Count(), 90);
        Esegui("type frmSpaziDeterminati.DTPickerA " + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f().ListView1.Count(), 0);
    }
}

TEST_F(SpaziDeterminatiFinestra, RefusesShortRangesMissingPositionsAndBadDates) {
    Apri(320);
    // Refused because 300 draws back from draw 300 would start at 0, before the first draw. Draw
    // 320 is accepted elsewhere, starting at 20.
    Calcola(300);
    // Turning the choice of positions on with none ticked gives the second message, the one about
    // selecting at least one position.
    Calcola(320, "set frmSpaziDeterminati.chkPosDet 1\n");
    EXPECT_TRUE(f().chkPosizione[1].Enabled());
    Calcola(320, "set frmSpaziDeterminati.chkPosizione(1) 1\n"); // one position needs 1500 draws
    // With the choice off the search is back to five positions. The table could be calculated at
    // draw 320, but the historical maxima are refused there, which gives the last of the four
    // messages.
    Esegui("set frmSpaziDeterminati.chkPosDet 0\nclick frmSpaziDeterminati.cmdMaxStorici\n");
    EXPECT_FALSE(f().chkPosizione[1].Enabled());
    // A refused search must not leave the mode on, or the next plain calculation would be taken
    // for a search of the maxima.
    EXPECT_FALSE(f().ModoMassimiStorici);
    const std::string refuso = "Data non permessa - Scegliere una data superiore!";
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{refuso, "E' necessario selezionare almeno una posizione estrattiva !",
                                                     refuso, refuso}));
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[2], "Errore");
    EXPECT_EQ(f().ListView1.Count(), 0);

    // A date between two draws takes the earlier one and the picker moves to it.
    std::int32_t tra = prova::Data(archivio[309]) + 1;
    // The day after draw 310 has no draw, so the search ends at 310 and starts at 10, which is
    // still within the archive.
    Esegui("set frmSpaziDeterminati.DTPickerA " + vb::FormatData(tra) + "\nclick frmSpaziDeterminati.cmdCalcola\n");
    EXPECT_EQ(Data(), DataDi(310));
    EXPECT_EQ(f().ListView1.Count(), 90);
}

TEST_F(SpaziDeterminatiFinestra, HistoricalMaximaListPrintAndReport) {
    Apri(4400);
    Calcola(4400, "set frmSpaziDeterminati.chkPosDet 1\nset frmSpaziDeterminati.chkPosizione(1) 1\n"
                  "set frmSpaziDeterminati.chkPosizione(3) 1\n");
    ASSERT_EQ(f().ListView1.Count(), 90);
    // Kept to show that the search for the maxima, which runs over a different range, leaves the
    // table's caption alone.
    const std::string tabella = f().lblMax.Caption();
    Esegui("click frmSpaziDeterminati.cmdMaxStorici\n");
    EXPECT_FALSE(f().ModoMassimiStorici);
    EXPECT_TRUE(f().fraStorici.Visible());
    EXPECT_EQ(f().fraStorici.Caption(), "Massimi storici in posizione  1 3");
    EXPECT_EQ(f().lblMax.Caption(), tabella); // the table is not touched
    // The search for the maxima leaves its own starting draw in the shared context. The direct
    // calculation below has to use the same range, 4123 to 4400, to obtain the same list.
    EXPECT_EQ(common::ctx().IndiceInizioRicerca, 4123);

    std::array<bool, 6> primaTerza{false, true, false, true, false, false};
    // The fifth argument is true here and false where only the table is compared; the candidates
    // of this run are what ElencoMassimiStorici turns into the listed entries.
    const auto r = stats::CalcolaSpaziDeterminati(common::ctx().Estrazioni.Tutti(), 4123, 4400, primaTerza, true, common::FiltroCorrente());
    const auto elenco = stats::ElencoMassimiStorici(common::ctx().Estrazioni.Tutti(), r.Candidati);
    ASSERT_FALSE(elenco.empty());
    ASSERT_EQ(f().lstStorici.ListCount(), static_cast<int>(elenco.size()));
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        EXPECT_EQ(f().lstStorici.List(static_cast<int>(i)), elenco[i].Testo);
        // EstrazioniStorici runs parallel to the list rows: entry i holds the draw that row i
        // opens. Reordering one without the other would make a click calculate the wrong draw.
        EXPECT_EQ(f().EstrazioniStorici[i], elenco[i].Estrazione);
    }

    platform.AnswerPrinter(1);
    Esegui("click frmSpaziDeterminati.cmdStampaStorici\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    ASSERT_GE(righe.size(), 5u);
    EXPECT_EQ(righe[1], "     Quintara - Storici spazi determinati al " + DataDi(4400) + " - posizione  1 3");
    EXPECT_EQ(righe[3], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[5], "     " + elenco[0].Testo);

    const std::string testo = FileStorici(4400);
    std::string atteso = std::string(10, ' ') + "\r\n";
    const std::string titolo = "Quintara - Storici spazi determinati al " + DataDi(4400) + " - posizione  1 3";
    // The title is centred on 80 columns: with its 67 characters, (80 - 67) / 2 gives 6 blanks.
    // The subtraction is unsigned, so it holds only for titles of at most 80 characters.
    atteso += std::string((80 - titolo.size()) / 2, ' ') + titolo + "\r\n";
    atteso += "     Non sono state applicate restrizioni nella ricerca\r\n" + std::string(10, ' ') + "\r\n";
    // The entries go into the file without the five blanks of margin that the printed page has.
    for (const auto& v : elenco) atteso += v.Testo + "\r\n";
    EXPECT_EQ(testo, atteso);

    // An entry computes the table at its draw.
    Esegui("set frmSpaziDeterminati.lstStorici #0\n");
    // Choosing an entry moves the picker to that entry's draw and calculates there, as if the user
    // had typed the date and clicked.
    EXPECT_EQ(Data(), DataDi(elenco[0].Estrazione));
    EXPECT_EQ(f().ListView1.Count(), 90);
    Esegui("click frmSpaziDeterminati.Command1\n");
    EXPECT_FALSE(f().fraStorici.Visible());
}

// The historical list stays as a date is typed into the picker and the picker left (which
// empties the table) and as other positions are ticked: its printout and text file keep the
// date and positions of the search that listed it.
TEST_F(SpaziDeterminatiFinestra, HistoricalMaximaKeepTheirHeadingOverADateTypedSince) {
    Apri(4400);
    Calcola(4400, "set frmSpaziDeterminati.chkPosDet 1\nset frmSpaziDeterminati.chkPosizione(1) 1\n"
                  "set frmSpaziDeterminati.chkPosizione(3) 1\n");
    Esegui("click frmSpaziDeterminati.cmdMaxStorici\n");
    ASSERT_GT(f().lstStorici.ListCount(), 0);
    std::string cifre = DataDi(4300);
    // The date is typed as bare digits, so 19/01/2021 is entered as 19012021.
    cifre.erase(std::remove(cifre.begin(), cifre.end(), '/'), cifre.end());
    Esegui("type frmSpaziDeterminati.DTPickerA " + cifre + "\nleave frmSpaziDeterminati.DTPickerA\n"
           "set frmSpaziDeterminati.chkPosizione(2) 1\n");
    // Makes sure the picker really moved to draw 4300; otherwise a heading taken from the picker
    // would pass the checks below unnoticed.
    ASSERT_EQ(Data(), DataDi(4300));
    ASSERT_GT(f().lstStorici.ListCount(), 0);
    const std::string titolo = "Quintara - Storici spazi determinati al " + DataDi(4400) + " - posizione  1 3";
    platform.AnswerPrinter(1);
    Esegui("click frmSpaziDeterminati.cmdStampaStorici\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[1], "     " + titolo);
    EXPECT_NE(FileStorici(4400).find(titolo), std::string::npos);
}

TEST_F(SpaziDeterminatiFinestra, TablePrintoutEveryCopyAndTheReportInTheListOrder) {
    Apri(320);
    // Nothing to print before a calculation: the print says so, and so does the report.
    Esegui("open frmSpaziDeterminati\nclick frmSpaziDeterminati.cmdStampa\nclick frmSpaziDeterminati.cmdPrintToFile\n");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Non c'è nulla da stampare!", "Non c'è nulla da stampare!"}));
    // Drops the two messages just checked, so that the later check for no messages speaks only of
    // the printing.
    platform.ClearEvents();

    Calcola(320);
    Esegui("column frmSpaziDeterminati.ListView1 3\n"); // descending
    // Read after the sort, so these rows are in the order shown on screen, which both the printout
    // and the text report have to follow.
    std::vector<stats::RigaStampaSpazi> righe = f().RigheTabella();
    ASSERT_EQ(righe.size(), 90u);

    // The answers are used in turn: the first print is cancelled and leaves no document, the
    // second asks for two copies. Hence a single document.
    Esegui("answer printer cancel\nclick frmSpaziDeterminati.cmdStampa\nanswer printer 2\nclick frmSpaziDeterminati.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& doc = platform.Documents()[0];
    ASSERT_EQ(doc.Pages.size(), 6u); // 30 rows a page, twice
    EXPECT_EQ(doc.Orientation, ui::vbPRORLandscape);
    // Landscape belongs to this document only; the shared printer has to be back in portrait for
    // whatever prints next.
    EXPECT_EQ(ui::ThePrinter().Orientation(), ui::vbPRORPortrait);
    EXPECT_TRUE(Messaggi().empty());
    const std::string titolo = "Quintara - Spazi determinati al " + DataDi(320);
    for (std::size_t pagina = 0; pagina < 6; ++pagina) {
        const auto stampate = prova::RigheStampate(doc.Pages[pagina]);
        // Ten heading lines and 30 rows.
        ASSERT_EQ(stampate.size(), 40u);
        // The title has 42 characters, so (80 - 42) / 2 - 1 gives 18 blanks; the text report below
        // puts 19 before the same title.
        EXPECT_EQ(stampate[1], std::string(static_cast<std::size_t>((80 - titolo.size()) / 2 - 1), ' ') + titolo);
        // Each copy numbers its sheets from 1.
        EXPECT_EQ(stampate[4], std::string(127, ' ') + "Pag. " + std::to_string(pagina % 3 + 1));
        EXPECT_EQ(stampate[7].substr(0, 20), "*N.| RS      RC | RS");
        // The remainder by 3 makes the second copy repeat the first: on page index 4, row 5 is
        // righe[1 * 30 + 5], the same as on page index 1. Blanks at the end of the row are trimmed
        // before comparing.
        for (std::size_t i = 0; i < 30; ++i)
            ASSERT_EQ(stampate[10 + i], vb::RTrim(stats::RigaSpazi(righe[(pagina % 3) * 30 + i]))) << pagina << " " << i;
    }
    const auto sigle = prova::TestiColore(doc.Pages[0], 16711680u);
    // Each of the 30 rows on the page prints ten wheel abbreviations in this colour, one for each
    // space.
    ASSERT_EQ(sigle.size(), 300u);
    EXPECT_EQ(sigle[0], righe[0].Sigla[0]);

    const auto file = dir / "spazi.txt";
    Esegui("answer save " + file.string() + "\nclick frmSpaziDeterminati.cmdPrintToFile\n");
    const std::string testo = ReadFile(file);
    std::vector<std::string> linee;
    // Only text closed by a line break is collected, so an unfinished last line would not be
    // counted here.
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) linee.push_back(testo.substr(a, b - a));
    // Eight heading lines and the 90 numbers; the rows therefore run from linee[8] to linee[97].
    ASSERT_EQ(linee.size(), 98u);
    EXPECT_EQ(linee[1], std::string((80 - titolo.size()) / 2, ' ') + titolo);
    EXPECT_EQ(linee[3].size(), 134u);
    EXPECT_EQ(linee[5], "*N.| RS      RC | RS      RC | RS      RC | RS      RC | RS      RC | RS      RC | RS      "
                        "RC | RS      RC | RS      RC | RS      RC | ");
    EXPECT_EQ(linee[7], std::string(10, ' '));
    EXPECT_EQ(linee[8], stats::RigaSpazi(righe[0]));
    EXPECT_EQ(linee[8].size(), 135u);
    EXPECT_EQ(linee[97], stats::RigaSpazi(righe[89]));

    // The same name again: declining the overwrite keeps the file; a folder that isn't
    // there gets a message.
    Esegui("answer save " + file.string() + "\nanswer msgbox no\nclick frmSpaziDeterminati.cmdPrintToFile\n");
    // The overwrite question is answered no, so the file must still hold the first report in full.
    EXPECT_EQ(ReadFile(file), testo);
    const auto altrove = dir / "manca" / "spazi.txt";
    Esegui("answer save " + altrove.string() + "\nclick frmSpaziDeterminati.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + altrove.string() + ": la cartella " + (dir / "manca").string() + " non esiste.");
}

// The row layout with delays of one to four digits.
TEST(SpaziDeterminatiStampe, RowLayoutKeepsFourDigitDelaysInTheirColumns) {
    stats::RigaStampaSpazi r;
    r.Numero = " 7";
    for (int s = 0; s < 10; ++s) {
        r.RS[static_cast<std::size_t>(s)] = std::to_string(s == 0 ? 1234 : s);
        r.Sigla[static_cast<std::size_t>(s)] = "BA";
        // The delay comes with blanks in front, and "  1500" is six characters long: the layout
        // has to drop the blanks to fit it into four columns.
        r.RC[static_cast<std::size_t>(s)] = "  " + std::to_string(s == 9 ? 1500 : 10 * s);
    }
    const std::string riga = stats::RigaSpazi(r);
    // Three columns for the number, 13 for each of the ten spaces and two at the end: 3 + 130 + 2
    // = 135. The 13 are four for RS, two blanks, two for the wheel, four for RC and one blank.
    ASSERT_EQ(riga.size(), 135u);
    EXPECT_EQ(riga.substr(0, 30), "  71234  BA   0    1  BA  10  ");
    // Space s begins at column 3 + 13 * s, so the last one, s = 9, begins at 120. Its RC of 1500
    // fills all four columns and touches the wheel's abbreviation.
    EXPECT_EQ(riga.substr(120), "   9  BA1500   ");
    EXPECT_EQ(stats::TitoloSpazi("19/01/2021", ""), "Quintara - Spazi determinati al 19/01/2021");
    EXPECT_EQ(stats::NomeRapportoSpazi("19/01/2021"), "Spazi_determinati_al_19_01_2021");
}

// The whole window on the demo folder, as a scenario script drives it.
TEST_F(SpaziDeterminatiFinestra, ScenarioOnTheDemoFolder) {
    // This test does not call Apri: it writes the demo folder and then opens the archives, names
    // and restrictions itself. The files have to be there before ApriArchivi, and the windows
    // registered before the script opens one.
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    common::CaricaNomiRuote();
    common::SettaRestrizioni();
    stats::RegisterStatsWindows();
    const auto file = dir / "spazi demo.txt";
    const std::string out = Esegui("open frmSpaziDeterminati\n"
                                   "click frmSpaziDeterminati.cmdCalcola\n"
                                   "dump frmSpaziDeterminati.lblMax caption\n"
                                   "click frmSpaziDeterminati.cmdMaxStorici\n"
                                   "dump frmSpaziDeterminati.fraStorici visible\n"
                                   "answer printer 1\n"
                                   "click frmSpaziDeterminati.cmdStampa\n"
                                   "answer save \"" + file.string() + "\"\n"
                                   "click frmSpaziDeterminati.cmdPrintToFile\n"
                                   "dump messages\n");
    // A position of 0 means that the output begins with the caption, so nothing was dumped before
    // it.
    EXPECT_EQ(out.rfind("Max RS : n. ", 0), 0u) << out;
    EXPECT_NE(out.find("\nTrue\n"), std::string::npos) << out;
    // The script sets no date, so the window has to propose the last draw of the archive by
    // itself.
    EXPECT_EQ(common::ctx().IndiceFineRicerca, common::ctx().NumeroEstrazioni);
    EXPECT_EQ(f().lstStorici.ListCount(), 11);
    ASSERT_EQ(platform.Documents().size(), 1u);
    // One copy of the 90 rows, 30 to a page. The table is still there to print although the
    // historical maxima were searched in between.
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 3u);
    const std::string testo = ReadFile(file);
    // The same 98 lines as in the report on the random archive, here counted by their line breaks.
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 98) << out;
    EXPECT_TRUE(Messaggi().empty()) << out;
}

} // namespace
