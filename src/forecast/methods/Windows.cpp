// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/methods/FinestraFormazioni.h"
#include "forecast/methods/frmAmmortizzatoriRitardo.h"
#include "forecast/methods/frmMetodoRiFre.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmMetodoRiFre>(ui::Instancing::Single);
    ui::RegisterForm<frmAmmortizzatoriRitardo>(ui::Instancing::Single);
    ui::RegisterForm<frmPrevisioneTerni>(ui::Instancing::Single);
    ui::RegisterForm<frmPrevisioneAmbi>(ui::Instancing::Single);
}

} // namespace forecast
