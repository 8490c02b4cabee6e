// The tally of the draw-by-draw check, its selection classes and the text list of formations.
#include "bets/wagers/SpoglioEstrazioni.h"

#include "CifreFormazione.h"

#include <gtest/gtest.h>

using bets::ContatoriSorte;

TEST(SpoglioEstrazioni, TallyOfNumbersOutOnOneWheel) {
    struct Caso {
        int j;
        ContatoriSorte atteso;
    };
    for (const Caso& c : std::vector<Caso>{{0, {}}, {1, {}}, {2, {1, 0, 0, 0}}, {3, {3, 1, 0, 0}}, {4, {6, 4, 1, 0}},
                                           {5, {10, 10, 5, 1}}, {6, {}}}) {
        ContatoriSorte t;
        bets::AggiungiSortite(t, c.j);
        EXPECT_EQ(std::tie(t.Ambi, t.Terni, t.Quaterne, t.Cinquine),
                  std::tie(c.atteso.Ambi, c.atteso.Terni, c.atteso.Quaterne, c.atteso.Cinquine))
            << c.j;
    }
    // Counters are 32-bit: past 32767 they go on counting.
    ContatoriSorte t{32767, 0, 0, 0};
    bets::AggiungiSortite(t, 2);
    EXPECT_EQ(t.Ambi, 32768);
    const std::array<std::uint8_t, 5> ruota{10, 20, 0, 30, 40};
    const std::vector<std::int16_t> f{20, 30, 0, 99};
    EXPECT_EQ(bets::Colpiti(ruota, f), 2); // the missing 0 never matches an empty place
}

TEST(SpoglioEstrazioni, SelectionClasses) {
    EXPECT_TRUE(bets::NellaClasse(0, 0, 90));
    EXPECT_TRUE(bets::NellaClasse(0, 7, 17));
    EXPECT_TRUE(bets::NellaClasse(1, 0, 10));
    EXPECT_FALSE(bets::NellaClasse(1, 1, 10));
    EXPECT_TRUE(bets::NellaClasse(1, 8, 90));
    EXPECT_EQ(bets::Figura(9), 9);
    EXPECT_EQ(bets::Figura(19), 1);
    EXPECT_EQ(bets::Figura(90), 9);
    EXPECT_EQ(bets::Figura(89), 8);
}

TEST(SpoglioEstrazioni, TextListOfFormations) {
    // A field: blanks ignored wherever they are, the reading stopping at what can't continue the
    // number, no leading digit 0, the value taken to the nearest whole.
    const std::pair<std::string, int> campi[] = {{"012", 12}, {" 12", 12}, {"12 ", 12}, {"1 2", 12}, {"   ", 0},
                                                 {"0 7", 7},  {"999", 999}, {"12a", 12}, {"a12", 0}, {"1.6", 2}};
    for (const auto& [campo, valore] : campi) EXPECT_EQ(bets::CampoFormazione(campo), valore) << campo;
    auto l = bets::LeggiListaFormazioniTesto("Mia lista\r\n001002003\r\n  4  5  6  7\r\n");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Nome, " Mia lista");
    EXPECT_EQ(l->NumeriPerFormazione, 3);
    // A longer line is accepted; its extra fields are shown but not followed.
    EXPECT_EQ(l->Numeri, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(l->Quante(), 2u);
    EXPECT_EQ(l->Voci, (std::vector<std::string>{"   1   : 001002003", "   2   :   4  5  6  7"}));
    for (std::string cattiva : {"", "nome\r\n", "nome\r\n01 02 03\r\n", "nome\r\n001002003\r\n\r\n",
                                "nome\r\n001002003\r\n001002\r\n", "nome\r\n001000003\r\n", "nome\r\n001\r\n\r\n002\r\n"})
        EXPECT_FALSE(bets::LeggiListaFormazioniTesto(cattiva)) << cattiva;
    EXPECT_TRUE(bets::LeggiListaFormazioniTesto("nome\r\n01 02 03 \r\n"));
}

