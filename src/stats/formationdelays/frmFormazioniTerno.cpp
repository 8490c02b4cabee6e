/*
 * Ties the formation window to terno and takes over the saved wheels on each activation, unless a
 * search is running, whose inputs must not change.
 */
#include "stats/formationdelays/frmFormazioniTerno.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace stats {

frmFormazioniTerno::frmFormazioniTerno() : FinestraFormazioni(FormName, 3) {
    Activate = [this] {
        if (!InCorso()) CaricaRuoteSalvate();
    };
}

// The number of results can be chosen only for search type 6.
void frmFormazioniTerno::TipoScelto(int indice) { cboNumeroRisultati.SetVisible(indice == 6); }

void frmFormazioniTerno::CaricaRuoteSalvate() {
    const std::string ruote = common::LeggiIni("Quintara11", "Settings", "Ruote", "YYYYYYYYYYN");
    common::ctx().IndiceInizioRicerca =
        common::IndiceSalvato("Settings", "InizioRicerca", 1, common::ctx().NumeroEstrazioni);
    const auto metti = [this](int i, bool spuntata) {
        const int valore = spuntata ? ui::vbChecked : ui::vbUnchecked;
        // A box is written only when its value differs, so a box already right is left alone.
        if (chkRuota[i].Value() != valore) chkRuota[i].SetValue(valore);
    };
    // This text, also the default, stands for box 0 ticked alone.
    if (ruote == "YYYYYYYYYYN") {
        metti(0, true);
        for (int i = 1; i <= 11; ++i) metti(i, false);
    } else {
        // Character i - 1 belongs to box i: "NYN" ticks box 2 only, and boxes beyond a short text
        // are cleared.
        for (int i = 1; i <= 11; ++i) metti(i, ruote.size() >= static_cast<std::size_t>(i) && ruote[static_cast<std::size_t>(i - 1)] == 'Y');
        metti(0, false);
    }
}

} // namespace stats
