#pragma once
// The classic formations window's printout and text report: the list as it stands, each
// row as its text over the eleven wheel cells.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct RigaClassicaMostrata {
    std::string Testo;
    std::array<std::string, 12> Celle;    // wheels 1 to 11; element 0 unused
    std::array<bool, 12> Grassetto{};     // the cells shown in bold
};

struct FormazioniClassicheMostrate {
    std::string Titolo;        // " DECINA NATURALE - Ritardo attuale per ambo"
    std::string DataDa, DataA; // dd/mm/yyyy
    std::vector<RigaClassicaMostrata> Righe;
};

// " DECINA NATURALE - Ritardo attuale per ambo" from the chosen captions and texts.
std::string TitoloFormazioni(const std::string& formazione, const std::string& tipo, const std::string& sorte);
std::vector<std::string> RapportoFormazioni(const FormazioniClassicheMostrate& m);
// Each copy from a new page, 17 rows a page, every page opening with the table frame.
void StampaFormazioni(ui::Printer& p, int copie, const FormazioniClassicheMostrate& m);

} // namespace stats
