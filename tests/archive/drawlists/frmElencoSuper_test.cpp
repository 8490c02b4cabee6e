/*
 * Checks the SuperEnalotto draw list and its highlight dialog: paging, date jumps, marking, the
 * text file and the printout. The fixture writes an archive whose draws count from 3966 on, opens
 * the window and compares its labels and cells with the draws vector. The six numbers are marked
 * only when enough of them are chosen, while the jolly follows its own checkbox. The choice is
 * held in archive::SceltaSuper(), outside both windows, so it outlives them and SetUp has to clear
 * it. Tests that change draws by hand must store them again before the window opens.
 */
#include "ArchiviProva.h"

#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/Windows.h"
#include "archive/drawlists/frmElencoSuper.h"
#include "archive/drawlists/frmEvidenziaElencoSuper.h"
#include "archive/drawlists/modIndiceMensile.h"
#include "common/SuperEnalotto.h"
#include "script/Runner.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <sstream>

using archive::frmElencoSuper;
using archive::frmEvidenziaElencoSuper;

namespace {

// Records before 04/01/1947 (draw 3966) are never shown: they are filler here.
constexpr int Riempitivo = common::EstrazioneInizio1947 - 1;

class ElencoSuper : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        archive::SceltaSuper() = {};
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    }
    // quante draws from Saturday 04/01/1947, Tuesdays, Thursdays and Saturdays, each with
    // six distinct numbers; numeri(k) gives draw k (from 0) its own when it returns them.
    void Archivio(int quante) {
        // The filler takes the indexes up to 3964, so generated draw k lands at index 3965 + k and
        // has number 3966 + k.
        std::vector<common::RecordSuperEnalotto> d(Riempitivo, prova::Super("01/01/1900", {1, 2, 3, 4, 5, 6}));
        std::int32_t giorno = vb::DateSerial(1947, 1, 4);
        // The day advances on every pass, even through continue, but k only when a draw is added,
        // so the loop ends after quante draws and not quante days.
        for (int k = 0; k < quante; ++giorno) {
            const int wd = vb::Weekday(giorno);
            // Weekdays count from Sunday as 1, so 3, 5 and 7 are Tuesday, Thursday and Saturday.
            if (wd != 3 && wd != 5 && wd != 7) continue;
            std::array<int, 6> n{};
            // Within a draw the numbers are 13 apart modulo 90 and the largest offset is 65, so
            // the six cannot repeat and stay within 1 to 90. Draw k = 0 gives 1, 14, 27, 40, 53,
            // 66.
            for (int j = 0; j < 6; ++j) n[static_cast<std::size_t>(j)] = (k * 7 + j * 13) % 90 + 1;
            // Every third draw gets superstar 0, which leaves rows with no superstar to choose.
            // The last argument, k + 1, is what the index column shows: 40 for the fortieth draw.
            d.push_back(prova::Super(vb::FormatData(giorno), n, 60 + k % 30, k % 3 == 0 ? 0 : 80 + k % 10, k + 1));
            ++k;
        }
        draws = d;
        SuperEnalotto(draws);
    }
    frmElencoSuper& Apri(int quante) {
        Archivio(quante);
        frmElencoSuper& f = ui::form<frmElencoSuper>();
        f.Show();
        return f;
    }
    // Eight cells to a row: 1 to 6 are the numbers, 7 the jolly and 8 the superstar. Row 36 starts
    // at cell 281.
    static int Cella(int r, int c) { return (r - 1) * 8 + c; }
    std::vector<common::RecordSuperEnalotto> draws;
};

