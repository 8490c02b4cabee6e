#pragma once
// The multilevel delays window of the SuperEnalotto: the six numbers of each draw, the
// jolly and the superstar never.
#include "stats/games/frmRitMultiGioco.h"

namespace stats {

class frmRitMultiSuperEnalotto : public frmRitMultiGioco {
public:
    static constexpr const char* FormName = "frmRitMultiSuperEnalotto";
    frmRitMultiSuperEnalotto() : frmRitMultiGioco(FormName, Gioco::SuperEnalotto) {}
};

} // namespace stats
