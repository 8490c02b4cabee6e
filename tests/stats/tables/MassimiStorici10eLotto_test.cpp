// The historical maxima scan of the 10eLotto table store, over stored records written by hand.
#include "ArchiviProva.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "stats/tables/MassimiStorici10eLotto.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using stats::OrdineTabellone;

struct Voce10 {
    int rc, rls;
    std::vector<int> numeri; // the residual numbers, in their places from the first
    int estrazione;
};

// A store of 'draws' records; voci[k] are the entries of record k (from 1).
std::string Store10(int draws, const std::map<int, std::vector<Voce10>>& voci) {
    std::string s(static_cast<std::size_t>(draws) * 1000, '\0');
    for (const auto& [k, lista] : voci)
        for (std::size_t e = 0; e < lista.size(); ++e) {
            auto* v = s.data() + (k - 1) * 1000 + e * 25;
            const auto& x = lista[e];
            v[0] = static_cast<char>(x.rc);
            v[1] = static_cast<char>(x.rls);
            v[2] = static_cast<char>(x.numeri.size());
            for (std::size_t p = 0; p < x.numeri.size(); ++p) v[3 + p] = static_cast<char>(x.numeri[p]);
            v[23] = static_cast<char>(x.estrazione / 100);
            v[24] = static_cast<char>(x.estrazione % 100);
        }
    return s;
}

std::vector<common::RecordEstrazione> Date10(int n) { return prova::ArchivioCasuale(n, "03/01/2000", 5); }

std::string DataDi10(const std::vector<common::RecordEstrazione>& a, int k) {
    const char* d = a[static_cast<std::size_t>(k - 1)].Data;
    return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
}

std::vector<std::string> ColonnaRC10(const stats::RisultatoMassimi10eLotto& r) {
    std::vector<std::string> v;
    for (const auto& m : r.Righe) v.push_back(m.RC);
    return v;
}

using Testi10 = std::vector<std::string>;

TEST(MassimiStorici10eLotto, FirstSightingGoingBackKeepsTheRowsBestCells) {
    const auto a = Date10(6);
    // Row X (draw 3) stands at level 2 at draws 4 and 5; row Y (draw 5) reaches level 2 at 6.
    const std::string s = Store10(6, {{4, {{1, 0, {7, 9}, 3}}},
                                   {5, {{2, 1, {7, 9}, 3}, {0, 0, {1, 2}, 5}}},
                                   {6, {{3, 0, {7}, 3}, {1, 1, {1, 2}, 5}}}});
    stats::OpzioniMassimi10eLotto o;
    o.Inizio = 1;
    o.Fine = 6;
    o.Livello = 2;
    const auto r = stats::CercaMassimiStorici10eLotto(s, a, o);
    ASSERT_EQ(ColonnaRC10(r), (Testi10{"  2", "  1"}));
    EXPECT_EQ(r.Righe[0].Residui, (Testi10{"7", "9"}));
    EXPECT_EQ(r.Righe[0].RLS, "  1");
    EXPECT_EQ(r.Righe[0].Rapporto, "0,500");
    EXPECT_EQ(r.Righe[0].Data, DataDi10(a, 5)) << "the later sighting, not the one at draw 4";
    EXPECT_EQ(r.Righe[1].Rapporto, "1,000") << "RLS equal to RC";
    EXPECT_EQ(r.Righe[0].Chiave.size(), 22u);
    EXPECT_EQ(r.Raggiunta, 1);

    // The row of a draw itself: RC 0, no RLS, no ratio.
    o.Fine = 5;
    const auto proprio = stats::CercaMassimiStorici10eLotto(s, a, o);
    ASSERT_EQ(proprio.Righe.size(), 2u);
    EXPECT_EQ(proprio.Righe[1].RLS, "   ");
    EXPECT_EQ(proprio.Righe[1].Rapporto, "---");

    // Start after end: nothing scanned.
    o.Inizio = 6;
    o.Fine = 5;
    EXPECT_TRUE(stats::CercaMassimiStorici10eLotto(s, a, o).Righe.empty());
}

TEST(MassimiStorici10eLotto, RankingTrimmingDuplicatesStopAndShortStore) {
    const auto a = Date10(4);
    // Level 1: number 7 from two draws (RC 12 later, RC 30 earlier), number 8 once.
    const std::string s = Store10(4, {{3, {{30, 2, {7}, 1}}},
                                   {4, {{12, 12, {7}, 2}, {20, 5, {8}, 3}, {5, 5, {11}, 4}}}});
    stats::OpzioniMassimi10eLotto o;
    o.Fine = 4;
    o.Livello = 1;
    EXPECT_EQ(ColonnaRC10(stats::CercaMassimiStorici10eLotto(s, a, o)), (Testi10{" 30", " 20", " 12", "  5"}));

    o.SenzaRipetizioni = true;
    EXPECT_EQ(ColonnaRC10(stats::CercaMassimiStorici10eLotto(s, a, o)), (Testi10{" 30", " 20", "  5"})) << "one row per number: its best";
    o.Ordine = OrdineTabellone::RLS;
    EXPECT_EQ(ColonnaRC10(stats::CercaMassimiStorici10eLotto(s, a, o)), (Testi10{" 12", " 20", "  5"}))
        << "by RLS the later sighting of 7 is the better one and stays";
    o.Ordine = OrdineTabellone::Rapporto;
    o.SenzaRipetizioni = false;
    o.Quanti = 2;
    EXPECT_EQ(ColonnaRC10(stats::CercaMassimiStorici10eLotto(s, a, o)), (Testi10{" 12", "  5"})) << "the two best ratios";

    // Two finds of 7 without RLS, by ratio: the earlier draw's takes the place of the later's.
    const std::string senza = Store10(4, {{3, {{30, 0, {7}, 1}}}, {4, {{12, 0, {7}, 2}}}});
    o.Quanti = 20;
    o.SenzaRipetizioni = true;
    EXPECT_EQ(ColonnaRC10(stats::CercaMassimiStorici10eLotto(senza, a, o)), (Testi10{" 30"}));
    o.SenzaRipetizioni = false;
    const auto fermo = stats::CercaMassimiStorici10eLotto(s, a, o, [](std::int32_t k) { return k > 3; });
    EXPECT_TRUE(fermo.Fermato);
    EXPECT_EQ(fermo.Raggiunta, 4);
    EXPECT_EQ(fermo.Righe.size(), 3u);

    // A store shorter than the period is read to its end only.
    const auto corto = stats::CercaMassimiStorici10eLotto(std::string_view(s).substr(0, 3000), a, o);
    EXPECT_EQ(ColonnaRC10(corto), (Testi10{" 30"}));
}

} // namespace
