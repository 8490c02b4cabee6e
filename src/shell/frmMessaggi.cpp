#include "shell/frmMessaggi.h"

namespace shell {

frmMessaggi::frmMessaggi() : ui::Form(FormName) {
    SetCaption("Messaggio");
    SetClientSize(5480, 2760);
    Label1.WordWrap = true;
    FormLoad = [] {
        // TODO(issue5): FormCorrente and ImpostaColoriForm
    };
    Command1.Click = [this] { Unload(); };
}

} // namespace shell
