#include "forecast/spies/NumeriSimpatici.h"

namespace forecast::spie {

RisultatoSimpatici ElencaUscite(const TabellaSpie& t, const EsitoUscite& esito, const CriteriSpiati& c,
                                const common::Filtro& filtro) {
    RisultatoSimpatici r;
    r.Considerate = esito.Considerate;
    ConteggiSpiati conteggi(c.Tipo);
    std::vector<std::string> testi;
    testi.reserve(esito.Uscite.size());
    for (const UscitaSpia& u : esito.Uscite) {
        testi.push_back(TestoCombinazione(u.Valori));
        ContaSpiati(t, u, c, filtro, conteggi);
    }
    r.Spiati = ElencaSpiati(conteggi, c.Tipo, filtro);
    r.Ricercati = RaggruppaCombinazioni(std::move(testi));
    return r;
}

RisultatoSimpatici CercaSimpatici(const TabellaSpie& t, const ParametriSimpatici& p, const std::function<bool()>& fermo) {
    RisultatoSimpatici r;
    const IndicePresenze indice(t);
    CriteriSpie cs;
    cs.Spie = p.Spie;
    cs.Minimo = p.Minimo;
    cs.Posti = p.PostiCercati;
    cs.Ruote = p.Ruote;
    cs.Consecutive = p.Consecutive;
    cs.Inizio = p.Inizio;
    cs.Fine = p.Fine - std::max(p.Successive, 0);
    EsitoUscite esito = TrovaUscite(t, indice, cs, fermo);
    r.Considerate = esito.Considerate;
    if (esito.Interrotta) {
        r.Interrotta = true;
        return r;
    }
    CriteriSpiati cn;
    cn.Tipo = p.Tipo;
    cn.Successive = p.Successive;
    cn.Posti = p.PostiSpiati;
    cn.Fine = p.Fine;
    cn.DopoConsecutiva = p.Consecutive;
    cn.SoloUltima = p.SoloUltima;
    for (int s : p.Spie)
        if (s >= 1 && s <= 90) cn.Escluse[static_cast<std::size_t>(s)] = true;
    r = ElencaUscite(t, esito, cn, p.Filtro);
    return r;
}

} // namespace forecast::spie
