#pragma once
// The printout and the text report of the unstable equilibrium list, laid out from the
// list's own columns: each column starts where the widths of those before it put it.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

struct ColonnaEquilibrio {
    std::string Titolo;
    int Larghezza = 0; // twips, as the list shows it
};

// What the window shows when the output starts.
struct ListaEquilibrio {
    std::string Sigle;       // the wheel codes of the last search, each followed by a blank
    std::string Descrizione; // the description of the last search
    std::string Posizioni;   // the positions line, "" when positions were not restricted
    std::string Restrizioni; // the restriction lines, CR LF between them
    std::vector<ColonnaEquilibrio> Colonne;
    std::vector<std::vector<std::string>> Righe; // first cell then the others
};

// The starting character (from 1) of each of the first 20 columns.
std::vector<std::size_t> PosizioniEquilibrio(const std::vector<ColonnaEquilibrio>& colonne);
// The title of the report, also the file name proposed.
std::string NomeRapportoEquilibrio(const ListaEquilibrio& l);
std::vector<std::string> RapportoEquilibrio(const ListaEquilibrio& l);
void StampaEquilibrio(ui::Printer& p, int copie, const ListaEquilibrio& l);

} // namespace stats
