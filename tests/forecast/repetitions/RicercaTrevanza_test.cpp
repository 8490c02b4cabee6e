// The repetition search against a plain walk of small random archives for each kind (distances,
// targets, laterals, decine and quindicine, missing numbers), and the counting and rankings
// against counts worked by hand on small grids.
#include "ArchiviProva.h"

#include "common/Lotto.h"
#include "forecast/repetitions/RicercaTrevanza.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

namespace tz = forecast::trevanza;
using Archivio = std::vector<common::RecordEstrazione>;

// Draws from a small pool of numbers, with 1, 2, 89 and 90 in it, so repetitions, laterals
// and the wrap from 90 to 1 come often; a few numbers missing.
Archivio ArchivioFitto(int quante, unsigned seme) {
    // The random archive supplies the draws and their dates; every wheel's numbers are then
    // overwritten from the pool. Both generators depend on seme alone, so a failing seed can be
    // replayed.
    Archivio a = prova::ArchivioCasuale(quante, "03/01/2006", seme);
    std::mt19937 rng(seme * 7919u + 1u);
    std::vector<int> pool{1, 2, 3, 11, 12, 13, 14, 21, 25, 46, 47, 60, 76, 88, 89, 90};
    for (auto& r : a)
        for (auto& ruota : r.Ruote) {
            std::shuffle(pool.begin(), pool.end(), rng);
            // The pool holds no duplicates, so the first five after the shuffle are distinct, and
            // a draw can match a given chosen number at most once.
            for (std::size_t i = 0; i < 5; ++i) ruota[i] = static_cast<std::uint8_t>(pool[i]);
            // About one wheel in 23 loses a number. The 0 makes that draw incomplete, which the
            // plain walks must skip as a whole.
            if (rng() % 23 == 0) ruota[rng() % 5] = 0;
        }
    return a;
}

// Both k and ruota count from 1, hence the two subtractions. There is no range check, so callers
// must keep k between 1 and the archive size.
std::array<int, 5> Numeri(const Archivio& a, int k, int ruota) {
    std::array<int, 5> n{};
    for (std::size_t i = 0; i < 5; ++i) n[i] = a[static_cast<std::size_t>(k - 1)].Ruote[static_cast<std::size_t>(ruota - 1)][i];
    return n;
}

bool Completa(const std::array<int, 5>& n) {
    return std::all_of(n.begin(), n.end(), [](int x) { return x >= 1; });
}

// What the plain walk finds: the draws and the row-0 positions it marks.
struct Atteso {
    // In the order visited, from the newest draw back to the oldest.
    std::vector<int> trovate;
    // One entry per found draw, at the same index as trovate; 1 where the drawn position is marked
    // and 0 elsewhere.
    std::vector<std::array<int, 5>> segni;
};

// The tests go on drawing from the same rng after this call, so adding or reordering a draw here
// changes every case that follows for that seed.
tz::ParametriTrevanza ParametriCasuali(const Archivio& a, std::mt19937& rng, tz::TipoTrevanza tipo) {
    tz::ParametriTrevanza p;
    p.Tipo = tipo;
    p.Ruota = 1 + static_cast<int>(rng() % 11);
    const int n = static_cast<int>(a.size());
    // With 160 draws Fine falls between 80 and 159, and Inizio between 1 and 20, so the period is
    // never empty and always leaves a draw after it.
    p.Periodo.Fine = n / 2 + static_cast<int>(rng() % static_cast<unsigned>(n / 2));
    p.Periodo.Inizio = 1 + static_cast<int>(rng() % 20);
    // The chosen numbers come from the draw just after the period, on the same wheel, so they are
    // realistic and the walk never meets the draw they came from.
    const auto scelti = Numeri(a, p.Periodo.Fine + 1 <= n ? p.Periodo.Fine + 1 : p.Periodo.Fine, p.Ruota);
    // Some positions are blanked to 0, and a number missing from the source draw also arrives as
    // 0. The walks must treat 0 as no choice at all.
    for (std::size_t i = 0; i < 5; ++i) p.Scelti[i] = rng() % 6 == 0 ? 0 : scelti[i];
    // From 0 to 6, where 0 stands for no limit; the walks replace it with a threshold they cannot
    // reach or skip the check.
    p.Ripetizioni = static_cast<int>(rng() % 7);
    p.Spostamenti = tz::SpostamentiPredefiniti();
    // Rows 1 to 24 get their default distance stretched by 1 to 3, so that some fall outside the
    // period. Row 0 is left alone because the marks are read from it.
    for (int r = 1; r < 25; ++r) p.Spostamenti[static_cast<std::size_t>(r)] *= 1 + static_cast<int>(rng() % 3);
    p.Vedi.fill(true);
    p.Quale.fill(true);
    for (int r = 0; r < 25; ++r) p.Destinazione[static_cast<std::size_t>(r)] = r;
    return p;
}

