#include "Cartella.h"

#include "common/Context.h"
#include "common/Errore.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzz {

namespace {
ui::HeadlessPlatform& Piattaforma() {
    static ui::HeadlessPlatform platform;
    return platform;
}
} // namespace

const std::filesystem::path& Cartella() {
    static const std::filesystem::path cartella = [] {
        auto base = std::filesystem::temp_directory_path() / ("quintara-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(base / "Archivi");
        std::filesystem::create_directories(base / "Dati");
        std::filesystem::create_directories(base / "IniFile");
        std::filesystem::create_directories(base / "Sistemi");
        std::filesystem::create_directories(base / "Giocate");
        common::ResetContext();
        ui::app().Reset();
        ui::app().SetPlatform(&Piattaforma());
        // Messages are the readers' answers, not faults: they are let through silently.
        ui::app().SetErrorReporter([](const ui::HandlerError&) {});
        common::ctx().PercorsoApp = base;
        common::ctx().IniApp.FileName((base / "IniFile/Quintara11.ini").string());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Cartella(), ec);
        });
        return base;
    }();
    return cartella;
}

std::filesystem::path Scrivi(const std::string& relativo, std::string_view bytes) {
    auto file = Cartella() / relativo;
    // What the last input made the program say is forgotten: the run's memory stays flat.
    Piattaforma().ClearEvents();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

void ComeUnaFinestra(const std::function<void()>& lettura) {
    try {
        lettura();
    } catch (const ui::VbError&) {
        // The program's own refusal, shown to the user as a runtime error message.
    }
}

} // namespace fuzz
