// Spy, spied and the prevalent number of a decade: events and shots worked by hand, then the
// search against a literal walk on random archives.
#include "SpieProva.h"

#include "forecast/spies/SpiaSpiato.h"

namespace {

using namespace forecast::spie;

ParametriSpiaSpiato Bari(int spia, int spiato, int colpi, int decina) {
    ParametriSpiaSpiato p;
    p.Spia = spia;
    p.Spiato = spiato;
    p.Colpi = colpi;
    p.Decina = decina;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 6;
    return p;
}

TEST(SpieSpiaSpiatoCalcolo, EventsAndShotsWorkedByHand) {
    const auto archivio = spieprova::Sei();
    // 5 in d1, d2, d4; 7 next after d1 and after d2 in d3 (one event counted twice), after d4 in
    // d6 (7 in d4 itself does not count), the last draw: no shot.
    auto r = CercaSpiaSpiato(archivio, Bari(5, 7, 2, 1));
    EXPECT_EQ(r.Eventi, 3);
    ASSERT_EQ(r.Righe.size(), 2u);
    EXPECT_EQ(r.Righe[0].Numero, 5);
    EXPECT_EQ(r.Righe[0].Totale, 2);
    EXPECT_EQ(r.Righe[0].Colpi[1], 2);
    EXPECT_EQ(r.Righe[1].Numero, 7);

    // Spy and spied the same number: the event is its next outing.
    r = CercaSpiaSpiato(archivio, Bari(12, 12, 3, 7));
    EXPECT_EQ(r.Eventi, 1);
    ASSERT_EQ(r.Righe.size(), 4u) << "61 to 64 in d5; 60 is of the sixth decade";
    EXPECT_EQ(r.Righe[0].Numero, 61);
    EXPECT_EQ(r.Righe[0].Colpi[2], 1);

    // The spy only at position 5: d2 alone starts a search.
    auto p = Bari(5, 7, 1, 1);
    p.Posti = Posto(5);
    EXPECT_EQ(CercaSpiaSpiato(archivio, p).Eventi, 1);

    // A start after the end reads nothing.
    p.Periodo.Inizio = 5;
    p.Periodo.Fine = 2;
    EXPECT_EQ(CercaSpiaSpiato(archivio, p).Eventi, 0);
}

TEST(SpieSpiaSpiatoCalcolo, AMissingNumberEndsTheReadingOfTheWheel) {
    using prova::Estrazione;
    // The 7 of draw 2 stands after a gap and is no outing; draw 3 holds the event, and the
    // follow-up stops at the gap of draw 4 after counting its 3 and 4.
    const std::vector<common::RecordEstrazione> a{
        Estrazione("05/01/2021", {{5, 1, 2, 3, 4}}), Estrazione("07/01/2021", {{1, 0, 7, 8, 9}}),
        Estrazione("09/01/2021", {{7, 0, 0, 0, 0}}), Estrazione("12/01/2021", {{3, 4, 0, 9, 0}}),
        Estrazione("14/01/2021", {{6, 1, 2, 8, 10}})};
    auto p = Bari(5, 7, 2, 1);
    p.Periodo.Fine = 5;
    const auto r = CercaSpiaSpiato(a, p);
    EXPECT_EQ(r.Eventi, 1);
    ASSERT_EQ(r.Righe.size(), 2u);
    EXPECT_EQ(r.Righe[0].Numero, 3);
    EXPECT_EQ(r.Righe[0].Colpi[1], 1);
    EXPECT_EQ(r.Righe[1].Numero, 4);
    EXPECT_EQ(r.Righe[1].Totale, 1);
}

TEST(SpieSpiaSpiatoCalcolo, MatchesALiteralWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 200; ++seme) {
        std::mt19937 rng(seme);
        const int massimo = 12 + static_cast<int>(rng() % 20);
        auto a = spieprova::Casuale(rng, 50, massimo);
        // Now and then a wheel with one number missing, so the gaps inside a wheel are walked too.
        for (auto& e : a)
            for (auto& ruota : e.Ruote)
                if (rng() % 6 == 0) ruota[rng() % 5] = 0;
        ParametriSpiaSpiato p;
        p.Ruota = 1 + static_cast<int>(rng() % 11);
        p.Spia = 1 + static_cast<int>(rng() % static_cast<unsigned>(massimo));
        p.Spiato = 1 + static_cast<int>(rng() % static_cast<unsigned>(massimo));
        p.Posti = 1 + rng() % 31;
        p.Colpi = 1 + static_cast<int>(rng() % 9);
        p.Decina = static_cast<int>(rng() % 4);
        p.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 8);
        p.Periodo.Fine = 35 + static_cast<std::int32_t>(rng() % 16);
        p.Filtro = spieprova::FiltroCasuale(rng, massimo);

        std::int32_t eventi = 0;
        std::array<std::array<std::int32_t, 91>, 10> conto{};
        const auto valida = [&](std::int32_t d) {
            const auto& e = a[static_cast<std::size_t>(d - 1)];
            return p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
        };
        const auto n = [&](std::int32_t d, int j) { return static_cast<int>(a[static_cast<std::size_t>(d - 1)].Ruote[p.Ruota - 1][j - 1]); };
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            if (!valida(d)) continue;
            bool esce = false, vuota = false;
            for (int j = 1; j <= 5; ++j) {
                if (!(p.Posti & Posto(j))) continue;
                if (n(d, j) == 0) vuota = true;
                if (n(d, j) == p.Spia) esce = true;
            }
            if (vuota || !esce) continue;
            for (std::int32_t e = d + 1; e <= p.Periodo.Fine; ++e) {
                if (!valida(e)) continue;
                bool trovato = false;
                for (int j = 1; j <= 5 && n(e, j) != 0; ++j) trovato = trovato || n(e, j) == p.Spiato;
                if (!trovato) continue;
                ++eventi;
                for (int k = 1; k <= p.Colpi && e + k <= p.Periodo.Fine; ++k) {
                    bool fine = false;
                    for (int j = 1; j <= 5 && !fine; ++j) {
                        const int x = n(e + k, j);
                        if (x == 0) fine = true;
                        else if ((x - 1) / 10 + 1 == p.Decina) ++conto[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)];
                    }
                    if (fine) break;
                }
                break;
            }
        }
        const auto r = CercaSpiaSpiato(a, p);
        SCOPED_TRACE("seed " + std::to_string(seme));
        EXPECT_EQ(r.Eventi, eventi);
        std::size_t righe = 0;
        for (int x = 1; x <= 90; ++x) {
            std::int32_t totale = 0;
            for (int k = 1; k <= p.Colpi; ++k) totale += conto[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)];
            if (totale == 0) continue;
            ++righe;
            const auto it = std::find_if(r.Righe.begin(), r.Righe.end(), [&](const RigaDecina& g) { return g.Numero == x; });
            ASSERT_NE(it, r.Righe.end()) << x;
            EXPECT_EQ(it->Totale, totale);
            for (int k = 1; k <= p.Colpi; ++k) EXPECT_EQ(it->Colpi[static_cast<std::size_t>(k)], conto[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)]);
        }
        EXPECT_EQ(r.Righe.size(), righe);
        for (std::size_t i = 1; i < r.Righe.size(); ++i)
            EXPECT_TRUE(r.Righe[i - 1].Totale > r.Righe[i].Totale ||
                        (r.Righe[i - 1].Totale == r.Righe[i].Totale && r.Righe[i - 1].Numero < r.Righe[i].Numero));
    }
}

} // namespace
