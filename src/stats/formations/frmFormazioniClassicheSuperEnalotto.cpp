/*
 * Opens the shared window with only the game changed, the other settings keeping their defaults.
 */
#include "stats/formations/frmFormazioniClassicheSuperEnalotto.h"

namespace stats {

frmFormazioniClassicheSuperEnalotto::frmFormazioniClassicheSuperEnalotto()
    : FinestraFormazioniClassiche10eLotto(FormName, VarianteFormazioni10eLotto{.GiocoFinestra = Gioco::SuperEnalotto}) {}

} // namespace stats
