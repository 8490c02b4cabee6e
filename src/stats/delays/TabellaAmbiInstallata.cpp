// The ambi table of the installation: read from the program folder, its damage told.
#include "stats/delays/TabellaAmbi.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/GestisciErrore.h"

#include <filesystem>

namespace stats {

const TabellaAmbi* TabellaAmbiInstallata(bool quiet) {
    // The file belongs to the installation: it is checked once, then kept; a new copy put
    // in its place (another size or time) is read again.
    struct Letta {
        std::filesystem::path percorso;
        std::filesystem::file_time_type quando{};
        std::uintmax_t dimensione = 0;
        std::optional<TabellaAmbi> tabella;
        bool caricata = false;
    };
    static Letta letta;
    const std::filesystem::path percorso = common::PercorsoFile(FileTabellaAmbi);
    std::error_code ec;
    const auto quando = std::filesystem::last_write_time(percorso, ec);
    const auto dimensione = ec ? 0 : std::filesystem::file_size(percorso, ec);
    if (ec) {
        letta = {};
    } else if (!letta.caricata || letta.percorso != percorso || letta.quando != quando || letta.dimensione != dimensione) {
        // One beyond any size is damaged, and never read.
        std::string byte;
        const bool letto = common::LeggiFileIntero(percorso, byte);
        letta = {percorso, quando, dimensione, letto ? TabellaAmbi::Leggi(byte) : std::nullopt, true};
    }
    if (letta.tabella) return &*letta.tabella;
    if (!quiet) common::MessaggioFileCorrotto(percorso.string());
    return nullptr;
}

} // namespace stats
