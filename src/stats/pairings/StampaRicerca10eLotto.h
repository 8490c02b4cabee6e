#pragma once
// The number search's analytic and synthetic printouts and its text report, of the
// 10eLotto and of the SuperEnalotto, built from the window's controls after the last search.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct RigaRicercaMostrata {
    std::string Data;
    std::array<std::string, 20> Numeri; // "@@"
    std::array<bool, 20> Scelto{};      // drawn red: a chosen number
};

struct Ricerca10eLottoMostrata {
    std::string DataDa, DataA; // dd/mm/yyyy
    std::string Numeri;        // "Numeri :  5-12-90"
    std::string Conteggio;     // "Estrazioni analizzate : 123"
    // Score 0 to 10: name ("Zero" ... "Dieci"), frequency, delay, historical delay as shown.
    std::array<std::array<std::string, 4>, 11> Statistiche;
    std::vector<RigaRicercaMostrata> Righe;
};

// "Numeri : " and the selected numbers as "@@" joined by "-".
std::string LineaNumeri(const std::vector<int>& numeri);
// The numbers line in pieces of 78 characters.
std::vector<std::string> PezziNumeri(const std::string& linea);
// The pages the analytic printout takes for one copy, counted as it prints them.
int PagineAnalitica(const Ricerca10eLottoMostrata& m);

std::vector<std::string> RapportoRicerca10eLotto(const Ricerca10eLottoMostrata& m);
void StampaAnalitica10eLotto(ui::Printer& p, int copie, const Ricerca10eLottoMostrata& m);
void StampaSintetica10eLotto(ui::Printer& p, int copie, const Ricerca10eLottoMostrata& m);

// The SuperEnalotto search as shown.
struct RigaRicercaSuperMostrata {
    std::string Data;                   // "dd/mm/yyyy  "
    std::array<std::string, 6> Numeri;  // "@@"
    std::array<bool, 6> Scelto{};       // red: a chosen number
    std::string Jolly;
    bool JollyScelto = false;           // red: a Cinque + 1 row
    std::string Ritardo;                // the "Ritar." text, six characters
};

struct RicercaSuperMostrata {
    std::string DataDa, DataA;
    std::string Numeri;    // "Numeri :  5-12-90"
    std::string Conteggio; // the caption of lblNumeroEstrazioni
    // Uno, Due, Tre, Quattro, Cinque, Cinque + 1, Sei: row caption ("Uno :"), count,
    // maximum delay and current delay labels.
    std::array<std::array<std::string, 4>, 7> Statistiche;
    std::vector<RigaRicercaSuperMostrata> Righe;
};

// The pages the list printout is said to take: rows / 67 + 1.
int PagineStimateSuper(std::size_t righe);
std::vector<std::string> RapportoRicercaSuper(const RicercaSuperMostrata& m);
void StampaAnaliticaSuper(ui::Printer& p, int copie, const RicercaSuperMostrata& m);
void StampaSinteticaSuper(ui::Printer& p, int copie, const RicercaSuperMostrata& m);

} // namespace stats
