#pragma once
// The chosen-distance formula replayed over every draw of a period: each triangle a useful
// case, its six numbers (the companions counted over the draws before, or the free
// section) played from colpo Da to colpo A on the triangle's two wheels, the outcomes
// written month by month with the period's totals. The triangles and the numbers to play
// come from the same functions as the window's, so the two never disagree on a case.
#include "common/RecordEstrazione.h"
#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace cyclometry::distances {

struct ParametriReportScelte : PeriodoReport {
    std::array<int, 3> Distanze{18, 27, 45};
    std::array<std::string, 3> TestiDistanze{"18", "27", "45"};
    // The free section (its offsets) or the companions over Precedenti draws.
    bool Libera = false;
    std::int32_t Precedenti = 1800;
    std::string TestoPrecedenti = "1800";
    std::array<int, 4> Scostamenti{1, -1, 10, -10};
};

struct ReportScelte {
    std::vector<std::string> Righe;
    std::int32_t Casi = 0, Positivi = 0;
    EsitiReport Esiti{}; // 1 ambate .. 6 cinquine
    bool Interrotto = false;
};

// The numbers to play of a triangle found in draw e (1-based): the companions over the
// precedenti draws up to e, or the free section.
GiocataScelta GiocataCaso(std::span<const common::RecordEstrazione> archivio, const UsciteRuote& uscite,
                          std::int32_t e, const Triangolo& t, const ParametriReportScelte& p);

// The outcomes of a case's numbers in one following draw on its two wheels, added to esiti;
// true when any counted. The vertibile adds ambate of its own unless libera.
bool GiocaColpoScelto(const GiocataScelta& g, bool libera, const Triangolo& t, const common::RecordEstrazione& e,
                      EsitiReport& esiti);

// avanzamento is told every draw whose index is a multiple of 50; stop is asked at the same
// draws and a true answer leaves the report interrupted.
ReportScelte CalcolaReportScelte(std::span<const common::RecordEstrazione> archivio, const ParametriReportScelte& p,
                                 const std::function<void(std::int32_t)>& avanzamento = {},
                                 const std::function<bool()>& stop = {});

} // namespace cyclometry::distances
