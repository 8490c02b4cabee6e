#pragma once
// "Verifica vincite": every bet of a Lotto bet file checked against one draw, each win priced
// with the prize table and taxed, with the total staked and the grand total won.
#include "bets/wagers/FinestraVerifica.h"
#include "common/Selezione.h"

namespace bets {

class frmVerifica : public FinestraVerifica {
public:
    static constexpr const char* FormName = "frmVerifica";
    frmVerifica() : FinestraVerifica(FormName, common::GiocoLotto) { Totali(&lblTotaleGiocate, &lblVincitaTotale); }

    ui::Label lblTotaleGiocate{&fraElenco, "lblTotaleGiocate", {7800, 360, 3400, 300}};
    ui::Label Label2{*this, "Label2", {120, 8040, 2000, 300}, "Vincita totale --->"};
    ui::Label lblVincitaTotale{*this, "lblVincitaTotale", {2160, 8040, 3000, 300}};
};

} // namespace bets
