// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "cyclometry/freesearch/frmReportRicercaLibera.h"
#include "cyclometry/freesearch/frmRicercaLibera.h"

namespace cyclometry {

// Each window is registered as a single instance. The search and the report of one wheel count
// work as a pair: the search opens its report by type, and the report looks for its search by form
// name.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmRicercaLiberaDoppia>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaLiberaQuattro>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLibera>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLiberaQuattro>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaLiberaTre>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLiberaTre>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaLiberaSingola>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLiberaSingola>(ui::Instancing::Single);
}

} // namespace cyclometry
