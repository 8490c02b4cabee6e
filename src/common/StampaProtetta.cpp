#include "common/StampaProtetta.h"

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

#include <algorithm>
#include <exception>
#include <string>

namespace common {

bool StampaConDialogo(const std::function<void(ui::Printer& p, int copie)>& stampa, AvvisoStampa avviso) {
    ui::PrinterDialogRequest richiesta;
    if (!ui::app().platform().ShowPrinter(richiesta)) return false;
    ui::Printer& p = ui::ThePrinter();
    std::string errore;
    try {
        stampa(p, std::max(1, richiesta.Copies));
        p.EndDoc();
        return true;
    } catch (const ui::PrinterError& e) {
        errore = avviso == AvvisoStampa::NumeroETesto ? "Errore " + std::to_string(e.Number) + " " + e.what() : e.what();
    } catch (const std::exception& e) {
        errore = e.what();
    }
    p.KillDoc();
    if (avviso != AvvisoStampa::Nessuno) ui::MsgBox(errore, ui::vbExclamation, "Errore");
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
