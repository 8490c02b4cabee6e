#pragma once
// The printout and the text report of the delays by draw position: the six lists (five
// positions and the sum) side by side, rows 1-45 on the first page and 46-90 on a second
// one when the lists hold more than 45 rows. Built from the lists as shown.
#include "common/TestataRapporto.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// One row of a list as shown: the number and its delay (or sum).
struct RigaPosizioneMostrata {
    std::string Numero, Valore;
};
// Lists 0..4 the positions 1..5, list 5 the sum, each in its shown order.
using ListeRitardiPosizione = std::array<std::vector<RigaPosizioneMostrata>, 6>;

// The report's proposed name: "Ritardi_P_determinata_Tutte.txt", "Ritardi_P_determinata_BA_CA.txt".
std::string NomeRapportoRitardiPosizione(const common::IntestazioneAnalisi& t);

// The wheel line: " Sulla ruota/e di Tutte " or " Sulla ruota/e di BA CA " followed by
// "al " and the date in the printout; " Sulla ruota/e di Tutte" or " Sulla ruota/e di BA
// CA " in the report.
std::string RigaRuoteStampaPosizione(const common::IntestazioneAnalisi& t);
std::string RigaRuoteRapportoPosizione(const common::IntestazioneAnalisi& t);

// The pages a copy lays out: 2 when a list holds more than 45 rows, else 1 (a page the
// paper cannot hold runs on to a page of the printer's).
int PagineRitardiPosizione(const ListeRitardiPosizione& liste);

// A text placed at a column (from 1) of a printed line, bold or not.
struct VoceStampata {
    int Colonna;
    std::string Testo;
    bool Grassetto;
};
// The items of printed row i (1..90): for each list with at least i rows, its number in
// bold at column 12k+5, its value right after it in six characters (wider values whole).
std::vector<VoceStampata> RigaStampaPosizione(const ListeRitardiPosizione& liste, int i);

// The report's lines; dataOra as common::DataOraTitolo.
std::vector<std::string> RapportoRitardiPosizione(const common::IntestazioneAnalisi& t,
                                                  const ListeRitardiPosizione& liste, const std::string& dataOra);

// Every copy as a document of its own in Courier New 12, its pages numbered from 1; every
// page after the first opens with its page mark and the table lines.
void StampaRitardiPosizione(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                            const ListeRitardiPosizione& liste, const std::string& dataOra);

} // namespace stats
