#include "forecast/spies/SommeSpia.h"

namespace forecast::spie {

RisultatoSimpatici CercaSommeSpia(std::span<const common::RecordEstrazione> archivio, const ParametriSomme& p) {
    const TabellaSpie numeri = TabellaLotto(archivio, p.Inizio, p.Fine, p.Filtro);
    const TabellaSpie somme = TabellaSomme(numeri, p.Fuori90 ? 90 : 179);
    const IndicePresenze indice(somme);
    CriteriSpie cs;
    cs.Spie = p.Somme;
    cs.Minimo = p.Minimo;
    cs.Ruote = p.Ruote;
    cs.Consecutive = p.Consecutive;
    cs.Inizio = p.Inizio;
    cs.Fine = p.Fine - std::max(p.Successive, 0);
    const EsitoUscite esito = TrovaUscite(somme, indice, cs);
    CriteriSpiati cn;
    cn.Tipo = p.Tipo;
    cn.Successive = p.Successive;
    cn.Posti = p.PostiSpiati;
    cn.Fine = p.Fine;
    cn.DopoConsecutiva = p.Consecutive;
    cn.VuotaNonConta = true;
    return ElencaUscite(numeri, esito, cn, p.Filtro);
}

} // namespace forecast::spie
