// The text list of formations that "Verifica sfaldamenti" follows, as its window reads it,
// whatever it holds: a list it takes holds whole formations of numbers from 1 up, none of them
// twice in a formation, one entry each, and never more than the bound of formations.
#include "Cartella.h"

#include "bets/wagers/SpoglioEstrazioni.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool troppe = false;
    const auto lista = bets::LeggiListaFormazioniTesto(fuzz::Testo(data, size), &troppe);
    if (!lista) return 0;
    if (troppe || lista->NumeriPerFormazione < 1 || lista->Quante() > bets::MassimoFormazioniTesto ||
        lista->Numeri.size() != lista->Quante() * static_cast<std::size_t>(lista->NumeriPerFormazione) ||
        lista->Voci.size() != lista->Quante())
        std::abort();
    for (std::size_t f = 0; f < lista->Quante(); ++f) {
        const auto formazione = lista->Formazione(f);
        for (std::size_t i = 0; i < formazione.size(); ++i)
            if (formazione[i] < 1 || std::find(formazione.begin(), formazione.begin() + static_cast<std::ptrdiff_t>(i),
                                               formazione[i]) != formazione.begin() + static_cast<std::ptrdiff_t>(i))
                std::abort();
        // What a draw's wheel makes of it: no more pairs than the wheel's five numbers.
        const std::uint8_t ruota[5] = {formazione[0] <= 90 ? static_cast<std::uint8_t>(formazione[0]) : std::uint8_t{1},
                                       2, 3, 4, 90};
        if (bets::Colpiti(std::span<const std::uint8_t, 5>(ruota, 5), formazione) > 5) std::abort();
    }
    return 0;
}
