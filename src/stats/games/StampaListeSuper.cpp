/*
 * Prints a page heading for list printouts, bold down to the page number and plain from the dates
 * on, and works out how many pages a list takes.
 */
#include "stats/games/StampaListeSuper.h"

#include "common/TestataRapporto.h"

#include <algorithm>

namespace stats {

void StampaTestataListeSuper(ui::Printer& p, const TestataListeSuper& t, int pagina) {
    p.Print();
    p.Font.Bold = true;
    common::StampaCentrata(p, t.Titolo);
    common::StampaCentrata(p, "Elaborazione effettuata su" + t.Descrizione);
    p.Print();
    p.Print();
    for (const auto& r : common::RigheDiTesto(t.Restrizioni)) p.Print(r);
    p.Print();
    p.Tab(t.ColonnaPagina);
    p.Print("Pag. " + std::to_string(pagina));
    p.Print();
    p.Font.Bold = false;
    p.Tab(12);
    p.PrintInline("Ritardi al " + t.DataRitardi);
    p.Tab(38);
    p.Print("Frequenze dal " + t.DataDa + " al " + t.DataA);
    p.Print();
    p.Tab(t.ColonnaTitoli);
    p.Print(t.Titoli);
    p.Print();
}

// Adding perPagina - 1 before dividing rounds up: at 50 a page, 51 rows give 100 / 50 = 2, and 0
// rows give 49 / 50 = 0, raised to 1.
int PagineListe(std::size_t righe, int perPagina) {
    return std::max(1, (static_cast<int>(righe) + perPagina - 1) / perPagina);
}

} // namespace stats
