/*
 * Searches for the algorithms that hit most often over the monthly cycles. CercaAlgoritmiMensili
 * walks the draws, groups consecutive selected ones into cycles, and for each cycle fills a
 * TabellaVerifica with the numbers that came out in its window. The counters are not filled by
 * trying each variable: Inversa turns a sum and a drawn number into the variable that links them.
 * Counters sit in flat tables indexed through Numerazioni, and the listing at the end recomputes
 * the same indices, so counting and listing have to change together. Ambo with one addend is
 * counted after the walk; the other families are counted during it.
 */
#include "forecast/monthlycycle/RicercaCicliMensili.h"

#include "forecast/algorithms/Algoritmo.h"
#include "vb/vb.h"

#include <bit>

namespace forecast::brenvoli {

namespace {

using algoritmi::AlgoSomma;

// Variables 1..90 fill a block of 90 counters, with variable v at offset v - 1.
constexpr int Variabili = 90;

// Consecutive numbers for ascending combinations: 1485 extract pairs and 26235 extract triples
// from 0, usable as table offsets, and 165 wheel triples and 55 wheel pairs from 1, so that 0 can
// mean "no such group". Extract combinations out of ascending order keep -1.
struct Numerazioni {
    std::array<std::array<int, 56>, 56> Coppia{};
    std::vector<int> Terna; // 56*56*56
    std::array<std::array<std::array<int, 12>, 12>, 12> Terzina{};
    std::array<std::array<int, 12>, 12> CoppiaRuote{};
    Numerazioni() : Terna(56 * 56 * 56, -1) {
        int n = 0;
        for (auto& r : Coppia) r.fill(-1);
        for (int a = 1; a <= 54; ++a)
            for (int b = a + 1; b <= 55; ++b) Coppia[a][b] = n++;
        n = 0;
        // The nesting order is relied on elsewhere: ContaTipo1 counts the triples of Ambata3 with
        // a running index instead of looking them up here.
        for (int a = 1; a <= 53; ++a)
            for (int b = a + 1; b <= 54; ++b)
                for (int c = b + 1; c <= 55; ++c) Terna[static_cast<std::size_t>((a * 56 + b) * 56 + c)] = n++;
        n = 0;
        for (int i = 1; i <= 9; ++i)
            for (int j = i + 1; j <= 10; ++j)
                for (int k = j + 1; k <= 11; ++k) Terzina[i][j][k] = ++n;
        // Pre-increment starts at 1: wheels 1 and 2 get 1, wheels 1 and 11 get 10, wheels 2 and 3
        // get 11.
        n = 0;
        for (int i = 1; i <= 10; ++i)
            for (int j = i + 1; j <= 11; ++j) CoppiaRuote[i][j] = ++n;
    }
};

const Numerazioni& Num() {
    // Built on the first call and shared afterwards; the language makes the initialisation of a
    // local static happen once even with several threads.
    static const Numerazioni n;
    return n;
}

// VariabilePer looked up: row s, column x. The inner loops run it hundreds of millions of times.
using TavolaInversa = std::array<std::array<std::uint8_t, 91>, 91>;
const TavolaInversa& Inversa() {
    static const TavolaInversa t = [] {
        TavolaInversa x{};
        for (int s = 0; s <= 90; ++s)
            for (int n = 0; n <= 90; ++n)
                x[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(VariabilePer(n, s));
        return x;
    }();
    return t;
}

// The numbers of the game wheel in the colpi of one cycle, with the counts the families read.
struct TabellaVerifica {
    std::vector<std::array<int, 5>> Righe; // 0..Colpi-1
    std::array<int, 91> Celle{};           // cells equal to x over all rows
    std::array<std::uint16_t, 91> Righe_{};// rows holding x (bit l)
    std::vector<int> Valori;               // distinct x held somewhere
    struct Coppia { int A, B, Righe; };
    std::vector<Coppia> Coppie;            // ordered distinct pairs held together, with their rows

    void Riempi(std::span<const common::RecordEstrazione> archivio, const CalendarioMensile& cal,
                const ParametriCicliMensili& p, std::int32_t n) {
        // Starting from zeros matters when the window is shorter than Colpi: rows without a draw
        // stay at 0 and the range test below skips them.
        Righe.assign(static_cast<std::size_t>(p.Colpi), {0, 0, 0, 0, 0});
        const auto colpi = EstrazioniVerifica(cal, n, p.PerMese, p.Mese, p.DalMeseSuccessivo, p.Colpi);
        // The draws come in ascending order, so the first one past the archive ends the copy.
        for (std::size_t l = 0; l < colpi.size() && static_cast<std::size_t>(colpi[l]) <= archivio.size(); ++l) {
            const auto& r = archivio[static_cast<std::size_t>(colpi[l] - 1)].Ruote[p.RuotaGioco - 1];
            for (int j = 0; j < 5; ++j) Righe[l][static_cast<std::size_t>(j)] = r[j];
        }
        Celle.fill(0);
        Righe_.fill(0);
        Valori.clear();
        for (std::size_t r = 0; r < Righe.size(); ++r)
            for (int x : Righe[r]) {
                if (x < 1 || x > 90) continue;
                ++Celle[static_cast<std::size_t>(x)];
                // The mask is still 0 the first time x is met, which is what keeps Valori free of
                // repeats; setting the bit before this test would leave Valori empty.
                if (Righe_[static_cast<std::size_t>(x)] == 0) Valori.push_back(x);
                Righe_[static_cast<std::size_t>(x)] |= static_cast<std::uint16_t>(1u << r);
            }
        Coppie.clear();
        // Both (a, b) and (b, a) are stored, because the families that read them tie the first
        // number to the first forecast and the second to the other. Rows is the number of shared
        // bits: masks 0101 and 0110 share one, so the pair came out together once.
        for (int a : Valori)
            for (int b : Valori) {
                if (a == b) continue;
                const unsigned m = Righe_[static_cast<std::size_t>(a)] & Righe_[static_cast<std::size_t>(b)];
                if (m != 0) Coppie.push_back({a, b, std::popcount(m)});
            }
    }
};

// Holds references, so the copies handed to the counting functions all write to the same two
// tables.
struct Contatore {
    std::vector<std::uint16_t>& Esiti;
    std::vector<std::uint16_t>& Totali;
    // Esiti grows by one per call, that is per base draw and winning combination, while Totali
    // grows by the cells or rows won. A number found in three cells of the window adds 1 and 3.
    void Vinto(std::size_t i, int c) {
        ++Esiti[i];
        Totali[i] = static_cast<std::uint16_t>(Totali[i] + c);
    }
};

// With a fixed variable both bounds are equal and just that one passes; otherwise they are 1 and
// 90.
bool InCampo(int v, const EsitoCicliMensili& e) { return v >= e.PrimaVariabile && v <= e.UltimaVariabile; }

void ContaTipo1(Famiglia f, const std::array<int, 56>& E, const TabellaVerifica& t, const EsitoCicliMensili& e,
                Contatore k) {
    const auto& num = Num();
    const auto& inv = Inversa();
    // For a given sum s, goes through the numbers that came out and looks up the variable that
    // turns s into each one. The work depends on the size of the window instead of on 90 variables
    // times its cells.
    auto ambata = [&](std::size_t base, int s) {
        const auto& riga = inv[static_cast<std::size_t>(s)];
        for (int x : t.Valori) {
            const int v = riga[static_cast<std::size_t>(x)];
            if (InCampo(v, e)) k.Vinto(base + static_cast<std::size_t>(v - 1), t.Celle[static_cast<std::size_t>(x)]);
        }
    };
    switch (f) {
    case Famiglia::Ambata1:
        // A zero extract means a wheel not chosen or no number drawn; it is skipped here and in
        // the other families, so it never enters a sum.
        for (int a = 1; a <= 55; ++a)
            if (E[a]) ambata(static_cast<std::size_t>(a - 1) * Variabili, E[a]);
        break;
    case Famiglia::Ambata2:
        for (int a = 1; a <= 54; ++a)
            if (E[a])
                for (int b = a + 1; b <= 55; ++b)
                    if (E[b]) ambata(static_cast<std::size_t>(num.Coppia[a][b]) * Variabili, AlgoSomma(E[a], E[b]));
        break;
    case Famiglia::Ambata3: {
        int indice = -1;
        for (int a = 1; a <= 53; ++a)
            for (int b = a + 1; b <= 54; ++b)
                for (int c = b + 1; c <= 55; ++c) {
                    // Advanced before the zero test: skipped triples still have a number in
                    // Numerazioni, and a step missed here would shift the counters of the triples
                    // that follow.
                    ++indice;
                    if (E[a] && E[b] && E[c])
                        ambata(static_cast<std::size_t>(indice) * Variabili, AlgoSomma(AlgoSomma(E[a], E[b]), E[c]));
                }
        break;
    }
    case Famiglia::Ambo2: {
        // The pairs bucketed by the sum of their extracts: a row's (x1, x2) rewards every pair
        // summing to x1 - V against every pair summing to x2 - V.
        std::array<std::vector<int>, 91> perSomma;
        // Bucketing by sum avoids testing 1485 by 1485 pairs of pairs against the window; only the
        // two buckets a drawn pair points to are crossed.
        for (int a = 1; a <= 54; ++a)
            if (E[a])
                for (int b = a + 1; b <= 55; ++b)
                    if (E[b]) perSomma[static_cast<std::size_t>(AlgoSomma(E[a], E[b]))].push_back(num.Coppia[a][b]);
        // One common variable serves both numbers. RifiutoCicliMensili refuses this family when
        // the variable is free, so PrimaVariabile is the fixed one.
        const int V = e.PrimaVariabile;
        for (const auto& c : t.Coppie) {
            // The first bucket serves c.A and the second c.B. Since the window also stores the
            // swapped pair, an algorithm and its mirror image both get their counts, at pp *
            // CoppieEstratti + q and at q * CoppieEstratti + pp.
            const auto& primi = perSomma[static_cast<std::size_t>(VariabilePer(c.A, V))];
            const auto& secondi = perSomma[static_cast<std::size_t>(VariabilePer(c.B, V))];
            for (int pp : primi)
                for (int q : secondi)
                    k.Vinto(static_cast<std::size_t>(pp) * CoppieEstratti + static_cast<std::size_t>(q), c.Righe);
        }
        break;
    }
    case Famiglia::Terno: {
        std::vector<int> lista;
        // The three numbers share v, so for each variable the extracts whose sum never came out in
        // the window are discarded first. The list stays in ascending order, which the Terna
        // lookup needs.
        for (int v = e.PrimaVariabile; v <= e.UltimaVariabile; ++v) {
            lista.clear();
            for (int a = 1; a <= 55; ++a)
                if (E[a] && t.Righe_[static_cast<std::size_t>(AlgoSomma(E[a], v))] != 0) lista.push_back(a);
            const std::size_t n = lista.size();
            for (std::size_t i = 0; i + 2 < n; ++i) {
                const int a = lista[i], xa = AlgoSomma(E[a], v);
                for (std::size_t j = i + 1; j + 1 < n; ++j) {
                    const int b = lista[j], xb = AlgoSomma(E[b], v);
                    // Two extracts giving the same number cannot make a terno, as one cell would
                    // be counted twice.
                    if (xb == xa) continue;
                    // Bits left after the AND are rows holding both numbers. An empty mask ends
                    // the branch before the innermost loop, and the third AND leaves the rows
                    // holding all three.
                    const unsigned mab = t.Righe_[static_cast<std::size_t>(xa)] & t.Righe_[static_cast<std::size_t>(xb)];
                    if (mab == 0) continue;
                    for (std::size_t h = j + 1; h < n; ++h) {
                        const int c = lista[h], xc = AlgoSomma(E[c], v);
                        if (xc == xa || xc == xb) continue;
                        const unsigned m = mab & t.Righe_[static_cast<std::size_t>(xc)];
                        if (m == 0) continue;
                        const int ti = num.Terna[static_cast<std::size_t>((a * 56 + b) * 56 + c)];
                        k.Vinto(static_cast<std::size_t>(ti) * Variabili + static_cast<std::size_t>(v - 1), std::popcount(m));
                    }
                }
            }
        }
        break;
    }
    default:
        break;
    }
}

// One base draw of "Ambo" with one addend, kept until the walk ends.
struct BaseAmbo {
    std::array<int, 56> E;
    // An index rather than a pointer, because the vector of tables grows during the walk and may
    // move its elements.
    std::size_t Tabella; // its cycle's verification table
};

// For an extract pair, a row's ordered number pair (x1, x2) names the one (v, w) it rewards. The
// pairs go outermost: a pair's 8,100 counters stay in cache over every base draw, where a
// draw-major walk touched all 1,485 pairs' counters (48 MB) once per draw. Stopping is asked
// every few pairs; false ends the count.
template <typename Continua>
bool ContaAmbo1(const std::vector<BaseAmbo>& basi, const std::vector<TabellaVerifica>& tabelle,
                const EsitoCicliMensili& e, Contatore k, Continua continua) {
    const auto& num = Num();
    const auto& inv = Inversa();
    int coppie = 0;
    for (int a = 1; a <= 54; ++a)
        for (int b = a + 1; b <= 55; ++b) {
            // Asked once in 64 pairs, 23 times over the 1485, so that the callback does not weigh
            // on the count.
            if (++coppie % 64 == 0 && !continua()) return false;
            // A pair owns 90 * 90 = 8100 counters; within them (v, w) sits at (v - 1) * 90 + w -
            // 1, so v = 2 and w = 3 fall at 92.
            const std::size_t base = static_cast<std::size_t>(num.Coppia[a][b]) * Variabili * Variabili;
            for (const auto& d : basi) {
                if (!d.E[a] || !d.E[b]) continue;
                const auto &ia = inv[static_cast<std::size_t>(d.E[a])], &ib = inv[static_cast<std::size_t>(d.E[b])];
                for (const auto& c : tabelle[d.Tabella].Coppie) {
                    // The first drawn number fixes v through extract a, the second fixes w through
                    // extract b. The swapped pair in Coppie covers the opposite assignment.
                    const int v = ia[static_cast<std::size_t>(c.A)], w = ib[static_cast<std::size_t>(c.B)];
                    if (InCampo(v, e) && InCampo(w, e))
                        k.Vinto(base + static_cast<std::size_t>((v - 1) * Variabili + w - 1), c.Righe);
                }
            }
        }
    return true;
}

// The numbers of wheels in order, a later wheel adding only what the earlier ones lack.
void Gruppo(const common::RecordEstrazione& r, std::initializer_list<int> ruote, std::vector<int>& g) {
    g.clear();
    // Marks the numbers of the wheels already finished. It is updated after the inner loop, so a
    // wheel is compared with the earlier ones and not with itself.
    std::array<bool, 91> visto{};
    for (int w : ruote) {
        const std::size_t inizio = g.size();
        for (int j = 0; j < 5; ++j) {
            const int x = r.Ruote[w - 1][j];
            if (x < 1 || x > 90 || visto[static_cast<std::size_t>(x)]) continue;
            g.push_back(x);
        }
        for (std::size_t i = inizio; i < g.size(); ++i) visto[static_cast<std::size_t>(g[i])] = true;
    }
}

// Counts the type-2 groups row by row. h and toccate are working space reused between calls, and h
// has to be all zeros whenever Riga starts.
struct ContaTipo2 {
    EsitoCicliMensili& e;
    std::array<int, 91> h{};
    std::vector<int> toccate;

    // For one row and group: the cells of the row that some group number plus v hits, by v.
    void Riga(const std::array<int, 5>& riga, const std::vector<int>& g, int a, int gruppo) {
        toccate.clear();
        for (int y : riga) {
            if (y < 1 || y > 90) continue;
            for (int x : g) {
                const int v = Inversa()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                // h[v] counts the cells of this row hit with variable v; the first touch records
                // v, so that the second loop visits just the entries in use instead of all 91.
                if (h[static_cast<std::size_t>(v)]++ == 0) toccate.push_back(v);
            }
        }
        for (int v : toccate) {
            const int hv = h[static_cast<std::size_t>(v)];
            // Reset before the range test: leaving it after the continue would carry the counts of
            // excluded variables into the next row.
            h[static_cast<std::size_t>(v)] = 0;
            if (!InCampo(v, e)) continue;
            const std::size_t av = static_cast<std::size_t>((a - 1) * Variabili + v - 1);
            // For an algorithm and variable there are 4 groups of 5 hit counts. With a = 2, v = 3,
            // group 1 and two hits, av is 92 and the index (92 * 4 + 1) * 5 + 1 = 1846.
            ++e.Esiti[(av * 4 + static_cast<std::size_t>(gruppo)) * 5 + static_cast<std::size_t>(hv - 1)];
            // Totali follows the whole group alone; the three pairs of a triple are kept in Esiti
            // and do not influence the ranking.
            if (gruppo == 0) ++e.Totali[av];
        }
    }
};

} // namespace

bool EstrazioneSelezionata(const CalendarioMensile& c, bool perMese, int mese, int indice, std::int32_t n) {
    const auto i = static_cast<std::size_t>(n);
    // The month takes precedence over the index. Without a month, a positive index picks that
    // monthly draw, and 0 or less the last draw of the month.
    if (perMese) return c.MeseEstrazione[i] == mese;
    if (indice > 0) return c.IndiceMensile[i] == indice;
    return c.FineMese[i] != 0;
}

std::vector<std::int32_t> EstrazioniVerifica(const CalendarioMensile& cal, std::int32_t n, bool perMese, int mese,
                                             bool dalMeseSuccessivo, int colpi) {
    std::vector<std::int32_t> prese;
    int meseVerifica = 0;
    if (dalMeseSuccessivo) {
        // By month, the wanted month is the selected one plus one; otherwise it is taken from draw
        // n. December gives 13, which wraps to 1.
        meseVerifica = (perMese ? mese : cal.MeseEstrazione[static_cast<std::size_t>(n)]) + 1;
        if (meseVerifica == 13) meseVerifica = 1;
    }
    bool presa = !dalMeseSuccessivo;
    for (std::int32_t k = n + 1; k <= cal.NumeroEstrazioni() && static_cast<int>(prese.size()) < colpi; ++k) {
        // Skips ahead to the first draw of the following month. From there presa stays true and
        // the month is no longer tested, so a window longer than the month runs on into the next
        // ones.
        if (!presa && cal.MeseEstrazione[static_cast<std::size_t>(k)] != meseVerifica) continue;
        presa = true;
        prese.push_back(k);
    }
    // Holds fewer than colpi draws, possibly none, when the calendar ends first; callers check the
    // size.
    return prese;
}

Famiglia FamigliaDi(const ParametriCicliMensili& p) {
    // The type-2 choices are settled first, so Sorte and Addendi have no effect on them. Addendi
    // is not looked at for Sorte 3 either.
    if (p.Tipo == TipoAlgoritmi::Terzine) return Famiglia::Terzine;
    if (p.Tipo == TipoAlgoritmi::Coppie) return Famiglia::Coppie;
    if (p.Sorte == 1) {
        if (p.Addendi == 1) return Famiglia::Ambata1;
        if (p.Addendi == 2) return Famiglia::Ambata2;
        if (p.Addendi == 3) return Famiglia::Ambata3;
        return Famiglia::Nessuna;
    }
    if (p.Sorte == 2) {
        if (p.Addendi == 1) return Famiglia::Ambo1;
        if (p.Addendi == 2) return Famiglia::Ambo2;
        return Famiglia::Nessuna;
    }
    if (p.Sorte == 3) return Famiglia::Terno;
    return Famiglia::Nessuna;
}

// Expects e1 < e2, both within 1..55; the table answers -1 for other orders, and there is no check
// on the range.
int IndiceCoppiaEstratti(int e1, int e2) { return Num().Coppia[static_cast<std::size_t>(e1)][static_cast<std::size_t>(e2)]; }
int IndiceTernaEstratti(int e1, int e2, int e3) {
    return Num().Terna[static_cast<std::size_t>((e1 * 56 + e2) * 56 + e3)];
}
int IndiceCoppia(int i, int j) {
    // The guard also covers swapped or equal wheels, giving 0, which is never the number of a
    // pair.
    if (i < 1 || j > 11 || i >= j) return 0;
    return Num().CoppiaRuote[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}
int IndiceTerzina(int i, int j, int k) {
    if (i < 1 || k > 11 || i >= j || j >= k) return 0;
    return Num().Terzina[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
}
bool RuoteCoppia(int a, int& i, int& j) {
    // A search over the 55 pairs is the inverse of IndiceCoppia. On success the reference
    // parameters are left at the matching wheels with i < j; on failure both are set to 0.
    for (i = 1; i <= 10; ++i)
        for (j = i + 1; j <= 11; ++j)
            if (IndiceCoppia(i, j) == a) return true;
    i = j = 0;
    return false;
}
bool RuoteTerzina(int a, int& i, int& j, int& k) {
    // Same scheme over the 165 triples. As numbering starts at 1, a = 0 matches nothing and the
    // function returns false.
    for (i = 1; i <= 9; ++i)
        for (j = i + 1; j <= 10; ++j)
            for (k = j + 1; k <= 11; ++k)
                if (IndiceTerzina(i, j, k) == a) return true;
    i = j = k = 0;
    return false;
}

std::size_t DimensioneTabella(Famiglia f) {
    // Sizes match the index formulas used in counting and listing: Ambo1, the largest, takes 1485
    // * 90 * 90 = 12028500 counters per table. For the type-2 families CercaAlgoritmiMensili sizes
    // its tables itself.
    switch (f) {
    case Famiglia::Ambata1: return 55 * Variabili;
    case Famiglia::Ambata2: return CoppieEstratti * Variabili;
    case Famiglia::Ambata3:
    case Famiglia::Terno: return static_cast<std::size_t>(TerneEstratti) * Variabili;
    case Famiglia::Ambo1: return static_cast<std::size_t>(CoppieEstratti) * Variabili * Variabili;
    case Famiglia::Ambo2: return static_cast<std::size_t>(CoppieEstratti) * CoppieEstratti;
    case Famiglia::Terzine: return 165 * Variabili;
    case Famiglia::Coppie: return 55 * Variabili;
    default: return 0;
    }
}

int SogliaFamiglia(Famiglia f, int m) {
    // The threshold is the maximum less a fifth, a sixth or a tenth: for a maximum of 12, Ambata1
    // gives 9.6, hence 10, and a terno 10.8, hence 11. From a maximum of 1 upwards the result is
    // at least 1.
    const int divisore = f == Famiglia::Ambata1 ? 5 : f == Famiglia::Ambata2 ? 6 : 10;
    return vb::CInt(static_cast<double>(m) - static_cast<double>(m) / divisore);
}

RifiutoRicerca RifiutoRuoteCicliMensili(const ParametriCicliMensili& p) {
    int ruote = 0;
    // Wheels are 1..11, so slot 0 of the array is ignored. An empty message in the result means
    // the choice is accepted.
    for (int i = 1; i <= 11; ++i) ruote += p.RuoteCalcolo[static_cast<std::size_t>(i)] ? 1 : 0;
    if (ruote == 0) return {"E' necessario selezionare almeno una ruota!", false};
    if (p.Tipo == TipoAlgoritmi::Terzine && ruote < 3)
        return {"Per gli algoritmi di tipo 2 (terzine) è necessario selezionare almeno 3 ruote!", false};
    if (p.Tipo == TipoAlgoritmi::Coppie && ruote < 2)
        return {"Per gli algoritmi di tipo 2 (coppie) è necessario selezionare almeno 2 ruote!", false};
    return {};
}

RifiutoRicerca RifiutoCicliMensili(const ParametriCicliMensili& p) {
    // The first failing check is the one reported. The second member of the result is true when
    // the variable is at fault, and the search passes it on in RifiutoVariabile.
    if (auto r = RifiutoRuoteCicliMensili(p); !r.Messaggio.empty()) return r;
    if (p.Inizio < p.PrimaNazionale && p.RuotaGioco == 11)
        return {"Non è possibile calcolare algoritmi per la ruota NZ antecedenti il mese di maggio 2005!", false};
    if (p.Variabile < 0 || p.Variabile > 90) return {"Variabile errata!", true};
    if (p.Tipo == TipoAlgoritmi::Tipo1 && p.Sorte == 2 && p.Variabile == 0 && p.Addendi == 2)
        return {"Per la ricerca impostata è necessario scegliere una variabile fissa comune!", true};
    // A cycle without colpi has nothing to be judged against.
    if (p.Colpi < 1) return {"Il numero dei colpi deve essere almeno 1!", false};
    if (p.RuotaGioco < 1 || p.RuotaGioco > 11) return {"E' necessario selezionare la ruota di gioco!", false};
    return {};
}

EsitoCicliMensili CercaAlgoritmiMensili(std::span<const common::RecordEstrazione> archivio,
                                        const CalendarioMensile& cal, const ParametriCicliMensili& p,
                                        const AvanzamentoCicli& avanzamento) {
    EsitoCicliMensili e;
    const RifiutoRicerca rifiuto = RifiutoCicliMensili(p);
    if (!rifiuto.Messaggio.empty()) {
        e.Rifiuto = rifiuto.Messaggio;
        e.RifiutoVariabile = rifiuto.Variabile;
        return e;
    }
    e.PrimaVariabile = p.Variabile > 0 ? p.Variabile : 1;
    e.UltimaVariabile = p.Variabile > 0 ? p.Variabile : 90;
    e.Tipologia = FamigliaDi(p);
    const std::size_t dim = DimensioneTabella(e.Tipologia);
    if (e.Tipologia == Famiglia::Terzine || e.Tipologia == Famiglia::Coppie) {
        // Totali has one counter per algorithm and variable, Esiti twenty, 4 groups by 5 hit
        // counts: for triples, 14850 and 297000 entries.
        const std::size_t algoritmi = e.Tipologia == Famiglia::Terzine ? 165 : 55;
        e.Totali.assign(algoritmi * Variabili, 0);
        e.Esiti.assign(algoritmi * Variabili * 4 * 5, 0);
    } else {
        e.Esiti.assign(dim, 0);
        e.Totali.assign(dim, 0);
    }

    // Kept in ascending order, which the nested loops below pass on to IndiceCoppia and
    // IndiceTerzina; these return 0 for any other order.
    std::vector<int> elencoRuote;
    for (int i = 1; i <= 11; ++i)
        if (p.RuoteCalcolo[static_cast<std::size_t>(i)]) elencoRuote.push_back(i);

    const std::int32_t ultima = std::min<std::int32_t>(static_cast<std::int32_t>(archivio.size()), cal.NumeroEstrazioni());
    // Every cycle's table is kept: "Ambo" with one addend counts after the walk.
    std::vector<TabellaVerifica> tabelle;
    std::vector<BaseAmbo> basiAmbo;
    std::int32_t giudicata = 0; // the last draw the walk reached
    ContaTipo2 tipo2{e, {}, {}};
    std::vector<int> g0, g1, g2, g3;
    bool inCiclo = false;
    for (std::int32_t n = std::max<std::int32_t>(p.Inizio, 1); n <= ultima; ++n) {
        giudicata = n;
        if (avanzamento && !avanzamento(n, e.CicliTrovati)) {
            e.Interrotta = true;
            e.Righe1.clear();
            return e;
        }
        if (!EstrazioneSelezionata(cal, p.PerMese, p.Mese, p.Indice, n)) {
            inCiclo = false;
            continue;
        }
        // The first selected draw after an unselected one opens a cycle. Its window depends on
        // that draw alone, so the other draws of the run reuse the table.
        if (!inCiclo) {
            inCiclo = true;
            ++e.CicliTrovati;
            tabelle.emplace_back().Riempi(archivio, cal, p, n);
        }
        // Taken after the emplace_back above, which may reallocate the vector and would invalidate
        // an earlier reference.
        const TabellaVerifica& tabella = tabelle.back();
        const auto& rec = archivio[static_cast<std::size_t>(n - 1)];
        if (p.Tipo == TipoAlgoritmi::Tipo1) {
            // Cleared at each selected draw, so unchosen wheels read as 0. After the walk it still
            // holds the last base draw, and the listing below depends on that.
            e.EstrattiBase.fill(0);
            for (int w : elencoRuote)
                for (int j = 0; j < 5; ++j) e.EstrattiBase[static_cast<std::size_t>((w - 1) * 5 + j + 1)] = rec.Ruote[w - 1][j];
            if (e.Tipologia == Famiglia::Ambo1)
                basiAmbo.push_back({e.EstrattiBase, tabelle.size() - 1});
            else
                ContaTipo1(e.Tipologia, e.EstrattiBase, tabella, e, Contatore{e.Esiti, e.Totali});
        } else if (p.Tipo == TipoAlgoritmi::Coppie) {
            for (std::size_t x = 0; x < elencoRuote.size(); ++x)
                for (std::size_t y = x + 1; y < elencoRuote.size(); ++y) {
                    const int i = elencoRuote[x], j = elencoRuote[y];
                    // Both wheels of the pair form one set, so a number they share is not counted
                    // twice in a row.
                    Gruppo(rec, {i, j}, g0);
                    for (const auto& riga : tabella.Righe) tipo2.Riga(riga, g0, IndiceCoppia(i, j), 0);
                }
        } else {
            for (std::size_t x = 0; x < elencoRuote.size(); ++x)
                for (std::size_t y = x + 1; y < elencoRuote.size(); ++y)
                    for (std::size_t z = y + 1; z < elencoRuote.size(); ++z) {
                        const int i = elencoRuote[x], j = elencoRuote[y], k = elencoRuote[z];
                        const int a = IndiceTerzina(i, j, k);
                        // Group 0 is the whole triple, groups 1 to 3 its pairs in the order a "D"
                        // key uses.
                        Gruppo(rec, {i, j, k}, g0);
                        Gruppo(rec, {i, j}, g1);
                        Gruppo(rec, {i, k}, g2);
                        Gruppo(rec, {j, k}, g3);
                        for (const auto& riga : tabella.Righe) {
                            tipo2.Riga(riga, g0, a, 0);
                            tipo2.Riga(riga, g1, a, 1);
                            tipo2.Riga(riga, g2, a, 2);
                            tipo2.Riga(riga, g3, a, 3);
                        }
                    }
        }
        // By month, the walk goes on to the month's last draw, so the final cycle is judged in
        // full; otherwise it ends at the first draw of the last cycle.
        const bool fine = p.PerMese ? (cal.FineMese[static_cast<std::size_t>(n)] != 0 && e.CicliTrovati == p.Cicli)
                                    : e.CicliTrovati == p.Cicli;
        if (fine) break;
    }
    if (!basiAmbo.empty()) {
        // The walk is over by now, so the callback receives the last draw reached again, and
        // InterrottaDopoIlCammino tells this stop from one during the walk.
        auto continua = [&] { return !avanzamento || avanzamento(giudicata, e.CicliTrovati); };
        if (!ContaAmbo1(basiAmbo, tabelle, e, Contatore{e.Esiti, e.Totali}, continua)) {
            e.Interrotta = e.InterrottaDopoIlCammino = true;
            e.Righe1.clear();
            return e;
        }
    }

    const auto& num = Num();
    // The last base draw decides what is listed for type 1: a combination counted earlier is left
    // out when one of its extracts is 0 there.
    const auto& E = e.EstrattiBase;
    if (e.Tipologia == Famiglia::Terzine || e.Tipologia == Famiglia::Coppie) {
        // Type 2 ranks on Totali, the winning rows, while type 1 further down ranks on Esiti. A
        // maximum of 0 means nothing was hit, and the list stays empty.
        for (auto t : e.Totali) e.Massimo = std::max<int>(e.Massimo, t);
        if (e.Massimo == 0) return e;
        e.Soglia = SogliaFamiglia(e.Tipologia, e.Massimo);
        const int algoritmi = e.Tipologia == Famiglia::Terzine ? 165 : 55;
        for (int a = 1; a <= algoritmi; ++a)
            for (int v = e.PrimaVariabile; v <= e.UltimaVariabile; ++v) {
                const std::size_t av = static_cast<std::size_t>((a - 1) * Variabili + v - 1);
                if (e.Totali[av] < e.Soglia) continue;
                RigaTipo2 r;
                r.Algoritmo = a;
                r.V = v;
                r.Totale = e.Totali[av];
                // av * 20 is the start of group 0, so the row shows how often the whole group hit
                // one to five numbers.
                for (std::size_t h = 0; h < 5; ++h) r.Esiti[h] = e.Esiti[av * 20 + h];
                e.Righe2.push_back(r);
                if (e.Tipologia == Famiglia::Coppie) {
                    ++e.QuantiPerAlgoritmo[static_cast<std::size_t>(a)];
                    ++e.QuantiPerVariabile[static_cast<std::size_t>(v)];
                }
            }
        return e;
    }

    for (auto t : e.Esiti) e.Massimo = std::max<int>(e.Massimo, t);
    if (e.Massimo == 0) return e;
    e.Soglia = SogliaFamiglia(e.Tipologia, e.Massimo);
    auto riga = [&](std::size_t i, RigaTipo1 r) {
        // Since the threshold is at least 1, combinations that never won are dropped here,
        // including the variables outside the chosen range that the loops below still visit.
        if (e.Esiti[i] < e.Soglia) return;
        r.Frequenza = e.Esiti[i];
        r.Quantita = e.Totali[i];
        e.Righe1.push_back(r);
    };
    switch (e.Tipologia) {
    case Famiglia::Ambata1:
        for (int a = 1; a <= 55; ++a)
            if (E[a])
                for (int v = 1; v <= Variabili; ++v)
                    riga(static_cast<std::size_t>((a - 1) * Variabili + v - 1), {a, 0, 0, 0, v, 0, 0, 0});
        break;
    case Famiglia::Ambata2:
        for (int a = 1; a <= 54; ++a)
            if (E[a])
                for (int b = a + 1; b <= 55; ++b)
                    if (E[b])
                        for (int v = 1; v <= Variabili; ++v)
                            riga(static_cast<std::size_t>(num.Coppia[a][b] * Variabili + v - 1), {a, b, 0, 0, v, 0, 0, 0});
        break;
    // Both families use three extracts and one variable, so they share index and listing; what
    // differs is how ContaTipo1 filled the counters.
    case Famiglia::Ambata3:
    case Famiglia::Terno:
        for (int a = 1; a <= 53; ++a)
            if (E[a])
                for (int b = a + 1; b <= 54; ++b)
                    if (E[b])
                        for (int c = b + 1; c <= 55; ++c)
                            if (E[c]) {
                                const std::size_t base = static_cast<std::size_t>(IndiceTernaEstratti(a, b, c)) * Variabili;
                                for (int v = 1; v <= Variabili; ++v)
                                    riga(base + static_cast<std::size_t>(v - 1), {a, b, c, 0, v, 0, 0, 0});
                            }
        break;
    case Famiglia::Ambo1:
        for (int a = 1; a <= 54; ++a)
            if (E[a])
                for (int b = a + 1; b <= 55; ++b)
                    if (E[b]) {
                        const std::size_t base = static_cast<std::size_t>(num.Coppia[a][b]) * Variabili * Variabili;
                        for (int v = 1; v <= Variabili; ++v)
                            for (int w = 1; w <= Variabili; ++w)
                                riga(base + static_cast<std::size_t>((v - 1) * Variabili + w - 1), {a, b, 0, 0, v, w, 0, 0});
                    }
        break;
    // The two pairs are walked independently, so an algorithm and its mirror image appear as
    // separate rows. The fixed variable is written to both V and W, which ChiaveAlgoritmo puts at
    // columns 9 and 15.
    case Famiglia::Ambo2:
        for (int a = 1; a <= 54; ++a)
            if (E[a])
                for (int b = a + 1; b <= 55; ++b)
                    if (E[b])
                        for (int c = 1; c <= 54; ++c)
                            if (E[c])
                                for (int d = c + 1; d <= 55; ++d)
                                    if (E[d])
                                        riga(static_cast<std::size_t>(num.Coppia[a][b]) * CoppieEstratti +
                                                 static_cast<std::size_t>(num.Coppia[c][d]),
                                             {a, b, c, d, e.PrimaVariabile, e.PrimaVariabile, 0, 0});
        break;
    default:
        break;
    }
    return e;
}

} // namespace forecast::brenvoli
