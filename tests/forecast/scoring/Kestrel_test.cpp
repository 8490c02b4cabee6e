// The scoring run criterion by criterion on small draw lists, with the points worked by
// hand; criteria 12 and 13 also against their literal scans on random archives.
#include "KestrelProva.h"

#include "ArchiviProva.h"

#include <gtest/gtest.h>

#include <random>

using forecast::EseguiKestrel;
using forecast::GiocoKestrel;
using namespace kestrelprova;

namespace {

using Punti = std::map<int, int>;

Punti Esegui(GiocoKestrel g, const EstrazioniKestrel& e, int previsione, std::vector<kestrelprova::Riga> righe,
             common::Filtro filtro = {}, int inizioRicerca = 1) {
    auto in = Input(g, e, previsione, righe);
    in.Filtro = filtro;
    in.InizioRicerca = inizioRicerca;
    return ConPunti(EseguiKestrel(in));
}

// Frequencies 10 and 20: 9; 30: 8; 40, 50, 60: 7 (partial draws count up to their first 0).
EstrazioniKestrel Livelli() {
    std::vector<std::array<int, 5>> d(5, {10, 20, 30, 40, 50});
    for (int i = 0; i < 2; ++i) d.push_back({10, 20, 30, 60, 0});
    for (int i = 0; i < 2; ++i) d.push_back({40, 50, 60, 10, 20});
    d.push_back({30, 60, 0, 0, 0});
    for (int i = 0; i < 2; ++i) d.push_back({60, 0, 0, 0, 0});
    d.push_back({0, 0, 0, 0, 0});
    return Lotto(d);
}

TEST(KestrelPunti, LevelsShareAPositionAndTheLastLevelIsRewardedWhole) {
    const EstrazioniKestrel e = Livelli();
    struct Caso {
        int quanti, peso;
        common::Filtro filtro;
        Punti attesi;
    };
    const std::vector<Caso> casi = {
        {5, 1, {}, {{10, 25}, {20, 25}, {30, 18}, {40, 16}, {50, 16}, {60, 16}}},
        {1, 1, {}, {{10, 25}, {20, 25}}},
        // Without 20 the next values move up one position each.
        {5, 3, Senza({20}), {{10, 75}, {30, 60}, {40, 54}, {50, 54}, {60, 54}}},
        // A count of 0 rewards nobody.
        {0, 2, {}, {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 13, {{4, c.peso, 1, 13, c.quanti}}, c.filtro), c.attesi)
            << "N " << c.quanti;
    // Two criteria give their points to the same numbers.
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 13, {{4, 3, 1, 13, 1}, {5, 3, 1, 13, 1}}), (Punti{{10, 150}, {20, 150}}));
    // A range of the partial draws alone.
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 13, {{5, 1, 10, 12, 15}}), (Punti{{60, 25}, {30, 20}}));
}

// Spies 1, 2, 4, 5 of the forecast draw (3 not allowed) and 7, first of the draw before.
EstrazioniKestrel Spie(std::array<int, 5> prima, std::array<int, 5> settima = {7, 8, 9, 10, 11}) {
    std::vector<std::array<int, 5>> d{prima};
    for (int i = 0; i < 5; ++i) d.push_back({30, 31, 32, 33, 34});
    d.push_back(settima);
    d.push_back({1, 2, 3, 4, 5});
    return Lotto(d);
}

