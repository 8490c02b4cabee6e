#pragma once
// The highlight dialog of the SuperEnalotto grid: the numbers to mark, the minimum
// sorte within the six numbers, and whether a chosen jolly or superstar is marked.
#include "archive/drawlists/DialogoEvidenziaElenco.h"

namespace archive {

class frmEvidenziaElencoSuper : public DialogoEvidenziaElenco {
public:
    static constexpr const char* FormName = "frmEvidenziaElencoSuper";
    frmEvidenziaElencoSuper();

    // In the free last column of the second row of formation buttons, out to the frame's edge.
    static constexpr int SinistraEscludi = Margine + 3 * LarghezzaColonna + Rientro;
    ui::CheckBox chkEscludiJolly{
        *this, "chkEscludiJolly", {SinistraEscludi, 4770, LarghezzaFrame - 60 - SinistraEscludi, 240}, "Escludi Jolly"};
    ui::CheckBox chkEscludiSuperstar{*this,
                                     "chkEscludiSuperstar",
                                     {SinistraEscludi, 5010, LarghezzaFrame - 60 - SinistraEscludi, 240},
                                     "Escludi superstar"};

protected:
    void DopoCaricamento() override;
};

} // namespace archive
