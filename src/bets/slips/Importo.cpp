#include "common/SoloCalcolo.h"
#include "bets/slips/Importo.h"

#include "vb/vb.h"

#include <cmath>

namespace bets {

Importo Importo::Da(double euro) {
    if (std::isnan(euro)) return Importo();
    // Through the runtime's decimal rounding, so 0.15 (0.1499999... as a double) stays 0.15.
    const double unita = vb::Round(euro, 4) * 10000.0;
    // 2^63 is the first double past the range; the largest one below it converts exactly.
    constexpr double fuori = 9223372036854775808.0;
    if (unita >= fuori) return Importo(Estremo(false));
    if (unita <= -fuori) return Importo(Estremo(true));
    return Importo(static_cast<std::int64_t>(std::llround(unita)));
}

std::string Importo::Testo() const { return vb::Format(Euro(), "#,##0.00", true); }

} // namespace bets
