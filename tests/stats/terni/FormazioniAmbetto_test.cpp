// Ambetto formations: the pairs of a formation, hand-worked delays and frequencies, and
// both searches on random archives against a walk that builds every formation's
// ambetti with GeneraAmbetti and keeps its ranking as sorted text records.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "common/GruppiNumeri.h"
#include "common/mAmbetto.h"
#include "stats/terni/FormazioniAmbetto.h"
#include "stats/terni/GruppiNumeri.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using namespace stats::ambetto;
using ritardiprova::Vuota;

TEST(FormazioniAmbetto, PairsOfAFormation) {
    const std::vector<int> f135{1, 3, 5};
    auto coppie = CoppieAmbetto(f135);
    std::sort(coppie.begin(), coppie.end());
    const std::vector<std::array<int, 2>> attese{{1, 2}, {1, 4}, {1, 4}, {1, 6}, {2, 3}, {2, 5},
                                                 {2, 5}, {3, 4}, {3, 6}, {3, 90}, {4, 5}, {5, 90}};
    EXPECT_EQ(coppie, attese);
    const std::vector<int> f123{1, 2, 3};
    coppie = CoppieAmbetto(f123);
    std::sort(coppie.begin(), coppie.end());
    EXPECT_EQ(coppie, (std::vector<std::array<int, 2>>{{1, 4}, {2, 4}, {2, 90}, {3, 90}}));
    EXPECT_EQ(FormazioniTotali(3, false), 117480);
    EXPECT_EQ(FormazioniTotali(6, false), 622614630);
    EXPECT_EQ(FormazioniTotali(4, true), 2225895);
    EXPECT_EQ(FormazioniTotali(6, true), 437353560);
}

// Bari and Cagliari; the last draw has 1 and 4 on Bari, an ambetto of {1, 3, 5} twice over.
TEST(FormazioniAmbetto, HandWorkedDelayAndFrequency) {
    const auto archivio = ritardiprova::Archivio({
        {{1, 3, 50, 60, 70}, {2, 90, 40, 41, 42}}, // d1: 1-3 is no ambetto of {1,2,3}; 2-90 is
        {Vuota, Vuota},                            // not analysed
        {{1, 4, 80, 81, 82}},                      // d2
    });
    ParametriScansione s;
    s.Periodo.Fine = 3;
    s.Ruote[1] = s.Ruote[2] = true;
    const Scansione sc = ScansionaAmbetti(archivio, s);
    EXPECT_EQ(sc.Uscite.EstrazioniAnalizzate, 2);
    EXPECT_EQ(sc.Uscite.UltimaCoppia(4, 1), 2);
    EXPECT_EQ(sc.Uscite.FrequenzaCoppia(2, 90), 1);

    ParametriRicerca r;
    r.Gruppi = {{1, 2, 3, 5}};
    r.Risultati = 5;
    const EsitoRicerca e = CercaFormazioniAmbetto(sc.Uscite, r);
    ASSERT_EQ(e.Righe.size(), 4u);
    EXPECT_EQ(e.Trovate, 4);
    // {1,2,3}: {2,90} at d1 and {1,4} at d2, but not 1-3, its own ambo; {1,3,5}: {1,4}
    // twice at d2; {2,3,5}: {1,3} at d1 only.
    auto riga = [&e](const std::string& testo) {
        for (const RigaAmbetto& x : e.Righe)
            if (x.Formazione == testo) return std::to_string(x.Ritardo) + "/" + std::to_string(x.Frequenza);
        return std::string("-");
    };
    EXPECT_EQ(riga(" 1. 2. 3"), "0/2");
    EXPECT_EQ(riga(" 1. 3. 5"), "0/2");
    EXPECT_EQ(riga(" 2. 3. 5"), "1/1");
    EXPECT_EQ(e.Righe.back().Formazione, " 2. 3. 5") << "ascending by delay: the greatest last";

    // A stop during the scan leaves nothing.
    EXPECT_TRUE(ScansionaAmbetti(archivio, s, [](std::int32_t d) { return d == 2; }).Interrotta);
    EXPECT_TRUE(CercaFormazioniAmbetto(sc.Uscite, r, [] { return true; }).Righe.empty());
}

