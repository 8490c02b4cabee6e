#pragma once
// "Quadrature": a base group of numbers and, for each number n, 90 - n, its diametral d
// and 90 - d; each of the four groups can be copied for the ambo-delay window's paste.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace forecast {

// The load and unload of the two tools of the ambo-delay window: placed where they were
// last closed, in the game's colours, their place kept on closing.
void ImpostaFinestraStrumento(ui::Form& finestra);

class frmQuadrature : public ui::Form {
public:
    static constexpr const char* FormName = "frmQuadrature";
    frmQuadrature();

    ui::ControlArray<ui::Label> Label{ui::Range(0, 3), [this](int i) {
        static constexpr const char* testi[] = {"Previsione base", "90 - previsione base", "45 + previsione base",
                                                "90 - 3° previsione"};
        return std::make_unique<ui::Label>(*this, "Label", ui::Rect{120, 120 + 720 * i, 3000, 255}, testi[i], i);
    }};
    ui::ControlArray<ui::TextBox> txtNumeriControllo{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtNumeriControllo",
                                             ui::Rect{120, 380 + 720 * i, i == 0 ? 4160 : 5000, 375}, "", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdCopia{ui::Range(0, 3), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdCopia", ui::Rect{5200, 380 + 720 * i, 700, 375}, "Copia",
                                                   i);
    }};
    ui::CommandButton cmdOk{*this, "cmdOk", {4320, 380, 840, 375}, "Quadra!"};

private:
    void cmdOk_Click();
    void cmdCopia_Click(int Index);
};

} // namespace forecast
