// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "rational/lunghette/frmLunghette.h"
#include "rational/lunghette/frmQuindicineCompleteGaruzziSedi.h"
#include "rational/lunghette/frmVediAbbinamentiPercentuale.h"

namespace rational {

QUINTARA_FINESTRE {
    ui::RegisterForm<lunghette::frmLunghette>(ui::Instancing::Single);
    ui::RegisterForm<lunghette::frmQuindicineCompleteGaruzziSedi>(ui::Instancing::Single);
    ui::RegisterForm<lunghette::frmVediAbbinamentiPercentuale>(ui::Instancing::Single);
}

} // namespace rational
