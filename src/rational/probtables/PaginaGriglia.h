#pragma once
// The grid window's pages and groupings: which list rows a page move shows, and the order
// of the 90 number columns in each grouping.
#include <string>
#include <vector>

namespace rational::probtables {

struct Pagina {
    bool Cambia = true; // false: the move changes nothing and the grid stays as it is
    int Prima = 0, Ultima = 0;
};

// The page of a table of n list rows (data from row 4) after a move: -100 first page, 100
// last, -27, -1, +1, +27 by rows; daBarra the scroll bar's value as the first row.
Pagina ScegliPagina(int n, int prima, int ultima, int spostamento, bool daBarra);

// The groupings "Decine", "Quindicine", "Cadenze", "Figure", "Sest. Lumira" (0 to 4).
struct Raggruppamento {
    std::string Voce;                     // the list item
    std::vector<std::string> Didascalie;  // the group captions
    std::vector<std::vector<int>> Gruppi; // the numbers of each group, left to right
};
const std::vector<Raggruppamento>& Raggruppamenti();

} // namespace rational::probtables
