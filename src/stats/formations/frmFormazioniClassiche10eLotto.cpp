/*
 * Opens the shared window with every setting of the variant at its default.
 */
#include "stats/formations/frmFormazioniClassiche10eLotto.h"

namespace stats {

frmFormazioniClassiche10eLotto::frmFormazioniClassiche10eLotto()
    : FinestraFormazioniClassiche10eLotto(FormName, VarianteFormazioni10eLotto{}) {}

} // namespace stats
