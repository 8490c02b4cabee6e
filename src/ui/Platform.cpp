/*
 * Free functions through which windows reach the platform held by app(), looked up anew at each
 * call. Two function pointers, null until set, supply the refusal of a file and the folder held;
 * while null, no file is refused and the folder check passes.
 */
#include "ui/Platform.h"

#include "ui/App.h"
#include "ui/Form.h"

#include <cstdlib>
#include <iostream>

namespace ui {

namespace {
CartellaTenuta cartellaTenuta = nullptr;
RifiutoFileProprio rifiutoFileProprio = nullptr;
} // namespace

void ImpostaRifiutoFileProprio(RifiutoFileProprio rifiuto) { rifiutoFileProprio = rifiuto; }

std::string RifiutoStampaSuFile(const std::string& file) { return rifiutoFileProprio ? rifiutoFileProprio(file) : ""; }

void ImpostaCartellaTenuta(CartellaTenuta tenuta) { cartellaTenuta = tenuta; }

void VerificaNessunaCartellaTenuta(std::string_view dialogo) {
    if (!cartellaTenuta) return;
    const std::string cartella = cartellaTenuta();
    if (cartella.empty()) return;
    std::cerr << dialogo << " shown while this program holds " << cartella << " for a write\n" << std::flush;
    std::abort();
}

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return app().platform().MsgBox(prompt, style, title.empty() ? app().Title : title);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    return app().platform().InputBox(prompt, title.empty() ? app().Title : title, defaultText);
}

void DoEvents() { app().platform().DoEvents(); }

void PopupMenu(Menu& menu) { app().platform().ShowPopupMenu(menu); }

Printer& ThePrinter() {
    static Printer printer;
    // Set at each call because the printer outlives any one platform: its documents go to the
    // current one.
    printer.SetSink(&app().platform());
    return printer;
}

void PrintForm(Form& form) {
    // The printer is shared, so pages drawn earlier and not yet ended go out in the same document
    // as this image.
    Printer& p = ThePrinter();
    auto image = std::make_shared<const Picture>(app().platform().FormImage(form));
    p.PaintPicture(image, 0, 0, form.Width(), form.Height());
    p.EndDoc();
}

} // namespace ui
