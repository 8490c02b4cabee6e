#pragma once
// The program started without a screen on a program folder, as quintara-script starts it,
// and ended again, leaving a clean state for the next start.
#include "ArchiviProva.h"
#include "app/Program.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Giornale.h"
#include "script/Runner.h"
#include "support/testsupport.h"
#include "ui/App.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace prova {

// Returns what the start returned; runner is the scenario runner on the folder.
inline int AvviaSu(ui::HeadlessPlatform& platform, const std::filesystem::path& dir,
                   std::unique_ptr<script::Runner>& runner) {
    common::ResetContext();
    ui::app().Reset();
    ui::app().SetPlatform(&platform);
    setenv("QUINTARA_HOME", dir.c_str(), 1);
    runner = std::make_unique<script::Runner>(platform, dir);
    return quintara::StartHeadless(*runner);
}

// What is wrong with a folder a restart left: a journal or a temporary left behind, a Lotto
// archive empty or cut short, or a year index out of step with it; "" when nothing.
inline std::string CartellaIncoerente(const std::filesystem::path& dir) {
    std::string out;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string nome = voce.path().filename().string();
        if (nome.find(".tmp-") != std::string::npos || nome == common::NomeGiornale)
            out += "left behind: " + voce.path().string() + "\n";
    }
    const std::string lotto = testsupport::ReadFile(dir / "Archivi/Estrazioni.ind");
    if (lotto.empty() || lotto.size() % sizeof(common::RecordEstrazione)) out += "a Lotto archive cut short\n";
    std::vector<common::RecordEstrazione> records(lotto.size() / sizeof(common::RecordEstrazione));
    if (!records.empty()) std::memcpy(records.data(), lotto.data(), records.size() * sizeof(common::RecordEstrazione));
    if (testsupport::ReadFile(dir / "Archivi/anni.ind") != Bytes(common::IndiceAnni(records)))
        out += "the year index is not the archive's\n";
    return out;
}

inline void Termina() {
    quintara::Shutdown();
    ui::app().Reset();
    common::ResetContext();
    unsetenv("QUINTARA_HOME");
}

// What the start says, the program ended again after it.
inline std::string MessaggiDellAvvio(const std::filesystem::path& dir) {
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    EXPECT_EQ(AvviaSu(platform, dir, runner), 0);
    std::istringstream in("dump messages\n");
    std::ostringstream out;
    runner->Run(in, out);
    Termina();
    return out.str();
}

} // namespace prova
