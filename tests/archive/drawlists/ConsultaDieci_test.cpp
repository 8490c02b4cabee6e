// The paged browsers of ten draws: the class highlighting, paging within the archive
// (short archives and draws added while open) and the printed page.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "archive/drawlists/EvidenziaCategoria.h"
#include "archive/Windows.h"
#include "archive/drawlists/frm10Estrazioni10eLotto.h"
#include "archive/drawlists/frm10EstrazioniSuperEnaLotto.h"
#include "common/SuperEnalotto.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

#include <set>

using archive::CategoriaEvidenza;

namespace {

// The numbers lit in a single row of numbers.
std::set<int> Accesi(const std::vector<std::int32_t>& riga, CategoriaEvidenza c, int a,
                     const std::vector<archive::EstrattiPrecedenti>& precedenti = {}) {
    // The row is wrapped as a grid of one, and flags come back by cell, not by number. An empty
    // cell that was lit would put 0 into the result, so comparing whole sets catches it.
    const auto accese = archive::EvidenziaCategoria({riga}, c, a, precedenti);
    std::set<int> out;
    for (std::size_t k = 0; k < riga.size(); ++k)
        if (accese[0][k]) out.insert(riga[k]);
    return out;
}

TEST(EvidenziaCategoria, EachClassLightsItsNumbersAndNeverAnEmptyCell) {
    // The leading 0 is an empty cell, which would pass a plain test for even numbers. The other
    // values sit on the edges of the classes: 10 closes decina 0, 11 falls in the next one, and 90
    // belongs to decina 8, cadenza 0 and figura 9.
    const std::vector<std::int32_t> tutti = {0, 1, 9, 10, 11, 18, 19, 20, 22, 45, 81, 88, 89, 90};
    struct Caso {
        CategoriaEvidenza categoria;
        int numero;
        std::set<int> attesi;
    };
    const Caso casi[] = {
        {CategoriaEvidenza::Decina, 0, {1, 9, 10}},
        {CategoriaEvidenza::Decina, 8, {81, 88, 89, 90}},
        {CategoriaEvidenza::Cadenza, 0, {10, 20, 90}},
        {CategoriaEvidenza::Cadenza, 9, {9, 19, 89}},
        {CategoriaEvidenza::Figura, 9, {9, 18, 45, 81, 90}},
        {CategoriaEvidenza::Figura, 1, {1, 10, 19}},
        {CategoriaEvidenza::Gemelli, 0, {11, 22, 88}},
        {CategoriaEvidenza::Pari, 0, {10, 18, 20, 22, 88, 90}},
        {CategoriaEvidenza::Dispari, 0, {1, 9, 11, 19, 45, 81, 89}},
        {CategoriaEvidenza::Nessuna, 0, {}},
    };
    // A figura is the repeated digit sum: 19 gives 10 and then 1, so it is lit for figura 1, while
    // 88 gives 16 and then 7 and stays dark for 9.
    for (const Caso& c : casi) EXPECT_EQ(Accesi(tutti, c.categoria, c.numero), c.attesi) << int(c.categoria) << "/" << c.numero;
}

TEST(EvidenziaCategoria, RadicaliNeedTwoOfAGroupInTheRowJollyIncluded) {
    // One number from each of the eight groups: 20 is in the group of 2 and the rest are in groups
    // of their own. No group has two members here, so nothing is lit.
    EXPECT_EQ(Accesi({1, 20, 33, 44, 55, 66, 77, 8}, CategoriaEvidenza::Radicali, 0), std::set<int>{});
    // 2 and 29 are one group; 29 sits in the jolly cell.
    EXPECT_EQ(Accesi({2, 5, 33, 44, 57, 66, 29, 0}, CategoriaEvidenza::Radicali, 0), (std::set<int>{2, 29}));
    // 1, 10, 11 and 19 make up a whole group, while 3 is alone in its own and stays dark.
    EXPECT_EQ(Accesi({1, 10, 11, 19, 3, 0, 0, 0}, CategoriaEvidenza::Radicali, 0), (std::set<int>{1, 10, 11, 19}));
}

TEST(EvidenziaCategoria, PreviousDrawClassesLightNothingWithoutThePreviousDraw) {
    // Indexed by the number itself, hence 91 places, with place 0 unused.
    std::array<bool, 91> prima{};
    prima[5] = prima[7] = true;
    const std::vector<std::int32_t> riga = {5, 6, 7, 0};
    EXPECT_EQ(Accesi(riga, CategoriaEvidenza::Sortiti, 0, {prima}), (std::set<int>{5, 7}));
    EXPECT_EQ(Accesi(riga, CategoriaEvidenza::NonSortiti, 0, {prima}), (std::set<int>{6})); // never the "-" cell
    // An unknown previous draw must be kept apart from one in which none of these numbers came up.
    // Otherwise the "not drawn" class would light the whole row.
    EXPECT_EQ(Accesi(riga, CategoriaEvidenza::NonSortiti, 0, {std::nullopt}), std::set<int>{});
    EXPECT_EQ(Accesi(riga, CategoriaEvidenza::Sortiti, 0, {}), std::set<int>{});
}

// Adds the archive windows and the SuperEnalotto sample draws to the archive fixture. The draws
// follow a simple rule, so an expected cell can be worked out from the draw number: draw 24 holds
// 24 to 29.
class PaginaDieci : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
    }
    // Draw i (from 1): numbers i..i+5 (mod 90), jolly 90, superstar i; draw 3 has no superstar.
    static common::RecordSuperEnalotto Draw(int i) {
        std::array<int, 6> n{};
        // The remainder wraps past 90 back to 1, so that every number stays between 1 and 90.
        for (int k = 0; k < 6; ++k) n[static_cast<std::size_t>(k)] = (i + k - 1) % 90 + 1;
        std::int32_t serial;
        vb::ParseData("03/01/2023", serial);
        // Dates move on two days per draw, so draw 1 falls on 05/01/2023 and no two draws share a
        // date.
        return prova::Super(vb::FormatData(serial + 2 * i), n, 90, i == 3 ? 0 : i, i);
    }
    static std::vector<common::RecordSuperEnalotto> Draws(int quante) {
        std::vector<common::RecordSuperEnalotto> d;
        for (int i = 1; i <= quante; ++i) d.push_back(Draw(i));
        return d;
    }
};

