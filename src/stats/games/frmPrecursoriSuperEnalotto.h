#pragma once
// "Precursori SuperEnalotto": the precursor window of the three games on the sestina.
#include "stats/games/FinestraPrecursori.h"

namespace stats {

class frmPrecursoriSuperEnalotto : public FinestraPrecursori {
public:
    static constexpr const char* FormName = "frmPrecursoriSuperEnalotto";
    frmPrecursoriSuperEnalotto() : FinestraPrecursori(FormName, common::GiocoSuperEnalotto) {}
};

} // namespace stats
