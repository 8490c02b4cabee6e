/*
 * Holds the single shared state object and resolves data paths against its program folder. The
 * object is built on first use, and its constructor takes the folder from the environment or the
 * running executable.
 */
#include "common/Context.h"

#include "common/Lotto.h"

#include <cstdlib>
#include <memory>
#include <system_error>

namespace common {

namespace {
std::unique_ptr<Context>& Istanza() {
    static std::unique_ptr<Context> istanza;
    return istanza;
}
} // namespace

Context::Context()
    : PercorsoApp(PercorsoAppPredefinito()),
      NomiRuote{"Tutte     ", "Bari      ", "Cagliari  ", "Firenze   ", "Genova    ", "Milano    ",
                "Napoli    ", "Palermo   ", "Roma      ", "Torino    ", "Venezia   ", "Nazionale "},
      SigleRuote{"Tu", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"},
      PrimaEstrazioneRuota(PrimeEstrazioniArchivioCompleto) {
    // The tables start all true, matching the "N" switches: nothing is restricted until they are
    // rebuilt.
    NumeriConsentiti.fill(true);
    GiorniConsentiti.fill(true);
    MesiConsentiti.fill(true);
    GiorniAnnoConsentiti.fill(true);
}

Context& ctx() {
    auto& istanza = Istanza();
    if (!istanza) istanza = std::make_unique<Context>();
    return *istanza;
}

// Destroys the previous object, so a reference kept from an earlier ctx() call dangles.
void ResetContext() { Istanza() = std::make_unique<Context>(); }

std::filesystem::path PercorsoAppPredefinito() {
    // A variable set to empty text counts as unset.
    if (const char* home = std::getenv("QUINTARA_HOME"); home && *home) return home;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path PercorsoFile(std::string_view relativo) {
    std::string rel(relativo);
    for (char& c : rel)
        if (c == '\\') c = '/';
    while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
    // The leading slashes had to go: appending an absolute path would replace PercorsoApp instead
    // of extending it.
    return ctx().PercorsoApp / rel;
}

} // namespace common
