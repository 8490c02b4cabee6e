// The delays by boxes: a cyclic archive worked by hand, the refusal before draw 1, the
// stop, the orders, and a brute-force walk over random archives.
#include "ScompensatiProva.h"

#include "stats/imbalance/RitardiCaselle.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using scompensatiprova::Ciclico;


stats::ParametriCaselle Bari(std::int32_t inizio, std::int32_t fine) {
    stats::ParametriCaselle p;
    p.Inizio = inizio;
    p.Fine = fine;
    p.Ruote[1] = true;
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    return p;
}

// Box 1 belongs to the longest delay, and equal delays rank by number. Draws 31-35 bring out 61-65
// up to 81-85, each after 17 draws and so from boxes 1-5.
TEST(RitardiCaselle, TheMostDelayedBoxesTakeEveryOutingOfACycle) {
    const auto a = Ciclico(40);
    const auto r = stats::CalcolaRitardiCaselle(a, Bari(31, 35));
    ASSERT_EQ(r.Esito, stats::EsitoCaselle::Completo);
    EXPECT_EQ(r.Analizzate, 5);
    // 86-90, last out in draw 18, are the most delayed at the end: boxes 1-5, which took
    // the five outings of each draw; never out in the period, their ratio is 1.
    const auto& n86 = r.Numeri[86];
    EXPECT_EQ(n86.Casella, 1);
    EXPECT_EQ(n86.FrequenzaCasella, 5);
    EXPECT_EQ(n86.RitardoCasella, 0);
    // Draws 19-35 are the 17 without it; with no outing in the period, the historical delay takes
    // the present one.
    EXPECT_EQ(n86.Ritardo, 17);
    EXPECT_EQ(n86.Storico, 17);
    EXPECT_EQ(n86.Rapporto, 100);
    EXPECT_EQ(r.Numeri[90].Casella, 5);
    // 61 came out in draw 31 after 17 draws: delay 4 at the end, box 66 of the delays of 4.
    const auto& n61 = r.Numeri[61];
    // 65 numbers have waited longer, 86-90 and 1-60, so 61 takes box 66. No outing fell on that
    // box, and its own delay is the whole five draws.
    EXPECT_EQ(n61.Casella, 66);
    EXPECT_EQ(n61.FrequenzaCasella, 0);
    EXPECT_EQ(n61.RitardoCasella, 5);
    EXPECT_EQ(n61.Frequenza, 1);
    EXPECT_EQ(n61.Ritardo, 4);
    EXPECT_EQ(n61.Storico, 17);
    EXPECT_EQ(n61.Rapporto, 23); // 4 / 17 = 0.235..
    EXPECT_EQ(r.Numeri[85].Ritardo, 0); // draw 35
    EXPECT_EQ(r.Numeri[85].Rapporto, 0);

    // 1-60 did not come out in the period, so they count with their present delays, from 16 for 1
    // down to 5 for 60, and stay behind.
    const auto perStorico = stats::OrdinaCaselle(r, 1);
    EXPECT_EQ(perStorico.front(), 61) << "17 for 61-85 and 86-90: the smaller number first";
    EXPECT_EQ(stats::OrdinaCaselle(r, 0).front(), 86);
    EXPECT_EQ(stats::OrdinaCaselle(r, 3).front(), 1);
    EXPECT_EQ(stats::OrdinaCaselle(r, 4).front(), 86);
    EXPECT_EQ(stats::OrdinaCaselle(r, 5).front(), 1) << "boxes of delay 5, box 6 onwards; 1 stands in one";
}

TEST(RitardiCaselle, RefusesAStartTooNearDrawOneAndStops) {
    const auto a = Ciclico(400);
    // With the same archive and end draw, 30 is refused and 31 accepted, which fixes the limit
    // exactly.
    EXPECT_EQ(stats::CalcolaRitardiCaselle(a, Bari(30, 40)).Esito, stats::EsitoCaselle::Impossibile);
    EXPECT_EQ(stats::CalcolaRitardiCaselle(a, Bari(31, 40)).Esito, stats::EsitoCaselle::Completo);
    // Keeps the last value passed: 200 at the end shows that the count met the threshold exactly
    // and that no call followed the one that returned true.
    std::int32_t chiesto = 0;
    const auto r = stats::CalcolaRitardiCaselle(a, Bari(31, 400), [&](std::int32_t letti) {
        chiesto = letti;
        return letti >= 200;
    });
    EXPECT_EQ(r.Esito, stats::EsitoCaselle::Fermato);
    EXPECT_EQ(chiesto, 200);
}

