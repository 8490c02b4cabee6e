// Every print button of the three games, each set up as a user would for the longest list its
// window gives: a scenario file under scenari/ a button (docs/scripting.md lines), with what the
// printout promises in lines "#! word value" (scenari/README.md). Each runs on the demo folder
// twice: on the headless printer, and with the desktop backend's text metric and printer, as
// the program on the screen prints; every sheet must hold as the paper is read, the two records
// must be the same page for page, and the desktop backend's drawing of each sheet must put no
// ink outside the printable area. The printouts in the settings' print font run again at other
// fonts, with no text over another. QUINTARA_STAMPE_PDF=folder writes each case's paper there,
// and its record as text beside it (to compare the sheets of two builds).
#include "Fogli.h"

#include "app/Program.h"
#include "common/Context.h"
#include "gui/DocumentPrinter.h"
#include "gui/QtCanvas.h"
#include "gui/QtTextMeasurer.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"
#include "ui/OpsPainter.h"
#include "ui/Platform.h"
#include "ui/TextMetrics.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Scenario {
    std::string Nome; // its path under scenari/, without ".txt"
    std::string Righe;
    stampe::Attese Attese;
    bool CarattereStampa = false; // it prints in the settings' print font
};

fs::path Cartella() { return fs::path(QUINTARA_SOURCE_DIR) / "tests/gui/stampe/scenari"; }

Scenario Leggi(const fs::path& file) {
    Scenario s;
    s.Nome = fs::relative(file, Cartella()).replace_extension().generic_string();
    std::ifstream in(file);
    std::string riga;
    while (std::getline(in, riga)) {
        if (riga.rfind("#!", 0) == 0) {
            std::istringstream parole(riga.substr(2));
            std::string parola, resto;
            parole >> parola;
            std::getline(parole >> std::ws, resto);
            if (parola == "testata") s.Attese.Testata = resto;
            else if (parola == "pagina") s.Attese.Pagina = resto;
            else if (parola == "righe") s.Attese.Righe = std::regex(resto);
            else if (parola == "quante") s.Attese.RigheCopia = std::stoi(resto);
            else if (parola == "fogli-liberi") s.Attese.FogliLiberi = true;
            else if (parola == "carattere-stampa") s.CarattereStampa = true;
            else ADD_FAILURE() << file << ": unknown line " << riga;
            continue;
        }
        std::istringstream parole(riga);
        std::string a, b, n;
        if (parole >> a >> b >> n && a == "answer" && b == "printer") s.Attese.Copie = std::max(1, std::atoi(n.c_str()));
        s.Righe += riga + '\n';
    }
    return s;
}

std::vector<Scenario> Scenari() {
    std::vector<fs::path> files;
    if (fs::exists(Cartella()))
        for (const auto& e : fs::recursive_directory_iterator(Cartella()))
            if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Scenario> out;
    for (const auto& f : files) out.push_back(Leggi(f));
    return out;
}

// The demo folder, written once for the whole run and copied afresh for each scenario.
const fs::path& Demo() {
    static testsupport::TempDir dir;
    static const bool scritta = (demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed), true);
    (void)scritta;
    return dir.path();
}

struct Stampa {
    std::string Uscita; // what the scenario's lines printed
    std::vector<ui::PrintDocument> Documenti;
};

