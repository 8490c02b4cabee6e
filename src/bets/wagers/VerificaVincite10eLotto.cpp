/*
 * Turns a bet's count of drawn numbers into a prize by looking it up in a fixed table.
 * VerificaGiocate10eLotto counts the matches of each bet, Punti10eLotto turns that count into a
 * name and a multiplier, and a bet with no prize leaves no row. Nothing is kept between calls, so
 * the result depends only on the arguments.
 */
#include "common/SoloCalcolo.h"
#include "bets/wagers/VerificaVincite10eLotto.h"

#include <algorithm>

namespace bets {

namespace {

// The public prize table of the 10eLotto played on the Lotto draw, without the Oro and
// Doppio Oro extras: euro won for 1 euro staked, by numbers played (row) and numbers
// matched (column). 0 is no prize.
constexpr std::int32_t TabellaPremi10eLotto[11][11] = {
    //  0  1   2   3   4    5    6     7     8       9        10 matched
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                 // no numbers
    {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},                 // 1 played
    {0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0},                // 2
    {0, 0, 2, 45, 0, 0, 0, 0, 0, 0, 0},                // 3
    {0, 0, 1, 10, 90, 0, 0, 0, 0, 0, 0},               // 4
    {0, 0, 1, 4, 15, 140, 0, 0, 0, 0, 0},              // 5
    {0, 0, 0, 2, 10, 100, 1000, 0, 0, 0, 0},           // 6
    {1, 0, 0, 0, 4, 40, 400, 1600, 0, 0, 0},           // 7
    {1, 0, 0, 0, 0, 20, 200, 800, 10000, 0, 0},        // 8
    {2, 0, 0, 0, 0, 10, 40, 400, 2000, 100000, 0},     // 9
    {2, 0, 0, 0, 0, 5, 15, 150, 1000, 20000, 1000000}, // 10
};

constexpr const char* NomiPunti[11] = {"Zero", "Uno",   "Due",  "Tre",  "Quattro", "Cinque",
                                       "Sei",  "Sette", "Otto", "Nove", "Dieci"};

} // namespace

// The range check comes first because both arguments index the 11 by 11 table. With 8 played and 0
// matched the table gives 1, so the result is "Zero" with multiplier 1; with 7 played and 3
// matched it gives 0, so there is no result.
std::optional<Punti> Punti10eLotto(int giocati, int presi) {
    if (giocati < 1 || giocati > 10 || presi < 0 || presi > giocati) return std::nullopt;
    const std::int32_t moltiplicatore = TabellaPremi10eLotto[giocati][presi];
    if (moltiplicatore == 0) return std::nullopt;
    return Punti{NomiPunti[presi], moltiplicatore};
}

std::vector<RigaVincita10eLotto> VerificaGiocate10eLotto(std::span<const Giocata10eLotto> giocate,
                                                        const std::array<std::int32_t, 21>& numeri) {
    std::vector<RigaVincita10eLotto> righe;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        int presi = 0;
        // The search starts at entry 1 because entry 0 of the array is not a drawn number. A
        // number listed twice in the bet counts twice.
        for (int x : giocate[i].Numeri)
            presi += std::find(numeri.begin() + 1, numeri.end(), x) != numeri.end() ? 1 : 0;
        const auto punti = Punti10eLotto(static_cast<int>(giocate[i].Numeri.size()), presi);
        if (!punti) continue;
        const Importo posta = giocate[i].Posta;
        // Losing bets are skipped, so the row carries the bet's own position, counted from 1, and
        // not the row's.
        righe.push_back({static_cast<std::int32_t>(i + 1), punti->Descrizione,
                         posta * punti->Moltiplicatore});
    }
    return righe;
}

} // namespace bets
