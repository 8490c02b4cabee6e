#pragma once
// The printout and the text report of the delays by boxes, from the grid as shown and
// the window's texts at the time of the output.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

struct IntestazioneCaselle {
    std::string Dal, Al;               // dd/mm/yyyy from the pickers
    bool Tutte = false;                // "Tutte" ticked
    std::vector<std::string> Sigle;    // the ticked wheels' codes, in wheel order
    std::string Ordinamento;           // the order's text
    std::string Estrazioni;            // "Totale estrazioni analizzate: N" or ""
    std::string Posizioni;             // the positions line, "" when not restricted
};

// One grid entry as shown; the box delay and number frequency as stored, right-aligned in 4.
struct VoceCaselle {
    std::string Posizione, Numero, Frequenza, RitardoCasella, FrequenzaNumero, Ritardo, Storico, Rapporto;
};

// "Ritardi_Tutte.txt", "Ritardi_BA_NA.txt", "Ritardi.txt" with no wheel.
std::string NomeRapportoCaselle(const IntestazioneCaselle& t);
// An entry's line of 80 characters: blanks for an empty entry.
std::string RigaVoceCaselle(const VoceCaselle& v);
std::vector<std::string> RapportoCaselle(const IntestazioneCaselle& t, const std::vector<VoceCaselle>& voci);
// Each copy on two pages, entries 1-45 and 46-90, in Courier New 12.
void StampaCaselle(ui::Printer& p, int copie, const IntestazioneCaselle& t, const std::vector<VoceCaselle>& voci);

} // namespace stats
