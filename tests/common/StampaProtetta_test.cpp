// The printer guard every print button goes through, and the heading the text reports
// open with.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"

#include "common/CarattereStampa.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "ui/App.h"
#include "vb/vb.h"

namespace {

class StampanteGuasta : public ui::HeadlessPlatform {
public:
    void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
};

using StampaProtetta = prova::Cartella;

TEST_F(StampaProtetta, AFailedJobIsToldAsTheWindowTellsItAndDropped) {
    using common::AvvisoStampa;
    struct Caso {
        AvvisoStampa avviso;
        const char* testo; // nullptr: no box
        const char* titolo;
    } casi[] = {
        {AvvisoStampa::NumeroETesto, "Errore 482 Errore della stampante", "Errore"},
        {AvvisoStampa::Testo, "Errore della stampante", "Errore"},
        {AvvisoStampa::Nessuno, nullptr, nullptr},
        // The program's box names the failure and the window; its log line is the reporter's own.
        {AvvisoStampa::Programma, "Errore della stampante\r\n Elenco estrazioni", "Errore inatteso"},
    };
    for (const Caso& c : casi) {
        StampanteGuasta guasta;
        ui::app().SetPlatform(&guasta);
        const bool stampata =
            common::StampaConDialogo([](ui::Printer& p, int) { p.Print("prima"); }, c.avviso, "Elenco estrazioni");
        ui::app().SetPlatform(&platform);
        EXPECT_FALSE(stampata);
        const auto box = guasta.EventsOf("MsgBox");
        if (!c.testo) {
            EXPECT_TRUE(box.empty());
            continue;
        }
        ASSERT_EQ(box.size(), 1u) << c.testo;
        if (c.avviso == AvvisoStampa::Programma)
            EXPECT_NE(box[0].args[0].find(c.testo), std::string::npos) << box[0].args[0];
        else
            EXPECT_EQ(box[0].args[0], c.testo);
        EXPECT_EQ(box[0].args[2], c.titolo);
    }
    // Nothing of the failed jobs is left on the next one's page.
    EXPECT_TRUE(common::StampaConDialogo([](ui::Printer& p, int) { p.Print("dopo"); }));
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 1u);

    // An error of no printer kind goes on to the window's reporter, except from the silent windows.
    const auto trabocca = [](ui::Printer& p, int) {
        p.Print("troppo");
        throw vb::Overflow{};
    };
    EXPECT_THROW(common::StampaConDialogo(trabocca), vb::Overflow);
    EXPECT_FALSE(common::StampaConDialogo(trabocca, AvvisoStampa::Nessuno));
    EXPECT_EQ(platform.Documents().size(), 1u);

