// Printed documents written to PDF and read back with the PDF tools of poppler-utils.
#include "support/CartellaSolaLettura.h"
#include "GuiFixture.h"

#include "gui/DocumentPrinter.h"
#include "support/testsupport.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

#include <cctype>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>
#include <memory>
#include <optional>

using namespace ui;

namespace {

bool HaveTool(const char* tool) { return !testsupport::OutputOf(std::string("command -v ") + tool).empty(); }

class PdfPrinting : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        ASSERT_TRUE(HaveTool("pdfinfo") && HaveTool("pdftotext")) << "poppler-utils is needed (tools/install-deps.sh)";
    }
    // The text of a page, each run of blanks as one blank.
    std::string Text(const std::filesystem::path& pdf, int page) {
        std::string raw = testsupport::OutputOf("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf.string() + "' -");
        std::string text;
        for (char c : raw)
            if (!std::isspace(static_cast<unsigned char>(c)) || (!text.empty() && text.back() != ' ')) text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        return text;
    }
    testsupport::TempDir dir;
};

TEST_F(PdfPrinting, ATwoPageDocumentComesOutWithItsPagesAndText) {
    std::filesystem::path pdf = dir / "stampa.pdf";
    platform->SetPdfOutput(pdf.string());
    Printer printer;
    printer.SetSink(platform.get());
    printer.DocumentName = "Ritardi";
    printer.Font = Font{"Arial", 12, true};
    printer.CurrentX = 1440;
    printer.CurrentY = 1440;
    printer.Print("Ritardi per ruota");
    printer.Line(1440, 2000, 10000, 2000);
    printer.NewPage();
    printer.Font = Font{"Courier New", 10};
    printer.Print("Bari      12  45  78");
    printer.EndDoc();

    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::string info = testsupport::OutputOf("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Ritardi"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_NE(Text(pdf, 1).find("Ritardi per ruota"), std::string::npos) << Text(pdf, 1);
    EXPECT_NE(Text(pdf, 2).find("Bari 12 45 78"), std::string::npos) << Text(pdf, 2);
    EXPECT_EQ(Text(pdf, 2).find("Ritardi per ruota"), std::string::npos);
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path(), pdf) << "no temporary file is left behind";
}

// A page drawn from its very left edge, as the book's forecast printout draws its dates: the
// ink starts a sixth of an inch in, inside the printable area as a printer puts it, on a
// portrait and on a landscape page alike, the same origin as every other printout's.
TEST_F(PdfPrinting, EveryPageCountsFromThePrintableAreasCorner) {
    ASSERT_TRUE(HaveTool("pdftoppm"));
    for (const bool orizzontale : {false, true}) {
        const std::filesystem::path pdf = dir / (orizzontale ? "orizzontale.pdf" : "verticale.pdf");
        platform->SetPdfOutput(pdf.string());
        Printer printer;
        printer.SetSink(platform.get());
        printer.SetDevice(ThePrinter().Device());
        if (orizzontale) printer.SetOrientation(vbPRORLandscape);
        printer.Font = Font{"Courier New", 10, true};
        printer.CurrentX = 0;
        printer.CurrentY = 0;
        printer.Print("01/02/23 ##########");
        printer.EndDoc();
        // At 72 dpi a pixel is 20 twips: the origin stands 12 pixels in from either edge.
        const std::filesystem::path immagine = dir / (orizzontale ? "orizzontale" : "verticale");
        testsupport::OutputOf("pdftoppm -r 72 -gray -singlefile -f 1 -l 1 '" + pdf.string() + "' '" + immagine.string() + "'");
        std::ifstream in(immagine.string() + ".pgm", std::ios::binary);
        std::string magia;
        int w = 0, h = 0, massimo = 0;
        in >> magia >> w >> h >> massimo;
        in.get();
        std::vector<unsigned char> px(static_cast<std::size_t>(w * h));
        in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
        ASSERT_TRUE(in && w > 0) << "the page as an image";
        int x = w, y = h;
        for (int i = 0; i < w * h; ++i)
            if (px[static_cast<std::size_t>(i)] < 128) x = std::min(x, i % w), y = std::min(y, i / w);
        EXPECT_GE(x, 11) << "landscape " << orizzontale;
        EXPECT_LE(x, 16) << "landscape " << orizzontale;
        EXPECT_GE(y, 11) << "landscape " << orizzontale;
        EXPECT_LE(y, 22) << "landscape " << orizzontale;
    }
}

