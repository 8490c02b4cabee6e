#pragma once
// The metric distances (Ostelli) on a draw of the archive: the figures of two wheels,
// the ambata with its three components, its last outing and its outcomes.
#include "cyclometry/distances/DistanzeMetriche.h"
#include "cyclometry/shared/FinestraFormule.h"

namespace cyclometry {

class frmDistanzeMetriche : public FinestraFormule {
public:
    static constexpr const char* FormName = "frmDistanzeMetriche";
    frmDistanzeMetriche();

    ui::CheckBox chkConsecutive{*this, "chkConsecutive", {120, 4500, 2400, 255}, "Solo ruote consecutive"};
    ui::CheckBox chkIsotopi{*this, "chkIsotopi", {120, 4800, 2400, 255}, "Solo numeri isotopi"};

protected:
    std::vector<RigaFigura> Figure(const common::RecordEstrazione& e) override;
    void Seleziona(int riga) override;
    EsitoControllo Controlla(std::span<const common::RecordEstrazione> archivio, int colpi, bool precedenti,
                             std::span<const int> ruote, const std::array<int, 6>& giocare) override;
    void ApriReport() override;
};

} // namespace cyclometry
