/*
 * Lays the formula list out as printable lines, copy after copy and page after page. A heading is
 * written only when a formula is about to follow, so a page just filled or a group without
 * formulas leaves no heading on its own. One counter decides both when a heading is due and when a
 * page is full.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/freesearch/StampaFormule.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry::freesearch {

namespace {

// The text placed from print column colonna (1-based) on.
void AllaColonna(std::string& riga, std::size_t colonna, const std::string& testo) {
    // For column 25 a row of 24 characters needs no space, while one of 25 gets a parting space so
    // the two texts do not run together.
    if (vb::Len(riga) > colonna - 1) riga += ' ';
    common::RiempiFinoAColonna(riga, colonna);
    riga += testo;
}

} // namespace

std::vector<RigaStampaReport> StampaFormule(const std::vector<FormulaRicerca>& formule,
                                            const std::optional<std::string>& gruppo, int copie,
                                            std::size_t righeFoglio) {
    std::vector<RigaStampaReport> out;
    // 65 rows a page under the heading's four lines, or what a sheet holds.
    const std::size_t limite = std::clamp<std::size_t>(righeFoglio > 4 ? righeFoglio - 4 : 1, 1, 65);
    for (int c = 0; c < std::max(copie, 1); ++c) {
        // Each copy starts a page of its own, numbered from 1.
        std::size_t contate = 0;
        int pagina = 1;
        for (const auto& f : formule) {
            if (gruppo && f.NomeGruppo != *gruppo) continue;
            if (contate == 0) {
                // The page change is asked on each heading except the first of the first copy.
                out.push_back({"", true, pagina > 1 || c > 0});
                out.push_back({"", true});
                out.push_back(
                    {"    Numeri da cercare     Numeri da giocare      Gruppo                 Pag." + vb::Str(pagina),
                     true});
                out.push_back({"", false});
            }
            ++contate;
            std::string riga;
            AllaColonna(riga, 4, f.NumeriDaCercare);
            AllaColonna(riga, 25, f.NumeriDaGiocare);
            AllaColonna(riga, 48, f.NomeGruppo);
            out.push_back({riga});
            if (contate == limite) {
                // With a limit of 65, the 66th matching formula finds 0 here and opens page 2.
                contate = 0;
                ++pagina;
            }
        }
    }
    return out;
}

} // namespace cyclometry::freesearch
