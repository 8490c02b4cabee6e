#pragma once
#include "ui/SoloFinestre.h"
// The chart control: rows x columns of values with labels, drawn as bars or lines.
#include "ui/Control.h"

#include <string>
#include <vector>

namespace ui {

class Chart : public Control {
public:
    enum Type { Bar2d = 1, Line2d = 3 };
    Chart(Form& f, std::string name, Rect r = {}, int index = -1);
    int ChartType = Bar2d;
    std::string Title;
    bool ShowLegend = false;
    int RowCount() const { return int(values_.size()); }
    int ColumnCount() const { return columns_; }
    void SetSize(int rows, int columns);
    // Rows and columns from 1. A point without a value (ClearValue) is a gap: no bar, a
    // break in the line, and Value reads 0.
    double Value(int row, int column) const;
    void SetValue(int row, int column, double value);
    void ClearValue(int row, int column);
    bool HasValue(int row, int column) const;
    std::vector<std::string> RowLabels;    // index 0 = row 1
    std::vector<std::string> ColumnLabels; // index 0 = column 1
    std::vector<Color> SeriesColors;
    void Refresh() { Changed(); }
    std::vector<std::string> Dump() const override;
private:
    int columns_ = 0;
    std::vector<std::vector<double>> values_;
    std::vector<std::vector<bool>> present_;
};

// The bar/line switch of the chart windows: bars become lines and lines bars, and the
// button's caption names the type now shown.
void AlternaBarreLinee(Chart& grafico, Control& pulsante);

} // namespace ui
