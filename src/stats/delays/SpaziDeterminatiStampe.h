#pragma once
// The printouts and text reports of the determined spaces: the table of the 90 numbers
// (three landscape pages of 30 rows a copy) and the list of historical maxima.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// One row of the table as the list shows it: the number and, per space 1..10 (index 0..9),
// the RS, the wheel code and the RC.
struct RigaStampaSpazi {
    std::string Numero;
    std::array<std::string, 10> RS, Sigla, RC;
};

inline constexpr int RighePaginaSpazi = 30;

// "Quintara - Spazi determinati al dd/mm/yyyy[ - posizione  1 3]".
std::string TitoloSpazi(const std::string& data, const std::string& testoPosizioni);
// "Quintara - Storici spazi determinati al dd/mm/yyyy[ - ...]".
std::string TitoloStoriciSpazi(const std::string& data, const std::string& testoPosizioni);
// The four heading lines over the table.
const std::array<std::string, 4>& IntestazioneSpazi();
// A table row of 135 characters: the number at column 2, per space block s = 0..9 the RS
// ending at column 13s + 7, the code at 13s + 10, the RC ending at 13s + 15. Delays of
// four digits reach into the blank column before them.
std::string RigaSpazi(const RigaStampaSpazi& r);
// The restriction text as lines.
std::vector<std::string> RigheRestrizioni(const std::string& descrizione);

// Default report names: "Spazi_determinati_al_dd_mm_yyyy", "Storici_spazi_determinati_al_dd_mm_yyyy".
std::string NomeRapportoSpazi(const std::string& data);
std::string NomeRapportoStoriciSpazi(const std::string& data);

// The text reports' lines.
std::vector<std::string> RapportoSpazi(const std::string& titolo, const std::vector<std::string>& restrizioni,
                                       const std::vector<RigaStampaSpazi>& righe);
std::vector<std::string> RapportoStoriciSpazi(const std::string& titolo, const std::vector<std::string>& restrizioni,
                                              const std::vector<std::string>& voci);

// The printouts, every copy one after the other, each copy from a new sheet. The table
// is printed landscape; the caller gives the printer back its portrait orientation.
void StampaSpazi(ui::Printer& p, int copie, const std::string& titolo, const std::vector<std::string>& restrizioni,
                 const std::vector<RigaStampaSpazi>& righe);
void StampaStoriciSpazi(ui::Printer& p, int copie, const std::string& titolo,
                        const std::vector<std::string>& restrizioni, const std::vector<std::string>& voci);

} // namespace stats
