#include "stats/Top20Livelli.h"

#include "vb/vb.h"

#include <cstddef>

namespace stats {

namespace {

std::vector<std::string> Parti(const std::string& testo, char separatore) {
    std::vector<std::string> parti;
    std::size_t da = 0;
    for (std::size_t a; (a = testo.find(separatore, da)) != std::string::npos; da = a + 1)
        parti.push_back(testo.substr(da, a - da));
    parti.push_back(testo.substr(da));
    return parti;
}

} // namespace

RiepilogoTop20 CalcolaRiepilogoTop20(const RisultatoMultilivello& primoPasso, const RisultatoMultilivello& secondoPasso,
                                     const std::vector<int>& livelli, int quanti, ModoRuoteMultilivello modo) {
    RiepilogoTop20 r;
    const auto celle = static_cast<std::size_t>(quanti < 1 ? 1 : quanti);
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
            continue;
        }
        for (std::size_t i = 0; i < lista->size(); ++i) {
            const GruppoRitardo& g = (*lista)[i];
            // The top group and every group tied with the one before it.
            if (i > 0 && g.Ritardo != (*lista)[i - 1].Ritardo) break;
            RigaTop20 riga{livello, {}, {}, TestoRuote(passo, g, modo), vb::FormatText(std::to_string(g.Ritardo), "@@@@")};
            for (const std::string& parte : Parti(vb::Trim(TestoGruppo(g)), '.')) {
                const auto n = static_cast<int>(vb::Val(parte));
                if (n >= 1 && n <= 90) {
                    int& conta = r.Conteggio[static_cast<std::size_t>(n)];
                    if (++conta > r.Massimo) r.Massimo = conta;
                }
                riga.Numeri.push_back(vb::FormatText(parte, "@@"));
            }
            riga.Numeri.resize(celle);
            r.Righe.push_back(std::move(riga));
        }
    }
    // The most frequent numbers stand out, wherever they occur.
    for (RigaTop20& riga : r.Righe) {
        riga.Evidenziati.assign(riga.Numeri.size(), false);
        for (std::size_t k = 0; k < riga.Numeri.size(); ++k) {
            const auto n = static_cast<int>(vb::Val(riga.Numeri[k]));
            riga.Evidenziati[k] = r.Massimo > 0 && n >= 1 && n <= 90 && r.Conteggio[static_cast<std::size_t>(n)] == r.Massimo;
        }
    }
    return r;
}

} // namespace stats
