#pragma once
// The printout and the text report of the greatest-delay windows, built from the list
// as it shows when the button is pressed.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

struct RigaMaggiorRitardo {
    std::string Tipo, Numeri, Ruote, Ritardo, Cicli;
};

struct MaggiorRitardoMostrato {
    std::string Formazione; // the type list's text, "le cadenze"
    bool Terno = false;
    int Ruote = 1;
    std::string Data;       // the end date, dd/mm/yyyy
    std::string Oggi;       // today's short date
    std::vector<RigaMaggiorRitardo> Righe;
};

// "le cadenze in ritardo per ambo su 2 ruote"
std::string NomeRapportoMaggiorRitardo(const MaggiorRitardoMostrato& m);
std::vector<std::string> RapportoMaggiorRitardo(const MaggiorRitardoMostrato& m);
// Copies one after another in one document; the page holds 41 rows, after which the
// document ends with no further row or copy.
void StampaMaggiorRitardo(ui::Printer& p, int copie, const MaggiorRitardoMostrato& m);

} // namespace stats
