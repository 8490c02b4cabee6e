// The backup copies the reset reads before it puts them over the archives ("Backup/Estrazioni.ind"
// with its year index "Backup/anni.ind", "Backup/SuperEnalotto.ind"), checked as the reset checks
// them, whatever they hold. The first byte of the input says how many records of 12 bytes at its
// end are the year index (0: none beside the copy); the rest is the copy, read as either game's.
#include "Cartella.h"

#include "common/ControlloArchivi.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view testo = fuzz::Testo(data, size);
    std::string anni;
    bool conAnni = false;
    if (!testo.empty()) {
        const std::size_t indice = std::min<std::size_t>(static_cast<std::uint8_t>(testo.front()) % 8 * 12, testo.size() - 1);
        testo.remove_prefix(1);
        conAnni = indice > 0;
        anni = std::string(testo.substr(testo.size() - indice));
        testo.remove_suffix(indice);
    }
    fuzz::ComeUnaFinestra([&] {
        common::DannoCopiaArchivio(testo, false, conAnni ? &anni : nullptr);
        common::DannoCopiaArchivio(testo, true);
    });
    return 0;
}
