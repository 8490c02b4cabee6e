// The probabilistic tables: every variant against the row generators called draw by draw
// on small random archives, the rows of a draw laid out by hand, the file's lines and the
// grid's pages.
#include "ArchiviProva.h"

#include "rational/probtables/LayoutTabella.h"
#include "rational/probtables/PaginaGriglia.h"
#include "rational/probtables/TabellaProbabilistica.h"

#include "vb/vb.h"

#include <random>

namespace {

using namespace rational::probtables;
using common::RecordEstrazione;
using common::RecordSuperEnalotto;

// Draws with few numbers (1..12) so that outings are many; some wheels left undrawn.
std::vector<RecordEstrazione> LottoFitto(int quante, unsigned seme) {
    // The seed fixes the engine's sequence, but the shuffle and the distributions are left to the
    // standard library, so the same seed may give another archive elsewhere. The tests on these
    // archives therefore compare two calculations and expect no particular number.
    std::mt19937 g(seme);
    std::vector<RecordEstrazione> a;
    for (int n = 0; n < quante; ++n) {
        // Days stop at 28 so that each date exists in its month: n = 30 gives day 3 and month 2,
        // "03/02/2001". The year moves on after 336 draws, that is 12 months of 28, so the dates
        // rise with the draws.
        const std::string data = vb::Format(1 + n % 28, "00") + "/" + vb::Format(1 + (n / 28) % 12, "00") + "/" +
                                 std::to_string(2001 + (n / 336) % 20);
        RecordEstrazione r = prova::Estrazione(data);
        for (int w = 0; w < 11; ++w) {
            // A wheel is skipped about once in 20, its five bytes left as the record came. Index
            // 10, wheel 11, has no numbers for the first third of the archive: with 160 draws that
            // is n = 0 to 52.
            if (std::uniform_int_distribution<int>(0, 19)(g) == 0 || (w == 10 && n < quante / 3)) continue;
            std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
            std::shuffle(v.begin(), v.end(), g);
            // The first five of a shuffled run of distinct numbers can't repeat within a wheel,
            // which drawing them one by one would not ensure.
            for (int p = 0; p < 5; ++p) r.Ruote[w][p] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(p)]);
            // Now and then a damaged byte, which the generators seek like any other.
            if (std::uniform_int_distribution<int>(0, 199)(g) == 0) r.Ruote[w][2] = 200;
            // And a wheel with a number missing after the first: a row of dots.
            if (std::uniform_int_distribution<int>(0, 149)(g) == 0) r.Ruote[w][4] = 0;
        }
        a.push_back(r);
    }
    return a;
}

// The SuperEnalotto counterpart: six distinct numbers out of 15, and about one record in 16 with
// its fourth number set to 0. All records bear the same date, so rows of different draws are told
// apart by their codes and numbers.
std::vector<RecordSuperEnalotto> SuperFitto(int quante, unsigned seme) {
    std::mt19937 g(seme);
    std::vector<RecordSuperEnalotto> a;
    for (int n = 0; n < quante; ++n) {
        std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        std::shuffle(v.begin(), v.end(), g);
        std::array<int, 6> numeri{v[0], v[1], v[2], v[3], v[4], v[5]};
        if (std::uniform_int_distribution<int>(0, 15)(g) == 0) numeri[3] = 0;
        a.push_back(prova::Super("03/12/1997", numeri));
    }
    return a;
}

// Flattens a row into one string so that a single comparison covers all of it and a failure prints
// both rows whole. The numbers {"12", "", "2'"} end it with "|12||2'": an empty entry still leaves
// its bar, so a missing one shows. A separator's date is replaced by "-" and so isn't compared.
std::string Descrivi(const RigaTabella& r) {
    std::string s = (r.Separatore ? "-" : r.Data) + "|" + r.Codice + "|" + std::to_string(r.Ruota);
    for (const auto& n : r.Numeri) s += "|" + n;
    return s;
}

// Runs the same parameters through both calculations and wants the same rows in the same order. A
// failed ASSERT leaves this function alone, so the caller goes on to its next combination; its
// SCOPED_TRACE tells which one failed.
void Confronta(const std::vector<RecordEstrazione>& lotto, const std::vector<RecordSuperEnalotto>& super,
               const ParametriTabella& p) {
    const auto veloce = CalcolaTabella(lotto, super, p);
    const auto passo = CalcolaTabellaPasso(lotto, super, p);
    // The sizes must be checked first, as the loop indexes both lists by the length of one.
    ASSERT_EQ(veloce.size(), passo.size());
    for (std::size_t i = 0; i < veloce.size(); ++i) ASSERT_EQ(Descrivi(veloce[i]), Descrivi(passo[i])) << "row " << i;
}