TEST_F(ElencoSuper, OpensOnTheLatestDrawsAndPagesFromThe1947Page) {
    frmElencoSuper& f = Apri(40); // draws 3966..4005
    EXPECT_EQ(f.Caption(), "Elenco estrazioni SuperEnalotto");
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "4.005");
    EXPECT_EQ(f.lblNEstraz[1].Caption(), "3.970");
    // A full first page runs from 3966 to 4001, so the scroll bar has only the five positions 4001
    // to 4005.
    EXPECT_EQ(f.VScroll1.Min(), 4001);
    EXPECT_EQ(f.VScroll1.Max(), 4005);
    EXPECT_EQ(f.VScroll1.Value(), 4005);
    const auto& ultima = draws.back();
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), f.lblData[36].Caption());
    EXPECT_EQ(f.lblGrid.Cell(Cella(36, 1)).Caption, std::to_string(int(ultima.Numeri[0])));
    EXPECT_EQ(f.lblGrid.Cell(Cella(36, 7)).Caption, std::to_string(int(ultima.Jolly)));
    EXPECT_EQ(f.lblIndice[36].Caption(), "40");

    struct Passo {
        ui::CommandButton frmElencoSuper::*bottone;
        std::int32_t atteso;
    };
    // The order matters, as each step starts from the previous result. A page back from 4004 would
    // reach 3968 and stops at 4001; a page forward from there stops at 4005.
    const Passo passi[] = {{&frmElencoSuper::cmdSuccessiva, 4005},    {&frmElencoSuper::cmdPrecedente, 4004},
                           {&frmElencoSuper::cmdPrecedentePag, 4001}, {&frmElencoSuper::cmdPrecedente, 4001},
                           {&frmElencoSuper::cmdSuccesivaPag, 4005},  {&frmElencoSuper::cmdPrecedentePag, 4001}};
    for (const Passo& p : passi) {
        EXPECT_TRUE((f.*p.bottone).UserClick());
        EXPECT_EQ(f.UltimaRiga(), p.atteso) << (f.*p.bottone).Name();
        EXPECT_EQ(f.VScroll1.Value(), p.atteso);
        EXPECT_EQ(f.ActiveControl(), &f.VScroll1) << "the paging buttons leave the wheel working";
    }
    // The last step left the window on the first page, so row 1 must show the first draw of 1947.
    EXPECT_EQ(f.lblNEstraz[1].Caption(), "3.966");
    // At the first page the wheel towards older draws changes nothing and says nothing.
    f.VScroll1.UserMouseWheel(120);
    EXPECT_EQ(f.UltimaRiga(), 4001);
    f.VScroll1.UserMouseWheel(-120);
    EXPECT_EQ(f.UltimaRiga(), 4002);
    EXPECT_TRUE(Messaggi().empty());

    // A date of the first page shows the first page; a date before 1947 is refused.
    f.cmdUltima.UserClick();
    f.DTPickerA.SetValue(vb::DateSerial(1947, 1, 7));
    EXPECT_EQ(f.UltimaRiga(), 4001);
    // The refused date must leave the page where it was and raise exactly one message.
    f.DTPickerA.SetValue(vb::DateSerial(1946, 12, 28));
    EXPECT_EQ(f.UltimaRiga(), 4001);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0], "La data non può essere inferiore alla data inizio gestione archivi (04/01/1947)");
}