// Runs the search to its end, counting every found draw, and checks each grid's rows.
std::pair<std::vector<int>, std::vector<std::array<int, 5>>> Esegui(const Archivio& a, const tz::ParametriTrevanza& p) {
    // Shared by the number, ambo and terno tests. The decine test has its own loop because it also
    // checks the weights.
    tz::RicercaTrevanza ricerca(a, p);
    std::vector<int> trovate;
    std::vector<std::array<int, 5>> segni;
    while (ricerca.Prossima()) {
        const int k = ricerca.Corrente();
        trovate.push_back(k);
        const auto& g = ricerca.GrigliaCorrente();
        std::array<int, 5> s{};
        // Only the bold flag is read, so the comparison says which positions were hit but not the
        // kind or colour of the hit.
        for (std::size_t i = 0; i < 5; ++i) s[i] = g.Righe[0].Celle[i].Grassetto ? 1 : 0;
        segni.push_back(s);
        for (int r = 0; r < 25; ++r) {
            const int j = k + p.Spostamenti[static_cast<std::size_t>(r)];
            const auto& riga = g.Righe[static_cast<std::size_t>(r)];
            // A row whose draw lies outside the period must carry draw index 0. Its cells are
            // compared only when it lies inside, as there is no draw to compare them with
            // otherwise.
            const bool dentro = j >= p.Periodo.Inizio && j <= p.Periodo.Fine;
            EXPECT_EQ(riga.Estrazione, dentro ? j : 0) << "found " << k << " row " << r;
            if (dentro) {
                for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(riga.Celle[i].Numero, Numeri(a, j, p.Ruota)[i]);
            }
        }
        // Counting comes after the marks are read, since it can itself make cells bold when the
        // decine ranking is on.
        ricerca.Conta();
    }
    return {trovate, segni};
}

TEST(TrevanzaRicercaNumeri, FindsWhatAPlainWalkFinds) {
    for (unsigned seme = 1; seme <= 60; ++seme) {
        const Archivio a = ArchivioFitto(160, seme);
        std::mt19937 rng(seme);
        tz::ParametriTrevanza p = ParametriCasuali(a, rng, tz::TipoTrevanza::Numeri);
        p.Modo = static_cast<int>(rng() % 4);
        p.Isotopi = rng() % 3 != 0;
        p.NonIsotopi = rng() % 2 == 0;
        for (auto& b : p.Posizioni) b = rng() % 4 != 0;
        // Of these four only 1 and 88 are in the pool, so in mode 3 the values 30 and 59 exercise
        // a search that finds nothing.
        p.NumeroDeterminato = 1 + static_cast<int>(rng() % 4) * 29; // 1, 30, 59, 88
        if (p.Modo == 3) p.NonIsotopi = false;

        // Index 0 is unused, so positions run from 1 to 5. In mode 3 every ticked position looks
        // for the one determined number and the others hold 0, which no complete draw can match.
        std::array<int, 6> cercati{};
        for (int q = 1; q <= 5; ++q)
            cercati[static_cast<std::size_t>(q)] =
                p.Modo == 3 ? (p.Posizioni[static_cast<std::size_t>(q - 1)] ? p.NumeroDeterminato : 0)
                            : p.Scelti[static_cast<std::size_t>(q - 1)];
        // With at most five hits a draw, 160 draws cannot come near 30000, so a limit of 0 lets
        // the walk reach the start of the period.
        const int soglia = p.Ripetizioni == 0 ? 30000 : p.Ripetizioni;
        Atteso atteso;
        std::array<int, 6> ric{};
        // Mode 0 goes on while some ticked position is below the threshold, mode 1 while all five
        // are, and modes 2 and 3 while the sum over the ticked positions is.
        const auto continua = [&] {
            std::int64_t somma = 0;
            bool qualcuno = false, tutti = true;
            for (int q = 1; q <= 5; ++q) {
                const bool sp = p.Posizioni[static_cast<std::size_t>(q - 1)];
                if (sp) somma += ric[static_cast<std::size_t>(q)];
                if (sp && ric[static_cast<std::size_t>(q)] < soglia) qualcuno = true;
                // Unlike the two lines above, this ignores whether the position is ticked: in mode
                // 1 an unticked position that reaches the threshold also ends the walk.
                if (ric[static_cast<std::size_t>(q)] >= soglia) tutti = false;
            }
            return p.Modo == 0 ? qualcuno : p.Modo == 1 ? tutti : somma < soglia;
        };
        if (std::any_of(cercati.begin() + 1, cercati.end(), [](int x) { return x > 0; })) {
            // The walk starts one draw before the end of the period, so the end draw is never a
            // result here. The decine search differs and does visit it.
            for (int k = p.Periodo.Fine - 1; k >= p.Periodo.Inizio; --k) {
                const auto n = Numeri(a, k, p.Ruota);
                if (Completa(n)) {
                    std::array<int, 5> colpi{};
                    for (int q = 1; q <= 5; ++q) {
                        // In mode 0 each position has its own limit: once it is reached, later
                        // matches there neither mark the position nor make a draw found.
                        if (p.Modo == 0 && ric[static_cast<std::size_t>(q)] >= soglia) continue;
                        int c = 0;
                        // Here q is the drawn position and i the chosen one. Equal positions count
                        // only with Isotopi and different ones only with NonIsotopi, so with both
                        // off nothing is found.
                        for (int i = 1; i <= 5; ++i) {
                            const bool stesso = i == q;
                            if (n[static_cast<std::size_t>(q - 1)] != cercati[static_cast<std::size_t>(i)]) continue;
                            if ((stesso && p.Isotopi) || (!stesso && p.NonIsotopi)) ++c;
                        }
                        colpi[static_cast<std::size_t>(q - 1)] = c;
                    }
                    if (std::any_of(colpi.begin(), colpi.end(), [](int c) { return c > 0; })) {
                        atteso.trovate.push_back(k);
                        std::array<int, 5> s{};
                        for (std::size_t i = 0; i < 5; ++i) s[i] = colpi[i] > 0;
                        atteso.segni.push_back(s);
                        // Hits are added after the whole draw has been judged, so outside mode 0
                        // the count may pass the threshold. In mode 2 with a limit of 3, a sum of
                        // 2 and a draw with two hits gives 4, and that draw stays in the results.
                        for (int q = 1; q <= 5; ++q)
                            for (int c = 0; c < colpi[static_cast<std::size_t>(q - 1)]; ++c)
                                if (p.Modo != 0 || ric[static_cast<std::size_t>(q)] < soglia) ++ric[static_cast<std::size_t>(q)];
                    }
                }
                // Tested after every draw, incomplete ones included, and after the hits are added,
                // so the draw that reaches the limit is the last one kept.
                if (!continua()) break;
            }
        }
        const auto [trovate, segni] = Esegui(a, p);
        EXPECT_EQ(trovate, atteso.trovate) << "seed " << seme << " mode " << p.Modo;
        EXPECT_EQ(segni, atteso.segni) << "seed " << seme;
    }
}

