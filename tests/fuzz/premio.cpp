// The prize table "Dati/Premio.ind" as the pricing windows read it.
#include "Cartella.h"

#include "bets/wagers/Premio.h"
#include "bets/wagers/PremiLetti.h"

// A table or a prize value that the input makes odd only has to be read without failing; no result
// is checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = fuzz::Scrivi("Dati/Premio.ind", fuzz::Testo(data, size));
    fuzz::ComeUnaFinestra([&] {
        if (auto t = bets::LeggiPremio(file)) {
            // Both ranges start at zero, so 12 by 7, 84 pairs, are asked of each table read.
            for (int numeri = 0; numeri <= 11; ++numeri)
                for (int sorte = 0; sorte <= 6; ++sorte) t->Premio(numeri, sorte);
            t->AliquotaTasse();
            t->ValoreFranchigia();
        }
    });
    fuzz::ComeUnaFinestra([] {
        if (bets::PremiDisponibili()) {
            bets::PremiVerifica();
            bets::PremiProgressioni();
        }
    });
    return 0;
}
