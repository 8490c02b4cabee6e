/*
 * Exercises the Lotto draw list: paging, date jumps, the wheel, the monthly index, copying,
 * saving, printing and marking. Most tests open the window on a generated archive and compare it
 * with the estrazioni vector; the others store a few handmade draws whose numbers make the
 * expected result plain. The window shows 36 rows with the latest draw at the bottom, and paging
 * stops at the ends of the archive. The numbers chosen for marking are kept in
 * archive::SceltaLotto(), beyond the life of a window, so SetUp resets them.
 */
#include "ArchiviProva.h"

#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/Windows.h"
#include "archive/drawlists/frmElenco.h"
#include "script/Runner.h"
#include "support/testsupport.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <sstream>

using archive::frmElenco;

namespace {

class Elenco : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        archive::SceltaLotto() = {};
    }
    // Keeps the generated draws in estrazioni, where draw n is at index n - 1, so a test can work
    // out what the window should show.
    frmElenco& Apri(int quante) {
        estrazioni = prova::ArchivioCasuale(quante, "02/01/1990", 7);
        Lotto(estrazioni);
        frmElenco& f = ui::form<frmElenco>();
        f.Show();
        return f;
    }
    // A row has 55 cells, five numbers for each of the eleven wheels. Row 36 starts at cell 35 *
    // 55 + 1 = 1926, and column 55 is the fifth number of the last wheel.
    static std::string Cella(const frmElenco& f, int r, int col) { return f.lblGrid.Cell((r - 1) * 55 + col).Caption; }
    std::vector<common::RecordEstrazione> estrazioni;
};

TEST_F(Elenco, OpensOnTheLatestDrawsAndPagesWithinTheArchive) {
    frmElenco& f = Apri(50);
    EXPECT_EQ(f.Caption(), "Elenco estrazioni");
    EXPECT_EQ(f.lblRuota[1].Caption(), "Bari");
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "50");
    // Fifty draws in 36 rows: row 1 shows draw 50 - 36 + 1 = 15.
    EXPECT_EQ(f.lblNEstraz[1].Caption(), "15");
    EXPECT_EQ(f.VScroll1.Max(), 50);
    EXPECT_EQ(f.VScroll1.Value(), 50);
    EXPECT_EQ(f.DTPickerA.Value(), prova::Data(estrazioni.back()));
    EXPECT_EQ(Cella(f, 36, 1), std::to_string(int(estrazioni[49].Ruote[0][0])));
    EXPECT_EQ(Cella(f, 36, 55), std::to_string(int(estrazioni[49].Ruote[10][4])));

    struct Passo {
        ui::CommandButton frmElenco::*bottone;
        std::int32_t atteso;
    };
    // Each step goes on from the one before. A page back from 49 would reach 13, but the last row
    // stops at 36, the smallest position that fills the grid; a page forward from 36 stops at 50.
    const Passo passi[] = {{&frmElenco::cmdSuccessiva, 50},   {&frmElenco::cmdPrecedente, 49},
                           {&frmElenco::cmdPrecedentePag, 36}, {&frmElenco::cmdPrecedente, 36},
                           {&frmElenco::cmdSuccesivaPag, 50},  {&frmElenco::cmdPrecedentePag, 36},
                           {&frmElenco::cmdUltima, 50}};
    for (const Passo& p : passi) {
        EXPECT_TRUE((f.*p.bottone).UserClick());
        EXPECT_EQ(f.UltimaRiga(), p.atteso) << (f.*p.bottone).Name();
        EXPECT_EQ(f.VScroll1.Value(), p.atteso);
        // The date picker follows the draw in the last row after every kind of move.
        EXPECT_EQ(f.DTPickerA.Value(), prova::Data(estrazioni[static_cast<std::size_t>(p.atteso - 1)]));
    }
    // The scroll bar at 1 shows the first 36 draws and settles on 36.
    f.VScroll1.SetValue(1);
    EXPECT_EQ(f.lblNEstraz[1].Caption(), "1");
    EXPECT_EQ(f.VScroll1.Value(), 36);
    // A date between two draws lands on the later one.
    f.DTPickerA.SetValue(prova::Data(estrazioni[44]) - 1);
    EXPECT_EQ(f.UltimaRiga(), 45);
}

