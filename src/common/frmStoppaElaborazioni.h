#pragma once
// The stop window of the calculations that check VerificaStop: its button asks the
// calculation to stop at its next check; its close box does nothing meanwhile.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace common {

class frmStoppaElaborazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmStoppaElaborazioni";
    frmStoppaElaborazioni();

    ui::Label lblDescrizioneJob{*this, "lblDescrizioneJob", {225, 240, 3195, 255}};
    ui::CommandButton cmdStop{*this, "cmdStop", {1080, 780, 1395, 450}};
};

} // namespace common
