#include "forecast/pairingsearch/RicercaAbbinamenti.h"

#include <algorithm>

namespace forecast::pairingsearch {

namespace {

const std::uint8_t* Cinquina(std::span<const common::RecordEstrazione> archivio, std::int32_t d, int w) {
    return archivio[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
}

} // namespace

Scostamenti ScostamentiAnalizzati(int numeroRuote, const Scostamenti& caselle) {
    if (numeroRuote == 1) return caselle;
    return Scostamenti{true, true, true, true};
}

AbbinamentiTrovati CercaAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                    const ParametriAbbinamenti& p, const std::function<void()>& passo) {
    AbbinamentiTrovati a;
    a.Analizzate = p.Analizzate;
    a.Inizio = p.Inizio;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    a.Riferimento = std::min(p.Riferimento, ultima);
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)]) a.ElencoRuote.push_back(w);
    const std::int32_t primo = std::max<std::int32_t>(p.Inizio, 1);

    for (int w : a.ElencoRuote) {
        if (passo) passo();
        for (int k = 0; k <= 9; ++k) {
            const std::int32_t rk = a.Riferimento - k;
            if (!p.Analizzate[static_cast<std::size_t>(k)] || rk < 1) continue;
            auto& rif = a.Cinquine[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
            // How many reference positions hold each number: a drawn number matches once per
            // position it takes, so the count of shared positions is a sum of lookups.
            std::array<int, 91> quante{};
            const std::uint8_t* c0 = Cinquina(archivio, rk, w);
            for (int pos = 1; pos <= 5; ++pos) {
                rif[static_cast<std::size_t>(pos)] = c0[pos - 1];
                if (c0[pos - 1] <= 90) ++quante[c0[pos - 1]];
            }
            std::int32_t* riga = a.Conteggi.data() + static_cast<std::size_t>(w) * 91 * 91;
            for (std::int32_t d = rk - 1; d >= primo; --d) {
                for (int u : a.ElencoRuote) {
                    const std::uint8_t* c = Cinquina(archivio, d, u);
                    int s = 0;
                    int liberi[5];
                    int nLiberi = 0;
                    bool valida = true;
                    for (int q = 0; q < 5; ++q) {
                        if (c[q] > 90) {
                            valida = false;
                            break;
                        }
                        const int m = quante[c[q]];
                        s += m;
                        if (m == 0) liberi[nLiberi++] = c[q];
                    }
                    if (!valida || s != 3 || nLiberi != 2) continue;
                    ++riga[liberi[0] * 91 + liberi[1]];
                    ++riga[liberi[1] * 91 + liberi[0]];
                }
            }
        }
    }
    return a;
}

std::array<bool, 91> Compagni(const AbbinamentiTrovati& a, std::span<const int> ruote, int n) {
    std::array<bool, 91> c{};
    if (n < 0 || n > 90) return c;
    for (int w : ruote)
        for (int m = 1; m <= 90; ++m)
            if (a.Conteggio(w, n, m) > 0) c[static_cast<std::size_t>(m)] = true;
    return c;
}

std::array<bool, 91> NumeriRecenti(std::span<const common::RecordEstrazione> archivio, std::int32_t riferimento,
                                   int ruota, const Scostamenti& scelte) {
    std::array<bool, 91> r{};
    if (ruota < 1 || ruota > 11) return r;
    for (int k = 0; k <= 9; ++k) {
        const std::int32_t d = riferimento - k;
        if (!scelte[static_cast<std::size_t>(k)] || d < 1 || d > static_cast<std::int32_t>(archivio.size())) continue;
        for (int q = 0; q < 5; ++q) {
            const int n = Cinquina(archivio, d, ruota)[q];
            if (n >= 1 && n <= 90) r[static_cast<std::size_t>(n)] = true;
        }
    }
    return r;
}

} // namespace forecast::pairingsearch