// A formation that holds a number twice is no formation, as a bet that does is no bet: one number
// out would count an ambo with itself. Written any way a field reads the same number.
TEST(SpoglioEstrazioni, AFormationHoldingANumberTwiceIsNotValid) {
    for (std::string cattiva : {"nome\r\n056056\r\n", "nome\r\n001002\r\n 56056\r\n", "nome\r\n0121 2\r\n",
                                "nome\r\n091091\r\n", "nome\r\n001002001\r\n"})
        EXPECT_FALSE(bets::LeggiListaFormazioniTesto(cattiva)) << cattiva;
    // The same number in two formations, or past the formation's fields, is no repeat.
    EXPECT_TRUE(bets::LeggiListaFormazioniTesto("nome\r\n056057\r\n056058\r\n"));
    EXPECT_TRUE(bets::LeggiListaFormazioniTesto("nome\r\n056057\r\n056057056\r\n"));
}

// The list's lines are bounded, as a list no draw-by-draw check could follow is told and refused
// before any of it is held; a list at the bound, its last line with or without its line end, loads.
TEST(SpoglioEstrazioni, AListPastTheBoundOfFormationsIsToldAndRefused) {
    std::string testo = "nome\r\n";
    for (std::size_t i = 0; i < bets::MassimoFormazioniTesto; ++i) testo += "001\r\n";
    bool troppe = true;
    const auto lista = bets::LeggiListaFormazioniTesto(testo, &troppe);
    ASSERT_TRUE(lista);
    EXPECT_FALSE(troppe);
    EXPECT_EQ(lista->Quante(), bets::MassimoFormazioniTesto);
    EXPECT_EQ(lista->Voci.back(), "200000   : 001");
    // One line more, its line end there or not.
    for (const char* fine : {"\r\n", ""}) {
        troppe = false;
        EXPECT_FALSE(bets::LeggiListaFormazioniTesto(testo + "002" + fine, &troppe)) << fine;
        EXPECT_TRUE(troppe);
    }
    // A second line of a million fields over lines that hold none: refused by its third line, its
    // table never sized by the count of lines times the fields of the second.
    std::string lunga = "nome\r\n" + std::string(3000000, '1') + "\r\n";
    for (std::size_t i = 1; i < bets::MassimoFormazioniTesto; ++i) lunga += "\r\n";
    troppe = true;
    EXPECT_FALSE(bets::LeggiListaFormazioniTesto(lunga, &troppe));
    EXPECT_FALSE(troppe);
    EXPECT_EQ(bets::MessaggioTroppeFormazioni(),
              "L'archivio contiene più di 200.000 formazioni, il massimo che la verifica può seguire: non viene "
              "caricato.");
}

TEST(SpoglioEstrazioni, BetFileNumbersKeepEmptyBetsWithoutAnEntry) {
    auto l = bets::ListaDaGiocate({{5, 18, 44}, {}, {1, 90}}, "Default.gio");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Quante(), 3u);
    EXPECT_EQ(std::vector<std::int16_t>(l->Formazione(2).begin(), l->Formazione(2).end()),
              (std::vector<std::int16_t>{1, 90, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(l->Voci, (std::vector<std::string>{"   1   :  5 18 44 ", "   3   :  1 90 "}));
    EXPECT_FALSE(bets::ListaDaGiocate({}, "Vuoto.gio"));
}

// Every digit of the three selection classes over the 90 numbers, and the figura of each.
TEST(SpoglioEstrazioni, SelectionClassesOfEveryNumber) {
    namespace c = cifreprova;
    for (c::Classe k : {c::Cadenza, c::Decina, c::Figura})
        c::OgniCifra(k, [k](int d, int n) { return bets::NellaClasse(k, d, n); });
    for (int d = 1; d <= 9; ++d)
        for (int n : c::Membri(c::Figura, d)) EXPECT_EQ(bets::Figura(n), d) << n;
}
