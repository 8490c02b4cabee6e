#pragma once
#include "ui/SoloFinestre.h"
// The colours the windows paint with, by the names their code calls them. A window that
// gives a colour a role of its own (the background of a sum cell, the text of a chosen
// number) names the role after one of these, so one shade never drifts between windows.
#include "ui/Color.h"

namespace ui {

constexpr Color Nero = vbBlack;
constexpr Color Bianco = vbWhite;
constexpr Color Rosso = vbRed;
constexpr Color Giallo = vbYellow;
constexpr Color Blu = vbBlue;
constexpr Color VerdeAcceso = vbGreen;

// The darker shades of text and marks.
constexpr Color Verde = RGB(0, 128, 0);
constexpr Color VerdeScuro = RGB(0, 64, 0);
constexpr Color RossoMedio = RGB(192, 0, 0);
constexpr Color RossoScuro = RGB(128, 0, 0);
constexpr Color BluMedio = RGB(0, 0, 192);
constexpr Color BluScuro = RGB(0, 0, 128);
constexpr Color Viola = RGB(128, 0, 128);
constexpr Color GrigioScuro = RGB(64, 64, 64);
constexpr Color Arancione = RGB(255, 128, 0);

// The pale backgrounds of boxes, list rows and grid cells.
constexpr Color GialloChiaro = RGB(255, 255, 192);
constexpr Color CianoChiaro = RGB(192, 255, 255);
// The backgrounds of the equal sums and equal distances in the sums and distances grids.
constexpr Color SfondoSomma = GialloChiaro;
constexpr Color SfondoDistanza = CianoChiaro;
constexpr Color VerdeChiaro = RGB(192, 255, 192);
constexpr Color RossoChiaro = RGB(255, 192, 192);
constexpr Color Pesca = RGB(255, 224, 192);

} // namespace ui
