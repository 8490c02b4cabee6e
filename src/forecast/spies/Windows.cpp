// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/spies/FinestraSimpatici.h"
#include "forecast/spies/frmSommeSpia.h"
#include "forecast/spies/frmSpia.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<spie::frmNumeriSimpatici>(ui::Instancing::Single);
    ui::RegisterForm<spie::frmNumeriSimpatici10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<spie::frmNumeriSimpaticiSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<spie::frmSommeSpia>(ui::Instancing::Single);
    ui::RegisterForm<spie::frmSpia>(ui::Instancing::Single);
}

} // namespace forecast