// The search as the window's array of text records would run it.
std::vector<RigaAmbetto> PasseggiataAmbetto(const UsciteCoppie& u, const ParametriRicerca& p) {
    std::vector<std::string> voci;
    std::vector<int> f;
    std::function<void(const std::vector<int>&, std::size_t)> scegli = [&](const std::vector<int>& g, std::size_t da) {
        if (static_cast<int>(f.size()) == p.Dimensione) {
            if (p.Capogioco && std::find(f.begin(), f.end(), p.Capogioco) == f.end()) return;
            std::vector<std::int16_t> n{0};
            for (int x : f) n.push_back(static_cast<std::int16_t>(x));
            const auto amb = common::GeneraAmbetti(n, 0);
            std::int32_t ultima = 0, freq = 0;
            for (std::size_t i = 1; i < amb.size(); ++i) {
                ultima = std::max(ultima, u.UltimaCoppia(amb[i][0], amb[i][1]));
                freq += u.FrequenzaCoppia(amb[i][0], amb[i][1]);
            }
            const std::int32_t rit = u.EstrazioniAnalizzate - ultima;
            const std::int32_t v = p.Frequenze ? freq : rit, altro = p.Frequenze ? rit : freq;
            const std::string rec =
                vb::Format(v, "00000") + " " + vb::Format(altro, "00000") + " " + common::TestoGruppo(f);
            if (voci.size() < p.Risultati) voci.push_back(rec);
            else {
                std::sort(voci.begin(), voci.end());
                if (std::stoi(voci[0].substr(0, 5)) < v) voci[0] = rec;
            }
            return;
        }
        for (std::size_t i = da; i < g.size(); ++i) {
            if (p.Distanza && !f.empty() && g[i] == f.back() + 1) continue;
            f.push_back(g[i]);
            scegli(g, i + 1);
            f.pop_back();
        }
    };
    for (const auto& g : p.Gruppi) scegli(g, 0);
    std::sort(voci.begin(), voci.end());
    std::vector<RigaAmbetto> righe;
    for (const std::string& r : voci) {
        const int a = std::stoi(r.substr(0, 5)), b = std::stoi(r.substr(6, 5));
        righe.push_back({r.substr(12), p.Frequenze ? b : a, p.Frequenze ? a : b});
    }
    return righe;
}

std::string TestoAmbetti(const std::vector<RigaAmbetto>& righe) {
    std::string t;
    for (const RigaAmbetto& r : righe)
        t += r.Formazione + " " + std::to_string(r.Ritardo) + " " + std::to_string(r.Frequenza) + "\n";
    return t;
}

TEST(FormazioniAmbetto, BothSearchesAgreeWithTheWalkOnRandomArchives) {
    using stats::TipoGruppo;
    for (unsigned seme = 1; seme <= 16; ++seme) {
        std::mt19937 g(seme);
        // Few draws and a narrow number range on some seeds: many equal delays.
        const int massimo = seme % 2 ? 90 : 30;
        std::vector<std::vector<prova::Ruota>> ruote;
        for (int d = 0; d < 20 + static_cast<int>(seme % 5) * 15; ++d) {
            std::vector<prova::Ruota> r;
            for (int w = 0; w < 11; ++w) {
                std::vector<int> n(static_cast<std::size_t>(massimo));
                for (int i = 0; i < massimo; ++i) n[static_cast<std::size_t>(i)] = i + 1;
                std::shuffle(n.begin(), n.end(), g);
                r.push_back(g() % 7 == 0 ? Vuota : prova::Ruota{n[0], n[1], n[2], n[3], n[4]});
            }
            ruote.push_back(r);
        }
        const auto archivio = ritardiprova::Archivio(ruote);
        ParametriScansione s;
        s.Periodo.Inizio = 1 + static_cast<std::int32_t>(seme % 3);
        s.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
        for (std::size_t w = 1; w <= 11; ++w) s.Ruote[w] = g() % 3 == 0;
        s.Ruote[1 + seme % 11] = true;
        const UsciteCoppie u = ScansionaAmbetti(archivio, s).Uscite;

        ParametriRicerca p;
        p.Dimensione = 3 + static_cast<int>(seme % 4);
        p.Risultati = std::vector<std::size_t>{5, 10, 15, 20, 30, 40, 50}[seme % 7];
        p.Frequenze = seme % 4 >= 2;
        const int tipo = static_cast<int>(seme % 6);
        if (tipo == 5) {
            // A 22-number run stands in for all 90, keeping the walk short.
            p.Gruppi = {common::SerieNumeri(60 + static_cast<int>(seme % 9), 1, 22)};
            p.Distanza = seme % 3 == 0;
        } else {
            const int cifra = seme % 2 ? -1 : 1 + static_cast<int>(seme % 5);
            for (int d = 0; d <= 9; ++d) {
                if (cifra >= 0 && d != cifra) continue;
                const auto gr = common::GruppiScelti(static_cast<TipoGruppo>(tipo), d);
                if (tipo == 4 || tipo == 5) {
                    p.Gruppi = gr;
                    break;
                }
                if ((tipo == 1 && d > 8) || (tipo == 2 && d == 0) || (tipo == 3 && (d == 0 || d > 6))) continue;
                p.Gruppi.push_back(gr[0]);
            }
        }
        if (seme % 5 == 0) p.Capogioco = p.Gruppi[0][2];
        const EsitoRicerca e = CercaFormazioniAmbetto(u, p);
        EXPECT_EQ(TestoAmbetti(e.Righe), TestoAmbetti(PasseggiataAmbetto(u, p))) << "seed " << seme;
    }
}