TEST(KestrelPunti, LottoSpiesCountTheTenDrawsAfterThemWithinTheRange) {
    const Punti dopo = {{30, 25}, {31, 25}, {32, 25}, {33, 25}, {34, 25}};
    struct Caso {
        int k;
        std::array<int, 5> prima;
        Punti attesi;
    };
    const std::vector<Caso> casi = {
        {1, {4, 20, 21, 22, 23}, dopo}, // spy 3 anywhere
        {2, {4, 20, 21, 22, 23}, {}},   // but not at position 3
        {2, {20, 21, 4, 22, 23}, dopo}, // spy 3 at position 3
        {2, {20, 21, 22, 23, 7}, dopo}, // spy 5 from the draw before, at position 5
        {1, {20, 21, 3, 22, 23}, {}},   // 3 is not allowed, so no spy
        {1, {20, 0, 4, 22, 23}, {}},    // a missing number passes over the draw
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Esegui(GiocoKestrel::Lotto, Spie(c.prima), 8, {{c.k, 1, 1, 6, 15}}, Senza({3})), c.attesi)
            << "criterion " << c.k << " first draw " << c.prima[0] << " " << c.prima[2];
    // Draws 2 to 6 alone: the spy of draw 1 would count them, ranges starting later do not.
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, Spie({4, 20, 21, 22, 23}), 8, {{1, 1, 2, 6, 15}}, Senza({3})), Punti{});
    // A wheel not drawn while the spies are collected ends the criterion.
    EXPECT_EQ(
        Esegui(GiocoKestrel::Lotto, Spie({4, 20, 21, 22, 23}, {0, 0, 0, 0, 0}), 8, {{1, 1, 1, 6, 15}}, Senza({3})),
        Punti{});
}

TEST(KestrelPunti, SpiesThatNeedDrawsBeforeTheFirstGiveNothingAndSaySo) {
    const EstrazioniKestrel e = Lotto({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    auto in = Input(GiocoKestrel::Lotto, e, 1, {{1, 1, 1, 2, 15}, {14, 1, 0, 0, 5}});
    in.Filtro = Senza({3});
    const auto r = EseguiKestrel(in);
    EXPECT_EQ(ConPunti(r), Punti{});
    ASSERT_EQ(r.Note.size(), 2u);
    EXPECT_EQ(r.Note[0], "Numeri spia (posizione variabile): servono estrazioni precedenti la prima dell'archivio, "
                         "nessun punto assegnato.");
    EXPECT_EQ(r.Note[1].substr(0, 13), "Aleatorietà:");
}

TEST(KestrelPunti, OtherGamesTakeEveryForecastNumberAsASpyAndCountThreeDraws) {
    // Four spies in draw 1: each of the three following draws counts four times.
    const EstrazioniKestrel dieci =
        Estrazioni10eLotto({Venti({1, 2, 3, 4}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
               Venti({41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}),
               Venti({61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80}),
               Venti({}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), Venti({})});
    Punti tutti, secondo;
    for (int n = 21; n <= 80; ++n) tutti[n] = 25;
    for (int n = 41; n <= 60; ++n) secondo[n] = 25;
    // Numbers the restriction refuses score all the same.
    EXPECT_EQ(Esegui(GiocoKestrel::DieciELotto, dieci, 5, {{1, 1, 1, 4, 15}}, Senza({41})), tutti);
    // Draw 3 lies beyond the range: only draw 2 is counted, and the count ends there.
    EXPECT_EQ(Esegui(GiocoKestrel::DieciELotto, dieci, 5, {{1, 1, 1, 2, 15}}), secondo);
    // A forecast draw that can't be derived gives no spies.
    EXPECT_EQ(Esegui(GiocoKestrel::DieciELotto, Estrazioni10eLotto({Venti({1}), Venti({}), {}}), 3, {{1, 1, 1, 2, 15}}), Punti{});

    // SuperEnalotto looks through the stored order and stops at the first greater number.
    const std::array<int, 6> seguito{1, 2, 3, 4, 5, 6}, previsione{12, 80, 81, 82, 83, 84};
    EXPECT_EQ(Esegui(GiocoKestrel::SuperEnalotto, Super({{40, 12, 5, 77, 23, 61}, seguito, previsione}), 3,
                     {{1, 1, 1, 2, 15}}),
              Punti{});
    EXPECT_EQ(Esegui(GiocoKestrel::SuperEnalotto, Super({{12, 40, 5, 77, 23, 61}, seguito, previsione}), 3,
                     {{1, 1, 1, 2, 15}}),
              (Punti{{1, 25}, {2, 25}, {3, 25}, {4, 25}, {5, 25}, {6, 25}}));
}

TEST(KestrelPunti, DelayRatioScoresNumbersLateAgainstTheirLongestGap) {
    // Every number once in draws 1-18, then 1-5 six times: x of block j has gap j and
    // delay 24 - j; 6-10 lead with 1100.
    auto d = TuttiINumeri();
    for (int i = 0; i < 6; ++i) d.push_back({1, 2, 3, 4, 5});
    const EstrazioniKestrel e = Lotto(d);
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 24, {{3, 1, 0, 0, 2}}),
              (Punti{{6, 25}, {7, 25}, {8, 25}, {9, 25}, {10, 25}}));
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 24, {{3, 2, 0, 0, 1}}, Senza({6, 7, 8, 9, 10})),
              (Punti{{11, 50}, {12, 50}, {13, 50}, {14, 50}, {15, 50}}));
    // The search start of the settings bounds the gaps: from draw 19 only 1-5 were drawn,
    // all in the forecast draw.
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 24, {{3, 1, 0, 0, 2}}, {}, 19), Punti{});

    // A number never drawn back to draw 1 has no current delay: no points, and a note.
    auto corto = TuttiINumeri();
    corto.pop_back();
    const EstrazioniKestrel scorcio = Lotto(corto);
    auto in = Input(GiocoKestrel::Lotto, scorcio, 17, {{3, 1, 0, 0, 2}});
    const auto r = EseguiKestrel(in);
    EXPECT_EQ(ConPunti(r), Punti{});
    ASSERT_EQ(r.Note.size(), 1u);
    EXPECT_EQ(r.Note[0].substr(0, 33), "Rapporto ritardo attuale/storico:");
}

