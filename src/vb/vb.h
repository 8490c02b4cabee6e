#pragma once
// The text, number and date rules of the original runtime that the program's
// results depend on: rounding, number formatting, parsing, date serials and
// the fixed Italian names. Never the system locale.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

// The runtime's errors, thrown as these types.
struct Overflow {};        // error 6: a value outside the target type's range
struct DivisionByZero {};  // error 11: "\" or Mod with a zero divisor
struct InvalidArgument {}; // error 5: an argument the function refuses (Round with negative digits)

// Leading number of a text, as the runtime's Val: blanks, tabs and line feeds are skipped
// anywhere in the number (Val(" 1 2") = 12); optional sign, digits, "." decimals, exponent
// E or D; "&H" hex and "&O" octal (16-bit signed when the value fits 16 bits, else 32-bit
// signed: Val("&HFFFF") = -1); stops at the first character that cannot continue the number;
// "" -> 0. Throws Overflow when the number is beyond a double or a hex/octal beyond 32 bits.
double Val(std::string_view text);

// The leading number of a typed or read text as a whole number, the three ways the
// program reads one:
// ValLng: CLng(Val(text)); nothing when the number is beyond a double or 32 bits.
// ValArrotondato: Round(Val(text)) held within -limite..limite (limite within 32 bits).
// ValTroncato: Val(text) held within -limite..limite (likewise), then cut towards zero.
// The last two throw Overflow, as Val does, for a number beyond a double.
std::optional<std::int32_t> ValLng(std::string_view text);
std::int32_t ValArrotondato(std::string_view text, double limite);
std::int32_t ValTroncato(std::string_view text, double limite);
// The widest limite of the two: a Long's range.
inline constexpr double LimiteLng = 2147483647.0;

// Rounding conversions, half to even; throw vb::Overflow outside the type's range.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Round(value, digits): half to even like the runtime's Round, decided on the value's
// 15-significant-digit decimal text (Round(0.125, 2) = 0.12, Round(2.675, 2) = 2.68).
// Throws InvalidArgument when digits < 0.
double Round(double value, int digits = 0);
// Int: largest integer not above value; Fix: truncation towards zero.
double Int(double value);
double Fix(double value);
// The integer-division operator: both operands rounded half to even (as CLng), then truncated
// quotient. Throws DivisionByZero, or Overflow when an operand or the result exceeds 32 bits.
std::int32_t IntDiv(double a, double b);
// Mod operator: operands rounded half to even, remainder with the sign of the dividend.
std::int32_t Mod(double a, double b);

