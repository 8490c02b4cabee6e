#pragma once
// The printout and the text report of the unstable equilibrium and consecutive delays
// lists, laid out from the list's own columns: each column starts where the widths of
// those before it put it, so a column dragged wider on screen moves the ones after it.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

struct ColonnaMetodo {
    std::string Titolo;
    int Larghezza = 0; // twips, as the list shows it
};

// The two windows place their columns and break their pages each in its own way.
enum class MetodoLista { Equilibrio, RitardiConsecutivi };

// What the window shows when the output starts.
struct ListaMetodo {
    MetodoLista Metodo = MetodoLista::Equilibrio;
    std::string Sigle;       // the wheel codes of the last search, each followed by a blank
    std::string Descrizione; // the description of the last search
    std::string Posizioni;   // the positions line, "" when positions were not restricted
    std::string Restrizioni; // the restriction lines, CR LF between them
    std::vector<ColonnaMetodo> Colonne;
    std::vector<std::vector<std::string>> Righe; // first cell then the others
};

// The starting character (from 1) of each of the first 20 columns.
std::vector<int> PosizioniMetodo(const ListaMetodo& l);
// The title of the report, also the file name proposed.
std::string NomeRapportoMetodo(const ListaMetodo& l);
std::vector<std::string> RapportoMetodo(const ListaMetodo& l);
void StampaMetodo(ui::Printer& p, int copie, const ListaMetodo& l);

} // namespace stats
