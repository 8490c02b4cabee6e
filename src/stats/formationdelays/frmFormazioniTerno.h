#pragma once
// "Formazioni per terno": formations of four to ten numbers of a group rated for terno.
#include "stats/formationdelays/FinestraFormazioni.h"

namespace stats {

class frmFormazioniTerno : public FinestraFormazioni {
public:
    static constexpr const char* FormName = "frmFormazioniTerno";
    frmFormazioniTerno();

protected:
    void TipoScelto(int indice) override;

private:
    // The wheels another window chose, taken over each time this one is activated.
    void CaricaRuoteSalvate();
};

} // namespace stats
