#pragma once
// A geometric figure marked on a grid of ten draws by five positions, laid on every start
// draw of a period on one wheel and followed until enough of its numbers come out together
// in one draw: the longest wait on record, the record before it when the longest is still
// running, and the figure waiting longest now.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

// Marked cells by grid row 1 to 10 and position 1 to 5 (row and column 0 unused).
using CaselleGriglia = std::array<std::array<bool, 6>, 11>;

struct ParametriRilievi {
    common::Periodo Periodo;           // the period's draws
    int Ruota = 1;                     // 1 to 11
    CaselleGriglia Caselle{};
    int SorteMinima = 1; // 1 estratto to 5 cinquina
};

struct MassimoRilievo {
    std::int32_t Ritardo = 0;
    std::int32_t Inizio = 0;      // start draw of its figure, 0 none
    std::int32_t Sfaldamento = 0; // break-up draw, 0 none, -1 still running
};

struct RisultatoRilievi {
    MassimoRilievo Massimo, Precedente;
    bool InCorso = false;
    std::int32_t AttesaInizio = 0, AttesaRitardo = 0;
    bool Interrotto = false;
};

// fermati, when given, is asked before each start draw with j - Inizio and ends the scan
// when it answers true.
RisultatoRilievi CalcolaRilievi(std::span<const common::RecordEstrazione> archivio, const ParametriRilievi& p,
                                const std::function<bool(std::int32_t)>& fermati = {});

// A row of the result list: eight cell texts, and which of the number cells are bold.
enum class TipoRigaRilievo { Separatore, Figura, Sfaldamento, Ritardo, Nessuno };
struct RigaRilievo {
    TipoRigaRilievo Tipo = TipoRigaRilievo::Separatore;
    std::array<std::string, 8> Celle{" ", " ", " ", " ", " ", " ", " ", " "};
    std::array<bool, 5> Grassetto{};
    bool operator==(const RigaRilievo&) const = default;
};

// The result list of an uninterrupted scan.
std::vector<RigaRilievo> RigheRilievi(std::span<const common::RecordEstrazione> archivio, const ParametriRilievi& p,
                                      const RisultatoRilievi& r);

} // namespace stats
