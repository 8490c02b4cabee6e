/*
 * Checks the delay and frequency counts of personal formations, first on the calculation itself
 * and then through the window that shows, saves and prints them. The fixture loads a four-draw
 * archive small enough to count by hand. The window tests write a formations file, open the window
 * over the whole period, choose a formation and calculate before they look at the table or a
 * report. The hand-counted figures come back in the table and in the saved text, while the print
 * test uses forty one-number elements to see where the pages break.
 */
#include "ArchiviProva.h"
#include "PaginaStampabile.h"

#include "common/RitardiFormazioni.h"
#include "common/Windows.h"
#include "common/frmFormazioniParticolariRitFre.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"
#include "support/ColonneLista.h"

using namespace common;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Four draws; Bari and Cagliari carry the hits, Nazionale is drawn only in the last one.
std::vector<RecordEstrazione> Quattro() {
    // Filler for wheels 3 to 10: no element in these tests holds one of these numbers, so those
    // wheels do not score and their delay reaches 4 after the four draws.
    const prova::Ruota altre{80, 81, 82, 83, 84};
    auto estrazione = [&](const char* data, prova::Ruota bari, prova::Ruota cagliari, prova::Ruota nazionale) {
        std::vector<prova::Ruota> ruote{bari, cagliari};
        for (int w = 3; w <= 10; ++w) ruote.push_back(altre);
        // The Nazionale must go in last, as the eleventh wheel. An empty {} leaves its five
        // numbers at zero, which counts as not drawn.
        ruote.push_back(nazionale);
        return prova::Estrazione(data, ruote);
    };
    // For the ambo of 1, 2, 3 Bari scores in draws 2 and 4, Cagliari in draw 2 alone. Cagliari's
    // present delay is therefore 2 (draws 3 and 4) against a longest one of 1 (draw 1). Changing a
    // number here changes what the case table, the window's table and the text report expect.
    return {
        estrazione("02/01/1990", {10, 11, 12, 13, 14}, {20, 21, 22, 23, 24}, {}),
        estrazione("04/01/1990", {1, 2, 40, 41, 42}, {2, 1, 50, 51, 52}, {}),
        estrazione("06/01/1990", {60, 61, 62, 63, 64}, {20, 21, 22, 23, 24}, {}),
        estrazione("09/01/1990", {1, 2, 3, 70, 71}, {20, 21, 22, 23, 24}, {1, 2, 3, 4, 5}),
    };
}

class Ritardi : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        std::filesystem::create_directories(dir / "Datiutente");
        RegisterCommonWindows();
        Lotto(Quattro());
    }
    // The formations file is written before the window opens, so that it is there to be read. The
    // cast relies on the form name being registered for this very class, which SetUp does through
    // RegisterCommonWindows. The two dates span all four draws.
    frmFormazioniParticolariRitFre& Apri(const std::string& file) {
        WriteFile(dir / "Datiutente/FormazioniPersonali.ind", file);
        ui::HandlerFrame frame;
        auto& f = static_cast<frmFormazioniParticolariRitFre&>(ui::app().OpenForm(frmFormazioniParticolariRitFre::FormName));
        f.Show();
        f.DTPickerDa.SetValue(vb::DateSerial(1990, 1, 2));
        f.DTPickerA.SetValue(vb::DateSerial(1990, 1, 9));
        return f;
    }
};

