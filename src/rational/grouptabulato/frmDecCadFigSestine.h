#pragma once
// "Quintara - Tabulato decine/cadenze/figure/sestine Lumira": the single-wheel tabulato with the
// Lumira sestine as a fourth kind and the check of the signalled numbers in the same drawing seat.
#include "rational/grouptabulato/FinestraTabulatoRuota.h"

namespace rational::grouptabulato {

class frmDecCadFigSestine : public FinestraTabulatoRuota {
public:
    static constexpr const char* FormName = "frmDecCadFigSestine";
    frmDecCadFigSestine() : FinestraTabulatoRuota(FormName, true) {}
};

} // namespace rational::grouptabulato
