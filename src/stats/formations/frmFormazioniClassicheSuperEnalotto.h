#pragma once
// "Formazioni classiche" of the SuperEnalotto: the fixed groups of the eight kinds over the
// sestina of each draw, for a sorte of one to six.
#include "stats/formations/FinestraFormazioniClassiche10eLotto.h"

namespace stats {

class frmFormazioniClassicheSuperEnalotto final : public FinestraFormazioniClassiche10eLotto {
public:
    static constexpr const char* FormName = "frmFormazioniClassicheSuperEnalotto";
    frmFormazioniClassicheSuperEnalotto();
};

} // namespace stats
