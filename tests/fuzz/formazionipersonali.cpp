// The personal formations "Datiutente/FormazioniPersonali.ind" as the editor and the
// analysis windows read them, whatever the file holds: every formation named lists its
// elements, and the numbers of an element are read from its text.
#include "Cartella.h"

#include "common/FormazioniPersonali.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(fuzz::Cartella() / "Datiutente");
    fuzz::Scrivi("Datiutente/FormazioniPersonali.ind", fuzz::Testo(data, size));
    std::vector<common::RigaFormazione> righe;
    common::ContenutoLetto letto;
    fuzz::ComeUnaFinestra([&] { common::LeggiFormazioniPersonali(righe, &letto); });
    if (righe.size() > size / 33) std::abort();
    common::OrdinaPerNome(righe);
    for (const std::string& nome : common::NomiFormazioni(righe))
        if (common::ElementiFormazione(righe, nome).empty()) std::abort();
    for (const std::string& nome : common::NomiFormazioniScritte(righe))
        if (common::ElementiFormazione(righe, nome).empty()) std::abort();
    for (const common::RigaFormazione& r : righe) common::NumeriDaTesto(r.Numeri);
    righe.clear();
    fuzz::ComeUnaFinestra([&] { common::ApriFormazioniPersonali(righe); });
    return 0;
}
