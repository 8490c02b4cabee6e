#pragma once
// The historical maxima of the 10eLotto table at one level: going back from the end of a
// period through the stored tables (1000 bytes a draw), the first table in which a row
// stands at the level shows it at its highest delays there; the best N by the chosen
// column are kept.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "stats/tables/TabelloneAnalitico.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

struct RigaMassimo10eLotto {
    std::string RC;                   // "@@@"
    std::vector<std::string> Residui; // the residual numbers in stored order
    std::string RLS;                  // "@@@", blanks for 0
    std::string Rapporto;             // "0.000" when RC and RLS are above 0, else "---"
    std::string Data;                 // dd/mm/yyyy of the stored table's draw
    std::string Chiave;               // the entry's twenty number bytes and two draw bytes
};

struct OpzioniMassimi10eLotto {
    common::Periodo Periodo;
    int Livello = 1; // 1..20
    OrdineTabellone Ordine = OrdineTabellone::RC;
    std::size_t Quanti = 20;
    // At level 1: one row at most per number, its best by the ranking.
    bool SenzaRipetizioni = false;
};

struct RisultatoMassimi10eLotto {
    std::vector<RigaMassimo10eLotto> Righe; // best first
    std::int32_t Raggiunta = 0;             // the earliest draw scanned, 0 when none
    bool Fermato = false;
};

// Never reads past the records the table holds or the archive's draws. continua, when
// given, is asked before each draw and stops the scan when it answers false. Equal cells
// keep the row found first (the later draw) ahead.
RisultatoMassimi10eLotto CercaMassimiStorici10eLotto(std::string_view tabella,
                                                     std::span<const common::RecordEstrazione> archivio,
                                                     const OpzioniMassimi10eLotto& opzioni,
                                                     const std::function<bool(std::int32_t)>& continua = {});

} // namespace stats
