// The saved lunghette "Lunghette/*.LZQ": whatever a file holds, a sound reading gives a wheel
// code, a mask of twelve flags, a draw index within the archive and texts within their limit;
// a refused one names a check of the file.
#include "Cartella.h"

#include "rational/lunghette/FileLunghette.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rational::lunghette;
    const std::string_view testo = fuzz::Testo(data, size);
    for (const ModoLettura modo : {ModoLettura::Apri, ModoLettura::Confronta}) {
        const LetturaLunghetta l = LeggiFileLunghetta(testo, modo, 12000);
        if (!l.Errore.empty()) {
            if (l.Errore.rfind("File incongruente! Caricamento impossibile (", 0) != 0) std::abort();
            continue;
        }
        const FileLunghetta& f = l.File;
        if (f.Sigla.size() != 2 || f.Maschera.size() != 12 || f.DataRicerca.size() > 10) std::abort();
        for (int n = 1; n <= 90; ++n) {
            const auto i = static_cast<std::size_t>(n);
            if (f.Testi.Omnia[i].size() > LunghezzaMassimaTesto || f.Testi.Tabulati[i].size() > LunghezzaMassimaTesto ||
                f.Testi.EstrattiOmnia[i].size() > LunghezzaMassimaTesto)
                std::abort();
        }
        const DatiLunghetta d = DatiDelFile(f, modo);
        if (modo == ModoLettura::Apri && !DataValida(d.DataTabulato)) std::abort();
        // What a sound file shows is written back whole.
        if (TestoFileLunghetta(f).empty()) std::abort();
    }
    return 0;
}
