// Val, the rounding conversions and the integer operators.
#include "vb/vb.h"
#include "vb/vb_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vb {

namespace {

// Reads a text as Val does: blanks, tabs and line feeds are invisible everywhere.
class Scanner {
public:
    // Keeps only a view, so the text has to outlive the scanner.
    explicit Scanner(std::string_view text) : text_(text) {}
    // Moves past blanks for good and returns '\0' at the end, which is no digit, sign or letter,
    // so the reading loops stop there.
    char Peek() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    // Steps over the character Peek just returned; without a Peek first it could step over a blank
    // instead.
    void Next() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "&H"/"&O" digits: a 16-bit signed value when it fits 16 bits, else 32-bit signed.
double RadixNumber(Scanner& s, int radix) {
    std::uint64_t v = 0;
    // The test against radix ends octal digits at 8 or 9: "&O18" gives 1. No digits at all gives
    // 0.
    for (int digit; (digit = DigitValue(s.Peek())) >= 0 && digit < radix; s.Next()) {
        v = v * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so v is below 2^32 before the next multiplication and cannot
        // overflow 64 bits.
        if (v > 0xFFFFFFFFu) throw Overflow{};
    }
    // &HFFFF gives -1 and &H8000 gives -32768, while &H10000 gives 65536 and &HFFFFFFFF gives -1.
    if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

double RoundHalfEven(double x) {
    double f = std::floor(x);
    double diff = x - f;
    // A tie goes up only from an odd floor: 2.5 stays 2, 3.5 becomes 4, and -2.5 (floor -3)
    // becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
    return f;
}

template <typename T>
T RoundTo(double value) {
    double r = RoundHalfEven(value);
    // Tested after rounding, so 32767.4 fits 16 bits and 32767.5 does not. The negated form also
    // refuses NaN, which fails both comparisons.
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max())) throw Overflow{};
    return static_cast<T>(r);
}

} // namespace

double Val(std::string_view text) {
    Scanner s(text);
    char c = s.Peek();
    if (c == '&') {
        s.Next();
        char prefix = s.Peek();
        int radix = (prefix == 'H' || prefix == 'h') ? 16 : (prefix == 'O' || prefix == 'o') ? 8 : 0;
        if (radix == 0) return 0;
        s.Next();
        return RadixNumber(s, radix);
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        s.Next();
    }
    detail::Decimal d;
    long point = 0;
    bool seenPoint = false;
    for (;; s.Next()) {
        c = s.Peek();
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (IsDigit(c)) {
            // Leading zeros are not stored, as Decimal requires: "0.05" leaves digits "5" and
            // point -1, "007" leaves "7" and point 1.
            if (d.digits.empty() && c == '0') {
                if (seenPoint) --point; // a leading zero after the point
            } else {
                d.digits += c;
                if (!seenPoint) ++point;
            }
        } else {
            break;
        }
    }
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        s.Next();
        bool expNegative = false;
        c = s.Peek();
        if (c == '+' || c == '-') {
            expNegative = c == '-';
            s.Next();
        }
        long exponent = 0;
        // Stops growing at 999999 at most, but still consumes the remaining digits.
        for (; IsDigit(c = s.Peek()); s.Next())
            if (exponent < 100000) exponent = exponent * 10 + (c - '0');
        point += expNegative ? -exponent : exponent;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.point = static_cast<int>(std::clamp(point, -1000000L, 1000000L));
    double value = detail::ToDouble(d);
    // "-0" gives plain 0, not a negative zero.
    return negative && value != 0 ? -value : value;
}

std::int16_t CInt(double value) { return RoundTo<std::int16_t>(value); }
std::int32_t CLng(double value) { return RoundTo<std::int32_t>(value); }

// Empty both when Val itself overflows ("1d999") and when the number passes 32 bits
// ("3000000000"); a text without a number gives 0.
std::optional<std::int32_t> ValLng(std::string_view text) {
    try {
        return CLng(Val(text));
    } catch (const Overflow&) {
        return std::nullopt;
    }
}

// Halves go to even before the clamp. limite must be non-negative and within 32 bits, and a text
// beyond the double range still throws Overflow.
std::int32_t ValArrotondato(std::string_view text, double limite) {
    return static_cast<std::int32_t>(std::clamp(Round(Val(text)), -limite, limite));
}

// The cast drops the fraction toward zero: 2.9 gives 2, -2.9 gives -2.
std::int32_t ValTroncato(std::string_view text, double limite) {
    return static_cast<std::int32_t>(std::clamp(Val(text), -limite, limite));
}

double Round(double value, int digits) {
    if (digits < 0) throw InvalidArgument{};
    if (!std::isfinite(value)) return value;
    // From 1E+15 the 15-digit text has no fraction left; such doubles are near integers.
    if (std::fabs(value) >= 1e15) return digits == 0 ? RoundHalfEven(value) : value;
    // Rounding the decimal digits, not the binary value, makes 2.675 (stored slightly lower) a
    // true tie, giving 2.68. The digits carry no sign, so it is put back at the end.
    detail::Decimal d = detail::ToDecimal15(value);
    detail::RoundDecimal(d, digits, true);
    double r = detail::ToDouble(d);
    return value < 0 && r != 0 ? -r : r;
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

// Operands are rounded first, then the quotient is truncated: 7.5 and 2 give 8 / 2 = 4.
std::int32_t IntDiv(double a, double b) {
    std::int32_t x = CLng(a), y = CLng(b);
    if (y == 0) throw DivisionByZero{};
    if (x == std::numeric_limits<std::int32_t>::min() && y == -1) throw Overflow{};
    return x / y;
}

std::int32_t Mod(double a, double b) {
    std::int32_t x = CLng(a), y = CLng(b);
    if (y == 0) throw DivisionByZero{};
    // Every remainder by -1 is 0, and the smallest int32 % -1 is undefined in C++. Otherwise the
    // result takes the dividend's sign: -7 and 3 give -1.
    if (y == -1) return 0;
    return x % y;
}

} // namespace vb
