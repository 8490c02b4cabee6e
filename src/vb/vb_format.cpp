// Str, Format of numbers and Format of texts.
#include "vb/vb.h"
#include "vb/vb_internal.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vb {

namespace {

// One numeric format section, read into placeholders and literals.
enum class Kind { Literal, IntDigit, Point, FracDigit };
// Digit placeholders keep their own tokens, so literals between them print in place.
struct Token {
    Kind kind;
    std::string text; // the literal text, or the placeholder character
};
// The counts decide rounding and padding, while the tokens decide where the digits go.
struct Section {
    std::vector<Token> tokens;
    bool grouping = false;
    int percent = 0;
    int intCount = 0, fracCount = 0; // digit placeholders before and after the point
    int minInt = 0, minFrac = 0;     // digits always shown, from the "0" placeholders
};

// Splits on ";" outside "..." and after no backslash.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    // There is at least one section even for an empty pattern, so Format can read sections[0]
    // unchecked. A closing ";" adds an empty last one.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '"') quoted = !quoted;
        else if (pattern[i] == '\\' && !quoted) ++i;
        else if (pattern[i] == ';' && !quoted) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(std::min(start, pattern.size())));
    return sections;
}

bool IsDigitPlaceholder(char c) { return c == '0' || c == '#'; }

// Reads one section from left to right; whatever isn't a placeholder, quote, backslash, first
// point or grouping comma becomes a literal.
Section ParseSection(std::string_view p) {
    Section s;
    bool seenPoint = false;
    int firstIntZero = -1;
    auto literal = [&s](std::string_view text) { s.tokens.push_back({Kind::Literal, std::string(text)}); };
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '"') {
            // An unclosed quote runs to the end of the section.
            std::size_t end = std::min(p.find('"', i + 1), p.size());
            literal(p.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            // The escaped character is taken as it is, even a placeholder; a lone backslash at the
            // end prints nothing.
            if (i + 1 < p.size()) literal(p.substr(++i, 1));
        } else if (IsDigitPlaceholder(c)) {
            Kind kind = seenPoint ? Kind::FracDigit : Kind::IntDigit;
            int& count = seenPoint ? s.fracCount : s.intCount;
            // Remembers where the first integer "0" stands; the minimum width can be worked out
            // only once all integer placeholders are counted.
            if (c == '0' && !seenPoint && firstIntZero < 0) firstIntZero = count;
            // The last "0" after the point sets the minimum: "0.0#0" shows at least three
            // decimals.
            if (c == '0' && seenPoint) s.minFrac = count + 1;
            ++count;
            s.tokens.push_back({kind, std::string(1, c)});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            s.tokens.push_back({Kind::Point, "."});
        } else if (c == ',' && !seenPoint && !s.tokens.empty() && s.tokens.back().kind == Kind::IntDigit &&
                   i + 1 < p.size() && IsDigitPlaceholder(p[i + 1])) {
            // The comma leaves no token, since a comma between two integer placeholders switches
            // grouping on for the whole number. Elsewhere it is a literal.
            s.grouping = true;
        } else {
            // Each "%" is counted for scaling and also printed.
            if (c == '%') ++s.percent;
            literal(p.substr(i, 1));
        }
    }
    // Every integer placeholder from the first "0" on shows a digit.
    if (firstIntZero >= 0) s.minInt = s.intCount - firstIntZero;
    return s;
}

