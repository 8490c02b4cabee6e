/*
 * Prints SuperEnalotto bets either as dots on a betting slip or as a table on plain paper. For
 * slips, each bet's panels A and B are laid one after the other into a running panel position, and
 * the slip layout decides which dotting and set-up routines are called and how many panels fill a
 * sheet. The table positions its cells by character column and repeats its header through a
 * page-heading scope. Slip failures other than a cancel end in a message box, while a failed table
 * is dropped without one.
 */
#include "bets/wagers/StampaGiocateSuper.h"

#include "bets/slips/modStampaSChedinaF.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/slips/modStampaSchedinaE.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <optional>

namespace bets {

namespace {

void Punto(Schedina schedina, int n, int pannello, bool superstar) {
    // Unused places of a panel hold 0 and are passed over here, so callers can hand over all ten
    // places and the superstar unchecked.
    if (n < 1 || n > 90) return;
    if (schedina == Schedina::F) StampaNumeroSuperenalotto2(n, pannello, superstar);
    else StampaNumeroSuperenalotto(n, pannello, superstar);
}

} // namespace

// Entries other than 1 fall back to layout E.
Schedina SchedinaScelta(int voce) { return voce == 1 ? Schedina::F : Schedina::E; }

int PannelliPerFoglio(Schedina schedina) { return schedina == Schedina::F ? 2 : 5; }

void StampaSchedineSuper(Schedina schedina, std::span<const RecordGiocataSuper> giocate,
                         const std::function<std::pair<int, int>()>& intervallo) {
    auto& printer = ui::ThePrinter();
    std::optional<SlipPrintJob> lavoro;
    try {
        // The layout is read before the dialog opens, so a layout that cannot be read is reported
        // without asking for a printer.
        PaginaSchedina pagina = LeggiPaginaSchedina(schedina);
        int copie = 1;
        if (!ScegliStampante(printer, &copie)) return;
        lavoro.emplace(printer);
        ImpostaPaginaSchedina(printer, pagina, true);
        if (schedina == Schedina::F) ImpostaSchedinaSuperenalotto2();
        else ImpostaSchedinaSuperenalotto();

        auto [dalla, alla] = intervallo();
        // Leaving here destroys the job without EndDoc having been called.
        if (dalla == 0 || alla == 0) return;
        const int perFoglio = PannelliPerFoglio(schedina);
        // p is the 0-based place of the next panel on the current sheet. It moves on only for
        // panels that are printed, so empty ones leave no gap.
        int p = 0;
        bool nuovaPagina = false;
        auto pannello = [&](const std::uint8_t (&numeri)[10], std::uint8_t superstar) {
            // Only the numbers decide whether a panel is empty; a superstar without numbers takes
            // no place.
            bool vuoto = true;
            for (std::uint8_t n : numeri) vuoto = vuoto && n == 0;
            if (vuoto) return;
            // A page break is taken only when another panel follows, so no empty sheet is left.
            if (nuovaPagina) {
                printer.NewPage();
                nuovaPagina = false;
            }
            for (std::uint8_t n : numeri) Punto(schedina, n, p, false);
            if (schedina == Schedina::F) Punto(schedina, superstar, p, true);
            // On layout F a sheet takes 2 panels: the first two go to places 0 and 1, then p
            // returns to 0 and a break is noted. A third panel takes that break and prints at
            // place 0 of the new sheet.
            if (++p == perFoglio) {
                p = 0;
                nuovaPagina = true;
            }
        };
        for (int r = dalla; r <= alla; ++r) {
            // Rows are counted from 1, so row r is giocate[r - 1]. A range reaching past the list
            // is cut to the bets that exist rather than failing.
            if (r < 1 || r > static_cast<int>(giocate.size())) continue;
            const RecordGiocataSuper& g = giocate[static_cast<std::size_t>(r - 1)];
            pannello(g.NumeriA, g.SuperstarA);
            pannello(g.NumeriB, g.SuperstarB);
        }
        lavoro->EndDoc();
    } catch (...) {
        // The error is read before the job is dropped, so that closing the job cannot disturb what
        // is reported.
        common::Errore e = ErroreStampa();
        lavoro.reset();
        // Cancelling arrives here as an error number and is no failure to tell the user about.
        if (e.Numero == ui::errCancel) return;
        ui::MsgBox("Errore " + std::to_string(e.Numero) + ": " + e.Descrizione, ui::vbCritical, "Errore");
    }
}

namespace {

void Intestazione(ui::Printer& printer, const std::string& nomeArchivio, int pagina) {
    printer.Font.Bold = true;
    printer.Print();
    const std::string titolo = "Quintara by Verdane - Archivio bollette: " + nomeArchivio;
    // Centred on the same 96-column line as the other bet lists, so the font must keep its fixed
    // width for the columns to match.
    printer.Tab(ColonnaCentrata(titolo));
    printer.Print(titolo);
    printer.Print();
    printer.Tab(80);
    printer.Print("Pag. " + std::to_string(pagina));
    printer.Print();
    printer.Tab(5);
    printer.Print(" N.    Pannello A                      Pannello B                    SuperA SuperB");
    printer.Print();
    printer.Font.Bold = false;
}

} // namespace

void StampaTabulatoSuper(const std::string& nomeArchivio, const std::vector<std::vector<std::string>>& righe) {
    auto& printer = ui::ThePrinter();
    int copie = 1;
    // The dialog has its own handler: a failure in it ends the print quietly, before any document
    // is begun.
    try {
        if (!ScegliStampante(printer, &copie)) return;
    } catch (...) {
        return;
    }
    printer.Font.Name = "Courier New";
    printer.Font.Size = 10;
    // A line that fails to print is passed over; the list goes on.
    auto riga = [&](const std::vector<std::string>& celle) {
        try {
            // Stays 0 when the row has no cells, since at(0) then throws; the line is still
            // printed with that 0.
            double n = 0;
            try {
                n = vb::Val(celle.at(0));
            } catch (...) {
            }
            printer.Tab(2);
            // The number is set flush right in five places, so 12 prints as three blanks and
            // \"12\" and the units line up.
            printer.PrintInline(vb::FormatText(vb::Format(n, "####0"), "@@@@@"));
            // Columns of cells 1 to 4: the two panels and their superstars. The c <= 4 test below
            // keeps the index inside this array, and further cells are not printed.
            const int colonne[] = {11, 43, 76, 83};
            for (std::size_t c = 1; c < celle.size() && c <= 4; ++c) {
                printer.Tab(colonne[c - 1]);
                printer.PrintInline(celle[c]);
            }
            printer.Print();
        } catch (...) {
        }
    };
    try {
        for (int copia = 1; copia <= copie; ++copia) {
            int pagina = 1;
            Intestazione(printer, nomeArchivio, pagina);
            // A page ends when the next row would not fit under the header; the next page
            // opens with the header and its own number.
            ui::PageHeadingScope testataPagine(printer,
                                               [&](ui::Printer& p) { Intestazione(p, nomeArchivio, ++pagina); });
            for (const std::vector<std::string>& celle : righe) riga(celle);
            // The break goes between copies only, so no blank sheet follows the last one.
            if (copia < copie) {
                printer.Print();
                printer.NewPage();
            }
        }
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
    }
}

} // namespace bets
