/*
 * Passes the period and the two filters of the window to the metric-distance report and returns
 * its rows, or nullopt when the run is interrupted.
 */
#include "cyclometry/distances/frmReportDistanzeMetriche.h"

#include "cyclometry/distances/ReportDistanzeMetriche.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/Constants.h"

namespace cyclometry {

frmReportDistanzeMetriche::frmReportDistanzeMetriche()
    : FinestraRapportoStatistico(FormName, "Report distanze metriche") {}

std::optional<std::vector<std::string>> frmReportDistanzeMetriche::Calcola(const RichiestaRapporto& r) {
    distances::ParametriReportMetriche p;
    static_cast<PeriodoReport&>(p) = r;
    // The values are matched by position, consecutive wheels first and isotopic numbers second;
    // swapping them would still compile.
    p.Opzioni = {chkConsecutive.Value() == ui::vbChecked, chkIsotopi.Value() == ui::vbChecked};
    auto report = distances::CalcolaReportMetriche(ArchivioLotto(), p, r.Avanzamento, r.Stop);
    if (report.Interrotto) return std::nullopt;
    return std::move(report.Righe);
}

void frmReportDistanzeMetriche::AbilitaIngressi(bool si) {
    chkConsecutive.SetEnabled(si);
    chkIsotopi.SetEnabled(si);
}

} // namespace cyclometry
