#pragma once
#include "ui/SoloFinestre.h"
// Draws recorded operations (a picture box's drawing, a printed page) on a canvas.
#include "ui/Canvas.h"
#include "ui/DrawOps.h"
#include "ui/TextMetrics.h"

#include <vector>

namespace ui {

struct OpsScale {
    // Canvas pixels per twip: 1/15 for the screen at 96 dpi, 1 for a page at 1440 dpi.
    double PixelsPerTwip = 1.0 / TwipsPerPixel;
    // Canvas pixels per pen pixel: a printed page counts pen widths in printer pixels.
    double PenPixels = 1.0;
    // Factor on font sizes, for a canvas whose pixels are not those its fonts assume.
    double FontScale = 1.0;
    // The metric the operations were laid out by, when each text must stay within the width
    // it measured there (a printed page); none draws texts as the canvas's fonts run.
    const TextMeasurer* LaidOutBy = nullptr;
};

void PaintOps(Canvas& canvas, const std::vector<DrawOp>& ops, const OpsScale& scale = {});

} // namespace ui
