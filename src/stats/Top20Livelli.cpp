#include "stats/Top20Livelli.h"

namespace stats {

RiepilogoTop20 CalcolaRiepilogoTop20(const RisultatoMultilivello&, const RisultatoMultilivello&, const std::vector<int>&,
                                     int, ModoRuoteMultilivello) {
    return {};
}

} // namespace stats
