/*
 * Works out what each 10eLotto bet wins against one draw. VerificaGiocate10eLotto counts the
 * numbers hit, Punti10eLotto turns the count into a description and a multiplier, and the stake
 * parsed by ImportoGiocata10eLotto is multiplied by it. Amounts are whole ten-thousandths, so no
 * rounding enters.
 */
#include "bets/VerificaVincite10eLotto.h"

#include "vb/vb.h"

#include <algorithm>

namespace bets {

// "1,50" gives 1 and 50, padded to 5000, so 15000 units. Decimals after the fourth are dropped,
// and a second comma or text without digits gives the default amount.
Importo ImportoGiocata10eLotto(std::string_view testo) {
    const std::string t = vb::Trim(testo);
    std::int64_t intero = 0, decimi = 0;
    int cifreDecimali = 0;
    bool virgola = false, cifre = false;
    for (char c : t) {
        if (c == ',' && !virgola) {
            virgola = true;
        } else if (c >= '0' && c <= '9') {
            cifre = true;
            if (!virgola) {
                // Tested before each further digit, this keeps the whole part small enough for the
                // later product by 10000 to fit in 64 bits.
                if (intero > 100000000) return Importo();
                intero = intero * 10 + (c - '0');
            } else if (cifreDecimali < 4) {
                decimi = decimi * 10 + (c - '0');
                ++cifreDecimali;
            }
        } else {
            return Importo(); // "-", blanks inside, letters: no amount
        }
    }
    if (!cifre) return Importo();
    while (cifreDecimali++ < 4) decimi *= 10;
    return Importo::Unita(intero * 10000 + decimi);
}

// One to four hits win nothing and have no entry, while zero hits do pay.
std::optional<Punti> Punti10eLotto(int presi) {
    switch (presi) {
    case 0: return Punti{"Zero", 2};
    case 5: return Punti{"Cinque", 5};
    case 6: return Punti{"Sei", 15};
    case 7: return Punti{"Sette", 100};
    case 8: return Punti{"Otto", 1000};
    case 9: return Punti{"Nove", 30000};
    case 10: return Punti{"Dieci", 500000};
    default: return std::nullopt;
    }
}

std::vector<RigaVincita10eLotto> VerificaGiocate10eLotto(std::span<const Giocata10eLotto> giocate,
                                                        const std::array<std::int32_t, 21>& numeri) {
    std::vector<RigaVincita10eLotto> righe;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        int presi = 0;
        // The drawn numbers start at index 1, so the search skips element 0.
        for (std::int16_t x : giocate[i].Numeri)
            presi += std::find(numeri.begin() + 1, numeri.end(), x) != numeri.end() ? 1 : 0;
        const auto punti = Punti10eLotto(presi);
        if (!punti) continue;
        const Importo posta = ImportoGiocata10eLotto(giocate[i].Importo);
        // The bet's number counts from 1 over the whole file, so it still matches the bet list
        // when losing bets are left out. A stake of 1,00 with six hits gives 10000 * 15 = 150000
        // units, that is 15,00.
        righe.push_back({static_cast<std::int32_t>(i + 1), punti->Descrizione,
                         Importo::Unita(posta.Unita() * punti->Moltiplicatore)});
    }
    return righe;
}

} // namespace bets
