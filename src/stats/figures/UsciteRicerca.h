#pragma once
// What the number and figure search windows share beyond the search itself: clearing
// their results, and the output buttons: the print choice panel (the list of hits or the
// final statistics) and the text report, all taken from what the window keeps of what it shows.
#include "common/BarraAvanzamento.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace stats {

// Empties the list and the statistics panel and closes the print choice panel (a search's
// run yields before it searches, so they show empty meanwhile).
void AzzeraPannelloRicerca(ui::Frame& sceltaStampa, ui::ListView& lista, PannelloStatistiche& pannello);

// The caption of the list printout's button for a list of so many rows.
std::string DidascaliaStampaElenco(std::size_t righe);

struct PulsantiUscita {
    ui::Frame& SceltaStampa;
    ui::CommandButton& Analitica;
    ui::CommandButton& Sintetica;
    ui::CommandButton& Annulla;
    ui::CommandButton& Stampa;
    ui::CommandButton& PrintToFile;
    const ui::ComboBox& SceltaElaborazione;
    common::BarraAvanzamento& Barra;
    std::function<DatiRicercaNumeri()> Dati;
    std::function<bool()> Occupata; // a search is running: the buttons wait
    // The search shown: without one every button says there is nothing to print.
    const common::RisultatoTenuto& Risultato;
};
// Gives the buttons their handlers and tooltips; the panel starts hidden. The list printout
// of a search that listed no row says there is nothing to print as well.
void CollegaUscite(const PulsantiUscita& u);

} // namespace stats
