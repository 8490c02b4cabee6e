#pragma once
// "Quintara - Tabulato quindicine": the quindicine tabulato of one Lotto wheel, each outing
// followed to the number's own quindicina.
#include "rational/books/FinestraTabulatoQuindicine.h"

namespace rational::libri {

class frmQuindicine : public FinestraTabulatoQuindicine {
public:
    static constexpr const char* FormName = "frmQuindicine";
    frmQuindicine() : FinestraTabulatoQuindicine(FormName, RegolaLibro::Gruppo) {}
};

} // namespace rational::libri
