#pragma once
// The printout and text report of the cyclic frequencies: the heading, then one line per
// result row with its current delay, its total and the most recent period columns that
// fit the line.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

struct DatiStampaCicli {
    std::vector<std::string> Intestazioni;       // every column of the list, the first included
    std::vector<std::vector<std::string>> Righe; // each row: its text, then the other columns
    bool Formazioni = false;                     // rows of formations, not of the 90 numbers
    std::string TestoRuote;                      // "BA NA " and the like
    std::string Descrizione;                     // the period description
    std::string Posizioni;                       // the positions line, "" when not restricted
    std::string Restrizioni;                     // the restriction lines, CR LF between them
};

// "Quintara - Frequenze cicliche su " and the wheel codes: the title of both reports.
std::string TitoloFrequenzeCicliche(const std::string& testoRuote);
// "Quintara Frequenze cicliche su " and the wheel codes: the name the save dialog proposes.
std::string NomeRapportoFrequenzeCicliche(const std::string& testoRuote);

// The first period column (list column from 1, at least 4) of a line holding so many.
std::size_t PrimaColonnaCicli(std::size_t colonne, std::size_t quante);
// The printout's page: landscape for numbers beyond 13 columns or formations beyond 12.
bool OrizzontaleCicli(const DatiStampaCicli& d);
// Rows a printed page holds: 40 landscape, 60 portrait; and the pages of one copy (the
// page heading is printed again after the last full page).
int RighePerPaginaCicli(const DatiStampaCicli& d);
std::size_t PagineCicli(const DatiStampaCicli& d);

// Every copy one after the other in one job, the page heading on each page.
void StampaFrequenzeCicliche(ui::Printer& p, const DatiStampaCicli& d, int copie);
// Lines of 150 characters for the heading and the rows.
std::vector<std::string> RapportoFrequenzeCicliche(const DatiStampaCicli& d);

} // namespace stats
