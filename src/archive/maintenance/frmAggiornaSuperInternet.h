#pragma once
// Update of the SuperEnalotto archive over the internet.
#include "archive/maintenance/AggiornaInternet.h"

namespace archive {

class frmAggiornaSuperInternet : public AggiornaInternet {
public:
    static constexpr const char* FormName = "frmAggiornaSuperInternet";
    frmAggiornaSuperInternet() : AggiornaInternet(FormName, true) {}
};

} // namespace archive
