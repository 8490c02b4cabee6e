/*
 * Finds which algorithms, computed on the draws where a spy came out, best foretell the numbers of
 * the following draws. A case draw yields a window of outcomes, and each algorithm's value on the
 * case draw is looked up in it and added to that algorithm's counters, which are then ranked.
 * CercaAlgoritmiSpia does this for one spy with plain counters; CercaAlgoritmiSpie shares windows
 * among many spies and counts in packed words, block by block. CercaAlgoritmiAbbinati uses the
 * packed form to score companions of a capogioco. Both ways must agree on the listing order, which
 * decides ties.
 */
#include "common/SoloCalcolo.h"
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace forecast::strivon {

namespace {

using algoritmi::AlgoDifferenza;
using algoritmi::AlgoProdotto;
using algoritmi::AlgoSomma;
using algoritmi::TipoSpia;

constexpr int Ruote = 11, Posti = 5;
// The constants are 0 to 89.
constexpr int Costanti = 90;
constexpr int Operazioni = 3; // sum, difference, product
constexpr char Operatori[Operazioni] = {'+', '-', 'x'};

// Counters of one spy value: constant algorithms by (wheel, position, constant, operation),
// two-place algorithms by (wheel, position, wheel, position, operation).
struct Contatori {
    // The order of declaration matters: each Quantita vector takes its size from the Presenze
    // vector built just before it.
    std::vector<std::int32_t> PresenzeC, QuantitaC, PresenzeD, QuantitaD;
    Contatori()
        : PresenzeC(Ruote * Posti * Costanti * Operazioni), QuantitaC(PresenzeC.size()),
          PresenzeD(Ruote * Posti * Ruote * Posti * Operazioni), QuantitaD(PresenzeD.size()) {}
    // All arguments count from 0. Wheel 1, position 2, constant 5, operation 1 gives ((1 * 5 + 2)
    // * 90 + 5) * 3 + 1 = 1906.
    static std::size_t IndiceC(int w, int p, int c, int op) {
        return static_cast<std::size_t>(((w * Posti + p) * Costanti + c) * Operazioni + op);
    }
    // The table has room for every pair of wheels, though only pairs with w1 below w2 are counted
    // and listed.
    static std::size_t IndiceD(int w1, int p1, int w2, int p2, int op) {
        return static_cast<std::size_t>((((w1 * Posti + p1) * Ruote + w2) * Posti + p2) * Operazioni + op);
    }
};

// What came out in a case's colpi: whether each number 0..90 came out, and how often.
struct FinestraColpi {
    // Index 0 stays at zero in both arrays, so looking up an algorithm worth 0 adds nothing and
    // needs no test.
    std::array<std::uint8_t, 91> Uscito{};
    std::array<std::int32_t, 91> Sortite{};
};

bool Ammessa(const common::RecordEstrazione& e, const common::Filtro& filtro) {
    return filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
}

// A missing number (a wheel not drawn that day) is no outing of the spy, nor half of a sum or
// difference: a silent wheel, whose 0s make the date mode's spy 0 (90 for a difference), is
// never a case.
bool SpiaSullaRuota(const std::uint8_t* n, TipoSpia tipo, const std::array<bool, 6>& posizioni, int valore) {
    // The positions matter only for a spy number; a sum or difference may come from any two places
    // of the wheel.
    if (tipo == TipoSpia::Numero) {
        for (int p = 0; p < Posti; ++p)
            if (n[p] != 0 && n[p] == valore && posizioni[static_cast<std::size_t>(p + 1)]) return true;
        return false;
    }
    // Ten pairs per wheel, the earlier place first; the order matters to a difference, which wraps
    // by 90 instead of going negative, so 5 less 8 is 87.
    for (int i = 0; i < Posti; ++i)
        for (int j = i + 1; j < Posti; ++j) {
            if (n[i] == 0 || n[j] == 0) continue;
            const int r = tipo == TipoSpia::Somma ? AlgoSomma(n[i], n[j]) : AlgoDifferenza(n[i], n[j]);
            if (r == valore) return true;
        }
    return false;
}

// The colpi window of case d: the accepted draws after it, up to fine, on the game wheels and
// valid positions. A game wheel not drawn that day brings out nothing: its 0s are no outing, so
// an algorithm worth 0 is never a hit.
void RiempiFinestra(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                    const ParametriRicercaSpia& par, std::int32_t d, std::int32_t fine, FinestraColpi& f) {
    f = FinestraColpi{};
    int letti = 0;
    // The window closes at fine even if fewer than par.Colpi draws were read. A case on the last
    // draw has an empty window: it still counts as a case but gives no algorithm a hit.
    for (std::int32_t s = d + 1; s <= fine && letti < par.Colpi; ++s) {
        const common::RecordEstrazione& e = archivio[static_cast<std::size_t>(s - 1)];
        if (!Ammessa(e, filtro)) continue;
        ++letti;
        for (int r = 1; r <= Ruote; ++r) {
            if (!par.RuoteGioco[static_cast<std::size_t>(r)]) continue;
            for (int p = 1; p <= Posti; ++p) {
                if (!par.PosizioniValide[static_cast<std::size_t>(p)]) continue;
                // The cap at 90 keeps the index inside the arrays.
                const int x = std::min<int>(e.Ruote[r - 1][p - 1], 90);
                if (x == 0) continue;
                // A number drawn on two game wheels in the window has Uscito 1 and Sortite 2: one
                // presence for the case, two outings.
                f.Uscito[static_cast<std::size_t>(x)] = 1;
                ++f.Sortite[static_cast<std::size_t>(x)];
            }
        }
    }
}

// Adds one case's result for an algorithm worth r, from 0 to 90. The presence grows by at most 1
// per case, the quantity by every outing.
void Conta(std::int32_t& presenze, std::int32_t& quantita, const FinestraColpi& f, int r) {
    quantita += f.Sortite[static_cast<std::size_t>(r)];
    presenze += f.Uscito[static_cast<std::size_t>(r)];
}

void ContaCaso(const std::uint8_t (&t)[11][5], const FinestraColpi& f, Contatori& k) {
    for (int w = 0; w < Ruote; ++w)
        for (int p = 0; p < Posti; ++p) {
            const int x = t[w][p];
            for (int c = 0; c < Costanti; ++c) {
                Conta(k.PresenzeC[Contatori::IndiceC(w, p, c, 0)], k.QuantitaC[Contatori::IndiceC(w, p, c, 0)], f,
                      AlgoSomma(x, c));
                // Less 0 would repeat plus 0, and times 1 would too, while times 0 says nothing
                // about the place. Those slots exist in the table but stay at zero, and Elenca
                // skips them by the same conditions.
                if (c > 0)
                    Conta(k.PresenzeC[Contatori::IndiceC(w, p, c, 1)], k.QuantitaC[Contatori::IndiceC(w, p, c, 1)], f,
                          AlgoDifferenza(x, c));
                if (c > 1)
                    Conta(k.PresenzeC[Contatori::IndiceC(w, p, c, 2)], k.QuantitaC[Contatori::IndiceC(w, p, c, 2)], f,
                          AlgoProdotto(x, c));
            }
        }
    // Two-place algorithms always join different wheels, the lower one first, so each pair of
    // places is met once and a difference is taken in that direction only.
    for (int w1 = 0; w1 < Ruote - 1; ++w1)
        for (int p1 = 0; p1 < Posti; ++p1)
            for (int w2 = w1 + 1; w2 < Ruote; ++w2)
                for (int p2 = 0; p2 < Posti; ++p2) {
                    const int a = t[w1][p1], b = t[w2][p2];
                    const int valori[Operazioni] = {AlgoSomma(a, b), AlgoDifferenza(a, b), AlgoProdotto(a, b)};
                    for (int op = 0; op < Operazioni; ++op) {
                        const std::size_t i = Contatori::IndiceD(w1, p1, w2, p2, op);
                        Conta(k.PresenzeD[i], k.QuantitaD[i], f, valori[op]);
                    }
                }
}

// The part shared by all the algorithms of one spy; the positions move from indices 1 to 5 to the
// mask's 0 to 4.
algoritmi::Algoritmo Base(TipoSpia tipo, const std::array<bool, 6>& posizioni, int valore) {
    algoritmi::Algoritmo a;
    a.Tipo = tipo;
    a.ValoreSpia = valore;
    for (int p = 0; p < Posti; ++p) a.MascheraPosizioni[static_cast<std::size_t>(p)] = posizioni[static_cast<std::size_t>(p + 1)];
    return a;
}

void Elenca(const Contatori& k, const ParametriRicercaSpia& par, int valore, std::vector<RigaAlgoritmoSpia>& righe) {
    const algoritmi::Algoritmo base = Base(par.Tipo, par.PosizioniSpia, valore);
    auto aggiungi = [&](std::int32_t presenze, std::int32_t quantita, int p1, int w1, char op, int p2, int w2, int c) {
        // Algorithms that never hit are not listed.
        if (quantita <= 0) return;
        RigaAlgoritmoSpia r;
        r.Algoritmo = base;
        r.Algoritmo.Posizione1 = p1;
        r.Algoritmo.Ruota1 = w1;
        r.Algoritmo.Operazione = op;
        r.Algoritmo.Posizione2 = p2;
        r.Algoritmo.Ruota2 = w2;
        r.Algoritmo.Costante = c;
        r.Presenze = presenze;
        r.Quantita = quantita;
        righe.push_back(r);
    };
    for (int w = 0; w < Ruote; ++w)
        for (int p = 0; p < Posti; ++p)
            for (int c = 0; c < Costanti; ++c)
                for (int op = 0; op < Operazioni; ++op) {
                    if ((op == 1 && c < 1) || (op == 2 && c < 2)) continue;
                    const std::size_t i = Contatori::IndiceC(w, p, c, op);
                    // Zeros for the second position and wheel mark an algorithm with a constant.
                    aggiungi(k.PresenzeC[i], k.QuantitaC[i], p + 1, w + 1, Operatori[op], 0, 0, c);
                }
    for (int passo = 0; passo < 2; ++passo) // sums and differences first, then products
        for (int w1 = 0; w1 < Ruote - 1; ++w1)
            for (int p1 = 0; p1 < Posti; ++p1)
                for (int w2 = w1 + 1; w2 < Ruote; ++w2)
                    for (int p2 = 0; p2 < Posti; ++p2)
                        for (int op = passo == 0 ? 0 : 2; op < (passo == 0 ? 2 : 3); ++op) {
                            const std::size_t i = Contatori::IndiceD(w1, p1, w2, p2, op);
                            aggiungi(k.PresenzeD[i], k.QuantitaD[i], p1 + 1, w1 + 1, Operatori[op], p2 + 1, w2 + 1, 0);
                        }
    // Rows equal in both counts keep the order in which the loops above added them. Disposizione
    // numbers its ranks by the same loops, so a change of order here must be made there too.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaAlgoritmoSpia& a, const RigaAlgoritmoSpia& b) {
        return a.Presenze != b.Presenze ? a.Presenze > b.Presenze : a.Quantita > b.Quantita;
    });
}

} // namespace