TEST(TabellaProbabilistica, EveryVariantGivesTheRowsOfTheGeneratorsDrawByDraw) {
    for (unsigned seme : {1u, 2u, 3u}) {
        const auto lotto = LottoFitto(160, seme);
        const auto super = SuperFitto(160, seme);
        for (Variante v :
             {Variante::Decine, Variante::Quindicine, Variante::Super, Variante::Sestine, Variante::Sedi}) {
            for (bool posizioni : {false, true}) {
                // Seed 1 tries the 36 thresholds from 0 to 35; the other seeds step by 7 (0, 7,
                // ..., 35) to keep the run short. With five variants and both position settings
                // that makes 480 comparisons.
                for (int soglia = 0; soglia <= 35; soglia += seme == 1 ? 1 : 7) {
                    SCOPED_TRACE(testing::Message() << "seed " << seme << " variant " << static_cast<int>(v)
                                                    << " positions " << posizioni << " threshold " << soglia);
                    ParametriTabella p;
                    p.Tipo = v;
                    // Starting at draw 100 leaves 99 earlier draws for the counts to look back on,
                    // since a number's earlier outings may lie before the period.
                    p.Periodo.Inizio = 100;
                    p.Periodo.Fine = 160;
                    // Seeds 1, 2 and 3 give wheels 4, 7 and 10.
                    p.Ruota = static_cast<int>(seme) * 3 % 11 + 1;
                    p.Sede = {6, 1, 7, 0};
                    p.Soglia = soglia;
                    p.Posizioni = posizioni;
                    Confronta(lotto, super, p);
                }
            }
        }
    }
}

TEST(TabellaProbabilistica, SestineOutingsAndWindowsAndEverySeat) {
    const auto lotto = LottoFitto(200, 7);
    // Besides ordinary values the cases take zero outings, a range that starts below zero and one
    // that runs up to 40. No result is written down for them: the two calculations must agree on
    // these edges too.
    struct Caso {
        int volte, da, a;
    } casi[] = {{8, 0, 9}, {20, 0, 9}, {1, 1, 1}, {5, -3, 2}, {0, 0, 9}, {12, 5, 40}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.volte << " " << c.da << " " << c.a);
        ParametriTabella p;
        p.Tipo = Variante::Sestine;
        p.Periodo.Inizio = 1;
        p.Periodo.Fine = 200;
        // Wheel 11 is the one LottoFitto leaves empty at the start, here for draws 1 to 66 of 200,
        // so the period opens on a long stretch without numbers.
        p.Ruota = 11;
        p.Soglia = 3;
        p.Volte = c.volte;
        p.Da = c.da;
        p.A = c.a;
        Confronta(lotto, {}, p);
    }
    // Together with the seat {6, 1, 7, 0} of the test above, these two take in each of the 11
    // wheels once.
    for (common::RuoteDellaSede sede : {common::RuoteDellaSede{8, 2, 3, 11}, common::RuoteDellaSede{5, 4, 9, 10}}) {
        ParametriTabella p;
        p.Tipo = Variante::Sedi;
        p.Periodo.Inizio = 1;
        p.Periodo.Fine = 200;
        p.Sede = sede;
        p.Soglia = 0;
        Confronta(lotto, {}, p);
    }
}

