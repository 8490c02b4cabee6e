#pragma once
// The printout and the text report of the delays window, from the texts the window drew in
// its labels, kept when it drew them: the list layout puts rows 1-45 and 46-90 side by side, the
// top-15 layout gives two lines to each of the ten wheels.
#include "common/TestataRapporto.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// One row of the result list as shown: number, current delay, historical delay, ratio.
struct RigaRitardiMostrata {
    std::string Numero, Ritardo, Storico, Rapporto;
};
using ElencoRitardiMostrato = std::array<RigaRitardiMostrata, 90>;

// The head of the list's table, between two rules: two halves of four columns.
inline constexpr const char* BordoRitardi =
    "  *----*---------*--------------*------**----*---------*--------------*------*";
inline constexpr const char* TitoliRitardi =
    "  | N. | Ritardo | Ritardo stor.| Rapp.|| N. | Ritardo | Ritardo stor.| Rapp.|";

// The top-15 panel as shown: wheel row 0..9 (Bari..Venezia), entry 0..14.
struct Top15Mostrato {
    std::array<std::array<std::string, 15>, 10> Numeri, Ritardi;
};

// The report's proposed name: "Ritardi_Top15_Tutte.txt", "Ritardi_Tutte.txt", "Ritardi_BA_NA.txt".
std::string NomeRapportoRitardi(bool top15, const common::IntestazioneAnalisi& t);

// The report's lines; adesso is the current date and time as "dd/mm/yyyy - hh:mm:ss".
std::vector<std::string> RapportoElencoRitardi(const common::IntestazioneAnalisi& t,
                                               const ElencoRitardiMostrato& elenco, const std::string& adesso);
std::vector<std::string> RapportoTop15Ritardi(const common::IntestazioneAnalisi& t, const Top15Mostrato& top,
                                              const std::string& adesso);

// Every copy of the printout in Courier New 12; each copy of the list starts a new page,
// the copies of the top 15 run on.
void StampaElencoRitardi(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                         const ElencoRitardiMostrato& elenco);
void StampaTop15Ritardi(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t, const Top15Mostrato& top);

} // namespace stats
