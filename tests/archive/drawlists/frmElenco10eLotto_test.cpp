/*
 * Drives the 10eLotto draw list and its highlight dialog through simulated clicks, wheel turns and
 * a script, then checks labels, grid cells, the saved text file and the printout. A test fills
 * draws, edits the draws it cares about and opens the window last. The twenty numbers of a row are
 * derived from the Lotto wheels, so the tests plant Lotto records and read 10eLotto rows back. The
 * chosen numbers and their minimum live in archive::Scelta10eLotto(), which window and dialog
 * share, so SetUp clears it. Page checks rest on 36 rows with the newest draw in row 36.
 */
#include "ArchiviProva.h"

#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/Windows.h"
#include "archive/drawlists/frmElenco10eLotto.h"
#include "archive/drawlists/frmEvidenziaElenco10eLotto.h"
#include "archive/drawlists/modIndiceMensile.h"
#include "script/Runner.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <sstream>

using archive::frmElenco10eLotto;
using archive::frmEvidenziaElenco10eLotto;

namespace {

// The grid shows 10eLotto draws from Lotto draw 3862 on; its first page ends at 3897.
constexpr int Prima = 3862;

class Elenco10eLotto : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        archive::Scelta10eLotto() = {};
        common::ctx().GiocoCorrente = common::Gioco10eLotto;
    }
    // Lotto draws 1..quante; the draws from 3862 on are the ones shown.
    void Archivio(int quante) {
        // The 3901 random draws are built once and shared by the tests; draws receives a copy, so
        // edits made by one test never reach another. quante must not pass 3901, or the copied
        // range would run beyond the vector.
        static const std::vector<common::RecordEstrazione> tutte = prova::ArchivioCasuale(Prima + 39, "02/01/1871", 11);
        draws.assign(tutte.begin(), tutte.begin() + quante);
    }
    // Draw n (from 1) gets the first and second numbers of Bari to Venezia from primi,
    // pair by pair, so its 10eLotto numbers are primi when they are twenty distinct.
    void Dieci(int n, const std::vector<int>& primi) {
        auto& ruote = draws[static_cast<std::size_t>(n - 1)].Ruote;
        // Index i picks wheel i / 2 and place i % 2: i = 5 is the second number of the third
        // wheel, and twenty values fill wheels 0 to 9. The other places keep their random numbers.
        for (std::size_t i = 0; i < primi.size(); ++i) ruote[i / 2][i % 2] = static_cast<std::uint8_t>(primi[i]);
    }
    // Hands the archive over before showing the window, so a change to draws has to come before
    // this call to be seen in the grid.
    frmElenco10eLotto& Apri() {
        Lotto(draws);
        frmElenco10eLotto& f = ui::form<frmElenco10eLotto>();
        f.Show();
        return f;
    }
    // Rows and cells count from 1, twenty cells to a row: row 36 starts at cell 35 * 20 + 1 = 701.
    std::vector<std::string> Riga(const frmElenco10eLotto& f, int r) const {
        std::vector<std::string> v;
        for (int c = 1; c <= 20; ++c) v.push_back(f.lblGrid.Cell((r - 1) * 20 + c).Caption);
        return v;
    }
    static std::vector<std::string> Testi(std::initializer_list<int> n) {
        std::vector<std::string> v;
        for (int x : n) v.push_back(std::to_string(x));
        return v;
    }
    // Index 0 holds draw 1, so draw 3901 is draws[3900].
    std::vector<common::RecordEstrazione> draws;
};

