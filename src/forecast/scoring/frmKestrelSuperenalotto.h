#pragma once
// The weighted scoring method for SuperEnalotto, on the six main numbers.
#include "forecast/scoring/FinestraKestrel.h"

namespace forecast {

class frmKestrelSuperenalotto : public FinestraKestrel {
public:
    static constexpr const char* FormName = "frmKestrelSuperenalotto";
    frmKestrelSuperenalotto() : FinestraKestrel(FormName, GiocoKestrel::SuperEnalotto) {}
};

} // namespace forecast
