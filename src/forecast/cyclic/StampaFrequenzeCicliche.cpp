/*
 * Lays out a cyclic frequency list as fixed-column text. RigheRapportoCicli fixes the delay column
 * and the first further column once, from the kind and the headers, then passes both to RigaCicli
 * for the header line and for each row, which is what keeps them aligned. RigaCicli takes its
 * positions from CampiACColonna; LineeCampi measures fields positioned that way without printing
 * them.
 */
#include "forecast/cyclic/StampaFrequenzeCicliche.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::cicliche {

namespace {

// A short header right-aligned in 5; a longer one whole.
std::string Intestazione(const std::string& h) { return vb::ADestra(h, 5); }

} // namespace

int ColonnaRitardo(int sorte, bool formazioni) {
    if (formazioni) return 16;
    static constexpr int colonne[] = {6, 9, 12, 15, 9, 12, 15};
    return sorte >= 0 && sorte <= 6 ? colonne[sorte] : 6;
}

// Header numbers count from 1 and the first three have their own places, hence the floor of 4.
// With 20 headers and quante 16 the result is 5, so header 4 is left out and 5 to 20 stay.
int PrimaColonnaUlteriore(int intestazioni, int quante) { return std::max(4, intestazioni - quante + 1); }

std::vector<std::string> CampiIntestazione(const std::vector<std::string>& intestazioni) {
    std::vector<std::string> campi{intestazioni.empty() ? std::string() : intestazioni[0], " Rit. ", " Sort."};
    for (std::size_t j = 3; j < intestazioni.size(); ++j) campi.push_back(Intestazione(intestazioni[j]));
    return campi;
}

std::vector<std::pair<int, std::string>> CampiACColonna(const std::vector<std::string>& campi, int p2, int prima) {
    std::vector<std::pair<int, std::string>> posti;
    if (!campi.empty()) posti.emplace_back(1, campi[0]);
    if (campi.size() > 1) posti.emplace_back(p2, campi[1]);
    if (campi.size() > 2) posti.emplace_back(p2 + 6, campi[2]);
    int colonna = p2 + 14;
    for (auto j = static_cast<std::size_t>(std::max(prima - 1, 3)); j < campi.size(); ++j, colonna += 8)
        posti.emplace_back(colonna, campi[j]);
    return posti;
}

int LineeCampi(const std::vector<std::pair<int, std::string>>& campi) {
    int linee = 1;
    std::size_t dopo = 1; // the column after the last field printed
    for (const auto& [colonna, campo] : campi) {
        const auto da = static_cast<std::size_t>(std::max(colonna, 1));
        // A field of 7 characters at column 1 leaves dopo at 8, so a field due at column 6 opens a
        // second line.
        if (da < dopo) ++linee;
        dopo = da + vb::Len(campo);
    }
    return linee;
}

std::string RigaCicli(const std::vector<std::string>& campi, int p2, int prima, int larghezza) {
    std::string riga(static_cast<std::size_t>(larghezza), ' ');
    for (const auto& [colonna, campo] : CampiACColonna(campi, p2, prima)) common::MettiInColonna(riga, colonna, campo);
    common::TagliaACaratteri(riga, static_cast<std::size_t>(larghezza));
    return riga;
}

std::vector<std::string> RigheRapportoCicli(const ElencoStampaCicli& e) {
    const int h = static_cast<int>(e.Intestazioni.size());
    const int p2 = ColonnaRitardo(e.Sorte, e.Formazioni);
    const int prima = PrimaColonnaUlteriore(h, 16);
    std::vector<std::string> righe{std::string(10, ' '), e.Titolo, e.Descrizione, e.Posizioni};
    for (const auto& r : e.Restrizioni) righe.push_back(r);
    righe.push_back(std::string(10, ' '));
    auto intestazione = CampiIntestazione(e.Intestazioni);
    intestazione[0] = std::string(2, ' ') + intestazione[0]; // the item's header stands at column 3
    righe.push_back(RigaCicli(intestazione, p2, prima, 150));
    righe.push_back(std::string(10, ' '));
    for (const auto& r : e.Righe) righe.push_back(RigaCicli(r, p2, prima, 150));
    return righe;
}

bool StampaOrizzontale(const ElencoStampaCicli& e) {
    const auto h = e.Intestazioni.size();
    // With 13 headers the tenth further field starts at p2 + 86: column 92 for sorte 0, but 95 to
    // 102 for the wider row texts, which are the ones turned.
    return h > 13 || (h == 13 && !(e.Sorte == 0 && !e.Formazioni));
}

} // namespace forecast::cicliche
