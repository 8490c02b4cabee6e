#include "stats/searches/StampaRicercaNumeri.h"

#include "stats/searches/StampaRuoteDistinte.h"
#include "stats/shared/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The text laid over the line from column colonna (from 1), cut at the line's end.
void Sovrapponi(std::string& riga, std::size_t colonna, const std::string& testo) {
    if (colonna - 1 >= riga.size()) return;
    const std::size_t quanti = std::min(testo.size(), riga.size() - (colonna - 1));
    riga.replace(colonna - 1, quanti, testo, 0, quanti);
}

} // namespace

std::string NomeRapportoRicercaNumeri(const DatiRicercaNumeri& d) {
    std::string nome = "Ricerca_numeri";
    if (d.Tutte) return nome + "_Tutte";
    for (const std::string& s : d.Ruote) nome += "_" + s;
    return nome;
}

std::vector<std::string> RapportoRicercaNumeri(const DatiRicercaNumeri& d) {
    std::string ruote = "Ruota/e :";
    if (d.Tutte) ruote += " Tutte";
    else
        for (const std::string& s : d.Ruote) ruote += " " + s;
    std::vector<std::string> righe{Dieci, vb::Centrato(TitoloRicercaNumeri(d.DataOra)),
                                   vb::Centrato(" Dal " + d.Dal + " al " + d.Al), vb::Centrato(ruote), Dieci};
    for (const std::string& r : RigheDiTesto(d.Restrizioni)) righe.push_back(r);
    righe.push_back(d.Posizioni);
    righe.push_back(Dieci);
    std::string numeri = "Numeri : ";
    for (int n : d.Numeri) numeri += vb::ADestra(n, 2) + "-";
    for (const std::string& pezzo : PezziDiTesto(numeri, {78}, 4)) righe.push_back("  " + pezzo);
    righe.push_back(vb::RTrim("  " + vb::Trim(d.EtichettaEstrazioni) + "  " + vb::Trim(d.Estrazioni)));
    righe.push_back(Dieci);
    for (const auto& s : d.Statistiche) {
        std::string riga(80, ' ');
        const std::size_t colonne[] = {3, 15, 22, 42, 61};
        for (std::size_t c = 0; c < 5; ++c) Sovrapponi(riga, colonne[c], s[c]);
        righe.push_back(riga);
    }
    righe.push_back(Dieci);
    righe.push_back(Dieci);
    righe.push_back("      " + std::string("   Data     Numeri  estratti   Ritardo  Ruota"));
    righe.push_back(Dieci);
    for (const auto& r : d.Righe) {
        std::string riga(56, ' ');
        // Each value is cut to its field, so a long one never shifts the columns.
        Sovrapponi(riga, 7, vb::Trim(r[0]).substr(0, 10));
        for (std::size_t i = 1; i <= 5; ++i) Sovrapponi(riga, 16 + 3 * i, vb::ADestra(vb::Trim(r[i]).substr(0, 2), 2));
        Sovrapponi(riga, 39, vb::ADestra(vb::Trim(r[6]).substr(0, 4), 4));
        Sovrapponi(riga, 46, vb::Trim(r[7]).substr(0, 10));
        righe.push_back(riga);
    }
    return righe;
}

} // namespace stats
