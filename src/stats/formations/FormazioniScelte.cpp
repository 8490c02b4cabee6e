/*
 * Finds the delay of many formations quickly by holding the draws as bits, 64 to a word with the
 * most recent first, so that a delay is simply the position of the first set bit.
 * PresenzeFormazioni builds that table once, and CercaFormazioniScelte then walks the k-subsets of
 * the numbers in lexicographic order. Consecutive subsets mostly differ in their last number
 * alone, so PrefissoFormazioni keeps the words worked out for the first k - 1 and must be told
 * through Nuovo whenever one of those changes.
 */
#include "stats/formations/FormazioniScelte.h"

#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace stats {

std::int32_t LimiteEstrazioniFormazioni(int k) { return k >= 10 ? 3000 : k == 9 ? 4500 : k == 8 ? 5500 : 10000; }

double FormazioniPossibili(int n, int k) {
    if (n < k || k < 0) return 0;
    double c = 1;
    // Multiplying before dividing keeps each step a whole binomial: for C(12, 10) the steps run 3,
    // 6, 10 and so on up to 66. The final rounding only clears what large values lose in a double.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return std::round(c);
}

std::string MigliaiaPunti(double valore) {
    std::string cifre = vb::Format(std::floor(std::max(0.0, valore)), "0");
    // Points go in from the right, so the positions still to come on the left do not shift:
    // 1234567 becomes 1234.567, then 1.234.567.
    for (int i = static_cast<int>(cifre.size()) - 3; i > 0; i -= 3) cifre.insert(static_cast<std::size_t>(i), ".");
    return cifre;
}

PresenzeFormazioni::PresenzeFormazioni(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                       std::int32_t limite) {
    std::vector<NumeriEstrazione> lette;
    NumeriEstrazione numeri;
    // Walking back from the end makes index 0 the most recent draw. Draws that cannot be read take
    // no place and do not count towards limite.
    for (std::int32_t d = std::min(fine, archivio.Conta());
         d >= std::max<std::int32_t>(inizio, 1) && static_cast<std::int32_t>(lette.size()) < limite; --d)
        if (archivio.Leggi(d, numeri)) lette.push_back(numeri);
    caricate_ = static_cast<std::int32_t>(lette.size());
    parole_ = (lette.size() + 63) / 64;
    // There are 91 rows so that a number is its own row index. At least one word per row is
    // allocated even when no draw was loaded.
    bit_.assign(91 * std::max<std::size_t>(parole_, 1), 0);
    // Draw 70 back, for example, is bit 6 of word 1.
    for (std::size_t k = 0; k < lette.size(); ++k)
        for (std::uint8_t x : lette[k]) bit_[x * parole_ + k / 64] |= std::uint64_t{1} << (k % 64);
}

std::uint64_t PresenzeFormazioni::SoloCaricate(std::uint64_t parola, std::size_t w) const {
    // With 70 draws loaded the last word keeps its low 6 bits. A multiple of 64 must skip the
    // mask, which would be 0 and would clear a full word. The mask matters because Almeno answers
    // all ones for a sorte below 1.
    if (w + 1 == parole_ && caricate_ % 64 != 0) parola &= (std::uint64_t{1} << (caricate_ % 64)) - 1;
    return parola;
}

namespace {

// The hits of k numbers per draw of word w, as a binary counter: one bit plane a digit.
struct PianiColpi {
    // Plane b holds bit b of each draw's count, so four planes count up to 15, enough for ten
    // numbers.
    std::uint64_t c[4] = {0, 0, 0, 0};
    // The draws whose count is at least sorte.
    std::uint64_t Almeno(int sorte) const {
        if (sorte < 1) return ~std::uint64_t{0};
        // Compares 64 counts with sorte at once, from the highest digit: uguale marks the draws
        // still level, maggiore those already above. For sorte 5 (0101) and a count of 6 (0110),
        // the draw stays level until digit 1, where it has a 1 against a 0 and passes to maggiore.
        std::uint64_t maggiore = 0, uguale = ~std::uint64_t{0};
        for (int b = 3; b >= 0; --b) {
            if ((sorte >> b) & 1) {
                uguale &= c[b];
            } else {
                maggiore |= uguale & c[b];
                uguale &= ~c[b];
            }
        }
        return maggiore | uguale;
    }
};

PianiColpi Piani(const PresenzeFormazioni& p, const int* numeri, int k, std::size_t w) {
    PianiColpi piani;
    for (int i = 0; i < k; ++i) {
        // Adds one number's presences to 64 counters together, as a ripple carry: the XOR is the
        // new digit and the AND the carry. A count of 3 (011) plus 1 clears planes 0 and 1 and
        // sets plane 2.
        std::uint64_t riporto = p.Parola(numeri[i], w);
        for (std::uint64_t& piano : piani.c) {
            const std::uint64_t t = piano & riporto;
            piano ^= riporto;
            riporto = t;
        }
    }
    return piani;
}

} // namespace

std::uint64_t PresenzeFormazioni::ColpiteAlmeno(const int* numeri, int k, int sorte, std::size_t w) const {
    return SoloCaricate(Piani(*this, numeri, k, w).Almeno(sorte), w);
}

std::int32_t PresenzeFormazioni::Ritardo(const int* numeri, int k, int sorte) const {
    if (sorte < 1) return 0;
    // More hits than numbers never come: the walk would cover every loaded draw.
    if (sorte > k) return caricate_;
    // The first word with a hit settles the delay, its lowest set bit being the most recent hit:
    // bit 6 of word 1 gives 64 + 6 = 70 draws since.
    for (std::size_t w = 0; w < parole_; ++w)
        if (const std::uint64_t colpite = ColpiteAlmeno(numeri, k, sorte, w))
            return static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(colpite)));
    return caricate_;
}

