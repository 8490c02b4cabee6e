#pragma once
// "Quintara - Tabulato quindicine (con i 90 n.)": the Lotto book of the 90 numbers on one wheel,
// each outing followed to every quindicina itself.
#include "rational/books/FinestraLibro.h"

namespace rational::libri {

class frmQuindicineComplete : public FinestraLibro {
public:
    static constexpr const char* FormName = "frmQuindicineComplete";
    frmQuindicineComplete() : FinestraLibro(FormName, VarianteLibro::QuindicineComplete) {}
};

} // namespace rational::libri