TEST(KestrelPunti, OtherGamesMeasureTheFirstGapFromZeroAndScoreFromThirtyPercent) {
    // Draws 1-15 bring out every number; the range starts at 16. 77 comes out only in the
    // fifth of the nine draws 16-24: gap 4, delay 4, value 100 (Lotto counts a gap of 5).
    std::vector<std::array<int, 6>> d;
    for (int b = 0; b < 15; ++b) d.push_back({6 * b + 1, 6 * b + 2, 6 * b + 3, 6 * b + 4, 6 * b + 5, 6 * b + 6});
    for (int i = 16; i <= 24; ++i)
        d.push_back(i == 20 ? std::array<int, 6>{77, 1, 2, 3, 4, 5} : std::array<int, 6>{1, 2, 3, 4, 5, 6});
    // Every number is a candidate, allowed or not.
    EXPECT_EQ(Esegui(GiocoKestrel::SuperEnalotto, Super(d), 24, {{3, 1, 0, 0, 2}}, Senza({77}), 16), (Punti{{77, 25}}));
}

TEST(KestrelPunti, GroupFrequencyChoosesTheGroupWithMostAmbiFirstInOrderOnTies) {
    struct Caso {
        const char* nome;
        GiocoKestrel gioco;
        int k;
        EstrazioniKestrel estrazioni;
        Punti attesi;
    };
    const std::vector<Caso> casi = {
        {"decine tie: the lower", GiocoKestrel::Lotto, 6, Lotto({{1, 2, 11, 12, 50}}), {{1, 25}, {2, 25}}},
        {"decine over two draws",
         GiocoKestrel::Lotto,
         6,
         Lotto({{1, 2, 11, 12, 50}, {1, 3, 60, 70, 80}}),
         {{1, 25}, {2, 20}, {3, 20}}},
        {"Lotto cadenza 0 last", GiocoKestrel::Lotto, 7, Lotto({{10, 20, 3, 13, 55}}), {{3, 25}, {13, 25}}},
        {"other games cadenza 0 first",
         GiocoKestrel::SuperEnalotto,
         7,
         Super({{10, 20, 3, 13, 55, 66}}),
         {{10, 25}, {20, 25}}},
        {"figura 9", GiocoKestrel::Lotto, 8, Lotto({{9, 18, 1, 2, 4}}), {{9, 25}, {18, 25}}},
        {"ten of one decina",
         GiocoKestrel::DieciELotto,
         6,
         Estrazioni10eLotto({{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2, 3, 21, 32, 43, 54, 65, 76, 87}}),
         {{11, 25}, {12, 25}, {13, 25}, {14, 25}, {15, 25}, {16, 25}, {17, 25}, {18, 25}, {19, 25}, {20, 25}}},
        {"no group scores", GiocoKestrel::Lotto, 6, Lotto({{1, 11, 21, 31, 41}}), {}},
        {"a partial draw scores no group", GiocoKestrel::Lotto, 6, Lotto({{1, 2, 0, 0, 0}}), {}},
    };
    for (const Caso& c : casi) {
        auto in = Input(c.gioco, c.estrazioni, 1, {{c.k, 1, 1, static_cast<int>(c.estrazioni.size()) - 1, 10}});
        const auto r = EseguiKestrel(in);
        EXPECT_EQ(ConPunti(r), c.attesi) << c.nome;
        EXPECT_EQ(r.Note.size(), c.attesi.empty() ? 1u : 0u) << c.nome;
    }
}

