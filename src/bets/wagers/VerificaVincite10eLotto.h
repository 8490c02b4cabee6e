#pragma once
// The check of 10eLotto bets against one draw's twenty numbers: the bets that win, with
// their points and prize by the game's prize table for the count of numbers played.
#include "bets/slips/Importo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

struct Giocata10eLotto {
    std::vector<int> Numeri; // the numbers above 0
    Importo Posta;           // 0 when the stored text holds no amount
};

// "Zero" .. "Dieci" and the multiplier of the stake for a bet of `giocati` numbers (1 to 10)
// with `presi` of them drawn; nothing when that count of matches wins no prize.
struct Punti {
    std::string Descrizione;
    std::int32_t Moltiplicatore = 0;
};
std::optional<Punti> Punti10eLotto(int giocati, int presi);

struct RigaVincita10eLotto {
    std::int32_t Giocata = 0; // the bet's record number
    std::string Punti;
    Importo Vincita; // 0 shows "-"
};

// numeri: the twenty numbers of the draw (entries 1..20 of the context's array).
std::vector<RigaVincita10eLotto> VerificaGiocate10eLotto(std::span<const Giocata10eLotto> giocate,
                                                        const std::array<std::int32_t, 21>& numeri);

} // namespace bets
