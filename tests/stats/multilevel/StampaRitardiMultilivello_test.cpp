// The multilevel delays' printout and report as lines: the four blocks, their page headers
// with the page's number, the row of a list without results, and cells too wide for their
// place.
#include "stats/multilevel/StampaRitardiMultilivello.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stats::ListeMultilivelloMostrate;
using stats::PaginaStampa;
using stats::RigaStampa;

// The date and time are handed to the header and report functions as text, so the expected lines
// can be compared whole, whatever the clock reads.
const std::string Adesso = "01/01/1970 - 00:00:00";
// Each list takes 28 columns, 27 dashes and a corner. After the two leading blanks the numbers of
// the three lists therefore start at columns 5, 33 and 61, and the same step of 28 separates their
// wheels and their delays.
const std::string Cornice3 = "*---------------------------*---------------------------*---------------------------*";
const std::string Titoli = "| Numeri    Ruote      Rit. | Numeri    Ruote      Rit. | Numeri    Ruote      Rit. |";
const std::string SenzaRestrizioni = "     Non sono state applicate restrizioni nella ricerca";

// A printed line as text, each piece at its column; bold pieces marked with '*' in grassetti.
std::string Testo(const RigaStampa& riga, std::string* grassetti = nullptr) {
    std::string s;
    for (const auto& p : riga) {
        const auto da = static_cast<std::size_t>(p.Colonna - 1);
        // EXPECT does not stop the helper, and the resize below would cut the earlier text if a
        // piece started inside it. The failure message is then what tells an overlap from a wrong
        // text.
        EXPECT_GE(da, s.size()) << "a piece overlaps the one before it: " << p.Testo;
        s.resize(da, ' ');
        s += p.Testo;
        if (grassetti && p.Grassetto) *grassetti += p.Testo + "*";
    }
    return s;
}

// Texts at their columns (from 1) over blanks.
std::string AColonne(std::initializer_list<std::pair<int, std::string>> pezzi, std::size_t lunghezza = 0) {
    // lunghezza is a minimum width. Report rows are padded with blanks to a fixed width and need
    // it; printed rows end with their last piece and leave it at 0.
    std::string s(lunghezza, ' ');
    for (const auto& [c, t] : pezzi) {
        const auto da = static_cast<std::size_t>(c - 1);
        if (s.size() < da + t.size()) s.resize(da + t.size(), ' ');
        s.replace(da, t.size(), t);
    }
    return s;
}

// Ten lists, shown three to a block, so the fourth block holds list 9 alone. Lists 0, 1 and 9 get
// rows and the others stay empty, which gives a long block, two blocks without rows and a
// single-column one. The level of list 1 is " 1 " to show that its blanks do not shift the frame.
ListeMultilivelloMostrate Liste() {
    ListeMultilivelloMostrate l;
    for (int i = 0; i < 10; ++i) l[static_cast<std::size_t>(i)].Livello = i == 1 ? " 1 " : std::to_string(i + 1);
    for (int r = 0; r < 60; ++r) l[0].Righe.push_back({" 1. 2", "BA NA", "  12"});
    l[1].Righe.push_back({"--", "N.D.", ""});
    l[9].Righe.push_back({"90", "Tutte sel.", "1234"});
    return l;
}

// Sigle is filled although Tutte is set: the printed header shows both, run together as "TutteNZ",
// while the report's default name uses only "Tutte". Posizioni stays empty, the case without a
// positions line.
common::IntestazioneAnalisi Tutte() {
    common::IntestazioneAnalisi t;
    t.DataFine = "31/12/1960";
    t.Tutte = true;
    t.Sigle = {"NZ"};
    t.Restrizioni = SenzaRestrizioni;
    return t;
}

// A block as printed on its first page: its header, then its rows.
PaginaStampa Blocco(const ListeMultilivelloMostrate& liste, std::size_t b, int pagina) {
    // The page number reaches only the header. The rows are built without it, and their index in
    // the result starts after the header's lines: 11 for a block of three lists, 10 for list 9.
    PaginaStampa righe = stats::TestataRitardiMultilivello(Tutte(), liste, b, Adesso, pagina);
    for (auto& r : stats::RigheBloccoMultilivello(liste, b)) righe.push_back(std::move(r));
    return righe;
}

