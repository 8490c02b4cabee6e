#pragma once
// The 10eLotto chart window, over the Lotto archive's indexes.
#include "stats/charts/FinestraGrafico.h"

namespace stats {

class frmGrafico10eLotto : public FinestraGrafico {
public:
    static constexpr const char* FormName = "frmGrafico10eLotto";
    frmGrafico10eLotto() : FinestraGrafico(FormName, GiocoGrafico::DieciELotto) {}
};

} // namespace stats
