// The decimal form of doubles the number rules round and print on.
#include "vb/vb.h"
#include "vb/vb_internal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vb::detail {

namespace {
// Keeps the form the other functions count on: no trailing zero, and zero as empty digits with
// point 0.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}
} // namespace

// The digits read as 0.digits times ten to the point: 123.45 gives "12345" with point 3. The sign
// is dropped, so callers must add it; infinities and NaN come out as zero.
Decimal ToDecimal15(double value) {
    Decimal d;
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value)) return d;
    char buf[40];
    // "d.ddddddddddddddde+XX": 15 significant digits, correctly rounded, locale-free.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = text.find('e');
    d.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    // The scientific form has one digit before its point and Decimal has none, hence the + 1.
    d.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    StripTrailingZeros(d);
    return d;
}

// keep is how many leading digits survive. 0.125 to two decimals keeps "12" and drops a lone 5:
// halfEven leaves 0.12, otherwise it becomes 0.13.
void RoundDecimal(Decimal& d, int decimals, bool halfEven) {
    long keep = static_cast<long>(d.point) + decimals;
    if (d.digits.empty() || keep >= static_cast<long>(d.digits.size())) return;
    // The value is below a tenth of the last place kept, so it can't round up. With keep == 0 the
    // first digit still decides: 0.5 can become 1.
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    auto k = static_cast<std::size_t>(keep);
    char next = d.digits[k];
    bool moreAfter = k + 1 < d.digits.size(); // digits never end in '0'
    bool prevOdd = k > 0 && (d.digits[k - 1] - '0') % 2 == 1;
    bool up = next > '5' || (next == '5' && (moreAfter || !halfEven || prevOdd));
    d.digits.resize(k);
    if (up) {
        std::size_t i = k;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        // All kept digits were nines: 9.99 to one decimal turns "99" into "00", then "100" with
        // point 2, that is 10.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[i - 1] += 1;
        }
    }
    // Cutting or carrying can leave zeros at the end, as 1.04 to one decimal leaves "10".
    StripTrailingZeros(d);
}

double ToDouble(const Decimal& d) {
    if (d.digits.empty() || d.point < -400) return 0;
    if (d.point > 310) throw Overflow{};
    std::string text = d.digits + "e" + std::to_string(d.point - static_cast<long>(d.digits.size()));
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The same error reports too large and too small; the sign of the point tells them apart.
    if (res.ec == std::errc::result_out_of_range) {
        if (d.point > 0) throw Overflow{};
        return 0;
    }
    if (!std::isfinite(value)) throw Overflow{};
    return value;
}

// Writes the magnitude only. Below 1E-4 or from 1E15 up it uses an exponent of at least two
// digits, as in 1E-05.
std::string NumberText(double value, bool leadingZero, char decimalPoint) {
    Decimal d = ToDecimal15(value);
    if (d.digits.empty()) return "0";
    const std::string& g = d.digits;
    int exponent = d.point - 1;
    if (exponent < -4 || exponent >= 15) {
        std::string text(1, g[0]);
        if (g.size() > 1) text += decimalPoint + g.substr(1);
        int a = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (a < 10) text += '0';
        return text + std::to_string(a);
    }
    if (d.point <= 0)
        return (leadingZero ? "0" : "") + std::string(1, decimalPoint) +
               std::string(static_cast<std::size_t>(-d.point), '0') + g;
    auto p = static_cast<std::size_t>(d.point);
    if (p >= g.size()) return g + std::string(p - g.size(), '0');
    return g.substr(0, p) + decimalPoint + g.substr(p);
}

} // namespace vb::detail
