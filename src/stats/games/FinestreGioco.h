#pragma once
// What the windows of the SuperEnalotto and 10eLotto statistics take alike from the
// program: the draws of their game under the current restrictions, and their bet window.
#include "stats/games/EstrazioniGioco.h"

namespace stats {

// The archive of the game as loaded, with the restrictions in force.
ArchivioGioco ArchivioCorrente(Gioco gioco, TipoSuper parte = TipoSuper::Sestina);
// "Gioca": the bet window of the game, shown without owner and without numbers.
void MostraGiocateGioco(Gioco gioco);

} // namespace stats
