#pragma once
// "Quintara - Tabulato decine (con i 90 n.)": the Lotto book of the 90 numbers by decina on the
// wheels ticked or a drawing seat, with the comparison against an earlier window of outings.
#include "rational/books/FinestraLibro.h"

namespace rational::libri {

class frmDecineCompleteTutte : public FinestraLibro {
public:
    static constexpr const char* FormName = "frmDecineCompleteTutte";
    frmDecineCompleteTutte() : FinestraLibro(FormName, VarianteLibro::DecineCompleteTutte) {}
};

} // namespace rational::libri
