#include "tidebar/TidebarCtl.h"

#include "tidebar/frmAbout.h"
#include "ui/App.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace tidebar {

namespace {

using Value = PropertyBag::Value;

// Defaults of the stored look.
constexpr ui::Color kStartColor = 0x808000;
constexpr ui::Color kEndColor = 0xC00000;
constexpr ui::Color kSolidColor = 0xC00000;
constexpr ui::Color kBackColor = ui::vbButtonFace;
constexpr ui::Color kForeColor = 0xC08000;
const std::string kCaption = "Tidebar";

// The engine keeps these modes in 16 bits.
std::int16_t Integer(std::int32_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw ui::VbError(6, "Overflow");
    return static_cast<std::int16_t>(value);
}

StdFont ToStdFont(const ui::Font& f) { return {f.Name, f.Size, f.Bold, f.Italic, f.Underline, f.Strikethrough}; }
ui::Font ToFont(const StdFont& f) { return {f.Name, f.Size, f.Bold, f.Italic, f.Underline, f.Strikethrough}; }

// A colour as the bag stores it: the 32 bits of the OLE colour as a signed number.
std::int32_t ColorBits(ui::Color c) { return static_cast<std::int32_t>(c); }

// The stored values are taken as found, converted the way the runtime converts a value
// to the property's type. A value that cannot become that type at all (a font where a
// number belongs, a number beyond the type) leaves the key's default, so that one bad
// key never stops the window from loading.
std::optional<double> AsNumber(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
    if (auto* i = std::get_if<std::int16_t>(&v)) return *i;
    if (auto* l = std::get_if<std::int32_t>(&v)) return *l;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) {
        std::string_view t = *s;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        double out = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) return out;
    }
    return std::nullopt;
}

std::optional<double> AsDouble(const Value& v) { return AsNumber(v); }

template <class Convert>
auto Rounded(const Value& v, Convert convert) -> std::optional<decltype(convert(0.0))> {
    auto n = AsNumber(v);
    if (!n) return std::nullopt;
    try {
        return convert(*n);
    } catch (const vb::Overflow&) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> AsLong(const Value& v) { return Rounded(v, vb::CLng); }
std::optional<std::int16_t> AsInteger(const Value& v) { return Rounded(v, vb::CInt); }

std::optional<ui::Color> AsColor(const Value& v) {
    auto n = AsNumber(v);
    if (!n || std::isnan(*n)) return std::nullopt;
    double r = std::nearbyint(*n);
    // Both readings of the 32 bits: signed as stored, or the unsigned colour value.
    if (r < -2147483648.0 || r > 4294967295.0) return std::nullopt;
    return r < 0 ? static_cast<ui::Color>(static_cast<std::int32_t>(r)) : static_cast<ui::Color>(r);
}

std::optional<bool> AsBoolean(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) {
        std::string t;
        for (char ch : *s) t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (t == "true") return true;
        if (t == "false") return false;
    }
    auto n = AsNumber(v);
    if (!n || std::isnan(*n)) return std::nullopt;
    return *n != 0;
}

std::optional<std::string> AsString(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return std::string(*b ? "True" : "False");
    if (auto n = AsNumber(v)) return vb::Format(*n, "");
    return std::nullopt;
}

std::optional<StdFont> AsFont(const Value& v) {
    if (auto* f = std::get_if<StdFont>(&v)) return *f;
    return std::nullopt;
}

template <class T, class Convert>
T Read(const PropertyBag& bag, const char* key, const T& defaultValue, const Value& stored, Convert convert) {
    return convert(bag.ReadProperty(key, stored)).value_or(defaultValue);
}

// To the nearest whole number, a half to the even neighbour. A percentage that came in
// with the stored look is not range-checked: beyond 16 bits it is held at the limit.
std::int16_t WholePercent(double percent) {
    if (std::isnan(percent)) return 0;
    double r = std::nearbyint(std::clamp(percent, -32768.0, 32767.0));
    return static_cast<std::int16_t>(r);
}

