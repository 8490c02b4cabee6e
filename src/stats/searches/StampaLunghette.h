#pragma once
// The outputs of the lunghetta analysis: the text report, the full printout of the
// listed wheels and the summary of statistics and ambi, over the number search's header.
#include "stats/searches/StampaRicercaNumeri.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct DatiLunghetta : DatiRicercaNumeri {
    std::string Mesi;                            // each ticked month's caption and a blank
    std::vector<std::array<std::string, 3>> Ambi; // by row: the ambo, its delay, its frequency
};

// The ambi two a line, 70 columns: rows 1..h on the left and the rest on the right, h
// the larger half.
std::vector<std::string> BloccoAmbi(const std::vector<std::array<std::string, 3>>& ambi);

std::vector<std::string> RapportoLunghetta(const DatiLunghetta& d);
// The restrictions and the column heading, then every row; no page heading repeats.
void StampaAnaliticaLunghetta(ui::Printer& p, const DatiLunghetta& d, int copie);
void StampaSinteticaLunghetta(ui::Printer& p, const DatiLunghetta& d, int copie);

} // namespace stats
