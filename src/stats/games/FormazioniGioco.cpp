/*
 * Turns a formation type and class into lists of allowed numbers, ClassiScelte building on the
 * other two class functions, and formats such a list as text.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/FormazioniGioco.h"

#include "vb/vb.h"

namespace stats {

std::vector<int> ClassiDelTipo(TipoFormazione tipo) { return common::CifreScelte(tipo); }

std::vector<int> MembriClasse(TipoFormazione tipo, int d, const common::Filtro& filtro) {
    // These windows take the decine by tens digit, a chosen one as well as all of them.
    std::vector<int> membri;
    for (int n : common::GruppoScelto(tipo, d, common::TipoGruppi::DecinaCabalistica))
        if (filtro.NumeroConsentito(n)) membri.push_back(n);
    return membri;
}

std::vector<std::vector<int>> ClassiScelte(TipoFormazione tipo, int d, const common::Filtro& filtro) {
    std::vector<std::vector<int>> classi;
    const std::vector<int> offerte = ClassiDelTipo(tipo);
    // A type without classes ignores d and gives one group, asked for as class 0.
    if (offerte.empty()) {
        classi.push_back(MembriClasse(tipo, 0, filtro));
    } else if (d >= 0) {
        classi.push_back(MembriClasse(tipo, d, filtro));
    } else {
        // A class emptied by the restrictions still gets its entry, so the result stays in step
        // with offerte.
        for (int c : offerte) classi.push_back(MembriClasse(tipo, c, filtro));
    }
    return classi;
}

std::string TestoFormazione(const std::vector<int>& numeri) {
    std::string testo;
    // The dot goes before a number once testo has content, so none leads or trails.
    for (int n : numeri) testo += (testo.empty() ? "" : ".") + vb::ADestra(n, 2);
    return testo;
}

} // namespace stats
