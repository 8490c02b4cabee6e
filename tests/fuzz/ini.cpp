// The settings file: whatever it holds, reading keys and writing one back never fails,
// and a key just written reads back as written.
#include "Cartella.h"

#include "common/clsIni.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = fuzz::Scrivi("IniFile/Prova.ini", fuzz::Testo(data, size));
    common::clsIni ini;
    ini.FileName(file.string());
    for (const char* sezione : {"Options", "Forms", "", "options", "[x]"}) {
        ini.ApplicationKey(sezione);
        for (const char* chiave : {"Url", "Gioco", "", "=", "Show Tips at Startup"}) ini.GetValue(chiave, "d");
    }
    ini.ApplicationKey("Options");
    if (ini.SetValue("Prova", "valore 1") && ini.GetValue("Prova", "") != "valore 1") {
        std::fprintf(stderr, "the key written does not read back\n");
        std::abort();
    }
    ini.SetValue("Gioco", std::nullopt);
    ini.GetValue("Gioco", "");
    return 0;
}
