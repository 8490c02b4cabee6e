#pragma once
// The printout and text report of the decade follow-up searches: a header line, then one
// 117-character image per row of the result list, as the list shows it.
#include "rational/probtables/Ricerca9_18_27.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace rational::probtables {

// The wheels from the ticked boxes 0 ("Tutte") to 11: a drawing seat, "Tutte ", "Tutte + NZ "
// or "Ruota/e: " with the trimmed name of each ticked wheel followed by a blank.
std::string DescrizioneRuote9_18_27(const std::array<bool, 12>& spuntate, const std::array<std::string, 12>& nomi);
// "Ricerca decine alla +1 per 9/18/27 volte - <description> al <end date>", in either layout.
std::string IntestazioneRicerca9_18_27(const std::string& descrizione, const std::string& dataFine);
// The proposed file name: "Ricerca_9_18_27_" with the day, the month and the year's last two digits.
std::string NomeRapportoRicerca9_18_27(const std::string& dataFine);

inline constexpr std::size_t LarghezzaImmagine = 117;
// The row over 117 blanks: its text at column 1, sub-item 1 at 4, then each label and count
// pair 13 columns further on (14 and 17 ... 105 and 108); never longer than 117. Sub-items past
// the 17th (the cadenza 0 numbers) are not part of it.
std::string ImmagineRiga(const RigaGriglia& r);

// The header line, a line of ten blanks, one image per row.
std::vector<std::string> RapportoRicerca9_18_27(const std::string& intestazione, const std::vector<RigaGriglia>& righe);

struct CaratterePagina {
    std::string Nome = "Arial Narrow";
    double Dimensione = 9;
};
// Every copy: the header line at 140 twips, an empty line, then each image a character at a
// time on a grid of 90 twips, whatever the font; a row that would pass the page's foot goes
// on a new page.
void StampaRicerca9_18_27(ui::Printer& p, int copie, const CaratterePagina& font, const std::string& intestazione,
                          const std::vector<RigaGriglia>& righe);

} // namespace rational::probtables
