/*
 * Works out the classes numbers are compared by and reads draws, settings and help text for the
 * pack's calculations and windows. The functions keep no state between calls. Bad input comes back
 * as a plain value: false for a missing number, 0 for an unusable index, Trovato false for an
 * absent topic.
 */
#include "common/SoloCalcolo.h"
#include "forecast/isotopy/modAurelan.h"

#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace forecast::isotopy {

bool CinqueNumeri(Estrazioni a, std::int32_t n, int w, int (&numeri)[5]) {
    for (int p = 1; p <= 5; ++p) {
        numeri[p - 1] = NumeroRuota(a, n, w, p);
        // Stops at the first gap and leaves the later places unwritten, so numeri is not to be
        // used after false.
        if (numeri[p - 1] == 0) return false;
    }
    return true;
}

std::string TestoSortitePeriodo(int numero, std::int32_t sortite, std::int32_t esaminate, bool schermo) {
    // vb::Str puts a space before a non-negative number, hence " su" without one at its end.
    const std::string su = schermo ? " su " + vb::Quanti(esaminate, "estrazione", "estrazioni")
                                   : " su" + vb::Str(esaminate) + " estrazioni";
    return "Sortite del " + vb::Str(numero) + " nel periodo considerato : " + vb::Str(sortite) + su;
}

std::string DecinaCabalistica(int n) {
    // An empty place (0) reads as the group of 1 to 9.
    return std::to_string(std::max(common::EtichettaDi(common::TipoGruppi::DecinaCabalistica, n), 0));
}

std::string FiguraTesto(int n) { return common::Figura(n); }

int DistanzaInterna(int n) {
    const int d = std::stoi(DecinaCabalistica(n));
    // 47 gives |4 - 7| = 3, 7 gives |0 - 7| = 7.
    return std::abs(d - (n - 10 * d));
}

// For 47 the kinds 0, 1 and 2 give "7", "4" and "2" (4 + 7 = 11, 1 + 1 = 2).
std::string ClasseNumero(int tipo, int n) {
    switch (tipo) {
    case 1: return DecinaCabalistica(n);
    case 2: return FiguraTesto(n);
    default: return std::to_string(common::Cadenza(n));
    }
}

std::int32_t IndiceImpostazione(std::string_view testo) {
    double v = 0;
    try {
        v = vb::Val(testo);
    } catch (const vb::Overflow&) {
        return 0;
    }
    // A value no draw index can take gives 0, which every caller treats as "before the start".
    if (!(std::fabs(v) < static_cast<double>(std::numeric_limits<std::int32_t>::max()))) return 0;
    // Cuts toward zero: 12.9 gives 12.
    return static_cast<std::int32_t>(std::trunc(v));
}

ArgomentoAiuto LeggiArgomentoAiuto(std::string_view testo, std::string_view chiave) {
    ArgomentoAiuto a;
    std::size_t i = 0;
    const auto prossima = [&](std::string& riga) {
        if (i >= testo.size()) return false;
        const std::size_t fine = testo.find_first_of("\r\n", i);
        if (fine == std::string_view::npos) {
            riga = std::string(testo.substr(i));
            i = testo.size();
            return true;
        }
        riga = std::string(testo.substr(i, fine - i));
        i = fine + 1;
        // CR LF is one line end; without this step it would add an empty line.
        if (testo[fine] == '\r' && i < testo.size() && testo[i] == '\n') ++i;
        return true;
    };
    std::string riga;
    while (prossima(riga)) {
        // A prefix match, so the key needs its closing bracket: "[3" would also find "[33]".
        if (chiave.empty() || riga.compare(0, chiave.size(), chiave) != 0) continue;
        a.Trovato = true;
        if (riga.size() >= 4) a.Titolo = riga.substr(std::min(riga.size(), chiave.size()));
        while (prossima(riga)) {
            if (!riga.empty() && riga.front() == '[') {
                a.ChiusoDaChiave = true;
                break;
            }
            a.Righe.push_back(riga);
        }
        // Later topics with the same key are ignored.
        break;
    }
    return a;
}

} // namespace forecast::isotopy
