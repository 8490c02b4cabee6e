#pragma once
// The printout and the text file of the position delays: the title, the wheels or the
// leaders' date, the restrictions and positions, a column heading and the rows as shown.
#include "common/TestataRapporto.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct RitardiDiPosizioneMostrati {
    common::IntestazioneAnalisi Testata;
    // Each row: number, wheel, delay, position delay, ratio, as the list shows them.
    std::vector<std::array<std::string, 5>> Righe;
};

std::string RigaRitardiDiPosizione(bool tutte, const std::array<std::string, 5>& riga);
std::string IntestazioneColonneRitardiDiPosizione(bool tutte);
std::string NomeRapportoRitardiDiPosizione(const common::IntestazioneAnalisi& t);
std::vector<std::string> RapportoRitardiDiPosizione(const RitardiDiPosizioneMostrati& m, const std::string& dataOra);
// The copies one after another in one document.
void StampaRitardiDiPosizione(ui::Printer& p, int copie, const RitardiDiPosizioneMostrati& m,
                              const std::string& dataOra);

} // namespace stats
