#include "ui/Tasti.h"

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ui {

namespace {

std::function<void(Form&)>& HelpHandler() {
    static std::function<void(Form&)> handler;
    return handler;
}

// The focused control hears the key only while it would take a click.
bool Listens(const Control& c) {
    if (!c.Enabled() || !c.Visible() || c.Busy()) return false;
    for (const Control* k = c.Container(); k; k = k->Container())
        if (!k->Enabled() || !k->Visible()) return false;
    return true;
}

bool Shown(const Control& c) {
    for (const Control* k = &c; k; k = k->Container())
        if (!k->Visible()) return false;
    return true;
}

// The first default button that stands on the window: one hidden, or in a panel the window
// keeps closed, leaves Return to the next (the one it replaced).
Control* StandingDefault(const Form& form) {
    for (Control* c : form.DefaultButtons())
        if (Shown(*c)) return c;
    return nullptr;
}

} // namespace

bool ReturnToDefault(const Form& form, const Control* focused) {
    if (!focused || focused->kind() == Kind::CommandButton) return false;
    if (auto* text = dynamic_cast<const TextBox*>(focused); text && (text->MultiLine || text->KeepsReturn)) return false;
    return StandingDefault(form) != nullptr;
}

bool UserKey(Form& form, int keyCode, int shift) {
    if (!form.Loaded() || !form.Enabled()) return false;
    HandlerFrame frame;
    // Alt and a letter a caption marks: the screen's shortcut takes it before any key event.
    if ((shift & 4) && PremiTastoAccesso(form, keyCode)) return true;
    Control* active = form.ActiveControl();
    Control* focused = active && Listens(*active) ? active : nullptr;
    int key = keyCode;
    if (form.KeyPreview()) form.Raise(form.KeyDown, key, shift);
    if (key == vbKeyReturn && form.Loaded() && ReturnToDefault(form, focused)) {
        PressDefault(form, focused);
        return true;
    }
    // A handler may have closed the window: nothing more reaches it then.
    if (key && focused && form.Loaded()) focused->Raise(focused->KeyDown, key, shift);
    if (!key || !form.Loaded()) return true;
    // The keys a date picker works itself, once its handlers let them through, as on the screen.
    auto* picker = dynamic_cast<DatePicker*>(focused);
    if (key == vbKeyReturn || key == vbKeyEscape) {
        int ascii = key;
        if (form.KeyPreview()) form.Raise(form.KeyPress, ascii);
        if (ascii && focused && form.Loaded()) focused->Raise(focused->KeyPress, ascii);
        if (!form.Loaded()) return true;
        // Return confirms a date being typed first; one refused ends the key there.
        if (ascii == vbKeyReturn && (!picker || picker->ConfermaDigitato())) PressDefault(form, focused);
        else if (ascii == vbKeyEscape && !PressCancel(form) && picker && form.Loaded()) picker->PremiTasto(key, shift);
    } else if (key == vbKeyF1) {
        HelpKey(form);
    } else if (picker) {
        picker->PremiTasto(key, shift);
    }
    return true;
}

bool PressDefault(Form& form, Control* focused) {
    if (focused && focused->kind() == Kind::CommandButton) return focused->UserClick();
    if (auto* text = dynamic_cast<TextBox*>(focused); text && text->MultiLine) return false;
    // The first default button that stands on the window takes the key; one shown disabled
    // takes it and does nothing.
    Control* c = StandingDefault(form);
    if (!c || !c->AcceptsInput()) {
        // No button to press: Return still ends a date being typed as leaving would, taking
        // it or refusing it with the message on its format, and the focus stays.
        if (auto* picker = dynamic_cast<DatePicker*>(focused); picker && picker->AcceptsInput()) picker->ConfermaDigitato();
        return false;
    }
    // The box being edited ends its edit as a click on the button would end it: what it does
    // when it is left runs before the button works on its value, and a value its Validate
    // refuses keeps the focus there and presses nothing.
    if (focused && !PassaFuoco(*c)) return true;
    return c->UserClick();
}

bool PressCancel(Form& form) {
    for (Control* c : form.Controls()) {
        if (c->kind() != Kind::CommandButton || !c->Cancel() || !c->AcceptsInput()) continue;
        // A cancel button never validates: what was being typed is dropped, not settled.
        if (Control* active = form.ActiveControl(); active && active != c) AbbandonaInput(*active);
        return form.Loaded() && c->UserClick();
    }
    return false;
}

char LetteraAccesso(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const char c = caption[i + 1];
        if (c == '&') {
            ++i;
            continue;
        }
        return char(std::toupper((unsigned char)c));
    }
    return 0;
}

namespace {

// The kinds whose caption's access key the screen answers.
bool HaTastoAccesso(const Control& c) {
    const Kind k = c.kind();
    return k == Kind::CommandButton || k == Kind::CheckBox || k == Kind::OptionButton || k == Kind::Frame;
}

} // namespace

bool UsaTastoAccesso(Control& c, bool ambiguo) {
    if (!c.AcceptsInput()) return false;
    HandlerFrame frame;
    if (c.kind() == Kind::Frame) {
        if (Control* k = PrimoNelRiquadro(c)) return k->UserFocus();
        return true;
    }
    // The press is the mouse's click: the focus first, and a refusal of the box left ends it.
    if (!c.UserFocus() || ambiguo || !c.Parent().Loaded()) return true;
    return c.UserClick();
}

bool PremiTastoAccesso(Form& form, int keyCode) {
    // Key codes of letters and figures only: the F-keys' and the keypad's codes read as small letters.
    if (!(keyCode >= 'A' && keyCode <= 'Z') && !(keyCode >= '0' && keyCode <= '9')) return false;
    const char lettera = char(keyCode);
    std::vector<Control*> segnati;
    for (Control* c : form.Controls())
        if (HaTastoAccesso(*c) && c->AcceptsInput() && LetteraAccesso(c->Caption()) == lettera) segnati.push_back(c);
    if (segnati.empty()) return false;
    if (segnati.size() == 1) {
        UsaTastoAccesso(*segnati.front());
        return true;
    }
    // Several: the one after the control that has the focus, the focus alone moved.
    auto qui = std::find(segnati.begin(), segnati.end(), form.ActiveControl());
    Control* prossimo = qui == segnati.end() || qui + 1 == segnati.end() ? segnati.front() : *(qui + 1);
    UsaTastoAccesso(*prossimo, true);
    return true;
}

void SetHelpKey(std::function<void(Form&)> handler) { HelpHandler() = std::move(handler); }

void HelpKey(Form& form) {
    if (HelpHandler()) HelpHandler()(form);
}

} // namespace ui