TEST_F(PaginaDieci, SuperPagesWithinTheArchive) {
    SuperEnalotto(Draws(25));
    auto& f = ui::form<archive::frm10EstrazioniSuperEnaLotto>();
    f.Show();
    EXPECT_EQ(f.Caption(), "Quintara - Consultazione estrazioni SuperEnalotto");
    EXPECT_EQ(f.lblTotaleEstrazioni.Caption(), "25");
    EXPECT_EQ(f.txtNumeroEstrazione[9].Text(), "25");
    // A row has eight boxes, counted from 1: six numbers, the jolly in 7 and the superstar in 8.
    // Box 8 * r + k is thus column k of row r, and row 9 holds the newest draw of the page.
    EXPECT_EQ(f.txtEstratto[8 * 9 + 1].Text(), "25");
    EXPECT_EQ(f.txtEstratto[8 * 9 + 7].Text(), "90");
    EXPECT_EQ(f.Salto, 10);

    // Each step is an action with the draw that must then stand on the last row. Steps build on
    // one another, so their order matters.
    struct Passo {
        std::function<void()> azione;
        std::int32_t attesa;
    };
    // The last draw of a page stays between 10 and 25, so that ten rows can be filled. From 15 a
    // jump of 10 back would give 5 and stops at 10. Choosing 20 as the jump moves nothing by
    // itself, but the next jump from 10 would reach 30 and stops at 25. The slider at 3 is brought
    // up to 10.
    const Passo passi[] = {
        {[&] { f.cmdSuccessiva.UserClick(); }, 25},
        {[&] { f.cmdFastPrec.UserClick(); }, 15},
        {[&] { f.cmdFastPrec.UserClick(); }, 10},
        {[&] { f.cmdPrecedente.UserClick(); }, 10},
        {[&] { f.cboSalto.UserSet("20"); }, 10},
        {[&] { f.cmdFastSucc.UserClick(); }, 25},
        {[&] { f.Slider1.UserSet("3"); }, 10},
        {[&] { f.Slider1.UserSet("17"); }, 17},
        {[&] { f.cmdSuccessiva.UserClick(); }, 18},
    };
    // The page counter, the slider and the first and last rows must agree after each step,
    // whichever control caused it.
    for (const Passo& p : passi) {
        p.azione();
        EXPECT_EQ(f.UltimaEstrazionePagina, p.attesa);
        EXPECT_EQ(f.Slider1.Value(), p.attesa);
        EXPECT_EQ(f.txtNumeroEstrazione[9].Text(), std::to_string(p.attesa));
        EXPECT_EQ(f.txtNumeroEstrazione[0].Text(), std::to_string(p.attesa - 9));
    }
    // The slider's large step follows the jump chosen in the combo box.
    EXPECT_EQ(f.Slider1.LargeChange, 20);
    EXPECT_FALSE(f.AggiornamentoInCorso);

    // A draw stored while the window is open is reached by paging.
    f.cmdFastSucc.UserClick();
    const common::RecordSuperEnalotto nuova = Draw(26);
    // The draw is written straight to the archive, without telling the window. The next step has
    // to notice the new length, or it would stop at 25 and leave the slider's maximum there.
    common::ScriviEstrazioniSuper(26, std::span(&nuova, 1));
    f.cmdSuccessiva.UserClick();
    EXPECT_EQ(f.UltimaEstrazionePagina, 26);
    EXPECT_EQ(f.Slider1.Max(), 26);
    EXPECT_EQ(f.txtNumeroEstrazione[9].Text(), "26");
}

