#pragma once
// The period report of the sum methods: a board's method replayed at every draw of a period,
// each case's outcomes counted from colpo Da to colpo A, month by month, with the period's
// totals and its wins by colpo. One report for the four methods: the Metodo sommativo and the
// Somme interne on two marked extracts, the 25 sums between two wheels of a draw, and the 25
// sums or differences of one wheel in two consecutive draws.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/ReportPeriodo.h"
#include "cyclometry/sums/MetodiSommativi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace cyclometry::somme {

enum class MetodoReport { Sommativo, SommeInterne, SommeRuote, RuotaSingola };

// The methods of 25 numbers count outcomes by how many different drawn numbers a wheel shows
// (no ambi secchi) and give up a case whose outcome draw lacks one of their wheels.
constexpr bool VentiCinque(MetodoReport m) { return m == MetodoReport::SommeRuote || m == MetodoReport::RuotaSingola; }

struct ParametriSommativo {
    MetodoReport Metodo = MetodoReport::Sommativo;
    int Estratto1 = 0, Estratto2 = 0; // the marked extracts 1..55, the first in board order
    std::array<int, 4> Offset{1, -1, 10, -10};
    std::array<int, 8> OffsetInterne{};
    int Ruota1 = 0, Ruota2 = 0; // the wheels 1..11 of the 25-number methods (one wheel: Ruota1)
    Operazione Op = Operazione::Somma;
    ParametriReport Periodo;
};

// The heading lines: the method with its extracts or wheels, the colpi, the period, a blank line.
std::vector<std::string> IntestazioneSommativo(const ParametriSommativo& p, const std::string& dataDa,
                                               const std::string& dataA);

// The month blocks and the closing lines. The outcomes of the 25-number methods stand at the
// kinds of EsitiReport with ambi secchi left at 0. avanzamento is told each draw of the period
// and answers true to stop the report, which then holds no lines.
RisultatoReport ReportSommativo(std::span<const common::RecordEstrazione> archivio, const ParametriSommativo& p,
                                const std::function<bool(std::int32_t)>& avanzamento = {});

} // namespace cyclometry::somme
