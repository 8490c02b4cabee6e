#pragma once
// A money amount in euro with four fixed decimals, as the bet windows and the stake
// marking hold stakes: sums and comparisons are exact, so 0.10 + 0.20 is 0.30. The amounts
// stop at the ends of the range the runtime's currency holds (about 922 thousand billion
// euro): an absurd stake typed in a box, or a sum or product of such stakes, shows as the
// largest amount instead of wrapping round to a negative one.
#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace bets {

class Importo {
public:
    constexpr Importo() = default;
    // Whole ten-thousandths of a euro.
    static constexpr Importo Unita(std::int64_t unita) { return Importo(unita); }
    static constexpr Importo Centesimi(std::int64_t centesimi) { return Importo(centesimi * 100); }
    // A double taken to four decimals, halves to even, as the runtime's currency conversion.
    static Importo Da(double euro);

    constexpr std::int64_t Unita() const { return unita_; }
    double Euro() const { return static_cast<double>(unita_) / 10000.0; }
    // "0,40", "1.234,50": Italian separators, two decimals.
    std::string Testo() const;
    // "€ 0,00", "€ 1.234,50": the amount as the windows show it beside the euro sign, the one
    // format of every total and caption, so no window mixes "0.00" and "2,50".
    std::string TestoEuro() const { return "€ " + Testo(); }

    constexpr Importo operator+(Importo o) const {
        std::int64_t u = 0;
        return Importo(__builtin_add_overflow(unita_, o.unita_, &u) ? Estremo(unita_ < 0) : u);
    }
    constexpr Importo operator-(Importo o) const {
        std::int64_t u = 0;
        return Importo(__builtin_sub_overflow(unita_, o.unita_, &u) ? Estremo(unita_ < 0) : u);
    }
    // The amount taken n times (a stake per ambo by the ambi of a scheda).
    constexpr Importo operator*(std::int64_t n) const {
        std::int64_t u = 0;
        return Importo(__builtin_mul_overflow(unita_, n, &u) ? Estremo((unita_ < 0) != (n < 0)) : u);
    }
    constexpr Importo& operator+=(Importo o) { return *this = *this + o; }
    constexpr Importo& operator-=(Importo o) { return *this = *this - o; }
    constexpr auto operator<=>(const Importo&) const = default;

private:
    constexpr explicit Importo(std::int64_t unita) : unita_(unita) {}
    static constexpr std::int64_t Estremo(bool negativo) {
        return negativo ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    std::int64_t unita_ = 0;
};

} // namespace bets
