#include "common/ArchivioDimostrativo.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Lotto.h"


namespace common {

namespace {
// The mark's text in the folder, empty when it has none.
std::string SegnoDellaCartella(const std::filesystem::path& cartella) {
    std::string segno;
    const auto file = cartella / FileDimostrativo;
    if (!EsisteFile(file) || !LeggiFileIntero(file, segno, 4096)) return {};
    return segno;
}
} // namespace

bool ArchivioDellaDemo() { return ArchivioDelSegno(SegnoDellaCartella(ctx().PercorsoApp), ctx().Estrazioni.Tutti()); }

bool CartellaDellaDemo(const std::filesystem::path& cartella) {
    const std::string segno = SegnoDellaCartella(cartella);
    if (segno.empty()) return false;
    // Read as every reader of the program reads a file: a regular file within its size, never
    // waited on (a pipe in the archive's place would hang the converter that asks).
    std::string bytes;
    RecordEstrazione prima{};
    if (!LeggiFileIntero(cartella / "Archivi" / "Estrazioni.ind", bytes) || bytes.size() < sizeof prima) return false;
    std::memcpy(&prima, bytes.data(), sizeof prima);
    return ArchivioDelSegno(segno, std::span<const RecordEstrazione>(&prima, 1));
}

} // namespace common
