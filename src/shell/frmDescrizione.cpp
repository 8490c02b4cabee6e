#include "shell/frmDescrizione.h"

namespace shell {

frmDescrizione::frmDescrizione() : ui::Form(FormName) {
    SetBorderStyle(0);
    SetClientSize(4320, 1020); // the label whole inside the popup
    Deactivate = [this] { Hide(); };
}

} // namespace shell
