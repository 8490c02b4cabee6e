/*
 * Measures text through Qt font metrics built once per font and then kept: the public measures all
 * go through Metrics, which fills the mutable cache behind its const signature.
 */
#include "gui/QtTextMeasurer.h"

#include "gui/Convert.h"

#include <cmath>

namespace gui {

const QFontMetricsF& QtTextMeasurer::Metrics(const ui::Font& font) const {
    Key key{font.Name, font.Size, font.Bold, font.Italic};
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    // A font whose pixels are twips (20 to the point) measures without any screen's dpi.
    QFont f = ToQFont(font);
    // A size of 8.25 gives 165 pixels; zero or less is measured as 8.25.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround((font.Size > 0 ? font.Size : 8.25) * 20))));
    // Map nodes stay put, so references already handed out survive later insertions.
    return cache_.emplace(key, QFontMetricsF(f)).first->second;
}

double QtTextMeasurer::LineWidth(std::string_view line, const ui::Font& font) const {
    return Metrics(font).horizontalAdvance(QString::fromUtf8(line.data(), qsizetype(line.size())));
}

double QtTextMeasurer::LineHeight(const ui::Font& font) const { return Metrics(font).height(); }

double QtTextMeasurer::AverageCharWidth(const ui::Font& font) const { return Metrics(font).averageCharWidth(); }

} // namespace gui
