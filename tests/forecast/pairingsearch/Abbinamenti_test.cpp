// The three-shared-numbers pairing search, its lists and the drawing seats: hand-worked
// counts on small archives and a brute-force walk over small random archives.
#include "ArchiviProva.h"

#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"
#include "common/SediEstrazionali.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <tuple>

namespace fp = forecast::pairingsearch;

namespace {

using Archivio = std::vector<common::RecordEstrazione>;

// An archive of n draws with every wheel empty; Metti fills one wheel of one draw.
Archivio Vuoto(int n) {
    Archivio a;
    for (int i = 0; i < n; ++i) a.push_back(prova::Estrazione("07/01/2020"));
    return a;
}
void Metti(Archivio& a, std::int32_t d, int w, prova::Ruota r) {
    for (std::size_t p = 0; p < 5; ++p) a[static_cast<std::size_t>(d - 1)].Ruote[w - 1][p] = static_cast<std::uint8_t>(r[p]);
}

fp::ParametriAbbinamenti Parametri(std::vector<int> ruote, std::int32_t inizio, std::int32_t riferimento,
                                   fp::Scostamenti scost = {true}) {
    fp::ParametriAbbinamenti p;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.Inizio = inizio;
    p.Riferimento = riferimento;
    p.Analizzate = scost;
    return p;
}

// The pair table straight from its definition: every (reference wheel, offset, earlier draw,
// compared wheel), position pairs counted one by one.
std::vector<std::int32_t> ForzaBruta(const Archivio& a, const fp::ParametriAbbinamenti& p) {
    std::vector<std::int32_t> t(12 * 91 * 91, 0);
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        for (int k = 0; k <= 9; ++k) {
            const std::int32_t rk = p.Riferimento - k;
            if (!p.Analizzate[static_cast<std::size_t>(k)] || rk < 1) continue;
            const auto& rif = a[static_cast<std::size_t>(rk - 1)].Ruote[w - 1];
            for (std::int32_t d = rk - 1; d >= std::max(p.Inizio, 1); --d)
                for (int u = 1; u <= 11; ++u) {
                    if (!p.Ruote[static_cast<std::size_t>(u)]) continue;
                    const auto& c = a[static_cast<std::size_t>(d - 1)].Ruote[u - 1];
                    int s = 0;
                    for (int x = 0; x < 5; ++x)
                        for (int y = 0; y < 5; ++y) s += rif[x] == c[y] ? 1 : 0;
                    if (s != 3) continue;
                    std::vector<int> altri;
                    for (int y = 0; y < 5; ++y)
                        if (std::find(std::begin(rif), std::end(rif), c[y]) == std::end(rif)) altri.push_back(c[y]);
                    ++t[static_cast<std::size_t>((w * 91 + altri[0]) * 91 + altri[1])];
                    ++t[static_cast<std::size_t>((w * 91 + altri[1]) * 91 + altri[0])];
                }
        }
    }
    return t;
}

} // namespace

TEST(MorvelaRicerca, ThreeSharedNumbersLeaveTheirPair) {
    auto a = Vuoto(6);
    Metti(a, 6, 1, {3, 17, 25, 48, 80});
    Metti(a, 5, 1, {17, 61, 3, 80, 9});   // shares 3, 17, 80: pair 61-9
    Metti(a, 4, 1, {3, 17, 25, 48, 80});  // the same cinquina: nothing
    Metti(a, 3, 1, {3, 17, 25, 48, 1});   // four shared: nothing
    Metti(a, 2, 1, {3, 17, 2, 4, 5});     // two shared: nothing
    Metti(a, 1, 1, {25, 48, 80, 61, 9});  // the pair again from other three numbers
    const auto r = fp::CercaAbbinamenti(a, Parametri({1}, 1, 6));
    EXPECT_EQ(r.Conteggio(1, 61, 9), 2);
    EXPECT_EQ(r.Conteggio(1, 9, 61), 2);
    std::int64_t totale = 0;
    for (auto c : r.Conteggi) totale += c;
    EXPECT_EQ(totale, 4);
    EXPECT_EQ(r.CinquinaRiferimento(1), (std::array<int, 6>{0, 3, 17, 25, 48, 80}));
    // A period that starts after the matching draws scans nothing of them.
    EXPECT_EQ(fp::CercaAbbinamenti(a, Parametri({1}, 6, 6)).Conteggio(1, 61, 9), 0);
}

