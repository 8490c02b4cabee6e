/*
 * Edits the settings of a progress bar on a property page. SelectionChanged copies the state of
 * the control that First returns into the fields, edits stay on the page and set Changed, and
 * Applica writes the fields back. The four number boxes are tied together when one loses focus:
 * the value is worked out from the range and the percentage, so a typed value is first turned into
 * a percentage.
 */
#include "tidebar/ppGenerale.h"

#include "tidebar/SystemNumbers.h"
#include "ui/App.h"
#include "ui/Platform.h"

namespace tidebar {

ppGenerale::ppGenerale() : ui::Form("ppGenerale") {
    SetCaption("Opzioni generali");
    Move(0, 0, 7005, 3360);
    for (ui::Frame* frame : {&fraStyle, &fraEffetti, &fraOrientamento, &fraDirezione, &fraColori, &fraValori})
        frame->SetFont(ui::Font{"MS Sans Serif", 8.25, true});
    cmbStyle.Style = 2;
    // The order of the items matters: Applica casts the list index straight to eStyle, and the
    // engine paints 0 as solid and 1 as gradient.
    cmbStyle.AddItem("Solido");
    cmbStyle.AddItem("Gradiente");
    cmbEffect.Style = 2;
    cmbEffect.AddItem("Normale");
    cmbEffect.AddItem("Gradini");
    cmbEffect.SetEnabled(false);
    for (ui::Label* label : {&lblStartColor, &lblEndColor, &lblSolidColor, &lblBackColor})
        label->SetFont(ui::Font{"MS Sans Serif", 9.75, true});
    // Red until a control is loaded.
    for (ui::Label* swatch : {&lblSC, &lblEC, &lblSolC, &lblBkColor}) {
        swatch->SetBackColor(ui::vbRed);
        // The handler copies the pointer, as the loop variable is gone by the time of a click; the
        // label it points to is a member of the page.
        swatch->Click = [this, swatch] { ScegliColore(*swatch); };
    }
    for (ui::TextBox* box : {&txtMin, &txtMax, &txtValue, &txtPercentuale}) box->Change = [this] { Changed = true; };

    cmbStyle.Click = [this] { Changed = true; };
    cmbEffect.Change = [this] { Changed = true; };
    optDir.On(&ui::OptionButton::Click, [this](int) { Changed = true; });
    optOrienta.On(&ui::OptionButton::Click, [this](int) { Changed = true; });
    txtMin.LostFocus = [this] { CalcPerc(); };
    txtMax.LostFocus = [this] { CalcPerc(); };
    txtPercentuale.LostFocus = [this] { CalcPerc(); };
    txtValue.LostFocus = [this] { LasciaValue(); };
}

void ppGenerale::SelectionChanged() {
    _TidebarCtl* c = First();
    if (!c) return;
    lblEC.SetBackColor(c->EndColor());
    lblSC.SetBackColor(c->StartColor());
    lblSolC.SetBackColor(c->SolidColor());
    lblBkColor.SetBackColor(c->Backcolor());
    // A mode outside the page's choices shows as no choice.
    cmbStyle.SetListIndex(c->Style() >= 0 && c->Style() < cmbStyle.ListCount() ? int(c->Style()) : -1);
    if (optDir.Has(c->Direzione())) optDir[c->Direzione()].SetValue(true);
    if (optOrienta.Has(c->Orienta())) optOrienta[c->Orienta()].SetValue(true);
    txtMax.SetText(NumberText(c->Max()));
    txtMin.SetText(NumberText(c->Min()));
    txtValue.SetText(NumberText(c->Value()));
    txtPercentuale.SetText(NumberText(c->Percentuale()));
    cmbEffect.SetListIndex(c->Effetto() >= 0 && c->Effetto() < cmbEffect.ListCount() ? int(c->Effetto()) : -1);
    // Comes last, so that a mark left by the handlers while the fields were being filled does not
    // count as an edit.
    Changed = false;
}

void ppGenerale::Applica() {
    _TidebarCtl* c = First();
    if (!c) return;
    c->SetEndColor(lblEC.BackColor());
    c->SetStartColor(lblSC.BackColor());
    c->SetSolidColor(lblSolC.BackColor());
    c->SetBackcolor(lblBkColor.BackColor());
    // With no choice shown (-1) the control keeps its style, so a mode the list cannot show
    // survives an apply.
    if (cmbStyle.ListIndex() >= 0) c->SetStyle(eStyle(cmbStyle.ListIndex()));
    c->SetDirezione(eInizio(GetCheckIndex(optDir)));
    c->SetOrienta(eOrientamento(GetCheckIndex(optOrienta)));
    // Each number goes over as text in the system's format; a text that is no number
    // leaves that property as it was and the others still apply. The control's own
    // range rules decide what it takes.
    auto apply = [](const ui::TextBox& box, auto set) {
        if (auto v = TextNumber(FormatNum(box.Text()))) set(*v);
    };
    // The range goes before the position, because the control ignores a value outside Min..Max:
    // 150 would be dropped while Max is still 100.
    apply(txtMax, [c](double v) { c->SetMax(v); });
    apply(txtMin, [c](double v) { c->SetMin(v); });
    apply(txtValue, [c](double v) { c->SetValue(v); });
    apply(txtPercentuale, [c](double v) { c->SetPercentuale(v); });
    if (cmbEffect.ListIndex() >= 0) c->SetEffetto(eEffect(cmbEffect.ListIndex()));
}

// The lowest checked index wins, and 0 also stands for no button checked. Has skips indexes
// without a button.
std::int16_t ppGenerale::GetCheckIndex(const ui::ControlArray<ui::OptionButton>& obj) const {
    for (std::int16_t i = 0; i < obj.Count(); ++i)
        if (obj.Has(i) && obj[i].Value()) return i;
    return 0;
}

// Changes one character at most: the first comma becomes a dot, and only a text without a comma
// has its first dot turned into a comma. A second pass over "2,5" therefore gives "2,5" back.
std::string ppGenerale::FormatNum(const std::string& s) {
    std::string out = s;
    if (auto comma = out.find(','); comma != std::string::npos)
        out[comma] = '.';
    else if (auto dot = out.find('.'); dot != std::string::npos)
        out[dot] = ',';
    return out;
}

void ppGenerale::CalcPerc() {
    txtMin.SetText(FormatNum(txtMin.Text()));
    txtMax.SetText(FormatNum(txtMax.Text()));
    txtPercentuale.SetText(FormatNum(txtPercentuale.Text()));
    double min = LeadingNumber(txtMin.Text());
    double max = LeadingNumber(txtMax.Text());
    // Range 20..220 at 25 percent gives 20 + 200 * 25 / 100 = 70. Whatever the value box held is
    // overwritten.
    double v = min + (max - min) * LeadingNumber(txtPercentuale.Text()) / 100;
    txtValue.SetText(NumberText(v));
    txtValue.SetText(FormatNum(txtValue.Text()));
}

// The position was typed: the percentage follows from it, then the position from that.
void ppGenerale::LasciaValue() {
    txtValue.SetText(FormatNum(txtValue.Text()));
    double min = LeadingNumber(txtMin.Text());
    double max = LeadingNumber(txtMax.Text());
    // A range of no width has no percentage: the page keeps the one it shows.
    if (max != min) txtPercentuale.SetText(NumberText(100 * (LeadingNumber(txtValue.Text()) - min) / (max - min)));
    // With 70 typed in the range 20..220 the percentage is now 25, which leads back to 70. When
    // Min equals Max the typed value is replaced by Min.
    CalcPerc();
}

void ppGenerale::ScegliColore(ui::Label& swatch) {
    ui::Color color = swatch.BackColor();
    // A false answer leaves both the swatch and Changed as they were; a chosen colour reaches the
    // control only through Applica.
    if (!ui::app().platform().ShowColor(color)) return;
    swatch.SetBackColor(color);
    Changed = true;
}

} // namespace tidebar