// Among the first 36 draws the grid stays on draws 1-36 while the picker shows the draw
// found, however the grid stood before the jump.
TEST_F(Elenco, DateJumpAmongTheFirstDrawsShowsTheDrawFound) {
    frmElenco& f = Apri(50);
    // One jump: the position before it, the date entered and the draw the picker must then show.
    struct Caso {
        std::int32_t prima; // the last-row draw before the jump
        std::int32_t data;
        std::int32_t trovata;
    };
    // The first two cases start with the grid already on draws 1 to 36, so nothing scrolls and the
    // picker must still change. The last two start at 50 and 40 and have to scroll back as well.
    const Caso casi[] = {{36, prova::Data(estrazioni[4]), 5},
                         {36, prova::Data(estrazioni[3]) - 1, 4}, // between draws 3 and 4: the later
                         {50, prova::Data(estrazioni[0]), 1},
                         {40, prova::Data(estrazioni[35]), 36}};
    for (const Caso& c : casi) {
        f.VScroll1.SetValue(c.prima);
        // Makes sure the starting position was really reached; otherwise a case could pass without
        // testing its jump.
        ASSERT_EQ(f.UltimaRiga(), c.prima);
        f.DTPickerA.SetValue(c.data);
        // The picker and the last row differ here: for draw 5 the picker shows its date while row
        // 36 still holds draw 36.
        EXPECT_EQ(f.DTPickerA.Value(), prova::Data(estrazioni[static_cast<std::size_t>(c.trovata - 1)])) << c.trovata;
        EXPECT_EQ(f.UltimaRiga(), 36) << c.trovata;
        EXPECT_EQ(f.VScroll1.Value(), 36);
        EXPECT_EQ(f.lblNEstraz[1].Caption(), "1");
    }
}

TEST_F(Elenco, WheelMovesOneDrawOnlyWhileTheScrollBarHasTheFocus) {
    frmElenco& f = Apri(50);
    f.VScroll1.SetFocus();
    // Two notches in one turn still move a single draw: the direction counts, not the amount.
    EXPECT_TRUE(f.VScroll1.UserMouseWheel(240));
    EXPECT_EQ(f.UltimaRiga(), 49);
    f.VScroll1.UserMouseWheel(0); // no turn counts as away from the user
    EXPECT_EQ(f.UltimaRiga(), 48);
    f.VScroll1.UserMouseWheel(-120);
    EXPECT_EQ(f.UltimaRiga(), 49);
    f.VScroll1.UserMouseWheel(-30); // a touchpad's part of a notch towards the user
    EXPECT_EQ(f.UltimaRiga(), 50);
    f.VScroll1.UserMouseWheel(30);
    EXPECT_EQ(f.UltimaRiga(), 49);
    f.cmdUltima.SetFocus();
    // With the focus on a button the wheel must not move the list, so draw 49 stays last.
    f.cmdUltima.UserMouseWheel(120);
    EXPECT_EQ(f.UltimaRiga(), 49);
    f.Unload();

    // In compatible mode the scroll bar leaves the wheel unhandled even with the focus. The first
    // window is unloaded before the mode changes, and a new one is opened under it.
    common::ctx().ModalitaCompatibile = true;
    frmElenco& g = ui::form<frmElenco>();
    g.Show();
    g.VScroll1.SetFocus();
    EXPECT_FALSE(g.VScroll1.UserMouseWheel(120));
    EXPECT_EQ(g.UltimaRiga(), 50);
}

TEST_F(Elenco, ShortArchiveShowsWhatExists) {
    // Ten draws fill rows 27 to 36; paging back or setting the scroll bar to 1 must not push them
    // off the bottom.
    frmElenco& f = Apri(10);
    EXPECT_EQ(f.lblData[26].Caption(), "");
    EXPECT_EQ(f.lblNEstraz[27].Caption(), "1");
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "10");
    f.cmdPrecedentePag.UserClick();
    EXPECT_EQ(f.lblNEstraz[27].Caption(), "1");
    f.VScroll1.SetValue(1);
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "10");
}