TEST_F(PaginaDieci, ShortArchiveShowsWhatExistsAndMissingNumbersAsDashes) {
    auto d = Draws(3);
    // A zero stands for a missing number.
    d[1].Numeri[4] = 0; // draw 2 lacks its fifth number
    SuperEnalotto(d);
    auto& f = ui::form<archive::frm10EstrazioniSuperEnaLotto>();
    f.Show();
    EXPECT_EQ(f.UltimaEstrazionePagina, 3);
    // Three draws fill the page from the bottom, on rows 7 to 9, and the seven rows above stay
    // blank.
    for (int r = 0; r < 7; ++r) EXPECT_EQ(f.lblData[r].Caption(), "") << r;
    EXPECT_EQ(f.txtNumeroEstrazione[7].Text(), "1");
    EXPECT_EQ(f.txtEstratto[8 * 8 + 4].Text(), "5");
    // The dashes run from the missing fifth number to the end of the row, over the sixth number,
    // jolly and superstar, although the record holds those.
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(f.txtEstratto[8 * 8 + k].Text(), "-") << k;
    EXPECT_EQ(f.txtEstratto[8 * 9 + 8].Text(), "-"); // draw 3 without superstar
    // With fewer than ten draws the page has one possible end, the last draw, so stepping back
    // leaves it at 3.
    f.cmdPrecedente.UserClick();
    f.cmdFastPrec.UserClick();
    EXPECT_EQ(f.UltimaEstrazionePagina, 3);
    // Even numbers: never a "-" cell.
    f.cmdAnalisi[0].UserClick();
    EXPECT_EQ(f.lblDescrFamiglia.Caption(), "Numeri pari");
    EXPECT_TRUE(f.Evidenziata(8 * 8 + 1));
    EXPECT_FALSE(f.Evidenziata(8 * 8 + 6));
    EXPECT_EQ(f.txtEstratto[8 * 8 + 1].BackColor(), ui::RGB(255, 0, 0));
    // Box 2 of this row holds 3, an odd number, so it keeps the normal text colour. Box 7, the
    // jolly, has a colour of its own even when it shows "-".
    EXPECT_EQ(f.txtEstratto[8 * 8 + 2].ForeColor(), ui::RGB(0, 0, 128));
    EXPECT_EQ(f.txtEstratto[8 * 8 + 7].ForeColor(), ui::RGB(128, 0, 0));
}

