// The capogioco multiruota worked by hand on seven draws, with its window: the warning for a
// number seen fewer than N times, the shares over N however many appearances were found, the
// count display, stepping, printout and text report.
#include "ambata/FinestreProva.h"
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/StampaProtetta.h"
#include "forecast/named/CapogiocoMultiruota.h"
#include "forecast/named/frmCapogiocoOrbelli.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace forecast::named;

// 7 on Bari in draws 1, 3, 4 and 6, on Cagliari in draws 2 and 4; draw 7 holds 7 to 11 on Bari.
std::vector<common::RecordEstrazione> Sette() {
    using prova::Ruota;
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021", "14/01/2021", "16/01/2021", "19/01/2021"};
    const Ruota con{7, 1, 2, 3, 4}, senza{1, 2, 3, 4, 5};
    const Ruota bari[] = {con, senza, con, con, senza, con, {7, 8, 9, 10, 11}};
    const Ruota cagliari[] = {senza, con, senza, con, senza, senza, senza};
    std::vector<common::RecordEstrazione> a;
    for (int d = 0; d < 7; ++d) a.push_back(prova::Estrazione(date[d], {bari[d], cagliari[d]}));
    return a;
}

TEST(CapogiocoMultiruota, WorkedByHand) {
    const auto a = Sette();
    ParametriCapogioco p{7, 1, 3, 2};
    // Appearances before draw 7: 6 (its window reaches no draw before 7), 4 (Bari in 6),
    // 3 (Bari and Cagliari in 4).
    EsitoCapogioco e = CalcolaCapogioco(a, p, 7);
    EXPECT_EQ(e.Apparizioni, 3);
    EXPECT_EQ(e.Sortite[1], 2);
    EXPECT_EQ(e.Sortite[2], 1);
    auto righe = RigheCapogioco(e);
    EXPECT_EQ(righe[0].Sigla + righe[0].Percentuale + righe[0].Conteggio, "BA  66,7 %   2 / 3");
    EXPECT_EQ(righe[1].Sigla + righe[1].Percentuale, "CA  33,3 %");
    EXPECT_EQ(righe[2].Sigla + righe[2].Percentuale + righe[2].Conteggio, "FI  00,0 %   0 / 3") << "ties in wheel order";
    // Only four appearances for N = 5: the shares still divide by N, the counts show the four.
    p.Cicli = 5;
    e = CalcolaCapogioco(a, p, 7);
    EXPECT_EQ(e.Apparizioni, 4);
    righe = RigheCapogioco(e);
    EXPECT_EQ(righe[0].Percentuale + righe[0].Conteggio, "  60,0 %   3 / 4");
    EXPECT_EQ(righe[1].Percentuale, "  40,0 %");
    // Hits after every appearance found, fewer than N of them: 4 of 4 with N 5 is 80 %.
    EsitoCapogioco tutte{7, 5, 4, {}};
    tutte.Sortite[3] = 4;
    EXPECT_EQ(RigheCapogioco(tutte)[0].Sigla + RigheCapogioco(tutte)[0].Percentuale + RigheCapogioco(tutte)[0].Conteggio,
              "FI  80,0 %   4 / 4");
    // Before draw 3 the one appearance, draw 1, is followed on Cagliari: a full share keeps its
    // three digits and heads the list.
    p = {3, 1, 1, 3};
    EXPECT_EQ(CalcolaCapogioco(a, p, 7).Apparizioni, 1);
    righe = RigheCapogioco(CalcolaCapogioco(a, p, 7));
    EXPECT_EQ(righe[0].Sigla + righe[0].Percentuale, "CA 100,0 %");
    // Draw 1 has nothing before it.
    p = {1, 1, 10, 6};
    EXPECT_EQ(CalcolaCapogioco(a, p, 7).Apparizioni, 0);
    EXPECT_EQ(RigheCapogioco(CalcolaCapogioco(a, p, 7))[0].Percentuale, "  00,0 %");
}

class CapogiocoFinestra : public prova::Cartella {
protected:
    void Apri() {
        Lotto(Sette());
        finestreprova::RegistraFinestre();
        Esegui("open frmCapogiocoOrbelli\nset frmCapogiocoOrbelli.cboCicli #0\nset frmCapogiocoOrbelli.cboColpi #1\n");
    }
    frmCapogiocoOrbelli& f() { return ui::form<frmCapogiocoOrbelli>(); }
};

