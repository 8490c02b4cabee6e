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

    ui::Label lblDescrizioneJob{*this, "lblDescrizioneJob", {225, 240, 3195, 255}};
    ui::CommandButton cmdStop{*this, "cmdStop", {1080, 780, 1395, 450}};
};

} // namespace common
