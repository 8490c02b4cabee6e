/*
 * Fills the presence cells with letters, groups the numbers by how many letters they have and cuts
 * long lists for printing. All of it rests on the blank that CelleVuote puts first in each cell:
 * AggiungiPresenze appends after it, and RaggruppaPresenze takes the cell's size less one as the
 * count.
 */
#include "common/SoloCalcolo.h"
#include "forecast/formationtables/PresenzeQuarnel.h"

#include "common/RecordEstrazione.h"
#include "forecast/formationtables/FileFormazioni.h"

#include <algorithm>

namespace forecast::quarnel {

CellePresenze CelleVuote() {
    CellePresenze c;
    c.fill(" ");
    return c;
}

char LetteraRuota(int ruota) {
    if (ruota >= 1 && ruota <= 10) return common::SigleRuoteLotto[static_cast<std::size_t>(ruota)][0];
    return 'Z';
}

void AggiungiPresenze(CellePresenze& celle, const std::vector<std::string>& formazioni, char lettera) {
    for (const std::string& f : formazioni)
        for (int n : NumeriFormazione(f)) celle[static_cast<std::size_t>(n)] += lettera;
    // The blank sorts before the letters, so it stays first. A cell of two characters is in order
    // already.
    for (std::size_t n = 1; n <= 90; ++n)
        if (celle[n].size() >= 3) std::sort(celle[n].begin(), celle[n].end());
}

std::vector<RigaPresenze> RaggruppaPresenze(const CellePresenze& celle) {
    std::size_t massimo = 0;
    // An empty cell counts as 0, because its unsigned size less one would wrap to a huge number.
    for (std::size_t n = 1; n <= 90; ++n) massimo = std::max(massimo, celle[n].empty() ? 0 : celle[n].size() - 1);
    std::vector<RigaPresenze> righe;
    for (std::size_t c = 0; c <= massimo; ++c) {
        std::string numeri;
        for (std::size_t n = 1; n <= 90; ++n)
            if ((celle[n].empty() ? 0 : celle[n].size() - 1) == c) numeri += (numeri.empty() ? "" : "-") + std::to_string(n);
        if (!numeri.empty()) righe.push_back({static_cast<int>(c), numeri});
    }
    return righe;
}

std::vector<std::string> PezziPresenze(std::string_view lista) {
    std::vector<std::string> pezzi;
    std::size_t limite = 73;
    while (lista.size() > limite) {
        // One character beyond the limit is searched, so a dash just after a piece of exactly 73
        // characters still lets that piece fill the line.
        const std::size_t trattino = lista.substr(0, limite + 1).rfind('-');
        if (trattino == std::string_view::npos || trattino == 0) break; // no dash to cut at: the rest goes whole
        pezzi.emplace_back(lista.substr(0, trattino));
        lista.remove_prefix(trattino + 1);
        limite = 71;
    }
    pezzi.emplace_back(lista);
    return pezzi;
}

} // namespace forecast::quarnel
