/*
 * Turns the window's choices into the parameters of the double-distance-45 report and returns its
 * rows.
 */
#include "cyclometry/distances/frmReportDD45.h"

#include "cyclometry/distances/DoppiaDistanza45.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/Constants.h"

namespace cyclometry {

frmReportDD45::frmReportDD45() : FinestraRapportoStatistico(FormName, "Report statistico doppia distanza 45") {
    chk90.SetValue(ui::vbChecked);
    optGiocati[0].SetValue(true);
}

// An interrupted run gives nullopt and its partial rows are dropped.
std::optional<std::vector<std::string>> frmReportDD45::Calcola(const RichiestaRapporto& r) {
    distances::ParametriReportDD45 p;
    // The cast fills only the PeriodoReport part of p; the fields specific to this report are set
    // separately.
    static_cast<PeriodoReport&>(p) = r;
    p.Con90 = ui::Spuntata(chk90);
    // The first option needs no test: all components are used whenever neither of the other two is
    // selected.
    p.Compagni = optGiocati[1].Value()   ? distances::CompagniDD45::Pari
                 : optGiocati[2].Value() ? distances::CompagniDD45::Dispari
                                         : distances::CompagniDD45::Tutti;
    auto report = distances::CalcolaReportDD45(ArchivioLotto(), p, r.Avanzamento, r.Stop);
    if (report.Interrotto) return std::nullopt;
    return std::move(report.Righe);
}

void frmReportDD45::AbilitaIngressi(bool si) {
    chk90.SetEnabled(si);
    for (int i = 0; i <= 2; ++i) optGiocati[i].SetEnabled(si);
}

} // namespace cyclometry
