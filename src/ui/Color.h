#pragma once
#include "ui/SoloFinestre.h"
// Colours as the program keeps them: a 24-bit value with red in the lowest byte
// (10276301 is red 205, green 205, blue 156), the layout the settings file stores.
// A value with the top bit set names a system colour instead (0x8000000F is the
// button face); TranslateColor turns it into the RGB value it stands for.
#include <array>
#include <cstdint>

namespace ui {

using Color = std::uint32_t;

constexpr Color RGB(int red, int green, int blue) {
    auto clamp = [](int v) { return static_cast<Color>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return clamp(red) | clamp(green) << 8 | clamp(blue) << 16;
}
constexpr int Red(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int Green(Color c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int Blue(Color c) { return static_cast<int>(c >> 16 & 0xFF); }

constexpr Color vbBlack = 0x000000;
constexpr Color vbRed = 0x0000FF;
constexpr Color vbGreen = 0x00FF00;
constexpr Color vbYellow = 0x00FFFF;
constexpr Color vbBlue = 0xFF0000;
constexpr Color vbMagenta = 0xFF00FF;
constexpr Color vbCyan = 0xFFFF00;
constexpr Color vbWhite = 0xFFFFFF;

// System colours, by their index in the system's colour table.
constexpr Color vbScrollBars = 0x80000000;
constexpr Color vbDesktop = 0x80000001;
constexpr Color vbActiveTitleBar = 0x80000002;
constexpr Color vbInactiveTitleBar = 0x80000003;
constexpr Color vbMenuBar = 0x80000004;
constexpr Color vbWindowBackground = 0x80000005;
constexpr Color vbWindowFrame = 0x80000006;
constexpr Color vbMenuText = 0x80000007;
constexpr Color vbWindowText = 0x80000008;
constexpr Color vbTitleBarText = 0x80000009;
constexpr Color vbActiveBorder = 0x8000000A;
constexpr Color vbInactiveBorder = 0x8000000B;
constexpr Color vbApplicationWorkspace = 0x8000000C;
constexpr Color vbHighlight = 0x8000000D;
constexpr Color vbHighlightText = 0x8000000E;
constexpr Color vbButtonFace = 0x8000000F;
constexpr Color vbButtonShadow = 0x80000010;
constexpr Color vbGrayText = 0x80000011;
constexpr Color vbButtonText = 0x80000012;
constexpr Color vbInactiveCaptionText = 0x80000013;
constexpr Color vb3DHighlight = 0x80000014;
constexpr Color vb3DDKShadow = 0x80000015;
constexpr Color vb3DLight = 0x80000016;
constexpr Color vbInfoText = 0x80000017;
constexpr Color vbInfoBackground = 0x80000018;

constexpr bool IsSystemColor(Color c) { return (c & 0x80000000u) != 0; }

// The RGB value of a colour: system colours take the standard desktop scheme, so that
// headless runs and tests see the same values on every machine; an unknown system
// index gives black. Plain colours keep their low 24 bits.
constexpr Color TranslateColor(Color c) {
    constexpr std::array<Color, 25> scheme{
        RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
        RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
        RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
        RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255), RGB(240, 240, 240),
        RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
        RGB(255, 255, 225)};
    if (!IsSystemColor(c)) return c & 0xFFFFFF;
    Color index = c & 0x7FFFFFFF;
    return index < scheme.size() ? scheme[index] : vbBlack;
}

} // namespace ui
