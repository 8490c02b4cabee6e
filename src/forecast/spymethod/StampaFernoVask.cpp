#include "common/SoloCalcolo.h"
#include "forecast/spymethod/StampaFernoVask.h"

#include "forecast/spies/StampaSpie.h"
#include "vb/vb.h"

namespace forecast::metodospia {

std::vector<std::string> RigheTestata(const TestataFernoVask& t) {
    std::string periodo = t.Periodo == 0   ? " Ricerca effettuata dal " + t.Dal + " al " + t.Al
                          : t.Periodo == 1 ? " Ricerca effettuata sulle ultime " + t.Estrazioni + " estrazioni"
                                           : " Ricerca effettuata sulle ultime " + t.Sortite + " sortite del numero spia";
    periodo += " per " + t.Colpi + " colpi";
    std::string posti;
    if (!t.PosizioniSpia.empty()) posti = " Posizione di ricerca dei numeri spia: " + t.PosizioniSpia;
    if (!t.PosizioniSpiati.empty()) posti += " Posizione di ricerca dei numeri spiati: " + t.PosizioniSpiati;
    return {" Modulo FernoVask - Ruota/e di ricerca numeri spia: " + t.RuoteRicerca + " - Ruota/e ricerca numeri spiati: " +
                t.RuoteGioco,
            periodo, posti,
            "*----*----------*------*------*--------*------*--------*-------*--------*-----*-----*-----*------*-----"
            "-------------*-----------------*",
            "|Spia|R. ricerca| Pos. |Spiato|R. gioco| Pos. |Presenze| Perc. | R. att.| R 1 | R 2 | R 3 |Scomp.|Spia "
            "presente     |Precursori       |"};
}

std::string RigaFileFernoVask(const ValoriRiga& v) {
    std::string riga(130, ' ');
    for (std::size_t i = 0; i < v.size(); ++i) {
        const bool pulire = i == 0 || i == 2 || i == 14;
        spie::ScriviInColonna(riga, PosizioniFernoVask[i], pulire ? vb::Trim(v[i]) : v[i]);
    }
    return riga;
}

std::vector<std::string> RapportoFernoVask(const TestataFernoVask& t, const std::vector<ValoriRiga>& righe) {
    const auto h = RigheTestata(t);
    std::vector<std::string> out{h[0], spie::RigaVuotaSpie, h[1]};
    if (!h[2].empty()) out.push_back(h[2]);
    for (const std::string& s : {spie::RigaVuotaSpie, h[3], h[4], h[3], spie::RigaVuotaSpie}) out.push_back(s);
    for (const ValoriRiga& v : righe) out.push_back(RigaFileFernoVask(v));
    return out;
}

} // namespace forecast::metodospia
