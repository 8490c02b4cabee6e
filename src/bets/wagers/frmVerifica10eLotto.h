#pragma once
// "Verifica vincite 10eLotto": the bets of a bet file against the twenty numbers of one
// draw, with the points and prize of each winning bet.
#include "bets/wagers/FinestraVerifica.h"
#include "common/Selezione.h"

namespace bets {

class frmVerifica10eLotto : public FinestraVerifica {
public:
    static constexpr const char* FormName = "frmVerifica10eLotto";
    frmVerifica10eLotto() : FinestraVerifica(FormName, common::Gioco10eLotto) { Totali(&lblTotaleGiocate, nullptr); }

    // Its caption stays empty.
    ui::Label lblTotaleGiocate{&fraElenco, "lblTotaleGiocate", {4900, 360, 2200, 300}};
};

} // namespace bets
