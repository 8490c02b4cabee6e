#pragma once
// The double-distance-45 figures of a draw marked in colour on the board, one colour pair
// for each figure found from one wheel, with the optional test for a 90 in the nine draws
// before.
#include "cyclometry/distances/DoppiaDistanza45.h"
#include "cyclometry/shared/FinestraFormule.h"
#include "ui/Palette.h"

namespace cyclometry {

class frmDoppiaDistanza45 : public FinestraFormule {
public:
    static constexpr const char* FormName = "frmDoppiaDistanza45";
    frmDoppiaDistanza45();

    // The background and text colours of the marks, by colour index.
    static const std::array<ui::Color, 13> ColoriSfondo;
    static const std::array<ui::Color, 13> ColoriTesto;

    ui::CheckBox chk90{*this, "chk90", {3500, 600, 5400, 255}, "Controlla la presenza del 90 nelle 9 estraz. precedenti"};

protected:
    std::vector<RigaFigura> Figure(const common::RecordEstrazione& e) override;
    void Seleziona(int) override {}
    void ApriReport() override;
    void Colora() override;

private:
    std::int32_t indiceSegni_ = 0;
    std::vector<distances::SegnoDD45> segni_;
};

} // namespace cyclometry