// The client edge of a three-dimensional border: two sunken lines round the control.
void DrawSunkenEdge(ui::Canvas& canvas) {
    int w = canvas.Width(), h = canvas.Height();
    auto frame = [&](int inset, ui::Color topLeft, ui::Color bottomRight) {
        int l = inset, t = inset, r = w - inset, b = h - inset;
        if (r <= l || b <= t) return;
        canvas.FillRect({l, t, r - 1, t + 1}, topLeft);
        canvas.FillRect({l, t, l + 1, b - 1}, topLeft);
        canvas.FillRect({l, b - 1, r, b}, bottomRight);
        canvas.FillRect({r - 1, t, r, b}, bottomRight);
    };
    frame(0, ui::vbButtonShadow, ui::vb3DHighlight);
    frame(1, ui::vb3DDKShadow, ui::vb3DLight);
}

constexpr int kBorderPixels = 2;

} // namespace

TidebarCtl::TidebarCtl(ui::Form& form, std::string name, ui::Rect place, int index)
    : ui::Control(form, ui::Kind::Hosted, std::move(name), place, index) {
    // Initialize: the engine starts with the control's outer size at 15 twips a pixel.
    engine_.SetSize(vb::CLng(Width() / double(ui::TwipsPerPixel)), vb::CLng(Height() / double(ui::TwipsPerPixel)));
    InitProperties();
}

// --- Properties ---------------------------------------------------------------------------

void TidebarCtl::SetStartColor(ui::Color New_StartColor) {
    engine_.SetStartColor(New_StartColor);
    Ridisegna();
    Notify("StartColor");
}

void TidebarCtl::SetEndColor(ui::Color New_EndColor) {
    engine_.SetEndColor(New_EndColor);
    SetStyle(Style());
    Notify("EndColor");
}

void TidebarCtl::SetBackcolor(ui::Color New_BackColor) {
    engine_.SetBackcolor(New_BackColor);
    Ridisegna();
    Notify("BackColor");
}

void TidebarCtl::SetEnabled(bool New_Enabled) {
    ui::Control::SetEnabled(New_Enabled);
    Notify("Enabled");
}

void TidebarCtl::SetPercentuale(double New_Percentuale) {
    if (!(New_Percentuale >= 0 && New_Percentuale <= 100)) return;
    oldPercentualePercentuale_ = WholePercentuale();
    percentuale_ = New_Percentuale;
    value_ = min_ + (max_ - min_) * New_Percentuale / 100;
    Ridisegna();
    Raise(ChangeValue, oldPercentualePercentuale_);
    Notify("Percentuale");
}

// A change of the range keeps the bar where it is and moves the position.
void TidebarCtl::SetMin(double New_Min) {
    if (!(New_Min < max_)) return;
    min_ = New_Min;
    SetPercentuale(percentuale_);
    Notify("Min");
}

void TidebarCtl::SetMax(double New_Max) {
    if (!(New_Max > min_)) return;
    max_ = New_Max;
    SetPercentuale(percentuale_);
    Notify("Max");
}

void TidebarCtl::SetValue(double New_Value) {
    if (!(New_Value >= min_ && New_Value <= max_)) return;
    oldPercentualeValue_ = WholePercentuale();
    // Only a stored look can bring a range of no width; its one position counts as the end.
    percentuale_ = max_ == min_ ? 100 : 100 * (New_Value - min_) / (max_ - min_);
    value_ = New_Value;
    Ridisegna();
    Raise(ChangeValue, oldPercentualeValue_);
    Notify("Value");
}

void TidebarCtl::SetStyle(eStyle New_Style) {
    engine_.SetStyle(Integer(New_Style));
    Ridisegna();
    Notify("Style");
}

// The new orientation shows at the next repaint.
void TidebarCtl::SetOrienta(eOrientamento New_Orienta) {
    engine_.SetOrientamento(Integer(New_Orienta));
    Notify("Orienta");
}

void TidebarCtl::SetSolidColor(ui::Color New_SlCl) {
    engine_.SetSolidColor(New_SlCl);
    Ridisegna();
    Notify("SolidColor");
}

void TidebarCtl::AboutBox() { frmAbout::ShowFor(Parent()); }

void TidebarCtl::SetDirezione(eInizio New_Direzione) {
    engine_.SetInizio(New_Direzione);
    Ridisegna();
    Notify("Direzione");
}

void TidebarCtl::SetEffetto(eEffect) {
    engine_.SetEffetto(Normale);
    Ridisegna();
    Notify("Effetto");
}

void TidebarCtl::SetShowCaption(bool bValue) {
    engine_.SetShowCaption(bValue);
    Ridisegna();
}