TEST(TabellaProbabilistica, RowsOfADrawAsTheListShowsThem) {
    // Bari: 1 2 3 4 5 / 6 7 8 9 10 / 1 12 13 14 15; Napoli and Palermo only in draw 3.
    std::vector<RecordEstrazione> lotto{
        prova::Estrazione("02/01/2001", {{1, 2, 3, 4, 5}}), prova::Estrazione("04/01/2001", {{6, 7, 8, 9, 10}}),
        prova::Estrazione("06/01/2001",
                          {{1, 12, 13, 14, 15}, {}, {}, {}, {}, {1, 20, 21, 22, 23}, {30, 31, 32, 33, 34}})};
    // Type and wheel keep their defaults, which give the decine table on Bari. The period starts
    // at draw 2, yet draw 1 still counts: 1 comes from draws 1 and 3, 2 to 5 from draw 1 and 6 to
    // 10 from draw 2, hence a code that begins with 2 and nine 1s.
    ParametriTabella p;
    p.Periodo.Inizio = 2;
    p.Periodo.Fine = 3;
    p.Soglia = 1;
    auto righe = CalcolaTabella(lotto, {}, p);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[1].Data, "06/01/01");
    EXPECT_EQ(righe[1].Numeri, (std::vector<std::string>{"1", "12", "13", "14", "15"}));
    // Draw 3's 1 came out at position 1 in draw 1: the window draws 1 to 3 counts 1 twice.
    EXPECT_EQ(common::MidRiga(righe[1].Codice, 1, 10), "2111111111");
    p.Posizioni = true;
    righe = CalcolaTabella(lotto, {}, p);
    ASSERT_EQ(righe.size(), 12u) << "five positions and a separator per draw";
    // Rows 0 to 4 are draw 2's positions and row 5 its separator; rows 6 to 10 belong to draw 3,
    // so row 7 is its second position, number 12.
    EXPECT_EQ(righe[7].Data, " ");
    EXPECT_EQ(righe[7].Numeri, (std::vector<std::string>{"12", "", "2'"}));
    EXPECT_TRUE(righe[11].Separatore);
    // Nine cells of codes come first, so the row's three entries stand in cells 9, 10 and 11. The
    // last cell of the decine layout gets no entry and must hold a blank.
    EXPECT_EQ(RigaDellaLista(Variante::Decine, righe[7]).Celle.back(), " ");
    EXPECT_EQ(RigaDellaLista(Variante::Sedi, righe[7]).Celle[11], "2'");

    // The Napoli seat, its own city first: Napoli, Bari, Palermo; draw 2 has Bari alone.
    p.Tipo = Variante::Sedi;
    p.Posizioni = false;
    p.Sede = {6, 1, 7, 0};
    // The same parameters go on with the period still at draws 2 and 3. A wheel without numbers
    // gives no row, so draw 2 gives one row and draw 3 gives three, in the order of the seat and
    // not of the wheel numbers.
    righe = CalcolaTabella(lotto, {}, p);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0].Ruota, 1);
    EXPECT_EQ((std::vector<int>{righe[1].Ruota, righe[2].Ruota, righe[3].Ruota}), (std::vector<int>{6, 1, 7}));
    // Napoli's 1 at position 1 has Bari's outing in draw 1: Bari's numbers of draws 1 to 3.
    EXPECT_EQ(common::MidRiga(righe[1].Codice, 1, 10), "2111111111");
    EXPECT_EQ(RigaDellaLista(Variante::Sedi, righe[1]).Celle.back(), "NA");

    // SuperEnalotto: a record missing a number gives no row; six numbers on the others.
    std::vector<RecordSuperEnalotto> super{prova::Super("03/12/1997", {1, 2, 3, 4, 5, 6}),
                                           prova::Super("06/12/1997", {1, 0, 3, 4, 5, 6}),
                                           prova::Super("09/12/1997", {7, 8, 9, 10, 11, 12})};
    p.Tipo = Variante::Super;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 3;
    // This variant takes its rows from the second list, so the Lotto archive can be empty. Row 1
    // is the third record, because the second one is passed over.
    righe = CalcolaTabella({}, super, p);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[1].Numeri.size(), 6u);
    EXPECT_EQ(righe[1].Data, "09/12/97");
}

TEST(LayoutTabella, RulersAndTheFileOfATable) {
    // The rulers are read downwards, tens in row 0 and units in row 1: the tenth column of the
    // first cell has 1 above 0, which is 10.
    const auto intestazione = RigheIntestazione(Variante::Decine);
    EXPECT_EQ(intestazione[0].Celle[0], "0000000001");
    EXPECT_EQ(intestazione[0].Celle[8], "8888888889");
    EXPECT_EQ(intestazione[1].Celle[3], "1234567890");
    // A sestina steps by 15. Cell 0 stands for 1, 16, 31, 46, 61, 76, whose tens are 013467; cell
    // 9 for 10, 25, 40, 55, 70, 85, whose units are 050505; cell 14 ends at 90.
    const auto sestine = RigheIntestazione(Variante::Sestine);
    EXPECT_EQ(sestine[0].Celle[0], "013467");
    EXPECT_EQ(sestine[1].Celle[9], "050505");
    EXPECT_EQ(sestine[0].Celle[14], "134679");
    EXPECT_EQ(RigheIntestazione(Variante::Quindicine)[0].Celle[1], "111122222222223");

    RigaTabella r;
    r.Data = "06/01/01";
    // The code has one character per number, 90 in all, so the final Z belongs to 90 and must come
    // out as the last character of Decina 8.
    r.Codice = std::string(89, '.') + "Z";
    r.Numeri = {"1", "12", "13", "14", "90"};
    std::vector<RigaLista> lista = RigheIntestazione(Variante::Decine);
    lista.push_back(RigaDellaLista(Variante::Decine, r));
    const auto csv = RigheCsv(Variante::Decine, false, lista);
    // Six lines: the titles, a line of separators alone, the three heading rows and the row built
    // above.
    ASSERT_EQ(csv.size(), 6u);
    EXPECT_EQ(csv[0],
              "Data;Decina 0;Decina 1;Decina 2;Decina 3;Decina 4;Decina 5;Decina 6;Decina 7;Decina 8;1';2';3';4';5'");
    EXPECT_EQ(csv[1], std::string(14, ';'));
    // Ruler cells are closed in bars where code cells get a blank on each side. The date column is
    // empty here, so the line starts with its separator.
    EXPECT_EQ(csv[2].substr(0, 26), ";|0000000001|;|1111111112|");
    EXPECT_EQ(csv[2].substr(csv[2].size() - 13), ";|8888888889|");
    std::string vuota;
    for (int k = 0; k < 9; ++k) vuota += ";   ";
    for (int k = 0; k < 5; ++k) vuota += "; ";
    EXPECT_EQ(csv[4], vuota) << "the blank row: a blank each side of each column's blank";
    EXPECT_EQ(csv[5],
              "06/01/01; .......... ; .......... ; .......... ; .......... ; .......... ; .......... ; .......... ; "
              ".......... ; .........Z ;1;12;13;14;90");
    // In the positions layout "n." and four empty titles take the place of the five number titles,
    // so the count of columns doesn't change.
    const auto posizioni = RigheCsv(Variante::Decine, true, lista);
    EXPECT_EQ(posizioni[0].substr(posizioni[0].size() - 8), "8;n.;;;;");

    // The seat table's file: one more column, the wheel code.
    r.Ruota = 8;
    lista = RigheIntestazione(Variante::Sedi);
    lista.push_back(RigaDellaLista(Variante::Sedi, r));
    const auto sedi = RigheCsv(Variante::Sedi, false, lista);
    EXPECT_EQ(sedi[0].substr(sedi[0].size() - 17), ";1';2';3';4';5';R");
    EXPECT_EQ(sedi[1], std::string(15, ';'));
    EXPECT_EQ(sedi[5].substr(sedi[5].size() - 17), ";1;12;13;14;90;RO");
    // An empty list still gives the titles and the separator line: date, six quindicine and five
    // number columns make 12 columns and 11 separators.
    const auto q = RigheCsv(Variante::Quindicine, true, {});
    EXPECT_EQ(q[0], "Data;Quindicina 1;Quindicina 2;Quindicina 3;Quindicina 4;Quindicina 5;Quindicina 6;n.;;;;");
    EXPECT_EQ(q[1], std::string(11, ';'));
}

