// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/formationdelays/frmFormazioniAmbo.h"
#include "stats/formationdelays/frmFormazioniTerno.h"

namespace stats {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmFormazioniAmbo>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniTerno>(ui::Instancing::Single);
}

} // namespace stats