// The definitions walked directly: the delay of n before counted draw t is the count of
// counted draws since its last outing; the boxes rank those delays.
stats::RisultatoCaselle ForzaBruta(const std::vector<common::RecordEstrazione>& a, const stats::ParametriCaselle& p) {
    const auto n = static_cast<int>(a.size());
    // Row t holds the outings of draw t and row 0 is unused. A number out on two wheels counts 2.
    std::vector<std::array<int, 91>> colpi(static_cast<std::size_t>(n) + 1);
    std::vector<bool> contata(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        int presenti = 0;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const auto& ruota = a[static_cast<std::size_t>(i - 1)].Ruote[w - 1];
            // A first place of 0 marks a wheel not drawn; a draw counts as soon as one of the
            // chosen wheels is present.
            if (ruota[0] == 0) continue;
            ++presenti;
            for (auto x : ruota) ++colpi[static_cast<std::size_t>(i)][x];
        }
        contata[static_cast<std::size_t>(i)] = presenti > 0;
    }
    // Only draws before t are read, so t = Fine + 1 is valid even when Fine is the last draw. An
    // outing at the counted draw just before gives 0; a number not found gives the count of all
    // counted draws before t.
    const auto ritardo = [&](int x, int t) {
        int d = 0;
        for (int j = t - 1; j >= 1; --j) {
            if (!contata[static_cast<std::size_t>(j)]) continue;
            if (colpi[static_cast<std::size_t>(j)][static_cast<std::size_t>(x)]) return d;
            ++d;
        }
        return d;
    };
    const auto caselle = [&](int t) {
        std::array<int, 91> rit{}, box{};
        for (int x = 1; x <= 90; ++x) rit[static_cast<std::size_t>(x)] = ritardo(x, t);
        for (int x = 1; x <= 90; ++x) {
            // One plus the numbers ahead: those with a longer delay, or the same delay and a
            // smaller number. No two numbers tie, so the 90 boxes hold one number each.
            int b = 1;
            for (int y = 1; y <= 90; ++y)
                if (rit[static_cast<std::size_t>(y)] > rit[static_cast<std::size_t>(x)] ||
                    (rit[static_cast<std::size_t>(y)] == rit[static_cast<std::size_t>(x)] && y < x))
                    ++b;
            box[static_cast<std::size_t>(x)] = b;
        }
        return box;
    };
    stats::RisultatoCaselle r;
    std::array<int, 91> freqBox{}, ritBox{}, storico{};
    for (int t = p.Inizio; t <= p.Fine; ++t) {
        if (!contata[static_cast<std::size_t>(t)]) continue;
        ++r.Analizzate;
        const auto box = caselle(t);
        // All boxes age first, then the ones hit go back to 0; in the other order a box hit now
        // would end at 1.
        for (int b = 1; b <= 90; ++b) ++ritBox[static_cast<std::size_t>(b)];
        for (int x = 1; x <= 90; ++x) {
            const int c = colpi[static_cast<std::size_t>(t)][static_cast<std::size_t>(x)];
            if (!c) continue;
            const auto b = static_cast<std::size_t>(box[static_cast<std::size_t>(x)]);
            freqBox[b] += c;
            ritBox[b] = 0;
            r.Numeri[static_cast<std::size_t>(x)].Frequenza += c;
            storico[static_cast<std::size_t>(x)] = std::max(storico[static_cast<std::size_t>(x)], ritardo(x, t));
        }
    }
    const auto box = caselle(p.Fine + 1);
    for (int x = 1; x <= 90; ++x) {
        auto& v = r.Numeri[static_cast<std::size_t>(x)];
        v.Casella = box[static_cast<std::size_t>(x)];
        v.FrequenzaCasella = freqBox[static_cast<std::size_t>(v.Casella)];
        v.RitardoCasella = ritBox[static_cast<std::size_t>(v.Casella)];
        v.Ritardo = ritardo(x, p.Fine + 1);
        // A zero maximum means no outing in the period, or only outings with no wait; the present
        // delay stands in, and the ratio is then 100, or 0 when that delay is 0 too.
        v.Storico = storico[static_cast<std::size_t>(x)] ? storico[static_cast<std::size_t>(x)] : v.Ritardo;
        v.Rapporto = v.Storico ? v.Ritardo * 100 / v.Storico : 0; // whole hundredths: 23 over 10 is 230
    }
    return r;
}

TEST(RitardiCaselle, AgreesWithABruteForceWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        auto a = prova::ArchivioCasuale(160, "02/01/2020", seme);
        std::mt19937 caso(seme);
        // Some draws without Bari or without both wheels: the latter are not counted.
        for (auto& r : a) {
            // Wheels are stored from 0, so this is wheel 1. Blanking it alone leaves the draw
            // counted through wheel 2, unless the next step blanks both.
            if (caso() % 7 == 0) std::fill(std::begin(r.Ruote[0]), std::end(r.Ruote[0]), std::uint8_t{0});
            if (caso() % 11 == 0)
                for (int w : {0, 1}) std::fill(std::begin(r.Ruote[w]), std::end(r.Ruote[w]), std::uint8_t{0});
        }
        // The start at 100 leaves 99 draws of history, some of them possibly not counted, before
        // the first boxes are needed.
        stats::ParametriCaselle p = Bari(100, 160);
        p.Ruote[2] = true;
        const auto atteso = ForzaBruta(a, p);
        const auto r = stats::CalcolaRitardiCaselle(a, p);
        // Asserted apart because the brute-force result does not set Esito.
        ASSERT_EQ(r.Esito, stats::EsitoCaselle::Completo) << seme;
        EXPECT_EQ(r.Analizzate, atteso.Analizzate) << seme;
        for (int x = 1; x <= 90; ++x) {
            const auto &v = r.Numeri[static_cast<std::size_t>(x)], &w = atteso.Numeri[static_cast<std::size_t>(x)];
            EXPECT_EQ(std::tie(v.Casella, v.FrequenzaCasella, v.RitardoCasella, v.Frequenza, v.Ritardo, v.Storico,
                               v.Rapporto),
                      std::tie(w.Casella, w.FrequenzaCasella, w.RitardoCasella, w.Frequenza, w.Ritardo, w.Storico,
                               w.Rapporto))
                << "seed " << seme << " number " << x;
        }
    }
}

} // namespace
