#pragma once
// "Quintara - Tabulato decine/cadenze/figure": the single-wheel tabulato of decine, cadenze and figure.
#include "rational/grouptabulato/FinestraTabulatoRuota.h"

namespace rational::grouptabulato {

class frmDecCadFigRazionale : public FinestraTabulatoRuota {
public:
    static constexpr const char* FormName = "frmDecCadFigRazionale";
    frmDecCadFigRazionale() : FinestraTabulatoRuota(FormName, false) {}
};

} // namespace rational::grouptabulato
