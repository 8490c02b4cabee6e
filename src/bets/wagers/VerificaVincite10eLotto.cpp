#include "bets/wagers/VerificaVincite10eLotto.h"

#include <algorithm>

namespace bets {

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
        for (int x : giocate[i].Numeri)
            presi += std::find(numeri.begin() + 1, numeri.end(), x) != numeri.end() ? 1 : 0;
        const auto punti = Punti10eLotto(presi);
        if (!punti) continue;
        const Importo posta = giocate[i].Posta;
        righe.push_back({static_cast<std::int32_t>(i + 1), punti->Descrizione,
                         Importo::Unita(posta.Unita() * punti->Moltiplicatore)});
    }
    return righe;
}

} // namespace bets
