// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/formationtables/frmConvergenze.h"
#include "forecast/formationtables/frmPresenze.h"
#include "forecast/formationtables/frmPrevisioneAmbiQuarnel.h"
#include "forecast/formationtables/frmQuadrature.h"
#include "forecast/formationtables/frmQuarnel.h"
#include "forecast/formationtables/frmTabella90.h"

namespace forecast {

// Each window is registered by its type, so its header must be included above. All six are
// registered as Single. A window added to this folder needs its own line here for the form factory
// to know it.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmQuarnel>(ui::Instancing::Single);
    ui::RegisterForm<frmTabella90>(ui::Instancing::Single);
    ui::RegisterForm<frmPresenze>(ui::Instancing::Single);
    ui::RegisterForm<frmPrevisioneAmbiQuarnel>(ui::Instancing::Single);
    ui::RegisterForm<frmQuadrature>(ui::Instancing::Single);
    ui::RegisterForm<frmConvergenze>(ui::Instancing::Single);
}

} // namespace forecast
