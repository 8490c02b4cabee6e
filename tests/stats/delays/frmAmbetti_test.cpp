// The ambetti of a series of numbers, driven as the user drives the window: the list,
// its count, the refusals, the printout and the text report.
#include "ScenarioAmbetti.h"

#include "archive/RigheStampate.h"
#include "stats/delays/frmAmbetti.h"
#include "ui/Constants.h"
#include "ui/Printer.h"

namespace {

class AmbettiGenera : public prova::ScenarioAmbetti {
protected:
    // This override replaces the inherited SetUp, so the base one has to be called explicitly, and
    // before the archive is opened.
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri({prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    }
    stats::frmAmbetti& f() { return ui::form<stats::frmAmbetti>(); }
    // The numbers into the boxes given (box, text), then "Genera ambetti".
    void Genera(const std::vector<std::pair<int, std::string>>& caselle) {
        std::string s = "open frmAmbetti\n";
        // All ten boxes are blanked first, otherwise numbers from an earlier call in the same test
        // would join the new series.
        for (int i = 0; i <= 9; ++i) s += "set frmAmbetti.txtNumero(" + std::to_string(i) + ") \"\"\n";
        for (const auto& [i, t] : caselle) s += "set frmAmbetti.txtNumero(" + std::to_string(i) + ") " + t + "\n";
        Esegui(s + "click frmAmbetti.Command1\n");
    }
    // Ten numbers no two of which are neighbours: 180 ambetti.
    void GeneraDieci() {
        // The values are 5, 10 ... 50. Ten numbers form 45 pairs, and each pair gives four
        // ambetti, either number with the two neighbours of the other: 45 x 4 = 180.
        std::vector<std::pair<int, std::string>> caselle;
        for (int i = 0; i <= 9; ++i) caselle.push_back({i, std::to_string(5 * (i + 1))});
        Genera(caselle);
    }
};

// The expected entries are in list order, with one-digit numbers padded to two places.
struct CasoSerie {
    std::vector<std::pair<int, std::string>> caselle;
    std::vector<std::string> voci;
};

TEST_F(AmbettiGenera, ListsTheAmbettiOfTheSortedSeries) {
    // Each number in ascending order is paired with the neighbours of the others, smaller number
    // first in the text. With 10, 20 and 30, the 10 gives 19, 21, 29 and 31, then the 20 gives 9,
    // 11, 29 and 31. A neighbour equal to the number itself is dropped, so 10 and 11 leave two
    // entries. Neighbours wrap round the end: the one below 1 is 90, hence 89 - 90.
    const CasoSerie casi[] = {
        {{{0, "30"}, {4, "10"}, {9, "20"}},
         {"10 - 19", "10 - 21", "10 - 29", "10 - 31", " 9 - 20", "11 - 20", "20 - 29", "20 - 31", " 9 - 30",
          "11 - 30", "19 - 30", "21 - 30"}},
        {{{0, "10"}, {1, "11"}}, {"10 - 12", " 9 - 11"}},
        {{{0, "89"}, {1, "1"}}, {" 1 - 88", " 1 - 90", "89 - 90", " 2 - 89"}},
        // 11 lies between 10 and 12: the pair of 5 and 11 comes twice.
        {{{0, "5"}, {1, "10"}, {2, "12"}},
         {" 5 -  9", " 5 - 11", " 5 - 11", " 5 - 13", " 4 - 10", " 6 - 10", "10 - 11", "10 - 13", " 4 - 12",
          " 6 - 12", " 9 - 12", "11 - 12"}},
        {{{3, "05"}}, {}},
        {{}, {}},
    };
    for (const CasoSerie& c : casi) {
        Genera(c.caselle);
        EXPECT_EQ(f().Voci(), c.voci);
        std::vector<std::string> lista;
        for (int k = 0; k < f().List1.ListCount(); ++k) lista.push_back(f().List1.List(k));
        EXPECT_EQ(lista, c.voci);
        // A series without ambetti still shows a count of 0; only cmdCancella, below, empties the
        // caption.
        EXPECT_EQ(f().lblCombinazioni.Caption(), "Ambetti:  " + std::to_string(c.voci.size()));
    }
    GeneraDieci();
    EXPECT_EQ(f().Voci().size(), 180u);
    Esegui("click frmAmbetti.cmdCancella\n");
    EXPECT_TRUE(f().Voci().empty());
    EXPECT_EQ(f().lblCombinazioni.Caption(), "");
    EXPECT_EQ(f().txtNumero[9].Text(), "");
}

TEST_F(AmbettiGenera, RefusesEqualNumbersAndNumbersOutOfRange) {
    // 10 and 30 give four ambetti, the count that must survive the refusals below.
    Genera({{0, "30"}, {1, "10"}});
    // Equality goes by value, so 5 and 05 clash as well. The search follows the first number of a
    // pair: the 7 of box 2 is met before the 5 of box 4, so box 8 gets the focus although box 6 is
    // an earlier repeat.
    Genera({{2, "7"}, {4, "5"}, {6, "05"}, {8, "7"}});
    EXPECT_EQ(Messaggi().back(), "Non sono ammessi numeri uguali!");
    EXPECT_EQ(f().ActiveControl(), &f().txtNumero[8]); // the second box of the first value repeated
    EXPECT_EQ(f().Voci().size(), 4u) << "the list keeps the last series";
    for (const char* t : {"0", "91", "ab"}) {
        int rifiuta = 0;
        f().txtNumero[3].SetText(t);
        // Validate is raised by hand and answers through its argument, where 1 means refused; the
        // variable starts from 0 for each text.
        f().txtNumero[3].Raise(f().txtNumero[3].Validate, rifiuta);
        EXPECT_EQ(rifiuta, 1) << t;
        EXPECT_EQ(Messaggi().back(), "inserisci un numero tra 1 e 90 !");
    }
    Genera({{0, "30"}, {5, "91"}});
    EXPECT_EQ(Messaggi().back(), "inserisci un numero tra 1 e 90 !");
    EXPECT_EQ(f().Voci().size(), 4u);
}

TEST_F(AmbettiGenera, PrintsEveryCopyOnItsOwnPageInFourColumns) {
    Esegui("open frmAmbetti\nclick frmAmbetti.cmdStampa\n");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty()) << "an empty list prints nothing";
    GeneraDieci();
    // The printout takes the entries and count the window listed, not the list now.
    f().List1.RemoveItem(0);
    f().lblCombinazioni.SetCaption("");
    // Two copies are asked for, which must come out as two pages of a single document.
    platform.AnswerPrinter(2);
    // A printout before it left the printer's font bold.
    ui::ThePrinter().Font.Bold = true;
    Esegui("click frmAmbetti.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u);
    for (const auto& pagina : pagine) {
        // get_if gives null when the first operation is not text, so the assertion below must come
        // before the font is read. Checking both pages shows that the inherited bold is gone from
        // the second copy too.
        const auto* titolo = std::get_if<ui::TextOp>(&pagina.Ops.at(0));
        ASSERT_NE(titolo, nullptr);
        EXPECT_FALSE(titolo->Font.Bold) << "the title is not bold";
        const auto righe = prova::RigheStampate(pagina);
        // Seven heading lines, then 180 entries in four columns, which makes 45 rows.
        ASSERT_EQ(righe.size(), 7u + 45u);
        EXPECT_EQ(righe[1], "  Quintara - Generazione ambetti da una serie di numeri");
        EXPECT_EQ(righe[3], "  Numeri :  5 10 15 20 25 30 35 40 45 50 ");
        EXPECT_EQ(righe[5], "  Ambetti:  180");
        // Columns are filled downwards, so the first row holds entries 1, 46, 91 and 136 and the
        // last one 45, 90, 135 and 180. Each number has 18 entries: entry 46 is the tenth of the
        // third number, 15 - 31.
        EXPECT_EQ(righe[7], "     5 -  9        15 - 31         4 - 30        26 - 40");
        EXPECT_EQ(righe[51], "    15 - 29        25 - 51        24 - 40        46 - 50");
    }
}

TEST_F(AmbettiGenera, TextReportKeepsBoxOrderAndTheWholeGrid) {
    Genera({{0, "30"}, {4, "10"}, {9, "20"}});
    const std::string file = (dir / "ambetti.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmAmbetti.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Generazione_ambetti");
    const std::string testo = testsupport::ReadFile(file);
    std::vector<std::string> righe;
    // Only text closed by a carriage return and line feed is collected, so a last line without
    // them would be missing from the count.
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(testo.substr(a, b - a));
    // The 45 rows are written even for 12 entries, here after six heading lines.
    ASSERT_EQ(righe.size(), 6u + 45u);
    EXPECT_EQ(righe[0], "Quintara - Generazione ambetti da una serie di numeri");
    // The heading follows the boxes, 30 10 20, while the entries below come from the sorted series
    // and begin with 10.
    EXPECT_EQ(righe[2], "Numeri : 30 10 20 ");
    EXPECT_EQ(righe[4], "Ambetti:  12");
    // Four blanks, seven characters of entry and 69 blanks make the full width of 80. The 12
    // entries all fit in the first column, so the other three stay blank.
    EXPECT_EQ(righe[6], "    10 - 19" + std::string(69, ' '));
    EXPECT_EQ(righe[50], std::string(80, ' '));
    // Cancelling the dialog writes nothing.
    std::filesystem::remove(file);
    // An empty file name stands for the cancelled dialog. The earlier report was removed first,
    // since it would otherwise still be found.
    platform.AnswerSave("");
    Esegui("click frmAmbetti.cmdPrintToFile\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
