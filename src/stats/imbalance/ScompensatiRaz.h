#pragma once
// How far each Lotto number's recent rate of outings lies from the average one: looking
// back from the end draw until the number has come out N times on the chosen wheels, U
// outings over D counted draws give 18 x U / W - D to a whole number, W the number of
// chosen wheels (W outings in 18 draws being the average). A draw the restrictions
// refuse, or on which none of the chosen wheels drew, counts for nothing; a number out on
// two chosen wheels in one draw counts twice in U and once in D, so U may end past N.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct ConteggioUscite {
    std::int32_t Uscite = 0;               // U
    std::int32_t EstrazioniConUscita = 0;  // S: counted draws with at least one outing
    std::int32_t EstrazioniSenzaUscita = 0; // A: counted draws with none
};

// The imbalance from the counts of a scan on w chosen wheels (1..11). One wheel gives
// 17 x U - A, the same as 18 x U - D; more wheels work the quotient out in the steps of
// floating point that decide an exact half, rounded half to even.
std::int16_t ValoreScompenso(const ConteggioUscite& c, int w);

// The backward scan of number n from draw fine (1-based, within the archive) on the
// wheels ruote[1..11] (element 0 unused) until N outings are found or draw 1 is read.
ConteggioUscite ContaUscite(std::span<const common::RecordEstrazione> archivio, std::int32_t fine, int n,
                            std::int32_t volte, const std::array<bool, 12>& ruote, const common::Filtro& filtro);

// The imbalance of the 90 numbers (element 0 unused).
std::array<std::int16_t, 91> CalcolaScompensatiRaz(std::span<const common::RecordEstrazione> archivio,
                                                   std::int32_t fine, std::int32_t volte,
                                                   const std::array<bool, 12>& ruote, const common::Filtro& filtro);

// The groupings of the ten-by-ten table: 0 Decine, 1 Cadenze, 2 Figure, 3 Gemelli.
struct GruppoTabella {
    std::string Etichetta;  // the row's group label ("" for the gemelli)
    std::vector<int> Numeri; // the members, ascending, in consecutive cells from the first
};
// The table rows of the grouping, in table order (decine 0..8; cadenze 1..9 then 0;
// figure 1..9; the gemelli in one row); the header of the first column.
std::vector<GruppoTabella> GruppiTabellaScompensati(int formazione);
const char* IntestazioneGruppiScompensati(int formazione);

// A value's text: "+" in front of 0 or more ("+0", "+12"), the minus sign of a negative one.
std::string TestoScompenso(std::int64_t v);

} // namespace stats
