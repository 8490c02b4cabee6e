// The help texts of the Aurelan pack, "IniFile/Help.ini" of the program folder, read as its help
// window reads them for each of its topics and for keys no window asks, whatever the file holds.
#include "Cartella.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "forecast/isotopy/modAurelan.h"
#include "vb/vb.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(fuzz::Cartella() / "IniFile");
    fuzz::Scrivi("IniFile/Help.ini", fuzz::Testo(data, size));
    fuzz::ComeUnaFinestra([&] {
        std::string bytes;
        if (!common::LeggiFileIntero(common::PercorsoFile("\\IniFile\\Help.ini"), bytes)) return;
        const std::string testo = vb::TextFromFile(bytes);
        for (const char* chiave : {"[32]", "[34]", "[35]", "[44]", "[45]", "[", "", "[99]"})
            forecast::isotopy::LeggiArgomentoAiuto(testo, chiave);
    });
    return 0;
}
