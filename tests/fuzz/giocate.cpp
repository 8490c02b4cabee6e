// The bet files of the three games as the verification windows list them. The first
// byte chooses the game, the rest is the file.
#include "Cartella.h"

#include "bets/wagers/GiocateLette.h"
#include "bets/wagers/RecordGiocataSuper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto file = fuzz::Testo(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        fuzz::ComeUnaFinestra([&] { bets::ElencoGiocateLotto(fuzz::Scrivi("Giocate/Prova.gio", file).string(), false); });
        break;
    case 1:
        fuzz::ComeUnaFinestra(
            [&] { bets::ElencoGiocate10eLotto(fuzz::Scrivi("Giocate/Prova.gi1", file).string(), false); });
        break;
    default:
        fuzz::ComeUnaFinestra([&] {
            auto percorso = fuzz::Scrivi("Giocate/Prova.gis", file);
            bets::LeggiGiocateSuper(percorso);
            bets::ElencoGiocateSuper(percorso.string());
        });
        break;
    }
    return 0;
}
