/*
 * Copies a board's numbers to the window's text boxes and paints its marked boxes over the
 * window's colours.
 */
#include "cyclometry/shared/TavolaFinestra.h"

#include "common/modSorvane.h"
#include "ui/Palette.h"

namespace cyclometry {

void MostraTavola(ui::Form& finestra, ui::ControlArray<ui::TextBox>& caselle, const TavolaEstrazione& tavola) {
    common::ColoraEstratti(finestra);
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e) caselle[e].SetText(tavola.Testo(e));
    MostraSegni(caselle, tavola);
}

void MostraSegni(ui::ControlArray<ui::TextBox>& caselle, const TavolaEstrazione& tavola) {
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e) {
        // An unmarked box is left as it is, so a mark taken away stays red until MostraTavola
        // recolours the window.
        if (!tavola.Segni[static_cast<std::size_t>(e)]) continue;
        caselle[e].SetBackColor(ui::Rosso);
        caselle[e].SetForeColor(ui::Giallo);
    }
}

} // namespace cyclometry
