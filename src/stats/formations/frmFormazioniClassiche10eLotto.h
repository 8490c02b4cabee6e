#pragma once
// The classic formations window of formations of ten, nine or eight numbers, which no
// menu entry opens.
#include "stats/formations/FinestraFormazioniClassiche10eLotto.h"

namespace stats {

class frmFormazioniClassiche10eLotto final : public FinestraFormazioniClassiche10eLotto {
public:
    static constexpr const char* FormName = "frmFormazioniClassiche10eLotto";
    frmFormazioniClassiche10eLotto();
};

} // namespace stats
