#pragma once
// "Quintara - Precursori" of one Lotto wheel and its 10eLotto twin: the precursor window of
// the three games with the game these two name.
#include "stats/games/FinestraPrecursori.h"

namespace forecast {

class frmPrecursori : public stats::FinestraPrecursori {
public:
    static constexpr const char* FormName = "frmPrecursori";
    frmPrecursori() : FinestraPrecursori(FormName, common::GiocoLotto) {}
};

class frmPrecursori10eLotto : public stats::FinestraPrecursori {
public:
    static constexpr const char* FormName = "frmPrecursori10eLotto";
    frmPrecursori10eLotto() : FinestraPrecursori(FormName, common::Gioco10eLotto) {}
};

} // namespace forecast
