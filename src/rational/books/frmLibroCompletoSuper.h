#pragma once
// "Libro (con i 90 n.) - SuperEnalotto": the SuperEnalotto book of the 90 numbers by quindicina.
#include "rational/books/FinestraLibro.h"

namespace rational::libri {

class frmLibroCompletoSuper : public FinestraLibro {
public:
    static constexpr const char* FormName = "frmLibroCompletoSuper";
    frmLibroCompletoSuper() : FinestraLibro(FormName, VarianteLibro::LibroCompletoSuper) {}
};

} // namespace rational::libri
