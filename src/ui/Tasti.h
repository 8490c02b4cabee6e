#pragma once
#include "ui/SoloFinestre.h"
// The keys a user presses in a window, as the Qt backend and the scenario runner deliver
// them: the window's and the focused control's key events first, then what the window does
// with a key they leave alone (Enter, Esc, F1).
#include <functional>
#include <string>

namespace ui {

class Form;
class Control;

constexpr int vbKeyF1 = 112; // F2 to F12 follow: vbKeyF1 + 1 to vbKeyF1 + 11

// A key typed reaches the window's and the control's KeyPress by its character's code, the
// characters past the first 256 too, so that a filter sees every key and keeps only what it
// allows. What the handlers leave goes in when it names a character: 0, or a code no
// character has (below 0, a surrogate half, past U+10FFFF), drops the key.
constexpr bool TastoCarattere(int key) { return key > 0 && key <= 0x10FFFF && !(key >= 0xD800 && key <= 0xDFFF); }

// A key pressed while the window has the focus, as its key code (vbKeyF1, vbKeyReturn,
// vbKeyEscape, the arrows ...) and the shift state KeyDown takes: the form's KeyDown when it
// previews keys, then the focused control's. A key they leave alone goes on: Enter and Esc as
// the character they type to KeyPress (Return only where ReturnToDefault leaves it to the
// control), then Enter presses the focused or the default button
// and Esc the cancel button; F1 opens the window's help (HelpKey). Alt with a letter that a
// caption marks is that control's access key, which goes before the key events, as the screen's
// shortcuts do (PremiTastoAccesso). Typing text is
// TextBox::UserType. False when the window takes no input.
bool UserKey(Form& form, int keyCode, int shift = 0);

// Return belongs to the window's default button, as on the system the windows were made for:
// while a default button stands on the window, the focused control's KeyDown and KeyPress do
// not hear Return, so no key filter keeps it from the button. The focused button presses
// itself, a multi-line box breaks its line and a box marked KeepsReturn takes it (to move
// on): they hear it as any key. True when Return goes straight to the default button.
bool ReturnToDefault(const Form& form, const Control* focused);

// Enter and Esc once no handler took them: the focused button or the window's default
// button (a multi-line text box keeps its Enter; a default that is not on the window leaves
// Enter to the one it replaced, Form::DefaultButtons), the cancel button. The default button
// takes the focus first, as a click on it would (PassaFuoco): the control being edited
// validates and leaves, and a value refused keeps the focus and presses nothing. False when
// none took it.
bool PressDefault(Form& form, Control* focused);
bool PressCancel(Form& form);

// The letter a caption marks with "&" as its access key, in capitals ("&Cadenza" 'C'), 0 when it
// marks none ("&&" is a plain "&").
char LetteraAccesso(const std::string& caption);

// An access key pressed on the control the screen found for it, as a press of the user: a button,
// a check box or an option button takes the focus and is clicked as the mouse would click it (a box
// being left that refuses its value keeps the focus, and the press does nothing); a frame hands
// the focus to its first control. Where several controls mark the letter (ambiguo) the press only
// moves the focus. False when the control takes no input.
bool UsaTastoAccesso(Control& c, bool ambiguo = false);

// Alt with a letter or a figure in the window: the one control shown and enabled whose caption
// marks it (UsaTastoAccesso); of several, the focus moves to the next of them after the control
// that has it, in the window's order of controls (the screen hands such a letter here too). False
// when none marks it, and for any other key.
bool PremiTastoAccesso(Form& form, int keyCode);

// What F1 does in a window when no handler of it took the key: the program sets it to open
// the window's help. Without it F1 does nothing.
void SetHelpKey(std::function<void(Form&)> handler);
void HelpKey(Form& form);

} // namespace ui
