#pragma once
// The determined spaces of the Lotto numbers. For one number the ten wheels Bari to
// Venezia are ranked by the number's current delay on each, greatest first: space 1 is
// the wheel where it has been missing longest, space 10 the one where it came out last.
// A space carries its own delay (RS): the draws since the number last came out on the
// wheel that held that space at that moment. Nazionale takes no part.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

inline constexpr int RuoteSpazi = 10;
// Start draw of the historical maxima, whatever the positions chosen.
inline constexpr std::int32_t InizioMassimiStorici = 4123;

// Draws before the end draw that the table is built over: fewer positions need longer.
// 1 position 1500, 2 1250, 3 1000, 4 750, 5 300.
std::int32_t LunghezzaFinestraSpazi(int posizioni);

struct SpazioNumero {
    std::int32_t RitardoSpazio = 0; // RS
    int Ruota = 0;                  // the wheel 1..10 holding the space
};

struct TabellaSpazi {
    // RitardoRuota[w][n]: current delay of number n on wheel w (1..10), in the draws the wheel
    // drew; 0 on a wheel that never drew.
    std::array<std::array<std::int32_t, 91>, RuoteSpazi + 1> RitardoRuota{};
    // Spazi[n][s]: number 1..90, space 1..10. For each number the wheels of spaces 1..10
    // are the ten wheels, each once, by that number's delay, greatest first.
    std::array<std::array<SpazioNumero, RuoteSpazi + 1>, 91> Spazi{};
    // RC of number n in space s: its delay on the wheel holding the space now.
    std::int32_t RitardoCorrente(int n, int s) const {
        return RitardoRuota[static_cast<std::size_t>(Spazi[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)].Ruota)]
                           [static_cast<std::size_t>(n)];
    }
};

// After each draw that took part in a historical run: the greatest RS of the table, the
// first cell reaching it (numbers ascending, then spaces), and that draw.
struct CandidatoStorico {
    std::int32_t Valore = 0;
    std::int32_t Estrazione = 0;
    int Numero = 0;
    int Spazio = 0;
};

struct RisultatoSpazi {
    TabellaSpazi Tabella;
    std::vector<CandidatoStorico> Candidati; // historical runs only, in draw order
    int Partecipanti = 0;                    // draws after the start that took part
    bool Interrotta = false;                 // stopped before the end draw
};

// The table at draw fine, built from draw inizio (1 <= inizio < fine <= archive size):
// the current delays at inizio read backwards, then every draw after it applied in turn.
// posizioni[p] (p = 1..5) are the positions read. Draws refused by the draw
// restrictions of filtro are skipped, and so is a draw none of the ten wheels drew. A draw takes
// part where one of them drew; each wheel's current delays count only the draws it drew, so a
// wheel that did not draw in it keeps its delays, and each number's spaces are kept in order
// of its delays (equal delays in the order they had). storici collects a candidate after every draw that took part. avanzamento, when
// given, is told c - inizio at every 50th draw; stop, when given, is asked there too, and a
// true answer ends the walk marked Interrotta.
RisultatoSpazi CalcolaSpaziDeterminati(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                                       std::int32_t fine, const std::array<bool, 6>& posizioni, bool storici,
                                       const common::Filtro& filtro,
                                       const std::function<void(std::int32_t)>& avanzamento = {},
                                       const std::function<bool()>& stop = {});

// The greatest RS of the table (0 at least) and every cell holding it, numbers ascending
// then spaces ascending.
struct CellaSpazio {
    int Numero = 0;
    int Spazio = 0;
};
struct MassimoSpazi {
    std::int32_t Valore = 0;
    std::vector<CellaSpazio> Celle;
};
MassimoSpazi MassimoRitardoSpazio(const TabellaSpazi& t);

// "Max RS : n. 45, S3 (BA) = 123", one "n. .., S.. (..)" per cell joined by " - ".
// sigle are the wheel codes by wheel index.
std::string TestoMassimoSpazi(const TabellaSpazi& t, const MassimoSpazi& m, const std::array<std::string, 12>& sigle);

// One entry of the historical list and the draw it was reached at.
struct VoceStorica {
    std::string Testo; // "Rit di spazio  123 il dd/mm/yyyy - n. 45 S  3 "
    std::int32_t Estrazione = 0;
};
// The historical list: candidates by value, greatest first, equal values latest draw
// first; a candidate is left out when an entry already listed for the same number and
// space lies less than 1000 days after it (or before it). At most eleven entries.
std::vector<VoceStorica> ElencoMassimiStorici(std::span<const common::RecordEstrazione> archivio,
                                               const std::vector<CandidatoStorico>& candidati);

} // namespace stats
