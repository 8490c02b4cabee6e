#pragma once
// The range of listed SuperEnalotto bets to print on slips: first and last row, handed
// back through the bet window's hidden range labels (left empty when the dialog is left).
#include "ui/Controls.h"
#include "ui/Form.h"

namespace bets {

class frmStampaBolletteSuper : public ui::Form {
public:
    static constexpr const char* FormName = "frmStampaBolletteSuper";
    frmStampaBolletteSuper();

    ui::Label lblDalla{*this, "lblDalla", {120, 180, 600, 255}, "Dalla"};
    ui::TextBox txtDalla{*this, "txtDalla", {720, 120, 735, 315}};
    ui::Label lblAlla{*this, "lblAlla", {1575, 180, 450, 255}, "alla"};
    ui::TextBox txtAlla{*this, "txtAlla", {2040, 120, 735, 315}};
    ui::CommandButton cmdOk{*this, "cmdOk", {240, 600, 1095, 375}, "Ok"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {1560, 600, 1095, 375}, "Esci"};

private:
    void Form_Load();
    void cmdOk_Click();
};

} // namespace bets
