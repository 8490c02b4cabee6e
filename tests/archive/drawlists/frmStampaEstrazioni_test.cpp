// The Lotto draw printout: the all-wheels bands, the one-wheel pages, the detailed grid,
// the text file and the row-count settings.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "archive/Windows.h"
#include "archive/drawlists/frmStampaEstrazioni.h"
#include "common/clsIni.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace {

// Draw i falls 2 * i days after 02/01/2023, so Data(2) is 06/01/2023 and Data(12) is 26/01/2023;
// the tests name draws by this index.
std::string Data(int i) { return vb::FormatData(vb::DateSerial(2023, 1, 2) + 2 * i); }

class StampaLotto : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
    }
    // Draws every other day from 02/01/2023: Bari 1 2 3 4 7, Cagliari to Venezia
    // 10+w ... 50+w, Nazionale 81 to 85 but not in the first three draws.
    void Archivio(int quante) {
        std::vector<common::RecordEstrazione> d;
        for (int i = 0; i < quante; ++i) {
            std::vector<prova::Ruota> ruote{{1, 2, 3, 4, 7}};
            for (int w = 1; w <= 9; ++w) ruote.push_back({10 + w, 20 + w, 30 + w, 40 + w, 50 + w});
            // Five zeros mean the wheel was not drawn. The outputs treat that differently: dashes
            // in the all-wheels bands, no row in the one-wheel pages, 00 in the text file.
            ruote.push_back(i < 3 ? prova::Ruota{0, 0, 0, 0, 0} : prova::Ruota{81, 82, 83, 84, 85});
            d.push_back(prova::Estrazione(Data(i), ruote, i + 1));
        }
        Lotto(d);
    }
    archive::frmStampaEstrazioni& Apri(int quante) {
        // The archive has to be written before the window opens, because the window takes its
        // starting date range from the first and last draw.
        Archivio(quante);
        auto& f = ui::form<archive::frmStampaEstrazioni>();
        f.Show();
        return f;
    }
    // Returns the pages made by this one click as lines of text, whatever document they belong to.
    // Earlier documents stay in the platform's list, so counting them first keeps a second call
    // from returning old pages.
    std::vector<std::vector<std::string>> Stampa(archive::frmStampaEstrazioni& f, int copie = 1) {
        const std::size_t prima = platform.Documents().size();
        platform.AnswerPrinter(copie);
        f.cmdStampa.UserClick();
        std::vector<std::vector<std::string>> out;
        for (std::size_t d = prima; d < platform.Documents().size(); ++d)
            for (const ui::PrintPage& p : platform.Documents()[d].Pages) out.push_back(prova::RigheStampate(p));
        return out;
    }
};

// A band is a date line, an empty line, eleven wheel lines and a closing empty line, 14 in all.
// Three draws a band and four bands a page put 12 draws on a page, so a thirteenth stands alone on
// page two.
TEST_F(StampaLotto, AllWheelsInBandsOfThreeFourBandsAPage) {
    auto& f = Apri(13);
    EXPECT_EQ(f.Caption(), "Quintara - Stampa estrazioni");
    EXPECT_EQ(f.cboRuota.Text(), "Tutte     ");
    EXPECT_EQ(f.cboRuota.ListCount(), 12);
    EXPECT_FALSE(f.cmdFont.Visible());
    f.DTPickerA.UserSet(Data(6));
    auto pagine = Stampa(f);
    ASSERT_EQ(pagine.size(), 1u);
    const auto& p = pagine[0];
    ASSERT_EQ(p.size(), 14u + 14u + 13u); // the last band of one block has no closing empty line
    const std::string gap(15, ' ');
    EXPECT_EQ(p[0], std::string(11, ' ') + Data(0) + gap + Data(1) + gap + Data(2));
    EXPECT_EQ(p[1], "");
    const std::string ba = "BA    1  2  3  4  7";
    EXPECT_EQ(p[2], "    " + ba + "      " + ba + "      " + ba);
    EXPECT_EQ(p[12], "    NZ   -- -- -- -- --      NZ   -- -- -- -- --      NZ   -- -- -- -- --");
    EXPECT_EQ(p[13], "");
    EXPECT_EQ(p[26], "    NZ   81 82 83 84 85      NZ   81 82 83 84 85      NZ   81 82 83 84 85");
    EXPECT_EQ(p[28], std::string(11, ' ') + Data(6));
    EXPECT_EQ(p[40], "    NZ   81 82 83 84 85");

    f.DTPickerA.UserSet(Data(12));
    pagine = Stampa(f, 2);
    ASSERT_EQ(pagine.size(), 4u); // two copies of two pages
    EXPECT_EQ(pagine[0].size(), 4u * 14u - 1u); // the closing empty line leaves no mark
    EXPECT_EQ(pagine[1].size(), 13u);
    EXPECT_EQ(pagine[1][0], std::string(11, ' ') + Data(12));
    // Copies come out whole, in the order page 1, 2, 1, 2, so index 3 is the second page again.
    EXPECT_EQ(pagine[3], pagine[1]);
}

