#pragma once
// "Quintara - Tabulato sestine Lumira (con i 90 n.)": the Lotto book of the 90 numbers on one
// wheel by Lumira sestina, each outing followed to every sestina itself.
#include "rational/books/FinestraLibro.h"

namespace rational::libri {

class frmSestineLumiraComplete : public FinestraLibro {
public:
    static constexpr const char* FormName = "frmSestineLumiraComplete";
    frmSestineLumiraComplete() : FinestraLibro(FormName, VarianteLibro::SestineLumiraComplete) {}
};

} // namespace rational::libri
