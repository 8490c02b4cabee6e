#pragma once
// The stored plays of the method: the list of a period and the check of one play against
// the ten draws that followed its forecast draw, for single numbers.
#include "forecast/scoring/FileKestrel.h"
#include "forecast/scoring/Kestrel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace forecast {

struct RigaGiocata {
    std::int32_t Record = 0; // from 1
    std::string Data;        // the forecast date as stored
    int Ruota = 0;           // Lotto wheel 1..10, 0 on the other games
    std::string Numeri;      // "12.45.7 "
};

// The stored plays whose forecast date lies in dal..al (date serials, both included), in
// record order; blanked and foreign records are passed over.
std::vector<RigaGiocata> ElencaGiocate(GiocoKestrel gioco, const std::vector<RecordGiocataMetodo>& giocate,
                                       std::int32_t dal, std::int32_t al);

// The outcome lines of a play over the ten draws after its forecast draw: " 3' Colpo : 12-45 "
// for a colpo with hits among its first spoglio numbers, and "  " with " Previsione in
// corso..." when the archive ends first. estrazione(d) gives draw d, ultima the newest draw.
std::vector<std::string> VerificaGiocata(const RecordGiocataMetodo& giocata, int spoglio, std::int32_t ultima,
                                         const std::function<EstrazioneKestrel(std::int32_t)>& estrazione);

} // namespace forecast
