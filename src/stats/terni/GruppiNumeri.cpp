#include "common/SoloCalcolo.h"
#include "stats/terni/GruppiNumeri.h"

namespace stats {

std::vector<int> SerieNumeri(int primo, int passo, int quanti) {
    std::vector<int> g;
    for (int k = 0; k < quanti; ++k) g.push_back(primo + passo * k);
    return g;
}

std::string TestoNumeri(const std::vector<int>& numeri) {
    std::string t;
    for (int n : numeri) {
        if (!t.empty()) t += '.';
        if (n < 10) t += ' ';
        t += std::to_string(n);
    }
    return t;
}

namespace {

constexpr auto Passo = SerieNumeri;

std::vector<int> UnGruppo(TipoGruppo tipo, int cifra) {
    switch (tipo) {
    case TipoGruppo::Cadenza: return Passo(cifra == 0 ? 10 : cifra, 10, 9);
    case TipoGruppo::Decina: return Passo(10 * cifra + 1, 1, 10);
    case TipoGruppo::Figura: return Passo(cifra, 9, 10);
    case TipoGruppo::Quindicina: return Passo(15 * cifra - 14, 1, 15);
    case TipoGruppo::Gemelli: return Passo(11, 11, 8);
    case TipoGruppo::Tutti: return Passo(1, 1, 90);
    }
    return {};
}

} // namespace

std::vector<std::vector<int>> GruppiNumeri(TipoGruppo tipo, int cifra) {
    if (tipo == TipoGruppo::Gemelli || tipo == TipoGruppo::Tutti) return {UnGruppo(tipo, 0)};
    if (cifra >= 0) return {UnGruppo(tipo, cifra)};
    std::vector<std::vector<int>> gruppi;
    switch (tipo) {
    case TipoGruppo::Cadenza:
        for (int d = 0; d <= 9; ++d) gruppi.push_back(UnGruppo(tipo, d));
        break;
    case TipoGruppo::Decina:
        gruppi.push_back(Passo(90, 0, 1));
        for (int n = 1; n <= 9; ++n) gruppi[0].push_back(n);
        for (int d = 1; d <= 8; ++d) gruppi.push_back(Passo(10 * d, 1, 10));
        break;
    case TipoGruppo::Figura:
        for (int d = 1; d <= 9; ++d) gruppi.push_back(UnGruppo(tipo, d));
        break;
    case TipoGruppo::Quindicina:
        for (int d = 1; d <= 6; ++d) gruppi.push_back(UnGruppo(tipo, d));
        break;
    default: break;
    }
    return gruppi;
}

} // namespace stats
