#pragma once
// Every run of k consecutive numbers of 1..90 rated for ambo over the chosen wheels and
// period: its current delay, its frequency, the mean delay of its ambi and its longest
// closed absence. The number restriction plays no part; the draw restrictions do.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"
#include "stats/formationdelays/RicercaFormazioni.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats::ritformazioni {

struct EsitoConsecutive {
    std::vector<RigaFormazione> Righe; // from the run starting at 1 on
    std::int32_t EstrazioniValide = 0;
    bool Interrotta = false;
};

// controllo is asked before each run with its first number; true ends the search with
// the rows so far.
EsitoConsecutive CercaFormazioniConsecutive(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriFormazioni& p,
                                            const std::function<bool(int)>& controllo = {});

} // namespace stats::ritformazioni
