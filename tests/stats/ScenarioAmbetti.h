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
    // Runs the lines; a failed line fails the test. Answers what the script printed.
    std::string Esegui(const std::string& testo) {
        script::Runner runner(platform, dir.path());
        std::istringstream in(testo);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
        return out.str();
    }
};

} // namespace prova
