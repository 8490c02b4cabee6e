#pragma once
// The synchronous level delays of the SuperEnalotto: the six-number groups of the last 250
// records up to an end draw as they wear out (a number leaves its group when it is drawn
// again), and, number by number, the RLS1 Globale indicator over a period. Only complete
// draws (six numbers) make groups and remove numbers.
#include "common/RecordSuperEnalotto.h"
#include "stats/delays/RitardoSincrono.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

// One row of the window: the complete draws among the 250 records ending at the end
// draw, row 1 the oldest; rows past the last complete draw are exhausted.
struct RigaSincronaSuper {
    std::array<int, 6> Numeri{}; // the numbers still waiting, 0 once drawn again
    std::int32_t Ritardo = 0;    // complete draws since the group last lost a number (or since its draw)
    bool Esaurita = true;        // no number left
    int Livello() const;
    std::int32_t Cronologico(int riga) const { return 250 - riga; } // riga from 1
    RitardiGruppo Ritardi(int riga) const { return {Ritardo, Cronologico(riga), Esaurita ? 0 : Livello()}; }
};

// stop, when given, is asked before each row: a true answer ends the calculation there.
std::array<RigaSincronaSuper, 250> RigheSincroneSuper(std::span<const common::RecordSuperEnalotto> archivio,
                                                      std::int32_t fine, const std::function<bool()>& stop = {});

// The rows listed (Gruppo the row index from 0), in the order of the Lotto situation
// (ElencoSituazione), the chronological delay of row r being 250 - r.
std::vector<VoceSituazione> ElencoSincroniSuper(const std::array<RigaSincronaSuper, 250>& righe,
                                                OrdineSituazione ordine);

// The RLS1 Globale indicator of the numbers 1 to 90 over the records inizio..fine, level
// livello (1 or more): the ratios of the intervals in which a number stayed the last one
// of the group of its appearance, the newest first, as many as there are. Before number p,
// avanzamento (when given) is told p - 1 and then stop is asked: a true answer ends the
// calculation there.
RisultatoRls1Globale Rls1GlobaleSuper(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t inizio,
                                      std::int32_t fine, int livello,
                                      const std::function<void(double)>& avanzamento = {},
                                      const std::function<bool()>& stop = {});

} // namespace stats
