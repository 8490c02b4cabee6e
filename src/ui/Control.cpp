#include "ui/Control.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Platform.h"

namespace ui {

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Label: return "Label";
    case Kind::CommandButton: return "CommandButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::TextBox: return "TextBox";
    case Kind::ListBox: return "ListBox";
    case Kind::ComboBox: return "ComboBox";
    case Kind::Frame: return "Frame";
    case Kind::PictureBox: return "PictureBox";
    case Kind::Image: return "Image";
    case Kind::Line: return "Line";
    case Kind::Shape: return "Shape";
    case Kind::Timer: return "Timer";
    case Kind::FileList: return "FileList";
    case Kind::ListView: return "ListView";
    case Kind::DatePicker: return "DatePicker";
    case Kind::UpDown: return "UpDown";
    case Kind::Slider: return "Slider";
    case Kind::ProgressBar: return "ProgressBar";
    case Kind::StatusBar: return "StatusBar";
    case Kind::FlatScrollBar: return "FlatScrollBar";
    case Kind::Chart: return "Chart";
    case Kind::LabelGrid: return "LabelGrid";
    case Kind::Menu: return "Menu";
    case Kind::Hosted: return "Hosted";
    }
    return "?";
}

Control::Control(Form& form, Kind kind, std::string name, Rect place, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index), place_(place) {
    font_ = form.Font();
    form_->Register(this);
    tabIndex_ = int(form_->Controls().size()) - 1;
}

Control::Control(Control* container, Kind kind, std::string name, Rect place, int index)
    : Control(container->Parent(), kind, std::move(name), place, index) {
    container_ = container;
}

Control::~Control() {
    if (observer_) observer_->ControlDestroyed(*this);
    form_->Unregister(this);
}

void Control::Changed() {
    if (observer_) observer_->ControlChanged(*this);
}

void Control::Move(int left, int top, int width, int height) {
    place_.Left = left;
    place_.Top = top;
    if (width >= 0) place_.Width = width;
    if (height >= 0) place_.Height = height;
    Changed();
}

void Control::SetCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    Changed();
}
void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
}
void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed();
}
void Control::SetForeColor(Color color) {
    foreColor_ = color;
    Changed();
}
void Control::SetBackColor(Color color) {
    backColor_ = color;
    Changed();
}
void Control::SetFont(const ui::Font& font) {
    font_ = font;
    Changed();
}
void Control::SetFontBold(bool bold) {
    font_.Bold = bold;
    Changed();
}
void Control::SetToolTipText(const std::string& text) {
    toolTip_ = text;
    Changed();
}
void Control::SetDefault(bool isDefault) {
    default_ = isDefault;
    Changed();
}
void Control::SetCancel(bool isCancel) { cancel_ = isCancel; }

void Control::SetFocus() {
    if (!enabled_ || !visible_) throw VbError(5, "Invalid procedure call or argument");
    // Every request counts, also one for the control that has the focus already: a box that
    // refuses its value as it is left takes the focus back from inside its LostFocus.
    static unsigned richieste = 0;
    ++richieste;
    Control* old = form_->ActiveControl();
    if (old == this) return;
    if (auto* data = dynamic_cast<DatePicker*>(old)) data->AbbandonaDigitato();
    // A control whose LostFocus is running is losing the focus already: a focus moved
    // again from inside that handler does not raise it a second time, which would recurse
    // without end.
    static Control* lasciando = nullptr;
    if (old && old != lasciando) {
        Control* prima = lasciando;
        lasciando = old;
        const unsigned primaDelCongedo = richieste;
        try {
            old->Raise(old->LostFocus);
        } catch (...) {
            lasciando = prima;
            throw;
        }
        lasciando = prima;
        // The handler put the focus somewhere itself (back on the box, on the next one): that
        // is where it stays.
        if (richieste != primaDelCongedo) return;
    }
    form_->SetActiveControl(this);
    if (form_->Visible()) app().platform().FocusChanged(*form_);
    Raise(GotFocus);
}