// Wheel 0 stands for the ten wheels together and 11 for the Nazionale; sorte is how many numbers
// must come out together. A draw adds its combinations to the frequency: 1, 2, 3 all drawn on Bari
// give three ambi, which with the one of draw 2 make 4. The terno on the Nazionale has delay 0 and
// longest delay 0, because the three draws without that wheel do not count as misses.
TEST_F(Ritardi, CountersOfOneElement) {
    struct Caso {
        std::vector<int> numeri;
        int sorte, da, a, ruota;
        int attuale, massimo, frequenza;
        const char* perche;
    } casi[] = {
        {{7}, 2, 1, 4, 1, 4, 0, 0, "one number never makes an ambo"},
        {{1, 2, 3}, 2, 1, 4, 1, 0, 1, 4, "hit in the last draw"},
        {{1, 2, 3}, 2, 1, 4, 2, 2, 1, 1, "Cagliari"},
        {{1, 2, 3}, 2, 1, 4, 0, 0, 1, 5, "two wheels in one draw: both counted, one delay"},
        {{1, 2, 3}, 1, 4, 4, 1, 0, 0, 3, "three numbers: three estratti"},
        {{1, 2, 3}, 2, 4, 4, 1, 0, 0, 3, "three ambi"},
        {{1, 2, 3}, 3, 4, 4, 1, 0, 0, 1, "one terno"},
        {{1, 2, 3}, 3, 1, 4, 11, 0, 0, 1, "Nazionale has its own column"},
        {{1, 2, 3}, 3, 1, 4, 0, 0, 3, 1, "and never counts among the ten"},
        {{1, 2, 3}, 2, 1, 3, 11, 0, 0, 0, "a period before Nazionale's first draw"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.perche);
        // One call fills the counters of all wheels and sorti; a case then looks at a single cell.
        RitardiElemento r = CalcolaRitardiElemento(c.numeri, c.sorte, c.da, c.a);
        const auto w = static_cast<std::size_t>(c.ruota), s = static_cast<std::size_t>(c.sorte);
        EXPECT_EQ(r.RitardoAttuale(c.ruota, c.sorte), c.attuale);
        EXPECT_EQ(r.Massimo[w][s], c.massimo);
        EXPECT_EQ(r.Frequenza[w][s], c.frequenza);
    }
}

// The elements of Alfa are filed out of order, yet 1, 2, 3 heads the table. Beta's element must
// not appear at all.
TEST_F(Ritardi, TableOfAFormation) {
    auto& f = Apri(prova::RecordFormazione("Alfa", "2", {7}) + prova::RecordFormazione("Alfa", "1", {1, 2, 3}) + prova::RecordFormazione("Beta", "1", {5}));
    EXPECT_EQ(f.cboSorte.Text(), "Ambi");
    EXPECT_EQ(f.cboTipoRicerca.Text(), "Ritardo attuale");
    f.cmdCalcola.UserClick();
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Selezionare una formazione!"});

    f.ListViewFormazioni.UserClickItem(1);
    bool bloccati = false;
    // The callback runs while the calculation yields. The flag starts false, so the check below
    // also fails if no yield takes place.
    platform.DuringYield([&] { bloccati = !f.cmdCalcola.Enabled() && !f.ListViewFormazioni.Enabled() && !f.cboSorte.Enabled(); });
    ASSERT_TRUE(f.cmdCalcola.UserClick());
    EXPECT_TRUE(bloccati) << "nothing that would re-enter the calculation answers while it yields";
    EXPECT_TRUE(f.ListViewFormazioni.Enabled());
    EXPECT_EQ(f.ListView1.Dump(), (std::vector<std::string>{
                                      " Serie\tBA\tCA\tFI\tGE\tMI\tNA\tPA\tRO\tTO\tVE\tTutte\tNZ",
                                      " 1. 2. 3\t0\t2\t4\t4\t4\t4\t4\t4\t4\t4\t0\t0",
                                      " 7\t4\t4\t4\t4\t4\t4\t4\t4\t4\t4\t4\t1",
                                  }));
    const ui::ListItem& prima = f.ListView1.Item(1);
    // Cells are found by column title, so the colour checks hold if the columns are rearranged.
    auto cella = [&](const char* titolo) { return prima.cells[static_cast<std::size_t>(testsupport::Colonna(f.ListView1, titolo))]; };
    EXPECT_EQ(prima.cells[0].ForeColor, ui::RGB(0, 0, 255));
    EXPECT_TRUE(prima.cells[0].Bold);
    EXPECT_TRUE(cella("Tutte").Bold);
    EXPECT_TRUE(cella("CA").hasColor && cella("CA").ForeColor == ui::vbRed && !cella("CA").Bold)
        << "a delay past the longest one is red";
    EXPECT_TRUE(cella("FI").Bold && cella("FI").ForeColor == ui::vbRed) << "the highest value is red and bold";
    EXPECT_FALSE(cella("BA").hasColor);
    EXPECT_NE(f.ProgressBar1.Tidebar(), nullptr) << "the progress-bar control is hosted";
    EXPECT_EQ(f.ProgressBar1.Max(), 2);
    EXPECT_EQ(f.ProgressBar1.Value(), 2);
    EXPECT_TRUE(f.cmdStampa.Enabled() && f.cmdPrintToFile.Enabled());

    // Results of one type must not stay under the name of another, so the table empties and
    // printing is off until the next calculation. Element 7 has made no ambo, so it has no longest
    // delay to show and gets dashes.
    f.cboTipoRicerca.UserSet("Ritardo storico");
    EXPECT_EQ(f.ListView1.Count(), 0) << "a new result type empties the table";
    EXPECT_FALSE(f.cmdStampa.Enabled());
    f.cmdCalcola.UserClick();
    EXPECT_EQ(f.ListView1.Dump()[2], " 7\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");

    // A "Dal" after the "al" is refused.
    platform.ClearEvents();
    // The table still holds the previous result here: a refused period must clear it too, or old
    // figures could be saved under the new dates.
    f.DTPickerDa.SetValue(vb::DateSerial(1990, 1, 9));
    f.DTPickerA.SetValue(vb::DateSerial(1990, 1, 4));
    f.cmdCalcola.UserClick();
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Data fine minore della data inizio"});
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_FALSE(f.cmdPrintToFile.Enabled());
}

