#pragma once
// The printout and the text file of the objective values table: two heading lines, the
// column line and one line per row in the table's shown order.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct TabellaValoriMostrata {
    int Tipo = 0;              // 0 delays, 1 frequencies, 2 indexes
    std::string Estrazioni;    // the text of the draws box
    std::string DataFine;      // dd/mm/yyyy
    // Each row: the number's text, the wheels 1 to 11, then all wheels.
    std::vector<std::array<std::string, 13>> Righe;
};

std::string TitoloValoriOggettivi();
std::string SottotitoloValoriOggettivi(const TabellaValoriMostrata& t);
// A row on 100 columns: the number from column 2, the wheels from column c (10, or 11
// for indexes) six apart, all wheels at c + 67; a longer value is written whole.
std::string RigaTabellaValoriOggettivi(const TabellaValoriMostrata& t, const std::array<std::string, 13>& riga);
std::vector<std::string> RapportoValoriOggettivi(const TabellaValoriMostrata& t);
// Rows 1 to 45 on one page and the rest on the next, for each copy.
void StampaValoriOggettivi(ui::Printer& p, int copie, const TabellaValoriMostrata& t);

inline constexpr const char* RigaColonneValoriOggettivi =
    "   Numero   BA    CA    FI    GE    MI    NA    PA    RO    TO    VE    NZ    Tutte";

} // namespace stats