bool Fuoco(Control& control) {
    try {
        control.SetFocus();
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool EsceSenzaConvalida(const Control& c) {
    if (c.kind() != Kind::CommandButton) return false;
    if (c.Cancel()) return true;
    if (auto* b = dynamic_cast<const CommandButton*>(&c); b && b->SoloChiude) return true;
    // By its name alone, not by a name that begins so: cmdChiudiArchivio closes an archive.
    const std::string& n = c.Name();
    for (const char* via : {"cmdEsci", "cmdAnnulla", "cmdChiudi", "cmdChudi"})
        if (n == via) return true;
    const std::string& t = c.Caption();
    return t == "Esci" || t == "Annulla" || t == "Chiudi";
}

void AbbandonaInput(Control& c) {
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) combo->AbbandonaDigitato();
    else if (auto* data = dynamic_cast<DatePicker*>(&c)) data->AbbandonaDigitato();
}

bool PassaFuoco(Control& to) {
    Form& form = to.Parent();
    Control* old = form.ActiveControl();
    if (old == &to) return true;
    HandlerFrame frame;
    if (old && EsceSenzaConvalida(to)) {
        AbbandonaInput(*old);
        // Its Change may have closed the window.
        if (form.Loaded()) Fuoco(to);
        return form.Loaded() && form.ActiveControl() == &to;
    }
    // A date typed in part or wrongly is refused as it is left, as a box's Validate refuses.
    if (auto* data = dynamic_cast<DatePicker*>(old); data && !data->Digitato().empty()) {
        if (!data->ConfermaDigitato()) return false;
        // Its Change may have moved the focus itself, or closed the window.
        if (!form.Loaded() || form.ActiveControl() == &to) return form.Loaded();
    }
    // A text typed into an editable combo box is the item it names, or it is refused as it is
    // left: no window goes on with a text its box cannot take.
    if (auto* combo = dynamic_cast<ComboBox*>(old); combo && combo->TextPending()) {
        if (!combo->ConfermaDigitato()) return false;
        // Its Click may have moved the focus itself, or closed the window.
        if (!form.Loaded() || form.ActiveControl() == &to) return form.Loaded();
    }
    if (auto* testo = dynamic_cast<TextBox*>(old); testo && testo->Validate) {
        int cancel = 0;
        testo->Raise(testo->Validate, cancel);
        if (cancel) return false;
        // Its Validate may have moved the focus itself, or closed the window.
        if (!form.Loaded() || form.ActiveControl() == &to) return form.Loaded();
    }
    Fuoco(to);
    // A control that took the focus back from inside its LostFocus refused its value: what the
    // user went on to do does not happen.
    return form.Loaded() && form.ActiveControl() == &to;
}

bool Control::UserFocus() {
    if (!AcceptsInput()) return false;
    if (!PrendeFuoco(*this)) return true;
    return PassaFuoco(*this);
}

bool Control::AcceptsInput() const {
    if (!enabled_ || !visible_ || busy_ > 0) return false;
    if (!form_->Enabled() || !form_->Loaded()) return false;
    for (const Control* c = container_; c; c = c->Container())
        if (!c->Enabled() || !c->Visible()) return false;
    return true;
}

bool Control::UserLeave() {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    if (auto* data = dynamic_cast<DatePicker*>(this); data && !data->ConfermaDigitato()) return false;
    if (auto* combo = dynamic_cast<ComboBox*>(this); combo && !combo->ConfermaDigitato()) return false;
    if (auto* testo = dynamic_cast<TextBox*>(this); testo && testo->Validate) {
        int cancel = 0;
        Raise(testo->Validate, cancel);
        if (cancel) return false;
    }
    if (form_->ActiveControl() == this) form_->SetActiveControl(nullptr);
    Raise(LostFocus);
    return true;
}

bool Control::UserClick() {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    Raise(Click);
    return true;
}

bool Control::UserDblClick() {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    Raise(DblClick);
    return true;
}

bool Control::UserKeyPress(int keyAscii) {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    int key = keyAscii;
    if (form_->KeyPreview()) form_->Raise(form_->KeyPress, key);
    if (key != 0) Raise(KeyPress, key);
    return true;
}

bool Control::UserMouseDown(int button, float x, float y) {
    if (!AcceptsInput()) return false;
    HandlerFrame frame;
    Raise(MouseDown, button, 0, x, y);
    return true;
}

bool Control::UserMouseWheel(int delta) {
    if (!MouseWheel || !AcceptsInput()) return false;
    HandlerFrame frame;
    Raise(MouseWheel, delta);
    return true;
}

bool Control::UserSet(const std::string& value) {
    (void)value;
    return false;
}

std::vector<std::string> Control::Dump() const { return {caption_}; }

void Control::RaiseImpl(const std::function<void()>& call) {
    // The outer handler frame is this one, so a window unloaded by the handler is
    // destroyed only after this control's bookkeeping is done.
    HandlerFrame frame;
    ++busy_;
    form_->Dispatch(call, this);
    --busy_;
}

} // namespace ui
