// The spy sums: the pair sums of a wheel worked by hand, then the search against a literal walk
// of the draws on random archives.
#include "SpieProva.h"

#include "forecast/spies/SommeSpia.h"

#include <algorithm>
#include <map>

namespace {

using namespace forecast::spie;

// Tests the search that uses sums of two numbers on a wheel as spies and then counts single
// numbers or groups. The first test pins the ten sums of a wheel and the texts found on three
// draws; the second compares CercaSommeSpia with CamminaSomme on 150 seeded archives. Both take
// the raw archive and the same parameters. CamminaSomme finds the spy sums in a draw, optionally
// asks for them again in the next one, then tallies the spied numbers into a Letterale, and
// Confronta compares it with the result.
TEST(SpieSommeCalcolo, PairSumsAndOutingTexts) {
    const std::vector<common::RecordEstrazione> archivio{
        prova::Estrazione("05/01/2021", {{12, 33, 45, 60, 78}}), prova::Estrazione("07/01/2021", {{1, 8, 20, 40, 90}}),
        prova::Estrazione("09/01/2021", {{2, 5, 43, 70, 88}})};
    const TabellaEstrazioni numeri = TabellaLotto(archivio, 1, 3, {});
    const TabellaEstrazioni somme = TabellaSomme(numeri, 179), fuori90 = TabellaSomme(numeri, 90);
    const std::uint8_t* s = somme.Ruota(1, 1);
    // The pairs run first with second to fifth, then second with the rest, and so on: 12 + 33 = 45
    // up to 60 + 78 = 138.
    EXPECT_EQ(std::vector<int>(s, s + 10), (std::vector<int>{45, 57, 72, 90, 78, 93, 111, 105, 123, 138}));
    s = fuori90.Ruota(1, 1);
    EXPECT_EQ(std::vector<int>(s, s + 10), (std::vector<int>{45, 57, 72, 90, 78, 3, 21, 15, 33, 48}))
        << "out of 90 keeps 90 and folds 105 to 15";

    ParametriSomme p;
    p.Spie = {78, 45};
    p.Minimo = 2;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 3;
    // Draw 1 gives 78 (33 + 45) and 45 (12 + 33). Draw 3 gives only 45 and misses the minimum of
    // 2, yet all three draws count as examined.
    auto r = CercaSommeSpia(archivio, p);
    ASSERT_EQ(r.Ricercati.size(), 1u);
    EXPECT_EQ(r.Ricercati[0].Testo, "78-45") << "box order, not ascending";
    EXPECT_EQ(r.Considerate, 3);
    ASSERT_EQ(r.Spiati.size(), 5u) << "the numbers that make the sums count too";
    EXPECT_EQ(r.Spiati[0].Numeri[0], 12);
    p.Minimo = 3;
    EXPECT_TRUE(CercaSommeSpia(archivio, p).Ricercati.empty());

    // 45 and 7: d3 gives 7 (2 + 5) and 45 (2 + 43); one following draw is never read past the end.
    p.Spie = {45, 7};
    p.Minimo = 1;
    p.Successive = 1;
    // The last start is draw 3 - 1 = 2, which leaves draw 1 as the only one with a spy sum.
    r = CercaSommeSpia(archivio, p);
    ASSERT_EQ(r.Ricercati.size(), 1u);
    EXPECT_EQ(r.Ricercati[0].Testo, "45");
    EXPECT_EQ(r.Considerate, 2);
    p.Successive = 0;
    r = CercaSommeSpia(archivio, p);
    ASSERT_EQ(r.Ricercati.size(), 2u);
    // In draw 3 the sum 7 is found before 45, but the text follows the order of Spie.
    EXPECT_EQ(r.Ricercati[0].Testo, "45- 7") << "equal counts in descending text order";
    EXPECT_EQ(r.Ricercati[1].Testo, "45");
}

// The window's scan, literally.
spieprova::Letterale CamminaSomme(const std::vector<common::RecordEstrazione>& a, const ParametriSomme& p) {
    spieprova::Letterale l;
    // Two different numbers reach at most 89 + 90 = 179, so with that limit nothing folds.
    const int M = p.Fuori90 ? 90 : 179;
    const auto valida = [&](std::int32_t d) {
        const auto& e = a[static_cast<std::size_t>(d - 1)];
        return p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
    };
    const auto somme = [&](std::int32_t d, int w) {
        std::vector<int> s;
        const auto& n = a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) s.push_back(n[i] + n[j] > M ? n[i] + n[j] - M : n[i] + n[j]);
        return s;
    };
    const std::int32_t E = p.Periodo.Fine - p.Successive;
    for (std::int32_t i = p.Periodo.Inizio; i <= E; ++i) {
        if (!valida(i)) continue;
        bool contata = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const auto& n = a[static_cast<std::size_t>(i - 1)].Ruote[w - 1];
            // An empty wheel is recognised by its first number alone, and does not make the draw
            // count as examined.
            if (n[0] == 0) continue;
            if (!contata) {
                contata = true;
                ++l.Considerate;
            }
            std::vector<int> trovati;
            // A sum can occur twice: 1, 5, 40, 44 give 45 as 1 + 44 and as 5 + 40. trovati then
            // holds two entries but segnate has one mark, so Minimo is met by different spies, not
            // by pairs.
            std::vector<bool> segnate(p.Spie.size(), false);
            for (int s : somme(i, w))
                for (std::size_t k = 0; k < p.Spie.size(); ++k)
                    if (p.Spie[k] == s) {
                        trovati.push_back(s);
                        segnate[k] = true;
                    }
            if (std::count(segnate.begin(), segnate.end(), true) < p.Minimo) continue;
            std::vector<int> testo;
            if (p.Consecutive) {
                // The second draw must come before E: with E = 10, i = 8 is the last start.
                if (i >= E - 1) continue;
                std::vector<bool> viste(trovati.size(), false);
                // Here repeats do count: with 45 twice in trovati, one 45 in the next draw adds 2
                // to match.
                int match = 0;
                for (int s : somme(i + 1, w))
                    for (std::size_t k = 0; k < trovati.size(); ++k)
                        if (trovati[k] == s) {
                            viste[k] = true;
                            ++match;
                        }
                if (match < p.Minimo) continue;
                // This text follows the order of the pairs in draw i and keeps repeats, so two
                // entries of 45 give "45-45". The other branch names a spy once, in the order of
                // Spie.
                for (std::size_t k = 0; k < trovati.size(); ++k)
                    if (viste[k]) testo.push_back(trovati[k]);
            } else {
                for (std::size_t k = 0; k < p.Spie.size(); ++k)
                    if (segnate[k]) testo.push_back(p.Spie[k]);
            }
            ++l.Testi[TestoCombinazione(testo)];
            // Returns false at the first gap among the spied positions. Single numbers read before
            // it stay counted; groups are not formed, since Formazioni comes after the loop.
            const auto conta = [&](std::int32_t d) {
                const auto& v = a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
                std::vector<int> presi;
                for (int q = 1; q <= 5; ++q) {
                    if (!(p.PostiSpiati & Posto(q))) continue;
                    const int x = v[q - 1];
                    if (x == 0) return false;
                    if (!p.Filtro.NumeroConsentito(x)) continue;
                    if (p.Tipo == Sorte::Estratti) l.Estratto(x, q);
                    presi.push_back(x);
                }
                l.Formazioni(presi, p.Tipo);
                return true;
            };
            if (p.Successive == 0) {
                conta(i);
                continue;
            }
            int contate = 0;
            for (std::int32_t e = i + (p.Consecutive ? 2 : 1); e <= p.Periodo.Fine && contate < p.Successive; ++e) {
                if (!valida(e)) continue;
                if (p.Tipo != Sorte::Estratti) {
                    // Ambi and terni gather first: a missing number adds nothing.
                    bool piena = true;
                    for (int q = 1; q <= 5; ++q)
                        if ((p.PostiSpiati & Posto(q)) && a[static_cast<std::size_t>(e - 1)].Ruote[w - 1][q - 1] == 0) piena = false;
                    if (!piena) continue;
                }
                // A draw with a gap takes no place in the window, so a further one is read
                // instead: with Successive = 2 and a gap in the first following draw, the second
                // and third fill it if the period allows.
                if (conta(e)) ++contate;
            }
        }
    }
    return l;
}