// Expects a value without sign, as Format passes it. Digits are prepared first and then dealt out
// to the tokens; a section without placeholders or point prints its literals alone.
std::string FormatSection(double value, const Section& s, bool italian) {
    detail::Decimal d = detail::ToDecimal15(value);
    // Each "%" multiplies by 100 by shifting the point two places, which adds no binary error.
    // Zero is left alone to keep its point at 0.
    if (!d.digits.empty()) d.point += 2 * s.percent;
    // Rounds on the 15-digit decimal form, halves away from zero, and before the digits are split
    // so that a carry reaches the integer part.
    detail::RoundDecimal(d, s.fracCount, false);

    std::string intDigits;
    if (d.point > 0) {
        auto p = static_cast<std::size_t>(d.point);
        intDigits = d.digits.substr(0, p);
        // Trailing zeros aren't stored: 1200 is "12" with point 4 and gets two zeros back here.
        intDigits.append(p - intDigits.size(), '0');
    }
    if (intDigits.size() < static_cast<std::size_t>(s.minInt))
        intDigits.insert(0, static_cast<std::size_t>(s.minInt) - intDigits.size(), '0');
    std::string frac;
    for (long j = 0; j < s.fracCount; ++j) {
        // The position is negative when zeros follow the point: 0.05 is "5" with point -1, so the
        // first decimal is '0' and the second '5'.
        long at = d.point + j;
        frac += at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(at)] : '0';
    }
    while (frac.size() > static_cast<std::size_t>(s.minFrac) && frac.back() == '0') frac.pop_back();

    std::string out;
    auto emitInt = [&](long from, long to) { // intDigits[from, to), with group separators
        for (long j = std::max(from, 0L); j < to; ++j) {
            out += intDigits[static_cast<std::size_t>(j)];
            long fromRight = static_cast<long>(intDigits.size()) - 1 - j;
            // A separator follows a digit that has a multiple of three digits to its right:
            // 1234567 is split after 1 and after 4.
            if (s.grouping && fromRight > 0 && fromRight % 3 == 0) out += italian ? '.' : ',';
        }
    };
    // Integer placeholder i shows digit offset+i; the first one also shows the digits in excess.
    long offset = static_cast<long>(intDigits.size()) - s.intCount;
    long intIndex = 0;
    std::size_t fracIndex = 0;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Kind::Literal: out += t.text; break;
        case Kind::IntDigit:
            emitInt(intIndex == 0 ? 0 : offset + intIndex, offset + intIndex + 1);
            ++intIndex;
            break;
        case Kind::Point:
            // In a pattern such as ".00" no placeholder would show the integer digits, so they go
            // before the point: 12.5 gives "12.50".
            if (s.intCount == 0) emitInt(0, static_cast<long>(intDigits.size()));
            // The point is printed even when no decimals remain: 5 in "#.##" gives "5.".
            out += italian ? ',' : '.';
            break;
        case Kind::FracDigit:
            // frac has lost its optional zeros, so the placeholders past its end print nothing.
            if (fracIndex < frac.size()) out += frac[fracIndex];
            ++fracIndex;
            break;
        }
    }
    return out;
}

// Changes ASCII letters only, which leaves the bytes of multi-byte UTF-8 characters intact.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Case change of ASCII and Latin-1 letters; mode -1 lower, +1 upper, 0 none.
char32_t ChangeCase(char32_t cp, int mode) {
    // Latin-1 pairs its cases 0x20 apart. The signs × (0xD7) and ÷ (0xF7) sit inside those ranges
    // but aren't letters, so they are left out.
    bool upper = (cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7);
    bool lower = (cp >= 'a' && cp <= 'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7);
    if (mode < 0 && upper) return cp + 0x20;
    if (mode > 0 && lower) return cp - 0x20;
    return cp;
}

} // namespace

// A space holds the place of the sign, and the zero before the point is dropped: 0.5 gives " .5".
std::string Str(double value) {
    return (value < 0 ? "-" : " ") + detail::NumberText(value, false, '.');
}

// Named formats are matched without regard to ASCII case and replaced by their patterns. With
// italian set, 1234.5 in "standard" gives "1.234,50".
std::string Format(double value, std::string_view pattern, bool italian) {
    std::string named = Lower(pattern);
    if (named == "fixed") pattern = "0.00";
    else if (named == "standard") pattern = "#,##0.00";
    else if (named == "percent") pattern = "0.00%";
    else if (named == "general number") pattern = "";

    auto sections = SplitSections(pattern);
    std::string_view chosen = sections[0];
    bool minus = value < 0;
    // An empty negative section falls back to the first one, with the minus put in front by the
    // last line.
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1]; // the negative section writes its own sign, if any
        minus = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    }
    // An empty section means the general number form. FormatSection gets the magnitude, as the
    // sign is handled here: -5 in "0;(0)" gives "(5)".
    std::string text = chosen.empty() ? detail::NumberText(value, true, italian ? ',' : '.')
                                      : FormatSection(std::fabs(value), ParseSection(chosen), italian);
    return minus ? "-" + text : text;
}

