// The ambetto delays and frequencies of pairs: the family scans, the counting of draws
// and outings over the chosen wheels, the draw restrictions and the ranking.
#include "ArchiviProva.h"
#include "GruppiFamiglie.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/delays/RitFreAmbetti.h"

#include <algorithm>
#include <optional>

using prova::Estrazione;
using stats::CalcolaRitFreAmbetti;
using stats::CoppieFamiglia;
using stats::ParametriRitFreAmbetti;
using stats::RigaCoppiaAmbetto;

namespace {

struct CasoFamiglia {
    int famiglia, membro;
    bool filtro;
    std::size_t coppie;
    std::pair<int, int> prima, ultima;
};

TEST(AmbettiFamiglie, ScanEveryPairOfTheMemberInOrder) {
    using namespace stats;
    const CasoFamiglia casi[] = {
        {TuttiINumeri, -1, false, 4005, {1, 2}, {89, 90}},
        {TuttiINumeri, -1, true, 3916, {1, 3}, {88, 90}},
        {Decina, 0, true, 36, {1, 3}, {8, 10}},
        {Decina, 8, false, 45, {81, 82}, {89, 90}},
        // Every decina: 90 with 1 to 9 first, written with 90 first; no decina holds 0.
        {Decina, -1, false, 405, {90, 1}, {88, 89}},
        {Decina, -1, true, 324, {90, 2}, {87, 89}},
        {Quindicina, 1, false, 105, {1, 2}, {14, 15}},
        {Quindicina, 6, true, 91, {76, 78}, {88, 90}},
        {Quindicina, -1, false, 630, {1, 2}, {89, 90}},
        {Cadenza, 0, true, 36, {10, 20}, {80, 90}},
        {Cadenza, -1, true, 360, {10, 20}, {79, 89}},
        {Figura, 9, true, 45, {9, 18}, {81, 90}},
        {Figura, -1, false, 405, {1, 10}, {81, 90}},
        {Gemelli, -1, true, 28, {11, 22}, {77, 88}},
    };
    for (const CasoFamiglia& c : casi) {
        const auto coppie = CoppieFamiglia(c.famiglia, c.membro, c.filtro);
        SCOPED_TRACE(testing::Message() << "family " << c.famiglia << " member " << c.membro << " filter " << c.filtro);
        ASSERT_EQ(coppie.size(), c.coppie);
        EXPECT_EQ(std::make_pair(coppie.front().Primo, coppie.front().Secondo), c.prima);
        EXPECT_EQ(std::make_pair(coppie.back().Primo, coppie.back().Secondo), c.ultima);
    }
    // 1 and 90 differ by 89 for the filter: they stay.
    const auto tutte = CoppieFamiglia(TuttiINumeri, -1, true);
    EXPECT_TRUE(std::any_of(tutte.begin(), tutte.end(), [](auto c) { return c.Primo == 1 && c.Secondo == 90; }));
    EXPECT_EQ(RigheFamiglia(Cadenza, 10), 36);
    EXPECT_EQ(RigheFamiglia(Quindicina, 10), 50);
    EXPECT_EQ(RigheFamiglia(Gemelli, 10), 28);
    EXPECT_EQ(RigheFamiglia(TuttiINumeri, 25), 25);
}

// Every member of every family, and every family without a member, with and without the
// distance filter, which leaves out the pairs whose scan numbers differ by 1 (in the decina
// {90, 1..9} of the every-decina scan 90 is scanned as 0).
TEST(AmbettiFamiglie, EveryMemberScansThePairsOfItsGroup) {
    using namespace famiglieprova;
    auto coppie = [](int f, int m, bool filtro) {
        std::vector<std::pair<int, int>> c;
        for (const stats::CoppiaScansione s : CoppieFamiglia(f, m, filtro)) c.emplace_back(s.Primo, s.Secondo);
        return c;
    };
    auto attese = [](const std::vector<std::vector<int>>& gruppi, bool filtro) {
        std::vector<std::pair<int, int>> c;
        for (auto [a, b] : Coppie(gruppi))
            if (!filtro || b - (a == 90 && b < 90 ? 0 : a) != 1) c.emplace_back(a, b);
        return c;
    };
    for (bool filtro : {false, true}) {
        SCOPED_TRACE(filtro);
        for (int f = 0; f <= 3; ++f) {
            for (int d = Cifre(f).first; d <= Cifre(f).second; ++d)
                EXPECT_EQ(coppie(f, d, filtro), attese(Gruppi(f, d), filtro)) << "family " << f << " member " << d;
            EXPECT_EQ(coppie(f, -1, filtro), attese(Gruppi(f, -1), filtro)) << "family " << f;
        }
        for (int m : {-1, 0, 5}) {
            EXPECT_EQ(coppie(stats::Gemelli, m, filtro), attese({DaA(11, 88, 11)}, filtro));
            EXPECT_EQ(coppie(stats::TuttiINumeri, m, filtro), attese({DaA(1, 90, 1)}, filtro));
        }
    }
    // The hidden buttons 4 to 6 are no family.
    for (int f : {4, 5, 6}) EXPECT_TRUE(coppie(f, -1, false).empty()) << f;
}

class AmbettiCalcolo : public prova::Cartella {
protected:
    // Bari (and Nazionale where given) of draws 1..6, Tuesdays, Thursdays and Saturdays
    // from 05/01/2021.
    void SetUp() override {
        prova::Cartella::SetUp();
        const prova::Ruota zero{0, 0, 0, 0, 0};
        auto con = [&](const char* data, prova::Ruota bari, prova::Ruota nazionale = {0, 0, 0, 0, 0}) {
            std::vector<prova::Ruota> ruote(11, zero);
            ruote[0] = bari;
            ruote[1] = bari; // Cagliari draws the same, so two wheels double the outings
            ruote[10] = nazionale;
            return Estrazione(data, ruote);
        };
        archivio = {
            con("05/01/2021", {5, 12, 40, 41, 42}),                   // 1: 5-12
            con("07/01/2021", {4, 13, 60, 61, 62}, {4, 13, 0, 0, 0}), // 2: 4-13; Nazionale begins
            con("09/01/2021", {5, 14, 6, 13, 70}, {1, 3, 50, 51, 52}), // 3: 5-14 and 6-13 together
            con("12/01/2021", zero),                                  // 4: nothing drawn
            con("14/01/2021", {1, 2, 3, 80, 81}),                     // 5: 1-3
            con("16/01/2021", {20, 21, 22, 23, 24}),                  // 6
        };
        Lotto(archivio);
    }
    ParametriRitFreAmbetti Parametri(std::initializer_list<int> ruote) {
        ParametriRitFreAmbetti p;
        for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
        p.Periodo.Inizio = 1;
        p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
        p.SoloDistanzaMaggiore = false;
        p.Filtro = common::FiltroCorrente();
        return p;
    }
    static std::optional<RigaCoppiaAmbetto> Coppia(const stats::RisultatoRitFreAmbetti& r, int a, int b) {
        for (const auto& riga : r.Classifica)
            if (riga.Primo == a && riga.Secondo == b) return riga;
        return std::nullopt;
    }
    void Restrizioni(const char* chiave, const char* valore, const char* lista, const char* valori) {
        common::ScriviImpostazioni("Restrizioni", {{chiave, valore}});
        common::ScriviImpostazioni("Restrizioni", {{lista, valori}});
        common::SettaRestrizioni();
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(AmbettiCalcolo, DelayIsTheYoungestAmbettoAndFrequencyAddsTheirOutings) {
    const auto r = CalcolaRitFreAmbetti(archivio, Parametri({1}));
    EXPECT_EQ(r.Conteggiate, 5); // draw 4 drew nothing on Bari and is not counted
    const auto c = Coppia(r, 5, 13);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Ritardo, 2);   // 5-14 and 6-13 came out in counted draw 3 of 5
    EXPECT_EQ(c->Frequenza, 4);
    EXPECT_EQ(stats::TestoAmbetti(*c, false), " 5-12 (4),  5-14 (2),  4-13 (3),  6-13 (2)");
    EXPECT_EQ(stats::TestoAmbetti(*c, true), " 5-12 (1),  5-14 (1),  4-13 (1),  6-13 (1)");
    // Neighbours have two ambetti; 90 and 1 are neighbours.
    const auto vicini = Coppia(r, 1, 2);
    ASSERT_TRUE(vicini);
    EXPECT_EQ(stats::TestoAmbetti(*vicini, false), " 1- 3 (1),  2-90 (5)");
    const auto estremi = Coppia(r, 1, 90);
    ASSERT_TRUE(estremi);
    EXPECT_EQ(stats::TestoAmbetti(*estremi, false), " 1-89 (5),  2-90 (5)");
    EXPECT_EQ(estremi->Ritardo, 5); // never out: the draws counted
    EXPECT_EQ(estremi->Frequenza, 0);
    EXPECT_EQ(stats::TestoCoppia(5, 13), "  5.13");
    EXPECT_EQ(stats::TestoCoppia(90, 5), " 90. 5");
    EXPECT_EQ(stats::TestoValore(12345), "12345");
}

TEST_F(AmbettiCalcolo, EveryChosenWheelAddsItsOutings) {
    const auto r = CalcolaRitFreAmbetti(archivio, Parametri({1, 2}));
    EXPECT_EQ(r.Conteggiate, 5);
    EXPECT_EQ(Coppia(r, 5, 13)->Frequenza, 8);
    EXPECT_EQ(Coppia(r, 5, 13)->Ritardo, 2);
}

TEST_F(AmbettiCalcolo, NazionaleCountsOnlyTheDrawsThatHoldIt) {
    const auto r = CalcolaRitFreAmbetti(archivio, Parametri({11}));
    EXPECT_EQ(r.Conteggiate, 2); // draws 2 and 3
    EXPECT_EQ(Coppia(r, 5, 13)->Ritardo, 1); // 4-13 in draw 2
    EXPECT_EQ(Coppia(r, 5, 13)->Frequenza, 1);
    EXPECT_EQ(Coppia(r, 1, 2)->Ritardo, 0);
}

TEST_F(AmbettiCalcolo, OnlyTheDrawRestrictionsApply) {
    // Numbers 1 to 10 excluded: every number still counts.
    common::ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
    common::ScriviImpostazioni("Restrizioni", {{"Numeri", std::string(10, '0') + std::string(80, '1')}});
    common::SettaRestrizioni();
    ASSERT_FALSE(common::FiltroCorrente().NumeroConsentito(5));
    auto r = CalcolaRitFreAmbetti(archivio, Parametri({1}));
    EXPECT_EQ(r.Conteggiate, 5);
    EXPECT_EQ(Coppia(r, 5, 13)->Frequenza, 4);
    // Saturdays only (09/01 and 16/01): draw 1 and draw 2 are skipped altogether.
    Restrizioni("Giorno", "Y", "Giorni", "NNNNNNY");
    r = CalcolaRitFreAmbetti(archivio, Parametri({1}));
    EXPECT_EQ(r.Conteggiate, 2);
    EXPECT_EQ(Coppia(r, 5, 13)->Frequenza, 2);
    EXPECT_EQ(Coppia(r, 5, 13)->Ritardo, 1);
}

TEST_F(AmbettiCalcolo, RankingPutsLargerValuesFirstAndEqualOnesInScanOrder) {
    auto p = Parametri({1});
    auto r = CalcolaRitFreAmbetti(archivio, p);
    ASSERT_EQ(r.Classifica.size(), 4005u);
    // Delay 5 (never out) is the largest; among them (1,5) and (1,6) come first in scan order.
    EXPECT_EQ(r.Classifica[0].Ritardo, 5);
    EXPECT_EQ(std::make_pair(r.Classifica[0].Primo, r.Classifica[0].Secondo), std::make_pair(1, 5));
    EXPECT_EQ(std::make_pair(r.Classifica[1].Primo, r.Classifica[1].Secondo), std::make_pair(1, 6));
    EXPECT_TRUE(std::is_sorted(r.Classifica.begin(), r.Classifica.end(),
                               [](const auto& a, const auto& b) { return a.Ritardo > b.Ritardo; }));
    p.PrioritaFrequenza = true;
    p.Famiglia = stats::Decina;
    p.Membro = 0;
    r = CalcolaRitFreAmbetti(archivio, p);
    // The first decina by frequency: the most frequent pairs lead, ties in scan order.
    EXPECT_TRUE(std::is_sorted(r.Classifica.begin(), r.Classifica.end(),
                               [](const auto& a, const auto& b) { return a.Frequenza > b.Frequenza; }));
    for (std::size_t i = 1; i < r.Classifica.size(); ++i)
        if (r.Classifica[i].Frequenza == r.Classifica[i - 1].Frequenza) {
            EXPECT_LT(std::make_pair(r.Classifica[i - 1].Primo, r.Classifica[i - 1].Secondo),
                      std::make_pair(r.Classifica[i].Primo, r.Classifica[i].Secondo));
        }
}

TEST_F(AmbettiCalcolo, PeriodIsClampedToTheArchiveAndReportsProgress) {
    auto p = Parametri({1});
    p.Periodo.Inizio = 3;
    p.Periodo.Fine = 999;
    std::vector<std::int32_t> passi;
    const auto r = CalcolaRitFreAmbetti(archivio, p, [&](std::int32_t v) { passi.push_back(v); });
    EXPECT_EQ(r.Conteggiate, 3); // draws 3, 5 and 6
    EXPECT_EQ(Coppia(r, 5, 13)->Ritardo, 2);
    EXPECT_EQ(Coppia(r, 5, 13)->Frequenza, 2);
    EXPECT_EQ(passi, std::vector<std::int32_t>{0});
}

} // namespace
