#pragma once
// The printout (first 50 rows) and the text report (every row) of the delay/frequency
// method, from the list as shown.
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast::rifre {

struct RiFreMostrato {
    std::string Tipo;       // the text of cboScelta
    std::string Titolo;     // "Quintara - Metodo Ritardo/frequenza - " and the time stamp
    std::string Cicli;      // the caption of lblEstrazioni
    std::vector<std::vector<std::string>> Righe; // the seven cells of each row, in the order shown
};

// The title with the time stamp of the clock.
std::string TitoloRiFre();
std::vector<std::string> RapportoRiFre(const RiFreMostrato& m);
// Every copy a document of its own starting with the heading.
void StampaRiFre(ui::Printer& p, int copie, const RiFreMostrato& m);

} // namespace forecast::rifre