TEST_F(Ritardi, TextReport) {
    auto& f = Apri(prova::RecordFormazione("Alfa", "1", {1, 2, 3}));
    f.ListViewFormazioni.UserClickItem(1);
    f.cboTipoRicerca.UserSet("Frequenza");
    f.cmdCalcola.UserClick();
    f.lblFormazione.SetCaption("Beta"); // the title names the formation chosen, whatever the label shows
    const std::string file = (dir / "rapporto.txt").string();
    platform.AnswerSave(file);
    f.cmdPrintToFile.UserClick();
    const auto salvataggio = platform.EventsOf("ShowSave");
    ASSERT_EQ(salvataggio.size(), 1u);
    const std::string titolo = "Alfa - Frequenza per ambo"; // 25 characters: 27.5 blanks round to 28
    const std::string dieci(10, ' ');
    const std::string r = "*----*----*----*----*----*----*----*----*----*----*-----*----*";
    // 28 characters centred on 80 columns leave 26 blanks before them, as the expected text below
    // has.
    const std::string periodo = "Dal 02/01/1990 al 09/01/1990";
    // Bari 4, Cagliari 1, eight wheels at 0, then 5 for the ten wheels and 3 for the Nazionale.
    // The 5 is 4 + 1: the Nazionale's ambi stay out of it.
    std::string celle = std::string(11, ' ') + "   4    1 ";
    for (int i = 0; i < 8; ++i) celle += "   0 ";
    celle += "    5    3 ";
    EXPECT_EQ(ReadFile(file),
              dieci + "\r\n" + std::string(28, ' ') + titolo + "\r\n" + dieci + "\r\n" + std::string(40, ' ') + "\r\n" +
                  std::string(26, ' ') + periodo + "\r\n" + dieci + "\r\n" + dieci + r + "\r\n" + dieci +
                  "| BA | CA | FI | GE | MI | NA | PA | RO | TO | VE |Tutte| NZ |\r\n" + dieci + r + "\r\n" + dieci +
                  "\r\n" + std::string(33, ' ') + " 1. 2. 3\r\n" + celle + "\r\n" + dieci + "\r\n");

    // An existing file is overwritten only on Yes.
    platform.AnswerSave(file);
    platform.AnswerMsgBox(ui::vbNo);
    // The new result is titled "Ritardo attuale", so finding "Frequenza" in the file afterwards
    // proves that the old report is still there. Calculating again is needed because the change of
    // type has disabled the save button.
    f.cboTipoRicerca.UserSet("Ritardo attuale");
    f.cmdCalcola.UserClick();
    f.cmdPrintToFile.UserClick();
    EXPECT_EQ(Messaggi().back(), "Il file " + file + " \xC3\xA8 gi\xC3\xA0 esistente. Sovrascrivi ?");
    EXPECT_NE(ReadFile(file).find("Frequenza"), std::string::npos);

    // A file that can't be written is told, and why.
    const std::string altrove = (dir / "manca/rapporto.txt").string();
    platform.AnswerSave(altrove);
    f.cmdPrintToFile.UserClick();
    EXPECT_EQ(Messaggi().back(),
              "Impossibile scrivere il file " + altrove + ": la cartella " + (dir / "manca").string() + " non esiste.");
}