TEST(KestrelPunti, GroupDelayChoosesTheGroupWhoseAmbiAreAbsentLongest) {
    // 1-80 in blocks of five (an ambo in each decina 0-7), then 81-90 one a draw beside
    // other decine: no ambo of 81-90 ever came out. Their delays are 9 down to 0.
    auto d = TuttiINumeri();
    d.resize(16);
    for (int i = 1; i <= 10; ++i) d.push_back({80 + i, i, 10 + i, 20 + i, 30 + i});
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, Lotto(d), 26, {{9, 1, 0, 0, 10}}),
              (Punti{{81, 25}, {82, 20}, {83, 18}, {84, 16}, {85, 14}, {86, 12}, {87, 10}, {88, 9}, {89, 8}}));
}

// Allowed 1-4; ambi 12, 34, 13, 24 out in draws 1 to 4; 14 and 23 never out.
EstrazioniKestrel QuattroAmbi() {
    return Lotto({{1, 2, 50, 51, 52}, {3, 4, 50, 51, 52}, {1, 3, 50, 51, 52}, {2, 4, 50, 51, 52}});
}

TEST(KestrelPunti, AmbiAndTerzineDelayFillTheirPlacesNeverOutFirstThenOldest) {
    const common::Filtro quattro = Solo({1, 2, 3, 4});
    // N = 3: ambi 14 (25) and 23 (18); the terzina 134 (last out with 13, as 123, but later).
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, QuattroAmbi(), 4, {{12, 1, 0, 0, 3}}, quattro),
              (Punti{{1, 50}, {2, 18}, {3, 43}, {4, 50}}));
    // N = 15: ambi 14, 23, 12, 34, 13, 24 at 25, 18, 14, 10, 8, 6; terzine 134, 123, 234, 124 at 25, 16, 10, 7.
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, QuattroAmbi(), 4, {{12, 1, 0, 0, 15}}, quattro),
              (Punti{{1, 95}, {2, 71}, {3, 87}, {4, 83}}));
}

