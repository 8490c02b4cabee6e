#pragma once
#include "ui/SoloFinestre.h"
#include <string>

namespace ui {

// A font as controls, drawing surfaces and the printer hold it; Size in points.
struct Font {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    bool operator==(const Font&) const = default;
};

} // namespace ui