TEST_F(PaginaDieci, ClassesWaitForTheirNumberAndFollowThePages) {
    SuperEnalotto(Draws(25));
    auto& f = ui::form<archive::frm10EstrazioniSuperEnaLotto>();
    f.Show();
    f.cmdFormazione[6].UserClick();
    EXPECT_EQ(f.lblDescrFamiglia.Caption(), "Decina naturale");
    // The nine decine are numbered 0 to 8, so digit 9 has no meaning here and its button is off.
    EXPECT_TRUE(f.cmdNumero[8].Enabled());
    EXPECT_FALSE(f.cmdNumero[9].Enabled());
    f.cmdPrecedente.UserClick();
    // A class that needs a digit lights nothing before one is chosen, even when the page changes
    // in between.
    for (int i = 1; i <= 80; ++i) EXPECT_FALSE(f.Evidenziata(i)) << i;
    f.cmdNumero[1].UserClick(); // 11 to 20
    EXPECT_EQ(f.lblNFamiglia.Caption(), "1");
    // Row 9 is draw 24: 24..29, jolly 90, superstar 24; row 0 draw 15: 15..20.
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(f.Evidenziata(k)) << k;
    EXPECT_FALSE(f.Evidenziata(8 * 9 + 1));
    // 24 less 10 ends the page at 14, so row 0 is draw 5 and row 6 is draw 11. The chosen class
    // and digit outlast the change of page and are applied to the new numbers.
    f.cmdFastPrec.UserClick();
    EXPECT_TRUE(f.Evidenziata(8 * 6 + 1)); // draw 11 on row 6 of the page ending at 14
    f.cmdFormazione[9].UserClick();
    // A new class sets the digit buttons afresh: 9, off for the decina, is on here, and 0 is off.
    EXPECT_FALSE(f.cmdNumero[0].Enabled());
    EXPECT_TRUE(f.cmdNumero[9].Enabled());
    f.cmdCancella.UserClick();
    EXPECT_EQ(f.lblDescrFamiglia.Caption(), "Nessuna selezione");
    EXPECT_FALSE(f.cmdNumero[5].Enabled());
    // This class needs no digit, so it lights at once. The page still starts at draw 5, which puts
    // draw 6 on row 1, with 11 in its sixth box and 10 in its fifth.
    f.cmdFormazione[3].UserClick(); // gemelli at once: 11 in draw 6 (6..11)
    EXPECT_TRUE(f.Evidenziata(8 * 1 + 6));
    EXPECT_FALSE(f.Evidenziata(8 * 1 + 5));
}

TEST_F(PaginaDieci, SuperPrintsThePageWithLitNumbersInRed) {
    SuperEnalotto(Draws(12));
    auto& f = ui::form<archive::frm10EstrazioniSuperEnaLotto>();
    f.Show();
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    // Six lines of heading and blanks, then ten draws.
    ASSERT_EQ(righe.size(), 16u);
    EXPECT_EQ(righe[0], "");
    EXPECT_EQ(righe[1], "  Quintara - Stampa estrazioni Superenalotto");
    EXPECT_EQ(righe[2], "");
    EXPECT_EQ(righe[3], "");
    EXPECT_EQ(righe[4], "  N.   Data         Sestina             Jolly     Superstar");
    EXPECT_EQ(righe[5], "");
    const std::string data3 = f.lblData[0].Caption();
    EXPECT_EQ(righe[6], "  3    " + data3 + "    3  4  5  6  7  8     90          -");
    // The first 37 characters are 7 for the draw number, 10 for the date, 3 blanks and 17 for the
    // six numbers. The jolly starts at 42, after five more blanks.
    EXPECT_EQ(righe[15].substr(0, 37), "  12   " + f.lblData[9].Caption() + "   12 13 14 15 16 17");
    EXPECT_EQ(righe[15].substr(42), "90         12");

    f.cmdFormazione[8].UserClick();
    f.cmdNumero[0].UserClick(); // cadenza 0
    platform.AnswerPrinter(2);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 2u);
    righe = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    // A chosen class adds one line to the heading, making 17 lines a copy. Both copies are in one
    // document and on one page, so the second title is at 17 + 1 = 18.
    ASSERT_EQ(righe.size(), 34u); // two copies, one after the other
    EXPECT_EQ(righe[2], "");
    EXPECT_EQ(righe[3], "  In evidenza Cadenza 0");
    EXPECT_EQ(righe[4], "");
    EXPECT_EQ(righe[5], "  N.   Data         Sestina             Jolly     Superstar");
    EXPECT_EQ(righe[18], "  Quintara - Stampa estrazioni Superenalotto");
    const auto rossi = prova::TestiColore(platform.Documents()[1].Pages.at(0), ui::RGB(255, 0, 0));
    // Per copy: the class name, then 10 (draws 5-10), 90 as jolly in all ten rows, 10 as superstar.
    EXPECT_EQ(std::count(rossi.begin(), rossi.end(), "Cadenza 0"), 2);
    EXPECT_EQ(std::count(rossi.begin(), rossi.end(), "90"), 20);
    // 10 is among the six numbers of draws 5 to 10 and is the superstar of draw 10: seven times a
    // copy, fourteen in two.
    EXPECT_EQ(std::count(rossi.begin(), rossi.end(), "10"), 14);

    // A cancelled dialog leaves the document count as it was and gives no message.
    platform.AnswerPrinter(0);
    f.cmdStampa.UserClick();
    EXPECT_EQ(platform.Documents().size(), 2u);
    EXPECT_TRUE(Messaggi().empty());
}

