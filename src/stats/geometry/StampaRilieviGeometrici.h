#pragma once
// The report of the geometric figures, on paper and as a text file: the wheel and the
// period, the figure as marked, the statistics line, the heading and the result rows.
#include "stats/geometry/RilieviGeometrici.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct RilieviMostrati {
    std::string NomeRuota; // trimmed; "" without a ticked wheel
    std::string Sigla;     // "" without a ticked wheel
    std::string DataDa, DataA;
    std::string Estrazioni, Descrizione, Estratti; // the three statistics labels
    CaselleGriglia Caselle{};
    std::vector<RigaRilievo> Righe; // cell texts and bold cells as the list shows them
};

inline constexpr const char* IntestazioneRilievi = "    Data     N.1   N.2   N.3   N.4   N.5    Rit.";

std::string RigaFileRilievi(const RigaRilievo& r);
std::vector<std::string> RapportoRilievi(const RilieviMostrati& m);
std::string NomeRapportoRilievi(const RilieviMostrati& m);
void StampaRilievi(ui::Printer& p, int copie, const RilieviMostrati& m);

} // namespace stats
