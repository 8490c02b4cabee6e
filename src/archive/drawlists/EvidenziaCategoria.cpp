/*
 * Decides which cells of a page of draws light up for one number class, giving back a table of
 * flags shaped like the input rows. Radicali depend on what else is in the row, the two
 * previous-draw classes on a second table matched by row index, and the remaining classes on each
 * number alone, through Singolo.
 */
#include "common/SoloCalcolo.h"
#include "archive/drawlists/EvidenziaCategoria.h"

#include "common/GruppiNumeri.h"

namespace archive {

// For c = 3 the group is 3, 30, 33, 39, stored at index 2. No number belongs to two groups.
TabellaRadicali CostruisciTabellaRadicali() {
    TabellaRadicali t{};
    for (std::int32_t c = 1; c <= 8; ++c) t[static_cast<std::size_t>(c - 1)] = {c, 10 * c, 11 * c, 10 * c + 9};
    return t;
}

namespace {

// The argument a matters to decina, cadenza and figura only; the other classes ignore it.
bool Singolo(std::int32_t n, CategoriaEvidenza categoria, int a) {
    switch (categoria) {
    case CategoriaEvidenza::Decina: return common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n) == a;
    case CategoriaEvidenza::Cadenza: return common::EtichettaDi(common::TipoGruppi::Cadenza, n) == a;
    case CategoriaEvidenza::Figura: return common::EtichettaDi(common::TipoGruppi::Figura, n) == a;
    case CategoriaEvidenza::Gemelli: return common::EtichettaDi(common::TipoGruppi::Gemelli, n) == 1;
    case CategoriaEvidenza::Pari: return n % 2 == 0;
    case CategoriaEvidenza::Dispari: return n % 2 == 1;
    default: return false;
    }
}

} // namespace

std::vector<std::vector<bool>> EvidenziaCategoria(const std::vector<std::vector<std::int32_t>>& righe,
                                                  CategoriaEvidenza categoria, int numero,
                                                  const std::vector<EstrattiPrecedenti>& precedenti) {
    static const TabellaRadicali radicali = CostruisciTabellaRadicali();
    std::vector<std::vector<bool>> out;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const std::vector<std::int32_t>& riga = righe[r];
        std::vector<bool> accesa(riga.size(), false);
        if (categoria == CategoriaEvidenza::Radicali) {
            for (const auto& gruppo : radicali) {
                auto nel = [&gruppo](std::int32_t n) {
                    return n > 0 && (n == gruppo[0] || n == gruppo[1] || n == gruppo[2] || n == gruppo[3]);
                };
                int quanti = 0;
                for (std::int32_t n : riga) quanti += nel(n);
                // One member alone stays dark: a row with 3, 30 and 45 lights 3 and 30, while 3
                // and 45 light nothing.
                if (quanti < 2) continue;
                for (std::size_t k = 0; k < riga.size(); ++k)
                    if (nel(riga[k])) accesa[k] = true;
            }
        } else if (categoria == CategoriaEvidenza::Sortiti || categoria == CategoriaEvidenza::NonSortiti) {
            const bool cercaSortiti = categoria == CategoriaEvidenza::Sortiti;
            if (r < precedenti.size() && precedenti[r]) {
                const auto& prima = *precedenti[r];
                for (std::size_t k = 0; k < riga.size(); ++k) {
                    const std::int32_t n = riga[k];
                    // One comparison serves both classes: a number lights when its presence in the
                    // previous draw equals what is sought. The range test also keeps the index
                    // inside the 91 flags.
                    if (n >= 1 && n <= 90) accesa[k] = prima[static_cast<std::size_t>(n)] == cercaSortiti;
                }
            }
        } else if (categoria != CategoriaEvidenza::Nessuna) {
            // The test for a positive number comes first because an empty cell holds 0, which
            // would otherwise pass as even.
            for (std::size_t k = 0; k < riga.size(); ++k) accesa[k] = riga[k] > 0 && Singolo(riga[k], categoria, numero);
        }
        out.push_back(std::move(accesa));
    }
    return out;
}

} // namespace archive