TEST_F(Elenco10eLotto, DerivesTheDrawsAndPagesFromThe1946Page) {
    Archivio(Prima + 39); // draws up to 3901
    // Planted in falling order, while row 36 is expected from 1 to 20: the window has to sort what
    // it derives.
    Dieci(3901, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    // Nineteen distinct numbers: the third number of Bari makes the twentieth.
    Dieci(3900, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 1});
    draws[3899].Ruote[0][2] = 50;
    // Draw 3899 can't be derived: a second number is missing.
    draws[3898].Ruote[4][1] = 0;
    frmElenco10eLotto& f = Apri();
    EXPECT_EQ(f.Caption(), "Elenco estrazioni 10eLotto");
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "3.901");
    // The lowest position is the last draw of a full first page: 3862 + 36 - 1 = 3897.
    EXPECT_EQ(f.VScroll1.Min(), 3897);
    EXPECT_EQ(f.VScroll1.Value(), 3901);
    EXPECT_EQ(f.DTPickerA.Value(), prova::Data(draws.back()));
    EXPECT_EQ(Riga(f, 36), Testi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Riga(f, 35), Testi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 50}));
    EXPECT_EQ(Riga(f, 34), std::vector<std::string>(20, "0"));
    f.lblGrid.UserClickCell(33 * 20 + 1); // a "0" cell chooses nothing
    EXPECT_EQ(std::count(archive::Scelta10eLotto().NumeriEvidenziati.begin(),
                         archive::Scelta10eLotto().NumeriEvidenziati.end(), true),
              0);

    // One paging step: the button to press and the draw then expected in the last row. Steps run
    // in sequence, each starting where the one before it stopped.
    struct Passo {
        ui::CommandButton frmElenco10eLotto::*bottone;
        std::int32_t atteso;
    };
    // A page move stops at the ends instead of passing them: from 3901 a page back would be 3865
    // but gives 3897, and from 3897 a page forward would be 3933 but gives 3901.
    const Passo passi[] = {{&frmElenco10eLotto::cmdSuccessiva, 3901},    {&frmElenco10eLotto::cmdPrecedentePag, 3897},
                           {&frmElenco10eLotto::cmdPrecedente, 3897},    {&frmElenco10eLotto::cmdSuccesivaPag, 3901},
                           {&frmElenco10eLotto::cmdPrecedente, 3900},    {&frmElenco10eLotto::cmdUltima, 3901}};
    for (const Passo& p : passi) {
        EXPECT_TRUE((f.*p.bottone).UserClick());
        EXPECT_EQ(f.UltimaRiga(), p.atteso) << (f.*p.bottone).Name();
        EXPECT_EQ(f.VScroll1.Value(), p.atteso);
    }
    // A date before the first page's last draw shows the first page; one between two
    // draws shows the later draw last.
    f.DTPickerA.SetValue(prova::Data(draws[Prima + 2]));
    EXPECT_EQ(f.UltimaRiga(), 3897);
    EXPECT_EQ(f.lblNEstraz[1].Caption(), "3.862");
    f.VScroll1.UserMouseWheel(120); // towards older draws at the first page
    EXPECT_EQ(f.UltimaRiga(), 3897);
    f.DTPickerA.SetValue(prova::Data(draws[3898]) - 1);
    EXPECT_EQ(f.UltimaRiga(), 3899);
    // Reaching either end, by button, wheel or date, must not raise a message.
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(Elenco10eLotto, ShortArchiveShowsWhatExists) {
    // Archive of 3870 draws, nine of them shown: 3862 to 3870 fill rows 28 to 36 and the rows
    // above stay blank.
    Archivio(Prima + 8);
    frmElenco10eLotto& f = Apri();
    EXPECT_EQ(f.lblData[27].Caption(), "");
    EXPECT_EQ(f.lblNEstraz[28].Caption(), "3.862");
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "3.870");
    f.cmdPrecedentePag.UserClick();
    f.VScroll1.UserMouseWheel(120);
    EXPECT_EQ(f.lblNEstraz[28].Caption(), "3.862");
    EXPECT_NE(Riga(f, 28)[0], "0");
}

