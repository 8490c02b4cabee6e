/*
 * Turns the outcome of a table store into at most one message box; an Incalcolabile outcome stays
 * silent unless the caller asks for it.
 */
#include "stats/tables/AvvisoStore.h"

#include "common/Giornale.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

#include <string>

namespace stats {

void AvvisaEsitoStore(EsitoStore esito, const std::filesystem::path& file, bool diIncalcolabile) {
    if (esito == EsitoStore::Errore) {
        // A specific reason replaces the general message; an empty one falls through to it.
        if (const std::string motivo = common::RifiutoSalvataggio(file); !motivo.empty()) {
            ui::MsgBox(motivo, ui::vbCritical, "Errore");
            return;
        }
    }
    if (esito == EsitoStore::Errore || esito == EsitoStore::Incongruente ||
        (diIncalcolabile && esito == EsitoStore::Incalcolabile))
        ui::MsgBox("Errore nel calcolo del tabellone", ui::vbOKOnly);
}

} // namespace stats
