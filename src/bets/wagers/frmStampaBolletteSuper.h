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

    // As wide as the title needs beside the title bar's buttons; the range and the buttons,
    // 2655 twips across, centred in that width.
    static constexpr int Larghezza = 4410;
    static constexpr int X = (Larghezza - 2655) / 2;
    ui::Label lblDalla{*this, "lblDalla", {X, 180, 600, 255}, "Dalla"};
    ui::TextBox txtDalla{*this, "txtDalla", {X + 600, 120, 735, 315}};
    ui::Label lblAlla{*this, "lblAlla", {X + 1455, 180, 450, 255}, "alla"};
    ui::TextBox txtAlla{*this, "txtAlla", {X + 1920, 120, 735, 315}};
    ui::CommandButton cmdOk{*this, "cmdOk", {X + 120, 600, 1095, 375}, "Ok"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {X + 1440, 600, 1095, 375}, "Esci"};

private:
    void Form_Load();
    void cmdOk_Click();
};

} // namespace bets