TEST(KestrelPunti, AmbiAndTerzineFrequencyRankByFrequencyThenScanOrder) {
    const EstrazioniKestrel e = Lotto({{1, 2, 50, 51, 52}, {3, 4, 50, 51, 52}});
    // 12 and 34 once each: 12 first; the terzina 123 (sum 1, first in scan order).
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 2, {{13, 1, 1, 2, 3}}, Solo({1, 2, 3, 4})),
              (Punti{{1, 50}, {2, 50}, {3, 43}, {4, 18}}));
    // The terzine ignore the restriction: 3, not allowed, shares the terzina 123.
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 2, {{13, 1, 1, 2, 3}}, Solo({1, 2, 4})),
              (Punti{{1, 50}, {2, 50}, {3, 25}}));
}

TEST(KestrelPunti, RandomnessTakesPositionEOfTheDrawSevenPlusEBack) {
    std::vector<std::array<int, 5>> d{
        {70, 71, 72, 73, 15}, {70, 71, 72, 14, 73}, {70, 71, 13, 72, 73}, {70, 12, 71, 72, 73}, {11, 70, 71, 72, 73}};
    for (int i = 6; i <= 13; ++i) d.push_back({80, 81, 82, 83, 84});
    const EstrazioniKestrel e = Lotto(d);
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 13, {{14, 1, 0, 0, 5}}),
              (Punti{{11, 25}, {12, 20}, {13, 18}, {14, 16}, {15, 14}}));
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 13, {{14, 1, 0, 0, 5}}, Senza({12})),
              (Punti{{11, 25}, {13, 20}, {14, 18}, {15, 16}}));
    EXPECT_EQ(Esegui(GiocoKestrel::Lotto, e, 12, {{14, 1, 0, 0, 5}}), Punti{});

    // 10eLotto: a draw that can't be derived leaves its position to the next usable draw.
    std::vector<std::vector<int>> dieci(20, Venti({}));
    dieci[11] = Venti({}, {1, 2, 3});   // draw 12, the eighth back: smallest 4
    dieci[10] = {};                     // draw 11, the ninth back
    dieci[9] = Venti({}, {1, 2, 3, 4}); // draw 10: second smallest 6
    EXPECT_EQ(Esegui(GiocoKestrel::DieciELotto, Estrazioni10eLotto(dieci), 20, {{14, 1, 0, 0, 3}}), (Punti{{4, 25}, {6, 20}}));
    // SuperEnalotto: a draw with a missing number gives nothing; the next keeps its own position.
    std::vector<std::array<int, 6>> super(20, {1, 2, 3, 4, 5, 6});
    super[11] = {41, 42, 43, 44, 45, 46};
    super[10] = {51, 0, 53, 54, 55, 56};
    super[9] = {61, 62, 63, 64, 65, 66};
    EXPECT_EQ(Esegui(GiocoKestrel::SuperEnalotto, Super(super), 20, {{14, 1, 0, 0, 3}}), (Punti{{41, 25}, {63, 20}}));
    // A count past the twenty numbers of a 10eLotto draw: nothing is read beyond the
    // twentieth, and the places end at the fifteenth.
    Punti quindici;
    for (int n = 1; n <= 15; ++n) quindici[n] = forecast::TabellaPunti[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(Esegui(GiocoKestrel::DieciELotto, Estrazioni10eLotto(std::vector<std::vector<int>>(40, Venti({}))), 40,
                     {{14, 1, 0, 0, 25}}),
              quindici);
}

