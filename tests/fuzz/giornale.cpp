// The journal "Giornale.dat" as the start and every journalled write read it, whatever it
// holds: in a folder of its own holding the files a change of the archives names (the file,
// its temporary, its copy), beside a file outside that folder which no journal may touch.
#include "Cartella.h"

#include "common/Giornale.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {
std::string Contenuto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto cartella = fuzz::Cartella() / "Giornale";
    std::error_code ec;
    // What the last input completed, kept or left is gone: every input finds the same folder.
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella / "Sotto");
    fuzz::Scrivi("Fuori.dat", "fuori");
    fuzz::Scrivi("Giornale/Estrazioni.ind", "vecchio");
    fuzz::Scrivi("Giornale/.Estrazioni.ind.tmp-ABCDEF", "nuovo");
    fuzz::Scrivi("Giornale/anni.ind", "anni");
    fuzz::Scrivi("Giornale/.anni.ind.tmp-GHIJKL", "anni nuovi");
    fuzz::Scrivi("Giornale/Sotto/Premio.ind", "premio");
    const auto giornale = fuzz::Scrivi("Giornale/Giornale.dat", fuzz::Testo(data, size));
    std::string rifiuto;
    fuzz::ComeUnaFinestra([&] { common::CompletaGiornale(giornale, &rifiuto); });
    // Whatever it names, a journal reaches nothing outside its own folder.
    if (Contenuto(fuzz::Cartella() / "Fuori.dat") != "fuori") std::abort();
    return 0;
}
