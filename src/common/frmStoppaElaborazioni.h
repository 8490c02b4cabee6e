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

    // As wide as the title needs beside the title bar's buttons; the text and the button centred.
    static constexpr int Larghezza = 4365;
    ui::Label lblDescrizioneJob{*this, "lblDescrizioneJob", {225, 240, Larghezza - 2 * 225, 255}};
    ui::CommandButton cmdStop{*this, "cmdStop", {(Larghezza - 1395) / 2, 780, 1395, 450}};
};

} // namespace common