namespace {

// The formations that share their first k - 1 numbers share their walk: for that prefix,
// word by word as the walks reach it, the draws holding at least sorte of its numbers and
// those holding at least sorte - 1; the last number then adds one test per word.
class PrefissoFormazioni {
public:
    PrefissoFormazioni(const PresenzeFormazioni& presenze, int sorte) : p_(presenze), sorte_(sorte) {
        almeno_.resize(presenze.Parole());
        quasi_.resize(presenze.Parole());
    }
    // Keeps the pointer and not a copy, so the array must outlive its use here. Resetting pronte_
    // is what discards the words of the previous prefix.
    void Nuovo(const int* numeri, int quanti) {
        numeri_ = numeri;
        quanti_ = quanti;
        pronte_ = 0;
    }
    std::int32_t Ritardo(int ultimo) {
        for (std::size_t w = 0; w < p_.Parole(); ++w) {
            // Each walk starts at word 0 and stops at its first hit, so words become ready
            // strictly in order. A later formation with the same prefix reuses them and works out
            // new ones only if it walks further.
            if (w == pronte_) {
                const PianiColpi piani = Piani(p_, numeri_, quanti_, w);
                almeno_[w] = p_.SoloCaricate(piani.Almeno(sorte_), w);
                quasi_[w] = p_.SoloCaricate(piani.Almeno(sorte_ - 1), w);
                ++pronte_;
            }
            // A draw hits when the prefix alone reaches sorte, or when it is one short and the
            // last number is in the draw.
            if (const std::uint64_t colpite = almeno_[w] | (quasi_[w] & p_.Parola(ultimo, w)))
                return static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(colpite)));
        }
        return p_.Caricate();
    }

private:
    const PresenzeFormazioni& p_;
    int sorte_;
    const int* numeri_ = nullptr;
    int quanti_ = 0;
    std::size_t pronte_ = 0;
    std::vector<std::uint64_t> almeno_, quasi_;
};

} // namespace

std::string FormazioneTrovata::Testo() const {
    std::string t;
    for (int i = 0; i < K; ++i) t += (i ? "." : "") + vb::ADestra(Numeri[static_cast<std::size_t>(i)], 2);
    return t;
}

EsitoFormazioniScelte CercaFormazioniScelte(
    const PresenzeFormazioni& presenze, const std::vector<int>& numeri, int k, int sorte, std::int32_t ritardoMinimo,
    const std::function<bool(double esaminate, const std::vector<FormazioneTrovata>& trovate)>& ogni,
    std::size_t massimoTrovate) {
    EsitoFormazioniScelte esito;
    const int g = static_cast<int>(numeri.size());
    // The fixed arrays hold ten positions, hence the bound on k. A refused call returns an empty
    // result with Esaminate at 0.
    if (k < 1 || k > 10 || g < k) return esito;
    std::array<int, 10> indice{};
    for (int i = 0; i < k; ++i) indice[static_cast<std::size_t>(i)] = i;
    std::array<int, 10> scelta{};
    std::uint64_t contatore = 0;
    PrefissoFormazioni prefisso(presenze, std::max(sorte, 1));
    int cambiato = 0; // the first position that changed since the last formation
    // Only the pointer is stored, so scelta may still be unfilled. For k = 1 this is the only
    // call, as the test inside the loop then never holds.
    prefisso.Nuovo(scelta.data(), k - 1);
    while (true) {
        for (int i = 0; i < k; ++i)
            scelta[static_cast<std::size_t>(i)] = numeri[static_cast<std::size_t>(indice[static_cast<std::size_t>(i)])];
        ++contatore;
        // When only the last position moved, the prefix words remain valid and are kept.
        if (cambiato <= k - 2) prefisso.Nuovo(scelta.data(), k - 1);
        // A sorte below 1 or above k is settled without a walk, with the same answers as
        // PresenzeFormazioni::Ritardo.
        const std::int32_t ritardo = sorte < 1   ? 0
                                     : sorte > k ? presenze.Caricate()
                                                 : prefisso.Ritardo(scelta[static_cast<std::size_t>(k - 1)]);
        if (ritardo >= ritardoMinimo) {
            FormazioneTrovata f;
            f.K = k;
            f.Ritardo = ritardo;
            for (int i = 0; i < k; ++i)
                f.Numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(scelta[static_cast<std::size_t>(i)]);
            esito.Trovate.push_back(f);
            if (esito.Trovate.size() >= massimoTrovate) {
                esito.Troppe = true;
                break;
            }
        }
        if (contatore % 10000 == 0 && ogni && !ogni(static_cast<double>(contatore), esito.Trovate)) {
            esito.Interrotta = true;
            break;
        }
        // The next k-subset in lexicographic order.
        int i = k - 1;
        while (i >= 0 && indice[static_cast<std::size_t>(i)] == g - k + i) --i;
        // Every position is at its highest value, so the last formation has been examined.
        if (i < 0) break;
        cambiato = i;
        ++indice[static_cast<std::size_t>(i)];
        // The positions after the moved one restart right behind it: with 5 numbers and k = 3,
        // indexes 0, 3, 4 are followed by 1, 2, 3.
        for (int j = i + 1; j < k; ++j) indice[static_cast<std::size_t>(j)] = indice[static_cast<std::size_t>(j - 1)] + 1;
    }
    esito.Esaminate = static_cast<double>(contatore);
    return esito;
}

} // namespace stats
