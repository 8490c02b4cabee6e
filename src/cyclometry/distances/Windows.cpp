// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "cyclometry/distances/frmDistanzeMetriche.h"
#include "cyclometry/distances/frmDistanzeScelte.h"
#include "cyclometry/distances/frmDoppiaDistanza45.h"
#include "cyclometry/distances/frmReportDD45.h"
#include "cyclometry/distances/frmReportDistanzeMetriche.h"
#include "cyclometry/distances/frmReportDistanzeScelte.h"

namespace cyclometry {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmDistanzeMetriche>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDistanzeMetriche>(ui::Instancing::Single);
    ui::RegisterForm<frmDistanzeScelte>(ui::Instancing::Single);
    ui::RegisterForm<frmDistanzeScelte1>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDistanzeScelte>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDistanzeScelte1>(ui::Instancing::Single);
    ui::RegisterForm<frmDoppiaDistanza45>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDD45>(ui::Instancing::Single);
}

} // namespace cyclometry
