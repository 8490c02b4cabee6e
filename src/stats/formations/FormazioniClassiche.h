#pragma once
// The classic formations of the 10eLotto: the fixed groups of each kind (decine naturali
// and cabalistiche, figure, controfigure, cadenze, cifre pure and impure, radicali) and,
// group by group, the current delay, the longest past delay and the frequency of a sorte,
// a sorte s meaning exactly s of the group's numbers among the twenty of a draw.
#include "stats/games/EstrazioniGioco.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stats {

// By the index of the kind's option button; 0 is the search of chosen numbers.
enum class TipoFormazioneClassica {
    Scelti = 0, DecinaNaturale, DecinaCabalistica, Figura, Controfigura, Cadenza, CifraPura, CifraImpura, Radicali
};

// The group texts of a kind by label 0 to 10 ("" for a label the kind leaves empty):
// each number right-aligned in two characters, joined by ".".
std::array<std::string, 11> GruppiFormazione(TipoFormazioneClassica tipo);
// The numbers of a group text, read two characters every third from the first.
std::vector<int> NumeriDelGruppo(const std::string& testo);
// Whether the sorte can be asked of the kind: not 10 of groups of nine numbers or fewer,
// not 5 or more of the radicali.
bool SorteConsentita(TipoFormazioneClassica tipo, int sorte);

struct StatisticaGruppo {
    std::int32_t Ritardo = 0;  // valid draws after the last draw with exactly sorte hits
    std::int32_t Storico = 0;  // the longest run before one of them (before the first included)
    std::int32_t Frequenza = 0;
};

// The statistics of one group over the valid draws inizio..fine of the archive.
StatisticaGruppo StatisticaFormazione(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                      const std::vector<int>& gruppo, int sorte);

} // namespace stats
