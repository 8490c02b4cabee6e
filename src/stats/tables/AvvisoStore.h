#pragma once
// What the historical-maxima windows tell when their stored tables were not brought up to date.
#include "stats/tables/StoreTabellone.h"

#include <filesystem>

namespace stats {

// Told for an outcome that wrote nothing: a write refused because another program saved the store
// since it was read, or held its folder all the wait, says so in the words every refused write uses
// (the other program's table is left as it is); any other failure is "Errore nel calcolo del
// tabellone". file: one file of the store. Nothing for Aggiornato and Fermato; Incalcolabile only
// when the window tells it.
void AvvisaEsitoStore(EsitoStore esito, const std::filesystem::path& file, bool diIncalcolabile);

} // namespace stats