// The ambi kinds as their definitions state them: which chosen position each drawn number
// answers, and how.
TEST(TrevanzaRicercaAmbi, FindsWhatAPlainWalkFinds) {
    int trovateInTutto = 0;
    for (unsigned seme = 1; seme <= 80; ++seme) {
        const Archivio a = ArchivioFitto(150, seme + 100);
        std::mt19937 rng(seme);
        tz::ParametriTrevanza p = ParametriCasuali(a, rng, tz::TipoTrevanza::Ambi);
        for (auto& b : p.TipiAmbo) b = rng() % 2 == 0;
        // Kind 5 overrides the other four in the walk below, so this only adds cases where it is
        // the sole kind ticked, to check that the others do not matter.
        if (p.TipiAmbo[4] && rng() % 2) p.TipiAmbo = {false, false, false, false, true};
        // Turns a chosen position from 1 to 5 into its number; 0 means that nothing was chosen
        // there.
        const auto I = [&](int i) { return p.Scelti[static_cast<std::size_t>(i - 1)]; };
        const bool tipo5 = p.TipiAmbo[4];
        const int soglia = p.Ripetizioni == 0 ? 10000 : p.Ripetizioni;
        Atteso atteso;
        // Counts marked positions, not ambi or draws: a found draw with three marked numbers adds
        // 3 towards the limit.
        int ricorrenze = 0;
        const bool qualcheTipo = std::any_of(p.TipiAmbo.begin(), p.TipiAmbo.end(), [](bool b) { return b; });
        const bool qualcheNumero = std::any_of(p.Scelti.begin(), p.Scelti.end(), [](int x) { return x > 0; });
        // With no kind ticked or no number chosen the expected lists stay empty, and the search
        // must likewise find nothing.
        if (qualcheTipo && qualcheNumero) {
            for (int k = p.Periodo.Fine - 1; k >= p.Periodo.Inizio; --k) {
                const auto n = Numeri(a, k, p.Ruota);
                if (Completa(n)) {
                    std::array<int, 5> tipo{};
                    bool trovata = false;
                    if (tipo5) {
                        // Drawn positions that hold a chosen number, split by whether it stands in
                        // its own place. Kind 5 wants exactly one of each, so a third match of
                        // either sort rejects the draw.
                        std::vector<int> isotopi, altri;
                        for (int q = 1; q <= 5; ++q)
                            for (int i = 1; i <= 5; ++i)
                                if (I(i) > 0 && n[static_cast<std::size_t>(q - 1)] == I(i)) (i == q ? isotopi : altri).push_back(q);
                        trovata = isotopi.size() == 1 && altri.size() == 1;
                        for (int q : isotopi) tipo[static_cast<std::size_t>(q - 1)] = 5;
                        for (int q : altri) tipo[static_cast<std::size_t>(q - 1)] = 5;
                    } else {
                        // Counts matches, not positions: a drawn number that answers two chosen
                        // ones adds 2 while leaving a single mark.
                        int c = 0;
                        // For each chosen position, how many of its two neighbours were drawn in
                        // other positions. A neighbour in the same position is kind 2 and is not
                        // counted here.
                        std::array<int, 6> lateraliDi{};
                        for (int q = 1; q <= 5; ++q) {
                            const int x = n[static_cast<std::size_t>(q - 1)];
                            for (int i = 1; i <= 5; ++i) {
                                if (I(i) <= 0) continue;
                                // Neighbours do not wrap in this search: 90 is not beside 1. The
                                // terno search does wrap, so the two rules cannot share a helper.
                                const bool laterale = x == I(i) - 1 || x == I(i) + 1;
                                if (i != q && laterale && p.TipiAmbo[3]) {
                                    ++c;
                                    ++lateraliDi[static_cast<std::size_t>(i)];
                                    tipo[static_cast<std::size_t>(q - 1)] = 4;
                                }
                            }
                            if (I(q) > 0 && (x == I(q) - 1 || x == I(q) + 1) && p.TipiAmbo[1]) {
                                ++c;
                                tipo[static_cast<std::size_t>(q - 1)] = 2;
                            }
                            for (int i = 1; i <= 5; ++i)
                                if (i != q && x == I(i) && p.TipiAmbo[2]) {
                                    ++c;
                                    tipo[static_cast<std::size_t>(q - 1)] = 3;
                                }
                            // The checks run in the order 4, 2, 3, 1 and each overwrites the mark
                            // before it, so an isotopic match gives the final kind. The count c
                            // keeps every match.
                            if (x == I(q) && p.TipiAmbo[0]) {
                                ++c;
                                tipo[static_cast<std::size_t>(q - 1)] = 1;
                            }
                        }
                        const bool dueLaterali =
                            std::find(lateraliDi.begin(), lateraliDi.end(), 2) != lateraliDi.end();
                        // Two hits make an ambo unless both are the neighbours of one chosen
                        // number. With 10 chosen second, 9 drawn first and 11 third give c = 2 and
                        // are refused; any further hit makes c = 3 and the draw is accepted.
                        trovata = c >= 3 || (c == 2 && !dueLaterali);
                    }
                    if (trovata) {
                        atteso.trovate.push_back(k);
                        std::array<int, 5> s{};
                        for (std::size_t i = 0; i < 5; ++i) s[i] = tipo[i] > 0;
                        atteso.segni.push_back(s);
                        ricorrenze += static_cast<int>(std::count_if(tipo.begin(), tipo.end(), [](int t) { return t > 0; }));
                    }
                }
                // Tested after the whole draw has been added, so the total may pass the limit but
                // the found draw is never cut short.
                if (ricorrenze >= soglia) break;
            }
        }
        const auto [trovate, segni] = Esegui(a, p);
        EXPECT_EQ(trovate, atteso.trovate) << "seed " << seme;
        EXPECT_EQ(segni, atteso.segni) << "seed " << seme;
        trovateInTutto += static_cast<int>(trovate.size());
    }
    EXPECT_GT(trovateInTutto, 100); // the pool makes the walk find enough to compare
}

