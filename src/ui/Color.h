#pragma once
#include <cstdint>
namespace ui {
using Color = std::uint32_t;
constexpr Color RGB(int r, int g, int b) { return Color(r & 255) | (Color(g & 255) << 8) | (Color(b & 255) << 16); }
}
