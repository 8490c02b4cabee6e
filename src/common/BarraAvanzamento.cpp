#include "common/BarraAvanzamento.h"

#include "tidebar/PropertyBag.h"
#include "tidebar/_TidebarCtl.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace common {

namespace {

constexpr const char* Nome = "ProgressBar1";

// The look every calculating window keeps for its bar: flat, a gradient on a pale yellow
// ground, the percentage in bold orange.
tidebar::PropertyBag AspettoFinestre() {
    tidebar::StdFont grassetto;
    grassetto.Bold = true;
    return {{"BorderStyle", std::int16_t(0)},
            {"Font", grassetto},
            {"Caption", std::string()},
            {"ShowCaption", true},
            {"BackColor", std::int32_t(0x00C0FFFF)},
            {"ForeColor", std::int32_t(0x000080FF)},
            {"Style", std::int16_t(1)}};
}

// The stand-in counts in whole steps.
int Intero(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), double(INT_MIN), double(INT_MAX))); }

// The range is tested after rounding: with 0 to 100, 100.4 is set as 100, while 100.6 becomes 101
// and leaves the bar where it was.
void ImpostaSostituto(ui::RangeControl& barra, double valore) {
    const int v = Intero(valore);
    if (v >= barra.Min() && v <= barra.Max()) barra.SetValue(v);
}

} // namespace

BarraAvanzamento::BarraAvanzamento(ui::Form& finestra, ui::Rect posto, const char* nome) {
    if (!nome) nome = Nome;
    try {
        controllo_ = ui::app().CreateControl(tidebar::TidebarProgId, finestra, nome);
        tidebar_ = dynamic_cast<tidebar::_TidebarCtl*>(controllo_.get());
        if (tidebar_) tidebar_->ReadProperties(AspettoFinestre());
    } catch (const ui::VbError&) {
        controllo_.reset();
    }
    // Also reached when the object created lacks the Tidebar interface; it is then replaced by a
    // bar of the same name.
    if (!tidebar_) controllo_ = std::make_unique<ui::ProgressBar>(finestra, nome);
    controllo_->Move(posto.Left, posto.Top, posto.Width, posto.Height);
}

// Without tidebar_ the constructor stored a ui::ProgressBar, which makes the unchecked cast valid
// here and below.
double BarraAvanzamento::Min() const {
    return tidebar_ ? tidebar_->Min() : static_cast<ui::ProgressBar&>(*controllo_).Min();
}

double BarraAvanzamento::Max() const {
    return tidebar_ ? tidebar_->Max() : static_cast<ui::ProgressBar&>(*controllo_).Max();
}

double BarraAvanzamento::Value() const {
    return tidebar_ ? tidebar_->Value() : static_cast<ui::ProgressBar&>(*controllo_).Value();
}

void BarraAvanzamento::SetMin(double valore) {
    if (tidebar_) tidebar_->SetMin(valore);
    else static_cast<ui::ProgressBar&>(*controllo_).SetMin(Intero(valore));
}

void BarraAvanzamento::SetMax(double valore) {
    if (tidebar_) tidebar_->SetMax(valore);
    else static_cast<ui::ProgressBar&>(*controllo_).SetMax(Intero(valore));
}

void BarraAvanzamento::SetValue(double valore) {
    if (tidebar_) tidebar_->SetValue(valore);
    else ImpostaSostituto(static_cast<ui::ProgressBar&>(*controllo_), valore);
}

void BarraAvanzamento::SetCaption(const std::string& testo) {
    // A window's caption shows before the percentage; an empty one leaves the percentage alone.
    if (tidebar_) {
        tidebar_->SetShowCaption(!testo.empty());
        tidebar_->SetCaption(testo);
    } else {
        controllo_->SetCaption(testo);
    }
}

void BarraAvanzamento::SetCaptionEsc(const std::string& testo) {
    SetCaption(testo.empty() ? std::string("Esc per interrompere: ") : testo + " (Esc per interrompere): ");
}

// A missing bar is a null pointer and fails both casts; a bar given another name is not found. No
// exception leaves this function.
void AzzeraBarra(ui::Form& finestra) {
    try {
        ui::Control* c = finestra.FindControl(Nome);
        if (auto* t = dynamic_cast<tidebar::_TidebarCtl*>(c)) t->SetValue(0);
        else if (auto* r = dynamic_cast<ui::RangeControl*>(c)) ImpostaSostituto(*r, 0);
    } catch (...) {
    }
}

} // namespace common
