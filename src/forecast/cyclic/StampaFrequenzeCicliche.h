#pragma once
// The printout and text report of a cyclic frequency list: the row text, the delay and the
// total at fixed columns, then as many of the last columns as the line holds, 8 apart.
#include <string>
#include <utility>
#include <vector>

namespace forecast::cicliche {

struct ElencoStampaCicli {
    std::string Titolo, Descrizione, Posizioni;
    std::vector<std::string> Restrizioni;
    std::vector<std::string> Intestazioni;       // every column header, the item's first
    std::vector<std::vector<std::string>> Righe; // every row: its text, then its cells
    int Sorte = 0;                               // 0 to 6, as the kind list
    bool Formazioni = false;
};

// The column of the delay: by the width of the row text.
int ColonnaRitardo(int sorte, bool formazioni);
// The first header (1-based) among the further columns when the line holds quante of them.
int PrimaColonnaUlteriore(int intestazioni, int quante);
// The fields of the header line or of a row with the column each one starts at: the first
// three, then those from header prima on, 8 apart.
std::vector<std::pair<int, std::string>> CampiACColonna(const std::vector<std::string>& campi, int p2, int prima);
// The lines the fields take when each is printed at its column: a field whose column the line
// has already passed goes on the next line.
int LineeCampi(const std::vector<std::pair<int, std::string>>& campi);
// The header line or a row line, each field written over a line of larghezza blanks and cut there.
std::string RigaCicli(const std::vector<std::string>& campi, int p2, int prima, int larghezza);
// Every line of the text report.
std::vector<std::string> RigheRapportoCicli(const ElencoStampaCicli& e);
// Whether the printout lies across the page (many columns).
bool StampaOrizzontale(const ElencoStampaCicli& e);
// The header fields: the item's header, " Rit. ", " Sort.", then every header from the fourth.
std::vector<std::string> CampiIntestazione(const std::vector<std::string>& intestazioni);

} // namespace forecast::cicliche
