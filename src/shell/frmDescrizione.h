#pragma once
// A borderless description popup with one label, ready for use; it hides itself when
// it loses the focus. No window of the program opens it yet.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace shell {

class frmDescrizione : public ui::Form {
public:
    static constexpr const char* FormName = "frmDescrizione";
    frmDescrizione();

    ui::Label lblDescrizione{*this, "lblDescrizione", {60, 60, 4200, 900}};
};

} // namespace shell
