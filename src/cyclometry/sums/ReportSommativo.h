#pragma once
// The period report of the Metodo sommativo: the method replayed at every draw of a period on
// two marked extracts, each case's outcomes counted from colpo Da to colpo A on their wheels,
// month by month, with the period's totals and its wins by colpo.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace cyclometry::somme {

struct ParametriSommativo {
    int Estratto1 = 0, Estratto2 = 0; // the marked extracts 1..55, the first in board order
    std::array<int, 4> Offset{1, -1, 10, -10};
    ParametriReport Periodo;
};

// The six numbers in play of a case: ambata, ambata + offsets 1 and 2, vertibile + offsets
// 3 and 4, the vertibile; a number that repeats the ambata, an earlier companion or the
// vertibile is 0 and takes no part.
std::array<int, 6> NumeriInGioco(int x, int y, const std::array<int, 4>& offset);

// The heading lines: the method with its two extracts, the colpi, the period, a blank line.
std::vector<std::string> IntestazioneSommativo(int estratto1, int estratto2, int colpoDa, int colpoA,
                                               const std::string& dataDa, const std::string& dataA);

// The month blocks and the closing lines. avanzamento is told each draw of the period and
// answers true to stop the report, which then holds no lines.
RisultatoReport ReportSommativo(std::span<const common::RecordEstrazione> archivio, const ParametriSommativo& p,
                                const std::function<bool(std::int32_t)>& avanzamento = {});

} // namespace cyclometry::somme
