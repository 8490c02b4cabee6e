/*
 * Connects the output buttons of a search window to the printer and to a text file, and clears
 * what the window shows. Stampa only opens the choice panel; Analitica and Sintetica then go
 * through one shared printing path, while PrintToFile writes its report without the panel. The
 * data are asked from the window through Dati at each click, so the output follows the results
 * held at that moment. These four handlers give up while Occupata answers true.
 */
#include "stats/figures/UsciteRicerca.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/figures/StampaElencoRicerca.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

void AzzeraPannelloRicerca(ui::Frame& sceltaStampa, ui::ListView& lista, PannelloStatistiche& pannello) {
    sceltaStampa.SetVisible(false);
    lista.Clear();
    pannello.Azzera();
}

std::string DidascaliaStampaElenco(std::size_t righe) {
    return DidascaliaStampaTutto("Stampa tutto", PagineRicercaNumeri(righe));
}

// The handlers capture a copy of the structure, so the argument may be a temporary. Its members
// are mostly references, though: the controls, the bar and the result they name must live as long
// as the buttons can be clicked.
void CollegaUscite(const PulsantiUscita& u) {
    CollegaSceltaStampa(u.SceltaStampa, u.Annulla);
    u.Sintetica.SetCaption("Stampa solo statistiche finali");
    u.Sintetica.SetToolTipText("Stampa solo statistiche finali");
    u.Analitica.SetToolTipText("Stampa il risultato dell'elaborazione");
    u.Stampa.Click = [u] {
        if (common::ctx().ElaborazioneInCorso() != 0 || u.Occupata()) return;
        if (common::RifiutaStampaVuota(u.Risultato.Vuoto())) return;
        u.SceltaStampa.SetVisible(true);
        // A wheel-by-wheel search leaves its results in the report window, not in the list.
        if (u.SceltaElaborazione.Enabled() && u.SceltaElaborazione.Text() == "Ruote distinte") {
            u.Analitica.SetEnabled(false);
            u.Analitica.SetCaption("");
        } else {
            u.Analitica.SetEnabled(true);
            u.Analitica.SetCaption(DidascaliaStampaElenco(u.Dati().Righe.size()));
        }
        // The keys on the first choice the panel offers, not on Stampa.
        ui::ApriRiquadro(u.SceltaStampa);
    };
    // The bar hides while a printout runs and comes back however the printout ends.
    const auto stampa = [u](const std::function<void(ui::Printer&, const DatiRicercaNumeri&, int)>& cosa, bool elenco) {
        // The panel closes before the checks, so it is gone even when the printout is then
        // refused.
        u.SceltaStampa.SetVisible(false);
        if (u.Occupata()) return;
        if (common::RifiutaStampaVuota(u.Risultato.Vuoto())) return;
        // One copy of the data serves the checks and the printout, so the rows counted for the
        // confirmation are the rows printed.
        const DatiRicercaNumeri d = u.Dati();
        // Only the list depends on rows: a search may have a result and final statistics without a
        // listed row, and Sintetica still prints those.
        if (elenco && common::RifiutaStampaVuota(d.Righe.empty())) return;
        if (elenco && !ConfermaPagine(static_cast<std::size_t>(PagineRicercaNumeri(d.Righe.size())))) return;
        struct Mostra {
            ui::Control& barra;
            ~Mostra() { barra.SetVisible(true); }
        } mostra{u.Barra.Controllo()};
        // Hidden only after the last refusal, with the guard already in place, so an early return
        // never touches the bar and an exception still brings it back.
        u.Barra.Controllo().SetVisible(false);
        common::StampaConDialogo([&](ui::Printer& p, int copie) { cosa(p, d, copie); });
    };
    u.Analitica.Click = [stampa] { stampa(StampaElencoRicerca, true); };
    u.Sintetica.Click = [stampa] { stampa(StampaSinteticaRicercaNumeri, false); };
    u.PrintToFile.Click = [u] {
        if (u.Occupata()) return;
        const DatiRicercaNumeri d = u.Dati();
        // The empty result is not tested here but passed to ChiediFileRapporto; an empty name
        // coming back means that nothing is written.
        const std::string file = common::ChiediFileRapporto(u.Risultato, NomeRapportoRicercaNumeri(d));
        if (!file.empty()) common::ScriviRapporto(file, RapportoRicercaNumeri(d));
    };
}

} // namespace stats