// The pattern is read into items first, because the fill direction and the case apply to the whole
// text wherever their signs stand.
std::string FormatText(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return std::string(text);
    struct Item {
        char placeholder; // '@', '&', or 0 for a literal
        std::string literal;
    };
    std::vector<Item> items;
    bool leftToRight = false;
    int caseMode = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '@' || c == '&') {
            items.push_back({c, {}});
        } else if (c == '!') {
            leftToRight = true;
        } else if (c == '<' || c == '>') {
            // The first "<" or ">" wins; later ones are dropped without printing.
            if (caseMode == 0) caseMode = c == '<' ? -1 : 1;
        } else if (c == '"') {
            std::size_t end = std::min(pattern.find('"', i + 1), pattern.size());
            items.push_back({0, std::string(pattern.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) items.push_back({0, std::string(1, pattern[++i])});
        } else {
            items.push_back({0, std::string(1, c)});
        }
    }

    std::vector<std::string> chars; // the text's characters, case changed
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t len = detail::DecodeUtf8(text, i, cp);
        if (len == 0) {
            // A byte that doesn't decode counts as one character and is copied unchanged.
            chars.emplace_back(1, text[i++]);
            continue;
        }
        std::string ch;
        detail::AppendUtf8(ch, ChangeCase(cp, caseMode));
        chars.push_back(ch);
        i += len;
    }

    std::size_t placeholders = static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const Item& it) { return it.placeholder != 0; }));
    // Right to left fill: the first `skip` placeholders stay empty.
    std::size_t skip = leftToRight || chars.size() >= placeholders ? 0 : placeholders - chars.size();
    std::string out;
    std::size_t next = 0, seen = 0;
    for (const Item& it : items) {
        if (it.placeholder == 0) {
            out += it.literal;
        } else if (seen++ < skip || next >= chars.size()) {
            // An unfilled "@" prints a space, an unfilled "&" nothing.
            if (it.placeholder == '@') out += ' ';
        } else {
            out += chars[next++];
        }
    }
    // "abcd" in "@@-" gives "ab-cd". A pattern of just "<" has no placeholders, so the whole text,
    // already in lower case, is written here.
    for (; next < chars.size(); ++next) out += chars[next]; // a text longer than the placeholders
    return out;
}

} // namespace vb

namespace vb {

// Strips spaces only; tabs and line ends stay. A text of spaces alone becomes empty.
std::string LTrim(std::string_view text) {
    const auto a = text.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(text.substr(a));
}

std::string RTrim(std::string_view text) {
    const auto b = text.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(text.substr(0, b + 1));
}

// Accented letters keep their case, since their UTF-8 bytes lie outside A..Z.
std::string MinuscoleAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

// Characters, not bytes: the continuation bytes of UTF-8 take no column.
std::size_t Len(std::string_view text) {
    // "Lunedì" is seven bytes but six characters. Malformed text isn't checked, just counted by
    // the same rule.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Pads on the left by characters, so accented texts line up; a text wider than the column is
// returned whole.
std::string ADestra(std::string_view text, std::size_t width) {
    const std::size_t n = Len(text);
    return n >= width ? std::string(text) : std::string(width - n, ' ') + std::string(text);
}

std::string ADestra(long long value, std::size_t width) { return ADestra(std::to_string(value), width); }

// Widens the column when the number needs more room, counting a minus: 12345 with width 4 gives 5.
std::size_t LarghezzaNumeri(long long massimo, std::size_t width) {
    return std::max(width, std::to_string(massimo).size());
}

std::string Ordinale(long long numero) { return std::to_string(numero) + "°"; }

std::string OrdinaliConGrado(std::string_view testo) {
    std::string out;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // The apostrophe must follow a digit and not precede one: "3' posto" becomes "3° posto",
        // while "1'2" stays.
        const bool ordinale = testo[i] == '\'' && i > 0 && testo[i - 1] >= '0' && testo[i - 1] <= '9' &&
                              (i + 1 == testo.size() || testo[i + 1] < '0' || testo[i + 1] > '9');
        if (ordinale) out += "°";
        else out += testo[i];
    }
    return out;
}

std::string OrdinaliConApostrofo(std::string_view testo) {
    static constexpr std::string_view grado = "°";
    std::string out;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // Looks at the source text, not at out, so only a sign directly after a digit is turned
        // back into an apostrophe.
        if (i > 0 && testo[i - 1] >= '0' && testo[i - 1] <= '9' && testo.substr(i).starts_with(grado)) {
            out += '\'';
            // The sign takes more than one byte in UTF-8; the loop's own ++i steps over the last
            // of them.
            i += grado.size() - 1;
        } else {
            out += testo[i];
        }
    }
    return out;
}