TEST(TrevanzaRicercaTerni, FindsWhatAPlainWalkFinds) {
    for (unsigned seme = 1; seme <= 60; ++seme) {
        const Archivio a = ArchivioFitto(200, seme + 300);
        std::mt19937 rng(seme);
        tz::ParametriTrevanza p = ParametriCasuali(a, rng, tz::TipoTrevanza::Terni);
        p.LateraliTerni = seme % 2 == 0;
        // The numbers that can stand for a chosen one: itself and, with laterals, its two
        // neighbours, with 90 and 1 next to each other. For 90 the set is 89, 90 and 1.
        const auto vicini = [&](int t) {
            std::set<int> v{t};
            if (p.LateraliTerni) {
                v.insert(t == 1 ? 90 : t - 1);
                v.insert(t == 90 ? 1 : t + 1);
            }
            return v;
        };
        Atteso atteso;
        for (int k = p.Periodo.Fine - 1; k >= p.Periodo.Inizio; --k) {
            const auto n = Numeri(a, k, p.Ruota);
            if (Completa(n)) {
                // The most terno numbers the draw can serve, each drawn number at most once,
                // taken greedily in draw order as the rule does.
                std::array<bool, 5> servito{};
                // Kept per chosen number, so two drawn numbers cannot both serve the same one:
                // with laterals and 12 chosen, 11 and 13 together count once.
                int c = 0;
                // The order matters. With laterals and 12 then 13 chosen, a drawn 12 takes the 12,
                // and a later 11, which can only serve 12, finds it taken and adds nothing.
                for (int x : n)
                    for (std::size_t i = 0; i < 5; ++i)
                        if (!servito[i] && p.Scelti[i] > 0 && vicini(p.Scelti[i]).count(x)) {
                            servito[i] = true;
                            ++c;
                            // Leaving the loop stops one drawn number from serving a second chosen
                            // one.
                            break;
                        }
                if (c >= 3) {
                    atteso.trovate.push_back(k);
                    std::array<int, 5> s{};
                    // The marks are wider than the count: every drawn number that is near some
                    // chosen one is marked, even if that one was already served, so four marks can
                    // go with c = 3.
                    for (std::size_t j = 0; j < 5; ++j)
                        for (int t : p.Scelti)
                            if (t > 0 && vicini(t).count(n[j])) s[j] = 1;
                    atteso.segni.push_back(s);
                }
            }
            // The limit here counts found draws, not hits, and 0 switches it off.
            if (p.Ripetizioni > 0 && static_cast<int>(atteso.trovate.size()) >= p.Ripetizioni) break;
        }
        const auto [trovate, segni] = Esegui(a, p);
        EXPECT_EQ(trovate, atteso.trovate) << "seed " << seme;
        EXPECT_EQ(segni, atteso.segni) << "seed " << seme;
    }
}

