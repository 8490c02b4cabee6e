#include "stats/terni/FormazioniAmbetto.h"

#include "common/GruppiNumeri.h"
#include "stats/terni/GruppiNumeri.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

namespace stats::ambetto {

namespace {

int Prima(int n) { return n == 1 ? 90 : n - 1; }
int Dopo(int n) { return n == 90 ? 1 : n + 1; }

struct Voce {
    std::int32_t Valore, Altro;
    std::array<int, 6> Numeri;
    bool operator<(const Voce& o) const { return std::tie(Valore, Altro, Numeri) < std::tie(o.Valore, o.Altro, o.Numeri); }
};

} // namespace

Scansione ScansionaAmbetti(std::span<const common::RecordEstrazione> archivio, const ParametriScansione& p,
                           const std::function<bool(std::int32_t)>& perEstrazione) {
    Scansione s;
    UsciteCoppie& u = s.Uscite;
    const std::int32_t fine = std::min<std::int32_t>(p.Fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = std::max<std::int32_t>(p.Inizio, 1); d <= fine; ++d) {
        if (perEstrazione && perEstrazione(d)) {
            s.Interrotta = true;
            s.Uscite = {};
            return s;
        }
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        ++u.EstrazioniAnalizzate;
        bool presente = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            std::array<int, 5> n{};
            int k = 0;
            bool numeri = false;
            for (int pos = 0; pos < 5; ++pos) {
                const int x = rec.Ruote[w - 1][pos];
                numeri = numeri || x != 0;
                // Numbers outside 1..90 of a damaged record make no pair.
                if (x >= 1 && x <= 90) n[static_cast<std::size_t>(k++)] = x;
            }
            if (!numeri) continue;
            presente = true;
            std::sort(n.begin(), n.begin() + k);
            for (int i = 0; i < k; ++i)
                for (int j = i + 1; j < k; ++j) {
                    if (n[i] == n[j]) continue;
                    const std::size_t c = UsciteCoppie::Indice(n[i], n[j]);
                    u.Ultima[c] = u.EstrazioniAnalizzate;
                    ++u.Frequenza[c];
                }
        }
        if (!presente) --u.EstrazioniAnalizzate;
    }
    return s;
}

std::vector<std::array<int, 2>> CoppieAmbetto(std::span<const int> f) {
    std::vector<std::array<int, 2>> coppie;
    auto membro = [&f](int n) { return std::find(f.begin(), f.end(), n) != f.end(); };
    for (std::size_t i = 0; i < f.size(); ++i)
        for (std::size_t j = 0; j < f.size(); ++j) {
            if (i == j) continue;
            for (int z : {Prima(f[j]), Dopo(f[j])})
                if (!membro(z)) coppie.push_back({std::min(f[i], z), std::max(f[i], z)});
        }
    return coppie;
}

std::int64_t FormazioniTotali(int dimensione, bool distanza) {
    const std::int64_t n = distanza ? 91 - dimensione : 90;
    std::int64_t c = 1;
    for (int i = 0; i < dimensione; ++i) c = c * (n - i) / (i + 1);
    return c;
}

EsitoRicerca CercaFormazioniAmbetto(const UsciteCoppie& u, const ParametriRicerca& p,
                                    const std::function<bool()>& perTerzo,
                                    const std::function<void(std::int64_t)>& progresso) {
    EsitoRicerca esito;
    const int k = std::clamp(p.Dimensione, 3, 6);
    const std::int32_t e = u.EstrazioniAnalizzate;
    std::multiset<Voce> lista;
    std::array<int, 6> f{};
    std::array<bool, 92> membro{};
    bool fermo = false;

    // The delay of the pairs a partial formation keeps whatever numbers follow: those
    // whose neighbour lies below its last number and outside it, as later numbers are
    // greater. Once the list is full, a partial formation whose kept pairs are already
    // no later than the smallest delay listed can place no completion.
    auto tagliata = [&](int quanti) {
        if (p.Frequenze || lista.size() < p.Risultati || p.Risultati == 0) return false;
        const int ultimo = f[static_cast<std::size_t>(quanti - 1)];
        std::int32_t massimo = 0;
        for (int j = 0; j < quanti; ++j)
            for (int z : {Prima(f[static_cast<std::size_t>(j)]), Dopo(f[static_cast<std::size_t>(j)])}) {
                if (z >= ultimo || membro[static_cast<std::size_t>(z)]) continue;
                for (int i = 0; i < quanti; ++i)
                    if (i != j) massimo = std::max(massimo, u.UltimaCoppia(f[static_cast<std::size_t>(i)], z));
            }
        return e - massimo <= lista.begin()->Valore;
    };

    auto misura = [&] {
        if (p.Capogioco != 0 && !membro[static_cast<std::size_t>(std::clamp(p.Capogioco, 0, 91))]) return;
        std::int32_t ultima = 0, frequenza = 0;
        for (int i = 0; i < k; ++i)
            for (int j = 0; j < k; ++j) {
                if (i == j) continue;
                for (int z : {Prima(f[static_cast<std::size_t>(j)]), Dopo(f[static_cast<std::size_t>(j)])}) {
                    if (membro[static_cast<std::size_t>(z)]) continue;
                    const std::size_t c = UsciteCoppie::Indice(f[static_cast<std::size_t>(i)], z);
                    ultima = std::max(ultima, u.Ultima[c]);
                    frequenza += u.Frequenza[c];
                }
            }
        ++esito.Trovate;
        if (progresso && esito.Trovate % 1000 == 0) progresso(esito.Trovate);
        const std::int32_t ritardo = e - ultima;
        Voce v{p.Frequenze ? frequenza : ritardo, p.Frequenze ? ritardo : frequenza, {}};
        std::copy(f.begin(), f.begin() + k, v.Numeri.begin());
        if (lista.size() < p.Risultati) lista.insert(v);
        // Only a strictly greater value displaces the smallest entry.
        else if (!lista.empty() && lista.begin()->Valore < v.Valore) {
            lista.erase(lista.begin());
            lista.insert(v);
        }
    };

    std::function<void(const std::vector<int>&, std::size_t, int)> scegli =
        [&](const std::vector<int>& g, std::size_t da, int posto) {
            for (std::size_t i = da; i + static_cast<std::size_t>(k - posto) <= g.size() && !fermo; ++i) {
                const int n = g[i];
                if (p.Distanza && posto > 0 && n == f[static_cast<std::size_t>(posto - 1)] + 1) continue;
                f[static_cast<std::size_t>(posto)] = n;
                membro[static_cast<std::size_t>(n)] = true;
                if (posto == 2 && perTerzo && perTerzo()) fermo = true;
                else if (posto + 1 == k) misura();
                else if (posto == 0 || !tagliata(posto + 1)) scegli(g, i + 1, posto + 1);
                membro[static_cast<std::size_t>(n)] = false;
            }
        };
    for (const std::vector<int>& g : p.Gruppi) {
        if (fermo) break;
        scegli(g, 0, 0);
    }
    if (fermo) {
        esito.Interrotta = true;
        return esito;
    }
    for (const Voce& v : lista) {
        RigaAmbetto r;
        r.Formazione = common::TestoGruppo({v.Numeri.begin(), v.Numeri.begin() + k});
        r.Ritardo = p.Frequenze ? v.Altro : v.Valore;
        r.Frequenza = p.Frequenze ? v.Valore : v.Altro;
        esito.Righe.push_back(std::move(r));
    }
    return esito;
}

} // namespace stats::ambetto