TEST_F(CapogiocoFinestra, ListsWarningsAndCounts) {
    Apri();
    EXPECT_EQ(f().txtEstrazione[1].Text(), "7");
    EXPECT_EQ(f().txtEstrazione[5].Text(), "11");
    Esegui("click frmCapogiocoOrbelli.cmdCalcola\n");
    const auto m = Messaggi();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0], "Attenzione: il numero 7 non ha raggiunto il limite impostato di 5!");
    const auto righe = f().ListView[1].Dump();
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[1], "BA\t  60,0 %");
    EXPECT_EQ(righe[2], "CA\t  40,0 %");
    // The shown share written over: the switch shows the counts and shares the search wrote.
    f().ListView[1].Item(1).SetSubItem(1, "77");
    f().ListView[1].Item(1).Tag = "77";
    Esegui("column frmCapogiocoOrbelli.ListView(3) 2\n");
    EXPECT_EQ(testsupport::Cella(f().ListView[1], 1, "Sortite"), "   3 / 4");
    EXPECT_EQ(testsupport::Cella(f().ListView[2], 1, "Sortite"), "   0 / 0");
    Esegui("column frmCapogiocoOrbelli.ListView(1) 2\n");
    EXPECT_EQ(testsupport::Cella(f().ListView[1], 1, "Sortite"), "  60,0 %");

    // A number above 90 is refused and the lists stay.
    Esegui("set frmCapogiocoOrbelli.chkInserimentoManuale 1\nset frmCapogiocoOrbelli.txtEstrazione(2) 95\n"
           "click frmCapogiocoOrbelli.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Numero errato !");
    EXPECT_EQ(f().ListView[1].Count(), 11);
    // Manual numbers stay across stepping, the lists do not.
    Esegui("set frmCapogiocoOrbelli.txtEstrazione(2) 0\nclick frmCapogiocoOrbelli.cmdPrecedente\n");
    EXPECT_EQ(f().DTPickerA.Value(), common::SerialeEstrazione(6));
    EXPECT_EQ(f().txtEstrazione[5].Text(), "11");
    EXPECT_EQ(f().ListView[1].Count(), 0);
    Esegui("set frmCapogiocoOrbelli.chkInserimentoManuale 0\nclick frmCapogiocoOrbelli.cmdUltima\n");
    EXPECT_EQ(f().txtEstrazione[5].Text(), "11");
    Esegui("set frmCapogiocoOrbelli.chkRuota(2) 1\n");
    EXPECT_EQ(f().Ruota(), 2);
    EXPECT_EQ(f().txtEstrazione[1].Text(), "1");
}

// A date typed into the picker shows its draw's numbers once the picker is left, as the
// arrows do, and empties the lists: the run then measures the numbers the window shows.
TEST_F(CapogiocoFinestra, ATypedDateShowsItsDrawsNumbersWhenThePickerIsLeft) {
    Apri();
    const auto numeri = [&] {
        std::string s;
        for (int i = 1; i <= 5; ++i) s += (i > 1 ? " " : "") + f().txtEstrazione[i].Text();
        return s;
    };
    struct Caso {
        const char* data;
        const char* via; // how the user leaves the picker
        const char* attesi;
    } casi[] = {
        {"14/01/2021", "click frmCapogiocoOrbelli.cboColpi", "1 2 3 4 5"},
        {"13/01/2021", "leave frmCapogiocoOrbelli.DTPickerA", "7 1 2 3 4"}, // between two draws: the one before
        {"05/01/2021", "click frmCapogiocoOrbelli.chkInserimentoManuale", "7 1 2 3 4"}, // the first draw
        {"01/01/2021", "click frmCapogiocoOrbelli.cboCicli", "    "}, // before the archive: no draw, no numbers
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data);
        Esegui("set frmCapogiocoOrbelli.chkInserimentoManuale 0\nclick frmCapogiocoOrbelli.cmdUltima\n"
               "click frmCapogiocoOrbelli.cmdCalcola\n");
        ASSERT_EQ(numeri(), "7 8 9 10 11");
        ASSERT_GT(f().ListView[1].Count(), 0);
        Esegui(std::string("type frmCapogiocoOrbelli.DTPickerA ") + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(numeri(), c.attesi);
        EXPECT_EQ(f().ListView[1].Count(), 0);
    }
    // Typed numbers stay, the lists go, as with the arrows.
    Esegui("set frmCapogiocoOrbelli.chkInserimentoManuale 1\nset frmCapogiocoOrbelli.txtEstrazione(1) 3\n"
           "set frmCapogiocoOrbelli.DTPickerA 19/01/2021\nclick frmCapogiocoOrbelli.cmdCalcola\n"
           "type frmCapogiocoOrbelli.DTPickerA 14012021\nleave frmCapogiocoOrbelli.DTPickerA\n");
    EXPECT_EQ(f().txtEstrazione[1].Text(), "3");
    EXPECT_EQ(f().ListView[1].Count(), 0);

    // Return right after the date: the run measures the new draw's numbers before it.
    Esegui("set frmCapogiocoOrbelli.chkInserimentoManuale 0\nclick frmCapogiocoOrbelli.cmdUltima\n");
    const std::size_t prima = Messaggi().size();
    Esegui("type frmCapogiocoOrbelli.DTPickerA 14012021\nkey frmCapogiocoOrbelli Enter\n");
    EXPECT_EQ(numeri(), "1 2 3 4 5");
    const auto m = Messaggi();
    ASSERT_GT(m.size(), prima);
    EXPECT_EQ(m[prima], "Attenzione: il numero 1 non ha raggiunto il limite impostato di 5!");
    EXPECT_EQ(vb::Trim(f().Mostrati().Titoli[1]), "Estrazione del 14/01/2021 ruota di Bari");
}

