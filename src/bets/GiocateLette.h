#pragma once
// The stored bets and prize table as the verification windows read them: the records of
// a bet file turned into the bets the checks take and the rows their lists show.
#include "bets/Progressione.h"
#include "bets/modCalcoloCombinazioni.h"
#include "bets/VerificaVincite.h"
#include "bets/VerificaVincite10eLotto.h"
#include "bets/VerificaVinciteSuper.h"

#include <string>
#include <string_view>
#include <vector>

namespace bets {

// Lotto bets (*.gio): the bets and the sixteen cells of each bet list row.
std::vector<GiocataLotto> GiocateLotto(std::string_view bytes);
std::vector<std::vector<std::string>> RigheElencoLotto(std::string_view bytes);
inline constexpr std::size_t LunghezzaGiocataLotto = 118;
// Record 1's wheels are eleven "0"/"1" characters.
bool GiocateLottoValide(std::string_view bytes);
// The numbers of each bet, ten places.
std::vector<std::array<std::uint8_t, 10>> NumeriGiocateLotto(std::string_view bytes);

// SuperEnalotto bets (*.gis).
inline constexpr std::size_t LunghezzaGiocataSuper = 22;
std::vector<GiocataSuper> GiocateSuper(std::string_view bytes);

// 10eLotto bets (*.gi1).
inline constexpr std::size_t LunghezzaGiocata10eLotto = 15;
std::vector<Giocata10eLotto> Giocate10eLotto(std::string_view bytes);

// The prize table "\Dati\Premio.ind": opened by the windows that price wins. False (after
// the message "Archivio PREMIO.IND mancante") when it is missing or empty.
bool ApriVincite(std::string& bytes);
// Field k (1..7) of record n (1..11); "" beyond the file.
std::string CampoPremio(std::string_view bytes, int record, int campo);
TabellaPremiLotto TabellaPremiVerifica(std::string_view bytes);
TabellaPremiProgressione TabellaPremiProgressioni(std::string_view bytes);

// The amount in a fixed-width field with Italian grouping (until the shared one lands).

// Two-character numbers joined by ".": " 5.12.90".
std::string TestoNumeri(const std::vector<std::int16_t>& numeri);

} // namespace bets
