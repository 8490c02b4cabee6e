/*
 * Works out which list rows the grid shows and which numbers stand in its columns. A full page is
 * 27 rows, so the first is 4 to 30 and the last n - 26 to n. The special moves are settled before
 * the relative ones, which can then count on more than 30 rows.
 */
#include "rational/probtables/PaginaGriglia.h"
#include "common/SoloCalcolo.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace rational::probtables {

Pagina ScegliPagina(int n, int prima, int ultima, int spostamento, bool daBarra) {
    Pagina p;
    if (daBarra) {
        p.Prima = std::max(spostamento, 4);
        p.Ultima = std::min(p.Prima + 26, n);
        return p;
    }
    if (spostamento == -100) {
        p.Prima = 4;
        p.Ultima = std::min(30, n);
        return p;
    }
    if (spostamento == 100) {
        p.Ultima = n;
        p.Prima = std::max(n - 26, 4);
        return p;
    }
    if (n <= 30) {
        p.Prima = 4;
        p.Ultima = n;
        return p;
    }
    if ((spostamento < 0 && prima == 4) || (spostamento > 0 && ultima == n)) {
        p.Cambia = false;
        return p;
    }
    // Since data starts at row 4, a first row of 0 is no page, and the last page is taken.
    if (prima == 0) {
        p.Ultima = n;
        p.Prima = n - 26;
        return p;
    }
    p.Prima = prima + spostamento;
    p.Ultima = std::min(p.Prima + 26, n);
    if (spostamento < 0 && p.Prima < 4) {
        p.Prima = 4;
        p.Ultima = 30;
    }
    // A short last page is pulled back to 27 rows: with n = 100, 60 + 27 gives 87 to 100, which
    // becomes 74 to 100.
    if (spostamento > 0 && p.Ultima - p.Prima < 26) p.Prima = p.Ultima - 26;
    return p;
}

namespace {

Raggruppamento Di(const char* voce, common::TipoGruppi tipo, const std::string& prefisso) {
    Raggruppamento r;
    r.Voce = voce;
    const auto& tabella = common::TabellaGruppi(tipo);
    for (std::size_t l = 0; l < tabella.size(); ++l) {
        if (tabella[l].empty()) continue;
        std::vector<int> membri = tabella[l];
        std::sort(membri.begin(), membri.end());
        r.Gruppi.push_back(membri);
        // The caption takes the table index, so skipping an empty entry does not renumber the
        // rest.
        r.Didascalie.push_back(prefisso + std::to_string(l));
    }
    return r;
}

} // namespace

const std::vector<Raggruppamento>& Raggruppamenti() {
    static const std::vector<Raggruppamento> r{
        Di("Decine", common::TipoGruppi::DecinaNaturale, " Decina "),
        Di("Quindicine", common::TipoGruppi::Quindicina, " Quindicina "),
        Di("Cadenze", common::TipoGruppi::Cadenza, "Cadenza "),
        Di("Figure", common::TipoGruppi::Figura, " Figura "),
        Di("Sest. Lumira", common::TipoGruppi::SestinaLumira, "Ses."),
    };
    return r;
}

} // namespace rational::probtables
