#include "common/SoloCalcolo.h"
#include "stats/delays/SequenzaSincrona.h"

#include <algorithm>

namespace stats {

void SequenzaSincrona::Aggiungi(std::int32_t d, const Gruppo& g) {
    estrazioni_.push_back(d);
    numeri_.push_back(g);
}

void SequenzaSincrona::Chiudi() {
    const int conta = Conta();
    prossime_.assign(numeri_.size(), {});
    // Every value a slot may hold, so that a damaged one comes again only as itself.
    std::array<int, 256> successiva;
    successiva.fill(conta);
    for (int k = conta - 1; k >= 0; --k) {
        const auto& n = numeri_[static_cast<std::size_t>(k)];
        auto& prossima = prossime_[static_cast<std::size_t>(k)];
        for (std::size_t p = 0; p < n.size(); ++p)
            prossima[p] = n[p] > 0 && n[p] < 256 ? successiva[static_cast<std::size_t>(n[p])] : conta;
        for (int x : n)
            if (x > 0 && x < 256) successiva[static_cast<std::size_t>(x)] = k;
    }
}

int SequenzaSincrona::LunghezzaRls1(int k, int p, int ultimo, std::int32_t ultimoRecord, bool ogniRecord) const {
    // The draw in which the last companion comes out again; a companion above 90 never does.
    int completo = k;
    const Gruppo& n = Numeri(k);
    for (int q = 0; q < static_cast<int>(n.size()); ++q) {
        const int x = n[static_cast<std::size_t>(q)];
        if (q == p || x == 0) continue;
        completo = std::max(completo, x <= 90 ? Prossima(k, q) : Conta());
    }
    if (completo > ultimo) return 0;
    return ogniRecord ? ultimoRecord - Estrazione(completo) : ultimo - completo;
}

std::vector<GruppoLetto> GruppiSincroni(const SequenzaSincrona& s, const std::function<bool()>& stop) {
    const int conta = s.Conta();
    std::vector<GruppoLetto> gruppi;
    gruppi.reserve(static_cast<std::size_t>(conta));
    for (int k = 0; k < conta; ++k) {
        if (stop && stop()) return gruppi;
        GruppoLetto& g = gruppi.emplace_back();
        int ultimaRimozione = k;
        for (int p = 0; p < 6; ++p) {
            const int n = s.Numeri(k)[static_cast<std::size_t>(p)];
            if (!n) continue;
            if (const int prossima = s.Prossima(k, p); prossima < conta) {
                ultimaRimozione = std::max(ultimaRimozione, prossima);
            } else {
                g.Numeri[static_cast<std::size_t>(p)] = n;
                ++g.Livello;
            }
        }
        g.Sincrono = g.Livello ? conta - 1 - ultimaRimozione : 0;
    }
    return gruppi;
}

RisultatoRls1Globale Rls1Sequenza(const SequenzaSincrona& s, int livello, RegoleRls1 regole,
                                  const std::function<void(double)>& avanzamento, const std::function<bool()>& stop) {
    RisultatoRls1Globale r;
    const int conta = s.Conta();
    // The appearances of every number in one pass: draw and slot.
    std::array<std::vector<std::pair<int, int>>, 91> uscite;
    for (int k = 0; k < conta; ++k)
        for (int p = 0; p < 6; ++p)
            if (const int x = s.Numeri(k)[static_cast<std::size_t>(p)]; x >= 1 && x <= 90) {
                // A draw is one appearance, even of a number a damaged record holds twice.
                auto& u = uscite[static_cast<std::size_t>(x)];
                if (u.empty() || u.back().first != k) u.push_back({k, p});
            }
    for (int x = 1; x <= 90; ++x) {
        if (avanzamento) avanzamento(x - 1);
        if (stop && stop()) return r;
        auto& numero = r.Numeri[static_cast<std::size_t>(x)];
        const auto& u = uscite[static_cast<std::size_t>(x)];
        const bool finaleUscita = !u.empty() && u.back().first == conta - 1;
        // The most recent interval first: the one after the last appearance, open when a
        // draw follows it; then each from one appearance to the draw before the next.
        for (std::size_t i = u.size(); i-- > 0;) {
            const auto [k, p] = u[i];
            int ultimo;
            std::int32_t ultimoRecord;
            bool corrente = false;
            if (i + 1 == u.size()) {
                if (finaleUscita) continue;
                ultimo = conta - 1;
                ultimoRecord = s.Fine();
                corrente = true;
            } else if (regole.FinoAllUltimaUscita && finaleUscita && i + 2 == u.size()) {
                ultimo = u[i + 1].first;
                ultimoRecord = s.Estrazione(ultimo);
                corrente = true;
            } else {
                ultimo = u[i + 1].first - 1;
                ultimoRecord = s.Estrazione(u[i + 1].first) - 1;
            }
            const int rls1 = s.LunghezzaRls1(k, p, ultimo, ultimoRecord, regole.OgniRecord);
            if (rls1 <= 0) continue;
            numero.Rapporti.push_back(static_cast<double>(rls1) / (ultimo - k));
            if (corrente) numero.InRls1Ora = true;
        }
        SommeRls1(numero, livello);
    }
    r.MaxStorico = NumeroMaxStorico(r);
    return r;
}

} // namespace stats
