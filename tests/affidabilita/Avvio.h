#pragma once
// The program started without a screen on a program folder, as quintara-script starts it,
// and ended again, leaving a clean state for the next start.
#include "app/Program.h"
#include "common/Context.h"
#include "script/Runner.h"
#include "ui/App.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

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

inline void Termina() {
    quintara::Shutdown();
    ui::app().Reset();
    common::ResetContext();
    unsetenv("QUINTARA_HOME");
}

} // namespace prova
