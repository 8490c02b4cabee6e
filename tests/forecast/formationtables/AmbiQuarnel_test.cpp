// The ambo delays in classic formations: the nine kinds, the most delayed formation of
// each on every wheel against a brute-force walk, the marked numbers and their text.
#include "forecast/formationtables/AmbiQuarnel.h"

#include "ArchiviProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using namespace forecast::quarnel;

TEST(QuarnelAmbiTipi, KindsHoldTheirFormationsAndTexts) {
    struct Caso {
        int tipo, quante, numeri;
        std::vector<int> ultima; // members of the last formation
        std::string primo, ultimoTesto;
    };
    const std::vector<Caso> casi{
        {8, 45, 2, {45, 90}, "1-46", "45-90"},
        {0, 30, 3, {30, 60, 90}, "1", "30"},
        {1, 18, 5, {18, 36, 54, 72, 90}, "1", "18"},
        {2, 15, 6, {15, 30, 45, 60, 75, 90}, "1", "15"},
        {3, 10, 9, {10, 20, 30, 40, 50, 60, 70, 80, 90}, "1", "0"},
        {4, 9, 10, {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}, "01", "81"},
        {5, 9, 10, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}, "1", "9"},
        {6, 6, 15, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90}, "01", "06"},
        {7, 5, 18, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}, "01", "05"},
    };
    for (const Caso& c : casi) {
        ASSERT_EQ(QuanteFormazioni(c.tipo), c.quante) << c.tipo;
        std::set<int> tutti;
        for (int i = 1; i <= c.quante; ++i) {
            const auto m = MembriFormazione(c.tipo, i);
            EXPECT_EQ(static_cast<int>(m.size()), c.numeri) << c.tipo << " " << i;
            tutti.insert(m.begin(), m.end());
        }
        // Every kind but the terzine, cinquine and sestine covers the 90 numbers once.
        EXPECT_EQ(static_cast<int>(tutti.size()), 90) << c.tipo;
        auto ultima = MembriFormazione(c.tipo, c.quante);
        std::sort(ultima.begin(), ultima.end());
        EXPECT_EQ(ultima, c.ultima) << c.tipo;
        EXPECT_EQ(TestoFormazione(c.tipo, 1), c.primo) << c.tipo;
        EXPECT_EQ(TestoFormazione(c.tipo, c.quante), c.ultimoTesto) << c.tipo;
    }
}

// The most delayed formation found the long way: for each formation, the drawn draws of
// the wheel since the last one holding two of its numbers (all of them when none did).
int PiuRitardataBruta(const std::vector<common::RecordEstrazione>& a, int inizio, int fine, int ruota, int tipo) {
    int scelta = 0, massimo = -1;
    for (int i = 1; i <= QuanteFormazioni(tipo); ++i) {
        const auto membri = MembriFormazione(tipo, i);
        int ritardo = 0;
        for (int e = fine; e >= inizio; --e) {
            const auto& n = a[static_cast<std::size_t>(e - 1)].Ruote[ruota - 1];
            if (n[0] == 0) continue;
            int presi = 0;
            for (int m : membri) presi += static_cast<int>(std::count(n, n + 5, m));
            if (presi >= 2) break;
            ++ritardo;
        }
        if (ritardo > massimo) {
            massimo = ritardo;
            scelta = i;
        }
    }
    return scelta;
}

