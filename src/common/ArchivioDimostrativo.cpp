#include "common/ArchivioDimostrativo.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Lotto.h"

namespace common {

bool ArchivioDellaDemo() {
    std::string segno;
    const auto file = PercorsoFile(FileDimostrativo);
    return EsisteFile(file) && LeggiFileIntero(file, segno, 4096) && ArchivioDelSegno(segno, ctx().Estrazioni.Tutti());
}

} // namespace common
