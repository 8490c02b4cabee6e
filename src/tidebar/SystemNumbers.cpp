/*
 * Converts between doubles and text for the property pages, with two readings of differing
 * strictness. TextNumber rewrites the comma-decimal text into the point-decimal form that
 * from_chars takes and refuses leftovers, while LeadingNumber takes whatever number the text
 * starts with.
 */
#include "tidebar/SystemNumbers.h"

#include "vb/vb.h"

#include <cctype>
#include <charconv>

namespace tidebar {

namespace {
constexpr char kDecimal = ',';
constexpr char kThousands = '.';
} // namespace

std::string NumberText(double value) { return vb::Format(value, "", true); }

std::optional<double> TextNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool digits = false, decimals = false;
    // "1.234,5" becomes "1234.5"; a point after the comma, or a second comma, ends the scan and is
    // refused below.
    for (; i < text.size(); ++i) {
        char ch = text[i];
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            plain += ch;
            digits = true;
        } else if (ch == kThousands && !decimals) {
            continue; // grouping only
        } else if (ch == kDecimal && !decimals) {
            plain += '.';
            decimals = true;
        } else {
            break;
        }
    }
    // Refuses a lone sign or comma, and guarantees that plain is not empty for the front() call
    // below.
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        std::size_t firstDigit = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
        // Without exponent digits i stays on the "E", so "5E+" fails the whole-text test.
        if (j > firstDigit) {
            plain += exponent;
            i = j;
        }
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    // from_chars accepts a leading minus but not a plus.
    const char* first = plain.data() + (plain.front() == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, plain.data() + plain.size(), value);
    // A value beyond the range of double, such as "1E999", also ends here.
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

double LeadingNumber(std::string_view text) {
    try {
        return vb::Val(text);
    } catch (const vb::Overflow&) {
        return 0; // a text the page cannot read gives it nothing to work with
    }
}

} // namespace tidebar
