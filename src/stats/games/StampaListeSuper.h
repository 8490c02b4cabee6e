#pragma once
// The page heading that the printouts of the SuperEnalotto terzine and pairs windows
// share, and their page count.
#include "ui/Printer.h"

#include <cstddef>
#include <string>

namespace stats {

struct TestataListeSuper {
    std::string Titolo, Descrizione;            // bold, centred; the description follows "Elaborazione effettuata su"
    std::string Restrizioni;                    // CR LF between lines
    std::string DataRitardi, DataDa, DataA;
    int ColonnaPagina = 69;                     // where "Pag. n" stands
    int ColonnaTitoli = 5;                      // where the column headings stand
    std::string Titoli;
};

void StampaTestataListeSuper(ui::Printer& p, const TestataListeSuper& t, int pagina);
// The pages that righe rows take at perPagina a page, 1 at least.
int PagineListe(std::size_t righe, int perPagina);

} // namespace stats