// A file makes no copies of its own: the document that asks two holds both, each whole after
// the one before; the next document, whose printout lays out its own copies, asks one again.
TEST_F(PdfPrinting, TheCopiesADocumentAsksAreAllInTheFileEachWhole) {
    const std::filesystem::path pdf = dir / "copie.pdf";
    platform->SetPdfOutput(pdf.string());
    Printer printer;
    printer.SetSink(platform.get());
    printer.SetCopies(2);
    printer.Font = Font{"Courier New", 10};
    printer.Print("Elenco giocate Pag. 1");
    printer.NewPage();
    printer.Print("Elenco giocate Pag. 2");
    printer.EndDoc();
    EXPECT_NE(testsupport::OutputOf("pdfinfo '" + pdf.string() + "'").find("Pages:           4"), std::string::npos);
    for (int page = 1; page <= 4; ++page)
        EXPECT_NE(Text(pdf, page).find("Pag. " + std::to_string((page - 1) % 2 + 1)), std::string::npos)
            << "sheet " << page << ": " << Text(pdf, page);

    for (int copy = 1; copy <= 2; ++copy) printer.Print("Ritardi copia " + std::to_string(copy));
    printer.EndDoc();
    EXPECT_NE(testsupport::OutputOf("pdfinfo '" + pdf.string() + "'").find("Pages:           1"), std::string::npos);
}

TEST_F(PdfPrinting, ALandscapePageLiesWiderThanHigh) {
    std::filesystem::path pdf = dir / "orizzontale.pdf";
    PrintDocument doc;
    doc.Name = "Tabellone";
    doc.Pages.push_back(PrintPage{16838, 11906, {TextOp{720, 720, "Tabellone analitico", Font{}, vbBlack}}});
    gui::WritePdf(doc, pdf.string());
    std::string info = testsupport::OutputOf("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(Text(pdf, 1).find("Tabellone analitico"), std::string::npos);
}

// The printer's error names the file and says why in Italian, as the print dialog does; nothing
// is left in the folder.
TEST_F(PdfPrinting, AFileThatCannotBeWrittenIsAPrinterErrorAndTheOldFileStays) {
    PrintDocument doc;
    doc.Pages.push_back(PrintPage{11906, 16838, {TextOp{720, 720, "x", Font{}, vbBlack}}});
    const std::filesystem::path sola = dir / "sola lettura";
    std::filesystem::create_directories(sola);
    std::filesystem::create_directories(dir / "occupata" / "stampa.pdf");
    std::optional<CartellaSolaLettura> bloccata;
    bloccata.emplace(sola);
    const std::string negato = ::geteuid() == 0 ? "operazione non permessa" : "permesso negato";
    struct Caso {
        std::filesystem::path file;
        std::string perche;
        bool prova;
    } casi[] = {
        {dir / "manca" / "stampa.pdf", "la cartella " + (dir / "manca").string() + " non esiste", true},
        {dir / "occupata" / "stampa.pdf", "al suo posto c'è una cartella", true},
        {sola / "stampa.pdf", "la cartella " + sola.string() + " non consente la scrittura (" + negato + ")",
         bloccata->Riuscita()},
    };
    for (const Caso& c : casi) {
        if (!c.prova) continue;
        try {
            gui::WritePdf(doc, c.file.string());
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const PrinterError& e) {
            EXPECT_EQ(e.Number, ErrPrinter);
            EXPECT_EQ(std::string(e.what()),
                      "Errore della stampante: il file " + c.file.string() + " non è scrivibile: " + c.perche);
        }
    }
    bloccata.reset();
    EXPECT_TRUE(std::filesystem::is_empty(sola));

    // A document with no pages writes nothing over a file that is there.
    std::filesystem::path old = dir / "vecchia.pdf";
    testsupport::WriteFile(old, "contenuto");
    gui::WritePdf(PrintDocument{}, old.string());
    EXPECT_EQ(testsupport::ReadFile(old), "contenuto");
}

TEST_F(PdfPrinting, PrintingAWindowPutsItsImageOnAPage) {
    std::filesystem::path pdf = dir / "finestra.pdf";
    platform->SetPdfOutput(pdf.string());
    Form& f = app().Adopt(std::make_unique<Form>("frmStampa"));
    f.SetBackColor(vbYellow);
    f.Show();
    PrintForm(f);
    std::string info = testsupport::OutputOf("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    // The page as an image: the window's yellow is on it.
    std::string ppm = testsupport::OutputOf("pdftoppm -r 20 -f 1 -l 1 '" + pdf.string() + "' | head -c 200000 | od -An -tu1 -v -w3 | sort | uniq -c | sort -rn | head -3");
    EXPECT_NE(ppm.find("255 255   0"), std::string::npos) << ppm;
}

} // namespace
