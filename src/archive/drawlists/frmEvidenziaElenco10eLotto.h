#pragma once
// The highlight dialog of the 10eLotto grid: the numbers to mark, one by one or by
// formation, and how many of them a draw must hold for them to be marked.
#include "archive/drawlists/DialogoEvidenziaElenco.h"

namespace archive {

class frmEvidenziaElenco10eLotto : public DialogoEvidenziaElenco {
public:
    static constexpr const char* FormName = "frmEvidenziaElenco10eLotto";
    frmEvidenziaElenco10eLotto();
};

} // namespace archive
