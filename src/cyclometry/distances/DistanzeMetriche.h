#pragma once
// The metric-distance formula: two wheels of one draw each holding a pair of numbers at
// the same cyclometric distance, with the same sum and equal crossed differences. A figure
// gives an ambata and three components to play on its two wheels; the search window, its
// stepping, its outcome check and its report all use these functions, so they never
// disagree on a case.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/ControlloEsiti.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cyclometry::distances {

struct FiguraMetrica {
    int RuotaI = 0, RuotaJ = 0;     // 1 Bari .. 11 Nazionale, RuotaI < RuotaJ
    int P = 0, Q = 0, R = 0, S = 0; // positions: P < Q on RuotaI, R < S on RuotaJ
    int A1 = 0, A2 = 0, B1 = 0, B2 = 0;
    bool operator==(const FiguraMetrica&) const = default;
};

struct OpzioniMetriche {
    bool Consecutive = false; // neighbouring wheels only, Nazionale next to Bari
    bool Isotopi = false;     // the same two positions on both wheels
};

// The figures of a draw in the order of the search: first wheel, second wheel, then p, q,
// r, s. A wheel with a missing number takes no part.
std::vector<FiguraMetrica> TrovaFigureMetriche(const common::RecordEstrazione& e, const OpzioniMetriche& o);

// The numbers to play of a figure: the ambata, then C1 = |a1 - b1|, C2 = |a1 - b2| and
// C3 = a1 + a2 within 1..90.
std::array<int, 4> GiocataMetrica(const FiguraMetrica& f);

// The row of a figure: "BA - CA"; its tag: the two wheels in two digits each, then p, q, r, s.
std::string TestoFiguraMetrica(const FiguraMetrica& f);
std::string CodiceFiguraMetrica(const FiguraMetrica& f);
// Reads a tag back against the draw it came from; false when it is not one.
bool LeggiCodiceFiguraMetrica(std::string_view codice, const common::RecordEstrazione& e, FiguraMetrica& f);

// The outcome check led by the ambata (box 0): each wheel counts its ambata, and only with
// the ambata out one ambo for each further number to play on that wheel. Terni and more
// are never counted. A number given twice counts once.
EsitoControllo ControllaEsitiMetriche(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                      int colpi, bool precedenti, std::span<const int> ruote,
                                      const std::array<int, 6>& giocare);

} // namespace cyclometry::distances
