#pragma once
// "Tabellone analitico SuperEnalotto": the analytic board of frmAmbataTabellone with the
// SuperEnalotto as its game (six numbers a row, no wheel, the table files
// "Superenalotto_Tab.ind" and "Superenalotto_Liv.ind", its own maxima window).
#include "stats/tables/frmAmbataTabellone.h"

namespace stats {

class frmAmbataTabelloneSuper : public frmAmbataTabellone {
public:
    static constexpr const char* FormName = "frmAmbataTabelloneSuper";
    frmAmbataTabelloneSuper() : frmAmbataTabellone(FormName, true) {}
};

} // namespace stats
