// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/ambata/frmAmbataFasce.h"
#include "forecast/ambata/frmAmbataFormazioni.h"
#include "forecast/ambata/frmAmbataFrequenze.h"
#include "forecast/ambata/frmPrecursori.h"
#include "forecast/ambata/frmPrecursoriExt.h"
#include "forecast/ambata/frmPrevisioneAmbate.h"

namespace forecast {

// Registers each window under single instancing. frmPrecursori10eLotto and frmPrecursoriExtSuper
// have no header of their own name in the list above, so their declarations must arrive through
// one of those included. A new window needs both its header and a line here.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmPrecursori>(ui::Instancing::Single);
    ui::RegisterForm<frmPrecursori10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmPrecursoriExt>(ui::Instancing::Single);
    ui::RegisterForm<frmPrecursoriExtSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmPrevisioneAmbate>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataFasce>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataFormazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataFrequenze>(ui::Instancing::Single);
}

} // namespace forecast
