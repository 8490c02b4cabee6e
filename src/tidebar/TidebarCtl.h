#pragma once
// The progress-bar control: a range (Min, Max) and a position (Value) turned into a
// percentage, painted by its drawing engine as a solid or gradient bar filled from a
// chosen edge, with an optional text of a caption and the whole percentage. Every
// accepted change of the position repaints the control at once, since the calculations
// that drive it do not yield to the message loop.
#include "tidebar/_TidebarCtl.h"
#include "tidebar/cBarra.h"
#include "ui/Control.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tidebar {

class TidebarCtl : public ui::Control, public _TidebarCtl {
public:
    TidebarCtl(ui::Form& form, std::string name, ui::Rect place = {}, int index = -1);

    ui::Color StartColor() const override { return engine_.StartColor(); }
    void SetStartColor(ui::Color New_StartColor) override;
    ui::Color EndColor() const override { return engine_.EndColor(); }
    void SetEndColor(ui::Color New_EndColor) override;
    ui::Color Backcolor() const override { return engine_.Backcolor(); }
    void SetBackcolor(ui::Color New_BackColor) override;
    bool Enabled() const override { return ui::Control::Enabled(); }
    void SetEnabled(bool New_Enabled) override;
    double Percentuale() const override { return percentuale_; }
    void SetPercentuale(double New_Percentuale) override;
    double Min() const override { return min_; }
    void SetMin(double New_Min) override;
    double Max() const override { return max_; }
    void SetMax(double New_Max) override;
    double Value() const override { return value_; }
    void SetValue(double New_Value) override;
    eStyle Style() const override { return eStyle(engine_.Style()); }
    void SetStyle(eStyle New_Style) override;
    eOrientamento Orienta() const override { return eOrientamento(engine_.Orientamento()); }
    void SetOrienta(eOrientamento New_Orienta) override;
    ui::Color SolidColor() const override { return engine_.SolidColor(); }
    void SetSolidColor(ui::Color New_SlCl) override;
    // Shows the about box modally, centred on the window that holds the control.
    void AboutBox() override;
    eInizio Direzione() const override { return eInizio(engine_.Inizio()); }
    void SetDirezione(eInizio New_Direzione) override;
    void Refresh() override { Ridisegna(); }
    // Always Normale: the stepped effect has no drawing.
    eEffect Effetto() const override { return eEffect(engine_.Effetto()); }
    void SetEffetto(eEffect iValue) override;
    bool ShowCaption() const override { return engine_.ShowCaption(); }
    void SetShowCaption(bool bValue) override;
    bool ShowPercentuale() const override { return engine_.ShowPercentuale(); }
    void SetShowPercentuale(bool bValue) override;
    const std::string& Caption() const override { return ui::Control::Caption(); }
    void SetCaption(const std::string& szValue) override;
    const ui::Font& Font() const override { return ui::Control::Font(); }
    void SetFont(const ui::Font& New_Font) override;
    ui::Color ForeColor() const override { return ui::Control::ForeColor(); }
    void SetForeColor(ui::Color New_ForeColor) override;
    eVerticalAlign VerticalAlign() const override { return eVerticalAlign(engine_.VerticalAlign()); }
    void SetVerticalAlign(eVerticalAlign iValue) override;
    eHorizontalAlign HorizontalAlign() const override { return eHorizontalAlign(engine_.HorizontalAlign()); }
    void SetHorizontalAlign(eHorizontalAlign iValue) override;

    // Lifecycle. A new control starts with InitProperties; a stored one is then read back.
    void InitProperties() override;
    void ReadProperties(const PropertyBag& PropBag) override;
    void WriteProperties(PropertyBag& PropBag) const override;
    // Paints the whole control, border included, on a canvas of its size in pixels. A
    // canvas of another size than the last one is a resize of the control.
    void Paint(ui::Canvas& canvas) override;

    // The window's border: 0 flat, 1 three-dimensional. Only the stored look sets it.
    eBorder BorderStyle() const { return borderStyle_; }

    // The container's side. UserMode is its ambient property: false while the window is
    // being designed, when the bar always shows full. PropertyChanged hears the names of
    // the properties whose change marks the window as modified.
    bool UserMode = true;
    std::function<void(const std::string& PropertyName)> PropertyChanged;

    // The engine, for the tests of the drawing.
    const cBarra& Engine() const { return engine_; }

    std::vector<std::string> Dump() const override;

private:
    // Repaints the control at once with the whole percentage of its state.
    void Ridisegna();
    void Notify(const char* name);
    std::int16_t WholePercentuale() const;

    cBarra engine_;
    double percentuale_ = 0;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    eBorder borderStyle_ = Border3D;
    std::int16_t oldPercentualeValue_ = 0;
    std::int16_t oldPercentualePercentuale_ = 0;
    DeviceContext hdc_;
};

// Registers the control class with the platform's control factory.
void RegisterTidebar();

} // namespace tidebar

// The library's registration entry point, which the control factory calls when it loads
// the library for the class identifier; answers 0.
extern "C" long DllRegisterServer();
