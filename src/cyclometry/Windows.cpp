/*
 * Registers the window classes of the distance, free-search and sum searches by type, under single
 * instancing. Control runs straight through the three groups and ends in a call that adds the
 * variants of the sum report. No window is created here by name or opened; the code only hands
 * each class to the registration template.
 */
#include "cyclometry/Windows.h"

#include "ui/App.h"

// Distanze
#include "cyclometry/distances/frmDistanzeMetriche.h"
#include "cyclometry/distances/frmDistanzeScelte.h"
#include "cyclometry/distances/frmDoppiaDistanza45.h"
#include "cyclometry/distances/frmReportDD45.h"
#include "cyclometry/distances/frmReportDistanzeMetriche.h"
#include "cyclometry/distances/frmReportDistanzeScelte.h"

// RicercaLibera
#include "cyclometry/freesearch/frmReportRicercaLibera.h"
#include "cyclometry/freesearch/frmRicercaLibera.h"

// Sum methods
#include "cyclometry/sums/FinestraAmbata.h"
#include "cyclometry/sums/FinestraVenticinque.h"
#include "cyclometry/sums/frmReportMetodoSommativo.h"

namespace cyclometry {

// RegisterForm takes the window's class as its template argument, so a new window needs both its
// header included above and a line in its group here.
void RegisterCyclometryWindows() {
    // Distanze
    ui::RegisterForm<frmDistanzeMetriche>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDistanzeMetriche>(ui::Instancing::Single);
    // A class whose name ends in 1 is a type of its own, so it needs its own line beside the one
    // without the digit.
    ui::RegisterForm<frmDistanzeScelte>(ui::Instancing::Single);
    ui::RegisterForm<frmDistanzeScelte1>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDistanzeScelte>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDistanzeScelte1>(ui::Instancing::Single);
    ui::RegisterForm<frmDoppiaDistanza45>(ui::Instancing::Single);
    ui::RegisterForm<frmReportDD45>(ui::Instancing::Single);
    // RicercaLibera
    ui::RegisterForm<frmRicercaLiberaDoppia>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaLiberaQuattro>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLibera>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLiberaQuattro>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaLiberaTre>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLiberaTre>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaLiberaSingola>(ui::Instancing::Single);
    ui::RegisterForm<frmReportRicercaLiberaSingola>(ui::Instancing::Single);
    // Sum methods
    ui::RegisterForm<frmMetodoSommativo>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeInterne>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeRuote>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeRuotaSingola>(ui::Instancing::Single);
    ui::RegisterForm<frmReportMetodoSommativo>(ui::Instancing::Single);
    // The variants of the sum report are added by this function and not by lines here, so a new
    // variant belongs there.
    RegistraVariantiReportSommativo();
}

} // namespace cyclometry
