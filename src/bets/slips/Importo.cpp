#include "common/SoloCalcolo.h"
#include "bets/slips/Importo.h"

#include "vb/vb.h"

#include <cmath>

namespace bets {

Importo Importo::Da(double euro) {
    // Through the runtime's decimal rounding, so 0.15 (0.1499999... as a double) stays 0.15.
    return Importo(static_cast<std::int64_t>(std::llround(vb::Round(euro, 4) * 10000.0)));
}

std::string Importo::Testo() const { return vb::Format(Euro(), "#,##0.00", true); }

} // namespace bets
