// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/spyalgorithms/frmCapoAbbinamentiStrivon.h"
#include "forecast/spyalgorithms/frmReportStrivon.h"
#include "forecast/spyalgorithms/frmStrivon.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<strivon::frmStrivon>(ui::Instancing::Single);
    ui::RegisterForm<strivon::frmCapoAbbinamentiStrivon>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<strivon::frmReportStrivon>(ui::Instancing::Single);
    ui::RegisterForm<strivon::frmDettaglioStrivon>(ui::Instancing::Single);
}

} // namespace forecast
