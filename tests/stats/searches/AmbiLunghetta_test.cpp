// The lunghetta analysis on a small archive worked out by hand: the month filter of the
// search, the frequency and current delay of every ambo, the ambi of the group, and the
// preset formations.
#include "ArchiviProva.h"
#include "SceltaProva.h"

#include "stats/searches/AmbiLunghetta.h"
#include "stats/searches/FormazioniLunghette.h"
#include "stats/searches/RicercaNumeri.h"

#include <memory>

using prova::Estrazione;

namespace {

// Bari and Cagliari. The February draw and the January draw with no wheel drawn are
// never counted under the January filter.
std::vector<common::RecordEstrazione> ArchivioMesi() {
    return {
        Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {12, 1, 10, 2, 11}}),
        Estrazione("10/02/2021", {{1, 2, 30, 40, 50}}),
        Estrazione("15/01/2021", {{60, 61, 62, 63, 64}, {3, 4, 70, 71, 72}}),
        Estrazione("20/01/2021", {}),
    };
}

std::array<bool, 13> SoloGennaio() {
    std::array<bool, 13> m{};
    m[1] = true;
    return m;
}

stats::ParametriAmbiLunghetta ParametriAmbi() {
    stats::ParametriAmbiLunghetta p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 4;
    p.Ruote = sceltaprova::Ruote({1, 2});
    p.Mesi = SoloGennaio();
    return p;
}

TEST(LunghettaAmbi, FrequencyAndDelayCountOnlyTheCountedDraws) {
    const auto archivio = ArchivioMesi();
    auto r = std::make_unique<stats::RitardiAmbiLunghetta>();
    stats::CalcolaRitardiAmbi(archivio, ParametriAmbi(), *r);
    EXPECT_EQ(r->Contate, 2) << "the February draw and the draw with no wheel do not count";
    struct Caso {
        int a, b;
        std::int32_t frequenza, ritardo;
    };
    const Caso casi[] = {
        {1, 2, 2, 1},   // on both wheels of the first draw: twice, one counted draw ago
        {3, 4, 2, 0},   // Bari in the first draw, Cagliari in the latest
        {60, 61, 1, 0}, // the latest counted draw
        {10, 12, 1, 1}, // sorted before pairing: 12 stands first on the wheel
        {1, 30, 0, 2},  // only in February: never, so every counted draw
        {89, 90, 0, 2},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(r->Frequenza[static_cast<std::size_t>(c.a)][static_cast<std::size_t>(c.b)], c.frequenza) << c.a << "-" << c.b;
        EXPECT_EQ(r->Ritardo[static_cast<std::size_t>(c.a)][static_cast<std::size_t>(c.b)], c.ritardo) << c.a << "-" << c.b;
    }
    EXPECT_EQ(r->Frequenza[2][1], 0) << "only the cells smaller-larger are used";
}

TEST(LunghettaAmbi, ExcludedNumbersBadBytesAndAnInvertedPeriodMakeNoAmbo) {
    auto archivio = ArchivioMesi();
    archivio[2].Ruote[0][4] = 200; // a damaged byte on Bari in the latest draw
    auto p = ParametriAmbi();
    p.Filtro.Numeri[2] = false;
    auto r = std::make_unique<stats::RitardiAmbiLunghetta>();
    stats::CalcolaRitardiAmbi(archivio, p, *r);
    EXPECT_EQ(r->Frequenza[1][2], 0);
    EXPECT_EQ(r->Ritardo[1][2], 2);
    EXPECT_EQ(r->Frequenza[1][3], 1);
    EXPECT_EQ(r->Frequenza[60][61], 1) << "the other numbers of the wheel still pair";

    p.Periodo.Inizio = 4;
    p.Periodo.Fine = 1;
    stats::CalcolaRitardiAmbi(archivio, p, *r);
    EXPECT_EQ(r->Frequenza[60][61], 0) << "the previous run's table is cleared";
    EXPECT_EQ(r->Ritardo[1][2], 0);
}

TEST(LunghettaAmbi, TheGroupsAmbiRunBySmallerThenLargerNumber) {
    EXPECT_EQ(stats::AmbiDelGruppo({7, 45, 80}), (std::vector<std::pair<int, int>>{{7, 45}, {7, 80}, {45, 80}}));
    EXPECT_TRUE(stats::AmbiDelGruppo({7}).empty());
}

TEST(LunghettaRicerca, TheMonthFilterLeavesDrawsOutOfEveryCountAndDelay) {
    const auto archivio = ArchivioMesi();
    stats::ParametriRicercaNumeri p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 4;
    p.Numeri = {1};
    p.Ruote = sceltaprova::Ruote({1, 2});
    p.Posizioni = sceltaprova::Posizioni();
    const auto tutti = stats::CercaNumeri(archivio, p);
    EXPECT_EQ(tutti.Analizzate, 3);
    EXPECT_EQ(tutti.Uscite[1], 3);
    p.Mesi = SoloGennaio();
    const auto gennaio = stats::CercaNumeri(archivio, p);
    EXPECT_EQ(gennaio.Analizzate, 2);
    EXPECT_EQ(gennaio.RuoteAnalizzate, 4);
    EXPECT_EQ(gennaio.Uscite[1], 2);
    ASSERT_EQ(gennaio.Righe.size(), 2u);
    EXPECT_EQ(gennaio.Righe[1].Ritardo, -1) << "the second wheel of the same draw";
    EXPECT_EQ(gennaio.RitardoAttuale(1), 1);
}

TEST(LunghettaFormazioni, PresetElementsHoldTheirNumbers) {
    const auto& righe = stats::FormazioniLunghette();
    const auto elemento = [&](const std::string& tipo, const std::string& id) {
        for (const auto& r : righe)
            if (r.Nome == tipo && r.Elemento == id) return r.Numeri;
        return std::string("?");
    };
    EXPECT_EQ(stats::TipiFormazioniLunghette(),
              (std::vector<std::string>{"Decine naturali", "Decine cabalistiche", "Figure", "ControFigure", "Cadenze",
                                        "Cifra pura", "Cifra impura", "Radicali"}));
    EXPECT_EQ(elemento("Decine naturali", "0"), " 1. 2. 3. 4. 5. 6. 7. 8. 9.10");
    EXPECT_EQ(elemento("Decine cabalistiche", "0"), "90. 1. 2. 3. 4. 5. 6. 7. 8. 9");
    EXPECT_EQ(elemento("Decine cabalistiche", "8"), "80.81.82.83.84.85.86.87.88.89");
    EXPECT_EQ(elemento("Figure", "9"), " 9.18.27.36.45.54.63.72.81.90");
    EXPECT_EQ(elemento("ControFigure", "2"), " 2.13.24.35.46.57.68.79.90");
    EXPECT_EQ(elemento("ControFigure", "3"), " 3.14.25.36.47.58.69.80.11");
    EXPECT_EQ(elemento("ControFigure", "10"), "10.21.32.43.54.65.76.87.88");
    EXPECT_EQ(elemento("Cadenze", "0"), "10.20.30.40.50.60.70.80.90");
    EXPECT_EQ(elemento("Cifra pura", "9"), " 9.19.39.59.79.20.40.60.80");
    EXPECT_EQ(elemento("Cifra impura", "1"), "10.12.14.16.18.21.41.61.81");
    EXPECT_EQ(elemento("Radicali", "8"), " 8.80.88.89");
    EXPECT_EQ(righe.size(), 9u + 9 + 9 + 10 + 10 + 9 + 9 + 8);
}

} // namespace
