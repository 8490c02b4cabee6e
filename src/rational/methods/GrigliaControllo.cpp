/*
 * Lays the last draws of a wheel out as a fixed 18-row block and matches it against the columns of
 * a number group. The block is read first, the column numbers come from the chosen group, and
 * filling combines the two without going back to the archive. Row numbers are shared: cell r of a
 * column belongs to date r and numbers r of the block.
 */
#include "common/SoloCalcolo.h"
#include "rational/methods/GrigliaControllo.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace rational::metodi {

BloccoEstrazioni LeggiBlocco(const Ruota& ruota, std::int32_t d) {
    BloccoEstrazioni b;
    for (int k = 0; k < RigheBlocco; ++k) {
        const std::int32_t e = d - k;
        const auto r = static_cast<std::size_t>(RigheBlocco - 1 - k);
        // Tested before Data, which clamps the draw and would put draw 1's date here. With d = 5,
        // rows 13 to 17 hold draws 1 to 5 and rows 0 to 12 stay empty.
        if (!ruota.Contiene(e)) continue;
        b.Date[r] = ruota.Data(e);
        for (int q = 0; q < 5; ++q) b.Numeri[r][static_cast<std::size_t>(q)] = ruota.Numeri(e)[q];
    }
    return b;
}

std::vector<int> ColonneGriglia(TipoGriglia tipo, int v) {
    // The grid counts the decine and the quindicine from 0, the sestine from 1.
    switch (tipo) {
    case TipoGriglia::Decine: return common::GruppoDi(common::TipoGruppi::DecinaNaturale, std::clamp(v, 0, 8));
    // GruppoDi is asked for quindicine from 1, so v = 0 becomes group 1.
    case TipoGriglia::Quindicine: return common::GruppoDi(common::TipoGruppi::Quindicina, std::clamp(v, 0, 5) + 1);
    case TipoGriglia::Sestina: break;
    }
    return common::GruppoDi(common::TipoGruppi::SestinaLumira, std::clamp(v, 1, 15));
}

std::string TitoloGriglia(TipoGriglia tipo, int v) {
    const std::vector<int> c = ColonneGriglia(tipo, v);
    switch (tipo) {
    case TipoGriglia::Decine: return "Decina " + std::to_string(c.front()) + " - " + std::to_string(c.back());
    case TipoGriglia::Quindicine: return "Quindicina " + std::to_string(c.front()) + " - " + std::to_string(c.back());
    case TipoGriglia::Sestina: break;
    }
    return "Sestina Lumira " + std::to_string(c.front());
}

Griglia RiempiGriglia(const BloccoEstrazioni& b, TipoGriglia tipo, const std::vector<int>& intestazione) {
    Griglia g;
    g.Tipo = tipo;
    g.Intestazione = intestazione;
    g.Celle.assign(intestazione.size(), {});
    std::vector<int> conta(intestazione.size(), 0);
    for (std::size_t c = 0; c < intestazione.size(); ++c) {
        // An unset header keeps its column, empty, so later columns hold their place in the
        // partial totals.
        if (intestazione[c] <= 0) continue;
        for (int r = 0; r < RigheBlocco; ++r)
            for (int v : b.Numeri[static_cast<std::size_t>(r)])
                if (v == intestazione[c]) g.Celle[c][static_cast<std::size_t>(r)] = v;
        for (int v : g.Celle[c])
            if (v > 0) ++conta[c];
    }
    // Bounds are columns from 1, both included; the stop at conta.size() allows a header shorter
    // than the layout. With counts 1, 0, 2 in the first three columns, somma(1, 3) gives 3.
    auto somma = [&](std::size_t da, std::size_t a) {
        int s = 0;
        for (std::size_t c = da; c <= a && c <= conta.size(); ++c) s += conta[c - 1];
        return s;
    };
    switch (tipo) {
    case TipoGriglia::Decine: g.Totali = {0, somma(1, 3), somma(4, 7), somma(8, 10)}; break;
    case TipoGriglia::Quindicine: g.Totali = {0, somma(1, 5), somma(6, 10), somma(11, 15)}; break;
    case TipoGriglia::Sestina: g.Totali = {0, somma(1, 3), somma(4, 6), 0}; break;
    }
    g.Totali[0] = g.Totali[1] + g.Totali[2] + g.Totali[3];
    return g;
}

std::vector<int> SeparatoriGriglia(TipoGriglia tipo) {
    if (tipo == TipoGriglia::Quindicine) return {5, 10};
    return {3, 7};
}

} // namespace rational::metodi
