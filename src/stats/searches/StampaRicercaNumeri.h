#pragma once
// The text report of the number search: its heading (period, wheels, restrictions,
// positions, the chosen numbers), the statistics by sorte and every listed wheel.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct DatiRicercaNumeri {
    std::string DataOra;            // "dd/mm/yyyy - hh:mm:ss"
    std::string Dal, Al;            // dd/mm/yyyy
    std::vector<std::string> Ruote; // the codes of the ticked wheels; empty with "Tutte"
    bool Tutte = false;
    std::string Restrizioni, Posizioni;          // the restriction lines (CR LF between them), the positions line
    std::vector<int> Numeri;                     // the chosen numbers
    std::string EtichettaEstrazioni, Estrazioni; // "Estrazioni analizzate : " and its count
    std::array<std::array<std::string, 5>, 5> Statistiche{}; // by sorte: its title, then captions 0 to 3
    std::vector<std::array<std::string, 8>> Righe;           // the date, the five numbers, the delay, the wheel
    std::vector<std::array<bool, 5>> Colpiti;                // by row, the numbers shown in red
    std::vector<std::string> Progressivi;                    // by row, "Prog."
    // The report's number pieces and list heading take their blanks after the text, as
    // the number and figure search windows write them, instead of before.
    bool BianchiDopo = false;
};

// "Ricerca_numeri_Tutte", "Ricerca_numeri_BA_NA": no extension.
std::string NomeRapportoRicercaNumeri(const DatiRicercaNumeri& d);
std::vector<std::string> RapportoRicercaNumeri(const DatiRicercaNumeri& d);

// Pieces of the report shared by the number and lunghetta searches: the five statistics
// lines (80 columns), a result row (56 columns), "Numeri : " with every number in two
// characters and "-", the summary's wheels and period line.
// The text laid over the line from column colonna (from 1), cut at the line's end.
void Sovrapponi(std::string& riga, std::size_t colonna, const std::string& testo);
// The five statistics lines of the summary printouts, at columns 3, 15, 22, 45 and 65.
void StampaStatistiche(ui::Printer& p, const DatiRicercaNumeri& d);
// The summary printouts' opening, bold from the title on: the title, the numbers in
// pieces of 78, the wheels and period, the analysed draws.
void StampaTestaSintetica(ui::Printer& p, const DatiRicercaNumeri& d);
// The text on its own line from column colonna.
void AColonna(ui::Printer& p, int colonna, const std::string& testo);
// The opening five lines: title, period and wheels centred between lines of ten blanks.
std::vector<std::string> TestataRapportoRicerca(const DatiRicercaNumeri& d);
std::vector<std::string> RigheStatisticheRapporto(const DatiRicercaNumeri& d);
std::string RigaRisultatoRapporto(const std::array<std::string, 8>& riga);
std::string TestoNumeriRapporto(const std::vector<int>& numeri);
std::string RuoteEPeriodo(const DatiRicercaNumeri& d);
// Row r printed up to its wheel: the date bold, the hit numbers bold, delay and wheel plain.
void StampaRigaRisultato(ui::Printer& p, const DatiRicercaNumeri& d, std::size_t r);

// The analytic printout's pages for a list of so many rows: 57 rows a page, plus 2.
int PagineRicercaNumeri(std::size_t righe);
// Every row under a heading repeated on each page with its number within the copy; each
// copy starts a sheet.
void StampaAnaliticaRicercaNumeri(ui::Printer& p, const DatiRicercaNumeri& d, int copie);
// The heading and the statistics by sorte alone.
void StampaSinteticaRicercaNumeri(ui::Printer& p, const DatiRicercaNumeri& d, int copie);

} // namespace stats