bool CercaAlgoritmiSpia(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                        const ParametriRicercaSpia& par, int valore, EsitoValoreSpia& esito,
                        const ContinuaRicerca& continua) {
    esito = EsitoValoreSpia{};
    esito.Valore = valore;
    const std::int32_t fine = std::min<std::int32_t>(par.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(par.Periodo.Inizio, 1);
    Contatori k;
    auto estrazione = [&](std::int32_t d) -> const common::RecordEstrazione& {
        return archivio[static_cast<std::size_t>(d - 1)];
    };
    for (std::int32_t d = fine; d >= inizio; --d) {
        // continua is asked at each draw, before the filter; when it says no, the partial counts
        // are dropped and the caller gets an empty result with false.
        if (continua && !continua(d)) {
            esito = EsitoValoreSpia{};
            return false;
        }
        const common::RecordEstrazione& caso = estrazione(d);
        if (!Ammessa(caso, filtro)) continue;
        // The limit is checked before the draw is searched, so SortiteSpia does not take in
        // outings beyond the last case kept.
        if (par.Sortite > 0 && esito.CasiTrovati >= par.Sortite) break;
        bool eCaso = false;
        for (int g = 1; g <= Ruote; ++g) {
            if (!par.RuoteRicerca[static_cast<std::size_t>(g)] || !SpiaSullaRuota(caso.Ruote[g - 1], par.Tipo, par.PosizioniSpia, valore))
                continue;
            // Each searched wheel showing the spy is an outing, but only the first opens the case:
            // a spy on two wheels of one draw gives SortiteSpia 2 and CasiTrovati 1, and the
            // algorithms are counted once.
            ++esito.SortiteSpia;
            if (eCaso) continue;
            eCaso = true;
            ++esito.CasiTrovati;
            FinestraColpi f;
            RiempiFinestra(archivio, filtro, par, d, fine, f);
            ContaCaso(caso.Ruote, f, k);
        }
    }
    Elenca(k, par, valore, esito.Righe);
    return true;
}

// Expects rows already ranked, best first. With soloPari only those level with the first in both
// counts pass: presences 9, 9, 8 with equal quantities give two rows even if quante is 3.
std::vector<RigaAlgoritmoSpia> MiglioriRighe(const std::vector<RigaAlgoritmoSpia>& righe, std::size_t quante,
                                             bool soloPari) {
    std::vector<RigaAlgoritmoSpia> migliori;
    for (const RigaAlgoritmoSpia& r : righe) {
        if (migliori.size() == quante) break;
        if (soloPari && !migliori.empty() &&
            (r.Presenze != migliori.front().Presenze || r.Quantita != migliori.front().Quantita))
            break;
        migliori.push_back(r);
    }
    return migliori;
}

// The wheel counts from 1. A number spy gives the five numbers in order of place; a sum or
// difference gives ten values, pairs 1-2, 1-3 and so on. Repeated values are kept, and so are the
// zeros of a wheel not drawn.
std::vector<int> SpieDelGiorno(const common::RecordEstrazione& estrazione, int ruota, TipoSpia tipo) {
    const std::uint8_t* n = estrazione.Ruote[ruota - 1];
    std::vector<int> valori;
    if (tipo == TipoSpia::Numero) {
        valori.assign(n, n + Posti);
        return valori;
    }
    for (int i = 0; i < Posti; ++i)
        for (int j = i + 1; j < Posti; ++j)
            valori.push_back(tipo == TipoSpia::Somma ? AlgoSomma(n[i], n[j]) : AlgoDifferenza(n[i], n[j]));
    return valori;
}

namespace {

// The many-spy walk keeps the algorithms in an order that suits the work on a draw: per place
// the 90 sums, 89 differences and 88 products with a constant (the first two are runs of the
// window's vector, rotated), then the 1,375 two-place sums, differences and products. Each slot
// knows its algorithm and its rank in the listing order, which breaks ties.
constexpr int PerPosto = 90 + 89 + 88;
// 55 pairs of different wheels times 25 pairs of positions.
constexpr int Coppie = 1375;
// 55 places of 267 slots take the first 14,685, and three runs of 1,375 bring the total to 18,810.
constexpr int BaseCoppie = Ruote * Posti * PerPosto;
constexpr int NumeroAlgoritmi = BaseCoppie + 3 * Coppie;

// A case's hit on one algorithm packed in one word: the presence above, the quantity below, so
// that sums of hits rank on (presences, quantities) as one number.
constexpr int BitPresenza = 40;
// One presence with two outings is 2^40 + 2. Words add up without unpacking as long as the
// quantities stay below 2^40, and a plain comparison puts 3 presences with 3 outings above 2
// presences with 9.
constexpr std::uint64_t MascheraQuantita = (std::uint64_t{1} << BitPresenza) - 1;

struct Posto {
    // Rango is the place in the order of Elenca, not the slot's index: the third algorithm listed
    // for the first place is less 1, whose slot is 90.
    std::int32_t Rango = 0;
    std::int8_t P1 = 0, W1 = 0, P2 = 0, W2 = 0, C = 0;
    char Op = '+';
};

const std::vector<Posto>& Disposizione() {
    // Built once at first use and shared read-only by later calls.
    static const std::vector<Posto> posti = [] {
        std::vector<Posto> v(NumeroAlgoritmi);
        std::int32_t rango = 0;
        auto metti = [&](int i, int p1, int w1, char op, int p2, int w2, int c) {
            v[static_cast<std::size_t>(i)] = Posto{rango++, static_cast<std::int8_t>(p1), static_cast<std::int8_t>(w1),
                                                   static_cast<std::int8_t>(p2), static_cast<std::int8_t>(w2),
                                                   static_cast<std::int8_t>(c), op};
        };
        for (int w = 0; w < Ruote; ++w)
            for (int p = 0; p < Posti; ++p) {
                const int base = (w * Posti + p) * PerPosto;
                for (int c = 0; c < Costanti; ++c) {
                    // Slots of the second place start at 267: plus 5 is slot 272, less 1 is 357
                    // and times 2 is 446. ColpiPosto writes its hits in this same layout.
                    metti(base + c, p + 1, w + 1, '+', 0, 0, c);
                    if (c > 0) metti(base + 90 + c - 1, p + 1, w + 1, '-', 0, 0, c);
                    if (c > 1) metti(base + 179 + c - 2, p + 1, w + 1, 'x', 0, 0, c);
                }
            }
        for (int passo = 0; passo < 2; ++passo) {
            // j restarts in each pass and follows the loops of ColpiCoppie, so that a slot
            // describes the very pair whose hits are written there.
            int j = 0;
            for (int w1 = 0; w1 < Ruote - 1; ++w1)
                for (int p1 = 0; p1 < Posti; ++p1)
                    for (int w2 = w1 + 1; w2 < Ruote; ++w2)
                        for (int p2 = 0; p2 < Posti; ++p2, ++j) {
                            if (passo == 0) {
                                metti(BaseCoppie + j, p1 + 1, w1 + 1, '+', p2 + 1, w2 + 1, 0);
                                metti(BaseCoppie + Coppie + j, p1 + 1, w1 + 1, '-', p2 + 1, w2 + 1, 0);
                            } else {
                                metti(BaseCoppie + 2 * Coppie + j, p1 + 1, w1 + 1, 'x', p2 + 1, w2 + 1, 0);
                            }
                        }
        }
        return v;
    }();
    return posti;
}

// The window as packed hits per number 0..90.
void Impacca(const FinestraColpi& f, std::uint64_t (&h)[91]) {
    // A window whose Uscito is left at zero packs to bare quantities, which is how
    // CercaAlgoritmiAbbinati ranks on Sortite alone.
    for (std::size_t x = 0; x <= 90; ++x) h[x] = (std::uint64_t{f.Uscito[x]} << BitPresenza) | static_cast<std::uint64_t>(f.Sortite[x]);
}

// The hits of the 267 constant algorithms of a place holding x.
void ColpiPosto(int x, const std::uint64_t (&h)[91], std::uint64_t* out) {
    // x + c for c 0..89 is somma[x + c]; x - c for c 1..89 is differenza[c - x + 90].
    std::uint64_t somma[181], differenza[180];
    // Both arrays unroll the wrap at 90 so that a whole run can be copied without tests. Sum index
    // 91 is number 1; difference index 87 is 90 - 87 = 3, and index 90, a number less itself, is
    // 90.
    for (int i = 0; i <= 180; ++i) somma[i] = h[i <= 90 ? i : i - 90];
    for (int k = 0; k < 180; ++k) differenza[k] = h[k <= 89 ? 90 - k : 180 - k];
    // With x = 88, plus 5 reads index 93, which is number 3. In the next line the run for less 1
    // starts at 91 - x: for x = 10 that is index 81, number 9. With x from 0 to 90 both runs stay
    // inside their arrays.
    std::copy_n(somma + x, 90, out);
    std::copy_n(differenza + 91 - x, 89, out + 90);
    // Products do not follow each other in a run, so each is looked up on its own.
    for (int c = 2; c < Costanti; ++c) out[179 + c - 2] = h[AlgoProdotto(x, c)];
}

// The hits of the 1,375 two-place algorithms of one operation (0 sum, 1 difference, 2 product).
void ColpiCoppie(const std::uint8_t (&t)[11][5], const std::uint64_t (&h)[91], int op, std::uint64_t* out) {
    // j must advance exactly as in Disposizione, pair by pair.
    int j = 0;
    for (int w1 = 0; w1 < Ruote - 1; ++w1)
        for (int p1 = 0; p1 < Posti; ++p1)
            for (int w2 = w1 + 1; w2 < Ruote; ++w2)
                for (int p2 = 0; p2 < Posti; ++p2, ++j) {
                    const int a = t[w1][p1], b = t[w2][p2];
                    out[j] = h[op == 0 ? AlgoSomma(a, b) : op == 1 ? AlgoDifferenza(a, b) : AlgoProdotto(a, b)];
                }
}

// The hits of every algorithm on case draw t against its window.
void ColpiDelCaso(const std::uint8_t (&t)[11][5], const FinestraColpi& f, std::uint64_t* colpi) {
    // Fills all 18,810 slots, so colpi must have room for NumeroAlgoritmi words; earlier contents
    // are overwritten.
    std::uint64_t h[91];
    Impacca(f, h);
    for (int w = 0; w < Ruote; ++w)
        for (int p = 0; p < Posti; ++p) ColpiPosto(t[w][p], h, colpi + (w * Posti + p) * PerPosto);
    for (int op = 0; op < 3; ++op) ColpiCoppie(t, h, op, colpi + BaseCoppie + op * Coppie);
}

// The algorithms in blocks whose counters for every spy stay in the processor's cache: a few
// places at a time, then each two-place operation.
struct Blocco {
    // Slots from Da up to but not including A.
    int Da, A;
};
const std::vector<Blocco>& Blocchi() {
    static const std::vector<Blocco> blocchi = [] {
        constexpr int PostiPerBlocco = 4;
        std::vector<Blocco> b;
        // 55 places in groups of four make 14 blocks, the last with three places; the three pair
        // operations bring them to 17. Blocks start on a place's first slot and a pair block holds
        // one whole operation, as ColpiDelBlocco requires.
        for (int p = 0; p < Ruote * Posti; p += PostiPerBlocco)
            b.push_back({p * PerPosto, std::min(p + PostiPerBlocco, Ruote * Posti) * PerPosto});
        for (int op = 0; op < 3; ++op) b.push_back({BaseCoppie + op * Coppie, BaseCoppie + (op + 1) * Coppie});
        return b;
    }();
    return blocchi;
}

// Writes the hits of one block from the start of out, so slot i lands at i - b.Da. It handles
// three shapes: the whole layout, one pair operation, or a run of whole places.
void ColpiDelBlocco(const std::uint8_t (&t)[11][5], const std::uint64_t (&h)[91], const Blocco& b, std::uint64_t* out) {
    if (b.Da == 0 && b.A == NumeroAlgoritmi) {
        for (int i = 0; i < BaseCoppie; i += PerPosto) ColpiPosto(t[i / PerPosto / Posti][i / PerPosto % Posti], h, out + i);
        for (int op = 0; op < 3; ++op) ColpiCoppie(t, h, op, out + BaseCoppie + op * Coppie);
        return;
    }
    if (b.Da >= BaseCoppie) {
        ColpiCoppie(t, h, (b.Da - BaseCoppie) / Coppie, out);
        return;
    }
    for (int i = b.Da; i < b.A; i += PerPosto) {
        // Slot 1869 is place 7, that is wheel index 1 and position index 2.
        const int posto = i / PerPosto;
        ColpiPosto(t[posto / Posti][posto % Posti], h, out + (i - b.Da));
    }
}

// One algorithm's row from its slot and its packed counts.
RigaAlgoritmoSpia RigaDa(std::int32_t i, std::uint64_t conto, const algoritmi::Algoritmo& base) {
    const Posto& q = Disposizione()[static_cast<std::size_t>(i)];
    RigaAlgoritmoSpia r;
    r.Algoritmo = base;
    r.Algoritmo.Posizione1 = q.P1;
    r.Algoritmo.Ruota1 = q.W1;
    r.Algoritmo.Operazione = q.Op;
    r.Algoritmo.Posizione2 = q.P2;
    r.Algoritmo.Ruota2 = q.W2;
    r.Algoritmo.Costante = q.C;
    // Undoes the packing: presences from the high bits, quantity from the low 40.
    r.Presenze = static_cast<int>(conto >> BitPresenza);
    r.Quantita = static_cast<int>(conto & MascheraQuantita);
    return r;
}

// Ranking: more counts first, ties in listing order.
bool Precede(std::uint64_t contoA, std::int32_t a, std::uint64_t contoB, std::int32_t b) {
    const std::vector<Posto>& posti = Disposizione();
    // No two slots share a rank, so this is a strict order without ties, and sorting needs no
    // stability to repeat the listing order.
    return contoA != contoB ? contoA > contoB : posti[static_cast<std::size_t>(a)].Rango < posti[static_cast<std::size_t>(b)].Rango;
}

// The first quante rows of one spy's full list, as the one-spy search would rank them.
std::vector<RigaAlgoritmoSpia> PrimeRighe(const std::uint64_t* conti, const ParametriRicercaSpia& par,
                                          const SpiaCercata& voce, std::size_t quante) {
    std::vector<std::int32_t> scelti;
    // Slots without outings are left out, as in Elenca. Only the first n need to be in order,
    // hence the partial sort over the indices rather than over built rows.
    for (std::int32_t i = 0; i < NumeroAlgoritmi; ++i)
        if ((conti[i] & MascheraQuantita) > 0) scelti.push_back(i);
    const std::size_t n = std::min(quante, scelti.size());
    std::partial_sort(scelti.begin(), scelti.begin() + static_cast<std::ptrdiff_t>(n), scelti.end(),
                      [&](std::int32_t a, std::int32_t b) { return Precede(conti[a], a, conti[b], b); });
    const algoritmi::Algoritmo base = Base(par.Tipo, voce.PosizioniSpia, voce.Valore);
    std::vector<RigaAlgoritmoSpia> righe;
    for (std::size_t k = 0; k < n; ++k) righe.push_back(RigaDa(scelti[k], conti[scelti[k]], base));
    return righe;
}

} // namespace

std::vector<SpiaCercata> TuttiIValori(const ParametriRicercaSpia& parametri) {
    std::vector<SpiaCercata> voci;
    // A difference of 90 needs two equal numbers, and a wheel's five numbers are drawn without
    // repetition.
    const int ultimo = parametri.Tipo == TipoSpia::Differenza ? 89 : 90;
    for (int v = 1; v <= ultimo; ++v) voci.push_back(SpiaCercata{v, parametri.PosizioniSpia});
    return voci;
}

// Works in two phases. The first walks the draws once, noting for each case draw its window and
// the spies it belongs to; the second counts the algorithms over those cases. Each spy ends with
// the rows its own search would give, trimmed to quante. continua is asked only in the walk over
// the draws, and when it stops the work esiti is left empty.
bool CercaAlgoritmiSpie(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                        const ParametriRicercaSpia& par, std::span<const SpiaCercata> voci, std::size_t quante,
                        bool soloPari, std::vector<EsitoValoreSpia>& esiti, const ContinuaRicerca& continua) {
    if (voci.size() == 1) {
        // One spy gains nothing from sharing the windows, and its own walk is the cheaper one.
        ParametriRicercaSpia una = par;
        // The spy's own positions replace the shared ones, since the single search reads them from
        // its parameters.
        una.PosizioniSpia = voci[0].PosizioniSpia;
        esiti.assign(1, EsitoValoreSpia{});
        if (!CercaAlgoritmiSpia(archivio, filtro, una, voci[0].Valore, esiti[0], continua)) {
            esiti.clear();
            return false;
        }
        esiti[0].Righe = MiglioriRighe(esiti[0].Righe, quante, soloPari);
        return true;
    }
    esiti.assign(voci.size(), EsitoValoreSpia{});
    for (std::size_t v = 0; v < voci.size(); ++v) esiti[v].Valore = voci[v].Valore;
    const std::int32_t fine = std::min<std::int32_t>(par.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(par.Periodo.Inizio, 1);

    // First the cases: for each case draw, its window and the spies whose case it is.
    struct Caso {
        std::int32_t Estrazione;
        // Kept packed, because every block goes over all the cases again and would otherwise
        // rebuild each window.
        std::uint64_t Finestra[91];
        std::size_t Da, A; // its spies in spieCasi
    };
    std::vector<Caso> casi;
    std::vector<std::uint32_t> spieCasi;
    FinestraColpi f;
    for (std::int32_t d = fine; d >= inizio; --d) {
        if (continua && !continua(d)) {
            esiti.clear();
            return false;
        }
        const common::RecordEstrazione& caso = archivio[static_cast<std::size_t>(d - 1)];
        if (!Ammessa(caso, filtro)) continue;
        // Marks where this draw's spies begin in spieCasi; if nothing has been added by the end of
        // the loop, the draw is nobody's case and no window is built.
        const std::size_t primo = spieCasi.size();
        std::size_t finite = 0;
        for (std::size_t v = 0; v < voci.size(); ++v) {
            EsitoValoreSpia& e = esiti[v];
            // Each spy stops at its own limit while the others go on to older draws.
            if (par.Sortite > 0 && e.CasiTrovati >= par.Sortite) {
                ++finite;
                continue;
            }
            bool eCaso = false;
            // The loop does not stop at the first wheel, because SortiteSpia counts every wheel
            // showing the spy.
            for (int g = 1; g <= Ruote; ++g)
                if (par.RuoteRicerca[static_cast<std::size_t>(g)] &&
                    SpiaSullaRuota(caso.Ruote[g - 1], par.Tipo, voci[v].PosizioniSpia, voci[v].Valore)) {
                    ++e.SortiteSpia;
                    eCaso = true;
                }
            if (!eCaso) continue;
            ++e.CasiTrovati;
            spieCasi.push_back(static_cast<std::uint32_t>(v));
        }
        // By outings, once every spy has its cases the older draws have nothing to add.
        if (finite == voci.size()) break;
        if (spieCasi.size() == primo) continue;
        RiempiFinestra(archivio, filtro, par, d, fine, f);
        Caso c{d, {}, primo, spieCasi.size()};
        Impacca(f, c.Finestra);
        casi.push_back(c);
    }

    // Then the counts, block by block, each block's best rows kept per spy.
    std::vector<std::vector<std::pair<std::uint64_t, std::int32_t>>> migliori(voci.size());
    std::vector<std::uint64_t> conti, colpi;
    // A few spies' counters stay in the cache whole.
    static const std::vector<Blocco> tutti{{0, NumeroAlgoritmi}};
    // Both choices are long-lived vectors, so the loop runs over one of them without a copy.
    for (const Blocco& b : voci.size() <= 4 ? tutti : Blocchi()) {
        const auto larghezza = static_cast<std::size_t>(b.A - b.Da);
        // One row of counters per spy, cleared for each block; a spy's row starts at its index
        // times the block's width.
        conti.assign(voci.size() * larghezza, 0);
        colpi.resize(larghezza);
        for (const Caso& c : casi) {
            // The hits depend on the draw and not on the spy, so they are computed once per case
            // and then added to each spy having that case.
            ColpiDelBlocco(archivio[static_cast<std::size_t>(c.Estrazione - 1)].Ruote, c.Finestra, b, colpi.data());
            const std::uint64_t* h = colpi.data();
            for (std::size_t k = c.Da; k < c.A; ++k) {
                std::uint64_t* cv = conti.data() + spieCasi[k] * larghezza;
                for (std::size_t i = 0; i < larghezza; ++i) cv[i] += h[i];
            }
        }
        for (std::size_t v = 0; v < voci.size(); ++v) {
            auto& m = migliori[v];
            const std::uint64_t* cv = conti.data() + v * larghezza;
            for (std::size_t i = 0; i < larghezza; ++i) {
                if ((cv[i] & MascheraQuantita) == 0) continue;
                // From the place in the block to the slot in the whole layout, which Precede and
                // RigaDa expect.
                const auto indice = static_cast<std::int32_t>(b.Da + static_cast<int>(i));
                // Only rows that could still be among the first quante are kept.
                if (m.size() >= quante && !Precede(cv[i], indice, m.back().first, m.back().second)) continue;
                // m stays sorted best first and never grows beyond quante, so its last row is the
                // one to beat, across blocks as well.
                m.insert(std::upper_bound(m.begin(), m.end(), std::pair{cv[i], indice},
                                          [](const auto& a, const auto& x) { return Precede(a.first, a.second, x.first, x.second); }),
                         {cv[i], indice});
                if (m.size() > quante) m.pop_back();
            }
        }
    }
    for (std::size_t v = 0; v < voci.size(); ++v) {
        const algoritmi::Algoritmo base = Base(par.Tipo, voci[v].PosizioniSpia, voci[v].Valore);
        std::vector<RigaAlgoritmoSpia> righe;
        for (const auto& [conto, indice] : migliori[v]) righe.push_back(RigaDa(indice, conto, base));
        // The rows arrive already ranked; this step applies soloPari.
        esiti[v].Righe = MiglioriRighe(righe, quante, soloPari);
    }
    return true;
}

bool SpiaPresente(const common::RecordEstrazione& estrazione, const std::array<bool, 12>& ruote, TipoSpia tipo,
                  const std::array<bool, 6>& posizioni, int valore) {
    // The first ticked wheel showing the spy settles the answer; wheels count from 1 to 11.
    for (int g = 1; g <= Ruote; ++g)
        if (ruote[static_cast<std::size_t>(g)] && SpiaSullaRuota(estrazione.Ruote[g - 1], tipo, posizioni, valore)) return true;
    return false;
}

algoritmi::CodiceLetto LeggiCapogioco(std::string_view codice, const std::string& prefisso, const std::string& campi) {
    algoritmi::CodiceLetto letto;
    // This test comes first because the type is read from character 9 just below.
    if (codice.size() < 12) {
        letto.Rifiuto = prefisso + "capogioco mancante.";
        return letto;
    }
    const char tipo = codice[9];
    // Type 0 needs a code of exactly 17 characters, types 1 and 2 exactly 12; another type or
    // length is told as a missing capogioco without calling LeggiCodice.
    if ((tipo == '0' && codice.size() != 17) || ((tipo == '1' || tipo == '2') && codice.size() != 12) ||
        (tipo != '0' && tipo != '1' && tipo != '2')) {
        letto.Rifiuto = (campi.empty() ? std::string("Calcolo impossibile: ") : prefisso) + "capogioco mancante.";
        return letto;
    }
    letto = algoritmi::LeggiCodice(codice);
    const std::string aperto = "Calcolo impossibile: ";
    // When campi is given it takes the place of the usual opening: \"Calcolo impossibile: \"
    // followed by a reason becomes campi followed by the same reason. Messages that open otherwise
    // pass unchanged.
    if (!letto.Valido() && !campi.empty() && letto.Rifiuto.starts_with(aperto))
        letto.Rifiuto = campi + letto.Rifiuto.substr(aperto.size());
    return letto;
}

// Looks for algorithms whose value, computed on the case draw, later stands beside the capogioco's
// value on a game wheel. Every case adds its hits for the whole layout to punti, which is ranked
// once at the end.
bool CercaAlgoritmiAbbinati(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                            const ParametriRicercaSpia& par, const algoritmi::Algoritmo& capogioco, std::size_t quanti,
                            EsitoAbbinati& esito, const ContinuaRicerca& continua) {
    esito = EsitoAbbinati{};
    const std::int32_t ultima = static_cast<std::int32_t>(archivio.size());
    const std::int32_t fine = std::min(par.Periodo.Fine, ultima);
    const std::int32_t inizio = std::max<std::int32_t>(par.Periodo.Inizio, 1);
    std::array<bool, 6> posizioni{};
    // The mask applies only to a number spy; the other types take every position.
    for (std::size_t p = 1; p <= 5; ++p) posizioni[p] = capogioco.Tipo != TipoSpia::Numero || capogioco.MascheraPosizioni[p - 1];
    std::vector<std::uint64_t> punti(NumeroAlgoritmi), colpi(NumeroAlgoritmi);
    int casi = 0;
    for (std::int32_t d = fine; d >= inizio; --d) {
        if (continua && !continua(d)) {
            esito = EsitoAbbinati{};
            return false;
        }
        const common::RecordEstrazione& caso = archivio[static_cast<std::size_t>(d - 1)];
        if (!Ammessa(caso, filtro)) continue;
        if (par.Sortite > 0 && casi >= par.Sortite) break;
        if (!SpiaPresente(caso, par.RuoteRicerca, capogioco.Tipo, posizioni, capogioco.ValoreSpia)) continue;
        ++casi;
        const int valore = algoritmi::ValoreAlgoritmo(capogioco, caso.Ruote);
        // How many times each number stood beside the capogioco's value in the window.
        FinestraColpi compagni;
        // This window is the par.Colpi draws right after the case by number, without asking the
        // filter, and it may go past fine up to the end of the archive.
        for (std::int32_t k = d + 1; k <= d + par.Colpi && k <= ultima; ++k) {
            const common::RecordEstrazione& e = archivio[static_cast<std::size_t>(k - 1)];
            for (int w = 1; w <= Ruote; ++w) {
                if (!par.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                const std::uint8_t* n = e.Ruote[w - 1];
                for (int p = 0; p < Posti; ++p) {
                    // A capogioco worth 0 has no outings, since the zeros of a wheel not drawn are
                    // not numbers.
                    if (n[p] == 0 || n[p] != valore) continue;
                    ++esito.UsciteCapogioco;
                    // On a wheel with 5, 23, 41, 67, 88 and value 23, the numbers 5, 41, 67 and 88
                    // gain one each. Uscito is not touched, so the packed words hold points only.
                    for (int q = 0; q < Posti; ++q)
                        if (q != p && n[q] != 0) ++compagni.Sortite[static_cast<std::size_t>(std::min<int>(n[q], 90))];
                }
            }
        }
        ColpiDelCaso(caso.Ruote, compagni, colpi.data());
        for (std::size_t i = 0; i < NumeroAlgoritmi; ++i) punti[i] += colpi[i];
    }
    // PrimeRighe takes only the type from these parameters; the value and positions come from the
    // SpiaCercata.
    ParametriRicercaSpia base;
    base.Tipo = capogioco.Tipo;
    for (const RigaAlgoritmoSpia& r : PrimeRighe(punti.data(), base, SpiaCercata{capogioco.ValoreSpia, posizioni}, quanti)) {
        AlgoritmoAbbinato a;
        a.Algoritmo = r.Algoritmo;
        a.Punti = r.Quantita;
        // The share of the capogioco's outings, rounded to a whole number; in the default rounding
        // mode halves go to the even side, so 1 of 8 gives 12 and 3 of 8 gives 38. Without outings
        // it is 0, which avoids the division.
        a.Percentuale = esito.UsciteCapogioco > 0
                            ? static_cast<int>(std::nearbyint(r.Quantita * 100.0 / esito.UsciteCapogioco))
                            : 0;
        esito.Righe.push_back(a);
    }
    return true;
}

} // namespace forecast::strivon
