#pragma once
// Numbers as the property pages show and hand them over: in the system's number format,
// which is the Italian one of the systems the program was made for (decimal ",",
// thousands ".").
#include <optional>
#include <string>
#include <string_view>

namespace tidebar {

// A number as text in the system's format, up to 15 significant digits: 0,5 and 12,5.
std::string NumberText(double value);
// The number a whole text stands for in the system's format (blanks around it, a sign,
// thousands separators, one decimal separator, an exponent); nullopt when it is not one.
std::optional<double> TextNumber(std::string_view text);
// The number a text begins with, read with "." as the decimal point and stopping at the
// first character that cannot continue it (a "," included); 0 when there is none.
double LeadingNumber(std::string_view text);

} // namespace tidebar