// Runs the scenario on a fresh copy of the demo folder. With desktop, the text metric and the
// printer are those the desktop backend installs.
Stampa Esegui(const Scenario& s, bool desktop) {
    testsupport::TempDir home;
    fs::copy(Demo(), home.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    common::ResetContext();
    ui::app().Reset();
    ui::HeadlessPlatform platform;
    ui::app().SetPlatform(&platform);
    setenv("QUINTARA_HOME", home.path().c_str(), 1);
    gui::QtTextMeasurer metrica;
    const ui::PrinterDevice prima = ui::ThePrinter().Device();
    // Each case starts from the printer as the program finds it, whatever font or paper the
    // case before left it with.
    static const ui::PrinterSettings iniziali = ui::ThePrinter().SaveSettings();
    ui::ThePrinter().RestoreSettings(iniziali);
    ui::ThePrinter().SetCopies(1);
    if (desktop) {
        ui::SetTextMeasurer(&metrica);
        ui::ThePrinter().SetDevice(gui::DispositivoStampa(prima));
    }
    Stampa out;
    {
        script::Runner runner(platform, home.path());
        quintara::StartHeadless(runner);
        std::istringstream in(s.Righe);
        std::ostringstream uscita;
        runner.Run(in, uscita);
        out.Uscita = uscita.str();
        quintara::Shutdown();
    }
    out.Documenti = platform.Documents();
    ui::SetTextMeasurer(nullptr);
    ui::ThePrinter().SetDevice(prima);
    ui::app().Reset();
    common::ResetContext();
    unsetenv("QUINTARA_HOME");
    return out;
}

// The sheets the desktop backend draws, at 72 dpi (20 twips a pixel), on an image a margin
// larger than the sheet on every side: the faults of ink outside the printable area.
std::vector<std::string> InchiostroFuori(const ui::PrintDocument& d) {
    constexpr double twipsPixel = 20;
    constexpr int bordo = 40; // pixels around the sheet
    std::vector<std::string> difetti;
    for (size_t i = 0; i < d.Pages.size(); ++i) {
        const ui::PrintPage& page = d.Pages[i];
        const int w = int(page.Width / twipsPixel) + 2 * bordo, h = int(page.Height / twipsPixel) + 2 * bordo;
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            const int origine = bordo + int(ui::PrintMargin / twipsPixel);
            painter.translate(origine, origine);
            gui::QtCanvas canvas(painter, w, h);
            ui::OpsScale scale;
            scale.PixelsPerTwip = 1 / twipsPixel;
            scale.PenPixels = 72.0 / (d.Dpi > 0 ? d.Dpi : 600);
            scale.LaidOutBy = &ui::PrintTextMeasurer();
            ui::PaintOps(canvas, page.Ops, scale);
        }
        // A pixel of anti-aliasing on either side of the area's edges is the pen's, not the text's.
        const int x0 = bordo + int(ui::PrintMargin / twipsPixel) - 1, y0 = x0;
        const int x1 = int((page.Width - ui::PrintMargin) / twipsPixel) + bordo + 1;
        const int y1 = int((page.Height - ui::PrintMargin) / twipsPixel) + bordo + 1;
        int fuori = 0, primaX = 0, primaY = 0;
        const QRgb bianco = qRgb(255, 255, 255);
        for (int y = 0; y < h; ++y) {
            const auto* riga = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const bool dentro = y >= y0 && y <= y1;
            for (int x = 0; x < w; ++x) {
                if (dentro && x == x0) x = x1 + 1; // the printable area itself
                if (x >= w || riga[x] == bianco) continue;
                if (fuori++ == 0) primaX = x, primaY = y;
            }
        }
        if (fuori > 0)
            difetti.push_back("sheet " + std::to_string(i + 1) + ": " + std::to_string(fuori) +
                              " pixels drawn outside the printable area, the first at " +
                              std::to_string(int((primaX - bordo) * twipsPixel)) + "," +
                              std::to_string(int((primaY - bordo) * twipsPixel)) + " twips from the sheet's corner");
    }
    return difetti;
}

std::string Elenco(const std::vector<std::string>& righe) {
    std::string out;
    for (size_t i = 0; i < righe.size() && i < 20; ++i) out += "  " + righe[i] + '\n';
    if (righe.size() > 20) out += "  ... " + std::to_string(righe.size() - 20) + " more\n";
    return out;
}

// A failing case names its scenario file.
[[maybe_unused]] void PrintTo(const Scenario& s, std::ostream* out) { *out << s.Nome; }

class OgniStampa : public ::testing::TestWithParam<Scenario> {};