    platform.AnswerPrinter(0); // cancelled: nothing printed, nothing said
    EXPECT_FALSE(common::StampaConDialogo([](ui::Printer& p, int) { p.Print("annullata"); }));
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(StampaProtetta, AJobThatTurnsThePageGivesThePrinterBackUpright) {
    ui::Printer& stampante = ui::ThePrinter();
    ASSERT_EQ(stampante.Orientation(), ui::vbPRORPortrait);
    const auto orizzontale = [](ui::Printer& p, int) {
        p.SetOrientation(ui::vbPRORLandscape);
        p.Print("larga");
    };
    EXPECT_TRUE(common::StampaConDialogo(orizzontale));
    EXPECT_EQ(stampante.Orientation(), ui::vbPRORPortrait);
    // A failed landscape job too.
    StampanteGuasta guasta;
    ui::app().SetPlatform(&guasta);
    EXPECT_FALSE(common::StampaConDialogo(orizzontale));
    ui::app().SetPlatform(&platform);
    EXPECT_EQ(stampante.Orientation(), ui::vbPRORPortrait);
}

TEST(TestataRapporto, GroupsOfCentredTextsBetweenLinesOfTenBlanks) {
    const std::string dieci(10, ' ');
    EXPECT_EQ(common::TestataRapporto({{"Titolo"}, {"Ruote", ""}}),
              (std::vector<std::string>{dieci, vb::Centrato("Titolo"), dieci, vb::Centrato("Ruote"), std::string(40, ' '),
                                        dieci}));
    EXPECT_EQ(common::TestataRapporto({}), std::vector<std::string>{dieci});
}

// Print columns are characters: a "€" or an accented letter before a column, or in the text
// placed, takes one column whatever its bytes.
TEST(MettiInColonna, ColumnsCountCharactersNotBytes) {
    const std::string euro = "\xE2\x82\xAC", i = "\xC3\xAC";
    struct Caso {
        std::string riga;
        std::ptrdiff_t colonna;
        std::string testo, attesa;
    } casi[] = {
        {"", 3, "ab", "  ab"},
        {"  " + euro + " 2,00", 12, "Pag. 1", "  " + euro + " 2,00   Pag. 1"},
        {"gioved" + i + " 5", 11, "x", "gioved" + i + " 5 x"},
        {"abcdef", 2, euro + i, "a" + euro + i + "def"},   // over the line: two characters for two
        {"a" + euro + "cdef", 3, "XY", "a" + euro + "XYef"}, // over a line holding "€"
        {"a" + euro + i, 2, "xyz", "axyz"},                  // past the end: the line grows
        {"abc", 0, "Z", "Zbc"},                               // below column 1 is column 1
    };
    for (Caso c : casi) {
        common::MettiInColonna(c.riga, c.colonna, c.testo);
        EXPECT_EQ(c.riga, c.attesa) << c.colonna << " " << c.testo;
        EXPECT_EQ(vb::Len(c.riga), vb::Len(c.attesa));
    }
    std::string riga = "Tot. " + euro;
    common::MettiAllineato(riga, 14, "gioved" + i);
    EXPECT_EQ(riga, "Tot. " + euro + " gioved" + i) << "ends at column 14";
    // Blanks up to a column: the next text appended starts there.
    std::string giorno = "gioved" + i;
    common::RiempiFinoAColonna(giorno, 10);
    EXPECT_EQ(giorno, "gioved" + i + "  ");
    common::RiempiFinoAColonna(giorno, 5);
    EXPECT_EQ(giorno, "gioved" + i + "  ") << "a line past the column stays as it is";
}

// Centred over 100 columns on characters: "giovedì" takes seven columns, not its eight bytes.
TEST(TestataRapporto, CentredOverAHundredColumnsOnCharactersAndLinesCutOnCharacters) {
    const std::string i = "\xC3\xAC", euro = "\xE2\x82\xAC";
    struct Caso {
        std::string testo;
        int colonna;
    } casi[] = {
        {"gioved" + i, 46},         // (100 - 7) / 2 = 46.5: the even 46
        {"gioved" + i + " 1", 46},  // 9 characters: 45.5, the even 46
        {euro + " 2,00", 47},       // 6 characters: 47
        {std::string(37, 'x'), 32}, // 31.5: the even 32
        {std::string(120, 'x'), 1}, // wider than the line
    };
    for (const Caso& c : casi) EXPECT_EQ(common::ColonnaCentrataSuCento(c.testo), c.colonna) << c.testo;

    std::string riga = "gioved" + i + euro + "abc";
    common::TagliaACaratteri(riga, 8);
    EXPECT_EQ(riga, "gioved" + i + euro);
    common::TagliaACaratteri(riga, 20);
    EXPECT_EQ(riga, "gioved" + i + euro) << "a shorter line stays as it is";
}

// "Pag. n" at column 128 where the page holds it there, on a portrait page the last column
// from which it still ends inside the printable width: never off the paper.
TEST_F(StampaProtetta, ThePageNumberEndsInsideThePageInEitherOrientation) {
    struct Caso {
        int orientamento, pagina;
        const char* testo;
        int colonna; // 0: inside the page, wherever that is
    } casi[] = {
        {ui::vbPRORLandscape, 1, "Pag. 1", 128},
        {ui::vbPRORLandscape, 12, "Pag. 12", 128},
        {ui::vbPRORPortrait, 1, "Pag. 1", 0},
        {ui::vbPRORPortrait, 12, "Pag. 12", 0},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(common::StampaConDialogo([&](ui::Printer& p, int) {
            p.SetOrientation(c.orientamento);
            p.Font = ui::Font{"Courier New", 10};
            common::StampaNumeroPagina(p, c.pagina);
        }));
        const ui::PrintPage& pagina = platform.Documents().back().Pages.back();
        ASSERT_EQ(prova::TestiDellaPagina(pagina), std::vector<std::string>{c.testo});
        const ui::TextOp* testo = nullptr;
        for (const ui::DrawOp& op : pagina.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op)) testo = t;
        const ui::TextOp& numero = *testo;
        // Printed texts are measured by the printer's own metric, from the printable area's
        // corner: its right edge lies a margin inside the sheet's.
        const auto& m = ui::PrintTextMeasurer();
        const double passo = m.AverageCharWidth(numero.Font);
        const double fine = numero.X + m.LineWidth(numero.Text, numero.Font);
        const double bordo = pagina.Width - 2 * ui::PrintMargin;
        EXPECT_LE(fine, bordo) << c.testo << " at x " << numero.X;
        if (c.colonna > 0) EXPECT_DOUBLE_EQ(numero.X, (c.colonna - 1) * passo) << c.testo;
        else EXPECT_GT(fine + passo, bordo) << c.testo << ": the last column that holds it";
    }
}

// A grid printout places its characters in slots fitted to a regular weight: a bold left on
// the printer by the printout before does not carry into it.
TEST(CarattereGriglia, TheGridPrintsInARegularWeightWhateverPrintedBefore) {
    ui::Printer p;
    p.Font.Bold = true;
    common::CarattereGriglia(p, "Arial Narrow", 9);
    EXPECT_FALSE(p.Font.Bold);
}

} // namespace
