#pragma once
// The demo program folder, written once per benchmark run and opened as the program opens
// it, so each statistics calculation is timed over the full archive (all wheels, every draw).
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "quintara-demo/demo_folder.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace statsbench {

struct Demo {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quintara-stats-bench-" + std::to_string(::getpid()));
    Demo() {
        demo::WriteDemoFolder(dir, demo::kDefaultSeed);
        common::ResetContext();
        common::ctx().PercorsoApp = dir;
        common::ApriArchivi();
    }
    ~Demo() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

inline const std::filesystem::path& CartellaDemo() {
    static const Demo demo;
    return demo.dir;
}

} // namespace statsbench