TEST_P(OgniStampa, EverySheetHoldsOnTheRunnerAndOnTheDesktopPrinterAlike) {
    const Scenario& s = GetParam();
    const Stampa headless = Esegui(s, false);
    ASSERT_EQ(headless.Uscita.find("error"), std::string::npos) << headless.Uscita;
    const auto difetti = stampe::Difetti(headless.Documenti, s.Attese);
    EXPECT_TRUE(difetti.empty()) << s.Nome << ":\n" << Elenco(difetti);

    const Stampa desktop = Esegui(s, true);
    ASSERT_EQ(desktop.Documenti.size(), headless.Documenti.size());
    for (size_t d = 0; d < headless.Documenti.size(); ++d) {
        const auto& a = headless.Documenti[d].Pages;
        const auto& b = desktop.Documenti[d].Pages;
        ASSERT_EQ(b.size(), a.size()) << "document " << d + 1 << ": the desktop printer's sheets";
        // Equal operations dump alike: only sheets that differ are dumped, to show how.
        for (size_t p = 0; p < a.size(); ++p)
            if (b[p].Ops != a[p].Ops)
                ASSERT_EQ(ui::Dump(b[p].Ops), ui::Dump(a[p].Ops)) << "document " << d + 1 << ", sheet " << p + 1;
        // QUINTARA_STAMPE_PDF=folder keeps the paper of each case to look at, and its record.
        if (const char* pdf = std::getenv("QUINTARA_STAMPE_PDF")) {
            std::string nome = s.Nome;
            std::replace(nome.begin(), nome.end(), '/', '-');
            const std::string file = (fs::path(pdf) / (nome + "-" + std::to_string(d + 1))).string();
            gui::WritePdf(desktop.Documenti[d], file + ".pdf");
            std::ofstream(file + ".txt") << ui::Dump(desktop.Documenti[d]);
        }
        const auto inchiostro = InchiostroFuori(desktop.Documenti[d]);
        EXPECT_TRUE(inchiostro.empty()) << s.Nome << ", document " << d + 1 << ":\n" << Elenco(inchiostro);
    }
}

std::string NomeCaso(const ::testing::TestParamInfo<Scenario>& info) {
    std::string nome = info.param.Nome;
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Scenari, OgniStampa, ::testing::ValuesIn(Scenari()), NomeCaso);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OgniStampa);

// The printouts in the print font the user chooses (Estrazioni > Stampa, dettagliata, its font
// button), at fonts and sizes larger than the default and at a small one: no text is drawn over
// another, and every sheet holds as at the default font.
class OgniCarattere : public ::testing::TestWithParam<Scenario> {};

TEST_P(OgniCarattere, NoTextIsDrawnOverAnotherAtALargeOrASmallPrintFont) {
    const Scenario& s = GetParam();
    const std::pair<const char*, const char*> caratteri[] = {
        {"DejaVu Serif", "11"}, {"Courier New", "24"}, {"Arial Narrow", "6"}};
    for (const auto& [nome, dimensione] : caratteri) {
        SCOPED_TRACE(std::string(nome) + " " + dimensione);
        Scenario c = s;
        c.Righe = std::string("open frmStampaEstrazioni\nclick frmStampaEstrazioni.chkDettagliata\nanswer font \"") + nome +
                  "\" " + dimensione + "\nclick frmStampaEstrazioni.cmdFont\nclose frmStampaEstrazioni\n" + s.Righe;
        const Stampa stampa = Esegui(c, false);
        ASSERT_EQ(stampa.Uscita.find("error"), std::string::npos) << stampa.Uscita;
        ASSERT_FALSE(stampa.Documenti.empty());
        // The font chosen is the printout's (Courier New where it takes a fixed-pitch one).
        bool nelCarattere = false;
        for (const auto& d : stampa.Documenti)
            for (const auto& pagina : d.Pages)
                for (const auto& op : pagina.Ops)
                    if (const auto* t = std::get_if<ui::TextOp>(&op))
                        nelCarattere = nelCarattere || t->Font.Name == nome || t->Font.Name == "Courier New";
        EXPECT_TRUE(nelCarattere) << s.Nome;
        const auto sopra = stampe::Sovrapposti(stampa.Documenti);
        EXPECT_TRUE(sopra.empty()) << s.Nome << ": " << sopra.size() << " texts over another\n" << Elenco(sopra);
        const auto difetti = stampe::Difetti(stampa.Documenti, s.Attese);
        EXPECT_TRUE(difetti.empty()) << s.Nome << ":\n" << Elenco(difetti);
        if (const char* pdf = std::getenv("QUINTARA_STAMPE_PDF")) {
            std::string file = s.Nome + "-" + nome + "-" + dimensione;
            std::replace_if(file.begin(), file.end(), [](char c) { return c == '/' || c == ' '; }, '-');
            for (size_t d = 0; d < stampa.Documenti.size(); ++d)
                gui::WritePdf(stampa.Documenti[d], (fs::path(pdf) / (file + "-" + std::to_string(d + 1) + ".pdf")).string());
        }
    }
}

std::vector<Scenario> ScenariCarattere() {
    std::vector<Scenario> out;
    for (const Scenario& s : Scenari())
        if (s.CarattereStampa) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Scenari, OgniCarattere, ::testing::ValuesIn(ScenariCarattere()), NomeCaso);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OgniCarattere);

} // namespace
