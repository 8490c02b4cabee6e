#pragma once
// The enumerations of the control's type library. They are 32-bit in the interface; a
// value outside its enumeration can still be passed and is kept as it is.
#include <cstdint>

namespace tidebar {

enum eStyle : std::int32_t { Solid = 0, Gradient = 1 };
enum eOrientamento : std::int32_t { Orizzontale = 0, Verticale = 1 };
// Where the fill starts: the left or bottom edge ("Sinistra-Basso"), or the right or top
// edge ("Destra-Alto").
enum eInizio : std::int32_t { Sinistra_Basso = 0, Destra_Alto = 1 };
enum eEffect : std::int32_t { Normale = 0, Gradini = 1 };
// The text-drawing flags of the system, so that one of each combines with a bitwise or.
enum eVerticalAlign : std::int32_t { V_TOP = 0, V_CENTER = 4, V_BOTTOM = 8 };
enum eHorizontalAlign : std::int32_t { H_LEFT = 0, H_CENTER = 1, H_RIGHT = 2 };
// The border of the control window ("Flat", "3D").
enum eBorder : std::int32_t { Flat = 0, Border3D = 1 };

// The drawing engine's own names for the alignments: the same members and values.
using eVAlign = eVerticalAlign;
using eHAlign = eHorizontalAlign;

} // namespace tidebar
