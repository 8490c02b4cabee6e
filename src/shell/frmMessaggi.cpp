/*
 * Sets up a small notice window with word-wrapped text, which on loading makes itself the
 * context's current form.
 */
#include "shell/frmMessaggi.h"

#include "common/Context.h"
#include "common/modSettaggi.h"

namespace shell {

frmMessaggi::frmMessaggi() : ui::Form(FormName) {
    SetCaption("Messaggio");
    SetClientSize(5480, 2760);
    Label1.WordWrap = true;
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
    };
    ui::ChiudeLaFinestra(Command1);
}

} // namespace shell