TEST(PaginaGriglia, PagesOfTwentySevenRows) {
    // Rows count from 1 and pages start at row 4 at the earliest, so a full page ends 26 rows
    // after its start: 4 to 30, or 74 to 100 for 100 rows. With barra false spostamento is a move
    // from the page shown; with barra true it is the row to start at. A prima of 0 means no page
    // shown yet.
    struct Caso {
        int n, prima, ultima, spostamento;
        bool barra, cambia;
        int attesaPrima, attesaUltima;
    } casi[] = {
        {100, 0, 0, -1, false, true, 74, 100},   // the opener's "<" before any page: the last page
        {100, 74, 100, 1, false, false, 0, 0},   // ">" on the last page does nothing
        {100, 4, 30, -27, false, false, 0, 0},   // "<<" on the first page does nothing
        {100, 10, 36, -27, false, true, 4, 30},  // "<<" near the start: the first page
        {100, 70, 96, 27, false, true, 74, 100}, // ">>" near the end: the last full page
        {100, 40, 66, 1, false, true, 41, 67},
        {100, 40, 66, -100, false, true, 4, 30},
        {100, 40, 66, 100, false, true, 74, 100},
        {100, 40, 66, 2, true, true, 4, 30},    // the bar below 4 starts at row 4
        {100, 40, 66, 90, true, true, 90, 100}, // the bar near the end: a short page
        {30, 0, 0, -1, false, true, 4, 30},     // exactly one page: every move shows it
        {30, 4, 30, 27, false, true, 4, 30},
        {12, 0, 0, 100, false, true, 4, 12}, // a short table
        {0, 0, 0, -1, false, true, 4, 0},    // an emptied table shows no row
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.prima << " " << c.spostamento << " " << c.barra);
        const Pagina p = ScegliPagina(c.n, c.prima, c.ultima, c.spostamento, c.barra);
        EXPECT_EQ(p.Cambia, c.cambia);
        // When nothing changes the page's bounds are left unchecked; the zeros in those cases are
        // fillers.
        if (!c.cambia) continue;
        EXPECT_EQ(p.Prima, c.attesaPrima);
        EXPECT_EQ(p.Ultima, c.attesaUltima);
    }
    const auto& r = Raggruppamenti();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[2].Gruppi[0], (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90})) << "cadenza 0 first";
    EXPECT_EQ(r[2].Didascalie[0], "Cadenza 0");
    // The same step of 15 as the sestine rulers: 15 groups of six cover the 90 numbers.
    EXPECT_EQ(r[4].Gruppi[0], (std::vector<int>{1, 16, 31, 46, 61, 76}));
    EXPECT_EQ(r[4].Didascalie.size(), 15u);
    // The leading blank is part of the caption.
    EXPECT_EQ(r[1].Didascalie[5], " Quindicina 6");
}

} // namespace
