#pragma once
// The property page "Opzioni generali": style, orientation, direction, colours, range and
// position of the first selected control. The container's property sheet sets the
// selection, calls SelectionChanged and ApplyChanges, and enables its Apply button
// while Changed is set.
#include "tidebar/_TidebarCtl.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tidebar {

class ppGenerale : public ui::Form {
public:
    ppGenerale();

    // The property sheet's side.
    std::vector<_TidebarCtl*> SelectedControls;
    bool Changed = false;
    void SelectionChanged();
    void ApplyChanges() { Applica(); }

    // Writes the page into the first selected control.
    void Applica();
    // The index of the first button of the array that is on; 0 when none is.
    std::int16_t GetCheckIndex(const ui::ControlArray<ui::OptionButton>& obj) const;
    // Works out Value from Min, Max and Percentuale on the page.
    void CalcPerc();
    // Swaps the decimal separator: the first "," becomes ".", else the first "." becomes ",".
    static std::string FormatNum(const std::string& s);

    ui::Frame fraStyle{*this, "fraStyle", {120, 270, 1755, 915}, "Style "};
    ui::ComboBox cmbStyle{&fraStyle, "cmbStyle", {120, 330, 1545, 315}};
    ui::Frame fraEffetti{*this, "fraEffetti", {2040, 270, 1755, 915}, "Effetti"};
    ui::ComboBox cmbEffect{&fraEffetti, "cmbEffect", {120, 330, 1545, 315}};
    ui::Frame fraOrientamento{*this, "fraOrientamento", {3900, 270, 1455, 915}, "Orientamento"};
    ui::ControlArray<ui::OptionButton> optOrienta{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraOrientamento, "optOrienta", ui::Rect{120, 270 + 270 * i, 1215, 255},
                                                  i == 0 ? "Orizzontale" : "Verticale", i);
    }};
    ui::Frame fraDirezione{*this, "fraDirezione", {5430, 270, 1485, 915}, "Direzione"};
    ui::ControlArray<ui::OptionButton> optDir{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::OptionButton>(&fraDirezione, "optDir", ui::Rect{120, 270 + 270 * i, 1215, 255},
                                                  i == 0 ? "Normale" : "Invertito", i);
    }};

    ui::Frame fraColori{*this, "fraColori", {120, 1350, 4125, 1605}, "Colori"};
    ui::Label lblStartColor{&fraColori, "lblStartColor", {120, 270, 1335, 255}, "Start color"};
    ui::Label lblSC{&fraColori, "lblSC", {1470, 270, 2595, 255}};
    ui::Shape shpSC{&fraColori, "shpSC", {1470, 270, 2595, 255}};
    ui::Label lblEndColor{&fraColori, "lblEndColor", {120, 570, 1335, 255}, "End color"};
    ui::Label lblEC{&fraColori, "lblEC", {1470, 570, 2595, 255}};
    ui::Shape shpEC{&fraColori, "shpEC", {1470, 570, 2595, 255}};
    ui::Label lblSolidColor{&fraColori, "lblSolidColor", {120, 870, 1335, 255}, "Solid color"};
    ui::Label lblSolC{&fraColori, "lblSolC", {1470, 870, 2595, 255}};
    ui::Shape shpSolC{&fraColori, "shpSolC", {1470, 870, 2595, 255}};
    ui::Label lblBackColor{&fraColori, "lblBackColor", {120, 1170, 1335, 255}, "Back color"};
    ui::Label lblBkColor{&fraColori, "lblBkColor", {1470, 1170, 2595, 255}};
    ui::Shape shpBkColor{&fraColori, "shpBkColor", {1470, 1170, 2595, 255}};

    ui::Frame fraValori{*this, "fraValori", {4320, 1350, 2565, 1215}, "Valori"};
    ui::Label lblMin{&fraValori, "lblMin", {120, 210, 405, 225}, "Min"};
    ui::TextBox txtMin{&fraValori, "txtMin", {540, 210, 585, 225}};
    ui::Label lblMax{&fraValori, "lblMax", {1350, 210, 495, 225}, "Max"};
    ui::TextBox txtMax{&fraValori, "txtMax", {1860, 210, 585, 225}};
    ui::Label lblValue{&fraValori, "lblValue", {120, 570, 1275, 225}, "Value"};
    ui::TextBox txtValue{&fraValori, "txtValue", {1440, 570, 585, 225}};
    ui::Label lblPercentuale{&fraValori, "lblPercentuale", {120, 870, 1275, 225}, "Percentuale"};
    ui::TextBox txtPercentuale{&fraValori, "txtPercentuale", {1440, 870, 585, 225}};

private:
    _TidebarCtl* First() const { return SelectedControls.empty() ? nullptr : SelectedControls.front(); }
    void ScegliColore(ui::Label& swatch);
    void LasciaValue();
};

} // namespace tidebar
