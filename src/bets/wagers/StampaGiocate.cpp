/*
 * Runs two kinds of print job on the shared printer, betting slips and plain-paper lists, and
 * sends a failure while printing to one error reporter. Both entry points show the printer dialog
 * before their try block, so a cancelled dialog returns with nothing opened and an exception from
 * the dialog itself goes to the caller. The callers supply the content through callbacks, which
 * run while the job is open.
 */
#include "bets/wagers/StampaGiocate.h"

#include "common/GestisciErrore.h"
#include "common/TestataRapporto.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <optional>

namespace bets {

namespace {

void Segnala(std::string_view luogo) {
    common::Errore err = ErroreStampa();
    std::int32_t pulsanti = ui::vbOKOnly;
    common::GestisciErrore(err, luogo, pulsanti);
}

} // namespace

void StampaSuSchedina(Schedina schedina, bool verticale, const std::function<void()>& segna, std::string_view luogo) {
    ui::Printer& printer = ui::ThePrinter();
    if (!ScegliStampante(printer)) return;
    std::optional<SlipPrintJob> lavoro;
    try {
        // The layout is read before the job exists, so a failure here leaves no job to drop.
        PaginaSchedina pagina = LeggiPaginaSchedina(schedina);
        lavoro.emplace(printer);
        ImpostaPaginaSchedina(printer, pagina, verticale);
        segna();
        lavoro->EndDoc();
        lavoro.reset();
    } catch (...) {
        lavoro.reset(); // the job is dropped and the printer's settings come back first
        Segnala(luogo);
    }
}

// A text of 50 characters gives (96 - 50) / 2 = 23. One longer than 98 gives a negative column.
int ColonnaCentrata(std::string_view testo) { return (96 - static_cast<int>(vb::Len(testo))) / 2; }

std::string TitoloTabulato(std::string_view nomeElenco) {
    std::string titolo = "Quintara by Verdane - Archivio bollette: " + std::string(nomeElenco);
    std::string riga;
    common::MettiInColonna(riga, ColonnaCentrata(titolo), titolo);
    return riga;
}

void StampaTabulato(int righe, const std::function<std::string(int)>& riga,
                    const std::function<std::vector<std::string>(int)>& intestazione, std::string_view luogo,
                    bool copieNelDocumento) {
    ui::Printer& p = ui::ThePrinter();
    int copie = 1;
    if (!ScegliStampante(p, &copie)) return;
    try {
        p.Font = ui::Font{"Courier New", 10};
        auto testata = [&](int pagina) {
            // The header is bold; its last lines, blank, end the bold.
            p.Font.Bold = true;
            for (const std::string& r : intestazione(pagina)) p.Print(r);
            p.Font.Bold = false;
        };
        // Copies are made in one of two ways: by the printer's own setting, with one pass of the
        // loop, or by repeating the whole list. With 3 copies and copieNelDocumento false the loop
        // runs three times.
        int volte = copieNelDocumento ? 1 : copie;
        if (copieNelDocumento) {
            try {
                p.SetCopies(copie);
            } catch (const ui::PrinterError&) {
            }
        }
        for (int c = 1; c <= volte; ++c) {
            if (c > 1) p.NewPage();
            // The count restarts with each copy. The first header is printed by hand, before the
            // scope below exists, and the scope ends with the pass, ahead of the next copy's
            // NewPage.
            int pagina = 1;
            testata(pagina);
            // A page ends when the next row would not fit under the header; the next page
            // opens with the header and its own number.
            ui::PageHeadingScope testataPagine(p, [&](ui::Printer&) { testata(++pagina); });
            for (int i = 1; i <= righe; ++i) p.Print(riga(i));
        }
        p.EndDoc();
    } catch (...) {
        // KillDoc may throw too. Its own handler keeps that inside, and once it is left the
        // current exception is again the printing error, which Segnala then reports.
        try {
            p.KillDoc();
        } catch (...) {
        }
        Segnala(luogo);
    }
}

} // namespace bets
