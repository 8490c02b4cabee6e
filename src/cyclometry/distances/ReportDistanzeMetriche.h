#pragma once
// The metric-distance formula replayed over every draw of a period: each figure a useful
// case, its ambata and components played from colpo Da to colpo A on the figure's two
// wheels, the outcomes written month by month with the period's totals.
#include "common/RecordEstrazione.h"
#include "cyclometry/distances/DistanzeMetriche.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace cyclometry::distances {

struct ParametriReportMetriche : PeriodoReport {
    OpzioniMetriche Opzioni;
};

struct ReportMetriche {
    std::vector<std::string> Righe;
    std::int32_t Casi = 0, Positivi = 0;
    // 1 ambate, 2 ambi secchi, 3 ambi in terzina, 4 terni in terzina; 0 unused.
    std::array<std::int32_t, 5> Esiti{};
    std::array<std::int32_t, 37> VinciteColpo{};
    bool Interrotto = false;
};

// Outcomes of one case in one following draw, added to esiti at the report's kinds 1 to 4;
// its wins are the ambate. The playing of the case ends at this draw when its second wheel
// is missing while the positions are free.
ColpoReport GiocaColpoMetrico(const FiguraMetrica& f, const common::RecordEstrazione& e, bool isotopi,
                              EsitiReport& esiti);

// avanzamento is told every draw whose index is a multiple of 50; stop is asked at the same
// draws and a true answer leaves the report interrupted, with no lines.
ReportMetriche CalcolaReportMetriche(std::span<const common::RecordEstrazione> archivio,
                                     const ParametriReportMetriche& p,
                                     const std::function<void(std::int32_t)>& avanzamento = {},
                                     const std::function<bool()>& stop = {});

} // namespace cyclometry::distances
