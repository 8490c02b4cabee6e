#pragma once
// The printouts of the two views of the SuperEnalotto synchronous level delays window:
// the groups of the last 250 draws and the RLS1 Globale indicator, from the lists as shown.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct SincroniSuperMostrati {
    std::string Adesso;        // "dd/mm/yyyy - hh:mm:ss"
    std::string DataDa, DataA; // the window's pickers
    std::string Livello;       // the RLS1 view's level text
    std::array<std::string, 2> Colonne; // the RLS1 view's second and third headings
    // Situation: chronological delay, n1..n6, synchronous delay, ratio, level, note.
    std::vector<std::array<std::string, 11>> Situazione;
    // RLS1: number, current, historical, note.
    std::vector<std::array<std::string, 4>> Rls1;
};

// Courier New 10; copies run on, each from its own new page numbered 1.
void StampaSituazioneSuper(ui::Printer& p, int copie, const SincroniSuperMostrati& m);
void StampaRls1GlobaleSuper(ui::Printer& p, int copie, const SincroniSuperMostrati& m);

} // namespace stats