// --- 10eLotto ---

class Consulta10eLotto : public PaginaDieci {
protected:
    // The first and second numbers of Bari to Venezia: 1..20 plus shift, the rest 21..50.
    static common::RecordEstrazione Lotto10(std::string_view data, int spostamento, int numeroAnno) {
        // The first ten wheels give twenty different consecutive numbers, from shift + 1 to shift
        // + 20. With shift 11, wheel 0 gives 12 and 13 and wheel 9 gives 30 and 31. The eleventh
        // wheel would add 32 and 33, which do not belong to the expected row.
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 11; ++w)
            ruote.push_back({(2 * w + spostamento) % 90 + 1, (2 * w + 1 + spostamento) % 90 + 1, 21 + 3 * w % 30,
                             51 + w, 71 + w % 10});
        return prova::Estrazione(data, ruote, numeroAnno);
    }
};

TEST_F(Consulta10eLotto, RowsFormedFromTheLottoDrawsWithTheirPreviousDraw) {
    std::vector<common::RecordEstrazione> d;
    d.push_back(prova::Estrazione("02/01/2024", {{1, 2, 3, 4, 5}}, 1)); // no draw: wheels missing
    // Loop step i becomes archive draw i + 1, because the incomplete draw comes first. Draw 12
    // therefore has shift 11.
    for (int i = 1; i <= 11; ++i) d.push_back(Lotto10(vb::FormatData(vb::DateSerial(2024, 1, 2) + 2 * i), i, i + 1));
    // All twenty firsts and seconds, then only repeats: twenty distinct numbers impossible.
    d.push_back(prova::EstrazioneUguale("30/01/2024", {1, 2, 1, 2, 1}, 13));
    Lotto(d);
    auto& f = ui::form<archive::frm10Estrazioni10eLotto>();
    f.Show();
    EXPECT_EQ(f.Caption(), "Quintara - Consultazione estrazioni 10eLotto");
    // Only draw 13 causes a message. Draw 1, with wheels missing, is later shown as dashes without
    // one.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Estrazione da 20 numeri impossibile : 13"});
    EXPECT_EQ(f.txtNumeroEstrazione[9].Text(), "13");
    EXPECT_EQ(f.lblData[9].Caption(), "30/01/2024");
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(f.txtEstratto[20 * 9 + k].Text(), "-");
    // Row 8 is Lotto draw 12 (shift 11): the twenty numbers 12..31, ascending.
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(f.txtEstratto[20 * 8 + k].Text(), std::to_string(11 + k)) << k;

    // Drawn in the previous draw: row 8 (draw 12, 12..31) against draw 11 (11..30).
    f.cmdAnalisi[2].UserClick();
    EXPECT_EQ(f.lblDescrFamiglia.Caption(), "Sortiti l'estrazione precedente");
    EXPECT_FALSE(f.Evidenziata(20 * 8 + 20)); // 31
    EXPECT_TRUE(f.Evidenziata(20 * 8 + 1));   // 12
    for (int k = 1; k <= 20; ++k) EXPECT_FALSE(f.Evidenziata(20 * 9 + k)); // the "-" row
    f.cmdAnalisi[3].UserClick();
    EXPECT_TRUE(f.Evidenziata(20 * 8 + 20));
    EXPECT_FALSE(f.Evidenziata(20 * 8 + 1));

    // The lowest page: draw 1 has no 10eLotto draw and no previous draw; draw 2's previous is draw 1.
    f.cmdFastPrec.UserClick();
    // 13 less 10 would be 3, so the page stops at 10 and row 0 is draw 1.
    EXPECT_EQ(f.UltimaEstrazionePagina, 10);
    EXPECT_EQ(f.txtEstratto[1].Text(), "-");
    EXPECT_EQ(f.lblData[0].Caption(), "02/01/2024");
    // Boxes 1 to 40 are the rows of draws 1 and 2. "Not drawn" is still the chosen class, yet draw
    // 2 stays dark, because draw 1 gives it no twenty numbers to compare with.
    for (int k = 1; k <= 40; ++k) EXPECT_FALSE(f.Evidenziata(k)) << k;
    EXPECT_FALSE(f.Evidenziata(20 * 2 + 1)); // 3 was drawn in draw 2
    EXPECT_TRUE(f.Evidenziata(20 * 2 + 20)); // 22 was not
    // The impossible draw was told once in the window's life, however often it was formed.
    f.cmdFastSucc.UserClick();
    f.cmdPrecedente.UserClick();
    f.cmdSuccessiva.UserClick();
    EXPECT_EQ(Messaggi().size(), 1u);
    EXPECT_FALSE(f.AggiornamentoInCorso);
}