TEST_F(Elenco10eLotto, MarksChosenNumbersWhenTheRowHoldsTheMinimum) {
    Archivio(Prima + 39);
    // Each list ends up with twenty distinct numbers, so no third number is needed to complete a
    // row. They share 40 to 57; only con5e33 holds 5 and 33, and only con17 holds 17.
    std::vector<int> con5e33{5, 33}, con17{17}, altri;
    for (int n = 40; n < 58; ++n) {
        con5e33.push_back(n);
        con17.push_back(n);
        altri.push_back(n);
    }
    con17.push_back(58);
    altri.insert(altri.end(), {60, 61});
    // Overwrites the random numbers of the older draws, so that 5, 17 and 33 appear nowhere on the
    // page but in the last two rows.
    for (int d = Prima; d <= 3899; ++d) Dieci(d, altri);
    Dieci(3900, con5e33);
    Dieci(3901, con17);
    frmElenco10eLotto& f = Apri();
    f.cmdSettaggi.UserClick();
    frmEvidenziaElenco10eLotto& d = ui::form<frmEvidenziaElenco10eLotto>();
    // The dialog's table counts its cells from 0, so number n sits in cell n - 1, unlike the
    // grid's cells, which count from 1.
    for (int n : {5, 17, 33}) d.lblTabella.UserClickCell(n - 1);
    d.cboSorte.UserSet("Due");
    EXPECT_EQ(archive::Scelta10eLotto().SorteMinima, 2);
    // Cells 681 and 682 open row 35, draw 3900. It holds two chosen numbers and reaches the
    // minimum of 2; row 36 holds only 17 and must stay plain.
    const ui::GridCell& cinque = f.lblGrid.Cell(34 * 20 + 1);
    const ui::GridCell& trentatre = f.lblGrid.Cell(34 * 20 + 2);
    ASSERT_EQ(cinque.Caption, "5");
    ASSERT_EQ(trentatre.Caption, "33");
    EXPECT_TRUE(cinque.Bold && trentatre.Bold);
    EXPECT_EQ(cinque.BackColor, 0u);
    // The two marked numbers share a text colour but differ in background, so a colour pair
    // belongs to a number, not to the row.
    EXPECT_EQ(cinque.ForeColor, 65535u);
    EXPECT_EQ(trentatre.BackColor, 32768u);
    EXPECT_EQ(trentatre.ForeColor, 65535u);
    const ui::GridCell& diciassette = f.lblGrid.Cell(35 * 20 + 1);
    ASSERT_EQ(diciassette.Caption, "17");
    EXPECT_FALSE(diciassette.Bold);

    // A pass with no move swaps the stripes; a move by one keeps each draw's stripe.
    auto sfondo = [&f](int r) { return f.lblGrid.Cell((r - 1) * 20 + 20).BackColor; };
    const ui::Color prima = sfondo(36);
    f.cmdEvidenzia.Raise(f.cmdEvidenzia.Click);
    EXPECT_NE(sfondo(36), prima);
    f.cmdPrecedente.UserClick();
    // After one step back, row 35 shows draw 3899. A step forward moves that draw to row 34, which
    // must carry the same stripe.
    const ui::Color riga35 = sfondo(35);
    f.cmdSuccessiva.UserClick();
    EXPECT_EQ(sfondo(34), riga35);

    // Reopened, the dialog drops the choice and starts from "Uno".
    d.Unload();
    f.cmdSettaggi.UserClick();
    EXPECT_FALSE(archive::Scelta10eLotto().NumeriEvidenziati[5]);
    EXPECT_EQ(archive::Scelta10eLotto().SorteMinima, 1);
}

