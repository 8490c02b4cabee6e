#pragma once
// The SuperEnalotto chart window.
#include "stats/charts/FinestraGrafico.h"

namespace stats {

class frmGraficoSuper : public FinestraGrafico {
public:
    static constexpr const char* FormName = "frmGraficoSuper";
    frmGraficoSuper() : FinestraGrafico(FormName, GiocoGrafico::SuperEnalotto) {}
};

} // namespace stats