void TidebarCtl::SetShowPercentuale(bool bValue) {
    engine_.SetShowPercentuale(bValue);
    Ridisegna();
}

void TidebarCtl::SetCaption(const std::string& szValue) {
    ui::Control::SetCaption(szValue);
    engine_.SetCaption(szValue);
    Ridisegna();
}

void TidebarCtl::SetFont(const ui::Font& New_Font) {
    ui::Control::SetFont(New_Font);
    Ridisegna();
    Notify("Font");
}

void TidebarCtl::SetForeColor(ui::Color New_ForeColor) {
    ui::Control::SetForeColor(New_ForeColor);
    Ridisegna();
    Notify("ForeColor");
}

void TidebarCtl::SetVerticalAlign(eVerticalAlign iValue) {
    engine_.SetVerticalAlign(Integer(iValue));
    Ridisegna();
}

void TidebarCtl::SetHorizontalAlign(eHorizontalAlign iValue) {
    engine_.SetHorizontalAlign(Integer(iValue));
    Ridisegna();
}

// --- Lifecycle -----------------------------------------------------------------------------

void TidebarCtl::InitProperties() {
    ui::Control::SetForeColor(kForeColor);
    ui::Control::SetFontBold(true);
    engine_.SetStartColor(kStartColor);
    engine_.SetEndColor(kEndColor);
    engine_.SetSolidColor(kSolidColor);
    engine_.SetBackcolor(kBackColor);
    percentuale_ = 0;
    engine_.Percentuale(0);
    min_ = 0;
    max_ = 100;
    value_ = 0;
    engine_.SetStyle(Solid);
    engine_.SetOrientamento(Orizzontale);
    engine_.SetInizio(Sinistra_Basso);
    engine_.SetCaption(kCaption);
    ui::Control::SetCaption(kCaption);
    engine_.SetShowCaption(true);
    engine_.SetShowPercentuale(false);
}

// Each key is applied as it is read, with no range test and no event; then one repaint.
// The alignments are not stored: a loaded control is centred both ways.
void TidebarCtl::ReadProperties(const PropertyBag& PropBag) {
    const PropertyBag& b = PropBag;
    // Read as 32 bits, kept by the engine in 16.
    engine_.SetOrientamento(Read(b, "Orienta", std::int16_t(0), std::int32_t(0), AsInteger));
    engine_.SetStartColor(Read(b, "StartColor", kStartColor, ColorBits(kStartColor), AsColor));
    engine_.SetEndColor(Read(b, "EndColor", kEndColor, ColorBits(kEndColor), AsColor));
    engine_.SetBackcolor(Read(b, "BackColor", kBackColor, ColorBits(kBackColor), AsColor));
    std::int16_t border = Read(b, "BorderStyle", std::int16_t(1), std::int16_t(1), AsInteger);
    borderStyle_ = border == 0 ? Flat : Border3D;
    ui::Control::SetEnabled(Read(b, "Enabled", true, true, AsBoolean));
    percentuale_ = Read(b, "Percentuale", 0.0, 0.0, AsDouble);
    min_ = Read(b, "Min", 0.0, 0.0, AsDouble);
    max_ = Read(b, "Max", 100.0, 100.0, AsDouble);
    value_ = Read(b, "Value", 0.0, 0.0, AsDouble);
    engine_.SetSolidColor(Read(b, "SolidColor", kSolidColor, ColorBits(kSolidColor), AsColor));
    engine_.SetInizio(Read(b, "Direzione", std::int32_t(0), std::int32_t(0), AsLong));
    engine_.SetStyle(Read(b, "Style", std::int16_t(0), std::int32_t(0), AsInteger));
    std::string caption = Read(b, "Caption", kCaption, kCaption, AsString);
    ui::Control::SetCaption(caption);
    engine_.SetCaption(caption);
    engine_.SetShowCaption(Read(b, "ShowCaption", false, false, AsBoolean));
    engine_.SetShowPercentuale(Read(b, "ShowPercentuale", true, true, AsBoolean));
    StdFont ambient = ToStdFont(Parent().Font());
    ui::Control::SetFont(ToFont(Read(b, "Font", ambient, ambient, AsFont)));
    ui::Control::SetForeColor(Read(b, "ForeColor", kForeColor, ColorBits(kForeColor), AsColor));
    Ridisegna();
}

