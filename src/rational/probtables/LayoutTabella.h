#pragma once
// How a probabilistic table is laid out in its window's list and in its semicolon-separated
// file: the columns of each variant, the three leading rows (the digit rulers and a blank
// row), the cells of a row, and the file's lines.
#include "rational/probtables/TabellaProbabilistica.h"

#include <string>
#include <vector>

namespace rational::probtables {

struct Layout {
    int Gruppo = 10;           // characters per column: 10 decine, 15 quindicine, 6 sestine
    int QuantiNumeri = 5;      // number columns after the code
    bool ColonnaRuota = false; // the seat table's last column "R", the row's wheel code
    int Gruppi() const { return 90 / Gruppo; }
};
Layout LayoutDi(Variante v);

// A list row: its text and sub-items from 1.
struct RigaLista {
    std::string Testo;
    std::vector<std::string> Celle;
};

// Column titles, "Data" first; the number columns titled by the view.
std::vector<std::string> TitoliColonne(Variante v, bool posizioni);
// The tens ruler, the units ruler and the blank row.
std::vector<RigaLista> RigheIntestazione(Variante v);
RigaLista RigaDellaLista(Variante v, const RigaTabella& r);
// The titles and a row as the window shows them: the positions' ordinals with their degree
// sign ("1°"), where the file keeps the apostrophe its readers split on ("1'").
std::vector<std::string> TitoliMostrati(Variante v, bool posizioni);
RigaLista RigaMostrata(Variante v, const RigaTabella& r);
// The number character i (1..90) of a row stands for.
int NumeroDelCarattere(Variante v, int i);

// The file of a table (Decine, Quindicine, Sedi): the titles of the view chosen now, a line
// of separators, the two rulers between bars, then every further row.
std::vector<std::string> RigheCsv(Variante v, bool posizioni, const std::vector<RigaLista>& lista);

} // namespace rational::probtables
