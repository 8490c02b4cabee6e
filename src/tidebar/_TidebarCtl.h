#pragma once
// The default interface of the progress-bar control, as a hosting window imports it.
// Header only: a window creates the control with
//     ui::app().CreateControl("TidebarLib.TidebarCtl", form, "ProgressBar1")
// and reaches it through this interface (dynamic_cast from the ui::Control it gets),
// without linking the control library, which the factory loads at run time.
#include "tidebar/Enums.h"
#include "tidebar/PropertyBag.h"
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Font.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tidebar {

// The class identifier the control factory knows the control by.
inline constexpr const char* TidebarProgId = "TidebarLib.TidebarCtl";

class _TidebarCtl {
public:
    virtual ~_TidebarCtl() = default;

    // Colours are OLE colours: an RGB value, or a system colour with the top bit set.
    virtual ui::Color StartColor() const = 0;
    virtual void SetStartColor(ui::Color New_StartColor) = 0;
    virtual ui::Color EndColor() const = 0;
    virtual void SetEndColor(ui::Color New_EndColor) = 0;
    // The colour of the unfilled part.
    virtual ui::Color Backcolor() const = 0;
    virtual void SetBackcolor(ui::Color New_BackColor) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool New_Enabled) = 0;
    // The position as a percentage of the range, 0..100.
    virtual double Percentuale() const = 0;
    virtual void SetPercentuale(double New_Percentuale) = 0;
    virtual double Min() const = 0;
    virtual void SetMin(double New_Min) = 0;
    virtual double Max() const = 0;
    virtual void SetMax(double New_Max) = 0;
    // A value outside Min..Max is ignored without an error.
    virtual double Value() const = 0;
    virtual void SetValue(double New_Value) = 0;
    // Style, Orienta and the two alignments are kept in 16 bits: a value beyond them
    // fails with error 6 (overflow) and changes nothing.
    virtual eStyle Style() const = 0;
    virtual void SetStyle(eStyle New_Style) = 0;
    virtual eOrientamento Orienta() const = 0;
    virtual void SetOrienta(eOrientamento New_Orienta) = 0;
    virtual ui::Color SolidColor() const = 0;
    virtual void SetSolidColor(ui::Color New_SlCl) = 0;
    virtual void AboutBox() = 0;
    virtual eInizio Direzione() const = 0;
    virtual void SetDirezione(eInizio New_Direzione) = 0;
    virtual void Refresh() = 0;
    virtual eEffect Effetto() const = 0;
    virtual void SetEffetto(eEffect iValue) = 0;
    virtual bool ShowCaption() const = 0;
    virtual void SetShowCaption(bool bValue) = 0;
    virtual bool ShowPercentuale() const = 0;
    virtual void SetShowPercentuale(bool bValue) = 0;
    virtual const std::string& Caption() const = 0;
    virtual void SetCaption(const std::string& szValue) = 0;
    virtual const ui::Font& Font() const = 0;
    virtual void SetFont(const ui::Font& New_Font) = 0;
    virtual ui::Color ForeColor() const = 0;
    virtual void SetForeColor(ui::Color New_ForeColor) = 0;
    virtual eVerticalAlign VerticalAlign() const = 0;
    virtual void SetVerticalAlign(eVerticalAlign iValue) = 0;
    virtual eHorizontalAlign HorizontalAlign() const = 0;
    virtual void SetHorizontalAlign(eHorizontalAlign iValue) = 0;

    // What the container calls: the stored look in and out, and painting the whole
    // control on a canvas of its size in pixels.
    virtual void InitProperties() = 0;
    virtual void ReadProperties(const PropertyBag& PropBag) = 0;
    virtual void WriteProperties(PropertyBag& PropBag) const = 0;
    virtual void Paint(ui::Canvas& canvas) = 0;

    // Event: every accepted set of Value or Percentuale, with the whole percentage before it.
    std::function<void(std::int16_t& iOldPercentuale)> ChangeValue;
};

} // namespace tidebar
