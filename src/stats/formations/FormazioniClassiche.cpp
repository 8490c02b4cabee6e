#include "common/SoloCalcolo.h"
#include "stats/formations/FormazioniClassiche.h"

#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

std::string Testo(const std::vector<int>& numeri) {
    std::string t;
    for (int n : numeri) t += (t.empty() ? "" : ".") + vb::ADestra(n, 2);
    return t;
}

std::vector<int> Passo(int primo, int passo, int quanti) {
    std::vector<int> v;
    for (int i = 0; i < quanti; ++i) v.push_back(primo + passo * i);
    return v;
}

} // namespace

std::array<std::string, 11> GruppiFormazione(TipoFormazioneClassica tipo) {
    std::array<std::string, 11> g{};
    switch (tipo) {
    case TipoFormazioneClassica::Scelti: break;
    case TipoFormazioneClassica::DecinaNaturale:
        for (int r = 0; r <= 8; ++r) g[static_cast<std::size_t>(r)] = Testo(Passo(10 * r + 1, 1, 10));
        break;
    case TipoFormazioneClassica::DecinaCabalistica:
        g[0] = Testo({90, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        for (int r = 1; r <= 8; ++r) g[static_cast<std::size_t>(r)] = Testo(Passo(10 * r, 1, 10));
        break;
    case TipoFormazioneClassica::Figura:
        for (int f = 1; f <= 9; ++f) g[static_cast<std::size_t>(f)] = Testo(Passo(f, 9, 10));
        break;
    case TipoFormazioneClassica::Controfigura:
        for (int d = 1; d <= 2; ++d) g[static_cast<std::size_t>(d)] = Testo(Passo(d, 11, 9));
        for (int d = 3; d <= 10; ++d) {
            auto v = Passo(d, 11, 8);
            v.push_back(11 * (d - 2));
            g[static_cast<std::size_t>(d)] = Testo(v);
        }
        break;
    case TipoFormazioneClassica::Cadenza:
        g[0] = Testo(Passo(10, 10, 9));
        for (int c = 1; c <= 9; ++c) g[static_cast<std::size_t>(c)] = Testo(Passo(c, 10, 9));
        break;
    case TipoFormazioneClassica::CifraPura:
        g = {"",
             " 1.11.13.15.17.19.31.51.71",
             " 2.20.22.24.26.28.42.62.82",
             " 3.13.31.33.35.37.39.53.73",
             " 4.24.40.42.44.46.48.64.84",
             " 5.15.35.51.53.55.57.59.75",
             " 6.26.46.60.62.64.66.68.86",
             " 7.17.37.57.71.73.75.77.79",
             " 8.28.48.68.80.82.84.86.88",
             " 9.19.39.59.79.20.40.60.80",
             ""};
        break;
    case TipoFormazioneClassica::CifraImpura:
        g = {"",
             "10.12.14.16.18.21.41.61.81",
             "12.21.23.25.27.29.32.52.72",
             "23.30.32.34.36.38.43.63.83",
             "14.34.41.43.45.47.49.54.74",
             "25.45.50.52.54.56.58.65.85",
             "16.36.56.61.63.65.67.69.76",
             "27.47.67.70.72.74.76.78.87",
             "18.38.58.78.81.83.85.87.89",
             "10.30.50.70.90.29.49.69.89",
             ""};
        break;
    case TipoFormazioneClassica::Radicali:
        for (int r = 1; r <= 8; ++r) g[static_cast<std::size_t>(r)] = Testo({r, 10 * r, 11 * r, 10 * r + 9});
        break;
    }
    return g;
}

std::vector<int> NumeriDelGruppo(const std::string& testo) {
    std::vector<int> v;
    for (std::size_t i = 0; i + 1 < testo.size(); i += 3) {
        const int n = static_cast<int>(vb::Val(testo.substr(i, 2)));
        // A group is used as indexes: only numbers of the game take part.
        if (n >= 1 && n <= 90) v.push_back(n);
    }
    return v;
}

bool SorteConsentita(TipoFormazioneClassica tipo, int sorte) {
    if (sorte == 10 && static_cast<int>(tipo) > 3) return false;
    if (sorte > 4 && tipo == TipoFormazioneClassica::Radicali) return false;
    return sorte >= 1 && sorte <= 10;
}

StatisticaGruppo StatisticaFormazione(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                      const std::vector<int>& gruppo, int sorte) {
    std::array<bool, 91> nelGruppo{};
    for (int n : gruppo) nelGruppo[static_cast<std::size_t>(n)] = true;
    std::int32_t conta = 0, ultima = 0;
    StatisticaGruppo s;
    NumeriEstrazione numeri;
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min(fine, archivio.Conta());
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (!archivio.Leggi(d, numeri)) continue;
        ++conta;
        int colpiti = 0;
        for (std::uint8_t x : numeri) colpiti += nelGruppo[x] ? 1 : 0;
        if (colpiti != sorte) continue;
        ++s.Frequenza;
        s.Storico = std::max(s.Storico, conta - ultima - 1);
        ultima = conta;
    }
    s.Ritardo = conta - ultima;
    return s;
}

} // namespace stats
