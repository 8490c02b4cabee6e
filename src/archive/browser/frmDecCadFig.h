#pragma once
// The decine, cadenze and figure summary of the numbers on the draw browser's screen:
// class values, column totals, shared totals, useful sums and the ambi they give.
#include "archive/browser/RiepilogoDecCadFig.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>

namespace archive {

class frmDecCadFig : public ui::Form {
public:
    static constexpr const char* FormName = "frmDecCadFig";
    frmDecCadFig();

    ui::ControlArray<ui::Label> Label1{ui::Range(0, 2), [this](int c) {
        static const char* titoli[] = {"D E C I N E", "C A D E N Z E", "F I G U R E"};
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{120 + 2700 * c, 60, 2500, 240}, titoli[c], c);
    }};
    ui::ControlArray<ui::Label> lblSigla{ui::Range(0, 32), [this](int i) {
        // Decine 1..11, cadenze 21 down to 12 then 0, figure 22..32.
        int classe = 0, riga = 0;
        if (i >= 1 && i <= 11) riga = i;
        else if (i == 0) classe = 1, riga = 11;
        else if (i >= 12 && i <= 21) classe = 1, riga = 22 - i;
        else classe = 2, riga = i - 21;
        static const char* sigle[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
        return std::make_unique<ui::Label>(*this, "lblSigla", ui::Rect{120 + 2700 * classe, 120 + 240 * riga, 300, 230},
                                           sigle[riga - 1], i);
    }};
    ui::ControlArray<ui::TextBox> txtEstratto{Indici(), [this](int i) {
        const int classe = i / 100, box = i % 100, riga = (box - 1) / 5, p = (box - 1) % 5;
        return std::make_unique<ui::TextBox>(
            *this, "txtEstratto", ui::Rect{450 + 2700 * classe + 420 * p, 360 + 240 * riga, 400, 230}, "", i);
    }};
    ui::ControlArray<ui::TextBox> txtTotale{ui::Range(0, 14), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtTotale",
                                             ui::Rect{450 + 2700 * (i / 5) + 420 * (i % 5), 3080, 400, 230}, "", i);
    }};
    ui::ControlArray<ui::TextBox> txtSomma{ui::Range(1, 3), [this](int c) {
        return std::make_unique<ui::TextBox>(*this, "txtSomma", ui::Rect{1900 + 2700 * (c - 1), 3400, 600, 230}, "", c);
    }};
    ui::Label Label2{*this, "Label2", {120, 3800, 1900, 240}, "Ambi da giocare --->"};
    ui::Label lblPrevisione{*this, "lblPrevisione", {2040, 3800, 6000, 480}};
    ui::CommandButton cmdReport{*this, "cmdReport", {6600, 4340, 1500, 375}, "Report statistico"};

    // Fills the window from the browser's 55 boxes (0 for an empty box), shown or not.
    void Riempi(const std::array<int, 55>& numeri);

private:
    static std::vector<int> Indici();
};

} // namespace archive
