#pragma once
// The weighted scoring method for the Lotto, on one of the ten regional wheels.
#include "forecast/scoring/FinestraKestrel.h"

namespace forecast {

class frmKestrel : public FinestraKestrel {
public:
    static constexpr const char* FormName = "frmKestrel";
    frmKestrel() : FinestraKestrel(FormName, GiocoKestrel::Lotto) {}
};

} // namespace forecast