// Chosen numbers of every kind, as a user's selection or a group gives them: neighbours
// in a row, 1 with 90, numbers far apart; archives of one draw (every formation ties) to
// many, over few numbers or all; a capogioco in the group, outside it or none; lists longer
// than the formations there are. Both searches give the walk's rows, ties included.
TEST(FormazioniAmbetto, BothSearchesAgreeWithTheWalkOnRandomSelections) {
    for (unsigned seme = 1; seme <= 60; ++seme) {
        std::mt19937 g(seme * 7919);
        auto tra = [&g](int a, int b) { return a + static_cast<int>(g() % static_cast<unsigned>(b - a + 1)); };
        // The numbers drawn: all 90, or a band across 90 and 1, so that pairs repeat.
        const bool banda = seme % 3 != 0;
        std::vector<int> estraibili;
        for (int n = 1; n <= 90; ++n)
            if (!banda || n <= 12 || n >= 80) estraibili.push_back(n);
        const int estrazioni = std::vector<int>{1, 2, 6, 25, 60}[seme % 5];
        std::vector<std::vector<prova::Ruota>> ruote;
        for (int d = 0; d < estrazioni; ++d) {
            std::vector<prova::Ruota> r;
            for (int w = 0; w < 11; ++w) {
                std::shuffle(estraibili.begin(), estraibili.end(), g);
                r.push_back(g() % 9 == 0 ? Vuota
                                         : prova::Ruota{estraibili[0], estraibili[1], estraibili[2], estraibili[3],
                                                        estraibili[4]});
            }
            ruote.push_back(r);
        }
        const auto archivio = ritardiprova::Archivio(ruote);
        ParametriScansione s;
        s.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
        for (std::size_t w = 1; w <= 11; ++w) s.Ruote[w] = g() % 2 == 0;
        s.Ruote[1] = true;
        const UsciteCoppie u = ScansionaAmbetti(archivio, s).Uscite;

        ParametriRicerca p;
        p.Dimensione = tra(3, 6);
        p.Risultati = std::vector<std::size_t>{5, 10, 15, 20, 30, 40, 50}[static_cast<std::size_t>(tra(0, 6))];
        p.Distanza = g() % 2 == 0;
        // One selection or two: runs over 90 and 1, or numbers anywhere.
        const int gruppi = seme % 4 == 0 ? 2 : 1;
        for (int i = 0; i < gruppi; ++i) {
            std::set<int> scelti;
            const int quanti = tra(p.Dimensione + 1, 14);
            while (static_cast<int>(scelti.size()) < quanti)
                scelti.insert(banda ? 1 + (tra(80, 102) - 1) % 90 : tra(1, 90));
            p.Gruppi.emplace_back(scelti.begin(), scelti.end());
        }
        if (seme % 5 == 1) p.Capogioco = p.Gruppi[0][static_cast<std::size_t>(tra(0, 3))];
        if (seme % 10 == 2) p.Capogioco = 45;
        for (const bool frequenze : {true, false}) {
            p.Frequenze = frequenze;
            const EsitoRicerca e = CercaFormazioniAmbetto(u, p);
            EXPECT_EQ(TestoAmbetti(e.Righe), TestoAmbetti(PasseggiataAmbetto(u, p)))
                << "seed " << seme << (frequenze ? " frequencies" : " delays");
        }
    }
}

// The bar follows the formations passed: where the bound leaves most of them out it goes on
// as where it measures them, evenly, up to every formation of all 90 numbers.
TEST(FormazioniAmbetto, TheCountGoesOnToEveryFormationWhereTheBoundCuts) {
    const auto archivio = prova::ArchivioCasuale(40, "05/01/2021", 5);
    ParametriScansione s;
    s.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    s.Ruote[1] = s.Ruote[4] = true;
    const UsciteCoppie u = ScansionaAmbetti(archivio, s).Uscite;
    for (const bool frequenze : {true, false})
        for (const bool distanza : {true, false}) {
            ParametriRicerca p;
            p.Gruppi = {common::SerieNumeri(1, 1, 90)};
            p.Dimensione = 4;
            p.Distanza = distanza;
            p.Frequenze = frequenze;
            std::vector<std::int64_t> detti;
            const EsitoRicerca e = CercaFormazioniAmbetto(u, p, {}, [&](std::int64_t n) { detti.push_back(n); });
            const std::int64_t tutte = FormazioniTotali(4, distanza);
            EXPECT_EQ(e.Trovate, tutte);
            ASSERT_GT(detti.size(), 500u);
            EXPECT_TRUE(std::is_sorted(detti.begin(), detti.end()));
            EXPECT_LE(detti.back(), tutte);
            // No stretch of the count is left for the end: a part cut is counted when cut.
            for (std::size_t i = 1; i < detti.size(); ++i) EXPECT_LT(detti[i] - detti[i - 1], tutte / 50) << i;
        }
}

} // namespace