TEST(KestrelPunti, ARunScoresItsGameCriteriaInOrderAndWeightZeroSkipsARow) {
    const auto archivio = prova::ArchivioCasuale(300, "02/01/2020", 7);
    struct Caso {
        GiocoKestrel gioco;
        EstrazioniKestrel estrazioni;
        std::vector<int> ordine;
    };
    const std::vector<Caso> casi = {
        {GiocoKestrel::Lotto, forecast::EstrazioniLotto(archivio, 3), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {GiocoKestrel::DieciELotto, forecast::Estrazioni10eLotto(archivio), {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14}},
    };
    for (const Caso& c : casi) {
        std::vector<kestrelprova::Riga> righe;
        for (int k = 1; k <= 14; ++k) righe.push_back({k, 1, 1, 300, 5});
        auto in = Input(c.gioco, c.estrazioni, 300, righe);
        std::vector<int> visti;
        in.Avanzamento = [&](int k) { visti.push_back(k); };
        const auto r = EseguiKestrel(in);
        EXPECT_EQ(visti, c.ordine);
        EXPECT_TRUE(r.Note.empty());
        EXPECT_FALSE(ConPunti(r).empty());
        // Every weight 0: nothing at all.
        for (auto& riga : righe) riga.peso = 0;
        EXPECT_EQ(ConPunti(EseguiKestrel(Input(c.gioco, c.estrazioni, 300, righe))), Punti{});
    }
}

// --- Criteria 12 and 13 against their literal scans

struct TabelleAmbi {
    std::array<std::array<int, 91>, 91> f{}, u{};
    int massimo = 0;
};

TabelleAmbi Ambi(const EstrazioniKestrel& e, int da, int a, const common::Filtro& filtro) {
    TabelleAmbi t;
    int o = 0;
    for (int d = da; d <= a; ++d) {
        if (!e[static_cast<std::size_t>(d)].Valida) continue;
        ++o;
        const auto& n = e[static_cast<std::size_t>(d)].Numeri;
        for (int p = 0; p < 5; ++p)
            for (int q = p + 1; q < 5; ++q) {
                int x = n[static_cast<std::size_t>(p)], y = n[static_cast<std::size_t>(q)];
                if (!filtro.NumeroConsentito(x) || !filtro.NumeroConsentito(y) || x == 0 || y == 0) continue;
                t.f[x][y] = ++t.f[y][x];
                t.u[x][y] = t.u[y][x] = o;
                t.massimo = std::max(t.massimo, t.f[x][y]);
            }
    }
    return t;
}

// Criterion 12 as its places are filled: one full scan per place.
std::array<int, 91> Criterio12Letterale(const EstrazioniKestrel& e, int previsione, int n, const common::Filtro& ok) {
    const TabelleAmbi t = Ambi(e, 1, previsione, ok);
    std::array<int, 91> punti{};
    std::vector<std::array<int, 3>> posti;
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b)
            if (posti.size() < 8 && ok.NumeroConsentito(a) && ok.NumeroConsentito(b) && t.f[a][b] == 0)
                posti.push_back({a, b, 0});
    while (posti.size() < 8) {
        int migliore = 100000;
        std::array<int, 3> scelto{};
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                if (!ok.NumeroConsentito(a) || !ok.NumeroConsentito(b) || t.f[a][b] == 0) continue;
                if (std::find(posti.begin(), posti.end(), std::array<int, 3>{a, b, 0}) != posti.end()) continue;
                if (t.u[a][b] <= migliore) {
                    migliore = t.u[a][b];
                    scelto = {a, b, 0};
                }
            }
        if (scelto[0] == 0) break;
        posti.push_back(scelto);
    }
    int indice = 0;
    for (const auto& p : posti) {
        punti[p[0]] += forecast::TabellaPunti[indice];
        punti[p[1]] += forecast::TabellaPunti[indice];
        indice += 2;
        if (indice >= n) break;
    }
    posti.clear();
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c)
                if (posti.size() < 5 && ok.NumeroConsentito(a) && ok.NumeroConsentito(b) && ok.NumeroConsentito(c) &&
                    t.f[a][b] == 0 && t.f[b][c] == 0 && t.f[a][c] == 0)
                    posti.push_back({a, b, c});
    const std::size_t maiUscite = posti.size();
    while (posti.size() < 5) {
        int migliore = 100000;
        std::array<int, 3> scelto{};
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b)
                for (int c = b + 1; c <= 90; ++c) {
                    if (!ok.NumeroConsentito(a) || !ok.NumeroConsentito(b) || !ok.NumeroConsentito(c)) continue;
                    if (t.f[a][b] == 0 && t.f[b][c] == 0 && t.f[a][c] == 0) continue;
                    if (std::find(posti.begin() + static_cast<std::ptrdiff_t>(maiUscite), posti.end(),
                                  std::array<int, 3>{a, b, c}) != posti.end())
                        continue;
                    const int v = std::max({t.u[a][b], t.u[b][c], t.u[a][c]});
                    if (v <= migliore) {
                        migliore = v;
                        scelto = {a, b, c};
                    }
                }
        if (scelto[0] == 0) break;
        posti.push_back(scelto);
    }
    indice = 0;
    for (const auto& p : posti) {
        for (int x : p) punti[x] += forecast::TabellaPunti[indice];
        indice += 3;
        if (indice >= n) break;
    }
    return punti;
}