TEST_F(Elenco, MonthlyIndexColumnMarksTheMonthsLastDraw) {
    Lotto({prova::Estrazione("28/03/2024", {}, 30), prova::Estrazione("30/03/2024", {}, 31),
           prova::Estrazione("02/04/2024", {}, 32)});
    frmElenco& f = ui::form<frmElenco>();
    f.Show();
    // Until the box is clicked the column shows the draw's number within the year, the last
    // argument given above.
    EXPECT_EQ(f.lblIndice[36].Caption(), "32");
    f.chkIndice.UserClick();
    EXPECT_EQ(f.chkIndice.Caption(), "Indice mensile");
    EXPECT_EQ(f.lblIndice[34].Caption(), "1");
    // Draw 2 of March gets the U because the draw after it falls in April. The April draw has none
    // after it and shows a plain 1.
    EXPECT_EQ(f.lblIndice[35].Caption(), "U2");
    EXPECT_EQ(f.lblIndice[36].Caption(), "1");
    EXPECT_EQ(f.lblGiornoSettimana[35].Caption(), "Sab");
}

TEST_F(Elenco, CopiesPrintsAndWritesTheRows) {
    frmElenco& f = Apri(40);
    // The copy, the file and the printout take the page the window wrote, whatever its labels show.
    const std::string data36 = f.lblData[36].Caption();
    for (int i = 1; i <= f.lblGrid.CellCount(); ++i) f.lblGrid.SetCaption(i, "77");
    for (int r = 1; r <= 36; ++r) {
        f.lblData[r].SetCaption(r < 30 ? "" : "x");
        f.lblIndice[r].SetCaption("9");
    }
    f.lblData[36].UserClick();
    const std::string testo = platform.ClipboardText();
    // 55 numbers separated by tabs give 54 tabs, with none after the last number.
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\t'), 54);
    EXPECT_EQ(testo.substr(0, testo.find('\t')), std::to_string(int(estrazioni[39].Ruote[0][0])));
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "Estrazione del " + data36 + " copiata negli appunti!");

    const auto file = dir / "Elenco_estrazioni.txt";
    // The file already exists, so saving asks before replacing it. Both answers have to be ready
    // before the click.
    testsupport::WriteFile(file, "old");
    platform.AnswerSave(file.string());
    platform.AnswerMsgBox(ui::vbYes);
    f.cmdPrintToFile.UserClick();
    const std::string scritto = testsupport::ReadFile(file);
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; (b = scritto.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(scritto.substr(a, b - a));
    // Three heading lines, 36 rows and three blank separators, which makes row 36 the line at
    // index 41.
    ASSERT_EQ(righe.size(), 42u);
    const std::string vuota(195, ' ');
    EXPECT_EQ(righe[0], vuota);
    EXPECT_EQ(righe[1].size(), 193u);
    EXPECT_EQ(righe[1].substr(0, 21), "Data        Ind  BARI");
    // Each wheel takes 16 columns from column 17, so the eleventh heading starts at 17 + 10 * 16 =
    // 177.
    EXPECT_EQ(righe[1].substr(177, 9), "NAZIONALE");
    EXPECT_EQ(righe[2], vuota);
    // Separators follow each nine rows but the last: 3 + 9 = 12, and then every ten lines.
    for (std::size_t i : {12u, 22u, 32u}) EXPECT_EQ(righe[i], vuota) << i;
    const std::string& ultima = righe[41];
    ASSERT_EQ(ultima.size(), 195u);
    EXPECT_EQ(ultima.substr(0, 10), data36);
    EXPECT_EQ(vb::Val(ultima.substr(12, 3)), estrazioni[39].NumeroAnno);
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            // Column of number p of wheel w: w = 2, p = 3 gives 17 + 16 + 6 = 39.
            const std::size_t col = static_cast<std::size_t>(17 + 16 * (w - 1) + 3 * (p - 1));
            EXPECT_EQ(vb::Val(ultima.substr(col, 2)), estrazioni[39].Ruote[w - 1][p - 1]) << w << "/" << p;
            // Val would accept a leading blank, so this also checks that the number is
            // left-aligned in its field.
            EXPECT_NE(ultima[col], ' ');
        }

    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Orientation, ui::vbPRORLandscape);
    EXPECT_NE(ui::Dump(platform.Documents()[0]).find(" " + righe[1]), std::string::npos);
    // The printout is landscape, but the shared printer must be back in portrait afterwards for
    // whatever prints next.
    EXPECT_EQ(ui::ThePrinter().Orientation(), ui::vbPRORPortrait);
    // With the answer 0 nothing is printed, so the number of documents stays at one.
    platform.AnswerPrinter(0);
    f.cmdStampa.UserClick();
    EXPECT_EQ(platform.Documents().size(), 1u);
}

