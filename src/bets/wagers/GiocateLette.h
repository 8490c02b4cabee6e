#pragma once
// The stored bets as the verification windows read them: a bet file turned into the bets
// the checks take and the rows their lists show. A file that is not a whole number of
// records is told to the user and left untouched.
#include "bets/wagers/VerificaVincite.h"
#include "bets/wagers/VerificaVincite10eLotto.h"
#include "bets/wagers/VerificaVinciteSuper.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

// 0 empty (or missing), 1 bets read, 2 not valid or unreadable: nothing read.
struct ElencoGiocate {
    int Risultato = 0;
    std::vector<std::vector<std::string>> Righe; // the cells of each bet list row
};

struct ElencoLotto : ElencoGiocate {
    std::vector<GiocataLotto> Giocate;
    std::vector<std::array<std::uint8_t, 10>> Numeri; // each bet's number bytes
};
// Rows: N., Numeri, CodiceRuote, Ruote, Totale, Estratto, Ambetto, Ambo .. Cinquina, 1' .. 5' Estratto.
// avvisa: tell the user about a file that is not valid.
ElencoLotto ElencoGiocateLotto(const std::string& percorso, bool avvisa = true);

struct ElencoSuper : ElencoGiocate {
    std::vector<GiocataSuper> Giocate;
};
// Rows: N., Pannello A, Pannello B, Super A, Super B ("-" for none).
ElencoSuper ElencoGiocateSuper(const std::string& percorso);

struct Elenco10eLotto : ElencoGiocate {
    std::vector<Giocata10eLotto> Giocate;
};
// Rows: N., Numeri, Importo (the stake field as stored).
Elenco10eLotto ElencoGiocate10eLotto(const std::string& percorso, bool avvisa = true);

// A stake cell of the lists: the amount it holds, 0 when none.
Importo ImportoCella(std::string_view testo);

} // namespace bets