TEST(MorvelaRicerca, PairsFoundOnAnotherWheelAreFiledUnderTheReferenceWheel) {
    auto a = Vuoto(3);
    Metti(a, 3, 1, {1, 2, 3, 4, 5});
    Metti(a, 3, 2, {10, 20, 30, 40, 50});
    Metti(a, 2, 2, {1, 2, 3, 70, 71});
    Metti(a, 1, 1, {10, 20, 30, 72, 73});
    const auto r = fp::CercaAbbinamenti(a, Parametri({1, 2}, 1, 3, {true}));
    EXPECT_EQ(r.Conteggio(1, 70, 71), 1);
    EXPECT_EQ(r.Conteggio(2, 72, 73), 1);
    EXPECT_EQ(r.Conteggio(2, 70, 71), 0);
    EXPECT_EQ(r.ElencoRuote, (std::vector<int>{1, 2}));
}

TEST(MorvelaRicerca, OffsetsBeforeTheFirstDrawAndBadNumbersAreSkipped) {
    auto a = Vuoto(3);
    Metti(a, 3, 1, {1, 2, 3, 4, 5});
    Metti(a, 2, 1, {1, 2, 3, 99, 6});  // a stored number outside 1..90: never an index
    Metti(a, 1, 1, {1, 2, 3, 7, 8});
    fp::Scostamenti tutte;
    tutte.fill(true);
    const auto r = fp::CercaAbbinamenti(a, Parametri({1}, 1, 3, tutte));
    // Draw 1 against the references of draws 3 and 2 (the 99 there matches nothing).
    EXPECT_EQ(r.Conteggio(1, 7, 8), 2);
    EXPECT_EQ(r.Conteggio(1, 6, 8), 0);
    for (int k = 3; k <= 9; ++k) EXPECT_EQ(r.Cinquine[1][static_cast<std::size_t>(k)], (std::array<int, 6>{})) << k;
    // A reference beyond the archive is its last draw.
    EXPECT_EQ(fp::CercaAbbinamenti(a, Parametri({1}, 1, 50)).Riferimento, 3);
}

TEST(MorvelaRicerca, MatchesABruteForceWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 30; ++seme) {
        // Numbers from a small range so that three shared numbers are common.
        auto a = Vuoto(60);
        std::mt19937 g(seme);
        for (std::int32_t d = 1; d <= 60; ++d)
            for (int w = 1; w <= 11; ++w) {
                std::vector<int> n(15);
                std::iota(n.begin(), n.end(), 1);
                std::shuffle(n.begin(), n.end(), g);
                Metti(a, d, w, {n[0], n[1], n[2], n[3], n[4]});
                // Now and then a wheel not drawn yet or drawn in part.
                if (g() % 11 == 0) Metti(a, d, w, {n[0], n[1], g() % 2 == 0 ? n[2] : 0, 0, 0});
            }
        fp::Scostamenti scost{};
        for (auto& s : scost) s = g() % 2 == 0;
        std::vector<int> ruote;
        for (int w = 1; w <= 11; ++w)
            if (g() % 3 == 0) ruote.push_back(w);
        if (ruote.empty()) ruote.push_back(4);
        const auto p = Parametri(ruote, static_cast<std::int32_t>(1 + g() % 20), static_cast<std::int32_t>(5 + g() % 56), scost);
        EXPECT_EQ(fp::CercaAbbinamenti(a, p).Conteggi, ForzaBruta(a, p)) << "seed " << seme;
    }
}

