#pragma once
// Terzine to sestine of a group of numbers played for ambetto: an ambo {x, y} wins when x
// comes out on one wheel with a neighbour of y (y - 1 or y + 1, 1 and 90 neighbours), or
// y with a neighbour of x. The formations of a group are ranked by the delay since any of
// their ambetti last came out, or by how often they came out.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats::ambetto {

// The last analysed draw (counted from 1, 0 never) and the wheel-draws of every pair.
struct UsciteCoppie {
    std::int32_t EstrazioniAnalizzate = 0;
    std::vector<std::int32_t> Ultima = std::vector<std::int32_t>(91 * 91, 0);
    std::vector<std::int32_t> Frequenza = std::vector<std::int32_t>(91 * 91, 0);
    std::int32_t UltimaCoppia(int a, int b) const { return Ultima[Indice(a, b)]; }
    std::int32_t FrequenzaCoppia(int a, int b) const { return Frequenza[Indice(a, b)]; }
    static std::size_t Indice(int a, int b) {
        return a < b ? static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b)
                     : static_cast<std::size_t>(b) * 91 + static_cast<std::size_t>(a);
    }
};

struct ParametriScansione {
    common::Periodo Periodo;
    std::array<bool, 12> Ruote{}; // 1 to 11
    common::Filtro Filtro;        // the draws the restrictions accept
};

// Scans the draws; perEstrazione(d) runs before each and stops the scan when it answers
// true (the result is then empty and Interrotta set).
struct Scansione {
    UsciteCoppie Uscite;
    bool Interrotta = false;
};
Scansione ScansionaAmbetti(std::span<const common::RecordEstrazione> archivio, const ParametriScansione& p,
                           const std::function<bool(std::int32_t)>& perEstrazione = {});

// The pairs GeneraAmbetti gives for a formation, repeated ones kept.
std::vector<std::array<int, 2>> CoppieAmbetto(std::span<const int> formazione);

struct ParametriRicerca {
    std::vector<std::vector<int>> Gruppi; // each ascending; formations never span two
    int Dimensione = 3;                   // 3 to 6 numbers
    bool Distanza = false;                // no two consecutive numbers
    int Capogioco = 0;                    // a number every formation holds; 0 none
    std::size_t Risultati = 10;           // N
    bool Frequenze = false;               // rank by frequency instead of delay
};

struct RigaAmbetto {
    std::string Formazione; // " 1.11.21"
    std::int32_t Ritardo = 0, Frequenza = 0;
};

struct EsitoRicerca {
    std::vector<RigaAmbetto> Righe; // ascending by ranking value, other value, formation
    std::int64_t Trovate = 0;       // formations passed, measured or left out by a bound
    bool Interrotta = false;
};

// perTerzo runs once per value of the third number and stops the search when it answers
// true (no rows then); progresso receives the formations passed so far about every
// thousandth of them (of FormazioniTotali for all 90 numbers), where a bound leaves a part
// out as where it measures it, so the count goes on evenly to the end.
EsitoRicerca CercaFormazioniAmbetto(const UsciteCoppie& u, const ParametriRicerca& p,
                                    const std::function<bool()>& perTerzo = {},
                                    const std::function<void(std::int64_t)>& progresso = {});

// The number of formations of that size among all 90 numbers, with or without two
// consecutive numbers: C(90, k) or C(91 - k, k).
std::int64_t FormazioniTotali(int dimensione, bool distanza);

} // namespace stats::ambetto
