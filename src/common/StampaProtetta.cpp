#include "common/StampaProtetta.h"

#include "common/Errore.h"
#include "common/GestisciErrore.h"
#include "common/RisultatoCorsa.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

#include <algorithm>
#include <exception>
#include <string>

namespace common {

bool RifiutaStampaVuota(bool vuota) {
    if (vuota) ui::MsgBox(NullaDaStampare, ui::vbExclamation);
    return vuota;
}

bool StampaConDialogo(const std::function<void(ui::Printer& p, int copie)>& stampa, AvvisoStampa avviso,
                      const std::string& luogo) {
    ui::PrinterDialogRequest richiesta;
    if (!ui::app().platform().ShowPrinter(richiesta)) return false;
    const int copie = std::max(1, richiesta.Copies);
    return StampaProtetta([&](ui::Printer& p) { stampa(p, copie); }, avviso, luogo);
}

bool StampaConDialogo(const RisultatoTenuto& risultato, const std::function<void(ui::Printer& p, int copie)>& stampa,
                      AvvisoStampa avviso, const std::string& luogo) {
    if (RifiutaStampaVuota(risultato.Vuoto())) return false;
    return StampaConDialogo(stampa, avviso, luogo);
}

namespace {

// A printout that turns the page for its own columns gives the printer back as it found it,
// however the job ends: the next window's pages are counted on the paper it expects.
struct OrientamentoRipristinato {
    explicit OrientamentoRipristinato(ui::Printer& stampante) : p(stampante), prima(stampante.Orientation()) {}
    OrientamentoRipristinato(const OrientamentoRipristinato&) = delete;
    OrientamentoRipristinato& operator=(const OrientamentoRipristinato&) = delete;
    ~OrientamentoRipristinato() {
        if (p.Orientation() == prima) return;
        try {
            p.SetOrientation(prima);
        } catch (const std::exception&) {
            // A printer that refuses it keeps the page it has; the job is over anyway.
        }
    }
    ui::Printer& p;
    int prima;
};

} // namespace

bool StampaProtetta(const std::function<void(ui::Printer& p)>& stampa, AvvisoStampa avviso, const std::string& luogo) {
    ui::Printer& p = ui::ThePrinter();
    const OrientamentoRipristinato orientamento{p};
    std::string testo;
    Errore errore;
    try {
        stampa(p);
        p.EndDoc();
        return true;
    } catch (const std::exception& e) {
        errore = ErroreCorrente();
        const auto* stampante = dynamic_cast<const ui::PrinterError*>(&e);
        testo = stampante && avviso == AvvisoStampa::NumeroETesto
                    ? "Errore " + std::to_string(stampante->Number) + " " + e.what()
                    : e.what();
    } catch (...) {
        // A runtime error of no printer kind (an overflow) goes on to the window's own
        // reporter, but the job goes first; the silent windows drop it with the job.
        p.KillDoc();
        if (avviso != AvvisoStampa::Nessuno) throw;
        return false;
    }
    p.KillDoc();
    if (avviso == AvvisoStampa::Programma) {
        std::int32_t pulsanti = 0;
        GestisciErrore(errore, luogo, pulsanti);
    } else if (avviso != AvvisoStampa::Nessuno) {
        ui::MsgBox(testo, ui::vbExclamation, "Errore");
    }
    return false;
}

void StampaFinestraLargaPagina(ui::Form& finestra) {
    const int larghezza = finestra.Width();
    std::string errore;
    try {
        finestra.Move(finestra.Left(), finestra.Top(), static_cast<int>(ui::ThePrinter().Width()));
        ui::PrintForm(finestra);
    } catch (const ui::PrinterError& e) {
        errore = "Errore " + std::to_string(e.Number) + " " + e.what();
    } catch (const std::exception& e) {
        errore = e.what();
    }
    finestra.Move(finestra.Left(), finestra.Top(), larghezza);
    if (!errore.empty()) {
        ui::ThePrinter().KillDoc();
        ui::MsgBox(errore, ui::vbExclamation, "Errore");
    }
}

} // namespace common
