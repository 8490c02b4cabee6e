#pragma once
// The classic formations window the 10eLotto menu opens: the groups of the classic kinds,
// or the formations of ten down to six of the ticked numbers.
#include "stats/formations/FinestraFormazioniClassiche10eLotto.h"

namespace stats {

class frmFormazioniClassiche10eLottoOttNovDec final : public FinestraFormazioniClassiche10eLotto {
public:
    static constexpr const char* FormName = "frmFormazioniClassiche10eLottoOttNovDec";
    frmFormazioniClassiche10eLottoOttNovDec();
};

} // namespace stats
