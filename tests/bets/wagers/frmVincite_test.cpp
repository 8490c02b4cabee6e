// The prize table editor and the win calculator driven as the user drives them, over the
// prize table shipped with the program.
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "bets/wagers/CalcoloVincite.h"
#include "bets/wagers/Premio.h"
#include "bets/Windows.h"
#include "bets/wagers/frmVincite.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "ui/App.h"

#include <sstream>

namespace {

// Fixture with the shipped prize table in the folder's Dati, so that a test can reach the same
// file through the windows and as raw bytes. Script drives the windows on the headless platform,
// and Campo reads back one stored cell.
class Vincite : public prova::Stampa {
protected:
    void SetUp() override {
        Stampa::SetUp();
        std::filesystem::create_directories(dir / "Dati");
        // The table has to be on disk before a window opens. A test that needs other contents
        // writes over this file before running its script.
        testsupport::WriteFile(dir / "Dati/Premio.ind", demo::MakePrizeTable());
        bets::RegisterBetsWindows();
    }
    std::string Script(const std::string& righe) {
        return prova::EseguiScript(platform, dir.path(), righe);
    }
    // Cuts one cell out of the file by position. A row is 71 bytes, seven cells of 10 characters
    // and a closing carriage return, and both arguments count from 1: Campo(3, 2) starts at 71 x 2
    // + 10 = 152. The padding comes back too, so expected values are ten characters wide.
    std::string Campo(int record, int sorte) {
        return testsupport::ReadFile(dir / "Dati/Premio.ind").substr(71u * (record - 1) + 10u * (sorte - 1), 10);
    }
};

// Row 1 alone decides the Estratto column: its 11,23 is divided by the numbers played, giving 5,62
// for 2, 3,74 for 3 and 1,12 for 10.
TEST_F(Vincite, TheEditorSharesTheEstrattoOutAndShowsMissingPrizesAsDashes) {
    auto tabella = *bets::LeggiPremio(dir / "Dati/Premio.ind");
    // This stored 99 must not surface: the window shows 11,23 / 2 in its place.
    bets::ImpostaCampoPremio(tabella.Riga(2), bets::premio::Estratto, "99");
    // A zero prize and an empty cell both count as no prize and read as dashes, while the 0.50
    // further down is a real prize and is shown.
    bets::ImpostaCampoPremio(tabella.Riga(4), bets::premio::Ambo, "0.00");
    bets::ImpostaCampoPremio(tabella.Riga(5), bets::premio::Ambo, "");
    bets::ImpostaCampoPremio(tabella.Riga(2), bets::premio::Ambetto, "0.50");
    ASSERT_TRUE(bets::ScriviPremio(dir / "Dati/Premio.ind", tabella));
    std::string out = Script(R"(open frmVincite
dump frmVincite.txtEstratto(1)
dump frmVincite.txtEstratto(2)
dump frmVincite.txtEstratto(3)
dump frmVincite.txtEstratto(10)
dump frmVincite.txtAmbo(1)
dump frmVincite.txtAmbo(3)
dump frmVincite.txtAmbo(4)
dump frmVincite.txtAmbo(5)
dump frmVincite.txtAmbetto(2)
dump frmVincite.txtCinquina(5)
dump frmVincite.txtTasse
dump frmVincite.txtFranchigia
dump frmVincite.txtAmbo(2) enabled
dump frmVincite.txtEstratto(3) tooltip
)");
    // txtAmbo(2) answers False because cmdModifica was not clicked. txtAmbo(1) shows dashes
    // because one number cannot make a pair.
    EXPECT_EQ(out, "11,23\n5,62\n3,74\n1,12\n--\n83,33\n--\n--\n0,50\n6000000,00\n8\n500\nFalse\n"
                   "Vincita con puntata su Estratto e  3 Numeri giocati\n");
}

TEST_F(Vincite, KeysAreFilteredAndValuesStoredAsTheTableKeepsThem) {
    // A box stays disabled even while editing when too few numbers are played: one makes no
    // Ambetto, two make no Terno. Typing 12.5,x leaves 12,5, because the point becomes the comma
    // and the second separator and the letter are dropped. The franchise takes digits alone, so
    // 1.000 becomes 1000. The final dump messages prints nothing, as no message box was shown.
    std::string out = Script(R"(open frmVincite
click frmVincite.cmdModifica
dump frmVincite.txtAmbetto(1) enabled
dump frmVincite.txtTerno(2) enabled
set frmVincite.txtAmbo(2) ""
type frmVincite.txtAmbo(2) 12.5,x
dump frmVincite.txtAmbo(2)
set frmVincite.txtEstrattoDeter(1) ""
type frmVincite.txtEstrattoDeter(1) 12,5
set frmVincite.txtTasse ""
type frmVincite.txtTasse 12.5
set frmVincite.txtFranchigia ""
type frmVincite.txtFranchigia 1.000
dump frmVincite.txtFranchigia
set frmVincite.txtEstratto(1) 1,50
dump frmVincite.txtEstratto(2)
set frmVincite.txtEstratto(1) 0,50
dump frmVincite.txtEstratto(2)
dump messages
)");
    // A prize below one shares out nothing: the rows keep what 1,50 gave them.
    EXPECT_EQ(out, "False\nFalse\n12,5\n1000\n0,75\n0,75\n");
    // Leaving an Ambo box rewrites it with two decimals.
    auto& f = ui::form<bets::frmVincite>();
    // The script left the window open, so this box still holds the typed 12,5. The rewrite happens
    // when the focus leaves, hence the step to another box.
    f.txtAmbo[2].SetFocus();
    f.txtAmbo[3].SetFocus();
    EXPECT_EQ(f.txtAmbo[2].Text(), "12,50");
    // Leaving a row's Estratto rewrites it only when its whole part is not zero.
    for (auto [typed, shown] : {std::pair{"2,5", "2,50"}, std::pair{"0,5", "0,5"}}) {
        // The text goes in before the box takes the focus, so that leaving it for txtAmbo[3] is
        // what formats the value.
        f.txtEstratto[4].SetText(typed);
        f.txtEstratto[4].SetFocus();
        f.txtAmbo[3].SetFocus();
        EXPECT_EQ(f.txtEstratto[4].Text(), shown) << typed;
    }
    // Row 4 now has a value of its own, and the store must write 0.37 rather than a quarter of row
    // 1.
    f.txtEstratto[4].SetText("0,37");
    f.cmdMemorizza.UserClick();
    // A successful store disables its own button, whereas a refused one leaves it enabled.
    EXPECT_FALSE(f.cmdMemorizza.Enabled());
    // Prizes are stored with a decimal point, left-aligned in ten characters, although the window
    // shows a comma. The Estratto determinato was not rewritten with two decimals and is stored as
    // 12.5.
    EXPECT_EQ(Campo(2, bets::premio::Ambo), "12.50     ");
    EXPECT_EQ(Campo(1, bets::premio::EstrattoDeterminato), "12.5      ");
    EXPECT_EQ(Campo(1, bets::premio::Estratto), "0.50      ");
    // A third of the earlier 1,50, because the later 0,50 in row 1 was not shared out.
    EXPECT_EQ(Campo(3, bets::premio::Estratto), "0.50      ");
    EXPECT_EQ(Campo(4, bets::premio::Estratto), "0.37      ");
    EXPECT_EQ(Campo(1, bets::premio::Ambo), "--        ");
    EXPECT_EQ(Campo(11, 1), "12,5      ") << "the tax keeps its comma";
    EXPECT_EQ(Campo(11, 2), "1000      ");
    const std::string byte = testsupport::ReadFile(dir / "Dati/Premio.ind");
    // Ten rows for 1 to 10 numbers played, and an eleventh with the tax and the franchise in its
    // first two cells.
    ASSERT_EQ(byte.size(), 11u * 71u);
    // Offset 730 is the third cell of row 11: its five remaining cells must be blank, 50 spaces,
    // before the closing byte.
    EXPECT_EQ(byte.substr(10 * 71 + 20, 51), std::string(50, ' ') + "\r");
}

TEST_F(Vincite, WrongValuesAreRefusedAndTheTableKept) {
    const std::string prima = testsupport::ReadFile(dir / "Dati/Premio.ind");
    struct Caso {
        const char* casella;
        const char* valore;
    };
    // One reason for refusal per case: a percentage above 100, text that is no number, eleven
    // digits where a cell holds ten, and a franchise that is not whole.
    for (const Caso& c : {Caso{"txtTasse", "150"}, Caso{"txtEstrattoDeter(4)", "abc"},
                          Caso{"txtEstratto(4)", "12345678901"}, Caso{"txtFranchigia", "5,5"}}) {
        // The platform belongs to the fixture and outlives a single script, so clearing it keeps a
        // message of the previous case out of this dump.
        platform.ClearEvents();
        std::string out = Script(std::string("open frmVincite\nclick frmVincite.cmdModifica\nset frmVincite.") + c.casella +
                                 " " + c.valore + "\nclick frmVincite.cmdMemorizza\ndump messages\ndump frmVincite.cmdMemorizza enabled\nclose frmVincite\n");
        // The closing True is the store button, still enabled so that the value can be corrected
        // and stored again.
        EXPECT_EQ(out, "MsgBox \"Valore errato!\" \"0\" \"Errore\" -> 1\nTrue\n") << c.casella;
    }
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind"), prima);
    // Storing at once rewrites the table as shown, byte for byte here.
    Script("open frmVincite\nclick frmVincite.cmdMemorizza\n");
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind").size(), prima.size());
    EXPECT_EQ(Campo(3, bets::premio::Ambo), "83.33     ");
    // 11,23 / 6 = 1,8717, stored as the rounded share.
    EXPECT_EQ(Campo(6, bets::premio::Estratto), "1.87      ");
}

// A damaged table: the editor shows the program's own prizes after telling the file, and its
// store does not write over the file.
TEST_F(Vincite, ADamagedTableIsShownAsTheShippedOneAndNotWrittenOver) {
    // Three whole rows out of eleven, 213 bytes. The row with the tax is gone, so the 8 dumped
    // below has to come from the program's own prizes.
    const std::string guasta = demo::MakePrizeTable().substr(0, 71 * 3);
    testsupport::WriteFile(dir / "Dati/Premio.ind", guasta);
    const std::string file = (dir / "Dati/Premio.ind").string();
    std::string out = Script("open frmVincite\ndump messages\ndump frmVincite.txtTasse\n"
                             "click frmVincite.cmdModifica\nclick frmVincite.cmdMemorizza\ndump messages\nclose frmVincite\n");
    EXPECT_EQ(out, "MsgBox \"Il file " + file + " non è valido: valgono i premi predefiniti del programma.\" \"48\" \"Errore\" -> 1\n"
                   "8\n"
                   "MsgBox \"Il file " + file + " non è valido: non viene sovrascritto.\" \"16\" \"Errore\" -> 1\n");
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind"), guasta);
}

TEST_F(Vincite, WithAnEmptyTableNeitherWindowOpens) {
    testsupport::WriteFile(dir / "Dati/Premio.ind", "");
    // Unlike a damaged table, an empty one brings no fallback to built-in prizes. No window stays
    // open after the message, so both dump forms lines print nothing.
    std::string out = Script("open frmVincite\ndump messages\ndump forms\nopen frmCalcolaVincite\ndump messages\ndump forms\n");
    EXPECT_EQ(out, "MsgBox \"Archivio PREMIO.IND mancante\" \"16\" \"Errore\" -> 1\n"
                   "MsgBox \"Archivio PREMIO.IND mancante\" \"16\" \"Errore\" -> 1\n");
    EXPECT_EQ(testsupport::ReadFile(dir / "Dati/Premio.ind"), "") << "the folder's own table is kept";
}

TEST(CalcoloVincite, WinningCombinationsBySorteAndNumbersDrawn) {
    struct Caso {
        int sortiti;
        // Indexed by sorte from 1; slot 0 is a filler that the loop skips.
        std::array<int, 8> quanti;
    };
    // Estratto, Ambo, Terno, Quaterna, Cinquina, Estratto determinato, Ambetto.
    for (const Caso& c : {Caso{0, {0, 0, 0, 0, 0, 0, 0, 0}}, Caso{1, {0, 1, 0, 0, 0, 0, 1, 0}},
                          Caso{3, {0, 3, 3, 1, 0, 0, 1, 3}}, Caso{5, {0, 5, 10, 10, 5, 1, 1, 10}}}) {
        // Up to the Cinquina this is the number of groups among the numbers drawn: 5 drawn hold 10
        // pairs, 10 triples, 5 fours and 1 five. The Estratto determinato counts 1 as soon as a
        // number is drawn, and the Ambetto counts like the Ambo.
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(bets::CombinazioniVincenti(c.sortiti, k), c.quanti[static_cast<std::size_t>(k)])
                << c.sortiti << " sortiti, sorte " << k;
    }
}

TEST(CalcoloVincite, WinsAreSharedOverTheWheelsAndTaxedAboveTheFranchise) {
    // The row is the numbers played and the column the sorte. Prizes not set below stay 0.
    bets::TabellaPremi premi{};
    premi[1][bets::premio::Estratto] = 11.23;
    premi[3][bets::premio::Terno] = 4500;
    premi[5][bets::premio::Estratto] = 2.24;
    premi[5][bets::premio::Ambo] = 25;
    premi[5][bets::premio::Terno] = 450;
    premi[5][bets::premio::Quaterna] = 24000;
    premi[5][bets::premio::EstrattoDeterminato] = 11;
    bets::PerSorte puntate{};
    puntate[bets::premio::Estratto] = 1;
    // After the prizes come the numbers played, the wheels, the numbers drawn, the stakes, the tax
    // percentage and the franchise.
    auto v = bets::CalcolaVincita(premi, 1, 1, 1, puntate, 8, 500);
    EXPECT_DOUBLE_EQ(v.Lordo[1], 11.23);
    EXPECT_DOUBLE_EQ(v.Netto, 11.23 - 1);
    EXPECT_DOUBLE_EQ(bets::CalcolaVincita(premi, 1, 2, 1, puntate, 8, 500).Lordo[1], 11.23 / 2);

    bets::PerSorte terno{};
    terno[bets::premio::Terno] = 1;
    // Of the 4500 won, 500 are free and 4000 lose 8 %, that is 320; the 4180 left less the stake
    // of 1 make 4179.
    EXPECT_DOUBLE_EQ(bets::CalcolaVincita(premi, 3, 1, 3, terno, 8, 500).Netto, 500 + 4000 - 320 - 1);
    EXPECT_DOUBLE_EQ(bets::Tassato(1000, 500, 8), 960);
    // A win equal to the franchise is still untaxed. Of 1000, the 500 above it pay 40.
    EXPECT_DOUBLE_EQ(bets::Tassato(500, 500, 8), 500);

    // The Estratto determinato pays once for its position, whatever else is drawn.
    bets::PerSorte cinque{};
    cinque[bets::premio::Estratto] = cinque[bets::premio::Quaterna] = cinque[bets::premio::EstrattoDeterminato] = 1;
    v = bets::CalcolaVincita(premi, 5, 1, 3, cinque, 8, 500);
    EXPECT_DOUBLE_EQ(v.Lordo[bets::premio::Estratto], 3 * 2.24);
    EXPECT_DOUBLE_EQ(v.Lordo[bets::premio::EstrattoDeterminato], 11);
    // Three drawn numbers cannot make a Quaterna, yet its stake still counts in the total of 3.
    EXPECT_EQ(v.Quanti[bets::premio::Quaterna], 0);
    EXPECT_DOUBLE_EQ(v.TotalePuntata, 3);
    EXPECT_DOUBLE_EQ(bets::CalcolaVincita(premi, 5, 1, 0, cinque, 8, 500).Netto, 0) << "no win: no loss shown";
}

TEST_F(Vincite, TheCalculatorFollowsTheEditorAndShowsWinsAndTheNetResult) {
    // One session whose state carries over from line to line. The calculator opens on one number,
    // so the Ambo stake is disabled. Changing the wheels blanks the old result until cmdCalcola is
    // clicked again. Going back to one number leaves cboSortiti at 1, clears the Ambo stake and
    // disables the Ambetto. The wheels stay at 2 for the last calculation, and closing the editor
    // closes the calculator too, so dump forms prints nothing.
    std::string out = Script(R"(open frmVincite
click frmVincite.cmdVincita
dump frmCalcolaVincite.lblDescrizioneTassazione(0) caption
dump frmCalcolaVincite.lblDescrizioneTassazione(1) caption
dump frmCalcolaVincite.txtPuntata(2) enabled
dump frmCalcolaVincite.txtPuntata(6) enabled
set frmCalcolaVincite.cboNumeroNumeri 5
set frmCalcolaVincite.cboSortiti 3
set frmCalcolaVincite.txtPuntata(1) 1
set frmCalcolaVincite.txtPuntata(2) 1
set frmCalcolaVincite.txtPuntata(3) 1
set frmCalcolaVincite.txtPuntata(4) 1
set frmCalcolaVincite.txtPuntata(6) 1
set frmCalcolaVincite.txtPuntata(7) 1
click frmCalcolaVincite.cmdCalcola
dump frmCalcolaVincite.txtVincita(1)
dump frmCalcolaVincite.txtQuanti(1)
dump frmCalcolaVincite.txtQuanti(2)
dump frmCalcolaVincite.txtQuanti(3)
dump frmCalcolaVincite.txtQuanti(4)
dump frmCalcolaVincite.txtQuanti(6)
dump frmCalcolaVincite.txtVincita(3)
dump frmCalcolaVincite.txtPuntata(0)
dump frmCalcolaVincite.txtVincita(0)
set frmCalcolaVincite.cboRuote 2
dump frmCalcolaVincite.txtVincita(1)
click frmCalcolaVincite.cmdCalcola
dump frmCalcolaVincite.txtVincita(1)
set frmCalcolaVincite.cboSortiti 1
set frmCalcolaVincite.txtPuntata(1) ""
set frmCalcolaVincite.txtPuntata(6) ""
click frmCalcolaVincite.cmdCalcola
dump frmCalcolaVincite.txtVincita(0)
set frmCalcolaVincite.cboNumeroNumeri 1
dump frmCalcolaVincite.cboSortiti
dump frmCalcolaVincite.txtPuntata(2)
dump frmCalcolaVincite.txtPuntata(7) enabled
set frmCalcolaVincite.txtPuntata(1) 10
click frmCalcolaVincite.cmdCalcola
dump frmCalcolaVincite.txtVincita(0)
close frmVincite
dump forms
)");
    // The first net result in full: 6,75 + 75 + 450 + 11 + 15 = 557,75, less 4,62 of tax is
    // 553,13, less the stakes 547,13. The empty line among the counts is the Quaterna. On two
    // wheels 6,75 becomes 3,375, shown as 3,38.
    EXPECT_EQ(out,
              "Tassazione : 8 %\noltre i 500 €\nFalse\nTrue\n"
              // 5 numbers, 3 drawn: Estratto 3 x 2,25 (as the editor shows it), Ambo 3 x 25,
              // Terno 450, Estratto determinato 11, Ambetto 3 x 5; the 57,75 above the
              // franchise taxed at 8 %, less 6 of stakes.
              "6,75\n(3)\n(3)\n(1)\n\n(1)\n450,00\n6,00\n"
              "547,13\n"
              // Two wheels halve every win; a bet that wins nothing shows 0,00.
              "\n3,38\n"
              "0,00\n"
              "1\n\nFalse\n"
              // 10 x 11,23 over two wheels, less the stake of 10.
              "46,15\n");
}

} // namespace
