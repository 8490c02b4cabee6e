#pragma once
// The current delay of every formation of the list on one wheel at one draw: the draws of
// the wheel since the last one holding at least the required count of the formation's
// numbers, the mark of the recent outings and the automatic ticks of each group's
// greatest delay.
#include "common/RecordEstrazione.h"
#include "forecast/formationtables/FileFormazioni.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace forecast::quarnel {

struct ParametriRitardiQuarnel {
    std::int32_t Riferimento = 0;     // the draw of the date, from 1
    int Ruota = 1;                    // 1 Bari .. 11 Nazionale
    std::int32_t PrimaEstrazione = 1; // the wheel's first draw: older draws are never read
    std::int32_t Punti = 1;           // hits that make a draw count
    std::int32_t Soglia = 0;          // a delay up to it gets the mark
    bool Automatico = false;          // tick each group's greatest delay
};

enum class SegnoQuarnel { Invariato, Segnato, Vuoto };

struct EsitoQuarnel {
    std::optional<std::int32_t> Ritardo; // nothing: the row keeps what it shows
    SegnoQuarnel Segno = SegnoQuarnel::Invariato;
    bool Spunta = false; // ticked by the automatic selection
};

// One result per row; title and separator rows get nothing.
std::vector<EsitoQuarnel> CalcolaRitardiQuarnel(std::span<const common::RecordEstrazione> archivio,
                                                const std::vector<RigaQuarnel>& righe,
                                                const ParametriRitardiQuarnel& p);

} // namespace forecast::quarnel
