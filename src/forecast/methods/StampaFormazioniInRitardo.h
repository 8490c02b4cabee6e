#pragma once
// The printout and the text report of the formations late for terno or ambo, from the
// list as shown.
#include "forecast/methods/FormazioniInRitardo.h"

#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast::formazioni {

struct FormazioniMostrate {
    SorteFormazioni Sorte = SorteFormazioni::Terno;
    std::string Data;                   // the picker's date, dd/mm/yyyy
    bool Tutte = false;                 // chkRuota(0) ticked
    std::vector<std::string> Sigle;     // the codes of the ticked boxes 1 to 11
    std::vector<std::vector<std::string>> Righe; // the six cells of each row, in the order shown
};

// "Previsioni_x_terno" or "Previsioni_x_ambo", then "_Tutte" or "_" and each wheel's code.
std::string NomeRapportoFormazioni(const FormazioniMostrate& m);
std::vector<std::string> RapportoFormazioni(const FormazioniMostrate& m);
// Nothing for an empty list; every copy a document of its own.
void StampaFormazioni(ui::Printer& p, int copie, const FormazioniMostrate& m);

} // namespace forecast::formazioni
