#pragma once
// What the distance reports' tests share: a period record and the 85-character line.
#include "cyclometry/shared/ReportPeriodo.h"

#include <cstdint>
#include <string>

namespace prova {

inline cyclometry::PeriodoReport PeriodoProva(std::int32_t inizio, std::int32_t fine, int da, int a,
                                              const std::string& dataDa, const std::string& dataA) {
    cyclometry::PeriodoReport p;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    p.ColpoDa = da;
    p.ColpoA = a;
    p.TestoColpoDa = std::to_string(da);
    p.TestoColpoA = std::to_string(a);
    p.Periodo.DataInizio = dataDa;
    p.Periodo.DataFine = dataA;
    return p;
}

// A report's text line: a blank, the text, blanks up to 85 characters.
inline std::string Larga(const std::string& testo) {
    std::string s = " " + testo;
    s.resize(85, ' ');
    return s;
}

} // namespace prova
