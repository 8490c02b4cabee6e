// The display of one stored table and the historical scans, on small tables written by hand.
#include "ArchiviProva.h"

#include "forecast/methods/StoriciAmmortizzatori.h"
#include "forecast/methods/VistaAmmortizzatori.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace forecast::ammortizzatori;

namespace prova_vista_storici_ammortizzatori {

struct RigaProva {
    int rpd = 0, ritardo = 0, ruota = 0;
    std::vector<int> numeri;
    int scalaA = 0, scalaB = 0;
};

template <std::size_t N>
void Scrivi(char (&campo)[N], int v, bool destra) {
    std::memset(campo, ' ', N);
    if (v <= 0 && N == 2) return;
    const std::string t = std::to_string(v);
    std::memcpy(campo + (destra ? N - t.size() : 0), t.data(), t.size());
}

RecordAmmortizzatori Record(const std::vector<common::RecordEstrazione>& a, int n, const std::vector<RigaProva>& righe) {
    RecordAmmortizzatori r = RecordRiempitivo(a, n);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        auto& riga = r.Posizioni[i];
        Scrivi(riga.RPD, righe[i].rpd, false);
        Scrivi(riga.RitardoCronologico, righe[i].ritardo, false);
        Scrivi(riga.NumeroRuota, righe[i].ruota, true);
        for (std::size_t k = 0; k < righe[i].numeri.size(); ++k) Scrivi(riga.NumeriCapolista[k], righe[i].numeri[k], false);
        Scrivi(riga.ScalaA, righe[i].scalaA, true);
        Scrivi(riga.ScalaB, righe[i].scalaB, true);
    }
    return r;
}

common::RecordEstrazione Draw(int giorno, std::vector<prova::Ruota> ruote) {
    return prova::Estrazione((giorno < 10 ? "0" : "") + std::to_string(giorno) + "/03/2009", std::move(ruote), 40 + giorno);
}

TEST(AmmortizzatoriVista, TheNearestHitsAreMarkedWithTheScalePlacesPointingAtThem) {
    // Draws 7 and 8 follow the table of draw 6: wheel 3 draws 20 at once, wheel 2 draws 7
    // and 45 together only in draw 8, and 10 never comes out on wheel 1.
    const prova::Ruota nulla{1, 2, 3, 4, 5};
    std::vector<common::RecordEstrazione> a;
    for (int g = 1; g <= 6; ++g) a.push_back(Draw(g, {nulla, nulla, nulla}));
    const auto settima = Draw(7, {nulla, {7, 8, 9, 11, 12}, {20, 1, 2, 3, 4}});
    const auto ottava = Draw(8, {nulla, {1, 45, 2, 3, 7}, nulla});
    std::vector<RecordAmmortizzatori> t;
    for (int n = 1; n <= 3; ++n) t.push_back(RecordRiempitivo(a, n));
    t.push_back(Record(a, 4, {{1, 9, 1, {10}}, {0, 2, 2, {7}}, {0, 1, 3, {20}}}));
    const std::vector<RigaProva> ultima{{12, 30, 2, {7, 45}, 3, 1}, {5, 0, 1, {10}, 1, 3}, {0, 4, 3, {20}, 2, 2}};
    t.push_back(Record(a, 5, ultima));
    t.push_back(Record(a, 6, ultima));

    struct Caso {
        std::vector<common::RecordEstrazione> dopo;
        std::vector<std::string> testi;
        std::vector<int> distanze;
        Segno segno;
        std::vector<Segno> righe, celleA, celleB;
    };
    const Segno N = Segno::Nessuno, R = Segno::Rosso, O = Segno::Arancione;
    const std::vector<Caso> casi{
        // Rank 3 hit next draw: red; scale A holds 3 at row 1, scale B holds 1 at row 1.
        {{settima, ottava}, {"7 . 45  ", "10  ", "20  "}, {2, 0, 1}, R, {N, N, R}, {R, N, N}, {R, N, N}},
        // Without draw 7's 20, rank 1 is the nearest, two draws on: orange with its distance;
        // scale A holds 1 at row 2, scale B holds 2 at row 3.
        {{Draw(7, {nulla, nulla, nulla}), ottava}, {"7 . 45   (+ 2)", "10  ", "20  "}, {2, 0, 0}, O, {O, N, N}, {N, O, N}, {N, N, O}},
        // The archive's last draw: nothing to find, nothing marked.
        {{}, {"7 . 45  ", "10  ", "20  "}, {0, 0, 0}, N, {N, N, N}, {N, N, N}, {N, N, N}},
    };
    for (std::size_t c = 0; c < casi.size(); ++c) {
        auto archivio = a;
        archivio.insert(archivio.end(), casi[c].dopo.begin(), casi[c].dopo.end());
        const Vista v = VistaTabella(t, archivio, 6, 3);
        ASSERT_EQ(v.Righe.size(), 3u);
        EXPECT_TRUE(v.DataNota);
        EXPECT_EQ(v.Data, "06/03/2009");
        EXPECT_EQ(v.NumeroAnno, "46 / 2009");
        EXPECT_EQ(v.InVetta, 2) << "draws 5 and 6 headed by wheel 2, draw 4 by wheel 1";
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(v.Righe[i].Testo, casi[c].testi[i]) << c << " row " << i;
            EXPECT_EQ(v.Righe[i].Distanza, casi[c].distanze[i]) << c << " row " << i;
            EXPECT_EQ(v.Righe[i].Riga, casi[c].righe[i]) << c << " row " << i;
            EXPECT_EQ(v.Righe[i].CellaA, casi[c].celleA[i]) << c << " row " << i;
            EXPECT_EQ(v.Righe[i].CellaB, casi[c].celleB[i]) << c << " row " << i;
        }
    }
    EXPECT_EQ(VistaTabella(t, a, 4, 3).InVetta, 1) << "filler ends the streak";
}

