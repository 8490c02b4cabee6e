// The monthly-cycle search against the nested loops it stands for, walked literally on small
// random archives: every family, both selections, both verification starts, fixed and free
// variables, wheels with missing numbers and the Nazionale limit.
#include "ArchiviProva.h"
#include "forecast/algorithms/Algoritmo.h"
#include "forecast/monthlycycle/RicercaCicliMensili.h"

#include <gtest/gtest.h>
#include <random>

namespace cicli_mensili_prova {

using namespace forecast::brenvoli;
using forecast::algoritmi::AlgoSomma;
using common::RecordEstrazione;

// Holds what the walk produces, in the same table layout as the search's result, so that Confronta
// can match them cell by cell. For type 1 algorithms Esiti counts base draws with a hit and Totali
// the hits; for type 2 Esiti counts verification rows by group and number of hits, and Totali the
// rows hit by the whole group.
struct Letterale {
    std::vector<std::uint16_t> Esiti, Totali;
    int Cicli = 0, Massimo = 0, Soglia = 0;
    std::vector<RigaTipo1> Righe1;
    std::vector<RigaTipo2> Righe2;
};

// The search as its description walks it: every algorithm tested against every verification row.
Letterale CercaLetterale(const std::vector<RecordEstrazione>& arc, const CalendarioMensile& cal,
                         const ParametriCicliMensili& p) {
    // The walk goes through the draws once: it groups candidate draws into cycles, fixes the
    // verification rows at the start of each cycle and adds every algorithm's hits to the tables.
    // Only afterwards does it take the maximum, derive the threshold and list the rows that reach
    // it.
    Letterale r;
    const Famiglia f = FamigliaDi(p);
    // Variabile 0 means that all of 1 to 90 are tried; a fixed one narrows the loops to one value.
    const int prima = p.Variabile > 0 ? p.Variabile : 1, ultima = p.Variabile > 0 ? p.Variabile : 90;
    const bool tipo2 = f == Famiglia::Terzine || f == Famiglia::Coppie;
    const int nAlg = f == Famiglia::Terzine ? 165 : 55;
    if (tipo2) {
        r.Totali.assign(static_cast<std::size_t>(nAlg) * 90, 0);
        r.Esiti.assign(static_cast<std::size_t>(nAlg) * 90 * 20, 0);
    } else {
        r.Esiti.assign(DimensioneTabella(f), 0);
        r.Totali.assign(DimensioneTabella(f), 0);
    }
    const int N = static_cast<int>(arc.size());
    // Rows and cells are used from 1. Rows past the end of the archive stay at 0 and match
    // nothing, since a forecast number is at least 1.
    std::vector<std::array<int, 6>> tv;
    // Estratti 1 to 55 of the current base draw, 0 where there is no number. It is declared
    // outside the loop because the final listing reads the values left by the last base draw.
    std::array<int, 56> E{};
    bool inCiclo = false;
    auto celle = [&](std::size_t l, int x) {
        int c = 0;
        for (int j = 1; j <= 5; ++j) c += tv[l][static_cast<std::size_t>(j)] == x;
        return c;
    };
    auto tra = [&](std::size_t l, int x) { return celle(l, x) > 0; };
    // A base draw adds one to Esiti however many hits its rows give, while Totali takes them all:
    // c = 3 adds 1 and 3.
    auto conta = [&](std::size_t i, int c) {
        if (c > 0) {
            ++r.Esiti[i];
            r.Totali[i] = static_cast<std::uint16_t>(r.Totali[i] + c);
        }
    };
    for (int n = p.Inizio; n <= N; ++n) {
        const auto u = static_cast<std::size_t>(n);
        // Base draws are those of the chosen month, or the draw with the chosen index in each
        // month; index 0 takes the month's last draw.
        const bool cand = p.PerMese ? cal.MeseEstrazione[u] == p.Mese
                          : p.Indice > 0 ? cal.IndiceMensile[u] == p.Indice
                                         : cal.FineMese[u] != 0;
        // A draw that is not a base draw closes the cycle, so the next base draw opens a new one.
        if (!cand) {
            inCiclo = false;
            continue;
        }
        // Adjacent base draws form one cycle and share the table built at the first of them. By
        // month, the draws of one month are therefore judged on the same colpi.
        if (!inCiclo) {
            inCiclo = true;
            ++r.Cicli;
            tv.assign(static_cast<std::size_t>(p.Colpi) + 1, {0, 0, 0, 0, 0, 0});
            int mv = (p.PerMese ? p.Mese : cal.MeseEstrazione[u]) + 1;
            // December is 12, so the following month comes out as 13 and wraps to January.
            if (mv == 13) mv = 1;
            int l = 0;
            bool via = !p.DalMeseSuccessivo;
            for (int k = n + 1; k <= N && l < p.Colpi; ++k) {
                // Draws are skipped until the first one of the following month. After that the
                // month is no longer looked at, so a long count of colpi runs on into later
                // months.
                if (!via) {
                    if (cal.MeseEstrazione[static_cast<std::size_t>(k)] != mv) continue;
                    via = true;
                }
                ++l;
                for (int j = 0; j < 5; ++j)
                    tv[static_cast<std::size_t>(l)][static_cast<std::size_t>(j + 1)] = arc[static_cast<std::size_t>(k - 1)].Ruote[p.RuotaGioco - 1][j];
            }
        }
        const auto& rec = arc[u - 1];
        const auto C = static_cast<std::size_t>(p.Colpi);
        if (!tipo2) {
            // Estratto (w - 1) * 5 + j + 1 belongs to wheel w, so Cagliari's first number is 6.
            // Clearing first keeps unselected wheels at 0, and the zero tests below leave out both
            // these and wheels without numbers.
            E.fill(0);
            for (int w = 1; w <= 11; ++w)
                if (p.RuoteCalcolo[static_cast<std::size_t>(w)])
                    for (int j = 0; j < 5; ++j) E[static_cast<std::size_t>((w - 1) * 5 + j + 1)] = rec.Ruote[w - 1][j];
            switch (f) {
            case Famiglia::Ambata1:
                for (int e = 1; e <= 55; ++e)
                    if (E[e])
                        for (int v = prima; v <= ultima; ++v) {
                            // Hits from all colpi are added up before conta is called, so the base
                            // draw enters Esiti once. The cell for estratto e and variable v is (e
                            // - 1) * 90 + v - 1: e = 3 and v = 17 give 196.
                            int c = 0;
                            for (std::size_t l = 1; l <= C; ++l) c += celle(l, AlgoSomma(E[e], v));
                            conta(static_cast<std::size_t>((e - 1) * 90 + v - 1), c);
                        }
                break;
            case Famiglia::Ambata2:
                for (int a = 1; a <= 54; ++a)
                    if (E[a])
                        for (int b = a + 1; b <= 55; ++b)
                            if (E[b])
                                for (int v = prima; v <= ultima; ++v) {
                                    int c = 0;
                                    for (std::size_t l = 1; l <= C; ++l) c += celle(l, AlgoSomma(AlgoSomma(E[a], E[b]), v));
                                    conta(static_cast<std::size_t>(IndiceCoppiaEstratti(a, b) * 90 + v - 1), c);
                                }
                break;
            case Famiglia::Ambata3:
            case Famiglia::Terno:
                for (int a = 1; a <= 53; ++a)
                    if (E[a])
                        for (int b = a + 1; b <= 54; ++b)
                            if (E[b])
                                for (int d = b + 1; d <= 55; ++d)
                                    if (E[d])
                                        for (int v = prima; v <= ultima; ++v) {
                                            int c = 0;
                                            for (std::size_t l = 1; l <= C; ++l) {
                                                if (f == Famiglia::Ambata3) {
                                                    c += celle(l, AlgoSomma(AlgoSomma(AlgoSomma(E[a], E[b]), E[d]), v));
                                                } else {
                                                    const int x1 = AlgoSomma(E[a], v), x2 = AlgoSomma(E[b], v), x3 = AlgoSomma(E[d], v);
                                                    // Counts cells of the draw, not forecast numbers. If
                                                    // two of the three sums are equal, the sums can fill
                                                    // at most two cells, so presi stops at 2 and no
                                                    // terno is counted.
                                                    int presi = 0;
                                                    for (int j = 1; j <= 5; ++j) {
                                                        const int y = tv[l][static_cast<std::size_t>(j)];
                                                        presi += y == x1 || y == x2 || y == x3;
                                                    }
                                                    c += presi >= 3;
                                                }
                                            }
                                            conta(static_cast<std::size_t>(IndiceTernaEstratti(a, b, d)) * 90 + static_cast<std::size_t>(v - 1), c);
                                        }
                break;
            case Famiglia::Ambo1:
                for (int a = 1; a <= 54; ++a)
                    if (E[a])
                        for (int b = a + 1; b <= 55; ++b)
                            if (E[b])
                                for (int v = prima; v <= ultima; ++v)
                                    for (int w = prima; w <= ultima; ++w) {
                                        const int x1 = AlgoSomma(E[a], v), x2 = AlgoSomma(E[b], w);
                                        // Two equal sums make no ambo, as with 10 + 5 and 12 + 3,
                                        // which both play 15.
                                        if (x1 == x2) continue;
                                        int c = 0;
                                        for (std::size_t l = 1; l <= C; ++l) c += tra(l, x1) && tra(l, x2);
                                        conta((static_cast<std::size_t>(IndiceCoppiaEstratti(a, b)) * 90 + static_cast<std::size_t>(v - 1)) * 90 + static_cast<std::size_t>(w - 1), c);
                                    }
                break;
            case Famiglia::Ambo2:
                for (int a = 1; a <= 54; ++a)
                    if (E[a])
                        for (int b = a + 1; b <= 55; ++b)
                            if (E[b])
                                for (int c3 = 1; c3 <= 54; ++c3)
                                    if (E[c3])
                                        for (int d = c3 + 1; d <= 55; ++d)
                                            if (E[d]) {
                                                // This family has no loop over variables; it relies
                                                // on the one fixed variable that the search
                                                // requires, added to both sums.
                                                const int x1 = AlgoSomma(AlgoSomma(E[a], E[b]), p.Variabile);
                                                const int x2 = AlgoSomma(AlgoSomma(E[c3], E[d]), p.Variabile);
                                                // The pairs (a, b) and (c3, d) run over all choices
                                                // in both orders, so an ambo is counted in two
                                                // cells, once with its pairs swapped. A pair set
                                                // against itself always gives equal sums and is
                                                // dropped here.
                                                if (x1 == x2) continue;
                                                int c = 0;
                                                for (std::size_t l = 1; l <= C; ++l) c += tra(l, x1) && tra(l, x2);
                                                conta(static_cast<std::size_t>(IndiceCoppiaEstratti(a, b)) * CoppieEstratti + static_cast<std::size_t>(IndiceCoppiaEstratti(c3, d)), c);
                                            }
                break;
            default:
                break;
            }
        } else {
            auto numeri = [&](int w) {
                std::vector<int> v;
                for (int j = 0; j < 5; ++j) v.push_back(rec.Ruote[w - 1][j]);
                return v;
            };
            auto unisci = [&](std::vector<int> base, const std::vector<int>& altri) {
                std::vector<int> prima_ = base;
                // Only numbers absent from the first group are added: 80 20 3 4 5 with 80 6 7 8 9
                // gives nine numbers. Without this a shared number would be counted twice and the
                // hits of a row could go past 5, beyond the group's five counters.
                for (int x : altri)
                    if (std::find(prima_.begin(), prima_.end(), x) == prima_.end()) base.push_back(x);
                return base;
            };
            auto giudica = [&](int a, int gruppo, const std::vector<int>& g) {
                // Unlike type 1, each verification row is judged by itself, so one base draw can
                // add several counts to one algorithm.
                for (std::size_t l = 1; l <= C; ++l)
                    for (int v = prima; v <= ultima; ++v) {
                        int h = 0;
                        for (int x : g)
                            if (x > 0) h += celle(l, AlgoSomma(x, v));
                        if (h == 0) continue;
                        const std::size_t av = static_cast<std::size_t>((a - 1) * 90 + v - 1);
                        // Group 1 with two hits lands at av * 20 + 6: five counters for group 0,
                        // then the second of the next five.
                        ++r.Esiti[(av * 4 + static_cast<std::size_t>(gruppo)) * 5 + static_cast<std::size_t>(h - 1)];
                        if (gruppo == 0) ++r.Totali[av];
                    }
            };
            for (int i = 1; i <= 11; ++i)
                for (int j = i + 1; j <= 11; ++j) {
                    if (!p.RuoteCalcolo[static_cast<std::size_t>(i)] || !p.RuoteCalcolo[static_cast<std::size_t>(j)]) continue;
                    if (f == Famiglia::Coppie) {
                        giudica(IndiceCoppia(i, j), 0, unisci(numeri(i), numeri(j)));
                        continue;
                    }
                    for (int k = j + 1; k <= 11; ++k) {
                        if (!p.RuoteCalcolo[static_cast<std::size_t>(k)]) continue;
                        // Group 0 is the whole triple; groups 1, 2 and 3 leave out its third,
                        // second and first wheel in turn. Only group 0 feeds Totali, so the pairs
                        // do not affect maximum or threshold.
                        const int a = IndiceTerzina(i, j, k);
                        giudica(a, 0, unisci(unisci(numeri(i), numeri(j)), numeri(k)));
                        giudica(a, 1, unisci(numeri(i), numeri(j)));
                        giudica(a, 2, unisci(numeri(i), numeri(k)));
                        giudica(a, 3, unisci(numeri(j), numeri(k)));
                    }
                }
        }
        // By index the walk ends with the base draw that opens the last cycle. By month that cycle
        // has more base draws to count, so the end waits for the month's last draw. Stopping here
        // also leaves E at that draw for the listing.
        if (p.PerMese ? (cal.FineMese[u] && r.Cicli == p.Cicli) : r.Cicli == p.Cicli) break;
    }
    if (tipo2) {
        for (auto t : r.Totali) r.Massimo = std::max<int>(r.Massimo, t);
        if (r.Massimo == 0) return r;
        r.Soglia = SogliaFamiglia(f, r.Massimo);
        for (int a = 1; a <= nAlg; ++a)
            for (int v = prima; v <= ultima; ++v) {
                const std::size_t av = static_cast<std::size_t>((a - 1) * 90 + v - 1);
                if (r.Totali[av] < r.Soglia) continue;
                RigaTipo2 x{a, v, r.Totali[av], {}};
                for (std::size_t h = 0; h < 5; ++h) x.Esiti[h] = r.Esiti[av * 20 + h];
                r.Righe2.push_back(x);
            }
        return r;
    }
    for (auto t : r.Esiti) r.Massimo = std::max<int>(r.Massimo, t);
    if (r.Massimo == 0) return r;
    r.Soglia = SogliaFamiglia(f, r.Massimo);
    auto elenca = [&](std::size_t i, RigaTipo1 x) {
        if (r.Esiti[i] >= r.Soglia) {
            x.Frequenza = r.Esiti[i];
            x.Quantita = r.Totali[i];
            r.Righe1.push_back(x);
        }
    };
    // The order of these loops is part of the result, because Confronta compares the lists row by
    // row.
    for (int a = 1; a <= 55; ++a) {
        // Zero here means no number in the last base draw, so an algorithm that scored earlier is
        // left out if one of its estratti is missing there.
        if (!E[a]) continue;
        // All 90 variables are tried even when one is fixed; the cells of the others were never
        // written and stay below a threshold of at least 1.
        if (f == Famiglia::Ambata1)
            for (int v = 1; v <= 90; ++v) elenca(static_cast<std::size_t>((a - 1) * 90 + v - 1), {a, 0, 0, 0, v, 0, 0, 0});
        for (int b = a + 1; b <= 55; ++b) {
            if (!E[b]) continue;
            const auto P = static_cast<std::size_t>(IndiceCoppiaEstratti(a, b));
            if (f == Famiglia::Ambata2)
                for (int v = 1; v <= 90; ++v) elenca(P * 90 + static_cast<std::size_t>(v - 1), {a, b, 0, 0, v, 0, 0, 0});
            if (f == Famiglia::Ambo1)
                for (int v = 1; v <= 90; ++v)
                    for (int w = 1; w <= 90; ++w) elenca((P * 90 + static_cast<std::size_t>(v - 1)) * 90 + static_cast<std::size_t>(w - 1), {a, b, 0, 0, v, w, 0, 0});
            if (f == Famiglia::Ambo2)
                for (int c = 1; c <= 54; ++c)
                    for (int d = c + 1; d <= 55; ++d)
                        if (E[c] && E[d])
                            elenca(P * CoppieEstratti + static_cast<std::size_t>(IndiceCoppiaEstratti(c, d)), {a, b, c, d, p.Variabile, p.Variabile, 0, 0});
            if (f == Famiglia::Ambata3 || f == Famiglia::Terno)
                for (int c = b + 1; c <= 55; ++c)
                    if (E[c])
                        for (int v = 1; v <= 90; ++v)
                            elenca(static_cast<std::size_t>(IndiceTernaEstratti(a, b, c)) * 90 + static_cast<std::size_t>(v - 1), {a, b, c, 0, v, 0, 0, 0});
        }
    }
    return r;
}

// Draws on the usual days whose numbers come from a small pool, so algorithms hit often and
// equal numbers meet on different wheels; some wheels are silent for a while.
std::vector<RecordEstrazione> ArchivioPiccolo(std::mt19937& rng, int quante, int pool) {
    // Only the dates come from this archive; all the numbers are overwritten below. The pool must
    // hold at least 5, since five are read from it.
    auto arc = prova::ArchivioCasuale(quante, "03/01/2000", static_cast<unsigned>(rng()));
    std::vector<int> tutti(static_cast<std::size_t>(pool));
    std::iota(tutti.begin(), tutti.end(), 1);
    // One wheel shows zeros in the draws before fineMuta; when that comes out as 0, no wheel is
    // silent.
    const int muta = static_cast<int>(rng() % 11) + 1, fineMuta = static_cast<int>(rng() % static_cast<unsigned>(quante));
    for (int n = 0; n < quante; ++n)
        for (int w = 0; w < 11; ++w) {
            // Shuffling anew for each wheel keeps the five numbers of a wheel distinct while
            // different wheels may repeat them. A silent wheel shuffles too, so it takes from rng
            // like the others.
            std::shuffle(tutti.begin(), tutti.end(), rng);
            for (int j = 0; j < 5; ++j)
                arc[static_cast<std::size_t>(n)].Ruote[w][j] =
                    static_cast<std::uint8_t>((w + 1 == muta && n < fineMuta) ? 0 : tutti[static_cast<std::size_t>(j)]);
        }
    return arc;
}

// Being void, the function can use ASSERT, which ends this comparison only; the calling test goes
// on with its next case.
void Confronta(const std::vector<RecordEstrazione>& arc, const ParametriCicliMensili& p, const std::string& caso) {
    const auto cal = CalendarioDaArchivio(arc, "NNYNYYY");
    const auto veloce = CercaAlgoritmiMensili(arc, cal, p);
    ASSERT_TRUE(veloce.Rifiuto.empty()) << caso << veloce.Rifiuto;
    const auto lett = CercaLetterale(arc, cal, p);
    EXPECT_EQ(veloce.CicliTrovati, lett.Cicli) << caso;
    EXPECT_EQ(veloce.Massimo, lett.Massimo) << caso;
    EXPECT_EQ(veloce.Soglia, lett.Soglia) << caso;
    // The full tables are compared too, so a wrong count below the threshold, which no row would
    // show, is still caught.
    EXPECT_TRUE(veloce.Esiti == lett.Esiti) << caso;
    EXPECT_TRUE(veloce.Totali == lett.Totali) << caso;
    ASSERT_EQ(veloce.Righe1.size(), lett.Righe1.size()) << caso;
    for (std::size_t i = 0; i < lett.Righe1.size(); ++i) {
        const auto &a = veloce.Righe1[i], &b = lett.Righe1[i];
        EXPECT_TRUE(a.E1 == b.E1 && a.E2 == b.E2 && a.E3 == b.E3 && a.E4 == b.E4 && a.V == b.V && a.W == b.W &&
                    a.Frequenza == b.Frequenza && a.Quantita == b.Quantita)
            << caso << " row " << i;
    }
    ASSERT_EQ(veloce.Righe2.size(), lett.Righe2.size()) << caso;
    for (std::size_t i = 0; i < lett.Righe2.size(); ++i) {
        const auto &a = veloce.Righe2[i], &b = lett.Righe2[i];
        EXPECT_TRUE(a.Algoritmo == b.Algoritmo && a.V == b.V && a.Totale == b.Totale && a.Esiti == b.Esiti) << caso << " row " << i;
    }
}

TEST(CicliMensiliRicerca, MatchesTheLiteralWalkOnRandomArchives) {
    struct Famiglie { TipoAlgoritmi tipo; int sorte, addendi, maxRuote; bool variabileLibera; };
    const Famiglie famiglie[] = {
        {TipoAlgoritmi::Tipo1, 1, 1, 4, true},  {TipoAlgoritmi::Tipo1, 1, 2, 3, true},
        {TipoAlgoritmi::Tipo1, 1, 3, 2, true},  {TipoAlgoritmi::Tipo1, 2, 1, 2, true},
        {TipoAlgoritmi::Tipo1, 2, 2, 3, false}, {TipoAlgoritmi::Tipo1, 3, 1, 2, true},
        {TipoAlgoritmi::Tipo1, 1, 4, 2, true},  {TipoAlgoritmi::Terzine, 0, 0, 5, true},
        {TipoAlgoritmi::Coppie, 0, 0, 4, true},
    };
    // The one-addend ambo has a table of twelve million entries: fewer seeds for it.
    for (unsigned seme = 1; seme <= 8; ++seme)
        for (const auto& f : famiglie) {
            if (f.sorte == 2 && f.addendi == 1 && seme > 3) continue;
            // Each seed and family gets a reproducible generator. Terzine and coppie share 0 and
            // 0, so for one seed they start alike and run on the same archive.
            std::mt19937 rng(seme * 131u + static_cast<unsigned>(f.sorte * 7 + f.addendi));
            const int pool = seme % 3 == 0 ? 90 : seme % 3 == 1 ? 12 : 25;
            const auto arc = ArchivioPiccolo(rng, 60 + static_cast<int>(rng() % 40), pool);
            ParametriCicliMensili p;
            p.Tipo = f.tipo;
            p.Sorte = f.sorte;
            p.Addendi = f.addendi;
            // Odd seeds leave the variable free, except in the two-addend ambo, which is refused
            // without a fixed one.
            p.Variabile = (f.variabileLibera && seme % 2 == 1) ? 0 : static_cast<int>(rng() % 90) + 1;
            p.Colpi = 1 + static_cast<int>(rng() % 4);
            p.Cicli = 1 + static_cast<int>(rng() % 3);
            p.PerMese = seme % 2 == 0 || seme == 5;
            p.Mese = 1 + static_cast<int>(rng() % 3);
            p.Indice = static_cast<int>(rng() % 4);
            // Seeds 1, 4, 5 and 8 wait for the following month; 2, 3, 6 and 7 start from the next
            // draw. Together with PerMese above, both selections meet both starts.
            p.DalMeseSuccessivo = (seme / 2) % 2 == 0;
            const int minimo = f.tipo == TipoAlgoritmi::Terzine ? 3 : f.tipo == TipoAlgoritmi::Coppie ? 2 : 1;
            const int quante = minimo + static_cast<int>(rng() % static_cast<unsigned>(f.maxRuote - minimo + 1));
            // Picking a wheel already chosen changes nothing, so the loop goes on until the count
            // is reached. Slot 0 is never set.
            while (std::count(p.RuoteCalcolo.begin(), p.RuoteCalcolo.end(), true) < quante)
                p.RuoteCalcolo[1 + rng() % 11] = true;
            p.RuotaGioco = 1 + static_cast<int>(rng() % 10);
            p.Inizio = 1 + static_cast<int>(rng() % 10);
            const std::string caso = "seed " + std::to_string(seme) + " sorte " + std::to_string(f.sorte) + " addendi " +
                                     std::to_string(f.addendi) + " tipo " + std::to_string(static_cast<int>(f.tipo)) + ": ";
            Confronta(arc, p, caso);
        }
}

TEST(CicliMensiliRicerca, OneAddendAmboByMonthMatchesTheLiteralWalk) {
    // The one-addend ambo counts after the walk, so every base draw of a month must keep its
    // cycle's table: by month, from the next month or the next draw, all variables or one.
    struct Caso { bool dalMese; int variabile; int ruote; };
    const Caso casi[] = {{true, 0, 1}, {false, 0, 1}, {true, 37, 2}};
    unsigned seme = 40;
    for (const auto& c : casi) {
        std::mt19937 rng(++seme);
        const auto arc = ArchivioPiccolo(rng, 90, 12);
        ParametriCicliMensili p;
        p.Sorte = 2;
        p.Addendi = 1;
        p.Variabile = c.variabile;
        p.PerMese = true;
        p.Mese = 2;
        p.DalMeseSuccessivo = c.dalMese;
        p.Colpi = 3;
        p.Cicli = 1;
        for (int w = 1; w <= c.ruote; ++w) p.RuoteCalcolo[static_cast<std::size_t>(w * 3)] = true;
        p.RuotaGioco = 2;
        Confronta(arc, p, "ambo by month, dalMese " + std::to_string(c.dalMese) + " v " + std::to_string(c.variabile) + ": ");
    }
}

TEST(CicliMensiliRicerca, NazionaleIsPlayedOnlyFromItsFirstDraw) {
    std::mt19937 rng(7);
    const std::int32_t primaNz = 30;
    const auto arc = ArchivioPiccolo(rng, primaNz + 40, 15);
    ParametriCicliMensili p;
    p.RuoteCalcolo[11] = p.RuoteCalcolo[3] = true;
    p.RuotaGioco = 11;
    p.PerMese = false;
    p.Indice = 2;
    p.Cicli = 2;
    p.Colpi = 3;
    p.PrimaNazionale = primaNz;
    p.Inizio = primaNz - 1;
    const auto cal = CalendarioDaArchivio(arc, "NNYNYYY");
    EXPECT_EQ(CercaAlgoritmiMensili(arc, cal, p).Rifiuto,
              "Non è possibile calcolare algoritmi per la ruota NZ antecedenti il mese di maggio 2005!");
    p.RuotaGioco = 3;
    // Only the game wheel is limited: with wheel 3 played the same start passes, though the
    // Nazionale stays among the wheels of calculation.
    EXPECT_TRUE(CercaAlgoritmiMensili(arc, cal, p).Rifiuto.empty());
    p.RuotaGioco = 11;
    // The limit itself is allowed: draw 30 is the first that can be a start.
    p.Inizio = primaNz;
    Confronta(arc, p, "NZ ambata: ");
    p.Tipo = TipoAlgoritmi::Coppie;
    Confronta(arc, p, "NZ coppie: ");
}

TEST(CicliMensiliRicerca, RefusesWhatCannotBeSearched) {
    std::mt19937 rng(3);
    const auto arc = ArchivioPiccolo(rng, 40, 90);
    const auto cal = CalendarioDaArchivio(arc, "NNYNYYY");
    struct Caso { TipoAlgoritmi tipo; int ruote, sorte, addendi, variabile, colpi; std::string messaggio; };
    const Caso casi[] = {
        {TipoAlgoritmi::Tipo1, 0, 1, 1, 0, 5, "E' necessario selezionare almeno una ruota!"},
        {TipoAlgoritmi::Terzine, 2, 1, 1, 0, 5, "Per gli algoritmi di tipo 2 (terzine) è necessario selezionare almeno 3 ruote!"},
        {TipoAlgoritmi::Coppie, 1, 1, 1, 0, 5, "Per gli algoritmi di tipo 2 (coppie) è necessario selezionare almeno 2 ruote!"},
        {TipoAlgoritmi::Tipo1, 2, 1, 1, 91, 5, "Variabile errata!"},
        {TipoAlgoritmi::Tipo1, 2, 1, 1, -1, 5, "Variabile errata!"},
        {TipoAlgoritmi::Tipo1, 2, 2, 2, 0, 5, "Per la ricerca impostata è necessario scegliere una variabile fissa comune!"},
        {TipoAlgoritmi::Tipo1, 2, 1, 1, 0, 0, "Il numero dei colpi deve essere almeno 1!"},
    };
    for (const auto& c : casi) {
        ParametriCicliMensili p;
        p.Tipo = c.tipo;
        for (int w = 1; w <= c.ruote; ++w) p.RuoteCalcolo[static_cast<std::size_t>(w)] = true;
        p.Sorte = c.sorte;
        p.Addendi = c.addendi;
        p.Variabile = c.variabile;
        p.Colpi = c.colpi;
        EXPECT_EQ(CercaAlgoritmiMensili(arc, cal, p).Rifiuto, c.messaggio);
    }
    ParametriCicliMensili p;
    p.RuoteCalcolo[1] = true;
    p.Sorte = 2;
    p.Addendi = 2;
    p.Variabile = 5;
    // Sorte 2 with 2 addends was refused above for variable 0; with 5 it goes through.
    EXPECT_TRUE(CercaAlgoritmiMensili(arc, cal, p).Rifiuto.empty());
}

TEST(CicliMensiliRicerca, ThresholdsByFamily) {
    struct Caso { Famiglia f; int m, soglia; };
    const Caso casi[] = {{Famiglia::Ambata1, 10, 8}, {Famiglia::Ambata2, 10, 8}, {Famiglia::Ambata3, 10, 9},
                         {Famiglia::Ambo1, 10, 9},   {Famiglia::Terno, 10, 9},   {Famiglia::Terzine, 5, 4},
                         {Famiglia::Coppie, 15, 14}, {Famiglia::Ambo2, 1, 1},    {Famiglia::Ambata1, 1, 1}};
    // A maximum of 1 keeps a threshold of 1: at 0, cells without any hit would be listed.
    for (const auto& c : casi) EXPECT_EQ(SogliaFamiglia(c.f, c.m), c.soglia) << c.m;
}

TEST(CicliMensiliRicerca, StopListsNothing) {
    std::mt19937 rng(5);
    const auto arc = ArchivioPiccolo(rng, 80, 12);
    const auto cal = CalendarioDaArchivio(arc, "NNYNYYY");
    ParametriCicliMensili p;
    p.RuoteCalcolo[1] = true;
    p.PerMese = false;
    p.Indice = 1;
    p.Cicli = 3;
    // The callback gets the number of the draw and stops the search by returning false, here from
    // draw 10.
    const auto e = CercaAlgoritmiMensili(arc, cal, p, [](std::int32_t n, int) { return n < 10; });
    EXPECT_TRUE(e.Interrotta);
    EXPECT_TRUE(e.Righe1.empty());

    // "Ambo" with one addend counts after the walk, asking again with the walk's last draw: a
    // stop there lists nothing either.
    p.Sorte = 2;
    std::int32_t precedente = 0;
    const auto ambo = CercaAlgoritmiMensili(arc, cal, p, [&](std::int32_t n, int) {
        const bool ripetuta = n == precedente;
        precedente = n;
        return !ripetuta;
    });
    EXPECT_TRUE(ambo.Interrotta);
    EXPECT_TRUE(ambo.Righe1.empty());
    // A callback that never refuses shows that the flag comes from the stop and not from having a
    // callback.
    EXPECT_FALSE(CercaAlgoritmiMensili(arc, cal, p, [](std::int32_t, int) { return true; }).Interrotta);
}

} // namespace cicli_mensili_prova
