#include "shell/frmDescrizione.h"

namespace shell {

frmDescrizione::frmDescrizione() : ui::Form(FormName) {
    SetBorderStyle(0);
    Move(0, 0, 4320, 1020);
    Deactivate = [this] { Hide(); };
}

} // namespace shell