// Both games' pages print what the window wrote: boxes and labels changed behind its back
// change nothing.
TEST_F(Consulta10eLotto, PrintFollowsThePageWrittenNotTheBoxes) {
    SuperEnalotto(Draws(12));
    std::vector<common::RecordEstrazione> d;
    for (int i = 1; i <= 10; ++i) d.push_back(Lotto10(vb::FormatData(vb::DateSerial(2024, 1, 2) + 2 * i), i, i));
    Lotto(d);
    // Both windows are handled through their common base, so the same steps and checks cover the
    // two games.
    archive::ConsultaDieci* pagine[] = {&ui::form<archive::frm10EstrazioniSuperEnaLotto>(),
                                        &ui::form<archive::frm10Estrazioni10eLotto>()};
    for (archive::ConsultaDieci* f : pagine) {
        f->Show();
        // The class is chosen before the first print so that the heading and the red numbers are
        // also part of the comparison.
        f->cmdFormazione[8].UserClick();
        f->cmdNumero[0].UserClick(); // cadenza 0
        platform.AnswerPrinter(1);
        f->cmdStampa.UserClick();
        const std::string prima = ui::Dump(platform.Documents().back());
        EXPECT_NE(prima.find("Cadenza 0"), std::string::npos) << f->Name();
        // 10 belongs to cadenza 0, so a print that read the boxes would show it in red everywhere.
        for (int i = 1; i <= f->txtEstratto.UBound(); ++i) f->txtEstratto[i].SetText("10");
        for (int r = 0; r <= 9; ++r) {
            f->txtNumeroEstrazione[r].SetText("x");
            // An empty date is how a row without a draw looks in the window, which makes row 0 a
            // trap for a print that relied on the labels. The caption "Nessuna selezione" below
            // does the same for the class heading.
            f->lblData[r].SetCaption(r == 0 ? "" : "y");
        }
        f->lblDescrFamiglia.SetCaption("Nessuna selezione");
        f->lblNFamiglia.SetCaption("z");
        platform.AnswerPrinter(1);
        f->cmdStampa.UserClick();
        EXPECT_EQ(ui::Dump(platform.Documents().back()), prima) << f->Name();
    }
}

