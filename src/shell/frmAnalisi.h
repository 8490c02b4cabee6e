#pragma once
// "Analisi estrazioni": the summary report that the Lotto draw browser fills and shows.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace shell {

class frmAnalisi : public ui::Form {
public:
    static constexpr const char* FormName = "frmAnalisi";
    frmAnalisi();

    ui::ListBox lstAnalisi{*this, "lstAnalisi", {120, 120, 5400, 3800}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {120, 4080, 700, 400}};
    ui::CommandButton cmdOk{*this, "cmdOk", {4320, 4080, 1200, 400}, "Ok"};
};

} // namespace shell
