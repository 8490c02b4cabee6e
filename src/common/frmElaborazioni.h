#pragma once
// The stop window of the long searches: shows what the search is doing, and its
// button raises ElaborazioneAnnullata, which the search polls. While a search runs
// its close box does nothing.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace common {

class frmElaborazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmElaborazioni";
    frmElaborazioni();

    // As wide as the title needs beside the title bar's buttons; the text and the button centred.
    static constexpr int Larghezza = 4365;
    ui::Label lblDescrizioneJob{*this, "lblDescrizioneJob", {225, 240, Larghezza - 2 * 225, 255}};
    ui::CommandButton cmdStop{*this, "cmdStop", {(Larghezza - 1395) / 2, 780, 1395, 450}};
};

} // namespace common
