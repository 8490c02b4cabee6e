#pragma once
// Integral and reduced Lotto systems of up to 40 chosen numbers: the development of the
// chosen numbers in schede of three to six numbers, either every combination (integral) or
// the greedy lexicographic selection in which no two schede share a group of g numbers
// (reduced). The list is kept compact, k bytes a scheda, since the largest request holds
// 3,838,380 sestine.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace bets {

inline constexpr int MaxNumeriSistema = 40;
inline constexpr int MinSviluppo = 3;
inline constexpr int MaxSviluppo = 6;

// The text of one scheda as the lists show it: each number right-aligned in two
// characters, joined by "." (" 3.17.45").
std::string TestoScheda(std::span<const std::uint8_t> numeri);
// The same text appended to testo, for reports that hold millions of schede.
void AggiungiTestoScheda(std::string& testo, std::span<const std::uint8_t> numeri);

// The schede of a development, in the order they were listed, k numbers each, ascending.
class ElencoSchede {
public:
    ElencoSchede() = default;
    explicit ElencoSchede(int k) : k_(k) {}

    int Sviluppo() const { return k_; }
    std::size_t size() const { return k_ == 0 ? 0 : numeri_.size() / static_cast<std::size_t>(k_); }
    bool empty() const { return numeri_.empty(); }
    std::span<const std::uint8_t> operator[](std::size_t i) const {
        return {numeri_.data() + i * static_cast<std::size_t>(k_), static_cast<std::size_t>(k_)};
    }
    std::string Testo(std::size_t i) const { return TestoScheda((*this)[i]); }

    void Aggiungi(std::span<const std::uint8_t> scheda) { numeri_.insert(numeri_.end(), scheda.begin(), scheda.end()); }
    void Riserva(std::size_t schede) { numeri_.reserve(schede * static_cast<std::size_t>(k_)); }
    void clear() { numeri_.clear(); }
    std::size_t Byte() const { return numeri_.capacity(); }

private:
    int k_ = 0;
    std::vector<std::uint8_t> numeri_;
};

// Called now and then with the candidates walked so far and their total C(n, k);
// returning false stops the development, keeping the schede found so far.
using ProgressoSistema = std::function<bool(std::uint64_t esaminate, std::uint64_t totale)>;

struct RisultatoSistema {
    int Sviluppo = 0;                 // k
    int Garanzia = 0;                 // g, 0 for "Integrale"
    std::uint64_t QuantiIntegrale = 0; // candidates walked: C(n, k) once complete
    std::uint64_t QuantiRidotto = 0;   // schede listed
    bool Interrotto = false;
    ElencoSchede Schede;
};

// C(n, k) as a 64-bit count (n up to 90 for k up to 6; 0 when k > n).
std::uint64_t Combinazioni(int n, int k);

// Develops the chosen numbers (ascending, distinct, at most MaxNumeriSistema of them) in
// schede of k (3 to 6) numbers; garanzia 0 for the integral system, else g (2 to k - 1)
// for the reduced one. Fewer numbers than k give an empty list. Throws
// std::invalid_argument on numbers, k or g out of those bounds.
RisultatoSistema SviluppaSistema(std::span<const int> numeri, int k, int garanzia,
                                 const ProgressoSistema& progresso = {});

} // namespace bets