// A page has six heading lines and 50 rows in two columns, 100 draws read down the left column
// first. The 101 draws with Nazionale leave one for page two, which then has 6 + 1 = 7 lines.
TEST_F(StampaLotto, OneWheelInTwoColumnsOfFiftyUnderThePageHeader) {
    auto& f = Apri(104);
    f.cboRuota.UserSet("Nazionale ");
    auto pagine = Stampa(f);
    ASSERT_EQ(pagine.size(), 2u); // 101 rows: the three draws without Nazionale give none
    const auto& p = pagine[0];
    ASSERT_EQ(p.size(), 56u);
    const std::string titolo = "Quintara - Stampa estrazioni dal " + Data(0) + " al " + Data(103);
    EXPECT_EQ(p[1], std::string(11, ' ') + titolo); // 57 characters: 11.5 -> column 12
    EXPECT_EQ(p[3], std::string(31, ' ') + "Ruota : Nazionale"); // 17: 31.5 -> 32
    EXPECT_EQ(p[4], std::string(64, ' ') + "Pag.   1");
    const std::string numeri = " 81 82 83 84 85";
    EXPECT_EQ(p[6], "     " + Data(3) + "  " + numeri + std::string(14, ' ') + Data(53) + "  " + numeri);
    EXPECT_EQ(p[55].substr(5, 10), Data(52));
    EXPECT_EQ(pagine[1][4], std::string(64, ' ') + "Pag.   2");
    EXPECT_EQ(pagine[1][6], "     " + Data(103) + "  " + numeri);
    EXPECT_EQ(pagine[1].size(), 7u);

    // Near 5 January of each year in range: the first draw on or after it, once.
    f.chkData.UserClick();
    f.cboGiorno.UserSet("5");
    f.cboRuota.UserSet("Bari      ");
    pagine = Stampa(f);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(pagine[0][3].find("Ruota : Bari - Solo date vicine al 5 Gennaio") != std::string::npos, true);
    // Draws fall on 4 and 6 January, so the first one on or after the 5th is Data(2).
    EXPECT_EQ(pagine[0][6].substr(5, 10), "06/01/2023");
    EXPECT_EQ(pagine[0][6].size(), 5u + 27u);
}

