// The formations file of the Metodo Quarnel "Formule/FormazioniQuarnelNew.txt": whatever
// it holds, the titles read are those before any refused one, every row of a block comes
// with a counter that never goes back, and the numbers taken from a formation are 1..90.
#include "Cartella.h"

#include "forecast/formationtables/FileFormazioni.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace forecast::quarnel;
    const auto righe = RigheFileFormazioni(fuzz::Testo(data, size));
    const TitoliLetti letti = LeggiTitoliFormazioni(righe);
    for (const TitoloFormazioni& t : letti.Titoli) {
        std::int32_t contatore = -1;
        const auto lista = LeggiBloccoFormazioni(righe, t.Etichetta, &contatore);
        std::int32_t precedente = 0;
        for (const RigaQuarnel& r : lista) {
            if (r.Contatore <= precedente || r.Contatore > contatore) std::abort();
            precedente = r.Contatore;
            if (!r.Selezionabile()) continue;
            if (r.Testo.size() < 4 || r.Elementi < 1) std::abort();
            for (int n : NumeriFormazione(r.Testo))
                if (n < 1 || n > 90) std::abort();
        }
        if (lista.empty() != (contatore == 0) && contatore == 0) std::abort();
    }
    return 0;
}