TEST_F(ElencoSuper, ShortArchivesShowWhatExists) {
    frmElencoSuper& f = Apri(10); // draws 3966..3975
    EXPECT_EQ(f.lblData[26].Caption(), "");
    EXPECT_EQ(f.lblGrid.Cell(Cella(26, 1)).Caption, "");
    EXPECT_EQ(f.lblNEstraz[27].Caption(), "3.966");
    EXPECT_EQ(f.lblNEstraz[36].Caption(), "3.975");
    // With fewer than 36 draws there is nowhere to scroll: both limits are the last draw and the
    // paging buttons keep the same rows.
    EXPECT_EQ(f.VScroll1.Min(), 3975);
    EXPECT_EQ(f.VScroll1.Max(), 3975);
    for (auto* b : {&f.cmdPrecedentePag, &f.cmdPrecedente, &f.cmdSuccesivaPag}) {
        b->UserClick();
        EXPECT_EQ(f.lblNEstraz[27].Caption(), "3.966") << b->Name();
    }
    // Blank rows are left out of the text together with their separators: rows 27 to 36 remain,
    // with only the separator after 27.
    EXPECT_EQ(f.TestoGriglia().size(), 3u + 10u + 1u) << "ten rows and the separator after row 27";
    f.Unload();

    // No draw from 1947 on: an empty grid and no message.
    SuperEnalotto(std::vector<common::RecordSuperEnalotto>(20, prova::Super("01/01/1900", {1, 2, 3, 4, 5, 6})));
    frmElencoSuper& g = ui::form<frmElencoSuper>();
    g.Show();
    EXPECT_EQ(g.lblData[36].Caption(), "");
    g.cmdPrecedente.UserClick();
    g.cmdUltima.UserClick();
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(ElencoSuper, DrawStoredWhileOpenIsPagedTo) {
    frmElencoSuper& f = Apri(40);
    // The new draw is written after the window has read its limits, so cmdUltima has to look at
    // the archive again to reach 4006 and raise the scroll bar's maximum.
    common::ScriviEstrazioniSuper(4006, std::vector{prova::Super("15/04/1947", {90, 89, 88, 87, 86, 85}, 84, 83)});
    f.cmdUltima.UserClick();
    EXPECT_EQ(f.UltimaRiga(), 4006);
    EXPECT_EQ(f.VScroll1.Max(), 4006);
    EXPECT_EQ(f.lblGrid.Cell(Cella(36, 1)).Caption, "90");
    EXPECT_EQ(f.lblGrid.Cell(Cella(36, 8)).Caption, "83");
    EXPECT_EQ(f.lblData[36].Caption(), "15/04/1947");
}

TEST_F(ElencoSuper, MarksChosenNumbersByTheSestinaCountAndJollyApart) {
    Archivio(40);
    // The last three draws: 1 and 2 with jolly 3; 1 alone; jolly 3 alone.
    draws[4002] = prova::Super("10/04/1947", {1, 2, 40, 41, 42, 43}, 3, 0);
    draws[4003] = prova::Super("12/04/1947", {1, 50, 51, 52, 53, 54}, 70, 0);
    draws[4004] = prova::Super("15/04/1947", {60, 61, 62, 63, 64, 65}, 3, 0);
    // Archivio has already stored the generated draws, so the edited ones must be stored again
    // before the window opens.
    SuperEnalotto(draws);
    frmElencoSuper& f = ui::form<frmElencoSuper>();
    f.Show();

    // The dialog never opened: a clicked number is marked wherever it is among the six.
    EXPECT_EQ(archive::SceltaSuper().SorteMinima, 0);
    // Choosing 1 from row 35 marks it in row 34 too: the choice is a number, not a cell.
    f.lblGrid.UserClickCell(Cella(35, 1));
    EXPECT_TRUE(f.lblGrid.Cell(Cella(34, 1)).Bold);
    EXPECT_TRUE(f.lblGrid.Cell(Cella(35, 1)).Bold);
    f.lblGrid.UserClickCell(Cella(35, 8)); // a superstar "0" chooses nothing
    EXPECT_EQ(std::count(archive::SceltaSuper().NumeriEvidenziati.begin(),
                         archive::SceltaSuper().NumeriEvidenziati.end(), true),
              1);

    f.cmdSettaggi.UserClick();
    frmEvidenziaElencoSuper& d = ui::form<frmEvidenziaElencoSuper>();
    EXPECT_FALSE(archive::SceltaSuper().NumeriEvidenziati[1]) << "opening the dialog clears the choice";
    EXPECT_EQ(d.chkEscludiJolly.Value(), ui::vbChecked);
    // Cells 0, 1 and 2 of the dialog's table are the numbers 1, 2 and 3.
    for (int i : {0, 1, 2}) d.lblTabella.UserClickCell(i);
    d.cboSorte.UserSet("Due");
    EXPECT_EQ(d.lblSelezionati.Caption(), " 3");
    const archive::TabelleElenco& t = archive::Tabelle();
    // Row 34 holds 1 and 2 among its six and so reaches the minimum of two. Its jolly 3 is chosen
    // but does not add to that count.
    EXPECT_TRUE(f.lblGrid.Cell(Cella(34, 1)).Bold);
    EXPECT_EQ(f.lblGrid.Cell(Cella(34, 2)).BackColor, t.ColoriSfondoElenco[0]);
    EXPECT_EQ(f.lblGrid.Cell(Cella(34, 2)).ForeColor, t.ColoriTestoElenco[0]);
    EXPECT_FALSE(f.lblGrid.Cell(Cella(35, 1)).Bold) << "1 alone is below the minimum";
    EXPECT_FALSE(f.lblGrid.Cell(Cella(34, 7)).Bold) << "the jolly is excluded";
    d.chkEscludiJolly.UserClick();
    EXPECT_TRUE(f.lblGrid.Cell(Cella(34, 7)).Bold);
    // Row 36 has no chosen number among its six, yet its jolly 3 is marked once jollies are
    // included.
    EXPECT_TRUE(f.lblGrid.Cell(Cella(36, 7)).Bold) << "the jolly does not depend on the count";

    // Reopened: the numbers go, the minimum is "Uno", the inclusions stay.
    d.Unload();
    f.cmdSettaggi.UserClick();
    frmEvidenziaElencoSuper& e = ui::form<frmEvidenziaElencoSuper>();
    EXPECT_FALSE(archive::SceltaSuper().NumeriEvidenziati[3]);
    EXPECT_EQ(archive::SceltaSuper().SorteMinima, 1);
    EXPECT_EQ(e.cboSorte.Text(), "Uno");
    EXPECT_EQ(e.chkEscludiJolly.Value(), ui::vbUnchecked);
    EXPECT_EQ(e.chkEscludiSuperstar.Value(), ui::vbChecked);
    EXPECT_TRUE(archive::SceltaSuper().IncludiJolly);

    // Two passes without a move swap the stripes.
    const ui::Color prima = f.lblGrid.Cell(Cella(1, 1)).BackColor;
    f.cmdEvidenzia.Raise(f.cmdEvidenzia.Click);
    EXPECT_NE(f.lblGrid.Cell(Cella(1, 1)).BackColor, prima);
    f.cmdEvidenzia.Raise(f.cmdEvidenzia.Click);
    EXPECT_EQ(f.lblGrid.Cell(Cella(1, 1)).BackColor, prima);
}

TEST_F(ElencoSuper, TextFileAndPrintoutColumns) {
    frmElencoSuper& f = Apri(40);
    f.chkIndice.UserClick();
    EXPECT_EQ(f.chkIndice.Caption(), "Indice mensile");
    // Draw 3989, the twelfth and last of February 1947, in row 20.
    const int r = 20;
    ASSERT_EQ(f.lblData[r].Caption(), "27/02/1947");
    EXPECT_EQ(f.lblIndice[r].Caption(), "U12");

    const auto file = dir / "Elenco_estrazioni.txt";
    platform.AnswerSave(file.string());
    f.cmdPrintToFile.UserClick();
    const std::string scritto = testsupport::ReadFile(file);
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; (b = scritto.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(scritto.substr(a, b - a));
    // Heading lines, rows, and the separators after rows 9, 18 and 27.
    ASSERT_EQ(righe.size(), 3u + 36u + 3u);
    EXPECT_EQ(righe[0], std::string(195, ' '));
    EXPECT_EQ(righe[1], " Data        Ind.  Numeri               Jolly  SuperS");
    EXPECT_EQ(righe[2], std::string(80, ' '));
    // The first separator follows three heading lines and nine rows, which puts it at index 12.
    EXPECT_EQ(righe[12], std::string(195, ' '));
    const std::string& riga = righe[3 + 19 + 2]; // after the header lines and two separators
    // The line ends with the superstar at columns 48 and 49. Draw 3989 is k = 23, whose superstar
    // is 83, so both columns are filled.
    ASSERT_EQ(riga.size(), 50u);
    EXPECT_EQ(riga.substr(0, 10), "27/02/1947");
    EXPECT_EQ(riga.substr(12, 3), "U12");
    const auto& d = draws[3989 - 1];
    // Numbers take three columns each from 18, so the sixth is at 18 + 5 * 3 = 33. Val ignores the
    // padding around a one-digit number.
    EXPECT_EQ(vb::Val(riga.substr(18, 2)), d.Numeri[0]);
    EXPECT_EQ(vb::Val(riga.substr(33, 2)), d.Numeri[5]);
    EXPECT_EQ(riga.substr(41, 2), std::to_string(int(d.Jolly)));
    EXPECT_EQ(riga.substr(48, 2), std::to_string(int(d.SuperStar)));

    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Orientation, ui::vbPRORPortrait);
    const std::string stampa = ui::Dump(platform.Documents()[0]);
    EXPECT_NE(stampa.find(righe[1]), std::string::npos);
    EXPECT_NE(stampa.find(riga + " "), std::string::npos);
}

TEST_F(ElencoSuper, ScenarioScrollsAndHighlights) {
    Archivio(40);
    // Plants 5 and 15 together in the last draw. Generated numbers of one draw never differ by 10,
    // so no other row can hold both and reach the minimum of two.
    draws[4004] = prova::Super("15/04/1947", {5, 15, 60, 61, 62, 63}, 70, 12);
    SuperEnalotto(draws);
    // Returns to 4005 before choosing, so the planted draw is in row 36 and its cells are 281 and
    // 282. Cells 4 and 14 of the table are the numbers 5 and 15; with the minimum Tre the last
    // dump is an empty line.
    const std::string out = Esegui(R"(open frmElencoSuper
dump frmElencoSuper.lblNEstraz(36) caption
click frmElencoSuper.cmdPrecedentePag
dump frmElencoSuper.VScroll1
wheel frmElencoSuper.VScroll1 -120
dump frmElencoSuper.lblNEstraz(36) caption
set frmElencoSuper.VScroll1 4005
click frmElencoSuper.cmdSettaggi
click frmEvidenziaElencoSuper.lblTabella 4
click frmEvidenziaElencoSuper.lblTabella 14
set frmEvidenziaElencoSuper.cboSorte Due
dump frmEvidenziaElencoSuper.lblSelezionati caption
dump frmElencoSuper.lblGrid bold
set frmEvidenziaElencoSuper.cboSorte Tre
dump frmElencoSuper.lblGrid bold
)");
    EXPECT_EQ(out, "4.005\n4001\n4.002\n 2\n281:5 282:15\n\n");
}

} // namespace
