#pragma once
// "Quintara - Frequenze cicliche Superenalotto": the cyclic frequency window over the six
// SuperEnalotto numbers, with no wheels or positions; everything else, and the stored
// Options/Cicli* choices, it shares with the Lotto window.
#include "forecast/cyclic/FinestraCicli.h"

namespace forecast {

class frmAmbataSortiECicliSuper : public FinestraCicli {
public:
    static constexpr const char* FormName = "frmAmbataSortiECicliSuper";
    frmAmbataSortiECicliSuper() : FinestraCicli(FormName, common::GiocoSuperEnalotto) {}
};

} // namespace forecast
