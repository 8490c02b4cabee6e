/*
 * Fills the page from the first selected control and writes it back when applied. Click and Change
 * handlers only record edits by setting Changed; the values stay in the page's widgets and
 * alignment_ until ApplicaTesto copies them out. The font takes another path, through the control
 * held in fontOwner_, so SelectionChanged has to run before the font button does anything.
 */
#include "tidebar/ppTesto.h"

#include "tidebar/SystemNumbers.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace tidebar {

ppTesto::ppTesto() : ui::Form("ppTesto") {
    SetCaption("Parametri testo");
    Move(0, 0, 7005, 3360);
    for (ui::Label* label : {&lblCaption, &lblFontColor, &lblFont}) {
        label->SetFont(ui::Font{"MS Sans Serif", 9.75, true});
        label->Alignment = ui::vbRightJustify;
    }
    picPalla.SetVisible(false);
    // The caption settings start ticked and enabled, and follow the box from then on.
    chkShowCaption.SetValue(1);

    chkShowCaption.Click = [this] {
        Changed = true;
        fCaption.SetEnabled(chkShowCaption.Value() != 0);
    };
    chkShowPerc.Click = [this] { Changed = true; };
    txtCaption.Change = [this] { Changed = true; };
    // The old mark is cleared before the new one is set, so a click on the button that already
    // carries the mark leaves it in place.
    optTextAlign.On(&ui::OptionButton::Click, [this](int index) {
        alignment_ = index;
        if (optTextAlign.Has(marker_)) optTextAlign[marker_].SetCaption("");
        optTextAlign[index].SetCaption(Marker);
        marker_ = index;
        Changed = true;
    });
    cmdFontColor.Click = [this] { ScegliColoreTesto(); };
    cmdFont.Click = [this] { ScegliFont(); };
}

void ppTesto::SelectionChanged() {
    _TidebarCtl* c = First();
    if (!c) return;
    chkShowCaption.SetValue(c->ShowCaption() ? 1 : 0);
    chkShowPerc.SetValue(c->ShowPercentuale() ? 1 : 0);
    txtCaption.SetText(c->Caption());
    cmdFontColor.SetBackColor(c->ForeColor());
    fontOwner_ = c;
    DescriviFont(c->Font());
    // The two flags occupy separate bits, so their union is the button's index: vertical 4 with
    // horizontal 2 gives 6. A union without a button, such as 3 or 7, selects nothing here.
    alignment_ = int(c->VerticalAlign()) | int(c->HorizontalAlign());
    if (optTextAlign.Has(alignment_)) optTextAlign[alignment_].SetValue(true);
    // Comes last because filling the widgets may run the handlers that set Changed.
    Changed = false;
}

void ppTesto::ApplicaTesto() {
    _TidebarCtl* c = First();
    if (!c) return;
    c->SetShowCaption(chkShowCaption.Value() != 0);
    c->SetShowPercentuale(chkShowPerc.Value() != 0);
    c->SetCaption(txtCaption.Text());
    c->SetForeColor(cmdFontColor.BackColor());
    if (fontOwner_) c->SetFont(fontOwner_->Font());
    // Any other alignment value sets neither alignment.
    if (optTextAlign.Has(alignment_)) {
        // Masks split the index again: 6 & 12 is 4 for the vertical flag, 6 & 3 is 2 for the
        // horizontal one.
        c->SetVerticalAlign(eVerticalAlign(alignment_ & 12));
        c->SetHorizontalAlign(eHorizontalAlign(alignment_ & 3));
    }
}

void ppTesto::DescriviFont(const ui::Font& font) {
    cmdFont.SetCaption(font.Name + (font.Bold ? " bold " : " ") + (font.Italic ? " italic " : " ") +
                       NumberText(font.Size));
}

void ppTesto::ScegliColoreTesto() {
    ui::Color color = cmdFontColor.BackColor();
    if (!ui::app().platform().ShowColor(color)) return;
    cmdFontColor.SetBackColor(color);
    Changed = true;
}

void ppTesto::ScegliFont() {
    if (!fontOwner_) return;
    // The dialog works on a copy, so a refused dialog leaves the control's font and Changed as
    // they were.
    ui::Font font = fontOwner_->Font();
    if (!ui::app().platform().ShowFont(font, "Carattere")) return;
    fontOwner_->SetFont(font);
    DescriviFont(font);
    Changed = true;
}

} // namespace tidebar
