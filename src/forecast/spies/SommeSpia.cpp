/*
 * Runs the sum search as an ordinary spy search, with a table of pair sums built from the draws as
 * the spies' side and the draws themselves as the spied side.
 */
#include "common/SoloCalcolo.h"
#include "forecast/spies/SommeSpia.h"

namespace forecast::spie {

RisultatoSimpatici CercaSommeSpia(std::span<const common::RecordEstrazione> archivio, const ParametriSomme& p,
                                  const std::function<bool()>& stop) {
    const TabellaEstrazioni numeri = TabellaLotto(archivio, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro);
    ParametriSimpatici s = p;
    // The searched positions are pairs here, so a mask set for wheel positions must not reach the
    // search.
    s.PostiCercati = ~std::uint32_t{0};
    s.SoloUltima = false;
    return CercaSpie(TabellaSomme(numeri, p.Fuori90 ? 90 : 179), numeri, s, false, true, stop);
}

} // namespace forecast::spie
