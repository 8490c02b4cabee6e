#pragma once
// The property page "Parametri testo": the text of the first selected control, its
// colour, font and alignment. The page keeps the selected control's own font: a font
// chosen in the dialog goes into the control at once, before the page is applied.
#include "tidebar/_TidebarCtl.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <functional>
#include <vector>

namespace tidebar {

class ppTesto : public ui::Form {
public:
    ppTesto();

    // The property sheet's side.
    std::vector<_TidebarCtl*> SelectedControls;
    bool Changed = false;
    void SelectionChanged();
    void ApplyChanges() { ApplicaTesto(); }

    // The alignment value (vertical flag + horizontal flag) and the button with the marker.
    int Alignment() const { return alignment_; }
    int MarkerIndex() const { return marker_; }

    ui::CheckBox chkShowCaption{*this, "chkShowCaption", {390, 120, 255, 225}, "Show caption"};
    ui::Frame fCaption{*this, "fCaption", {210, 120, 5205, 1635}, "       Show caption"};
    ui::Label lblCaption{&fCaption, "lblCaption", {150, 330, 1275, 255}, "Caption :"};
    ui::TextBox txtCaption{&fCaption, "txtCaption", {1500, 300, 3375, 315}};
    ui::Label lblFontColor{&fCaption, "lblFontColor", {150, 750, 1275, 255}, "Font color : "};
    ui::CommandButton cmdFontColor{&fCaption, "cmdFontColor", {1500, 720, 3375, 255}};
    ui::Label lblFont{&fCaption, "lblFont", {150, 1110, 1275, 255}, "Font :"};
    ui::CommandButton cmdFont{&fCaption, "cmdFont", {1500, 1110, 3375, 315}, "Arial 12 px bold"};
    ui::CheckBox chkShowPerc{*this, "chkShowPerc", {240, 1830, 2025, 315}, "Show percentuale"};
    ui::Frame fTextAlign{*this, "fTextAlign", {2310, 1800, 2655, 1425}, "Allineamento testo"};
    ui::Control picTextAlign{&fTextAlign, ui::Kind::PictureBox, "picTextAlign", {840, 300, 975, 975}};
    // Index = vertical flag (0 top, 4 centre, 8 bottom) + horizontal flag (0 left, 1 centre, 2 right).
    ui::ControlArray<ui::OptionButton> optTextAlign{{0, 1, 2, 4, 5, 6, 8, 9, 10}, [this](int i) {
        return std::make_unique<ui::OptionButton>(&picTextAlign, "optTextAlign",
                                                  ui::Rect{i % 4 * 300, i / 4 * 300, 300, 300}, "", i);
    }};
    ui::Control picPalla{*this, ui::Kind::PictureBox, "picPalla", {0, 0, 150, 150}};

    // What the button with the marker shows.
    static constexpr const char* Marker = "\xE2\x97\x8F"; // a black circle

private:
    _TidebarCtl* First() const { return SelectedControls.empty() ? nullptr : SelectedControls.front(); }
    void ApplicaTesto();
    void DescriviFont(const ui::Font& font);
    void ScegliColoreTesto();
    void ScegliFont();

    _TidebarCtl* fontOwner_ = nullptr; // the control whose font the page keeps
    int alignment_ = 0;
    int marker_ = 0;
};

} // namespace tidebar
