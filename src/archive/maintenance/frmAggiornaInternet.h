#pragma once
// Update of the Lotto archive over the internet, with the site's notices.
#include "archive/maintenance/AggiornaInternet.h"

namespace archive {

class frmAggiornaInternet : public AggiornaInternet {
public:
    static constexpr const char* FormName = "frmAggiornaInternet";
    frmAggiornaInternet() : AggiornaInternet(FormName, false) {}
};

} // namespace archive
