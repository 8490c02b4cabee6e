#include "common/ArchivioDimostrativo.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Lotto.h"

#include <fstream>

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
    std::ifstream in(cartella / "Archivi" / "Estrazioni.ind", std::ios::binary);
    RecordEstrazione prima{};
    if (!in.read(reinterpret_cast<char*>(&prima), sizeof prima)) return false;
    return ArchivioDelSegno(segno, std::span<const RecordEstrazione>(&prima, 1));
}

} // namespace common
