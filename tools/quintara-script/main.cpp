// quintara-script [--home FOLDER] SCRIPT|-
// Starts the program without a screen on the program folder (QUINTARA_HOME, or --home)
// and runs the script's lines; prints what it saw; exits 1 when a line failed.
#include "app/Program.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"
#include "ui/MotivoScrittura.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

namespace {
constexpr const char* Uso = "usage: quintara-script [--home FOLDER] SCRIPT|-\n";

// The program's state outlives main's platform: whatever way main leaves, the windows still
// loaded must find no platform rather than the one gone with main's frame.
struct PiattaformaDelProgramma {
    explicit PiattaformaDelProgramma(ui::Platform& p) { ui::app().SetPlatform(&p); }
    ~PiattaformaDelProgramma() { ui::app().SetPlatform(nullptr); }
    PiattaformaDelProgramma(const PiattaformaDelProgramma&) = delete;
    PiattaformaDelProgramma& operator=(const PiattaformaDelProgramma&) = delete;
};
} // namespace

int main(int argc, char** argv) {
    std::string home, scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << Uso;
            return 0;
        }
        if (a == "--home" && i + 1 < argc) home = argv[++i];
        else if (scriptPath.empty()) scriptPath = a;
        else {
            std::cerr << Uso;
            return 2;
        }
    }
    if (scriptPath.empty()) {
        std::cerr << Uso;
        return 2;
    }
    // A script that is no file to read (missing, a folder) is told before the program starts on
    // the folder: a folder opens as a stream that reads as empty, and would run nothing. A pipe
    // (a shell's "<(...)", /dev/stdin) is read as a file is.
    std::ifstream in;
    if (scriptPath != "-") {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::file_type tipo = fs::status(scriptPath, ec).type();
        if (tipo == fs::file_type::regular || tipo == fs::file_type::fifo) in.open(scriptPath);
        if (!in.is_open()) {
            std::cerr << "cannot read " << scriptPath << ": "
                      << ui::MotivoNonLeggibile(scriptPath, std::numeric_limits<std::uintmax_t>::max()) << "\n";
            return 2;
        }
    }
    if (!home.empty()) setenv("QUINTARA_HOME", home.c_str(), 1);
    const char* env = std::getenv("QUINTARA_HOME");

    ui::HeadlessPlatform platform;
    const PiattaformaDelProgramma tenuta(platform);
    script::Runner runner(platform, env ? env : ".");
    quintara::StartHeadless(runner);

    int failed = 0;
    if (scriptPath == "-") {
        failed = runner.Run(std::cin, std::cout);
    } else {
        failed = runner.Run(in, std::cout);
    }
    // The end shows what the screen's end shows: a message of the close is printed too.
    runner.End([] { quintara::Shutdown(); }, std::cout);
    return failed == 0 ? 0 : 1;
}
