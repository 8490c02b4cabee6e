#pragma once
// "Quintara - Tabulato sestine Lumira (con i 90 n.) SuperEnalotto": the SuperEnalotto book of the
// 90 numbers by Lumira sestina.
#include "rational/books/FinestraLibro.h"

namespace rational::libri {

class frmSestineLumiraCompleteSuper : public FinestraLibro {
public:
    static constexpr const char* FormName = "frmSestineLumiraCompleteSuper";
    frmSestineLumiraCompleteSuper() : FinestraLibro(FormName, VarianteLibro::SestineLumiraCompleteSuper) {}
};

} // namespace rational::libri
