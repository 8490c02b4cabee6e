#pragma once
// "Libro": the quindicine tabulato of one Lotto wheel, each outing followed to the two decine
// overlapping the number's quindicina.
#include "rational/books/FinestraTabulatoQuindicine.h"

namespace rational::libri {

class frmLibro : public FinestraTabulatoQuindicine {
public:
    static constexpr const char* FormName = "frmLibro";
    frmLibro() : FinestraTabulatoQuindicine(FormName, RegolaLibro::DecineDellaQuindicina) {}
};

} // namespace rational::libri
