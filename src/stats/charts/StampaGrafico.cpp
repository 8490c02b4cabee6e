/*
 * Prints a chart window in two ways. The listing path turns each point into a line of text and
 * sets the lines in two columns under a bold heading, page by page and copy by copy. The picture
 * path resizes the window to suit a landscape page, prints it and restores its size on the way
 * out. Both work through the printer's current state, so the order of font, page and orientation
 * calls matters.
 */
#include "stats/charts/StampaGrafico.h"

#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cmath>

namespace stats {

// With ritardi set the division is ignored. A division that is not in the table gives an empty
// word, and the listing line then begins with the bare label.
std::string ParolaDivisione(const std::string& divisione, bool ritardi) {
    if (ritardi) return "Data sortita ";
    static const std::pair<const char*, const char*> parole[] = {
        {"Mesi", "Mese "},         {"Bimestri", "Bimestre "}, {"Trimestri", "Trimestre "},
        {"Quadrimestri", "Quadrimestre "}, {"Semestri", "Semestre "}, {"Anni", "Anno "}};
    for (const auto& [d, parola] : parole)
        if (divisione == d) return parola;
    return "";
}

std::string RigaListato(const ListatoGrafico& l, const PuntoGrafico& p) {
    return l.Parola + p.Etichetta + (l.Ritardi ? " : ritardo " : " : frequenza ") +
           vb::ADestra(static_cast<long long>(p.Valore), 5);
}

// A line of 21 characters gives 36.5 and so column 36; one of 23 gives 35.5 and also column 36.
// From 93 characters on the result falls below 1 and is raised to it.
int ColonnaCentrata(const std::string& riga) {
    // Columns count characters, not bytes.
    const double colonna = std::nearbyint((94.0 - static_cast<double>(vb::Len(riga))) / 2.0);
    return colonna < 1 ? 1 : static_cast<int>(colonna);
}

namespace {

void Testata(ui::Printer& p, const ListatoGrafico& l, int pagina, bool prima) {
    p.Font.Bold = true;
    p.Print();
    p.Print();
    // The null entry stands for the blank line between the title and the search lines.
    for (const std::string* riga : {&l.Titolo, static_cast<const std::string*>(nullptr), &l.Numeri, &l.Ricerca, &l.Sorte}) {
        if (!riga) {
            p.Print();
            continue;
        }
        p.Tab(ColonnaCentrata(*riga));
        p.Print(*riga);
    }
    // The positions appear only in the first heading of each copy, and are not centred like the
    // lines above.
    if (prima && !l.Posizioni.empty()) p.Print(l.Posizioni);
    p.Print();
    p.Tab(80);
    p.Print("Pag. " + std::to_string(pagina));
    p.Font.Bold = false;
    p.Print();
}

} // namespace

void StampaListato(ui::Printer& p, int copie, const ListatoGrafico& l) {
    p.Font = ui::Font{"Courier New", 10};
    const std::size_t n = l.Punti.size();
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        int pagina = 1;
        Testata(p, l, pagina, true);
        // Each page pairs its lines' left points with the right ones: 60 lines, or the lines
        // the paper holds under the page's heading when that is fewer.
        for (std::size_t inizio = 0;;) {
            // Counted after the heading, since the room left depends on where it ended, and again
            // on each page because only the first may carry the positions line.
            const auto righe = static_cast<std::size_t>(common::RigheCheStanno(p, 60));
            for (std::size_t k = inizio; k < inizio + righe; ++k) {
                if (k < n) {
                    p.Tab(6);
                    p.PrintInline(RigaListato(l, l.Punti[k]));
                }
                if (k + righe < n) {
                    p.Tab(52);
                    p.Print(RigaListato(l, l.Punti[k + righe]));
                }
            }
            // With 130 points and 60 lines, page 1 takes points 0 to 59 on the left and 60 to 119
            // on the right, and page 2 takes 120 to 129. Exactly 120 points fill one page with no
            // empty one after it.
            inizio += 2 * righe;
            if (n <= inizio) break;
            p.NewPage();
            Testata(p, l, ++pagina, false);
        }
    }
}

void StampaImmagineOrizzontale(ui::Form& finestra, int larghezza) {
    const int l = finestra.Width(), h = finestra.Height();
    // The destructor gives the size back on every way out, an exception included.
    struct Ripristino {
        ui::Form& f;
        int l, h;
        ~Ripristino() { f.Move(f.Left(), f.Top(), l, h); }
    } ripristino{finestra, l, h};
    common::StampaProtetta(
        [&](ui::Printer& p) {
            // The orientation comes first because ScaleWidth and ScaleHeight below must measure
            // the landscape page.
            p.SetOrientation(ui::vbPRORLandscape);
            if (larghezza > 0) finestra.Move(finestra.Left(), finestra.Top(), larghezza, h);
            // The window is laid out for the printable area, so its picture fills it as drawn
            // with nothing lost past the margins.
            else
                finestra.Move(finestra.Left(), finestra.Top(), static_cast<int>(p.ScaleWidth()),
                              static_cast<int>(p.ScaleHeight()));
            ui::PrintForm(finestra);
        },
        common::AvvisoStampa::NumeroETesto);
}

void StampaFinestraOrizzontale(ui::Form& finestra, int larghezza) {
    ui::PrinterDialogRequest richiesta;
    ui::Printer& stampante = ui::ThePrinter();
    if (!ui::app().platform().ShowPrinter(richiesta)) {
        stampante.SetOrientation(ui::vbPRORPortrait);
        return;
    }
    StampaImmagineOrizzontale(finestra, larghezza);
    try {
        stampante.SetOrientation(richiesta.Orientation);
    } catch (const ui::PrinterError&) {
        // An orientation the printer refuses leaves the one it has.
    }
}

} // namespace stats
