#pragma once
// The dialog "Url" that sets the base address of the publisher's site (Options / "Url").
#include "ui/Controls.h"
#include "ui/Form.h"

namespace shell {

class frmUrl : public ui::Form {
public:
    static constexpr const char* FormName = "frmUrl";
    frmUrl();

    ui::TextBox txtUrl{*this, "txtUrl", {240, 240, 5400, 315}};
    ui::CommandButton cmdUrlDefault{*this, "cmdUrlDefault", {240, 720, 1800, 375}, "URL principale"};
    ui::CommandButton cmdUrlAlternativa{*this, "cmdUrlAlternativa", {2160, 720, 1800, 375}, "URL alternativa"};
    ui::CommandButton cmdAggiorna{*this, "cmdAggiorna", {4200, 1320, 700, 400}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {4950, 1320, 700, 400}};

private:
    void Form_Load();
    void Segna(const std::string& indirizzo);
    void cmdAggiorna_Click();
};

} // namespace shell