TEST_F(StampaLotto, DetailedPrintoutPlacesTheWheelOnTheGrid) {
    // Written before the window opens, since the row counts are read as it loads. Two rows a page
    // spread the three draws up to Data(2) over two pages.
    common::ScriviImpostazioni("Options", {{"RighePagina", "2"}});
    auto& f = Apri(5);
    f.chkDettagliata.UserClick();
    EXPECT_TRUE(f.cmdFont.Visible());
    EXPECT_FALSE(f.cmdPrintToFile.Visible());
    EXPECT_EQ(f.lblFont.Caption(), "Arial Narrow");
    EXPECT_EQ(f.lblRighe.Caption(), "2");
    // All wheels: refused before the printer is asked.
    f.cmdStampa.UserClick();
    EXPECT_EQ(Messaggi().back(), "Se si seleziona la stampa DETTAGLIATA \xC3\xA8 necessario selezionare una ruota singola!");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());

    f.cboRuota.UserSet("Bari      ");
    f.DTPickerA.UserSet(Data(2));
    platform.AnswerPrinter(3); // one document whatever the copies
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    // These references point into the platform's document list, so they are used up before the
    // second print adds to it.
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u); // two rows a page
    // Finds a text by its position, within one twip. The answer "?" means nothing was printed
    // there, which differs from the "." printed for a number not drawn.
    auto testo = [](const ui::PrintPage& p, double x, double y) {
        for (const ui::DrawOp& op : p.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op); t && std::abs(t->X - x) < 1 && std::abs(t->Y - y) < 1)
                return t->Text;
        return std::string("?");
    };
    const auto& p = pagine[0];
    const ui::TextOp* titolo = nullptr;
    // The row's height is taken from the page itself, from the first "0" at the left edge, so the
    // checks below do not depend on the heading's height; -1 means not found.
    double yRiga = -1;
    for (const ui::DrawOp& op : p.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op)) {
            if (t->Text == "Bari      ") titolo = t;
            if (t->Text == "0" && t->X == 0 && yRiga < 0) yRiga = t->Y; // the first character of the first date
        }
    ASSERT_NE(titolo, nullptr);
    EXPECT_TRUE(titolo->Font.Bold);
    // Its rows stand a character at a time, 90 twips apart: a fixed-pitch font, not the
    // settings' "Arial Narrow", so that each reads whole.
    EXPECT_TRUE(ui::IsFixedPitch(titolo->Font.Name)) << titolo->Font.Name;
    for (const ui::PrintPage& pagina : pagine) EXPECT_EQ(prova::CaratteriSparsi(pagina), std::vector<std::string>{});
    ASSERT_GE(yRiga, 0);
    EXPECT_EQ(testo(p, 90 * 7, yRiga), "3");         // 02/01/23: the last character of the date
    // Position k stands at 800 + 90 * k. The gap takes position 11, so number 11 moves to position
    // 12, x 1880.
    EXPECT_EQ(testo(p, 800 + 90 * 1, yRiga), "1");   // slot 1
    EXPECT_EQ(testo(p, 800 + 90 * 5, yRiga), ".");   // 5 not drawn
    EXPECT_EQ(testo(p, 800 + 90 * 7, yRiga), "7");
    EXPECT_EQ(testo(p, 800 + 90 * 10, yRiga), ".");
    EXPECT_EQ(testo(p, 800 + 90 * 11, yRiga), "?");  // the gap after the first decina
    EXPECT_EQ(testo(p, 9890, yRiga), " 1");
    EXPECT_EQ(testo(p, 10970, yRiga), " 7");

    // Quindicine: the numbers after 96 slots.
    f.optDivisione[1].UserClick();
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    const auto& q = platform.Documents().back().Pages[0];
    bool trovato = false;
    for (const ui::DrawOp& op : q.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->X == 9620 && t->Text == " 1") trovato = true;
    EXPECT_TRUE(trovato);
    // Groups of 15 need six gaps, so 90 + 6 = 96 slots. That is three slots of 90 twips fewer than
    // with tens, which moves the first drawn number left by 270, from 9890 to 9620.
    EXPECT_EQ(archive::SlotDettagliati(true).size(), 96u);
    EXPECT_EQ(archive::SlotDettagliati(false)[10], 0);
    EXPECT_EQ(archive::SlotDettagliati(false)[11], 11);
}

// The font button opens the font dialog on the font shown; a choice is shown and saved, a
// cancel writes the font shown back unchanged, and the detailed printout takes the choice.
TEST_F(StampaLotto, TheFontButtonChoosesThePrintoutsFont) {
    Archivio(5);
    const std::string esito = Esegui("open frmStampaEstrazioni\nset frmStampaEstrazioni.chkDettagliata 1\n"
                                     "answer font \"Courier New\" 10.5 bold\nclick frmStampaEstrazioni.cmdFont\n"
                                     "dump messages\ndump frmStampaEstrazioni.lblFont caption\n"
                                     "dump frmStampaEstrazioni.lblSizeFont caption\n");
    EXPECT_EQ(esito, "ShowFont \"Scegli il font di stampa\" \"Arial Narrow 9\" -> Courier New 10.5 bold\n"
                     "Courier New\n10,5\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NomeFontStampa", ""), "Courier New");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "SizeFontStampa", ""), "10,5");

    // Changes the saved name behind the open window: finding Courier New again after the cancel
    // proves that the setting was written and not just left alone.
    common::ScriviImpostazioni("Options", {{"NomeFontStampa", "Tahoma"}});
    EXPECT_EQ(
        Esegui("answer font cancel\nclick frmStampaEstrazioni.cmdFont\ndump frmStampaEstrazioni.lblFont caption\n"),
        "Courier New\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NomeFontStampa", ""), "Courier New") << "written back";

    auto& f = ui::form<archive::frmStampaEstrazioni>();
    f.cboRuota.UserSet("Bari      ");
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_FALSE(platform.Documents().empty());
    bool inCourier = false;
    for (const ui::DrawOp& op : platform.Documents().back().Pages.at(0).Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Text == "Bari      ")
            inCourier = t->Font.Name == "Courier New";
    EXPECT_TRUE(inCourier);
}

