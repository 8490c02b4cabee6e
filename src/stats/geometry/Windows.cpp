// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/geometry/frmRilieviGeometrici.h"
#include "stats/geometry/frmRitPosizione.h"
#include "stats/geometry/frmValoriCredibili.h"

namespace stats {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmValoriCredibili>(ui::Instancing::Single);
    ui::RegisterForm<frmRitPosizione>(ui::Instancing::Single);
    ui::RegisterForm<frmRilieviGeometrici>(ui::Instancing::Single);
}

} // namespace stats