TEST(TrevanzaRicercaDecine, FindsWhatAPlainWalkFindsWithItsWeights) {
    for (unsigned seme = 1; seme <= 60; ++seme) {
        const Archivio a = ArchivioFitto(150, seme + 500);
        std::mt19937 rng(seme);
        tz::ParametriTrevanza p = ParametriCasuali(a, rng, tz::TipoTrevanza::Decine);
        p.Quindicine = seme % 2 == 1;
        // The numbers 1 to 90 split into nine classes of ten or six of fifteen, so the searched
        // class must stay within that range.
        p.DecinaCercata = 1 + static_cast<int>(rng() % (p.Quindicine ? 6 : 9));
        for (auto& b : p.DecineValutate) b = rng() % 3 != 0;
        // The searched class is always among the weighed ones, whatever the random ticks gave.
        p.DecineValutate[static_cast<std::size_t>(p.DecinaCercata - 1)] = true;
        // Rounds up to the class: with tens, 10 gives 1 and 11 gives 2; with fifteens, 15 gives 1,
        // 16 gives 2 and 90 gives 6. A missing number gives 0, which is no class.
        const auto classe = [&](int x) { return x <= 0 ? 0 : p.Quindicine ? (x + 14) / 15 : (x + 9) / 10; };
        const int soglia = p.Ripetizioni == 0 ? 10000 : p.Ripetizioni;
        std::vector<int> attese;
        int totale = 0;
        // The end draw itself is the first one visited.
        for (int k = p.Periodo.Fine; k >= p.Periodo.Inizio; --k) {
            const auto n = Numeri(a, k, p.Ruota);
            if (Completa(n)) {
                const auto c = std::count_if(n.begin(), n.end(), [&](int x) { return classe(x) == p.DecinaCercata; });
                if (c >= 2) {
                    attese.push_back(k);
                    // Adds the pairs formed by the c numbers of the class: 2 numbers give 1, 3
                    // give 3 and 5 give 10. The limit is therefore on pairs, not on draws.
                    totale += static_cast<int>(c * (c - 1) / 2);
                }
            }
            if (totale >= soglia) break;
        }
        tz::RicercaTrevanza ricerca(a, p);
        std::vector<int> trovate;
        while (ricerca.Prossima()) {
            trovate.push_back(ricerca.Corrente());
            const auto& g = ricerca.GrigliaCorrente();
            // Each weighed class's weight in each row; the searched class not in row M.
            for (int r = 0; r < 25; ++r)
                for (int d = 1; d <= 9; ++d) {
                    // The weights are indexed by class and then by row, the reverse of the loops
                    // here. With fifteens no number falls in classes 7 to 9, so m stays 0 for
                    // them.
                    const auto& riga = g.Righe[static_cast<std::size_t>(r)];
                    int m = 0;
                    for (const auto& cella : riga.Celle)
                        if (!cella.Vuota && classe(cella.Numero) == d) ++m;
                    // In row 0 the searched class is left out because it is what made the draw a
                    // result, so its weight there must be 0 even though m is at least 2.
                    const bool pesata = p.DecineValutate[static_cast<std::size_t>(d - 1)] &&
                                        !(r == 0 && d == p.DecinaCercata);
                    EXPECT_EQ(g.Peso[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)],
                              pesata ? tz::PesoClasse(m) : 0)
                        << "seed " << seme << " row " << r << " class " << d;
                }
            ricerca.Conta();
        }
        EXPECT_EQ(trovate, attese) << "seed " << seme;
        // The running total must match the walk's pair count, including the pairs by which the
        // last draw may pass the limit.
        EXPECT_EQ(ricerca.TotaleDecine(), totale) << "seed " << seme;
    }
}

// Hand-worked cases of the ambi rule that the random walk might meet too rarely.
TEST(TrevanzaRicercaAmbi, EdgeCasesOfTheKinds) {
    struct Caso {
        const char* nome;
        std::array<int, 5> scelti;
        std::array<bool, 5> tipi;
        std::array<int, 5> estratti;
        bool trovata;
        // Index 0 is unused. For the cases that find nothing the array is left empty and never
        // compared.
        std::array<int, 6> tipoPosizione; // positions 1..5
    };
    // With 1 first and 90 last, a search that wrapped would show up at either end.
    const std::array<int, 5> s{1, 10, 30, 50, 90};
    // The ticks follow kinds 1 to 5 in order. In the case that counts twice, the drawn 1 is both
    // the chosen 1 in its place and beside the 2 in second place: two hits, yet only position 1 is
    // marked.
    const std::vector<Caso> casi{
        {"laterals of 1 and 90 without wrap", s, {false, true, false, false, false}, {2, 11, 40, 60, 89}, true,
         {0, 2, 2, 0, 0, 2}},
        {"nothing beside the chosen numbers", s, {false, true, false, true, false}, {5, 20, 40, 55, 70}, false, {}},
        {"both laterals of one number are no ambo", s, {false, false, false, true, false}, {9, 40, 11, 60, 70},
         false, {}},
        {"both laterals and one more hit", s, {true, false, false, true, false}, {9, 40, 11, 50, 70}, true,
         {0, 4, 0, 4, 1, 0}},
        {"one isotopic and one not", s, {false, false, false, false, true}, {30, 10, 40, 60, 70}, true,
         {0, 5, 5, 0, 0, 0}},
        {"two isotopic are no mixed ambo", s, {false, false, false, false, true}, {1, 10, 40, 60, 70}, false, {}},
        {"three chosen numbers, one isotopic, are no mixed ambo", s, {false, false, false, false, true},
         {1, 30, 10, 60, 70}, false, {}},
        {"an isotopic number that is also a lateral counts twice", {1, 2, 30, 50, 90},
         {true, false, false, true, false}, {1, 40, 60, 70, 80}, true, {0, 1, 0, 0, 0, 0}},
        {"identical isotopic, lateral of another", s, {true, false, false, true, false}, {20, 10, 60, 31, 70}, true,
         {0, 0, 1, 0, 4, 0}},
    };
    for (const Caso& c : casi) {
        Archivio a = prova::ArchivioCasuale(3, "03/01/2006", 1);
        // Index 1 is draw 2 and Ruote[0] is wheel 1. Ruota is not set below, so the case relies on
        // its default being that wheel.
        for (std::size_t i = 0; i < 5; ++i) a[1].Ruote[0][i] = static_cast<std::uint8_t>(c.estratti[i]);
        tz::ParametriTrevanza p;
        p.Tipo = tz::TipoTrevanza::Ambi;
        // The ambi search starts one draw before Fine, so a period from 2 to 3 visits draw 2
        // alone, the one just written.
        p.Periodo.Fine = 3;
        p.Periodo.Inizio = 2;
        p.Scelti = c.scelti;
        p.TipiAmbo = c.tipi;
        p.Spostamenti = tz::SpostamentiPredefiniti();
        p.Vedi.fill(true);
        p.Quale.fill(true);
        tz::RicercaTrevanza ricerca(a, p);
        ASSERT_EQ(ricerca.Prossima(), c.trovata) << c.nome;
        if (c.trovata) {
            // The kinds describe the draw the search stands on, so they are read only once a draw
            // has been found.
            EXPECT_EQ(ricerca.TipoAmboPosizione(), c.tipoPosizione) << c.nome;
        }
    }
}

