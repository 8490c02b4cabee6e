#include "cyclometry/Windows.h"

#include "ui/App.h"

// RicercaLibera
#include "cyclometry/freesearch/frmReportRicercaLibera.h"
#include "cyclometry/freesearch/frmRicercaLibera.h"

// Sum methods
#include "cyclometry/sums/FinestraAmbata.h"
#include "cyclometry/sums/FinestraVenticinque.h"
#include "cyclometry/sums/frmReportMetodoSommativo.h"

namespace cyclometry {

void RegisterCyclometryWindows() {
    // RicercaLibera
    ui::RegisterForm<frmRicercaLiberaDoppia>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaLiberaQuattro>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLibera>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLiberaQuattro>(ui::Instancing::Single);
    // Sum methods
    ui::RegisterForm<frmMetodoSommativo>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeInterne>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeRuote>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeRuotaSingola>(ui::Instancing::Single);
    ui::RegisterForm<frmReportMetodoSommativo>(ui::Instancing::Single);
}

} // namespace cyclometry
