#pragma once
// "Verifica vincite Superenalotto": every bet of a SuperEnalotto bet file checked against
// one draw, with the categories each bet hits.
#include "bets/wagers/FinestraVerifica.h"
#include "common/Selezione.h"

namespace bets {

class frmVerificaSuperenalotto : public FinestraVerifica {
public:
    static constexpr const char* FormName = "frmVerificaSuperenalotto";
    frmVerificaSuperenalotto() : FinestraVerifica(FormName, common::GiocoSuperEnalotto) {}
};

} // namespace bets
