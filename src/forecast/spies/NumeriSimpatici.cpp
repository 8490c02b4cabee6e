/*
 * Runs a spy search in two passes: the outings of the spies are found on one table, then what came
 * out with or after them is counted on the other and the same outings are grouped by combination.
 * A stop during the first pass returns before anything is counted. The one-table search passes its
 * draws as both sides.
 */
#include "common/SoloCalcolo.h"
#include "forecast/spies/NumeriSimpatici.h"

namespace forecast::spie {

RisultatoSimpatici CercaSpie(const TabellaEstrazioni& spie, const TabellaEstrazioni& numeri, const ParametriSimpatici& p,
                             bool escludiSpie, bool vuotaNonConta, const std::function<bool()>& fermo) {
    RisultatoSimpatici r;
    CriteriSpie cs;
    cs.Spie = p.Spie;
    cs.Minimo = p.Minimo;
    cs.Posti = p.PostiCercati;
    cs.Ruote = p.Ruote;
    cs.Consecutive = p.Consecutive;
    cs.Periodo.Inizio = p.Periodo.Inizio;
    // With a period ending at draw 200 and N = 5, spies are sought up to 195 while the count below
    // still reads up to 200. A negative N takes nothing off.
    cs.Periodo.Fine = p.Periodo.Fine - std::max(p.Successive, 0);
    const EsitoUscite esito = TrovaUscite(spie, cs, fermo);
    r.Considerate = esito.Considerate;
    if (esito.Interrotta) {
        r.Interrotta = true;
        return r;
    }
    CriteriSpiati cn;
    cn.Tipo = p.Tipo;
    cn.Successive = p.Successive;
    cn.Posti = p.PostiSpiati;
    cn.Fine = p.Periodo.Fine;
    cn.DopoConsecutiva = p.Consecutive;
    cn.SoloUltima = p.SoloUltima;
    cn.VuotaNonConta = vuotaNonConta;
    // Only the count of the same draw reads these exclusions: with N above 0 a spy drawn again in
    // a following draw is counted like other numbers.
    if (escludiSpie)
        for (int s : p.Spie)
            if (s >= 1 && s <= 90) cn.Escluse[static_cast<std::size_t>(s)] = true;
    r.Spiati = ElencaSpiatiTutte(numeri, esito.Uscite, cn, p.Filtro);
    r.Ricercati = RaggruppaUscite(esito.Uscite);
    return r;
}

RisultatoSimpatici CercaSimpatici(const TabellaEstrazioni& t, const ParametriSimpatici& p, const std::function<bool()>& fermo) {
    return CercaSpie(t, t, p, true, false, fermo);
}

} // namespace forecast::spie
