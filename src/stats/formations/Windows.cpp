// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/formations/frmFormazioniClassiche10eLotto.h"
#include "stats/formations/frmFormazioniClassiche10eLottoOttNovDec.h"
#include "stats/formations/frmFormazioniClassicheSuperEnalotto.h"

namespace stats {

QUINTARA_FINESTRE {
    // No menu opens it: the script's "open" does.
    ui::RegisterForm<frmFormazioniClassiche10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniClassiche10eLottoOttNovDec>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniClassicheSuperEnalotto>(ui::Instancing::Single);
}

} // namespace stats
