#pragma once
// The print buttons of the windows: the printer dialog first (a cancel prints nothing
// and says nothing), then the document. A failure while printing drops the job and is
// told in an "Errore" box as the window has always told it; the job is always ended or
// dropped, so the next print starts on a clean page.
#include "ui/Form.h"
#include "ui/Printer.h"

#include <functional>
#include <string>

namespace common {

class RisultatoTenuto;

// What a print or text-file button says when the window holds nothing to print or write.
inline constexpr const char* NullaDaStampare = "Non c'è nulla da stampare!";

// A print with nothing to print is refused before the printer dialog and says so: the user
// would choose a printer for nothing (a text file with nothing to write likewise, through
// ChiediFileRapporto). True when refused.
bool RifiutaStampaVuota(bool vuota);

// What the "Errore" box of a failed print says.
enum class AvvisoStampa {
    NumeroETesto, // "Errore 482 Errore della stampante"; other errors their text alone
    Testo,        // the error's text alone
    Nessuno,      // no box, and any error dropped with the job: the windows whose printer tells its own failure
    Programma,    // the program's own error box and log line, under the window's name
};

// stampa draws every copy asked for in the dialog (at least 1); it may end documents of
// its own. What is still open afterwards is ended. False when nothing was printed in
// full (cancelled or failed).
bool StampaConDialogo(const std::function<void(ui::Printer& p, int copie)>& stampa,
                      AvvisoStampa avviso = AvvisoStampa::NumeroETesto, const std::string& luogo = {});
// The same for the rows of a run the window shows: refused, before the dialog, while it
// shows none.
bool StampaConDialogo(const RisultatoTenuto& risultato, const std::function<void(ui::Printer& p, int copie)>& stampa,
                      AvvisoStampa avviso = AvvisoStampa::NumeroETesto, const std::string& luogo = {});
// The same for a job whose printer and copies were chosen already.
bool StampaProtetta(const std::function<void(ui::Printer& p)>& stampa, AvvisoStampa avviso,
                    const std::string& luogo = {});

// Prints a chart window as wide as the page and gives it back its width whatever
// happened; a failed job is dropped and told in an "Errore" box.
void StampaFinestraLargaPagina(ui::Form& finestra);

} // namespace common