// A small grid counted by hand: two rows into one column, bold cells, the ambi under 0 of
// an empty row, a draw counted once.
TEST(TrevanzaClassifiche, CountsTheTickedRowsIntoTheirColumns) {
    // The archive only serves to construct the search: Prossima is never called and the counts
    // come from the grid built by hand.
    const Archivio a = prova::ArchivioCasuale(40, "03/01/2006", 3);
    tz::ParametriTrevanza p;
    p.Tipo = tz::TipoTrevanza::Numeri;
    p.Periodo.Fine = 40;
    p.Scelti = {5, 0, 0, 0, 0};
    // Everything is unticked first, so that only the four rows named next can count; row 16 is
    // filled later to prove it.
    p.Quale.fill(false);
    p.Quale[0] = p.Quale[12] = p.Quale[13] = p.Quale[14] = true;
    for (int r = 0; r < 25; ++r) p.Destinazione[static_cast<std::size_t>(r)] = r;
    p.Destinazione[14] = 13; // row O counted into column N
    tz::RicercaTrevanza ricerca(a, p);
    tz::Griglia g;
    // Writes five numbers into a row. The last argument is the index of the one bold cell, and its
    // default of -1 matches no cell.
    const auto riga = [&](int r, std::int32_t e, std::array<int, 5> n, int grassetto = -1) {
        auto& x = g.Righe[static_cast<std::size_t>(r)];
        x.Estrazione = e;
        for (std::size_t i = 0; i < 5; ++i) x.Celle[i] = {n[i], false, static_cast<int>(i) == grassetto, 0};
    };
    riga(0, 20, {5, 17, 33, 41, 88}, 0); // row M: the repetition 5 is bold
    riga(12, 19, {17, 2, 3, 4, 6});
    riga(13, 21, {17, 33, 70, 71, 72});
    riga(14, 22, {33, 17, 80, 81, 82});
    // Row N's grid neighbour O is empty in row 15 (not ticked); row 16 is unticked with numbers.
    riga(16, 24, {17, 33, 1, 2, 3});
    ricerca.Conta(g);
    const auto& t = ricerca.Tabelle();
    // The 5 was drawn in row M but is the searched repetition, so it must not rise in the ranking
    // of numbers.
    EXPECT_EQ(t.TotaleUscite[5], 0);   // bold: not a number outing
    EXPECT_EQ(t.TotaleUscite[17], 4);  // rows M, L, N, O
    EXPECT_EQ(t.TotaleUscite[33], 3);
    EXPECT_EQ(t.MassimoUscite, 4);
    EXPECT_EQ(t.UscitePerRiga[17][0], 1);
    EXPECT_EQ(t.UscitePerRiga[17][12], 1);
    EXPECT_EQ(t.UscitePerRiga[17][13], 2); // N and O into N
    // Row O has its own numbers, but its counts were sent to column N, so its own column stays
    // empty.
    EXPECT_EQ(t.UscitePerRiga[17][14], 0);
    // The second index is the position in the draw: 17 stands first in rows L and N and second in
    // rows M and O.
    EXPECT_EQ(t.UscitePosizione[17][1], 2);
    EXPECT_EQ(t.UscitePosizione[17][2], 2);
    // The ambi tables are flat, indexed by the smaller number times 91 plus the larger: 5 and 17
    // give 472.
    EXPECT_EQ(t.AmbiPerRiga[5 * 91 + 17][0], 1);  // the bold number still forms its ambi
    // Row N has 17 before 33 and row O has 33 before 17. Both go to the same ambo, so the order
    // within a draw does not matter.
    EXPECT_EQ(t.AmbiPerRiga[17 * 91 + 33][13], 2);
    EXPECT_EQ(t.TotaleAmbi[17 * 91 + 33], 3);
    // The repetitions are those of the draw the walk found, not of a grid's row M: none here.
    EXPECT_EQ(t.RicorrenzePosizione[1], 0);

    // The ranking: totals descending, ties in ascending number order, rows in grid order.
    const auto voci = tz::Classifica(t, tz::TipoTrevanza::Numeri, 0, false, 3);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].Etichetta, " 17");
    EXPECT_EQ(voci[0].Totale, "  4");
    EXPECT_EQ(voci[1].Etichetta, " 33");
    // Row 16 also holds a 1. Had that unticked row been counted, 1 would have taken this place
    // instead of 2.
    EXPECT_EQ(voci[2].Etichetta, "  2"); // total 1, smallest number first
    EXPECT_EQ(voci[0].PerRiga[13], 2);
    // The third argument picks the ranking: 0 for numbers, 1 for ambi, 2 for decine. The last one
    // limits how many entries come back.
    const auto ambi = tz::Classifica(t, tz::TipoTrevanza::Numeri, 1, false, 2);
    ASSERT_EQ(ambi.size(), 2u);
    EXPECT_EQ(ambi[0].Etichetta, "17-33");
    EXPECT_EQ(ambi[0].Totale, "   3");
    EXPECT_EQ(ambi[1].Etichetta, " 2- 3"); // total 1, then a, then b
    EXPECT_EQ(ambi[1].PerRiga[12], 1);

    // Counting the same grid again with each draw counted once adds nothing.
    p.ValutaUnaVolta = true;
    tz::RicercaTrevanza unaVolta(a, p);
    unaVolta.Conta(g);
    // All four ticked rows carry the draw indices 20, 19, 21 and 22 already counted by the first
    // call, so the total for 17 stays at 4.
    unaVolta.Conta(g);
    EXPECT_EQ(unaVolta.Tabelle().TotaleUscite[17], 4);
    // A row without a draw index is always counted.
    tz::Griglia senza = g;
    // Index 0 means no draw, so such rows cannot be recognised as repeats: the four 17s are added
    // again and the total goes from 4 to 8.
    for (auto& r : senza.Righe) r.Estrazione = 0;
    unaVolta.Conta(senza);
    EXPECT_EQ(unaVolta.Tabelle().TotaleUscite[17], 8);
}

