#pragma once
// The printouts and text reports of the formation delay windows: the delay table (in
// landscape), the presence table, the presences by count and the ambo delays in classic
// formations. Each takes what its window shows, read when the output starts.
#include <array>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast::quarnel {

// The delay table: its heading and, per row, the text, "Elem.", "Ritardo" and "V.".
struct TabellaQuarnelMostrata {
    std::string Titolo;
    std::vector<std::string> Intestazioni; // "Formazione numerica", "Elem.", "Ritardo", "V."
    std::vector<std::array<std::string, 4>> Righe;
};
std::string TitoloQuarnel(const std::string& elaborazione, const std::string& ruota, const std::string& data);
std::vector<std::string> RapportoQuarnel(const TabellaQuarnelMostrata& m);
void StampaQuarnel(ui::Printer& p, int copie, const TabellaQuarnelMostrata& m);

// The presence table: 45 rows of number, cell, number + 45, cell.
struct Tabella90Mostrata {
    std::string Titolo;
    std::vector<std::string> Intestazioni; // the four column headers
    std::vector<std::array<std::string, 4>> Righe;
};
std::string TitoloPresenze(const std::string& data);
std::vector<std::string> RapportoTabella90(const Tabella90Mostrata& m);
void StampaTabella90(ui::Printer& p, int copie, const Tabella90Mostrata& m);

// The presences by count: the count cell and its list of numbers.
struct PresenzeMostrate {
    std::string Titolo;
    std::vector<std::array<std::string, 2>> Righe;
};
std::vector<std::string> RapportoPresenze(const PresenzeMostrate& m);
void StampaPresenze(ui::Printer& p, int copie, const PresenzeMostrate& m);

// The ambo delays: the twelve headers, the rows of twelve cells, the numbers looked for.
struct AmbiQuarnelMostrati {
    std::string Titolo;
    std::vector<std::string> Intestazioni;
    std::vector<std::vector<std::string>> Righe;
    std::string Ricercati;
};
std::string TitoloAmbiQuarnel(const std::string& data);
std::vector<std::string> RapportoAmbiQuarnel(const AmbiQuarnelMostrati& m);
void StampaAmbiQuarnel(ui::Printer& p, int copie, const AmbiQuarnelMostrati& m);

// "dd_mm_yyyy" of a date text dd/mm/yyyy, the end of the reports' proposed names.
std::string DataPerNomeFile(const std::string& data);

} // namespace forecast::quarnel