// Str: decimal text with a leading blank for non-negative values, up to 15 significant
// digits, no leading zero (" .5"), E notation below 1E-4 or from 1E+15 (" 1E+16", " 1E-05").
std::string Str(double value);
// Format(value, pattern) for numeric patterns: "0", "00", "##0", "0.00", "#,##0", "0%"...
// Half away from zero. "." is the decimal point and "," the thousands separator in the pattern;
// the output uses Italian separators (",", ".") only when italian is true.
// Supported: "0" "#" placeholders, "." (first one), "," between two digit placeholders (grouping),
// "%" (times 100), "\x" and "..." literals, any other character literal, up to three ";"
// sections (positive;negative;zero), and the named formats "General Number", "Fixed",
// "Standard", "Percent". An empty pattern or "General Number" gives the text of Str without
// the blank and with the leading zero ("0.5"). Not supported: scientific ("0.00E+00")
// and scaling commas ("0,"), whose characters are kept as literals.
std::string Format(double value, std::string_view pattern, bool italian = false);
// Format of a text with "@" placeholders (a character or a blank) and "&" placeholders
// (a character or nothing): filled right to left ("@@@" right-aligns), left to right when the
// pattern has a "!" ("!@@@" left-aligns); a text longer than the placeholders is kept whole
// (placeholders filled left to right, the rest appended). "<" lower-cases, ">" upper-cases.
std::string FormatText(std::string_view text, std::string_view pattern);
// Trim, LTrim, RTrim: remove leading/trailing blanks (spaces only, like the runtime).
std::string Trim(std::string_view text);
// The text with A to Z as a to z; every other byte unchanged.
std::string MinuscoleAscii(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Text laid out in the fixed-pitch columns of reports, lists and printouts. Widths count
// characters, so an accented letter takes one column.
// Len: the characters of a text (UTF-8 code points), whatever bytes each takes: the columns
// it fills ("€ 5" and "giovedì" are 3 and 7).
std::size_t Len(std::string_view text);
// The text right-aligned in a field of that width, blanks in front; a longer text is kept whole.
std::string ADestra(std::string_view text, std::size_t width);
std::string ADestra(long long value, std::size_t width);
// The width that right-aligns a list column of whole numbers up to massimo: the column's own
// width, or the largest value's digits where they are more. One width for all its rows keeps
// a list sorted by the column's text in the values' order.
std::size_t LarghezzaNumeri(long long massimo, std::size_t width);
// The blanks in front of a text centred over a line of that many columns (80 unless told):
// (width - length) / 2, a half to the even number; 0 for a text as wide as the line or wider.
int RientroCentrato(std::string_view text, int width = 80);
// The text with RientroCentrato blanks in front.
std::string Centrato(std::string_view text);
// A number after its article or articulated preposition ("il", "del", "al", "dal", "nel",
// "sul"), elided before the numbers read with a vowel: ConArticolo("del", 8) is "dell'8",
// ConArticolo("il", 5) "il 5" (1, 8, 11 and 80 to 89 take the elision).
std::string ConArticolo(std::string_view articolo, long long numero);
// A count with its noun agreeing: Quanti(1, "ciclo", "cicli") is "1 ciclo", Quanti(3, ...) "3 cicli".
std::string Quanti(long long numero, std::string_view singolare, std::string_view plurale);
// An ordinal as a window shows it: Ordinale(44) is "44°". (Text files laid out in fixed
// single-byte columns keep their "44'".)
std::string Ordinale(long long numero);
// A text of a fixed-column report shown in a window: each ordinal's apostrophe becomes the
// degree sign ("1' C" is "1° C"; "dell'8" stays).
std::string OrdinaliConGrado(std::string_view testo);
// The other way, for a window's text taken into a text file or a printout, which keep the
// apostrophe: "1° C" is "1' C".
std::string OrdinaliConApostrofo(std::string_view testo);
// A text built once for a window and its printout, as the window shows it: a count of 1 takes
// its noun (and the words agreeing with it) in the singular, "1 ambi singoli" is "1 ambo singolo"
// and "per   1 colpi" "per   1 colpo"; "11 ambi" and "2,1 colpi" stay.
std::string UnoAlSingolare(std::string_view testo);
// A line of a text report or file shown in a window, as the window shows its own words: its
// ordinals with the degree sign and a count of 1 in the singular ("dal 1' al 9' colpo" is
// "dal 1° al 9° colpo", "1 terni" "1 terno"). The file and the printout keep the line as it stands.
std::string ComeSulloSchermo(std::string_view testo);

// Dates: serial day numbers as the runtime's (0 = 30/12/1899), years 100..9999.
// DateSerial normalises month/day overflow like the runtime (month 13 -> January of the next
// year, day 0 -> last day of the previous month); years 0..29 mean 2000..2029 and 30..99 mean
// 1930..1999. Throws Overflow when the result is outside 1/1/100..31/12/9999.
std::int32_t DateSerial(int year, int month, int day);
void SplitDate(std::int32_t serial, int& year, int& month, int& day);
int Weekday(std::int32_t serial); // 1 = Sunday .. 7 = Saturday
int DaysInMonth(int year, int month); // 28..31; 0 when month is not 1..12
// Strict "dd/mm/yyyy" (one- or two-digit day and month accepted, four-digit year, a real calendar day).
// On failure returns false and leaves serial unchanged.
bool ParseData(std::string_view text, std::int32_t& serial);
std::string FormatData(std::int32_t serial); // "dd/mm/yyyy"

// Fixed Italian names (UTF-8); month 1..12, weekday 1 (domenica) .. 7 (sabato); "" out of range.
std::string NomeMese(int month);        // "Gennaio"
std::string NomeMeseBreve(int month);   // "Gen"
std::string NomeGiorno(int weekday);    // "Domenica"
std::string NomeGiornoBreve(int weekday); // "Dom"

// Single-byte Windows-1252 <-> UTF-8. The five bytes the code page leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) map to U+0081.. so every byte round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text); // characters outside the code page become '?'
bool IsValidUtf8(std::string_view bytes);
// Text read from a file: UTF-8 when it is valid UTF-8 (a leading BOM dropped), else Windows-1252.
std::string TextFromFile(std::string_view bytes);

} // namespace vb
