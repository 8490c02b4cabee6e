#pragma once
// The statistical report of the decine, cadenze and figure sums: the summary's forecast
// rule applied to every draw of a period, each useful case checked over the colpi that
// follow it, grouped by month with the period's totals and the hits by colpo.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace archive {

// The highest colpo the report follows.
inline constexpr int ColpiMassimi = 36;

// Indexes 1 to 12 become "GEN" .. "DIC"; index 0 is left as it is. The statistical
// report windows keep their month abbreviations in such a table.
void ImpostaMesi(std::array<std::string, 13>& nomiMesi);

struct ParametriReportDecCadFig {
    std::int32_t Primo = 1, Ultimo = 1; // draw indexes of the period
    int Da = 1, A = 9;                  // colpi examined, 1..ColpiMassimi
    std::string DataDa, DataA;          // the period as the pickers show it, dd/mm/yyyy
};

// The report's lines. avanzamento, when given, is told the draw index at every multiple of 50,
// and then stop is asked: a true answer ends the report there, with the lines written so far.
std::vector<std::string> ReportDecCadFig(std::span<const common::RecordEstrazione> archivio,
                                         const ParametriReportDecCadFig& par,
                                         const std::function<void(std::int32_t)>& avanzamento = {},
                                         const std::function<bool()>& stop = {});

} // namespace archive
