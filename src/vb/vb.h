#pragma once
// The text, number and date rules of the original runtime that the program's
// results depend on: rounding, number formatting, parsing, date serials and
// the fixed Italian names. Never the system locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// Leading number of a text, as the runtime's Val: blanks skipped, stops at the first
// character that cannot continue the number; "&H" hex prefix; "" -> 0.
double Val(std::string_view text);

// Rounding conversions, half to even; throw vb::Overflow outside the type's range.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Round(value, digits): half to even like the runtime's Round.
double Round(double value, int digits = 0);
// Int: largest integer not above value; Fix: truncation towards zero.
double Int(double value);
double Fix(double value);
// The integer-division operator: both operands rounded half to even, then truncated quotient.
std::int32_t IntDiv(double a, double b);
// Mod operator: operands rounded half to even, remainder with the sign of the dividend.
std::int32_t Mod(double a, double b);

// Str: decimal text with a leading blank for non-negative values.
std::string Str(double value);
// Format(value, pattern) for numeric patterns: "0", "00", "##0", "0.00", "#,##0", "0%"...
// Half away from zero. "." is the decimal point and "," the thousands separator in the pattern;
// the output uses Italian separators (",", ".") only when italian is true.
std::string Format(double value, std::string_view pattern, bool italian = false);
// Format of a text with "@" placeholders ("@@" right-aligns in two characters, "!@@" left-aligns).
std::string FormatText(std::string_view text, std::string_view pattern);

// Dates: serial day numbers as the runtime's (0 = 30/12/1899).
struct Overflow {};
std::int32_t DateSerial(int year, int month, int day); // normalises month/day overflow like the runtime
void SplitDate(std::int32_t serial, int& year, int& month, int& day);
int Weekday(std::int32_t serial); // 1 = Sunday .. 7 = Saturday
// Strict "dd/mm/yyyy" (one- or two-digit day and month accepted, four-digit year, a real calendar day).
bool ParseData(std::string_view text, std::int32_t& serial);
std::string FormatData(std::int32_t serial); // "dd/mm/yyyy"

// Fixed Italian names; month 1..12, weekday 1 (domenica) .. 7 (sabato).
std::string NomeMese(int month);        // "Gennaio"
std::string NomeMeseBreve(int month);   // "Gen"
std::string NomeGiorno(int weekday);    // "Domenica"
std::string NomeGiornoBreve(int weekday); // "Dom"

// Single-byte Windows-1252 <-> UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text); // characters outside the code page become '?'
// Text read from a file: UTF-8 when it is valid UTF-8, else Windows-1252.
std::string TextFromFile(std::string_view bytes);

} // namespace vb