TEST(TrevanzaClassifiche, AmbiAboveTheNumbersMaximumAreNotListedAndDecineAlwaysNine) {
    const Archivio a = prova::ArchivioCasuale(10, "03/01/2006", 4);
    tz::ParametriTrevanza p;
    p.Tipo = tz::TipoTrevanza::Ambi;
    p.Periodo.Fine = 10;
    p.Scelti = {5, 6, 0, 0, 0};
    p.ClassificaDecine = true;
    p.Quale.fill(false);
    p.Quale[0] = p.Quale[3] = true;
    for (int r = 0; r < 25; ++r) p.Destinazione[static_cast<std::size_t>(r)] = r;
    tz::RicercaTrevanza ricerca(a, p);
    tz::Griglia g;
    for (int r : {0, 3}) {
        auto& x = g.Righe[static_cast<std::size_t>(r)];
        const std::array<int, 5> n{5, 6, 12, 15, 19};
        // Only the first two cells of row 0 are bold, so 5 and 6 count once, from row 3, while the
        // other three numbers count twice.
        for (std::size_t i = 0; i < 5; ++i) x.Celle[i] = {n[i], false, r == 0 && i < 2, 0};
    }
    ricerca.Conta(g);
    // This refers to the live tables, so the checks after the second count below see the updated
    // totals.
    const auto& t = ricerca.Tabelle();
    // 5 and 6 are bold in row M: the numbers peak at 2 (12, 15 and 19); the ambo 5-6 also has 2.
    EXPECT_EQ(t.MassimoUscite, 2);
    // Decine: row M has 5 6 (decina 1) and 12 15 19 (decina 2): 1 + 3 = 4 per row.
    EXPECT_EQ(t.PunteggioDecine[1][0], 1);
    EXPECT_EQ(t.PunteggioDecine[2][3], 3);
    const auto decine = tz::Classifica(t, tz::TipoTrevanza::Ambi, 2, false, 1);
    // Nine entries come back although the limit passed is 1: the decine ranking ignores it and
    // also lists the classes with total 0.
    ASSERT_EQ(decine.size(), 9u);
    // Decine are labelled from 0, so class 1 shows as 0 and comes first, and the list keeps class
    // order: its total of 2 precedes the 6 of class 2.
    EXPECT_EQ(decine[0].Etichetta, "  0");
    EXPECT_EQ(decine[0].Totale, "   2");
    EXPECT_EQ(decine[1].Totale, "   6");
    EXPECT_EQ(decine[8].Totale, "   0");
    // The counted rows' decine are coloured and bold.
    EXPECT_EQ(g.Righe[3].Celle[2].Segno, tz::ClasseBase + 1);
    // The bold is set by the count itself, which is why counting the same grid again below gives
    // different results for numbers and ambi.
    EXPECT_TRUE(g.Righe[3].Celle[2].Grassetto);

    // Every ambo has 2, the numbers' maximum: all ten are listed.
    EXPECT_EQ(tz::Classifica(t, tz::TipoTrevanza::Ambi, 1, false, 100).size(), 10u);
    // Counted again, every cell is now bold (the decine colouring): the numbers stay at 2 while
    // the ambi reach 4, above the numbers' maximum, and none is listed.
    ricerca.Conta(g);
    EXPECT_EQ(t.MassimoUscite, 2);
    // Bold cells still form ambi, so the second count doubles 5-6 from 2 to 4. The ranking starts
    // from the numbers' maximum of 2 and never looks at totals above it.
    EXPECT_EQ(t.TotaleAmbi[5 * 91 + 6], 4);
    EXPECT_TRUE(tz::Classifica(t, tz::TipoTrevanza::Ambi, 1, false, 100).empty());
}

TEST(TrevanzaClassifiche, TheDecinaSearchRanksItsClasses) {
    const Archivio a = prova::ArchivioCasuale(10, "03/01/2006", 5);
    for (bool quindicine : {false, true}) {
        tz::ParametriTrevanza p;
        p.Tipo = tz::TipoTrevanza::Decine;
        p.Periodo.Fine = 10;
        p.Quindicine = quindicine;
        p.Quale.fill(false);
        p.Quale[1] = p.Quale[2] = true;
        for (int r = 0; r < 25; ++r) p.Destinazione[static_cast<std::size_t>(r)] = r;
        tz::RicercaTrevanza ricerca(a, p);
        tz::Griglia g;
        // The weights are written by hand, class first and then row, since in this search the
        // count ranks classes by their weights and not by the cells.
        g.Peso[2][1] = 3;
        g.Peso[7][2] = 6;
        g.Peso[1][2] = 3;
        ricerca.Conta(g);
        const auto voci = tz::Classifica(ricerca.Tabelle(), tz::TipoTrevanza::Decine, 0, quindicine, 90);
        // Class 7 does not exist among the six quindicine.
        ASSERT_EQ(voci.size(), quindicine ? 2u : 3u);
        // Decine are labelled from 0 and quindicine from 1: class 7 shows as 6, while with
        // fifteens class 1 shows as 1. Classes 1 and 2 tie at 3 and keep ascending order.
        EXPECT_EQ(voci[0].Etichetta, quindicine ? "  1" : "  6");
        EXPECT_EQ(voci[quindicine ? 0 : 1].Totale, "  3");
        EXPECT_EQ(voci.back().Etichetta, quindicine ? "  2" : "  1");
    }
}

