#pragma once
// The metric distances replayed over a period: useful and positive cases, outcomes and
// winning colpi month by month.
#include "cyclometry/shared/FinestraRapportoStatistico.h"

namespace cyclometry {

class frmReportDistanzeMetriche : public FinestraRapportoStatistico {
public:
    static constexpr const char* FormName = "frmReportDistanzeMetriche";
    frmReportDistanzeMetriche();

    ui::CheckBox chkConsecutive{*this, "chkConsecutive", {5900, 150, 2700, 255}, "Solo ruote consecutive"};
    ui::CheckBox chkIsotopi{*this, "chkIsotopi", {5900, 570, 2700, 255}, "Solo numeri isotopi"};

protected:
    std::optional<std::vector<std::string>> Calcola(const RichiestaRapporto& r) override;
    void AbilitaIngressi(bool si) override;
};

} // namespace cyclometry
