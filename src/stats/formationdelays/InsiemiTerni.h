#pragma once

// The sets of a few numbers of a group whose terni add up the most, which bound the terni
// among the numbers still to come in a formation search more closely than the best set of
// the whole group: the numbers a search can still take seldom hold it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stats::ritformazioni {

// The positions of one group as a set of indexes below 128.
struct Bits {
    std::uint64_t w[2]{};
    void Metti(int i) { w[i >> 6] |= std::uint64_t{1} << (i & 63); }
    Bits operator&(const Bits& o) const { return {{w[0] & o.w[0], w[1] & o.w[1]}}; }
    Bits& operator&=(const Bits& o) {
        w[0] &= o.w[0];
        w[1] &= o.w[1];
        return *this;
    }
    int Conta() const { return std::popcount(w[0]) + std::popcount(w[1]); }
    bool Vuoto() const { return (w[0] | w[1]) == 0; }
    // The indexes above i.
    static Bits Oltre(int i) {
        Bits b;
        if (i < 63) {
            b.w[0] = ~std::uint64_t{0} << (i + 1);
            b.w[1] = ~std::uint64_t{0};
        } else if (i < 127) {
            b.w[1] = ~std::uint64_t{0} << (i - 63);
        }
        return b;
    }
    // The indexes up to i.
    static Bits FinoA(int i) {
        Bits b;
        if (i < 0) return b;
        if (i < 63) {
            b.w[0] = (std::uint64_t{1} << (i + 1)) - 1;
        } else {
            b.w[0] = ~std::uint64_t{0};
            b.w[1] = i >= 127 ? ~std::uint64_t{0} : (std::uint64_t{1} << (i - 63)) - 1;
        }
        return b;
    }
    // The lowest and the highest index; the set is not empty.
    int Primo() const { return w[0] != 0 ? std::countr_zero(w[0]) : 64 + std::countr_zero(w[1]); }
    int Ultimo() const { return w[1] != 0 ? 127 - std::countl_zero(w[1]) : 63 - std::countl_zero(w[0]); }
    void Togli(int i) { w[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
    bool Ha(int i) const { return (w[i >> 6] >> (i & 63)) & 1u; }
    static Bits Di(const std::vector<int>& posizioni) {
        Bits b;
        for (int i : posizioni) b.Metti(i);
        return b;
    }
    // Every index of o is here too.
    bool Contiene(const Bits& o) const { return ((o.w[0] & ~w[0]) | (o.w[1] & ~w[1])) == 0; }
    friend bool operator==(const Bits&, const Bits&) = default;
    friend bool operator<(const Bits& a, const Bits& b) { return a.w[1] != b.w[1] ? a.w[1] < b.w[1] : a.w[0] < b.w[0]; }
};


// The sets of r numbers of a group, greatest sum of their terni first: every set of more than
// `oltre` is listed, so no r numbers among given positions add up to more than the first
// listed set they hold or, holding none, than oltre.
struct ElencoInsiemi {
    std::int32_t oltre = 0;
    std::vector<std::int32_t> valori;
    std::vector<Bits> posti;
    // By position, the listed sets that hold it.
    std::vector<std::vector<std::int32_t>> valoriCon;
    std::vector<std::vector<Bits>> postiCon;
    // By pair of positions (a * n + b), the most a set of r holding both adds up to.
    std::vector<std::int32_t> coppie;
    bool Vuoto() const { return valori.empty(); }
};

// How far a search for the lists goes: the greatest terni it starts from, the sets of one size
// it goes on from and those it may meet on the way (each met once from each of its subsets
// listed), and the sets a list keeps; and the fewest formations a walk must hold for a search
// to make the lists, which take a tenth of a second or so (ottine of 90 candidates and
// smaller walks are bounded as soon without them).
struct LimitiInsiemi {
    std::size_t terne = 16384;
    std::size_t livello = 60000;
    std::size_t candidati = 400000;
    std::size_t elenco = 16384;
    double formazioni = 1e11;
};

// The lists of sizes 5 up to `fino` (at most 7) for a group of n positions (at most 96) whose
// terni are f[(a * n + b) * n + c]; by size, and empty where that size or one below it would
// hold too many sets to list (most terni alike at the top, a short period).
std::vector<ElencoInsiemi> InsiemiMigliori(const std::int32_t* f, int n, int fino, const LimitiInsiemi& limiti = {});

// The most r numbers among `dentro` can add up to, from the list of r (or its sets holding
// one position): the first listed set they hold. The scan stops, giving the value it stands
// at, where that is below `serve` (nothing can reach it then) or after a few thousand sets.
std::int32_t MassimoTra(const std::vector<std::int32_t>& valori, const std::vector<Bits>& posti, std::int32_t oltre,
                        const Bits& dentro, std::int64_t serve);

} // namespace stats::ritformazioni
