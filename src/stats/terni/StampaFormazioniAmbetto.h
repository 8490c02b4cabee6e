#pragma once
// The ambetto formations window's printout and text report, from the list as it shows
// and the choices on the window when the button is pressed.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

struct RigaAmbettoMostrata {
    std::string Formazione, Ritardo, Frequenza;
};

struct AmbettiMostrati {
    std::string Ricerca;     // the size list's text, "Terzine per ambetto"
    std::string DataOra;     // date and time of the title
    std::string Descrizione; // the group caption, " Numeri in Cadenza 5"
    bool Tutte = false;
    std::vector<std::string> Sigle; // the ticked wheels' codes
    std::string Capogioco;          // the box's text when its value is not 0
    std::string Dal, Al;            // dd/mm/yyyy
    std::string Restrizioni;
    std::vector<RigaAmbettoMostrata> Righe;
};

// "Formazioni_x_ambetto_Tutte" or "Formazioni_x_ambetto_BA_NA".
std::string NomeRapportoAmbetti(const AmbettiMostrati& m);
std::vector<std::string> RapportoAmbetti(const AmbettiMostrati& m);
// Every copy in one document, each with room for 50 rows.
void StampaAmbetti(ui::Printer& p, int copie, const AmbettiMostrati& m);

} // namespace stats
