#pragma once
// The double distance 45: four numbers a, 90 - a, 45 - a and 45 + a (two pairs 45 apart
// whose smaller members add up to 45), found as two or three members on one wheel with a
// missing member on another wheel of the same draw. The window marks them on its board;
// the report plays the one member on neither wheel, with the figura of the highest member
// present, over the colpi after each case.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace cyclometry::distances {

// The 22 figures, element 0 unused; members in the order a, 90 - a, 45 - a, 45 + a.
const std::array<std::array<std::int32_t, 4>, 23>& TabellaFigure();

// True when any of the nine draws before indice (1-based) holds 90 on wheel i or wheel w.
bool NovantaPrecedente(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, int i, int w);

// One box marked on the board, in the colour pair colore (0..12).
struct SegnoDD45 {
    int Ruota = 0, Posizione = 0, Colore = 0;
};
// The marks of the draw at indice in the order they are put: a later mark on a box hides
// an earlier one. con90 drops the finds between two wheels that held 90 in the nine draws
// before.
std::vector<SegnoDD45> SegniDoppiaDistanza45(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                             bool con90);

// Which companions the report plays with the ambata: all ten numbers of the figura, the
// even ones or the odd ones.
enum class CompagniDD45 { Tutti = 0, Pari = 1, Dispari = 2 };

// A useful case of the report: figure a with two members on wheel i and exactly one of
// the two others on wheel w; the ambata is the fourth member, the companions the numbers
// of the figura of the highest member present.
struct CasoDD45 {
    int Figura = 0, RuotaI = 0, RuotaW = 0;
    int Ambata = 0;
    std::vector<int> Compagni;
};
// The cases of the draw at indice, wheel i, figure, wheel w ascending.
std::vector<CasoDD45> CasiDoppiaDistanza45(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                           bool con90, CompagniDD45 compagni);

struct ParametriReportDD45 : PeriodoReport {
    bool Con90 = true;
    CompagniDD45 Compagni = CompagniDD45::Tutti;
};

struct ReportDD45 {
    std::vector<std::string> Righe;
    std::int32_t Casi = 0, Positivi = 0, Ambate = 0, AmbiSecchi = 0;
    std::array<std::int32_t, ColpoMassimo + 1> VinciteColpo{};
    bool Interrotto = false;
};

// The outcomes of a case in one following draw: ambate and ambi secchi added; true when
// the ambata came out.
bool GiocaColpoDD45(const CasoDD45& c, const common::RecordEstrazione& e, std::int32_t& ambate,
                    std::int32_t& ambiSecchi);

// avanzamento is told every draw whose index is a multiple of 50; stop is asked at the same
// draws and a true answer leaves the report interrupted.
ReportDD45 CalcolaReportDD45(std::span<const common::RecordEstrazione> archivio, const ParametriReportDD45& p,
                             const std::function<void(std::int32_t)>& avanzamento = {},
                             const std::function<bool()>& stop = {});

} // namespace cyclometry::distances