namespace {

// The plurals a count is shown with, the longer phrase before the noun it starts with.
constexpr std::pair<std::string_view, std::string_view> Singolari[] = {
    {"ambi in gioco suddivisi", "ambo in gioco suddiviso"},
    {"ambi singoli", "ambo singolo"},
    {"ambi secchi", "ambo secco"},
    {"ambi", "ambo"},
    {"ambate", "ambata"},
    {"terni", "terno"},
    {"quaterne", "quaterna"},
    {"Casi utili", "Caso utile"},
    {"casi utili", "caso utile"},
    {"casi positivi", "caso positivo"},
    {"estrazioni", "estrazione"},
    {"sestine", "sestina"},
    {"cinquine", "cinquina"},
    {"quartine", "quartina"},
    {"terzine", "terzina"},
    {"schede", "scheda"},
    {"colpi successivi", "colpo successivo"},
    {"colpi", "colpo"},
    {"Estratti semplici", "Estratto semplice"},
    {"Ambi", "Ambo"},
    {"Terni", "Terno"},
    {"Quaterne", "Quaterna"},
    {"Cinquine", "Cinquina"},
    {"Ambetti", "Ambetto"},
};

// A '1' after any of these belongs to a longer number, as in "21 ambi" or "0,1 ambi".
bool ParteDiNumero(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }
bool Lettera(char c) {
    // Bytes from 0x80 up count as letters, so an accented letter also continues a word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

// Rewrites "1 " plus a listed plural, such as "1 ambi", to "1 ambo"; all other text is copied byte
// by byte.
std::string UnoAlSingolare(std::string_view testo) {
    std::string out;
    std::size_t i = 0;
    while (i < testo.size()) {
        const bool uno = testo[i] == '1' && (i == 0 || !ParteDiNumero(testo[i - 1])) && i + 1 < testo.size() &&
                         testo[i + 1] == ' ';
        bool fatto = false;
        if (uno) {
            const std::string_view dopo = testo.substr(i + 2);
            for (const auto& [plurale, singolare] : Singolari) {
                // The plural must end as a word: "ambi" doesn't match in "ambito". The first row
                // that fits wins, so with "ambi" ahead of "ambi secchi" the result would be "1
                // ambo secchi".
                if (!dopo.starts_with(plurale) || (dopo.size() > plurale.size() && Lettera(dopo[plurale.size()])))
                    continue;
                out += "1 ";
                out += singolare;
                // Steps over the digit, the space and the plural; what follows is scanned again,
                // so later counts are changed too.
                i += 2 + plurale.size();
                fatto = true;
                break;
            }
        }
        if (!fatto) out += testo[i++];
    }
    return out;
}

std::string ComeSulloSchermo(std::string_view testo) { return UnoAlSingolare(OrdinaliConGrado(testo)); }

// Zero and negative numbers take the plural.
std::string Quanti(long long numero, std::string_view singolare, std::string_view plurale) {
    return std::to_string(numero) + " " + std::string(numero == 1 ? singolare : plurale);
}

std::string ConArticolo(std::string_view articolo, long long numero) {
    // These numbers begin with a vowel when spoken in Italian: uno, otto, undici and those from
    // ottanta to ottantanove.
    const bool vocale = numero == 1 || numero == 8 || numero == 11 || (numero >= 80 && numero <= 89);
    if (!vocale) return std::string(articolo) + " " + std::to_string(numero);
    // "il" becomes "l'", a preposition joined to it ("del") doubles its l: "dell'".
    std::string eliso = articolo == "il" ? "l" : std::string(articolo) + "l";
    return eliso + "'" + std::to_string(numero);
}

int RientroCentrato(std::string_view text, int width) {
    const std::size_t n = Len(text);
    // A negative width counts as 0; a text that fills or exceeds the width gets no indent, which
    // also keeps the subtraction below from going negative.
    if (n >= static_cast<std::size_t>(std::max(width, 0))) return 0;
    // Width 10 and 7 characters leave 3: half is 1, which is odd, so 1.5 becomes 2. A remainder of
    // 5 also gives 2, from 2.5.
    const int twice = width - static_cast<int>(n), half = twice / 2;
    // An odd remainder leaves a half, which goes to the even neighbour.
    return twice % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

// Adds the indent on the left only; nothing is padded on the right.
std::string Centrato(std::string_view text) {
    return std::string(static_cast<std::size_t>(RientroCentrato(text)), ' ') + std::string(text);
}

} // namespace vb
