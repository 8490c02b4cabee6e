#pragma once
// The multilevel delays window of the 10eLotto.
#include "stats/games/frmRitMultiGioco.h"

namespace stats {

class frmRitMulti10eLotto : public frmRitMultiGioco {
public:
    static constexpr const char* FormName = "frmRitMulti10eLotto";
    frmRitMulti10eLotto() : frmRitMultiGioco(FormName, Gioco::DieciELotto) {}
};

} // namespace stats
