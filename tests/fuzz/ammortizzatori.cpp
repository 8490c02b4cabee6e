// The shock-absorber tables "Tabelle/..." as their window examines and reads them, whatever
// they hold: a table found ready has a whole number of records, every one of them read.
#include "Cartella.h"

#include "forecast/methods/TabelleAmmortizzatori.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace forecast::ammortizzatori;
    // Scrivi opens a file but makes no folder, and Cartella does not create this one.
    std::filesystem::create_directories(fuzz::Cartella() / "Tabelle");
    for (bool nazionale : {false, true}) {
        const auto file = PercorsoTabella(fuzz::Cartella(), nazionale);
        // Scrivi puts the program folder in front of its argument, so the full path is cut back to
        // a relative one.
        fuzz::Scrivi(std::filesystem::relative(file, fuzz::Cartella()).string(), fuzz::Testo(data, size));
        fuzz::ComeUnaFinestra([&] {
            const InfoTabella info = EsaminaTabella(file);
            std::vector<RecordAmmortizzatori> record;
            if (!LeggiTabella(file, record)) return;
            // The division drops an incomplete record at the end: a file of two and a half records
            // must give two. The abort is no exception, so ComeUnaFinestra cannot swallow it.
            if (record.size() != size / LunghezzaRecord) std::abort();
            // Such a leftover is allowed only while the table is not reported as Pronta. The sign
            // is tested before the cast, which would turn a negative count into a huge one.
            if (info.Stato == StatoTabella::Pronta && (size % LunghezzaRecord != 0 || info.Record < 0 ||
                                                       static_cast<std::size_t>(info.Record) != record.size()))
                std::abort();
            // The values are dropped: what counts is that each field can be read from arbitrary
            // bytes, within the width given by its sizeof.
            for (const RecordAmmortizzatori& r : record) {
                ValoreCampo(r.NumeroEstrazione, sizeof r.NumeroEstrazione);
                for (const RigaAmmortizzatori& riga : r.Posizioni) {
                    ValoreCampo(riga.RPD, sizeof riga.RPD);
                    ValoreCampo(riga.RitardoCronologico, sizeof riga.RitardoCronologico);
                    ValoreCampo(riga.NumeroRuota, sizeof riga.NumeroRuota);
                    for (const auto& n : riga.NumeriCapolista) ValoreCampo(n, sizeof n);
                    ValoreCampo(riga.ScalaA, sizeof riga.ScalaA);
                    ValoreCampo(riga.ScalaB, sizeof riga.ScalaB);
                }
            }
        });
    }
    return 0;
}