TEST(StampaRitardiMultilivello, FourBlocksEachUnderItsHeader) {
    const auto liste = Liste();
    // Block 0: 60 rows; blocks 1 and 2 without rows; list 9 alone.
    const PaginaStampa p1 = Blocco(liste, 0, 1);
    // The longest list sets the number of rows: 60 from list 0, although list 1 has one row and
    // list 2 none.
    ASSERT_EQ(p1.size(), 11u + 60u);
    // The bold pieces of several lines gather in one string, so the single comparison further down
    // also proves that the frame line added nothing.
    std::string grassetti;
    EXPECT_EQ(Testo(p1[0]), "");
    EXPECT_EQ(Testo(p1[1], &grassetti), std::string(11, ' ') + "Quintara - Ritardo multilivello - " + Adesso);
    EXPECT_EQ(Testo(p1[3], &grassetti), std::string(19, ' ') + " Sulla ruota/e di TutteNZ  al 31/12/1960");
    EXPECT_EQ(Testo(p1[5], &grassetti), SenzaRestrizioni);
    EXPECT_EQ(Testo(p1[6]), "") << "no positions line when positions are not restricted";
    EXPECT_EQ(Testo(p1[7], &grassetti), "  " + Cornice3 + " P.1");
    // The level of each list in two places, a trailing blank of its choice dropped.
    EXPECT_EQ(Testo(p1[8]), "  | Liv.   1                  | Liv.   1                  | Liv.   3                  |");
    EXPECT_EQ(Testo(p1[9]), "  " + Titoli);
    EXPECT_EQ(Testo(p1[10]), "  " + Cornice3);
    EXPECT_EQ(grassetti, "Quintara - Ritardo multilivello - " + Adesso + "* Sulla ruota/e di TutteNZ  al 31/12/1960*" +
                             SenzaRestrizioni + "*")
        << "the header is bold, the frame is not";

    // The placeholder row: "--" and "N.D." in the delay field, nothing under the wheels.
    grassetti.clear();
    // The delay comes in as "  12" but its digits end at column 27, while the four digits of
    // "1234" in list 9 fill columns 25 to 28.
    EXPECT_EQ(Testo(p1[11], &grassetti),
              AColonne({{5, "1. 2"}, {15, "BA NA"}, {25, " 12"}, {33, "--"}, {53, "N.D."}}));
    EXPECT_EQ(grassetti, "1. 2*--*") << "numbers bold";
    EXPECT_EQ(Testo(p1[12]), AColonne({{5, "1. 2"}, {15, "BA NA"}, {25, " 12"}})) << "a shorter list leaves blanks";

    const PaginaStampa p2 = stats::TestataRitardiMultilivello(Tutte(), liste, 0, Adesso, 2);
    ASSERT_EQ(p2.size(), 11u);
    EXPECT_EQ(Testo(p2[7]), "  " + Cornice3 + " P.2") << "a further page of the block: the header with its number";
    EXPECT_EQ(Testo(p2[1]), Testo(p1[1]));

    EXPECT_EQ(Blocco(liste, 1, 3).size(), 11u) << "a block without rows still has its header";
    EXPECT_EQ(Testo(Blocco(liste, 1, 3)[7]), "  " + Cornice3 + " P.3");
    EXPECT_EQ(Testo(Blocco(liste, 1, 3)[8]),
              "  | Liv.   4                  | Liv.   5                  | Liv.   6                  |");

    // List 9 alone, without column titles; a four-digit delay stays whole.
    const PaginaStampa p5 = Blocco(liste, 3, 5);
    // Again 11 lines, but made up differently: 10 of header, as the titles line is left out, and
    // the one row of list 9.
    ASSERT_EQ(p5.size(), 11u);
    EXPECT_EQ(Testo(p5[7]), "  *---------------------------* P.5");
    EXPECT_EQ(Testo(p5[8]), "  | Liv.  10                  |");
    EXPECT_EQ(Testo(p5[9]), "  *---------------------------*");
    EXPECT_EQ(Testo(p5[10]), AColonne({{5, "90"}, {15, "Tutte sel."}, {25, "1234"}}));
}

