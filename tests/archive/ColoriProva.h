#pragma once
// The colours the browser tests expect, by the names the windows give them.
#include "ui/Color.h"

namespace prova {

inline constexpr ui::Color Bianco = 0xFFFFFF, GialloChiaro = 0xC0FFFF, Nero = 0, Rosso = 0x0000FF, Blu = 0xFF0000,
                           Giallo = 0x00FFFF, Verde = 0x00FF00, Grigio = 0xC0C0C0, Azzurro = 0xFFFFC0;

} // namespace prova
