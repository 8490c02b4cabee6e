// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "cyclometry/sums/FinestraAmbata.h"
#include "cyclometry/sums/FinestraVenticinque.h"
#include "cyclometry/sums/frmReportMetodoSommativo.h"

namespace cyclometry {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmMetodoSommativo>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeInterne>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeRuote>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeRuotaSingola>(ui::Instancing::Single);
    ui::RegisterForm<frmReportMetodoSommativo>(ui::Instancing::Single);
    RegistraVariantiReportSommativo();
}

} // namespace cyclometry
