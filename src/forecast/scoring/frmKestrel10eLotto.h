#pragma once
// The weighted scoring method for the 10eLotto, on the twenty numbers derived from each Lotto draw.
#include "forecast/scoring/FinestraKestrel.h"

namespace forecast {

class frmKestrel10eLotto : public FinestraKestrel {
public:
    static constexpr const char* FormName = "frmKestrel10eLotto";
    frmKestrel10eLotto() : FinestraKestrel(FormName, GiocoKestrel::DieciELotto) {}
};

} // namespace forecast