// Criterion 13 as written: one full scan per level.
std::array<int, 91> Criterio13Letterale(const EstrazioniKestrel& e, int da, int a, int n, const common::Filtro& ok) {
    const TabelleAmbi t = Ambi(e, da, a, ok);
    std::array<int, 91> punti{};
    int indice = 0;
    for (int l = t.massimo; l >= 1 && indice < n; --l)
        for (int x = 1; x <= 89 && indice < n; ++x)
            for (int y = x + 1; y <= 90 && indice < n; ++y)
                if (t.f[x][y] == l) {
                    punti[x] += forecast::TabellaPunti[indice];
                    punti[y] += forecast::TabellaPunti[indice];
                    indice += 2;
                }
    int massimo = 0;
    for (int x = 1; x <= 88; ++x)
        for (int y = x + 1; y <= 89; ++y)
            for (int z = y + 1; z <= 90; ++z) massimo = std::max(massimo, t.f[x][y] + t.f[y][z] + t.f[x][z]);
    indice = 0;
    for (int l = massimo; l >= 1 && indice < n; --l)
        for (int x = 1; x <= 88 && indice < n; ++x)
            for (int y = x + 1; y <= 89 && indice < n; ++y)
                for (int z = y + 1; z <= 90 && indice < n; ++z)
                    if (t.f[x][y] + t.f[y][z] + t.f[x][z] == l) {
                        for (int w : {x, y, z}) punti[w] += forecast::TabellaPunti[indice];
                        indice += 3;
                    }
    return punti;
}

TEST(KestrelPunti, AmbiAndTerzineMatchTheirLiteralScansOnRandomArchives) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        std::mt19937 caso(seme);
        // Few numbers over few draws, so that never-out ambi and ties of every kind occur.
        std::vector<std::array<int, 5>> d;
        const int quanti = 8 + static_cast<int>(caso() % 30);
        for (int i = 0; i < quanti; ++i) {
            std::vector<int> urna{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
            std::shuffle(urna.begin(), urna.end(), caso);
            std::array<int, 5> n{urna[0], urna[1], urna[2], urna[3], urna[4]};
            if (caso() % 9 == 0) n[0] = 0;
            d.push_back(n);
        }
        const EstrazioniKestrel e = Lotto(d);
        const common::Filtro ok = seme % 2 ? Senza({3, 9}) : common::Filtro{};
        for (int n : {1, 2, 3, 7, 15}) {
            auto in = Input(GiocoKestrel::Lotto, e, quanti, {{12, 1, 0, 0, n}});
            in.Filtro = ok;
            const auto atteso12 = Criterio12Letterale(e, quanti, n, ok);
            EXPECT_EQ(EseguiKestrel(in).Punteggi, atteso12) << "seed " << seme << " N " << n;
            in = Input(GiocoKestrel::Lotto, e, quanti, {{13, 1, 2, quanti, n}});
            in.Filtro = ok;
            EXPECT_EQ(EseguiKestrel(in).Punteggi, Criterio13Letterale(e, 2, quanti, n, ok))
                << "seed " << seme << " N " << n;
        }
    }
}

} // namespace
