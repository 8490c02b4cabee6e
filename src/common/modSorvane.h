#pragma once
// Cyclometric primitives of the sum and distance methods. The 55 numbers of a draw
// are laid out wheel by wheel: extract index e = (wheel - 1) * 5 + position.
#include <cstdint>

namespace ui {
class Form;
}

namespace common {

std::int16_t RuotaEstratto(std::int16_t e);                        // wheel of extract e: ceiling of e / 5
std::int16_t SommaFuori90(std::int16_t a, std::int16_t b);         // a + b in the 90-cycle, 1 to 90
std::int16_t DistanzaCiclometrica(std::int16_t a, std::int16_t b); // 0 to 45
bool NumeroPari(std::int16_t n);
// The current game's colours on the window, then its 55 extract boxes txtEstratto(1)
// to txtEstratto(55) in dark blue.
void ColoraEstratti(ui::Form& finestra);

} // namespace common
