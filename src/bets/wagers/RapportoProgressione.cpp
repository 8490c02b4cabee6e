/*
 * Turns the day settings of a betting progression into dates and its parameters into report lines.
 * The day table built from the settings text drives the search for the next drawing date, and both
 * count days from 1 for Sunday. The text report puts its own heading and indented rows after the
 * shared parameter lines.
 */
#include "common/SoloCalcolo.h"
#include "bets/wagers/RapportoProgressione.h"

#include "vb/vb.h"

namespace bets {

std::array<bool, 8> GiorniEstrazione(std::string_view testo) {
    std::array<bool, 8> g{};
    bool almeno = false;
    for (std::size_t i = 0; i < 7 && i < testo.size(); ++i) {
        // The shift by one matches vb::Weekday: testo[0], Sunday, lands in g[1], and g[0] stays
        // false. Days past the end of a short text stay false.
        g[i + 1] = testo[i] == 'Y';
        almeno = almeno || g[i + 1];
    }
    if (!almeno) g[7] = true;
    return g;
}

std::int32_t ProssimaEstrazione(std::int32_t data, const std::array<bool, 8>& giorni, bool compresa) {
    if (!compresa) ++data;
    // The limit of seven steps ends the search even for a table with no day set.
    for (int i = 0; i < 7 && !giorni[static_cast<std::size_t>(vb::Weekday(data))]; ++i) ++data;
    return data;
}

std::string NomeSorteProgressione(int sorte, int posizioni) {
    switch (sorte) {
    case 1: return "Estratto";
    case 2: return "Ambo";
    case 3: return "Terno";
    case 4: return "Quaterna";
    case 5: return "Cinquina";
    case 6: return "Estratto deter. (" + std::to_string(posizioni) + " posizioni)";
    case 7: return "Ambetto";
    default: return "";
    }
}

std::vector<std::string> RigheParametri(const ParametriRapporto& p) {
    return {" Numeri per scheda................: " + p.Numeri, " N. giocate.......................: " + p.Durata,
            " Sorte puntata....................: " + p.NomeSorte, " Obiettivo........................: " + p.Obiettivo,
            " Probabilità teoriche di riuscita.: " + p.Probabilita + " %"};
}

std::vector<std::string> RigheRapportoProgressione(const ParametriRapporto& p, const std::vector<std::string>& righe) {
    std::vector<std::string> out{std::string(10, ' ')};
    for (auto& r : RigheParametri(p)) out.push_back(r);
    out.push_back(std::string(30, ' '));
    out.push_back(" Gioc. N.  Puntata     Totale    Vincita     Utile");
    out.push_back(std::string(30, ' '));
    for (const auto& r : righe) out.push_back("   " + r);
    return out;
}

} // namespace bets
