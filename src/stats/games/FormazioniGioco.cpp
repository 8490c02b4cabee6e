#include "common/SoloCalcolo.h"
#include "stats/games/FormazioniGioco.h"

#include "vb/vb.h"

namespace stats {

std::vector<int> ClassiDelTipo(TipoFormazione tipo) {
    auto da = [](int primo, int ultimo) {
        std::vector<int> v;
        for (int d = primo; d <= ultimo; ++d) v.push_back(d);
        return v;
    };
    switch (tipo) {
    case TipoFormazione::Cadenza: return da(0, 9);
    case TipoFormazione::Decina: return da(0, 8);
    case TipoFormazione::Figura: return da(1, 9);
    case TipoFormazione::Quindicina: return da(1, 6);
    case TipoFormazione::Gemelli:
    case TipoFormazione::Tutti: break;
    }
    return {};
}

std::vector<int> MembriClasse(TipoFormazione tipo, int d, const common::Filtro& filtro) {
    std::vector<int> tutti;
    switch (tipo) {
    case TipoFormazione::Cadenza:
        for (int n = d == 0 ? 10 : d; n <= 90; n += 10) tutti.push_back(n);
        break;
    case TipoFormazione::Decina:
        if (d == 0) tutti.push_back(90);
        for (int n = std::max(1, 10 * d); n <= 10 * d + 9; ++n) tutti.push_back(n);
        break;
    case TipoFormazione::Figura:
        for (int n = d; n <= 90; n += 9) tutti.push_back(n);
        break;
    case TipoFormazione::Quindicina:
        for (int n = 15 * d - 14; n <= 15 * d; ++n) tutti.push_back(n);
        break;
    case TipoFormazione::Gemelli:
        for (int n = 11; n <= 88; n += 11) tutti.push_back(n);
        break;
    case TipoFormazione::Tutti:
        for (int n = 1; n <= 90; ++n) tutti.push_back(n);
        break;
    }
    std::vector<int> membri;
    for (int n : tutti)
        if (n >= 1 && n <= 90 && filtro.NumeroConsentito(n)) membri.push_back(n);
    return membri;
}

std::vector<std::vector<int>> ClassiScelte(TipoFormazione tipo, int d, const common::Filtro& filtro) {
    std::vector<std::vector<int>> classi;
    const std::vector<int> offerte = ClassiDelTipo(tipo);
    if (offerte.empty()) {
        classi.push_back(MembriClasse(tipo, 0, filtro));
    } else if (d >= 0) {
        classi.push_back(MembriClasse(tipo, d, filtro));
    } else {
        for (int c : offerte) classi.push_back(MembriClasse(tipo, c, filtro));
    }
    return classi;
}

std::string TestoFormazione(const std::vector<int>& numeri) {
    std::string testo;
    for (int n : numeri) testo += (testo.empty() ? "" : ".") + vb::ADestra(n, 2);
    return testo;
}

} // namespace stats
