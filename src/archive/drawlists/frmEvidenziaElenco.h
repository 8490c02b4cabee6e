#pragma once
// The highlight dialog of the Lotto draw grid: the numbers to mark, chosen one by one or
// by formation, the minimum sorte per wheel, and the pattern modes. Every change
// repaints the grid through its hidden button.
#include "archive/drawlists/DialogoEvidenziaElenco.h"

namespace archive {

class frmEvidenziaElenco : public DialogoEvidenziaElenco {
public:
    static constexpr const char* FormName = "frmEvidenziaElenco";
    frmEvidenziaElenco();

    ui::ControlArray<ui::CommandButton> cmdRipetuti{std::vector<int>{1, 2, 3, 6}, [this](int k) {
        const int y = k == 6 ? 8040 : 6600 + 480 * (k - 1);
        return std::make_unique<ui::CommandButton>(*this, "cmdRipetuti", ui::Rect{60, y, 800, 380}, "Calcola", k);
    }};
    ui::ControlArray<ui::Label> lblRipetuti{std::vector<int>{1, 2, 3, 6}, [this](int k) {
        static const char* testi[] = {"", "N. ripetuti in 2 estrazioni successive (A ruota)",
                                      "Ambi  ripetuti in 2 estraz. successive (A ruota)",
                                      "Ambi ripetuti stessa estrazione (Tutte le ruote)", "", "",
                                      "N. ripetuti a estraz. altern. + successiva sortita"};
        const int y = k == 6 ? 8040 : 6600 + 480 * (k - 1);
        return std::make_unique<ui::Label>(*this, "lblRipetuti", ui::Rect{900, y + 60, Destra - 900, 300}, testi[k], k);
    }};

protected:
    void DopoCaricamento() override;
};

} // namespace archive
