/*
 * Turns ticked options and typed text into plain integers, with 0 as the silent fallback in two of
 * the readings, while LeggiConteggio tells the user about a bad entry and returns false.
 */
#include "rational/followup/ValoriControlli.h"

#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <stdexcept>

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

bool LeggiConteggio(ui::TextBox& casella, int& valore, bool negativoNessuno) {
    double v = 0;
    try {
        // A text that is no whole number ("1a") is refused below, not read as its start.
        if (!common::TestoIntero(casella.Text())) throw std::invalid_argument("no whole number");
        v = vb::Round(vb::Val(casella.Text()));
    } catch (...) {
        v = -1e9; // beyond any number: refused below
    }
    // -5 passes with negativoNessuno and is stored as 0, but is refused without it; 32768 is
    // refused in both cases. On refusal valore keeps what it held, so the caller must test the
    // result before using it.
    if (v >= (negativoNessuno ? -32768 : 0) && v <= 32767) {
        valore = std::max(static_cast<int>(v), 0);
        return true;
    }
    ui::MsgBox("Inserire un numero valido!", ui::vbExclamation);
    ui::Fuoco(casella);
    return false;
}

} // namespace rational::seguito
