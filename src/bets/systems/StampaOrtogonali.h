#pragma once
// The two outputs of a built orthogonal system: the printed tabulato (two schede a line
// in "Courier New") and the text report "Ortogonali.txt". Both show the system as it was
// built: its numbers, the description of where they came from, its summary and every
// one of its schede.
#include <array>
#include <string>
#include <vector>

namespace bets {

struct StampaOrtogonale {
    std::vector<int> Numeri;                   // the numbers of the system, ascending
    std::string DescrizioneNumeri;             // "Frequenti - Tutte le ruote dal ...", or "Numeri : "
    std::array<std::string, 6> Descrizione;    // the summary lines of the window
    std::vector<std::string> Schede;           // each scheda's text (" 1. 2. 3")
    std::vector<std::string> Costi;            // each scheda's cost as the list shows it
};

// The lines of the text report, each without its line end; dataOra as common::DataOraTitolo.
std::vector<std::string> RigheRapportoOrtogonale(const StampaOrtogonale& s, const std::string& dataOra);

// The lines of the tabulato: first the heading (title, numbers, description, summary,
// column titles), then the rows of two schede.
std::vector<std::string> IntestazioneTabulatoOrtogonale(const StampaOrtogonale& s, const std::string& dataOra);
std::vector<std::string> RigheTabulatoOrtogonale(const StampaOrtogonale& s);

// Prints the tabulato after the printer dialog, every copy chosen one after another in
// one job, a new page whenever the paper is full (the column titles repeated on it). A
// cancelled dialog prints nothing; a printing failure drops the job and is reported.
void StampaTabulatoOrtogonale(const StampaOrtogonale& s, const std::string& luogo);

} // namespace bets