TEST(SpieSommeCalcolo, MatchesALiteralWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 150; ++seme) {
        std::mt19937 rng(seme);
        const int massimo = 15 + static_cast<int>(rng() % 30);
        const auto archivio = spieprova::Casuale(rng, 40, massimo);
        ParametriSomme p;
        p.Fuori90 = rng() % 2;
        const int quante = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < quante; ++i) {
            // With massimo = 15 the spies run from 3, the smallest sum of two different numbers,
            // to 28.
            const int s = 3 + static_cast<int>(rng() % static_cast<unsigned>(2 * massimo - 4));
            // Repeats are left out, so the list may be shorter than quante. It is never empty, as
            // the first sum is always taken, and Minimo can be capped by its size.
            if (std::find(p.Spie.begin(), p.Spie.end(), s) == p.Spie.end()) p.Spie.push_back(s);
        }
        p.Minimo = 1 + static_cast<int>(rng() % std::min<std::size_t>(3, p.Spie.size()));
        p.Tipo = static_cast<Sorte>(1 + rng() % 3);
        p.Successive = p.Tipo == Sorte::Estratti && rng() % 3 == 0 ? 0 : 1 + static_cast<std::int32_t>(rng() % 6);
        p.Periodo.Inizio = 1 + static_cast<std::int32_t>(rng() % 5);
        p.Periodo.Fine = 30 + static_cast<std::int32_t>(rng() % 11);
        p.PostiSpiati = p.Tipo == Sorte::Estratti ? 1 + rng() % 31 : 31 ^ (1u << (rng() % 5)) * (rng() % 2);
        p.Ruote = {};
        for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = rng() % 3 == 0;
        p.Ruote[1 + rng() % 11] = true;
        // With Successive = 0 the walk counts draw i itself, so consecutive outings are asked for
        // only when draws follow.
        p.Consecutive = p.Successive > 0 && rng() % 3 == 0;
        p.Filtro = spieprova::FiltroCasuale(rng, massimo);

        const auto r = CercaSommeSpia(archivio, p);
        const auto l = CamminaSomme(archivio, p);
        SCOPED_TRACE("seed " + std::to_string(seme));
        l.Confronta(r, p.Tipo);
    }
}

} // namespace
