#pragma once
// Text measures from the installed fonts, in twips, for the printer's layout and the
// windows' TextWidth: the same fonts the backend draws with.
#include "ui/TextMetrics.h"

#include <QFontMetricsF>

#include <map>
#include <tuple>

namespace gui {

class QtTextMeasurer : public ui::TextMeasurer {
public:
    double LineWidth(std::string_view line, const ui::Font& font) const override;
    double LineHeight(const ui::Font& font) const override;
    double AverageCharWidth(const ui::Font& font) const override;

private:
    const QFontMetricsF& Metrics(const ui::Font& font) const;
    using Key = std::tuple<std::string, double, bool, bool>;
    mutable std::map<Key, QFontMetricsF> cache_;
};

} // namespace gui
