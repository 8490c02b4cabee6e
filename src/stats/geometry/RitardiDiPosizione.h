#pragma once
// How long Lotto numbers have kept their place in the ranking of delays at an end draw:
// the leader of each of the ten regional wheels and the draws since another number last
// overtook it, or the ranking of the 90 numbers over chosen wheels taken together and
// the counted draws each has kept its place.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct ParametriRitardiDiPosizione {
    std::int32_t Fine = 0;           // the end draw, from 1
    std::array<bool, 12> Ruote{};    // 1 to 11; element 0 unused (chosen-wheels mode)
    std::array<bool, 6> Posizioni{}; // 1 to 5; element 0 unused
    common::Filtro Filtro;
};

struct RigaRitardoDiPosizione {
    int Numero = 0;
    int Ruota = 0; // the wheel of a leader; 0 in the chosen-wheels ranking
    std::int32_t Ritardo = 0;
    std::int32_t RitardoPosizione = 0;
    bool operator==(const RigaRitardoDiPosizione&) const = default;
};

// The leaders of Bari to Venezia, one row each, over the wheel's last 2001 draws up to the end
// draw (fewer when the archive starts later): a draw the wheel did not draw is none of its
// draws, in the window and in every delay. Only numbers the restriction allows are counted;
// the draw restrictions do not apply. A leader overtaken more than 400 draws ago has
// position delay 0. avanzamento, when given, hears each wheel 1 to 10, and then stop is
// asked: a true answer ends the calculation there, with no rows.
std::vector<RigaRitardoDiPosizione> CapolistaRuote(std::span<const common::RecordEstrazione> archivio,
                                                   const ParametriRitardiDiPosizione& p,
                                                   const std::function<void(int)>& avanzamento = {},
                                                   const std::function<bool()>& stop = {});

struct RisultatoClassificaPosizione {
    // False when a backward scan reached draw 1 before meeting all 90 numbers.
    bool ArchivioSufficiente = true;
    // Position delay 400 down to 1, then number; allowed numbers only.
    std::vector<RigaRitardoDiPosizione> Righe;
};

// The chosen-wheels ranking: delays from a starting state worked out backwards, then the
// counted draws up to the end followed forwards with competition places (1, 1, 3). stop,
// when given, is asked every 50 draws followed: a true answer ends the ranking there, with
// no rows.
RisultatoClassificaPosizione ClassificaPosizione(std::span<const common::RecordEstrazione> archivio,
                                                 const ParametriRitardiDiPosizione& p,
                                                 const std::function<bool()>& stop = {});

// Position delay / delay with three decimals and the decimal comma; five blanks for a
// delay of 0.
std::string RapportoPosizione(std::int32_t ritardoPosizione, std::int32_t ritardo);

} // namespace stats