void TidebarCtl::WriteProperties(PropertyBag& PropBag) const {
    PropertyBag& b = PropBag;
    b.WriteProperty("Orienta", std::int32_t(engine_.Orientamento()), std::int32_t(0));
    b.WriteProperty("Enabled", Enabled(), true);
    b.WriteProperty("StartColor", ColorBits(engine_.StartColor()), ColorBits(kStartColor));
    b.WriteProperty("EndColor", ColorBits(engine_.EndColor()), ColorBits(kEndColor));
    b.WriteProperty("BackColor", ColorBits(engine_.Backcolor()), ColorBits(kBackColor));
    b.WriteProperty("BorderStyle", std::int16_t(borderStyle_), std::int16_t(1));
    b.WriteProperty("SolidColor", ColorBits(engine_.SolidColor()), ColorBits(kSolidColor));
    b.WriteProperty("Percentuale", percentuale_, 0.0);
    b.WriteProperty("Min", min_, 0.0);
    b.WriteProperty("Max", max_, 100.0);
    b.WriteProperty("Value", value_, 0.0);
    b.WriteProperty("Style", std::int32_t(engine_.Style()), std::int32_t(0));
    b.WriteProperty("Direzione", engine_.Inizio(), std::int32_t(0));
    b.WriteProperty("Effetto", engine_.Effetto(), std::int32_t(0));
    b.WriteProperty("Caption", Caption(), kCaption);
    b.WriteProperty("ShowCaption", engine_.ShowCaption(), false);
    b.WriteProperty("ShowPercentuale", engine_.ShowPercentuale(), true);
    b.WriteProperty("Font", ToStdFont(Font()), ToStdFont(Parent().Font()));
    b.WriteProperty("ForeColor", ColorBits(ForeColor()), ColorBits(kForeColor));
}

void TidebarCtl::Paint(ui::Canvas& canvas) {
    int border = borderStyle_ == Border3D ? kBorderPixels : 0;
    int w = std::max(0, canvas.Width() - 2 * border);
    int h = std::max(0, canvas.Height() - 2 * border);
    hdc_ = DeviceContext{&canvas, border, border, Font(), ForeColor()};
    engine_.SetHdc(&hdc_);
    // The engine paints inside the border, as into the client area of a window.
    std::optional<ui::PixelRect> saved = canvas.Clip();
    ui::PixelRect client{border, border, border + w, border + h};
    canvas.SetClip(saved ? saved->Intersect(client) : client);
    if (w != engine_.width() || h != engine_.Height()) engine_.SetSize(w, h); // Resize
    Ridisegna();
    canvas.SetClip(saved);
    if (border > 0) DrawSunkenEdge(canvas);
    engine_.SetHdc(nullptr);
    hdc_.Canvas = nullptr;
}

std::vector<std::string> TidebarCtl::Dump() const {
    return {vb::Format(value_, "") + " [" + vb::Format(min_, "") + ".." + vb::Format(max_, "") + "]",
            engine_.Text()};
}

// --- Private -------------------------------------------------------------------------------

std::int16_t TidebarCtl::WholePercentuale() const { return WholePercent(percentuale_); }

// At design time the bar shows full, with 100 in its text. Outside a paint the backend is
// told at once, and paints the control before the setter goes on.
void TidebarCtl::Ridisegna() {
    engine_.Percentuale(UserMode ? WholePercentuale() : 100);
    if (hdc_.Canvas)
        engine_.DrawBar();
    else
        Changed();
}

void TidebarCtl::Notify(const char* name) {
    if (PropertyChanged) PropertyChanged(name);
}

void RegisterTidebar() {
    // A window's bar shows its percentage: the "Tidebar" caption a newly placed control
    // gets is the designer's placeholder, kept out of sight until a window sets its own.
    ui::app().RegisterControlClass(TidebarProgId, [](ui::Form& form, const std::string& name) {
        auto bar = std::make_unique<TidebarCtl>(form, name);
        bar->SetShowCaption(false);
        bar->SetShowPercentuale(true);
        return bar;
    });
}

} // namespace tidebar

long DllRegisterServer() {
    try {
        tidebar::RegisterTidebar();
        return 0;
    } catch (...) {
        return 1;
    }
}
