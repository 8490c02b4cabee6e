#pragma once
// The texts of a found algorithm's row in the result list, and of the spy's outings line.
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"

#include <string>

namespace forecast::strivon {

struct TestiRigaStrivon {
    std::string Descrizione;   // " 1' su BA + 45"
    std::string PresQuantita;  // presences and quantities, "@@@@@ / @@@@@"
    std::string Percentuale;   // presences over cases, "00.0" right-aligned in five, then " %"
    std::string Valore;        // the spy value, "@@"
    std::string Casi;          // "@@@@"
    std::string Codice;
};
TestiRigaStrivon TestiRiga(const RigaAlgoritmoSpia& riga, int valore, int casi);

// "Sortite del numero  23 sulle ruote di ricerca nel periodo considerato:  4" and its twins for
// sums and differences.
std::string TestoSortiteSpia(algoritmi::TipoSpia tipo, int valore, int sortite);

} // namespace forecast::strivon