TEST_F(CapogiocoFinestra, PrintoutAndReport) {
    Apri();
    // Before a calculation there is nothing to print: no dialog, no sheet.
    Esegui("click frmCapogiocoOrbelli.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
    Esegui("click frmCapogiocoOrbelli.cmdCalcola\nanswer printer 1\nclick frmCapogiocoOrbelli.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_EQ(righe.at(2), std::string(27, ' ') + "Quintara - Ambata capogioco multiruota");
    EXPECT_EQ(vb::Trim(righe.at(4)), "Estrazione del 19/01/2021 ruota di Bari");
    EXPECT_EQ(vb::Trim(righe.at(6)), "Ricerca di ogni numero per 5 volte nelle 3 estrazioni successive");
    // The table's frame is 96 characters from column 2, wider than the 95 a portrait sheet holds
    // in Courier New 10: the printout takes the size that holds it, each line whole on its line.
    EXPECT_EQ(righe.at(9),
              " | N. Ruota Sort.   | N. Ruota Sort.   | N. Ruota Sort.   | N. Ruota Sort.   | N. Ruota Sort.   |");
    EXPECT_EQ(righe.at(12).substr(0, 40), "    7   BA  60,0 %     8   BA  00,0 %   ");
    EXPECT_EQ(righe.at(13).substr(0, 40), "        CA  40,0 %         CA  00,0 %   ");
    for (const auto& op : platform.Documents()[0].Pages.at(0).Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op)) EXPECT_EQ(t->Font.Size, 9.5) << t->Text;

    const auto file = dir.path() / "capogioco.txt";
    Esegui("answer save " + file.string() + "\nclick frmCapogiocoOrbelli.cmdPrintToFile\n");
    std::ifstream in(file, std::ios::binary);
    std::stringstream testo;
    testo << in.rdbuf();
    const std::string t = testo.str();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 21);
    EXPECT_NE(t.find("\r\n" + std::string(28, ' ') + "Quintara - Ambata capogioco multiruota\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n    7   BA  60,0 %     8   BA  00,0 %"), std::string::npos);
}

// A count of appearances or of draws chosen after a run, or a number typed over, keeps the
// lists: the printout and the report give them under the headings and numbers of their run. A
// new wheel empties them, and then there is nothing to print.
TEST_F(CapogiocoFinestra, APrintoutHeadsItsListsWithTheInputsOfTheirRun) {
    Apri();
    const auto file = dir.path() / "capogioco.txt";
    const auto uscite = [&] {
        std::filesystem::remove(file);
        platform.AnswerPrinter(1);
        Esegui("click frmCapogiocoOrbelli.cmdStampa\nanswer save " + file.string() +
               "\nclick frmCapogiocoOrbelli.cmdPrintToFile\n");
        std::vector<std::string> v = prova::RigheStampate(platform.Documents().back().Pages.at(0));
        v.push_back(testsupport::ReadFile(file));
        return v;
    };
    Esegui("click frmCapogiocoOrbelli.cmdCalcola\n");
    const auto attese = uscite();
    ASSERT_GT(attese.size(), 12u);
    EXPECT_EQ(vb::Trim(attese[6]), "Ricerca di ogni numero per 5 volte nelle 3 estrazioni successive");
    EXPECT_EQ(attese[12].substr(0, 10), "    7   BA");
    for (const char* cambio :
         {"set frmCapogiocoOrbelli.cboCicli #3\n", "set frmCapogiocoOrbelli.cboColpi #5\n",
          "set frmCapogiocoOrbelli.chkInserimentoManuale 1\nset frmCapogiocoOrbelli.txtEstrazione(1) 33\n"}) {
        SCOPED_TRACE(cambio);
        Esegui(cambio);
        ASSERT_GT(f().ListView[1].Count(), 0);
        EXPECT_EQ(uscite(), attese);
    }
    const std::size_t documenti = platform.Documents().size(), letti = Messaggi().size();
    std::filesystem::remove(file);
    Esegui("set frmCapogiocoOrbelli.chkRuota(2) 1\nclick frmCapogiocoOrbelli.cmdStampa\n"
           "answer save " +
           file.string() + "\nclick frmCapogiocoOrbelli.cmdPrintToFile\n");
    EXPECT_EQ(platform.Documents().size(), documenti);
    EXPECT_FALSE(std::filesystem::exists(file));
    const auto m = Messaggi();
    EXPECT_EQ(std::vector<std::string>(m.begin() + static_cast<std::ptrdiff_t>(letti), m.end()),
              (std::vector<std::string>{common::NullaDaStampare, common::NullaDaStampare}));
}

} // namespace
