#pragma once
// "Quintara - Frequenze cicliche": the cyclic frequencies of the Lotto wheels.
#include "forecast/cyclic/FinestraCicli.h"

namespace forecast {

class frmAmbataSortiECicli : public FinestraCicli {
public:
    static constexpr const char* FormName = "frmAmbataSortiECicli";
    frmAmbataSortiECicli() : FinestraCicli(FormName, common::GiocoLotto) {}
};

} // namespace forecast
