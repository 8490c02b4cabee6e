#pragma once
// The printed report of a run: the fourteen criteria with the parameters the run stored,
// and the numbers to play.
#include "forecast/scoring/FileKestrel.h"
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace forecast {

struct StampaKestrelDati {
    std::string Titolo;
    std::vector<std::string> Nomi;                // the criteria's captions, rows 1 to 14
    std::vector<RecordParametriMetodo> Parametri; // the parameters file, as many records as it holds
    std::string Giocata;                          // the play line as shown
};

// "Metodo Kestrel - Ruota di Bari - Data previsione : 07/01/2024" and the other games' titles.
std::string TitoloStampaKestrel(GiocoKestrel gioco, const std::string& ruota, const std::string& data);

// Each copy a document of its own, in Courier New 12.
void StampaKestrel(ui::Printer& p, int copie, const StampaKestrelDati& d);

} // namespace forecast
