#pragma once
// The printout and the text report of the ambata forecast, from the list as shown.
#include "forecast/ambata/PrevisioneAmbate.h"

#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast {

struct PrevisioneAmbateMostrata {
    std::string DataFine;           // the picker's date, dd/mm/yyyy
    std::string Cicli;              // the text of cboCicli
    bool Tutte = false;             // chkRuota(0) ticked
    std::vector<std::string> Sigle; // the codes of the ticked boxes 1 to 11
    RegolaAmbate Regola = RegolaAmbate::Ciclicita;
    std::vector<std::vector<std::string>> Righe; // the four cells of each row, in the order shown
};

// "Previsione_ambate", then "_Tutte" and "_" with each ticked wheel's code.
std::string NomeRapportoPrevisioneAmbate(const PrevisioneAmbateMostrata& m);
std::vector<std::string> RapportoPrevisioneAmbate(const PrevisioneAmbateMostrata& m);
// Every copy a document of its own, with its header; up to 50 rows.
void StampaPrevisioneAmbate(ui::Printer& p, int copie, const PrevisioneAmbateMostrata& m);

} // namespace forecast
