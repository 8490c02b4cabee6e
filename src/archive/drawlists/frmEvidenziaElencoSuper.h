#pragma once
// The highlight dialog of the SuperEnalotto grid: the numbers to mark, the minimum
// sorte within the six numbers, and whether a chosen jolly or superstar is marked.
#include "archive/drawlists/DialogoEvidenziaElenco.h"

namespace archive {

class frmEvidenziaElencoSuper : public DialogoEvidenziaElenco {
public:
    static constexpr const char* FormName = "frmEvidenziaElencoSuper";
    frmEvidenziaElencoSuper();

    ui::CheckBox chkEscludiJolly{*this, "chkEscludiJolly", {3480, 4770, 1150, 240}, "Escludi Jolly"};
    ui::CheckBox chkEscludiSuperstar{*this, "chkEscludiSuperstar", {3480, 5010, 1150, 240}, "Escludi superstar"};

protected:
    void DopoCaricamento() override;
};

} // namespace archive
