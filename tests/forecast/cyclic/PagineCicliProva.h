#pragma once
// The page numbers of a cyclic frequency printout, the same for the Lotto window and its
// SuperEnalotto twin, on the fifteen draws of their tests.
#include "PaginaStampabile.h"

#include <string>
#include <vector>

namespace cicliprova {

struct CasoPagina {
    const char* Fine;     // the end date of the period
    const char* PerCiclo; // draws per cycle
    int Orientamento;
};

// Cycles of three to 28/01/2006: four cycles, ten columns, a portrait page. Cycles of two to
// 04/02/2006: eight cycles, fourteen columns, a landscape page.
inline const CasoPagina CasiPagina[] = {
    {"28/01/2006", "3", ui::vbPRORPortrait},
    {"04/02/2006", "2", ui::vbPRORLandscape},
};

// What is wrong with the printout of a case: its orientation, no page number, or a page
// number out of place (off the paper, or not at column 128 across the page). None when right.
inline std::vector<std::string> ErroriNumeriPagina(const ui::PrintDocument& doc, const CasoPagina& c) {
    std::vector<std::string> errori;
    if (doc.Orientation != c.Orientamento) errori.push_back("orientation " + std::to_string(doc.Orientation));
    if (prova::NumeriPagina(doc).empty()) errori.push_back("no page number");
    for (const std::string& n : prova::NumeriPaginaFuoriPosto(doc)) errori.push_back(n);
    return errori;
}

} // namespace cicliprova
