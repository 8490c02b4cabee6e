// The table of the orthogonal systems "Sistemi/Ortogonali.ini", read for every count
// of numbers and for counts outside the table.
#include "Cartella.h"

#include "bets/systems/SistemiOrtogonali.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = fuzz::Scrivi("Sistemi/Ortogonali.ini", fuzz::Testo(data, size));
    for (int n = bets::MinNumeriOrtogonale - 1; n <= bets::MaxNumeriOrtogonale + 1; ++n) {
        std::string errore;
        bets::LeggiTabellaOrtogonali(file, n, errore);
    }
    return 0;
}