TEST_F(Elenco, SelectionMarksOnlyWheelsReachingTheMinimumSorte) {
    std::vector<common::RecordEstrazione> d;
    // These draws never hold 5 or 7, so only the last draw, in row 36, can be marked.
    for (int i = 0; i < 36; ++i) d.push_back(prova::Estrazione("02/01/1990", {{1, 2, 3, 4, 6}}));
    d.push_back(prova::Estrazione("04/01/1990", {{5, 7, 8, 9, 10}, {5, 11, 12, 13, 14}}));
    Lotto(d, false);
    frmElenco& f = ui::form<frmElenco>();
    f.Show();
    // The dialog is not opened here, so the minimum is set directly in the shared choice before
    // the clicks.
    archive::SceltaLotto().SorteMinima = 2;
    f.lblGrid.SetCaption(35 * 55 + 1, "77"); // a click chooses the number the window wrote there
    f.lblGrid.UserClickCell(35 * 55 + 1); // 5 on Bari
    f.lblGrid.UserClickCell(35 * 55 + 2); // 7 on Bari
    EXPECT_TRUE(archive::SceltaLotto().NumeriEvidenziati[5]);
    EXPECT_TRUE(f.lblGrid.Cell(35 * 55 + 1).Bold);
    EXPECT_TRUE(f.lblGrid.Cell(35 * 55 + 2).Bold);
    // Cell 1931 is the first number of the second wheel, where 5 is the only chosen number and the
    // minimum of 2 is not reached. The count is made wheel by wheel, not over the whole row.
    EXPECT_FALSE(f.lblGrid.Cell(35 * 55 + 6).Bold); // 5 alone on Cagliari
    archive::SceltaLotto().SorteMinima = 1;
    f.cmdEvidenzia.Raise(f.cmdEvidenzia.Click); // as the dialog presses it
    EXPECT_TRUE(f.lblGrid.Cell(35 * 55 + 6).Bold);
}

TEST_F(Elenco, DrawIndexesBeyondSixteenBits) {
    // More draws than a signed 16-bit index can hold, whose limit is 32767.
    std::vector<common::RecordEstrazione> d(33000, prova::EstrazioneUguale("02/01/1990", {1, 2, 3, 4, 5}));
    // Index 32799 is draw 32800. The unique 77 shows that the grid reads that very record and not
    // one at a truncated index.
    d[32799].Ruote[0][0] = 77;
    Lotto(d, false);
    frmElenco& f = ui::form<frmElenco>();
    f.Show();
    EXPECT_EQ(f.VScroll1.Max(), 33000);
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "33.000");
    f.VScroll1.SetValue(32800);
    EXPECT_EQ(f.UltimaRiga(), 32800);
    EXPECT_EQ(Cella(f, 36, 1), "77");
    f.VScroll1.SetFocus();
    f.VScroll1.UserMouseWheel(-120);
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "32.801");
}

TEST_F(Elenco, ScenarioScrollsAndHighlights) {
    std::vector<common::RecordEstrazione> d;
    for (int i = 0; i < 39; ++i) d.push_back(prova::EstrazioneUguale("02/01/1990", {1, 2, 3, 4, 5}));
    // 60 comes out on two wheels and 61 only on the first, so raising the minimum to two separates
    // them.
    d.push_back(prova::Estrazione("04/01/1990", {{60, 61, 7, 8, 9}, {60, 62, 10, 11, 12}}));
    Lotto(d, false);
    script::Runner runner(platform, dir.path());
    // Table cells 59 and 60 are the numbers 60 and 61. Entry #1 of the combo asks for two, which
    // drops cell 1931; one step back then scrolls the marked draw off the bottom, so the last dump
    // is empty.
    std::istringstream in(R"(open frmElenco
wheel frmElenco.VScroll1 120
dump frmElenco.lblNEstraz(36) caption
set frmElenco.VScroll1 40
click frmElenco.cmdSettaggi
click frmEvidenziaElenco.lblTabella 59
click frmEvidenziaElenco.lblTabella 60
dump frmElenco.lblGrid bold
set frmEvidenziaElenco.cboSorte #1
dump frmElenco.lblGrid bold
click frmElenco.cmdPrecedente
dump frmElenco.lblGrid bold
)");
    std::ostringstream out;
    EXPECT_EQ(runner.Run(in, out), 0) << out.str();
    EXPECT_EQ(out.str(), "39\n1926:60 1927:61 1931:60\n1926:60 1927:61\n\n");
}

} // namespace
