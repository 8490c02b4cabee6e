// The ambi table "Dati/Datiambi.dat": a table it accepts holds only ambi of two
// different numbers 1..90, the smaller first, in each section's count.
#include "Cartella.h"

#include "stats/delays/TabellaAmbi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string errore;
    auto tabella = stats::TabellaAmbi::Leggi(fuzz::Testo(data, size), &errore);
    if (!tabella) return 0;
    for (auto sezione : {stats::SezioneAmbi::Vertibili, stats::SezioneAmbi::Simmetrici,
                         stats::SezioneAmbi::Complementari, stats::SezioneAmbi::Distanza45}) {
        const auto& ambi = tabella->Sezione(sezione);
        if (static_cast<int>(ambi.size()) != stats::Descrizione(sezione).Ambi) std::abort();
        for (const auto& a : ambi)
            if (a.Primo < 1 || a.Secondo > 90 || a.Primo >= a.Secondo) std::abort();
    }
    return 0;
}