TEST(TrevanzaAmbiUguali, MarksPairsOfAPanelLineInAGridRowWithCyclingColours) {
    std::array<std::array<int, 5>, 13> pannello{};
    // Each panel line is compared with every grid row; the lines left at 0 have no complete set of
    // numbers and take no part.
    pannello[12] = {5, 7, 20, 30, 40};
    pannello[3] = {1, 2, 3, 4, 90};
    pannello[2] = {11, 0, 13, 14, 15}; // a "--": the line is skipped
    tz::Griglia g;
    const auto riga = [&](int r, std::array<int, 5> n) {
        for (std::size_t i = 0; i < 5; ++i) g.Righe[static_cast<std::size_t>(r)].Celle[i] = {n[i], false, false, 0};
    };
    // Holds 5 and 20 exactly, so it matches with or without laterals.
    riga(1, {5, 20, 50, 60, 70});  // an ambo of line 12
    riga(13, {6, 50, 51, 52, 53}); // 6 lies between 5 and 7: two with the laterals
    riga(24, {1, 89, 11, 13, 80}); // line 3: 1 and, with laterals, 89 next to 90 and 1 next to 90 and 2
    riga(2, {11, 13, 14, 0, 15});  // an empty cell drops the row
    const auto senza = tz::EvidenziaAmbiUguali(pannello, g, false);
    EXPECT_EQ(senza[12][0], tz::AmbiUgualiBase + 0);
    EXPECT_EQ(senza[12][2], tz::AmbiUgualiBase + 0);
    EXPECT_EQ(g.Righe[1].Celle[0].Segno, tz::AmbiUgualiBase + 0);
    EXPECT_FALSE(g.Righe[13].Celle[0].Grassetto);
    EXPECT_FALSE(g.Righe[2].Celle[0].Grassetto);

    // Run again on the same grid, which already carries the first call's marks; row 1 must still
    // come out with colour 0.
    const auto con = tz::EvidenziaAmbiUguali(pannello, g, true);
    // Line 12 first: row A (colour 0), then row N (colour 1); then line 3: row Y (colour 2).
    EXPECT_EQ(g.Righe[1].Celle[0].Segno, tz::AmbiUgualiBase + 0);
    EXPECT_EQ(g.Righe[13].Celle[0].Segno, tz::AmbiUgualiBase + 1);
    EXPECT_EQ(con[12][1], tz::AmbiUgualiBase + 1);
    EXPECT_EQ(g.Righe[24].Celle[1].Segno, tz::AmbiUgualiBase + 2);
    EXPECT_EQ(con[3][4], tz::AmbiUgualiBase + 2);
    EXPECT_EQ(g.Righe[24].Celle[2].Segno, tz::Nessuno);
}

} // namespace

namespace {

// The rankings against the scan from the largest total down, on random tables.
TEST(TrevanzaClassifiche, RankingsFollowTheScanFromTheLargestTotalDown) {
    for (unsigned seme = 1; seme <= 40; ++seme) {
        std::mt19937 rng(seme);
        tz::Classifiche t;
        // The totals stay small, at most 6 for the numbers, so ties are frequent and the order
        // among equal totals is really tested.
        const int scala = 1 + static_cast<int>(rng() % 6);
        for (int i = 1; i <= 90; ++i) t.TotaleUscite[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(rng() % static_cast<unsigned>(scala + 1));
        // Totals here can be one above the largest possible for a number, so some ambi exceed the
        // numbers' maximum and must be left out of the ranking.
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (rng() % 3 == 0) t.TotaleAmbi[static_cast<std::size_t>(a * 91 + b)] = static_cast<std::int32_t>(rng() % static_cast<unsigned>(scala + 2));
        // The tables are filled without Conta, so the maximum has to be set by hand; the ranking
        // of ambi depends on it as well.
        t.MassimoUscite = *std::max_element(t.TotaleUscite.begin(), t.TotaleUscite.end());
        // Between 1 and 200, so the limit sometimes cuts the list and sometimes exceeds the 90
        // numbers available.
        const int n = 1 + static_cast<int>(rng() % 200);
        std::vector<std::string> numeri, ambi;
        // One scan serves both rankings: it starts from the numbers' maximum and ends at 1, so
        // totals of 0 are never listed, and ascending loops settle the ties.
        for (std::int32_t tot = t.MassimoUscite; tot >= 1; --tot) {
            for (int i = 1; i <= 90 && static_cast<int>(numeri.size()) < n; ++i)
                if (t.TotaleUscite[static_cast<std::size_t>(i)] == tot) numeri.push_back(vb::ADestra(i, 3));
            for (int a = 1; a <= 89; ++a)
                for (int b = a + 1; b <= 90 && static_cast<int>(ambi.size()) < n; ++b)
                    if (t.TotaleAmbi[static_cast<std::size_t>(a * 91 + b)] == tot)
                        ambi.push_back(vb::ADestra(a, 2) + "-" + vb::ADestra(b, 2));
        }
        const auto etichette = [](const std::vector<tz::VoceClassifica>& v) {
            std::vector<std::string> e;
            for (const auto& x : v) e.push_back(x.Etichetta);
            return e;
        };
        EXPECT_EQ(etichette(tz::Classifica(t, tz::TipoTrevanza::Numeri, 0, false, n)), numeri) << seme;
        EXPECT_EQ(etichette(tz::Classifica(t, tz::TipoTrevanza::Terni, 1, false, n)), ambi) << seme;
    }
}

} // namespace
