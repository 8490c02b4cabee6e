// The date lines of the lists of chosen numbers handed over to the system builders
// ("Datiutente/Frequenze.dat", "Ritardi.dat", "Simpatici.dat"), whatever they hold: each date
// the reader keeps is a calendar date, and a line that is none reads as nothing.
#include "Cartella.h"

#include "common/ElencoNumeriDat.h"
#include "vb/vb.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(fuzz::Cartella() / "Datiutente");
    // The input's lines after a wheels line: the date lines come first.
    fuzz::Scrivi("Datiutente/Ritardi.dat", "BA\r\n" + std::string(fuzz::Testo(data, size)));
    for (int righeData : {1, 2}) {
        fuzz::ComeUnaFinestra([&] {
            common::ElencoNumeriDat elenco;
            if (!common::LeggiElencoNumeri(common::FileRitardi, righeData, elenco)) return;
            if (static_cast<int>(elenco.Date.size()) > righeData) std::abort();
            for (const std::string& d : elenco.Date) {
                std::int32_t giorno = 0;
                if (!d.empty() && !vb::ParseData(vb::Trim(d), giorno)) std::abort();
            }
            common::DescriviElencoNumeri(elenco);
        });
    }
    return 0;
}
