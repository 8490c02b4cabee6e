#pragma once
// "Quintara - Tabulato decine (con i 90 n.)": the Lotto book of the 90 numbers by decina on one
// wheel. No menu opens it; it opens by name.
#include "rational/books/FinestraLibro.h"

namespace rational::libri {

class frmDecineComplete : public FinestraLibro {
public:
    static constexpr const char* FormName = "frmDecineComplete";
    frmDecineComplete() : FinestraLibro(FormName, VarianteLibro::DecineComplete) {}
};

} // namespace rational::libri
