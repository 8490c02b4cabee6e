#pragma once
// A program folder with a small Lotto archive, the statistics windows registered, and
// the scenario runner to drive the ambetti windows as the user would.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "script/Runner.h"
#include "stats/Windows.h"

#include <sstream>
#include <string>

namespace prova {

class ScenarioAmbetti : public Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        stats::RegisterStatsWindows();
    }
};

} // namespace prova