TEST(QuarnelAmbiCalcolo, MostDelayedFormationsMatchABruteForceWalk) {
    std::mt19937 caso(45);
    for (int prova = 0; prova < 6; ++prova) {
        auto archivio = prova::ArchivioCasuale(60 + 40 * prova, "03/01/2015", 100u + static_cast<unsigned>(prova));
        // Some draws without a wheel, as before a wheel's first draw.
        for (std::size_t e = 0; e < archivio.size(); e += 7) std::fill_n(archivio[e].Ruote[10], 5, 0);
        const int fine = std::uniform_int_distribution<int>(1, static_cast<int>(archivio.size()))(caso);
        const int inizio = std::uniform_int_distribution<int>(1, fine)(caso);
        ParametriAmbiQuarnel p{{inizio, fine}, {}};
        p.Tipi.fill(true);
        const auto r = CalcolaAmbiQuarnel(archivio, p);
        ASSERT_EQ(r.Tipi, (std::vector<int>{8, 0, 1, 2, 3, 4, 5, 6, 7}));
        for (int w = 1; w <= 11; ++w) {
            std::array<bool, 91> attesi{};
            for (int tipo = 0; tipo < 9; ++tipo) {
                const int atteso = PiuRitardataBruta(archivio, inizio, fine, w, tipo);
                ASSERT_EQ(r.Formazione[static_cast<std::size_t>(tipo)][static_cast<std::size_t>(w)], atteso)
                    << "prova " << prova << " wheel " << w << " kind " << tipo;
                EXPECT_EQ(r.Celle[static_cast<std::size_t>(tipo)][static_cast<std::size_t>(w)], TestoFormazione(tipo, atteso));
                for (int n : MembriFormazione(tipo, atteso)) attesi[static_cast<std::size_t>(n)] = true;
            }
            EXPECT_EQ(r.NumeriSegnati[static_cast<std::size_t>(w)], attesi);
            EXPECT_EQ(r.Totali[static_cast<std::size_t>(w)], std::count(attesi.begin() + 1, attesi.end(), true));
        }
    }
}

TEST(QuarnelAmbiCalcolo, UndrawnWheelsShowTheFirstFormationAndCountNumbersOnce) {
    // Only Bari is drawn; its ambo 1-46 came out, so the diametral of 2 is the oldest.
    const std::vector<common::RecordEstrazione> archivio{prova::Estrazione("02/01/2020", {{1, 46, 31, 61, 7}})};
    ParametriAmbiQuarnel p{{1, 1}, {}};
    p.Tipi[8] = p.Tipi[0] = true;
    const auto r = CalcolaAmbiQuarnel(archivio, p);
    EXPECT_EQ(r.Celle[8][1], "2-47");
    EXPECT_EQ(r.Celle[0][1], "2") << "terzina 1-31-61 came out";
    EXPECT_EQ(r.Celle[8][2], "1-46");
    EXPECT_EQ(r.Celle[0][2], "1");
    // 1-46 and 1-31-61 share the number 1: four numbers, not five.
    EXPECT_EQ(r.Totali[2], 4);
    // A start after the chosen draw reads nothing.
    const auto vuoto = CalcolaAmbiQuarnel(archivio, {{.Inizio = 2, .Fine = 1}, p.Tipi});
    EXPECT_EQ(vuoto.Celle[8][1], "1-46");
    // No kind ticked: nothing marked.
    const auto nessuno = CalcolaAmbiQuarnel(archivio, {{1, 1}, {}});
    EXPECT_TRUE(nessuno.Tipi.empty());
    EXPECT_EQ(nessuno.Totali[1], 0);
}

TEST(QuarnelAmbiCalcolo, MarkedNumbersBreakTheirLinesEveryThirtyCharacters) {
    std::array<bool, 91> tutti{};
    std::fill(tutti.begin() + 1, tutti.end(), true);
    int quanti = 0;
    const std::string t = TestoNumeriSegnati(tutti, quanti);
    EXPECT_EQ(quanti, 90);
    // "1 " .. "9 " take 18 characters; then two-digit numbers of three: 30 after "10 11 12 13 ".
    EXPECT_EQ(t.substr(0, 32), "1 2 3 4 5 6 7 8 9 10 11 12 13 \r\n");
    EXPECT_EQ(t.substr(32, 30), "14 15 16 17 18 19 20 21 22 23 ");
    EXPECT_EQ(t.substr(62, 4), "\r\n24");
    std::array<bool, 91> pochi{};
    pochi[7] = pochi[80] = true;
    EXPECT_EQ(TestoNumeriSegnati(pochi, quanti), "7 80 ");
    EXPECT_EQ(quanti, 2);
}

} // namespace
