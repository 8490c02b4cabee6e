#pragma once
// What the pairing windows share about their controls and settings.
#include "forecast/pairingsearch/StampaAbbinamenti.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Printer.h"

#include <vector>

namespace forecast::pairingsearch {

// The application key the settings routines take.
inline constexpr const char* AppIni = "Quintara11";

// Prints the lines piece by piece at their columns, in their colours.
inline void StampaRighe(ui::Printer& pr, const std::vector<RigaStampaAbbinamenti>& righe) {
    for (const auto& riga : righe) {
        for (const auto& pezzo : riga) {
            pr.Tab(pezzo.Colonna);
            pr.ForeColor = pezzo.Colore;
            pr.Font.Bold = pezzo.Grassetto;
            pr.PrintInline(pezzo.Testo);
            pr.Font.Bold = false;
        }
        pr.ForeColor = 0;
        pr.Print();
    }
}


} // namespace forecast::pairingsearch