TEST(MorvelaRicerca, SeveralWheelsAnalyseTheReferenceAndTheThreeDrawsBefore) {
    fp::Scostamenti caselle{false, false, false, false, false, false, false, false, false, true};
    EXPECT_EQ(fp::ScostamentiAnalizzati(1, caselle), caselle);
    EXPECT_EQ(fp::ScostamentiAnalizzati(4, caselle), (fp::Scostamenti{true, true, true, true}));
}

TEST(MorvelaSedi, SeatsAreRecognisedOnlyByTheirExactWheels) {
    const auto ruote = [](std::vector<int> w) {
        std::array<bool, 12> r{};
        for (int x : w) r[static_cast<std::size_t>(x)] = true;
        return r;
    };
    EXPECT_EQ(common::SedeDelleRuote(ruote({2, 3, 8, 11})), 0);
    EXPECT_EQ(common::SedeDelleRuote(ruote({4, 5, 9, 10})), 1);
    EXPECT_EQ(common::SedeDelleRuote(ruote({1, 6, 7})), 2);
    EXPECT_EQ(common::SedeDelleRuote(ruote({2, 3, 8})), -1);
    EXPECT_EQ(common::SedeDelleRuote(ruote({1, 6, 7, 8})), -1);
    EXPECT_EQ(common::InizializzaSedi()[0].Nome, "Roma");
}

namespace {

// Bari's reference 1 2 3 4 5 and Cagliari's 1 6 7 8 9 at draw 4; earlier draws give Bari's
// partners of 1-2-3 (pair 20 30) and 1-2-4 (pair 20 40), Cagliari's of 1-6-7 (pair 20 50).
Archivio ArchivioListe() {
    auto a = Vuoto(4);
    Metti(a, 4, 1, {1, 2, 3, 4, 5});
    Metti(a, 4, 2, {1, 6, 7, 8, 9});
    Metti(a, 3, 1, {1, 2, 3, 20, 30});
    Metti(a, 2, 1, {1, 2, 4, 20, 40});
    Metti(a, 1, 2, {1, 6, 7, 20, 50});
    Metti(a, 1, 1, {60, 61, 62, 63, 64});
    return a;
}

const fp::RigaAbbinamenti& Riga(const fp::ListeAbbinamenti& l, int n) {
    for (const auto& lista : l.Liste)
        for (const auto& r : lista)
            if (r.Numero == std::to_string(n)) return r;
    throw std::runtime_error("no row");
}

} // namespace

TEST(MorvelaListe, SeparatorsFollowEachGroup) {
    const auto a = ArchivioListe();
    const auto r = fp::CercaAbbinamenti(a, Parametri({1}, 1, 4));
    for (const auto& [ampiezza, dopo0, dopo1] :
         std::vector<std::tuple<int, std::vector<int>, std::vector<int>>>{{10, {10, 20, 30, 40}, {50, 60, 70, 80}},
                                                                          {15, {15, 30}, {60, 75}}}) {
        fp::VistaAbbinamenti v;
        v.Ampiezza = ampiezza;
        const auto l = fp::MostraAbbinamenti(a, r, v);
        for (std::size_t li = 0; li < 2; ++li) {
            std::vector<int> prima;
            const auto& lista = l.Liste[li];
            for (std::size_t i = 1; i < lista.size(); ++i)
                if (lista[i].Separatore) prima.push_back(std::stoi(lista[i - 1].Numero));
            EXPECT_EQ(prima, li == 0 ? dopo0 : dopo1) << ampiezza;
            EXPECT_FALSE(lista.back().Separatore);
        }
    }
}

