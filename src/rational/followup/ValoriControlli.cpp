#include "rational/followup/ValoriControlli.h"

#include "vb/vb.h"

namespace rational::seguito {

const std::array<const char*, 18> SogliePercentuale = {"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                                       "91", "92", "93", "94", "95", "96", "97", "98", "99"};

int LimiteColpi(const ui::ControlArray<ui::OptionButton>& optColpi) {
    for (int j = 1; j <= 3; ++j)
        if (optColpi[j].Value()) return j;
    return 0;
}

int Intero(const std::string& testo, double limite) {
    try {
        return vb::ValArrotondato(testo, limite);
    } catch (...) {
        return 0;
    }
}

} // namespace rational::seguito
