// The note of temporaries "Temporanei.dat" as the start reads it, whatever it holds: beside
// it a temporary of a file, the file itself and a file outside the folder, which only a
// temporary named in a whole note may lose.
#include "Cartella.h"

#include "common/FileAtomico.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto cartella = fuzz::Cartella() / "Nota";
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella);
    fuzz::Scrivi("Fuori.dat", "fuori");
    fuzz::Scrivi("Nota/Elenco.txt", "elenco");
    fuzz::Scrivi("Nota/.Elenco.txt.tmp-ABCDEF", "elenco nuovo");
    const auto nota = fuzz::Scrivi("Nota/Temporanei.dat", fuzz::Testo(data, size));
    fuzz::ComeUnaFinestra([&] { common::RimuoviTemporaneiNotati(nota); });
    // Only temporaries go: the files they stand for stay whatever the note names.
    if (!std::filesystem::exists(cartella / "Elenco.txt") || !std::filesystem::exists(fuzz::Cartella() / "Fuori.dat"))
        std::abort();
    return 0;
}
