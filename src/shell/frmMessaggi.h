#pragma once
// The notice "Messaggio" that the internet update shows with a message published on
// the site; the text is shown as plain text.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace shell {

class frmMessaggi : public ui::Form {
public:
    static constexpr const char* FormName = "frmMessaggi";
    frmMessaggi();

    ui::Label Label1{*this, "Label1", {240, 240, 5000, 1800}};
    ui::CommandButton Command1{*this, "Command1", {2160, 2200, 1200, 400}};
};

} // namespace shell
