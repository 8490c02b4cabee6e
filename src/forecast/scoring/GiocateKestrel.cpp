/*
 * Turns stored play records into the rows of a period, and one play into its outcome lines. The
 * records come in as a vector and the draws through a callback. Each row carries its record's
 * position, which leads back to the play.
 */
#include "common/SoloCalcolo.h"
#include "forecast/scoring/GiocateKestrel.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast {

std::vector<RigaGiocata> ElencaGiocate(GiocoKestrel gioco, const std::vector<RecordGiocataMetodo>& giocate,
                                       std::int32_t dal, std::int32_t al) {
    std::vector<RigaGiocata> out;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        const RecordGiocataMetodo& g = giocate[i];
        if (!GiocataPresente(gioco, g)) continue;
        std::int32_t data = 0;
        vb::ParseData(Testo(g.DataPrevisione), data);
        if (data < dal || data > al) continue;
        // The position counts passed-over records too: with record 2 blanked, the rows are
        // numbered 1, 3.
        out.push_back({static_cast<std::int32_t>(i + 1), Testo(g.DataPrevisione),
                       gioco == GiocoKestrel::Lotto ? Valore(g.Ruota) : 0, TestoNumeriGiocati(g)});
    }
    return out;
}

std::vector<std::string> VerificaGiocata(const RecordGiocataMetodo& giocata, int spoglio, std::int32_t ultima,
                                         const std::function<EstrazioneKestrel(std::int32_t)>& estrazione) {
    std::vector<std::string> righe;
    const std::array<int, 11> giocati = NumeriGiocati(giocata);
    const std::int32_t previsione = Valore(giocata.IndicePrevisione);
    for (int colpo = 1; colpo <= 10; ++colpo) {
        const std::int32_t d = previsione + colpo;
        // With forecast draw 100 and newest draw 103, colpi 1 to 3 are checked and colpo 4 ends
        // the list.
        if (d > ultima) {
            righe.push_back("  ");
            righe.push_back(" Previsione in corso...");
            break;
        }
        // A negative stored index still uses up colpi: from -3, colpo 4 is draw 1.
        if (d < 1) continue;
        const EstrazioneKestrel e = estrazione(d);
        std::string presi;
        // Lotto stops at a missing number; a draw that is not usable has no hits.
        for (int p = 0; e.Valida && p < e.Quanti && e.Numeri[static_cast<std::size_t>(p)] != 0; ++p) {
            const int x = e.Numeri[static_cast<std::size_t>(p)];
            // Places start at 1; the cap at 10 keeps k inside the array, and a spoglio of 0
            // matches nothing.
            for (int k = 1; k <= std::min(spoglio, 10); ++k)
                if (giocati[static_cast<std::size_t>(k)] == x) {
                    presi += std::to_string(x) + "-";
                    break;
                }
        }
        if (presi.empty()) continue;
        // The last dash becomes the closing blank: "12-45-" gives "12-45 ".
        presi.back() = ' ';
        righe.push_back(vb::Str(colpo) + "' Colpo : " + presi);
    }
    return righe;
}

} // namespace forecast