TEST(MorvelaListe, SingleWheelRowsMarksAndTotals) {
    const auto a = ArchivioListe();
    const auto r = fp::CercaAbbinamenti(a, Parametri({1}, 1, 4));
    fp::VistaAbbinamenti v;
    v.Ampiezza = 10;
    v.Scelte = {false, false, true};  // draw R - 2: Bari 1 2 4 20 40 is recent
    const auto l = fp::MostraAbbinamenti(a, r, v);
    EXPECT_EQ(l.Cinquina, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
    const auto& venti = Riga(l, 20);
    EXPECT_EQ(venti.Abbinamenti, "30-40");
    EXPECT_EQ(venti.Totale, "2");
    EXPECT_EQ(venti.Segnali, "[1] ");  // 40 is recent, 30 is not
    EXPECT_EQ(Riga(l, 40).Segnali, "[1] ");
    EXPECT_EQ(Riga(l, 1).Colore, fp::ColoreRiferimento);
    EXPECT_TRUE(Riga(l, 1).Grassetto);
    EXPECT_EQ(Riga(l, 7).Totale, "");
    EXPECT_EQ(Riga(l, 7).Segnali, "[0] ");
    // Groups: 20 and 30 in 11-30, 40 in 31-40.
    EXPECT_EQ(l.Totali, (std::array<std::int32_t, 9>{0, 2, 1, 1, 0, 0, 0, 0, 0}));
    // 30's partner 20 is recent; no reference number has a partner here, so nothing is marked.
    EXPECT_EQ(Riga(l, 30).Segnali, "[1] ");
}

TEST(MorvelaListe, ReferenceRowsMarkTheirPartnersAndTheSecondWheelHasItsLetter) {
    // Bari's earlier reference 10-14 gives the pair 1 50, Cagliari's 20-24 the pair 6 50; 1 is
    // in both reference cinquine at draw 5, 6 in Cagliari's.
    auto a = Vuoto(5);
    Metti(a, 5, 1, {1, 2, 3, 4, 5});
    Metti(a, 5, 2, {1, 6, 7, 8, 9});
    Metti(a, 4, 1, {10, 11, 12, 13, 14});
    Metti(a, 3, 1, {10, 11, 12, 1, 50});
    Metti(a, 4, 2, {20, 21, 22, 23, 24});
    Metti(a, 2, 2, {20, 21, 22, 6, 50});
    const auto r = fp::CercaAbbinamenti(a, Parametri({1, 2}, 1, 5, {true, true, true, true}));
    fp::VistaAbbinamenti v;
    v.SecondaRuota = 1;
    v.Seconda = true;
    auto l = fp::MostraAbbinamenti(a, r, v);
    EXPECT_EQ(Riga(l, 1).Colore, fp::ColoreEntrambe);
    EXPECT_EQ(Riga(l, 6).Colore, fp::ColoreSecondaRuota);
    EXPECT_EQ(Riga(l, 50).Abbinamenti, "1");
    EXPECT_EQ(Riga(l, 50).Segnali, "[0] BC");
    // The second wheel switched off: every mark an X, no blue or purple row.
    v.Seconda = false;
    l = fp::MostraAbbinamenti(a, r, v);
    EXPECT_EQ(Riga(l, 1).Colore, fp::ColoreRiferimento);
    EXPECT_EQ(Riga(l, 6).Colore, 0u);
    EXPECT_EQ(Riga(l, 50).Segnali, "[0] X");
    // The total view: partners on any wheel, each once; the second wheel plays no part.
    v.Totale = true;
    v.Seconda = true;
    l = fp::MostraAbbinamenti(a, r, v);
    EXPECT_EQ(Riga(l, 50).Abbinamenti, "1-6");
    EXPECT_EQ(Riga(l, 50).Totale, "2");
    EXPECT_EQ(Riga(l, 50).Segnali, "[0] X");
    EXPECT_EQ(Riga(l, 6).Colore, 0u);
    EXPECT_EQ(fp::LetteraRuota(11, false), 'N');
    EXPECT_EQ(fp::LetteraRuota(11, true), 'Z');
}