// Both outputs are checked with the same two rows, because the printout and the report place
// wheels and delays at different columns.
TEST(StampaRitardiMultilivello, AWideCellPushesOnlyWhatFollowsOnItsLine) {
    ListeMultilivelloMostrate liste;
    liste[0].Righe.push_back({"1", "BA CA FI GE MI", "5"});
    liste[1].Righe.push_back({"2", "CA", "10000"});
    // The wheels fill columns 15 to 28, past the delay's usual start at 25, so the delay moves to
    // 30 after one blank. Being three wide it ends at 32, and the second list still starts at its
    // own column 33. The five digits of 10000 run on to column 57.
    EXPECT_EQ(Testo(stats::RigheBloccoMultilivello(liste, 0)[0]),
              AColonne({{5, " 1"}, {15, "BA CA FI GE MI"}, {30, "  5"}, {33, " 2"}, {43, " CA"}, {53, "10000"}}));
    const auto righe = stats::RapportoRitardiMultilivello(Tutte(), liste, Adesso);
    // Index 13 is the first row, after the 13 header lines. Here the wheels fill columns 14 to 27
    // and the delay moves from 26 to 29; the line keeps its width of 95.
    EXPECT_EQ(righe[13],
              AColonne({{5, " 1"}, {14, "BA CA FI GE MI"}, {29, "  5"}, {33, " 2"}, {42, " CA"}, {54, "10000"}}, 95));
}

TEST(StampaRitardiMultilivello, ReportBlocksAndDefaultName) {
    // A copy, changed step by step: first all wheels, then two named ones with positions, and at
    // the end the same wheels without positions.
    auto t = Tutte();
    EXPECT_EQ(stats::NomeRapportoRitardiMultilivello(t), "Ritardi_multilivello__Tutte");
    t.Tutte = false;
    t.Sigle = {"BA", "NA"};
    t.Posizioni = "     Posizioni determinate:  1, 3";
    // Named wheels are joined with an underscore, in the order of Sigle.
    EXPECT_EQ(stats::NomeRapportoRitardiMultilivello(t), "Ritardi_multilivello__BA_NA");

    const auto righe = stats::RapportoRitardiMultilivello(t, Liste(), Adesso);
    const std::string dieci(10, ' ');
    const std::vector<std::string> testata = {
        dieci,
        std::string(12, ' ') + "Quintara - Ritardi multilivello - " + Adesso,
        std::string(33, ' ') + "Ruote : BA NA ",
        std::string(34, ' ') + "Al 31/12/1960",
        dieci,
        SenzaRestrizioni,
        "     Posizioni determinate:  1, 3",
        dieci,
        "  " + Cornice3,
        "  | Liv.   1                  | Liv.   1                  | Liv.   3                  |",
        "  " + Titoli,
        "  " + Cornice3,
        dieci};
    // An assertion that stops the test, since the comparison below copies the first 13 lines
    // through iterators and needs them to exist.
    ASSERT_GT(righe.size(), testata.size() + 60);
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 13), testata);
    EXPECT_EQ(righe[13], AColonne({{5, "1. 2"}, {14, "BA NA"}, {26, " 12"}, {33, "--"}, {54, "N.D."}}, 95));
    EXPECT_EQ(righe[14], AColonne({{5, "1. 2"}, {14, "BA NA"}, {26, " 12"}}, 95));
    // Two lines of ten blanks close each block, so the 60 rows at 13 to 72 are followed by 73 and
    // 74 and the next block opens at 75.
    EXPECT_EQ(righe[13 + 60], dieci);
    EXPECT_EQ(righe[14 + 60], dieci);
    // Blocks 1 and 2 keep their header without rows; list 9 has its own titles line.
    const std::size_t blocco9 = (13 + 60 + 2) + 2 * (13 + 2);
    // The first line of block 3 is 75 + 2 * 15 = 105: the first block takes 75 lines, and each
    // block without rows takes 13 of header and 2 of closing blanks.
    EXPECT_EQ(righe[blocco9 + 8], "  *---------------------------*");
    EXPECT_EQ(righe[blocco9 + 9], "  | Liv.  10                  |");
    EXPECT_EQ(righe[blocco9 + 10], "  | Numeri    Ruote      Rit. |");
    EXPECT_EQ(righe[blocco9 + 13], AColonne({{5, "90"}, {14, "Tutte sel."}, {26, "1234"}}, 30));
    // The last block has 13 header lines, one row and the two closing lines, 16 in all, which
    // makes 121 lines for the report.
    ASSERT_EQ(righe.size(), blocco9 + 16);

    // Without positions the report keeps an empty line in their place.
    t.Posizioni.clear();
    // The line is empty rather than ten blanks, and because it stays, the rows still start at
    // index 13 with or without positions.
    EXPECT_EQ(stats::RapportoRitardiMultilivello(t, Liste(), Adesso)[6], "");
}

} // namespace