TEST_F(Elenco10eLotto, TextFileAndPrintoutColumns) {
    Archivio(Prima + 39);
    Dieci(3901, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 90});
    frmElenco10eLotto& f = Apri();
    f.chkIndice.UserClick();
    int fine = 0; // a row showing a month's last draw
    // Searches from the bottom row upwards and stops at the first index starting with U, the mark
    // of a month's last draw.
    for (int r = 36; r >= 1 && !fine; --r)
        if (f.lblIndice[r].Caption()[0] == 'U') fine = r;
    // Stops the test if no such row was found: with fine at 0 the line computed from it below
    // would be a wrong index.
    ASSERT_GT(fine, 0);

    const auto file = dir / "Elenco_estrazioni.txt";
    // The answer to the save dialog has to be waiting before the click that opens it.
    platform.AnswerSave(file.string());
    f.cmdPrintToFile.UserClick();
    const std::string scritto = testsupport::ReadFile(file);
    std::vector<std::string> righe;
    // Splits at each CR LF; text after the last one would be dropped, so the count of 42 covers
    // terminated lines only.
    for (std::size_t a = 0, b; (b = scritto.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(scritto.substr(a, b - a));
    // Three heading lines, 36 rows and a blank line after rows 9, 18 and 27.
    ASSERT_EQ(righe.size(), 42u);
    EXPECT_EQ(righe[1], " Data       Ind.  ESTRAZIONI");
    EXPECT_EQ(righe[2], std::string(80, ' '));
    const std::string& ultima = righe[41];
    ASSERT_EQ(ultima.size(), 80u);
    // Numbers are left-aligned in fields three columns wide starting at column 18, so the
    // twentieth starts at 18 + 19 * 3 = 75.
    EXPECT_EQ(ultima.substr(18, 3), "1  ");
    EXPECT_EQ(ultima.substr(75, 2), "90");
    const std::string indice = f.lblIndice[fine].Caption();
    // Turns a grid row into its line in the file by adding the heading and the blank lines passed
    // so far: row 20 would be 3 + 19 + 2 = 24.
    const std::size_t riga = 3 + static_cast<std::size_t>(fine - 1) + static_cast<std::size_t>((fine - 1) / 9);
    // The index is right-aligned and ends at column 14: a two-character one starts at 13, a
    // three-character one at 12.
    EXPECT_EQ(righe[riga].substr(15 - indice.size(), indice.size()), indice);

    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Orientation, ui::vbPRORPortrait);
    const std::string stampa = ui::Dump(platform.Documents()[0]);
    // The printed heading has one more blank between Data and Ind. than the heading in the file.
    EXPECT_NE(stampa.find(" Data        Ind.  ESTRAZIONI"), std::string::npos);
    // The row's trailing blanks would run past the printable width: the row ends at its last number.
    EXPECT_NE(stampa.find("\" " + vb::RTrim(ultima) + "\""), std::string::npos);
}

TEST_F(Elenco10eLotto, ScenarioScrollsHighlightsAndWritesTheFile) {
    Archivio(Prima + 39);
    std::vector<int> alti;
    for (int n = 40; n < 60; ++n) alti.push_back(n);
    // Keeps the numbers chosen through digit 1 out of the draws before the last, so the bold cells
    // come from draw 3901 alone.
    for (int d = Prima; d <= 3900; ++d) Dieci(d, alti);
    Dieci(3901, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 90});
    Lotto(draws);
    const std::string file = (dir / "Elenco_estrazioni.txt").string();
    std::ostringstream out;
    script::Runner runner(platform, dir.path());
    // Four numbers chosen stay below the minimum Cinque, so the first bold dump is an empty line;
    // Quattro then marks them. The save answer stands before cmdPrintToFile because that click
    // asks for the file.
    std::istringstream in(R"(open frmElenco10eLotto
click frmElenco10eLotto.cmdPrecedente
dump frmElenco10eLotto.VScroll1
wheel frmElenco10eLotto.VScroll1 -120
dump frmElenco10eLotto.lblNEstraz(36) caption
click frmElenco10eLotto.cmdSettaggi
click frmEvidenziaElenco10eLotto.cmdFormazione(7)
dump frmEvidenziaElenco10eLotto.cmdNumero(9) enabled
click frmEvidenziaElenco10eLotto.cmdNumero(1)
set frmEvidenziaElenco10eLotto.cboSorte Cinque
dump frmEvidenziaElenco10eLotto.lblSelezionati caption
dump frmElenco10eLotto.lblGrid bold
set frmEvidenziaElenco10eLotto.cboSorte Quattro
dump frmElenco10eLotto.lblGrid bold
answer save ")" + file + R"("
click frmElenco10eLotto.cmdPrintToFile
dump file Elenco_estrazioni.txt
)");
    EXPECT_EQ(runner.Run(in, out), 0) << out.str();
    // Radicali has no digit 9; digit 1 chooses 1, 10, 11 and 19, four in the last draw.
    const std::string atteso = "3900\n3.901\nFalse\n 4\n\n701:1 710:10 711:11 719:19\n";
    // Only the start of the output is compared whole, since the dumped file follows it. In row 36
    // number 1 is cell 701 and number 19 is cell 719.
    ASSERT_EQ(out.str().substr(0, atteso.size()), atteso);
    EXPECT_NE(out.str().find(" Data       Ind.  ESTRAZIONI"), std::string::npos);
}

} // namespace
