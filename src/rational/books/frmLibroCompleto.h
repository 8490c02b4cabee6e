#pragma once
// "Libro (con i 90 n.)": the Lotto book of the 90 numbers on one wheel, each outing followed to
// the two decine overlapping every quindicina.
#include "rational/books/FinestraLibro.h"

namespace rational::libri {

class frmLibroCompleto : public FinestraLibro {
public:
    static constexpr const char* FormName = "frmLibroCompleto";
    frmLibroCompleto() : FinestraLibro(FormName, VarianteLibro::LibroCompleto) {}
};

} // namespace rational::libri
