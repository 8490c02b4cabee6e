/*
 * Arithmetic on numbers from 1 to 90 taken as a circle, with the colouring of a window's extract
 * boxes.
 */
#include "common/modSorvane.h"

#include "common/modSettaggi.h"
#include "ui/Form.h"
#include "ui/Palette.h"

#include <cstdlib>

namespace common {

std::int16_t RuotaEstratto(std::int16_t e) {
    int q = e / 5;
    // Division truncates toward zero, so a negative remainder first steps down to the floor; e = 7
    // gives q = 1 and wheel 2.
    if (e % 5 != 0 && e < 0) --q;
    return static_cast<std::int16_t>(e % 5 == 0 ? q : q + 1);
}

std::int16_t SommaFuori90(std::int16_t a, std::int16_t b) {
    int s = a + b;
    if (s > 90) return static_cast<std::int16_t>(s - 90);
    if (s < 1) return static_cast<std::int16_t>(s + 90);
    return static_cast<std::int16_t>(s);
}

std::int16_t DistanzaCiclometrica(std::int16_t a, std::int16_t b) {
    int d = std::abs(a - b);
    // The shorter way round: 3 and 88 differ by 85, giving 5.
    return static_cast<std::int16_t>(d > 45 ? 90 - d : d);
}

bool NumeroPari(std::int16_t n) { return n % 2 == 0; }

void ColoraEstratti(ui::Form& finestra) {
    ImpostaColoriForm(finestra);
    for (int e = 1; e <= 55; ++e)
        if (ui::Control* box = finestra.FindControl("txtEstratto", e)) box->SetForeColor(ui::BluScuro);
}

} // namespace common
