#pragma once
// The scores of a set of chosen numbers in the 10eLotto draws of a period: how many of
// them each draw's twenty numbers hold, the draws that reach a minimum score, and the
// frequency, delay and historical delay of every score 0 to 10. The SuperEnalotto form
// scores the six numbers of a draw, with the jolly for "Cinque + 1", and counts the
// categories Uno to Sei over the listed draws.
#include "stats/games/EstrazioniGioco.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

// One 10eLotto draw as derived from its Lotto draw: the Lotto index and the twenty numbers
// in ascending order. The draws that can't be derived or that the restrictions refuse are
// left out.
struct Estrazione10eLotto {
    std::int32_t Indice = 0;
    std::array<int, 20> Numeri{};
};

struct RigaRicerca10eLotto {
    std::int32_t Indice = 0;
    std::array<int, 20> Numeri{};
    std::array<bool, 20> Colpito{}; // the chosen numbers among them
    int Punteggio = 0;
};

struct RisultatoRicerca10eLotto {
    std::int32_t Analizzate = 0;
    // By score 0 to 10 (eleven hits or more count as ten). A score never reached has the
    // delay and the historical delay of every analysed draw.
    std::array<std::int32_t, 11> Frequenza{}, Ritardo{}, RitardoStorico{};
    std::vector<RigaRicerca10eLotto> Righe; // the draws scoring at least the minimum, in draw order
};

RisultatoRicerca10eLotto CercaNumeri10eLotto(std::span<const Estrazione10eLotto> estrazioni,
                                             const std::vector<int>& scelti, int minimo);
// The same over the 10eLotto draws of inizio..fine of the archive (a 10eLotto one). At every
// 50th draw index avanzamento, when given, is told how far it is from inizio, and then stop
// is asked: a true answer ends the search there, with nothing analysed.
RisultatoRicerca10eLotto CercaNumeri10eLotto(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                             const std::vector<int>& scelti, int minimo,
                                             const std::function<void(std::int32_t)>& avanzamento = {},
                                             const std::function<bool()>& stop = {});

// The SuperEnalotto categories, by index: 1 Uno .. 6 Sei, 7 Cinque + 1.
constexpr int CategorieSuper = 7;

struct RigaRicercaSuper {
    std::int32_t Indice = 0;
    std::array<int, 6> Numeri{};     // in the record's order
    std::array<bool, 6> Colpito{};   // the chosen numbers among them
    int Jolly = 0;
    bool CinquePiuUno = false;       // five chosen and the jolly chosen
    std::int32_t Progressivo = 0;
    std::int32_t Ritardo = 0;        // analysed draws since the row before
};

struct RisultatoRicercaSuper {
    std::int32_t Analizzate = 0;
    // By category 1..7; element 0 unused. Only listed draws update them.
    std::array<std::int32_t, 8> Uscite{}, UltimaUscita{}, RitardoMassimo{};
    std::vector<RigaRicercaSuper> Righe;
};

// Over the valid draws inizio..fine (restrictions on dates; draws missing a number are
// passed over and count nowhere): the draws with at least minimo (1..6) of the chosen
// numbers among their six. avanzamento and stop as for the 10eLotto.
RisultatoRicercaSuper CercaNumeriSuper(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                       const std::vector<int>& scelti, int minimo,
                                       const std::function<void(std::int32_t)>& avanzamento = {},
                                       const std::function<bool()>& stop = {});

// The statistics panel of one category (count, maximum delay, current delay) as the
// window writes it, for k chosen numbers and the minimum category.
std::array<std::string, 3> StatisticaCategoriaSuper(const RisultatoRicercaSuper& r, int categoria, int k, int minimo);

} // namespace stats
