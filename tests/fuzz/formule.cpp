// The formula files of the free searches ("Formule/Formule1.ind" to "Formule3.ind", and the
// single wheel's "Formule1Singola.ind" to "Formule3Singola.ind") as their windows read them,
// whatever they hold. The input is the three files one after the other, parted by a 0x1E
// byte; a file the input does not reach is missing. Every formula loaded is one the windows
// write: its numbers 1 to 90.
#include "Cartella.h"

#include "cyclometry/freesearch/RuotaSingola.h"
#include "cyclometry/shared/ArchivioFormule.h"
#include "cyclometry/shared/FormuleTesto.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cyclometry;
    const auto cartella = fuzz::Cartella() / "Formule";
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella);
    const std::string_view resto = fuzz::Testo(data, size);
    for (const FileFormule* set : {&FormuleMultiruota, &freesearch::FormuleSingola}) {
        std::string_view parti = resto;
        for (const char* nome : set->Nomi) {
            if (parti.data() == nullptr) break;
            const std::size_t fine = parti.find('\x1e');
            // The name under the program folder, as the program writes it: "\Formule\..." .
            std::string relativo = std::string(nome).substr(1);
            relativo[relativo.find('\\')] = '/';
            fuzz::Scrivi(relativo, parti.substr(0, fine));
            parti = fine == std::string_view::npos ? std::string_view() : parti.substr(fine + 1);
        }
        fuzz::ComeUnaFinestra([&] {
            const LetturaFormule lettura = LeggiFormule(fuzz::Cartella(), *set);
            for (const FormulaRicerca& f : lettura.Formule) {
                if (!FormulaValida(f)) continue;
                std::vector<int> numeri;
                for (const std::string* campo : {&f.NumeriDaCercare, &f.NumeriDaGiocare}) {
                    if (!NumeriCelle(*campo, numeri)) std::abort();
                    for (int n : numeri)
                        if (n < 1 || n > 90) std::abort();
                }
            }
        });
    }
    return 0;
}
