#include "common/SoloCalcolo.h"
#include "stats/multilevel/Top20Livelli.h"

#include "vb/vb.h"

#include <cstddef>
#include <cstdint>

namespace stats {

namespace {

// A number right-aligned in two places, as the lists write it.
std::string DuePosti(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

} // namespace

RiepilogoTop20 CalcolaRiepilogoTop20(const RisultatoMultilivello& primoPasso, const RisultatoMultilivello& secondoPasso,
                                     const std::vector<int>& livelli, int quanti, ModoRuoteMultilivello modo) {
    RiepilogoTop20 r;
    const auto celle = static_cast<std::size_t>(quanti < 1 ? 1 : quanti);
    std::vector<std::array<std::uint8_t, 3>> numeri; // the numbers of each row, 0 for none
    for (std::size_t l = 0; l < livelli.size() && l < 20; ++l) {
        const std::string livello = vb::FormatText(std::to_string(livelli[l]), "@@");
        // The first pass holds the lists 0-9, the second the lists 10-19; a pass that
        // ended early may have left fewer lists than that.
        const RisultatoMultilivello& passo = l < 10 ? primoPasso : secondoPasso;
        const std::size_t indice = l < 10 ? l : l - 10;
        const std::vector<GruppoRitardo>* lista = indice < passo.Liste.size() ? &passo.Liste[indice] : nullptr;
        if (!lista || lista->empty()) {
            // Nothing to rank at this level: it stays visible, with no group to count.
            r.Righe.push_back({livello, std::vector<std::string>(celle), std::vector<bool>(celle), "", "N.D."});
            numeri.push_back({});
            continue;
        }
        for (std::size_t i = 0; i < lista->size(); ++i) {
            const GruppoRitardo& g = (*lista)[i];
            // The top group and every group tied with the one before it.
            if (i > 0 && g.Ritardo != (*lista)[i - 1].Ritardo) break;
            RigaTop20 riga{livello, {}, {}, TestoRuote(passo, g, modo), vb::FormatText(std::to_string(g.Ritardo), "@@@@")};
            for (std::size_t k = 0; k < celle && k < g.Numeri.size() && g.Numeri[k] != 0; ++k) {
                const int n = g.Numeri[k];
                if (n <= 90) {
                    int& conta = r.Conteggio[static_cast<std::size_t>(n)];
                    if (++conta > r.Massimo) r.Massimo = conta;
                }
                riga.Numeri.push_back(DuePosti(n));
            }
            riga.Numeri.resize(celle);
            r.Righe.push_back(std::move(riga));
            numeri.push_back(g.Numeri);
        }
    }
    // The most frequent numbers stand out, wherever they occur.
    for (std::size_t i = 0; i < r.Righe.size(); ++i) {
        RigaTop20& riga = r.Righe[i];
        riga.Evidenziati.assign(riga.Numeri.size(), false);
        for (std::size_t k = 0; k < riga.Numeri.size() && k < numeri[i].size(); ++k) {
            const int n = numeri[i][k];
            riga.Evidenziati[k] = n >= 1 && n <= 90 && r.Conteggio[static_cast<std::size_t>(n)] == r.Massimo;
        }
    }
    return r;
}

} // namespace stats