TEST_F(Ritardi, PrintedReportRunsOverPagesUnderTheTableHeadingSeventeenRowsAtMost) {
    std::string file;
    // Forty elements of one number each, so that an element can be recognised on paper by its two
    // characters.
    for (int i = 1; i <= 40; ++i) file += prova::RecordFormazione("Alfa", std::to_string(i), {i});
    auto& f = Apri(file);
    f.ListViewFormazioni.UserClickItem(1);
    f.cmdCalcola.UserClick();
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& doc = platform.Documents()[0];
    EXPECT_EQ(prova::TestiFuoriPagina(doc), std::vector<std::string>{});
    // A page of Courier New 12 holds 56 lines. Under the 7 lines of the first page's heading 16
    // rows of three lines fill it; row 17 does not fit whole, so it opens page 2 under the table
    // heading, the count of the rows starts again there, and after 17 rows the printout's own
    // break opens page 3 after row 33.
    ASSERT_EQ(doc.Pages.size(), 3u);
    auto righe = [](const ui::PrintPage& p, const std::string& inizio) {
        int n = 0;
        for (const auto& op : p.Ops)
            if (auto* t = std::get_if<ui::TextOp>(&op); t && t->Text.starts_with(inizio)) ++n;
        return n;
    };
    // A row's own text is its element's one number, two characters wide.
    auto elementi = [](const ui::PrintPage& p) {
        // The digit test keeps out other texts of two characters, such as a wheel's initials.
        std::vector<std::string> out;
        for (const auto& op : p.Ops)
            if (auto* t = std::get_if<ui::TextOp>(&op); t && t->Text.size() == 2 && std::isdigit(t->Text[1]))
                out.push_back(t->Text);
        return out;
    };
    // 16 + 17 + 7 = 40, all the elements of the formation.
    const std::size_t attesi[] = {16, 17, 7};
    std::vector<std::string> stampati;
    for (std::size_t n = 0; n < doc.Pages.size(); ++n) {
        SCOPED_TRACE(n);
        const auto qui = elementi(doc.Pages[n]);
        EXPECT_EQ(qui.size(), attesi[n]);
        for (const auto& e : qui) stampati.push_back(vb::Trim(e));
        EXPECT_EQ(righe(doc.Pages[n], "*----"), 2) << "the table heading";
        const auto testi = prova::TestiDellaPagina(doc.Pages[n]);
        ASSERT_GE(testi.size(), 2u);
        EXPECT_TRUE(testi[0].starts_with("*----") || n == 0) << "a page opens with the table heading: " << testi[0];
    }
    // Both lists are trimmed before they are compared, since numbers below ten carry a leading
    // blank. Comparing whole lists catches a row lost, doubled or moved at a page break.
    std::vector<std::string> mostrati;
    for (int i = 1; i <= f.ListView1.Count(); ++i) mostrati.push_back(vb::Trim(f.ListView1.CellText(i, 0)));
    EXPECT_EQ(stampati, mostrati) << "every row once, in the order shown";
    EXPECT_EQ(righe(doc.Pages[0], "Alfa - Ritardo attuale per ambo"), 1);
    EXPECT_EQ(righe(doc.Pages[1], "Alfa - Ritardo attuale per ambo"), 0);
}

} // namespace
