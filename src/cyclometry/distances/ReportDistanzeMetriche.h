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

// Outcomes of one case in one following draw, added to esiti; the ambate go to vincite too.
// Answers false when the playing of the case ends at this draw (its second wheel missing
// while the positions are free).
struct EsitoColpoMetrico {
    bool Contato = false;
    bool Continua = true;
};
EsitoColpoMetrico GiocaColpoMetrico(const FiguraMetrica& f, const common::RecordEstrazione& e, bool isotopi,
                                    std::array<std::int32_t, 5>& esiti, std::int32_t& ambate);

// avanzamento is told every draw whose index is a multiple of 50; stop is asked at the same
// draws and a true answer leaves the report interrupted.
ReportMetriche CalcolaReportMetriche(std::span<const common::RecordEstrazione> archivio,
                                     const ParametriReportMetriche& p,
                                     const std::function<void(std::int32_t)>& avanzamento = {},
                                     const std::function<bool()>& stop = {});

} // namespace cyclometry::distances