// The measure column and the tags of the rows found, in list order.
std::vector<std::pair<std::string, int>> Trovate(const RisultatoStorici& r) {
    std::vector<std::pair<std::string, int>> v;
    for (const auto& riga : r.Righe) v.emplace_back(riga.Misura, ValoreCampo(riga.Tag.data(), riga.Tag.size()));
    return v;
}

class AmmortizzatoriStorici : public ::testing::Test {
protected:
    std::vector<common::RecordEstrazione> archivio;
    std::vector<RecordAmmortizzatori> tabella;

    // Two wheels; rank 1 is wheel 1 with capolista 10, rank 2 wheel 2 with the RPD given.
    void Tabella(const std::vector<int>& rpd1, const std::vector<int>& rpd2, const std::vector<int>& scalaA1 = {},
                 const std::vector<int>& scalaA2 = {}) {
        for (std::size_t i = 0; i < rpd1.size(); ++i) {
            if (archivio.size() <= i) archivio.push_back(Draw(static_cast<int>(i) + 1, {{1, 2, 3, 4, 5}}));
            auto at = [i](const std::vector<int>& v) { return i < v.size() ? v[i] : 0; };
            tabella.push_back(Record(archivio, static_cast<int>(i) + 1,
                                     {{rpd1[i], 40, 1, {10}, at(scalaA1)}, {at(rpd2), 30, 2, {20, 30}, at(scalaA2)}}));
        }
    }
    RisultatoStorici Cerca(MisuraStorico m, int posizione, std::vector<CondizioneScala> c = {}) {
        ParametriStorici p;
        p.Ruote = 2;
        p.Da = 1;
        p.A = static_cast<std::int32_t>(tabella.size());
        p.Misura = m;
        p.Posizione = posizione;
        p.Condizioni = std::move(c);
        return CercaStorici(tabella, archivio, p);
    }
};

TEST_F(AmmortizzatoriStorici, LargestRpdOfARankKeepsTenRowsOneARun) {
    Tabella({5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, {});
    // Draws 11 and 12 carry the run of draw 10 on: each replaces the row of the draw before.
    const std::vector<std::pair<std::string, int>> atteso{{"   8", 12}, {"   7", 3}, {"   6", 2}, {"   5", 1}, {"   5", 9},
                                                          {"   4", 8},  {"   3", 7}, {"   2", 6}, {"   1", 5}, {"   0", 4}};
    EXPECT_EQ(Trovate(Cerca(MisuraStorico::RpdMassimo, 1)), atteso);
}

TEST_F(AmmortizzatoriStorici, WaitsForOneRankOrAnyEndWhereTheCapolistaComesOut) {
    Tabella({1, 1, 1, 1, 1, 1, 1, 1}, {3, 2, 0, 5, 6, 7, 0, 1});
    // 10 comes out on wheel 1 in draws 3 and 7; the wait still running at the last stored
    // draw is reported there.
    archivio[2].Ruote[0][4] = 10;
    archivio[6].Ruote[0][2] = 10;
    EXPECT_EQ(Trovate(Cerca(MisuraStorico::AttesaMassima, 1)),
              (std::vector<std::pair<std::string, int>>{{"   4", 6}, {"   2", 2}, {"   2", 8}}));
    // Any rank: a capolista came out where the lowest rank has RPD 0; dated the draw before.
    EXPECT_EQ(Trovate(Cerca(MisuraStorico::AttesaMassima, 3)),
              (std::vector<std::pair<std::string, int>>{{"   4", 6}, {"   3", 2}}));
    // Rank 2 has two numbers: 20 alone in draw 4 does not end its wait, 20 and 30 in draw 6 do.
    archivio[3].Ruote[1][0] = 20;
    archivio[5].Ruote[1][0] = 20;
    archivio[5].Ruote[1][1] = 30;
    EXPECT_EQ(Trovate(Cerca(MisuraStorico::AttesaMassima, 2)),
              (std::vector<std::pair<std::string, int>>{{"   5", 5}, {"   3", 8}}));
}

TEST_F(AmmortizzatoriStorici, ScaleConditionsGiveTheirRpdAndTheirRuns) {
    // Scale A holds 1 within rank 2 in draws 1, 2 and 4 (rank 2 there), 3 only beyond.
    Tabella({4, 5, 9, 7, 9}, {1, 1, 1, 2, 1}, {1, 1, 2, 2, 2}, {2, 2, 3, 1, 3});
    const std::vector<CondizioneScala> unaA{{false, 1, 2}};
    EXPECT_EQ(Trovate(Cerca(MisuraStorico::RpdMassimo, 1, unaA)),
              (std::vector<std::pair<std::string, int>>{{"   5", 2}, {"   2", 4}}));
    EXPECT_EQ(Trovate(Cerca(MisuraStorico::AttesaMassima, 1, unaA)),
              (std::vector<std::pair<std::string, int>>{{"   2", 2}, {"   1", 4}}));
    // Within rank 1 only the run of draws 1 and 2 holds: one row. A second condition that
    // never holds leaves none.
    EXPECT_EQ(Trovate(Cerca(MisuraStorico::RpdMassimo, 1, {{false, 1, 1}})),
              (std::vector<std::pair<std::string, int>>{{"   5", 2}}));
    EXPECT_TRUE(Cerca(MisuraStorico::RpdMassimo, 1, {{false, 1, 2}, {true, 1, 2}}).Righe.empty());
}

} // namespace prova_vista_storici_ammortizzatori
