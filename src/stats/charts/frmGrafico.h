#pragma once
// The Lotto chart window.
#include "stats/charts/FinestraGrafico.h"

namespace stats {

class frmGrafico : public FinestraGrafico {
public:
    static constexpr const char* FormName = "frmGrafico";
    frmGrafico() : FinestraGrafico(FormName, GiocoGrafico::Lotto) {}
};

} // namespace stats