TEST_F(StampaLotto, RowCountsStayWithinBoundsAndAreSavedAtOnce) {
    common::ScriviImpostazioni("Options", {{"RighePagina", "1"}});
    // A value that is no number falls back to 48, and one step up from it then saves 49.
    common::ScriviImpostazioni("Options", {{"RighePaginaOrizzontale", "abc"}});
    auto& f = Apri(3);
    EXPECT_EQ(f.lblRigheOrizzontali.Caption(), "48");
    f.chkDettagliata.UserClick();
    // 1 is the lower bound and 999 the upper one: a step past either leaves the count as it was.
    f.cmdPrev.UserClick();
    EXPECT_EQ(f.lblRighe.Caption(), "1");
    f.cmdNext.UserClick();
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "RighePagina", ""), "2");
    f.cmdNextOrizz.UserClick();
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "RighePaginaOrizzontale", ""), "49");
    common::ScriviImpostazioni("Options", {{"RighePagina", "999"}});
    // The settings are read on loading, so the 999 written to the file shows after an unload and a
    // new form. The detailed box has to be ticked again.
    f.Unload();
    auto& g = ui::form<archive::frmStampaEstrazioni>();
    g.chkDettagliata.UserClick();
    EXPECT_EQ(g.lblRighe.Caption(), "999");
    g.cmdNext.UserClick();
    EXPECT_EQ(g.lblRighe.Caption(), "999");
}

TEST_F(StampaLotto, TextFileLinesForAllWheelsOrOneAndTheFileKeptOnRefusal) {
    auto& f = Apri(12);
    const auto file = dir / "lotto.txt";
    f.DTPickerA.UserSet(Data(1));
    platform.AnswerSave(file.string());
    f.cmdPrintToFile.UserClick();
    auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_EQ(righe.size(), 22u);
    EXPECT_EQ(righe[0], Data(0) + "  BA  01 02 03 04 07");
    EXPECT_EQ(righe[1], Data(0) + "  CA  11 21 31 41 51");
    EXPECT_EQ(righe[10], Data(0) + "  NZ  00 00 00 00 00");
    EXPECT_EQ(righe[11].substr(12), "BA  01 02 03 04 07");

    // One month, one wheel: every January draw in range.
    f.DTPickerA.UserSet(Data(11));
    f.cboRuota.UserSet("Nazionale ");
    f.chkMeseDi.UserClick();
    platform.AnswerSave(file.string());
    // The file already exists from the first save, so the overwrite question needs an answer.
    platform.AnswerMsgBox(ui::vbYes);
    f.cmdPrintToFile.UserClick();
    righe = prova::RigheCrLf(testsupport::ReadFile(file));
    // All 12 draws fall in January, 02/01 to 24/01, and the three without Nazionale are counted
    // too, unlike in the printed pages.
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[11], Data(11) + "  NZ  81 82 83 84 85");

    // A date after the last draw: refused, the file as it was, no dialog.
    platform.ClearEvents();
    f.DTPickerA.UserSet("31/12/2023");
    f.cmdPrintToFile.UserClick();
    EXPECT_EQ(Messaggi().back(),
              "La data non pu\xC3\xB2 essere superiore alla data ultima estrazione inserita (" + Data(11) + ")");
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    EXPECT_EQ(prova::RigheCrLf(testsupport::ReadFile(file)).size(), 12u);
}

} // namespace
