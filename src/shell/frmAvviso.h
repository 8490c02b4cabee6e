#pragma once
// The notice "Aggiornamento software" that the internet update shows when a newer
// version of the program is on the site.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>

namespace shell {

class frmAvviso : public ui::Form {
public:
    static constexpr const char* FormName = "frmAvviso";
    frmAvviso();

    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{240, 240 + 360 * i, 4000, 255},
                                           i == 0 ? "Nuova versione di Quintara" : "disponibile sul sito web!", i);
    }};
    ui::CommandButton cmdVisita{*this, "cmdVisita", {240, 1080, 1400, 375}, "Visita il sito"};
    ui::CommandButton Command1{*this, "Command1", {1740, 1080, 1400, 375}, "Avvisami ancora"};
    ui::CommandButton Command2{*this, "Command2", {3240, 1080, 1400, 375}, "Non avvisare più"};
};

} // namespace shell
