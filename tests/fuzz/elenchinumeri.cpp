// The lists of chosen numbers the statistics windows hand over to the system builders
// ("Datiutente/Frequenze.dat", "Ritardi.dat", "Simpatici.dat") as the builders read them,
// whatever they hold, with none, one or two date lines.
#include "Cartella.h"

#include "common/ElencoNumeriDat.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(fuzz::Cartella() / "Datiutente");
    fuzz::Scrivi("Datiutente/Frequenze.dat", fuzz::Testo(data, size));
    for (int righeData : {0, 1, 2}) {
        fuzz::ComeUnaFinestra([&] {
            common::ElencoNumeriDat elenco;
            if (common::LeggiElencoNumeri(common::FileFrequenze, righeData, elenco))
                common::DescriviElencoNumeri(elenco);
        });
    }
    return 0;
}
