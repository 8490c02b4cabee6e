#include "forecast/spies/SommeSpia.h"

namespace forecast::spie {

RisultatoSimpatici CercaSommeSpia(std::span<const common::RecordEstrazione> archivio, const ParametriSomme& p) {
    const TabellaSpie numeri = TabellaLotto(archivio, p.Inizio, p.Fine, p.Filtro);
    ParametriSimpatici s;
    s.Spie = p.Somme;
    s.Minimo = p.Minimo;
    s.Tipo = p.Tipo;
    s.Successive = p.Successive;
    s.Inizio = p.Inizio;
    s.Fine = p.Fine;
    s.PostiSpiati = p.PostiSpiati;
    s.Ruote = p.Ruote;
    s.Consecutive = p.Consecutive;
    s.Filtro = p.Filtro;
    return CercaSpie(TabellaSomme(numeri, p.Fuori90 ? 90 : 179), numeri, s, false, true);
}

} // namespace forecast::spie
