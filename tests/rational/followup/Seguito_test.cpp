// The follow-up engine against a literal walk of the tabulato loops over small random archives,
// and the hand-worked edge cases of those loops.
#include "common/Lotto.h"
#include "rational/followup/Seguito.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

namespace {

using namespace rational::seguito;
using common::TabellaEstrazioni;

// A table of d draws of `ruote` wheels by `posti` positions, from the given rows (draw by draw,
// wheel by wheel); missing rows are zeros.
TabellaEstrazioni Tabella(int ruote, int posti, std::int32_t d, const std::vector<std::vector<int>>& righe = {}) {
    // Row i fills wheel i % ruote + 1 of draw i / ruote + 1, so with 11 wheels the twelfth row is
    // wheel 1 of draw 2. Sizes are not checked: a row longer than posti would spill into the next
    // wheel, and surplus rows would write past the end of Valori.
    TabellaEstrazioni t;
    t.Ruote = ruote;
    t.Posizioni = posti;
    t.Inizio = 1;
    t.Fine = d;
    t.Valori.assign(static_cast<std::size_t>(d * ruote * posti), 0);
    t.Valida.assign(static_cast<std::size_t>(d), 1);
    for (std::size_t i = 0; i < righe.size(); ++i)
        for (std::size_t p = 0; p < righe[i].size(); ++p)
            t.Valori[i * static_cast<std::size_t>(posti) + p] = static_cast<std::uint8_t>(righe[i][p]);
    return t;
}

// Numbers on one wheel are distinct, as in a real draw. About one wheel in 31 stays all zeros,
// which exercises the handling of missing numbers. Massimo must be at least posti, or the search
// for an unused number would not end.
TabellaEstrazioni Casuale(std::mt19937& rng, int ruote, int posti, std::int32_t d, int massimo) {
    TabellaEstrazioni t = Tabella(ruote, posti, d);
    std::uniform_int_distribution<int> num(1, massimo), vuota(0, 30);
    for (std::int32_t e = 1; e <= d; ++e)
        for (int r = 1; r <= ruote; ++r) {
            // Ruota gives a read-only pointer into the table's values. The table is a local,
            // non-const object, so writing through the pointer is allowed and fills Valori in
            // place.
            auto* v = const_cast<std::uint8_t*>(t.Ruota(e, r));
            if (vuota(rng) == 0) continue; // a wheel not drawn that day
            for (int p = 0; p < posti; ++p) {
                int x;
                do x = num(rng);
                while (std::find(v, v + p, x) != v + p);
                v[p] = static_cast<std::uint8_t>(x);
            }
        }
    return t;
}

// ---- The loops as the tabulati walk them, draw by draw (kept here only, as the reference).

using Tab = std::map<std::pair<int, int>, std::int32_t>;
using TabAmbi = std::map<std::tuple<int, int, int>, std::int32_t>;

// A wheel listed twice is counted twice, which the variant with wheels 2, 2 and 6 relies on.
int Volte(const TabellaEstrazioni& t, const std::vector<int>& ruote, std::int32_t d, int n) {
    int c = 0;
    for (int r : ruote)
        for (int p = 0; p < t.Posizioni; ++p) c += t.Ruota(d, r)[p] == n;
    return c;
}

// Every x of group g (membro) in draw d on the chosen wheels, except salta; true when one stood there.
template <typename F>
bool Leggi(const TabellaEstrazioni& t, const std::vector<int>& ruote, std::int32_t d, F&& membro, int salta,
           const std::function<void(int)>& aggiungi) {
    // The draw is read to its end even after a member is found, so each member standing in the hit
    // draw gains a count. Zero marks a missing number and is dropped before membro is asked;
    // passing 0 as salta therefore excludes nothing more.
    bool trovato = false;
    for (int r : ruote)
        for (int p = 0; p < t.Posizioni; ++p) {
            const int x = t.Ruota(d, r)[p];
            if (x == 0 || x == salta || !membro(x)) continue;
            aggiungi(x);
            trovato = true;
        }
    return trovato;
}

// The group tabulato: own group, quota per number, draw zero and backward search as options.
Tab GruppoLetterale(const TabellaEstrazioni& t, const std::vector<int>& ruote, const std::function<int(int)>& gruppo,
                    std::int32_t fine, int volte, int limite, bool zero) {
    Tab tab;
    for (int n = 1; n <= 90; ++n) {
        const int g = gruppo(n);
        if (g < 0) continue;
        auto membro = [&](int x) { return gruppo(x) == g; };
        int uscite = 0;
        for (std::int32_t j = fine; j >= 1; --j) {
            // The quota is tested before a draw is examined, and an outing adds all its
            // occurrences at once. With volte 1, a number standing on two chosen wheels still gets
            // both counted; with volte 0 the walk stops at once and the table stays empty.
            if (uscite >= volte) break;
            const int e = Volte(t, ruote, j, n);
            // The end draw has no later draw inside the range, so an outing there opens no search
            // and uses none of the quota.
            if (e == 0 || j == fine) continue;
            uscite += e;
            if (zero) {
                // The subject is skipped in its own draw, where its presence is a given. The
                // searches in other draws pass 0 instead, so a return of n counts on the diagonal.
                Leggi(t, ruote, j, membro, n, [&](int x) { ++tab[{n, x}]; });
                int colpo = 0;
                // The backward search mirrors the forward one with one difference: running out of
                // draws before draw 1 takes nothing back from the quota. What it has added also
                // stays if the forward search of the same outing turns out to be open.
                for (std::int32_t d = j - 1; d >= 1; --d) {
                    if (limite) {
                        if (++colpo == 4) break;
                        if (colpo > limite) continue;
                    }
                    if (Leggi(t, ruote, d, membro, 0, [&](int x) { ++tab[{n, x}]; })) break;
                }
            }
            int colpo = 0;
            for (std::int32_t d = j + 1;; ++d) {
                // This test must come before the colpo count, because an outing is settled only by
                // a hit or by a fourth colpo inside the range. With limite 1 and end draw 40, an
                // outing in draw 36 without a hit closes at draw 40 and uses quota. One in draw 37
                // runs past the end and gives its quota back, although its only readable colpo,
                // draw 38, was already seen.
                if (d > fine) {
                    uscite -= e;
                    break;
                }
                if (limite) {
                    if (++colpo == 4) break;
                    // Colpi beyond limite are walked but not read. Stopping at limite instead
                    // would close outings whose fourth colpo lies past the end draw.
                    if (colpo > limite) continue;
                }
                if (Leggi(t, ruote, d, membro, 0, [&](int x) { ++tab[{n, x}]; })) break;
            }
        }
    }
    return tab;
}

// The decine tabulato: every group, quota per (number, group), the comparison after `Differenza`
// outings and the ambi of the next draw in the pass of the first group.
struct Decine {
    // Both tables are keyed by subject and follower; Ambi is keyed by subject, smaller number and
    // larger number, so a pair has one key whatever its order in the draw.
    Tab Tabulato, Confronto;
    TabAmbi Ambi;
};
Decine DecineLetterale(const TabellaEstrazioni& t, const std::vector<int>& ruote, const std::vector<std::vector<int>>& gruppi,
                       std::int32_t fine, int volte, int limite, int differenza, bool ambi) {
    Decine r;
    for (std::size_t o = 0; o < gruppi.size(); ++o)
        for (int n = 1; n <= 90; ++n) {
            auto membro = [&](int x) { return std::find(gruppi[o].begin(), gruppi[o].end(), x) != gruppi[o].end(); };
            int numeroUscite = 0, incontrate = 0, e = 0;
            bool completato = false;
            for (std::int32_t j = fine; j >= 1; --j) {
                // The quota fills Tabulato, then the walk goes on for differenza further outings
                // that feed Confronto alone. With volte 2, differenza 1, one wheel and closed
                // searches, outings one and two fill Tabulato, and outings two and three fill
                // Confronto. With differenza 0 this stop is not reached, because e is already 1
                // when completato turns true, and the walk runs to draw 1.
                if (numeroUscite >= volte && completato && e == differenza) break;
                const int cnt = Volte(t, ruote, j, n);
                if (cnt == 0 || j == fine) continue;
                if (numeroUscite >= volte) {
                    completato = true;
                    ++e;
                }
                numeroUscite += cnt;
                // Unlike numeroUscite, this is not taken back when a search stays open. The
                // comparison thus skips the first differenza outings met, settled or not.
                ++incontrate;
                // Pairs do not depend on the group searched, so counting them in more than one
                // pass would multiply them. They are taken before the search, so an open outing
                // adds its pairs too. Reading draw j + 1 stays in range because the end draw was
                // skipped above.
                if (ambi && o == 0 && !completato)
                    for (int w : ruote)
                        for (int p = 0; p < t.Posizioni; ++p)
                            for (int q = p + 1; q < t.Posizioni; ++q) {
                                const int a = t.Ruota(j + 1, w)[p], b = t.Ruota(j + 1, w)[q];
                                if (a && b) ++r.Ambi[{n, std::min(a, b), std::max(a, b)}];
                            }
                int colpo = 0;
                for (std::int32_t d = j + 1;; ++d) {
                    if (d > fine) {
                        numeroUscite -= cnt;
                        break;
                    }
                    if (limite) {
                        if (++colpo > 3) break;
                        if (colpo > limite) continue;
                    }
                    const bool trovato = Leggi(t, ruote, d, membro, 0, [&](int x) {
                        if (!completato) ++r.Tabulato[{n, x}];
                        if (differenza >= 0 && incontrate > differenza) ++r.Confronto[{n, x}];
                    });
                    if (trovato) break;
                }
            }
        }
    return r;
}

// The SuperEnalotto book: cases per (number, decina of the pass), ambi over its last N outings.
struct Libro {
    Tab Primi;
    TabAmbi Ambi;
};
// Each subject is walked twice because a quindicina spans two decine, one per pass. Within a pass
// each of the six target quindicine has its own quota in casi, whose slot 0 is unused. The walk
// goes back until all six are full, so one slow target keeps it running while the full ones are
// passed over.
Libro LibroLetterale(const TabellaEstrazioni& t, std::int32_t fine, int volte, int limite) {
    Libro l;
    const std::vector<int> ruote{1};
    for (int q = 1; q <= 6; ++q)
        for (int passo = 1; passo <= 2; ++passo)
            for (int n = 1; n <= 90; ++n) {
                if (common::Quindicina(n) != q) continue;
                std::array<int, 7> casi{};
                int usciteContate = 0;
                for (std::int32_t i = fine; i >= 1; --i) {
                    if (std::all_of(casi.begin() + 1, casi.end(), [&](int c) { return c >= volte; })) break;
                    if (Volte(t, ruote, i, n) == 0) continue;
                    if (passo == 1 && usciteContate < volte) {
                        // The pair quota counts outings as they are met, whether or not a search
                        // is later settled, unlike the quota of DecineLetterale. An outing in the
                        // end draw is undone at once, as it has no next draw to read.
                        ++usciteContate;
                        if (i == fine)
                            --usciteContate;
                        else
                            for (int a = 0; a < 6; ++a)
                                for (int b = a + 1; b < 6; ++b) {
                                    const int u = t.Ruota(i + 1, 1)[a], w = t.Ruota(i + 1, 1)[b];
                                    if (u && w) ++l.Ambi[{n, std::min(u, w), std::max(u, w)}];
                                }
                    }
                    if (i == fine) continue;
                    for (int k = 1; k <= 6; ++k) {
                        if (casi[k] >= volte) continue;
                        const int dec = DecinaDelPasso(k, passo);
                        int colpo = 0;
                        // If the draws run out, the loop ends without touching casi, which leaves
                        // the outing open and its quota unused. A hit or a fourth colpo inside the
                        // range fills one case.
                        for (std::int32_t m = i + 1; m <= fine; ++m) {
                            if (limite) {
                                if (++colpo > 3) {
                                    ++casi[k];
                                    break;
                                }
                                if (colpo > limite) continue;
                            }
                            // Any member of the decina ends the search, but only numbers of
                            // quindicina k are written. When quindicina 1 searches 11 to 20, a 16
                            // closes the case without a count; it gets its count in the search
                            // made for quindicina 2.
                            if (Leggi(t, ruote, m, [&](int x) { return common::Decina(x) == dec; }, 0,
                                      [&](int x) { if (common::Quindicina(x) == k) l.Primi[{n, x}]++; })) {
                                ++casi[k];
                                break;
                            }
                        }
                    }
                }
            }
    return l;
}

// ---- Comparisons.

Tab Tabulato(const Indici& ix, const Risultato& r, bool confronto = false) {
    // Cells are added rather than assigned because free groups may share numbers: 5 stands in two
    // of the test's lists and is counted once per group. Zero cells are left out, since the
    // reference maps hold only keys that were incremented and map equality compares keys too.
    Tab tab;
    const Gruppi& f = ix.Famiglia();
    for (std::size_t s = 0; s < r.Soggetti.size(); ++s)
        for (int g = 0; g < f.Quanti(); ++g)
            for (int x : f.Membri[static_cast<std::size_t>(g)]) {
                const auto v = confronto ? r.Confrontato(ix, static_cast<int>(s), g, x)
                                         : r.Conteggio(ix, static_cast<int>(s), g, x);
                if (v) tab[{r.Soggetti[s], x}] += v;
            }
    return tab;
}

// The keys are taken as the engine gives them, so the comparison also requires A to be the smaller
// number, as in the reference.
TabAmbi Ambi(const Risultato& r) {
    TabAmbi a;
    for (std::size_t s = 0; s < r.Soggetti.size(); ++s)
        for (const Ambo& x : r.Ambi[s]) a[{r.Soggetti[s], x.A, x.B}] = x.Volte;
    return a;
}

// Group numbers come from the common functions and not from GruppiDi, so a wrong membership list
// in the engine shows up as a difference. Only equality between two results matters, so the
// numbering may start at 0 or 1.
int Classe(Famiglia f, int n) {
    switch (f) {
    case Famiglia::Decine: return common::Decina(n);
    case Famiglia::Cadenze: return common::Cadenza(n);
    case Famiglia::Figure: return std::stoi(common::Figura(n));
    case Famiglia::SestineLumira: return common::SestinaLumira(n);
    default: return common::Quindicina(n);
    }
}

struct Variante {
    const char* Nome;
    Famiglia Tipo;
    std::vector<int> Ruote;
    int Limite;
    bool Zero;
};

TEST(SeguitoCasuale, OwnGroupAgreesWithTheDrawByDrawWalk) {
    const std::vector<Variante> varianti = {
        {"decine one wheel", Famiglia::Decine, {1}, 0, false},
        {"cadenze one wheel limit 1", Famiglia::Cadenze, {3}, 1, false},
        {"figure pooled limit 2", Famiglia::Figure, {1, 2, 8}, 2, false},
        {"sestine pooled limit 3 zero", Famiglia::SestineLumira, {4, 5, 9, 10}, 3, true},
        {"decine all wheels zero", Famiglia::Decine, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, true},
        {"quindicine wheel twice zero limit 1", Famiglia::Quindicine, {2, 2, 6}, 1, true},
    };
    // One seeded generator feeds every table in turn. Runs repeat exactly, but inserting a variant
    // or changing the number of rounds changes the tables of those that follow.
    std::mt19937 rng(58);
    for (const Variante& v : varianti)
        for (int prova = 0; prova < 12; ++prova) {
            const TabellaEstrazioni t = Casuale(rng, 11, 5, 40, 90);
            const Indici ix(t, v.Ruote, GruppiDi(v.Tipo));
            // End draw 1 leaves nothing to follow, 40 is the last draw, and the values between
            // check that draws after the end are not read. Every fourth round asks for a quota of
            // 0.
            for (std::int32_t fine : {1, 2, 5, 23, 40}) {
                Parametri p;
                p.Fine = fine;
                p.Volte = prova % 4 == 0 ? 0 : 1 + prova % 7;
                p.LimiteColpi = v.Limite;
                p.EstrazioneZero = v.Zero;
                const auto atteso = GruppoLetterale(t, v.Ruote, [&](int n) { return Classe(v.Tipo, n); }, fine,
                                                    p.Volte, v.Limite, v.Zero);
                ASSERT_EQ(Tabulato(ix, ContaSeguiti(ix, p)), atteso) << v.Nome << " end " << fine << " N " << p.Volte;
            }
        }
}

TEST(SeguitoCasuale, EveryGroupWithComparisonAndAmbiAgrees) {
    std::mt19937 rng(4510);
    const std::vector<std::vector<int>> liberi = {{1, 5, 9, 33, 47}, {5, 6, 7}, {90, 80, 70, 60, 50, 40, 30, 20, 10, 1}};
    // The options turn with the round number, and some move together: decine meet differenza 0,
    // cadenze 1 and free groups 2, while the single wheel meets limits 0 and 2 and the pooled
    // wheels 1 and 3. Changing one modulus changes which combinations are covered.
    for (int prova = 0; prova < 40; ++prova) {
        const bool libere = prova % 3 == 2;
        const Gruppi fam = libere ? GruppiLiberi(liberi) : GruppiDi(prova % 3 ? Famiglia::Cadenze : Famiglia::Decine);
        const std::vector<int> ruote = prova % 2 ? std::vector<int>{1, 2, 11} : std::vector<int>{7};
        // Free groups draw from 1 to 40, so their mostly small numbers come up more often.
        const TabellaEstrazioni t = Casuale(rng, 11, 5, 35, libere ? 40 : 90);
        const Indici ix(t, ruote, fam);
        for (std::int32_t fine : {1, 3, 20, 35}) {
            Parametri p;
            p.Fine = fine;
            p.OgniGruppo = true;
            p.Volte = prova % 5;
            p.LimiteColpi = prova % 4;
            p.Differenza = prova % 3;
            p.Ambi = true;
            const Decine atteso = DecineLetterale(t, ruote, fam.Membri, fine, p.Volte, p.LimiteColpi, p.Differenza, true);
            const Risultato r = ContaSeguiti(ix, p);
            ASSERT_EQ(Tabulato(ix, r), atteso.Tabulato) << prova << " end " << fine;
            ASSERT_EQ(Tabulato(ix, r, true), atteso.Confronto) << prova << " end " << fine;
            ASSERT_EQ(Ambi(r), atteso.Ambi) << prova << " end " << fine;
        }
    }
}

TEST(SeguitoCasuale, SuperEnalottoBookAgrees) {
    std::mt19937 rng(42101);
    for (int prova = 0; prova < 30; ++prova) {
        const TabellaEstrazioni t = Casuale(rng, 1, 6, 60, 90);
        const Indici ix(t, {1}, GruppiDi(Famiglia::Decine));
        for (std::int32_t fine : {1, 2, 30, 60}) {
            Parametri p;
            p.Fine = fine;
            // The engine keeps its quota per number and decina. The book keeps it per quindicina
            // and pass, each standing for one decina, so both settle the same outings.
            p.OgniGruppo = true;
            p.Volte = 1 + prova % 6;
            p.LimiteColpi = prova % 4;
            p.Ambi = true;
            p.ContaAmbi = QuotaAmbi::UsciteIncontrate;
            const Libro atteso = LibroLetterale(t, fine, p.Volte, p.LimiteColpi);
            const Risultato r = ContaSeguiti(ix, p);
            // The book shows cell (n, x) under x's quindicina: the pass of x's decina.
            Tab mostrati;
            for (int n = 1; n <= 90; ++n)
                for (int x = 1; x <= 90; ++x)
                    if (const auto v = r.Conteggio(ix, n, x)) mostrati[{n, x}] = v;
            ASSERT_EQ(mostrati, atteso.Primi) << prova << " end " << fine;
            ASSERT_EQ(Ambi(r), atteso.Ambi) << prova << " end " << fine;
        }
    }
}

// ---- Hand-worked cases on one wheel (rows are draws 1, 2, ...).

struct Caso {
    // Each row of Estrazioni is a whole draw, five positions per wheel side by side. Atteso is the
    // count of X after N; Contate is the number of outings of N that used quota, which separates a
    // settled miss from an open search when both count 0.
    const char* Nome;
    std::vector<std::vector<int>> Estrazioni;
    std::vector<int> Ruote;
    std::int32_t Fine;
    int Limite;
    int N, X;
    std::int32_t Atteso;
    std::int32_t Contate;
};

TEST(SeguitoCasi, EdgeCasesOfTheWalk) {
    // The two limit 1 cases differ by one draw. The outing is in draw 1, draw 2 is read without a
    // hit, and the 3 in draw 3 is walked over. With five draws the fourth colpo falls in draw 5
    // and settles the miss, so Contate is 1; with four draws the search passes the end and Contate
    // is 0.
    const std::vector<Caso> casi = {
        {"outing in the end draw is never examined", {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {1, 3, 0, 0, 0}}, {1}, 3, 0, 1, 2, 1, 1},
        {"search past the end leaves the outing open", {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {50, 0, 0, 0, 0}}, {1}, 4, 0, 1, 2, 1, 1},
        {"three members in the hit draw each gain", {{1, 0, 0, 0, 0}, {2, 5, 9, 40, 0}}, {1}, 2, 0, 1, 5, 1, 1},
        {"the subject's own return is its diagonal", {{1, 0, 0, 0, 0}, {1, 7, 0, 0, 0}}, {1}, 2, 0, 1, 1, 1, 1},
        {"limit 1: a member in the second draw adds nothing, miss at colpo 4",
         {{1, 0, 0, 0, 0}, {50, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {60, 0, 0, 0, 0}, {70, 0, 0, 0, 0}}, {1}, 5, 1, 1, 3, 0, 1},
        {"limit 1: colpo 4 beyond the end draw leaves it open",
         {{1, 0, 0, 0, 0}, {50, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {60, 0, 0, 0, 0}}, {1}, 4, 1, 1, 3, 0, 0},
        {"n on two chosen wheels counts two outings", {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 4, 0, 0, 0, 0}}, {1, 2}, 2, 0, 1, 4, 2, 2},
        {"a missing number is no member, even of cadenza 0", {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {8, 0, 0, 0, 0}}, {1}, 3, 0, 1, 8, 1, 1},
    };
    for (const Caso& c : casi) {
        // The table needs wheels only up to the highest one chosen. Rows are padded to that width,
        // so a case may write just the wheels it fills.
        const int ruote = *std::max_element(c.Ruote.begin(), c.Ruote.end());
        std::vector<std::vector<int>> righe;
        for (const auto& e : c.Estrazioni) {
            righe.push_back(e);
            righe.back().resize(static_cast<std::size_t>(ruote) * 5, 0);
        }
        // The rows here are whole draws: spread them over the wheels of the table.
        TabellaEstrazioni t = Tabella(ruote, 5, static_cast<std::int32_t>(righe.size()));
        for (std::size_t d = 0; d < righe.size(); ++d)
            for (std::size_t i = 0; i < righe[d].size(); ++i)
                t.Valori[d * static_cast<std::size_t>(ruote) * 5 + i] = static_cast<std::uint8_t>(righe[d][i]);
        const Indici ix(t, c.Ruote, GruppiDi(Famiglia::Decine));
        Parametri p;
        p.Fine = c.Fine;
        // Five is more than the outings of any case, so the quota does not cut the walk and
        // Contate shows each settled occurrence.
        p.Volte = 5;
        p.LimiteColpi = c.Limite;
        p.Soggetti = {c.N};
        const Risultato r = ContaSeguiti(ix, p);
        EXPECT_EQ(r.Conteggio(ix, c.N, c.X), c.Atteso) << c.Nome;
        EXPECT_EQ(r.Contate[static_cast<std::size_t>(ix.Famiglia().Proprio[static_cast<std::size_t>(c.N)])], c.Contate)
            << c.Nome;
    }
    // Cadenza 0 with a missing number: the search for 10 passes over the empty draw.
    TabellaEstrazioni t = Tabella(1, 5, 3, {{10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {20, 0, 0, 0, 0}});
    // Zero would fall in the same cadenza as 10 and 20. If the empty second draw counted as a hit,
    // the search would end there and the 20 in draw 3 would be lost.
    const Indici ix(t, {1}, GruppiDi(Famiglia::Cadenze));
    Parametri p;
    p.Fine = 3;
    p.Soggetti = {10};
    EXPECT_EQ(ContaSeguiti(ix, p).Conteggio(ix, 10, 20), 1);
}

TEST(SeguitoCasi, EndDrawOutsideTheArchiveReadsNothingBeyondIt) {
    const TabellaEstrazioni t = Tabella(1, 5, 2, {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}});
    const Indici ix(t, {1}, GruppiDi(Famiglia::Decine));
    Parametri p;
    // At 0 and below there is no draw to walk, and at 1 the only outing stands in the end draw, so
    // the count is 0 in each case.
    for (std::int32_t fine : {-5, 0, 1}) {
        p.Fine = fine;
        EXPECT_EQ(ContaSeguiti(ix, p).Conteggio(ix, 1, 2), 0) << fine;
    }
    // An end beyond the archive acts as its last draw: the outing in draw 1 finds the 2 in draw 2.
    p.Fine = 99;
    EXPECT_EQ(ContaSeguiti(ix, p).Conteggio(ix, 1, 2), 1);
}

TEST(SeguitoGruppi, FamiliesAndBookPasses) {
    EXPECT_EQ(GruppiDi(Famiglia::SestineLumira).Membri[1], (std::vector<int>{2, 17, 32, 47, 62, 77}));
    EXPECT_EQ(GruppiDi(Famiglia::Cadenze).Membri[0].front(), 10);
    EXPECT_EQ(GruppiDi(Famiglia::Figure).Membri[8].back(), 90);
    // This is what makes two passes enough for the book: fifteen consecutive numbers touch two
    // decine. Quindicina 2, from 16 to 30, lies in 11 to 20 and 21 to 30.
    for (int q = 1; q <= 6; ++q)
        for (int n = 15 * q - 14; n <= 15 * q; ++n)
            EXPECT_TRUE(common::Decina(n) == DecinaDelPasso(q, 1) || common::Decina(n) == DecinaDelPasso(q, 2)) << n;
    EXPECT_THROW(GruppiLiberi({{1, 2, 2}}), std::invalid_argument);
    EXPECT_THROW(GruppiLiberi({{0, 5}}), std::invalid_argument);
    EXPECT_THROW(GruppiLiberi({std::vector<int>(16, 1)}), std::invalid_argument);
}

} // namespace
