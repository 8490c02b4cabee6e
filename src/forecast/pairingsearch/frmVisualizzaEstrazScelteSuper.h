#pragma once
// The draw viewer of the SuperEnalotto pairing search: the end draw and the nine before it,
// six numbers a row.
#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"

namespace forecast::pairingsearch {

class frmVisualizzaEstrazScelteSuper : public FinestraEstrazScelte {
public:
    static constexpr const char* FormName = "frmVisualizzaEstrazScelteSuper";
    frmVisualizzaEstrazScelteSuper() : FinestraEstrazScelte(FormName, 6) {}
};

} // namespace forecast::pairingsearch
