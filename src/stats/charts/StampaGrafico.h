#pragma once
// The two printouts of the chart windows: the window's picture on a landscape page, and
// the listing of the chart's points in two columns of 60 lines a page (the lines the paper
// holds under the heading when that is fewer) under a heading that repeats the search's inputs.
#include "stats/charts/Grafico.h"
#include "ui/Form.h"
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

// What the listing prints, read from the window as the last calculation left it.
struct ListatoGrafico {
    std::string Titolo;
    std::string Numeri;    // "Numeri : 5 23 "
    std::string Ricerca;   // the draw window or the delays, with the wheels on Lotto
    std::string Sorte;     // "Sono stati ricercati Ambi solamente nelle estrazioni di Mar "
    std::string Posizioni; // Lotto, "" when the positions are not determined
    std::string Parola;    // in front of each label: "Mese ", "Data sortita ", ...
    bool Ritardi = false;
    std::vector<PuntoGrafico> Punti;
};

// The word in front of the labels for a period division ("Mesi" gives "Mese ").
std::string ParolaDivisione(const std::string& divisione, bool ritardi);
// "Mese 03/05 : frequenza     7".
std::string RigaListato(const ListatoGrafico& l, const PuntoGrafico& p);
// The text column that centres a heading line on 94 columns (a half to the even one), at least 1.
int ColonnaCentrata(const std::string& riga);
// Draws copie copies; each copy begins on a new page with its first heading and page 1.
void StampaListato(ui::Printer& p, int copie, const ListatoGrafico& l);

// The window's picture on a landscape page: the window takes the page's size (or the width
// given, when larghezza > 0, its height unchanged) so its layout draws at that size, and
// always gets its own size back, whether the job printed or failed; a failure is told in an
// "Errore" box.
void StampaImmagineOrizzontale(ui::Form& finestra, int larghezza = 0);
// The printer dialog first, then the picture; the printer's orientation goes back to the
// one chosen in the dialog (portrait after a cancel).
void StampaFinestraOrizzontale(ui::Form& finestra, int larghezza = 0);

} // namespace stats
