#include "rational/signals/RapportoInCalce.h"

#include "common/RapportoTesto.h"
#include "ui/Constants.h"

namespace rational::segnali {

bool SalvaRapportoInCalce(bool vuoto, const std::string& nomeProposto, const std::vector<std::string>& righe) {
    return common::SalvaRigheInCalce(vuoto, nomeProposto, righe, ui::vbYesNoCancel);
}

} // namespace rational::segnali