TEST_F(Consulta10eLotto, PrintsDatesAndNumbersWithoutHeading) {
    std::vector<common::RecordEstrazione> d;
    for (int i = 1; i <= 10; ++i) d.push_back(Lotto10(vb::FormatData(vb::DateSerial(2024, 1, 2) + 2 * i), i, i));
    Lotto(d);
    auto& f = ui::form<archive::frm10Estrazioni10eLotto>();
    f.Show();
    f.cmdFormazione[3].UserClick(); // gemelli
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    // Five lines of heading and blanks, then ten draws. This game has no line of column titles.
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_EQ(righe[1], "  Quintara - Stampa estrazioni 10eLotto");
    EXPECT_EQ(righe[2], "");
    // The blank at the end is where a digit would stand. This class has none.
    EXPECT_EQ(righe[3], "  In evidenza Gemelli ");
    EXPECT_EQ(righe[4], "");
    std::string attesa = "  " + f.lblData[0].Caption() + "   ";
    // Draw 1 has shift 1 and so holds 2 to 21. Numbers take two places, with one blank between
    // them and none after the last.
    for (int k = 1; k <= 20; ++k) attesa += (k + 1 < 10 ? " " : "") + std::to_string(k + 1) + (k < 20 ? " " : "");
    EXPECT_EQ(righe[5], attesa);
    const auto rossi = prova::TestiColore(platform.Documents()[0].Pages.at(0), ui::RGB(255, 0, 0));
    EXPECT_EQ(std::count(rossi.begin(), rossi.end(), "11"), 10); // 11 is in every row (2..21 up to 11..30)
}

} // namespace

namespace {

// A printer that fails when the document is sent.
class StampanteGuasta : public ui::HeadlessPlatform {
public:
    // Only the sending of a finished document fails. The dialogs and the event log still work as
    // in the base class, so the message can be read back.
    void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
};

TEST_F(PaginaDieci, APrinterFailureIsToldNotPassedOver) {
    SuperEnalotto(Draws(12));
    StampanteGuasta guasta;
    // The failing platform takes over before the window opens, so the printer answer and the
    // message are both looked up on guasta and not on the fixture's platform.
    ui::app().SetPlatform(&guasta);
    auto& f = ui::form<archive::frm10EstrazioniSuperEnaLotto>();
    f.Show();
    guasta.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    const auto messaggi = guasta.EventsOf("MsgBox");
    ASSERT_EQ(messaggi.size(), 1u);
    // The message must hold the printer's own text as well as the general wording for an
    // unexpected error.
    EXPECT_NE(messaggi[0].Describe().find("Errore della stampante"), std::string::npos) << messaggi[0].Describe();
    EXPECT_NE(messaggi[0].Describe().find("Errore inatteso"), std::string::npos) << messaggi[0].Describe();
    // The next print starts a clean document.
    ui::app().SetPlatform(&platform);
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 1u);
    // 16 lines are one plain copy without a class heading. More would mean that lines of the
    // failed print had been kept.
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[0].Pages[0]).size(), 16u);
}

} // namespace

namespace {

TEST_F(Consulta10eLotto, ShortArchiveNeverReadsBeforeTheFirstDraw) {
    // Shifts 0, 1 and 2 give 1 to 20, 2 to 21 and 3 to 22. The three draws stand on rows 7 to 9.
    Lotto({Lotto10("02/01/2024", 0, 1), Lotto10("04/01/2024", 1, 2), Lotto10("05/01/2024", 2, 3)});
    auto& f = ui::form<archive::frm10Estrazioni10eLotto>();
    f.Show();
    f.cmdAnalisi[2].UserClick(); // the previous draws, down to draw 1 which has none
    f.cmdPrecedente.UserClick();
    EXPECT_EQ(f.UltimaEstrazionePagina, 3);
    EXPECT_EQ(f.lblData[6].Caption(), "");
    EXPECT_EQ(f.txtEstratto[20 * 7 + 1].Text(), "1");
    // Row 7 is draw 1. Looking for its previous draw would mean reading position 0 of the archive,
    // so the row has to stay dark.
    for (int k = 1; k <= 20; ++k) EXPECT_FALSE(f.Evidenziata(20 * 7 + k)) << k; // draw 1: no previous draw
    EXPECT_TRUE(f.Evidenziata(20 * 8 + 1));                                     // 2 was drawn in draw 1
    EXPECT_TRUE(Messaggi().empty());
}

} // namespace
